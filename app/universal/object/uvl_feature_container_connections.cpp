// The content a feature is connected to: what holds it, and what its own special effects name.

#include "app/universal/features/uvl_feature_container.h"

#include "app/store/velmora_model.h"
#include "app/universal/backgrounds/uvl_background.h"
#include "app/universal/classes/uvl_class.h"
#include "app/universal/classes/uvl_subclass.h"
#include "app/universal/effects/vlse_features.h"
#include "app/universal/effects/vlse_selection_group.h"
#include "app/universal/effects/vlse_spells.h"
#include "app/universal/equipment/uvl_equipment.h"
#include "app/universal/object/uvl_object.h"
#include "app/universal/races/uvl_race.h"
#include "app/universal/races/uvl_subrace.h"
#include "app/universal/selection_groups/uvl_selection_group.h"
#include "framework/data/classes/feature_parent.h"

#include <variant>

namespace velmora {

using quorin::DnDSpecialEffectType;

namespace {

/// Appends `object` unless an equal one (same kind and name) is already listed.
void appendOnce(UVLObjectList& objects, const UVLObjectPtr& object) {
  // Null objects are dropped here, before the comparison below dereferences them.
  if (!object) return;
  // Equality looks at kind and name, not at the entity, so a home-made spell with the name of a
  // listed built-in one is left out and the first stays. The scan covers the whole list, including
  // holders that were added without this check.
  if (std::ranges::any_of(objects, [&](const UVLObjectPtr& listed) { return *listed == *object; })) return;
  objects.push_back(object);
}

UVLObjectPtr selectionGroupObject(std::shared_ptr<UVLSelectionGroup> group) {
  auto object = std::make_shared<UVLObject>(UVLType::selectionGroup);
  object->selectionGroup = std::move(group);
  return object;
}

UVLObjectPtr magicItemObject(CustomPMagicItem* magicItem) {
  auto object = std::make_shared<UVLObject>(UVLType::magicItem);
  object->magicItem = UVLMagicItem{true, std::nullopt, magicItem};
  return object;
}

/// The stored content that holds the feature, each member as a home-made object, relation by
/// relation; nothing is left out as a repeat here.
void appendHolders(UVLObjectList& objects, const CustomPFeature& stored) {
  // Plain `push_back` keeps two different classes that share a name. `appendOnce` would merge
  // them, since it compares only kind and name.
  for (CustomPClass* member : stored.cClass())
    objects.push_back(UVLObject::make(std::make_shared<UVLClass>(UVLClass{true, std::nullopt, member, {}})));
  for (CustomPSubclass* member : stored.cSubclass())
    objects.push_back(
        UVLObject::make(std::make_shared<UVLSubclass>(UVLSubclass{true, std::nullopt, member, {}})));
  for (CustomPSubrace* member : stored.cSubrace())
    objects.push_back(
        UVLObject::make(std::make_shared<UVLSubrace>(UVLSubrace{true, std::nullopt, member, {}})));
  for (CustomPRace* member : stored.cRace())
    objects.push_back(UVLObject::make(std::make_shared<UVLRace>(UVLRace{true, std::nullopt, member, {}})));
  for (CustomPBackground* member : stored.cBackground())
    objects.push_back(
        UVLObject::make(std::make_shared<UVLBackground>(UVLBackground{true, std::nullopt, member, {}})));
  for (CustomPMagicItem* member : stored.cMagicItem())
    objects.push_back(magicItemObject(member));
  // The feature is tied to a group through its items, so two items of one group would list that
  // group twice; `appendOnce` prevents it. An item without a group adds nothing.
  for (CustomPSelectionItem* item : stored.selectionItems()) {
    if (CustomPSelectionGroup* group = item->group())
      appendOnce(objects, selectionGroupObject(std::make_shared<UVLSelectionGroup>(
                              UVLSelectionGroup{true, std::nullopt, group})));
  }
}

// Turns the owner of a built-in feature into an object by the owner's type. The result can be null
// for equipment, so the caller has to test it.
UVLObjectPtr builtInParentObject(const quorin::FeatureParent& parent) {
  struct Visitor {
    UVLObjectPtr operator()(quorin::DnDClasses owner) const {
      return UVLClass{false, owner, nullptr, {}}.asObject();
    }
    UVLObjectPtr operator()(quorin::DnDSubclasses owner) const {
      return UVLSubclass{false, owner, nullptr, {}}.asObject();
    }
    UVLObjectPtr operator()(quorin::DnDRaces owner) const {
      return UVLObject::make(std::make_shared<UVLRace>(UVLRace{false, owner, nullptr, {}}));
    }
    UVLObjectPtr operator()(quorin::DnDSubraces owner) const {
      return UVLObject::make(std::make_shared<UVLSubrace>(UVLSubrace{false, owner, nullptr, {}}));
    }
    UVLObjectPtr operator()(quorin::DnDBackgrounds owner) const {
      return UVLObject::make(std::make_shared<UVLBackground>(UVLBackground{false, owner, nullptr, {}}));
    }
    // The lookup may find nothing, which gives null. Otherwise the object's kind follows the
    // equipment's type, so a feature of a magic item yields a magic item object.
    UVLObjectPtr operator()(quorin::DnDEquipment owner) const {
      const std::optional<UVLEquipment> equipment = getEquipmentFrom(owner);
      return equipment ? UVLObject::make(*equipment) : nullptr;
    }
  };
  // `std::visit` needs a matching overload for each type the owner can hold, all with the same
  // return type. A new owner type therefore calls for a new overload in the visitor.
  return std::visit(Visitor{}, parent.owner());
}

/// The selection groups and the spells that the feature's effects name, each once.
void appendEffectContent(UVLObjectList& objects, const EffectList<VLSESelectionGroup>& selections,
                         const EffectList<VLSESpells>& spells) {
  for (const auto& effect : selections)
    if (effect->group) appendOnce(objects, selectionGroupObject(effect->group));
  for (const auto& effect : spells) {
    // An effect without a type differs from both values, so it is skipped too, and its spells are
    // not listed.
    if (effect->type != DnDSpecialEffectType::select &&
        effect->type != DnDSpecialEffectType::expandedSpellList)
      continue;
    // Despite the field's name, the list can hold built-in spells as well. A spell named by both a
    // select effect and an expanded list appears once.
    for (const UVLSpell& spell : effect->customSpells)
      appendOnce(objects, spell.asObject());
  }
}

} // namespace

// The order of the result is fixed: holders or owners first, then selection groups, spells and,
// for home-made features, granted features. Since `appendOnce` keeps the earlier entry, changing
// the order also changes which duplicate survives.
UVLObjectList UVLFeatureContainer::connectedObjects() const {
  UVLObjectList objects;
  // Tested before anything else, so a feat has no connections even when a stored class holds it.
  if (type == quorin::DnDFeatureType::feat) return objects;
  if (isCustom) {
    // A missing or deleted entity ends the work before its effects and relations are read.
    if (!customFeature || customFeature->isDeleted()) return objects;
    const auto selections = getSelectionEffects();
    const auto spells = getSpellEffects();
    const auto freeFeatures = getFreeFeatureEffects();
    appendHolders(objects, *customFeature);
    appendEffectContent(objects, selections, spells);
    // Granted features come last, and only in this branch; an effect that names no feature is
    // passed over.
    for (const auto& effect : freeFeatures)
      if (effect->feature) appendOnce(objects, effect->feature->asObject());
    return objects;
  }
  if (!feature) return objects;
  // Owners without an object are dropped. The others keep the order of `parents()` and are not
  // checked for repeats.
  for (const quorin::FeatureParent& parent : feature->parents())
    if (UVLObjectPtr object = builtInParentObject(parent)) objects.push_back(std::move(object));
  appendEffectContent(objects, getSelectionEffects(), getSpellEffects());
  return objects;
}

} // namespace velmora
