// The home-made content an exported object refers to, so that a content file carries everything
// the receiving device needs to rebuild it.

#include "app/universal/object/uvl_object.h"

#include "app/universal/backgrounds/uvl_background.h"
#include "app/universal/classes/uvl_class.h"
#include "app/universal/classes/uvl_subclass.h"
#include "app/universal/features/uvl_feature_container.h"
#include "app/universal/object/object_payload.h"
#include "app/universal/races/uvl_race.h"
#include "app/universal/races/uvl_subrace.h"
#include "app/universal/selection_groups/uvl_selection_group.h"
#include "platform/foundation/assert.h"

namespace velmora {

namespace {

using StoredFeatures = std::optional<std::vector<CustomPFeature*>>;
using StoredSpells = std::optional<std::vector<CustomPSpell*>>;

// A stored feature whose type cannot be read gives no container and is left out.
void appendFeatures(UVLObjectList& objects, const StoredFeatures& features) {
  // A missing list counts as an empty one: nothing is appended and the function returns normally.
  // Built-in content with no stored features therefore still ends in an empty list and not in
  // nullopt.
  if (!features) return;
  for (CustomPFeature* feature : *features)
    if (auto container = convert(feature)) objects.push_back(UVLObject::make(std::move(container)));
}

// Each spell becomes an object marked as custom, with no built-in case and the stored entity as
// its payload. Nothing is made unique, so a spell listed twice gives two objects.
void appendSpells(UVLObjectList& objects, const StoredSpells& spells) {
  if (!spells) return;
  for (CustomPSpell* spell : *spells)
    objects.push_back(objectWith<&UVLObject::spell>(UVLType::spell, UVLSpell{true, std::nullopt, spell}));
}

// The order is part of the result: all features come before the first spell, and each group keeps
// its stored order.
UVLObjectList featuresThenSpells(const StoredFeatures& features, const StoredSpells& spells) {
  UVLObjectList objects;
  appendFeatures(objects, features);
  appendSpells(objects, spells);
  return objects;
}

// Features and spells of a wrapper that names them the common way.
template <class Wrapper>
std::optional<UVLObjectList> storedContentOf(const Wrapper* wrapper) {
  // A missing wrapper gives nullopt, while a present wrapper with nothing stored gives an empty
  // list. Callers can tell the two apart.
  if (wrapper == nullptr) return std::nullopt;
  return featuresThenSpells(wrapper->customFeaturesForExport(), wrapper->customSpellsOfFeatures());
}

std::optional<UVLObjectList> subclassDependencies(const UVLSubclass* subclass) {
  if (subclass == nullptr) return std::nullopt;
  // The stored features come from nestedCustomFeatures(), a different method from the one
  // storedContentOf calls, so a subclass can't go through that template.
  return featuresThenSpells(subclass->nestedCustomFeatures(), subclass->customSpellsOfFeatures());
}

std::optional<UVLObjectList> featureDependencies(UVLFeatureContainer* feature) {
  if (feature == nullptr) return std::nullopt;
  UVLObjectList objects;
  // Having no sub-features does not end the function, because the spells below must still be
  // appended. The sub-features are containers already, so they skip convert() and its dropping of
  // unreadable types.
  if (const auto subFeatures = feature->customSubFeatures()) {
    for (const auto& container : *subFeatures)
      objects.push_back(UVLObject::make(container));
  }
  appendSpells(objects, feature->customSpellsOfEffects());
  return objects;
}

// Invocations first, then features; the tools and deities a group offers are no dependencies.
std::optional<UVLObjectList> selectionGroupDependencies(const UVLSelectionGroup* group) {
  if (group == nullptr) return std::nullopt;
  // Absent content gives nullopt, as a null group does. Content that is present but holds neither
  // invocations nor features, such as a group of deities, gives an empty list.
  const std::optional<SelectionGroupContent> content = group->customItemContent();
  if (!content) return std::nullopt;
  UVLObjectList objects;
  for (CustomPEldritchInvocation* invocation : content->invocations)
    objects.push_back(objectWith<&UVLObject::invocation>(
        UVLType::eldritchInvocation, UVLEldritchInvocation{true, std::nullopt, invocation}));
  appendFeatures(objects, content->features);
  return objects;
}

} // namespace

// Picks the gathering function by kind and reads only the payload field that belongs to that kind.
// An object with a kind but no payload therefore gives nullopt. The method is not applied again to
// the objects it gathers.
std::optional<UVLObjectList> UVLObject::dependencies() const {
  switch (type.value()) {
  case UVLType::classObject:
    return storedContentOf(uvlClass.get());
  case UVLType::race:
    return storedContentOf(race.get());
  case UVLType::background:
    return storedContentOf(background.get());
  case UVLType::subrace:
    return storedContentOf(subrace.get());
  case UVLType::magicItem:
    // The payload is tested before it is dereferenced, so a missing magic item is passed on as
    // null and ends in nullopt like the other kinds.
    return storedContentOf(magicItem ? &*magicItem : nullptr);
  case UVLType::subclass:
    return subclassDependencies(subclass.get());
  case UVLType::feature:
    return featureDependencies(feature.get());
  case UVLType::selectionGroup:
    return selectionGroupDependencies(selectionGroup.get());
  case UVLType::weapon:
  case UVLType::armor:
  case UVLType::item:
  case UVLType::spell:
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
    return std::nullopt; // equipment, spells, invocations, monsters, languages, deities and tiles
  }
  // The switch has no default label, so a kind added to UVLType without a case here falls through
  // to this line at run time.
  platform::foundation::unreachable("a kind of content without its case");
}

} // namespace velmora
