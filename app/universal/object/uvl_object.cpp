/*
 * Wraps content of different kinds in one object type and reads it back by kind. The `make`
 * overloads pair a payload with its kind; `equipment` and `spellTable` look at the kind first and
 * then at the payload, which may be absent. Identity rests on kind and name through `identityKey`,
 * which both equality and `removeDuplicates` use, so a change to the key changes what counts as
 * the same object in both.
 */
#include "app/universal/object/uvl_object.h"

#include "app/store/live_entity.h"
#include "app/store/velmora_model.h"
#include "app/universal/classes/uvl_class.h"
#include "app/universal/classes/uvl_subclass.h"
#include "app/universal/content_kind/object_duplicates.h"
#include "app/universal/object/object_payload.h"
#include "app/universal/stored/stored_spell_table.h"
#include "framework/models/vl_spell_table.h"
#include "framework/support/match_rule.h"
#include "platform/foundation/assert.h"
#include "platform/foundation/text.h"

#include <algorithm>
#include <utility>

namespace velmora {

namespace {

// The way back is in `UVLObject::equipment`; the two mappings must agree, or equipment would
// return from an object under another type.
UVLType objectKindOf(quorin::DnDEquipmentType type) {
  switch (type.value()) {
  case quorin::DnDEquipmentType::weapon:
    return UVLType::weapon;
  case quorin::DnDEquipmentType::armor:
    return UVLType::armor;
  case quorin::DnDEquipmentType::item:
    return UVLType::item;
  case quorin::DnDEquipmentType::magicItem:
    return UVLType::magicItem;
  }
  return UVLType::item; // unreachable: every equipment type is handled above
}

// The one equipment payload of the object's kind under its equipment type.
template <auto ObjectField, auto EquipmentField>
std::optional<UVLEquipment> equipmentView(const UVLObject& object, quorin::DnDEquipmentType type) {
  // An object can have an equipment kind and still lack the payload; the caller then gets no
  // equipment rather than an empty view.
  if (!(object.*ObjectField)) return std::nullopt;
  UVLEquipment view;
  view.type = type;
  // Only this payload is copied into the view. The two fields are template arguments, so each call
  // must name the pair that belongs to its type.
  view.*EquipmentField = object.*ObjectField;
  return view;
}

} // namespace

// The payload's type selects the overload, and the overload fixes the kind, so callers of `make`
// cannot combine a payload with the wrong kind.
UVLObjectPtr UVLObject::make(UVLSpell spell) {
  return objectWith<&UVLObject::spell>(UVLType::spell, std::move(spell));
}
UVLObjectPtr UVLObject::make(UVLLanguage language) {
  return objectWith<&UVLObject::language>(UVLType::language, std::move(language));
}
UVLObjectPtr UVLObject::make(UVLEldritchInvocation invocation) {
  return objectWith<&UVLObject::invocation>(UVLType::eldritchInvocation, std::move(invocation));
}
UVLObjectPtr UVLObject::make(UVLDeity deity) {
  return objectWith<&UVLObject::deity>(UVLType::deity, std::move(deity));
}
UVLObjectPtr UVLObject::make(std::shared_ptr<UVLMonster> monster) {
  return objectWith<&UVLObject::monster>(UVLType::monster, std::move(monster));
}
UVLObjectPtr UVLObject::make(std::shared_ptr<UVLSelectionGroup> selectionGroup) {
  return objectWith<&UVLObject::selectionGroup>(UVLType::selectionGroup, std::move(selectionGroup));
}
// Shortcut for a built-in deity: the flag is false and the entity null, and the overload for
// `UVLDeity` does the rest.
UVLObjectPtr UVLObject::make(quorin::DnDDeity builtInDeity) {
  return make(UVLDeity{false, builtInDeity, nullptr});
}

// The kind comes from the equipment's own type, not from which payload is filled.
UVLObjectPtr UVLObject::make(const UVLEquipment& equipment) {
  auto object = std::make_shared<UVLObject>(objectKindOf(equipment.type));
  // All four payloads are copied as they are, though the kind stands for one. `equipment()` later
  // returns only the one that fits the kind.
  object->weapon = equipment.weapon;
  object->armor = equipment.armor;
  object->item = equipment.item;
  object->magicItem = equipment.magicItem;
  return object;
}

UVLObjectPtr UVLObject::make(std::shared_ptr<UVLClass> uvlClass) {
  return objectWith<&UVLObject::uvlClass>(UVLType::classObject, std::move(uvlClass));
}

UVLObjectPtr UVLObject::make(std::shared_ptr<UVLRace> race) {
  return objectWith<&UVLObject::race>(UVLType::race, std::move(race));
}

UVLObjectPtr UVLObject::make(std::shared_ptr<UVLSubrace> subrace) {
  return objectWith<&UVLObject::subrace>(UVLType::subrace, std::move(subrace));
}

UVLObjectPtr UVLObject::make(std::shared_ptr<UVLSubclass> subclass) {
  return objectWith<&UVLObject::subclass>(UVLType::subclass, std::move(subclass));
}

UVLObjectPtr UVLObject::make(std::shared_ptr<UVLBackground> background) {
  return objectWith<&UVLObject::background>(UVLType::background, std::move(background));
}

UVLObjectPtr UVLObject::make(std::shared_ptr<UVLFeatureContainer> feature) {
  return objectWith<&UVLObject::feature>(UVLType::feature, std::move(feature));
}

std::optional<UVLEquipment> UVLObject::equipment() const {
  switch (type.value()) {
  case UVLType::weapon:
    return equipmentView<&UVLObject::weapon, &UVLEquipment::weapon>(*this, quorin::DnDEquipmentType::weapon);
  case UVLType::armor:
    return equipmentView<&UVLObject::armor, &UVLEquipment::armor>(*this, quorin::DnDEquipmentType::armor);
  case UVLType::item:
    return equipmentView<&UVLObject::item, &UVLEquipment::item>(*this, quorin::DnDEquipmentType::item);
  case UVLType::magicItem:
    return equipmentView<&UVLObject::magicItem, &UVLEquipment::magicItem>(
        *this, quorin::DnDEquipmentType::magicItem);
  // The other kinds are listed one by one instead of under a default, so a new kind has to be
  // placed here on purpose.
  case UVLType::classObject:
  case UVLType::race:
  case UVLType::background:
  case UVLType::spell:
  case UVLType::feature:
  case UVLType::subclass:
  case UVLType::subrace:
  case UVLType::selectionGroup:
  case UVLType::eldritchInvocation:
  case UVLType::monster:
  case UVLType::language:
  case UVLType::deity:
  case UVLType::dropdownGlossary:
  case UVLType::rollTable:
  case UVLType::informationTable:
  case UVLType::scrollableImage:
  case UVLType::simpleText:
  case UVLType::pdfLocation:
  case UVLType::compendiumGroup:
    return std::nullopt;
  }
  platform::foundation::unreachable("a kind of content without its case");
}

// Null means that there is no table, whether because the kind has none, the payload is absent or
// the stored subclass is unavailable.
std::shared_ptr<quorin::VLSpellTable> UVLObject::spellTable() const {
  if (type == UVLType::classObject) return uvlClass ? uvlClass->spellTable() : nullptr;
  // A built-in subclass ends here with null. The pointer is tested before `isCustom` is read
  // through it.
  if (type != UVLType::subclass || !subclass || !subclass->isCustom) return nullptr;
  const CustomPSubclass* stored = liveEntity(subclass->customSubclass);
  return stored == nullptr ? nullptr : convert(stored->spellTable());
}

// If the match rule leaves the name as it is, a race "Stormborn" gives "Stormborn_race" and a
// subrace of that name "Stormborn_subrace". The source is not part of the key, so built-in and
// home-made content of one kind and name share it.
std::string UVLObject::identityKey() const {
  return quorin::preparedForMatch(name(), quorin::MatchRule::trimmed) + "_" + type.rawValue();
}

bool operator==(const UVLObject& lhs, const UVLObject& rhs) {
  // Comparing the kinds first avoids building two strings when they already differ.
  return lhs.type == rhs.type && lhs.identityKey() == rhs.identityKey();
}

std::vector<std::string> UVLObject::names(const UVLObjectList& objects, bool sorted) {
  std::vector<std::string> result;
  result.reserve(objects.size());
  // The list must hold no null pointers, as each entry is dereferenced. Equal names are kept, so
  // the result is as long as the input.
  for (const UVLObjectPtr& object : objects)
    result.push_back(object->name());
  // The stable sort leaves names that `NfcLess` treats as equal in their input order, which keeps
  // the output predictable.
  if (sorted) std::ranges::stable_sort(result, platform::foundation::NfcLess());
  return result;
}

// Gives one code per object in input order, repeats included, so entry i matches entry i of an
// unsorted `names` result.
std::vector<std::string> UVLType::typeCodes(const UVLObjectList& objects) {
  std::vector<std::string> codes;
  codes.reserve(objects.size());
  for (const UVLObjectPtr& object : objects)
    codes.push_back(object->type.shortCode());
  return codes;
}

UVLObjectList removeDuplicates(const UVLObjectList& objects) {
  // Grouping uses the same key as `operator==`, so two separate stored entities of one kind and
  // name fall under one key.
  return partitionByKey(
      objects, [](const UVLObjectPtr& object) { return object->identityKey(); }, true);
}

} // namespace velmora
