#include "app/universal/object/uvl_object.h"

#include "app/store/velmora_model.h"
#include "app/universal/classes/uvl_class.h"
#include "app/universal/classes/uvl_subclass.h"
#include "app/universal/object/live_entity.h"
#include "app/universal/stored/stored_spell_table.h"
#include "framework/models/vl_spell_table.h"
#include "framework/support/match_rule.h"
#include "platform/foundation/text.h"

#include <algorithm>
#include <utility>

namespace velmora {

namespace {

UVLType kindOf(quorin::DnDEquipmentType type) {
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

} // namespace

UVLObjectPtr UVLObject::make(const UVLEquipment& equipment) {
  auto object = std::make_shared<UVLObject>(kindOf(equipment.type));
  object->weapon = equipment.weapon;
  object->armor = equipment.armor;
  object->item = equipment.item;
  object->magicItem = equipment.magicItem;
  return object;
}

UVLObjectPtr UVLObject::make(std::shared_ptr<UVLClass> uvlClass) {
  auto object = std::make_shared<UVLObject>(UVLType::classObject);
  object->uvlClass = std::move(uvlClass);
  return object;
}

UVLObjectPtr UVLObject::make(std::shared_ptr<UVLRace> race) {
  auto object = std::make_shared<UVLObject>(UVLType::race);
  object->race = std::move(race);
  return object;
}

UVLObjectPtr UVLObject::make(std::shared_ptr<UVLSubrace> subrace) {
  auto object = std::make_shared<UVLObject>(UVLType::subrace);
  object->subrace = std::move(subrace);
  return object;
}

UVLObjectPtr UVLObject::make(std::shared_ptr<UVLSubclass> subclass) {
  auto object = std::make_shared<UVLObject>(UVLType::subclass);
  object->subclass = std::move(subclass);
  return object;
}

UVLObjectPtr UVLObject::make(std::shared_ptr<UVLBackground> background) {
  auto object = std::make_shared<UVLObject>(UVLType::background);
  object->background = std::move(background);
  return object;
}

UVLObjectPtr UVLObject::make(std::shared_ptr<UVLFeatureContainer> feature) {
  auto object = std::make_shared<UVLObject>(UVLType::feature);
  object->feature = std::move(feature);
  return object;
}

std::optional<UVLEquipment> UVLObject::equipment() const {
  UVLEquipment view;
  switch (type.value()) {
  case UVLType::weapon:
    if (!weapon) return std::nullopt;
    view.type = quorin::DnDEquipmentType::weapon;
    view.weapon = weapon;
    return view;
  case UVLType::armor:
    if (!armor) return std::nullopt;
    view.type = quorin::DnDEquipmentType::armor;
    view.armor = armor;
    return view;
  case UVLType::item:
    if (!item) return std::nullopt;
    view.type = quorin::DnDEquipmentType::item;
    view.item = item;
    return view;
  case UVLType::magicItem:
    if (!magicItem) return std::nullopt;
    view.type = quorin::DnDEquipmentType::magicItem;
    view.magicItem = magicItem;
    return view;
  default:
    return std::nullopt;
  }
}

std::shared_ptr<quorin::VLSpellTable> UVLObject::spellTable() const {
  if (type == UVLType::classObject) return uvlClass ? uvlClass->spellTable() : nullptr;
  if (type != UVLType::subclass || !subclass || !subclass->isCustom) return nullptr;
  const CustomPSubclass* stored = liveEntity(subclass->customSubclass);
  return stored == nullptr ? nullptr : convert(stored->spellTable());
}

std::string UVLObject::identityKey() const {
  return quorin::preparedForMatch(name(), quorin::MatchRule::trimmed) + "_" + type.rawValue();
}

bool operator==(const UVLObject& lhs, const UVLObject& rhs) {
  return lhs.type == rhs.type && lhs.identityKey() == rhs.identityKey();
}

std::vector<std::string> UVLObject::names(const UVLObjectList& objects, bool sorted) {
  std::vector<std::string> result;
  result.reserve(objects.size());
  for (const UVLObjectPtr& object : objects)
    result.push_back(object->name());
  if (sorted) std::ranges::stable_sort(result, platform::foundation::NfcLess());
  return result;
}

} // namespace velmora
