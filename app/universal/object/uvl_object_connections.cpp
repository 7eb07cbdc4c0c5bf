// What a detail screen lists under an item, and what the developer content self-tests read of its
// summary: sub-items, features with their levels and the count of special effects.

#include "app/universal/object/uvl_object.h"

#include "app/universal/backgrounds/uvl_background.h"
#include "app/universal/classes/uvl_class.h"
#include "app/universal/classes/uvl_subclass.h"
#include "app/universal/content_kind/object_duplicates.h"
#include "app/universal/features/uvl_feature_container.h"
#include "app/universal/object/object_payload.h"
#include "app/universal/races/uvl_race.h"
#include "app/universal/races/uvl_subrace.h"
#include "app/universal/selection_groups/uvl_selection_group.h"
#include "platform/foundation/assert.h"

#include <algorithm>

namespace velmora {

namespace {

// The classes, built-in and stored, that list a subclass of the same name (lower-cased, trimmed).
UVLClass::List parentClassesOf(const UVLSubclass& subclass) {
  // The wanted name is normalized once, and each candidate is normalized in the same way before
  // comparing. Because only names are compared, a stored " champion " finds the class of the
  // built-in Champion as well as the stored class it was made for.
  const std::string name = subclass.normalizedName();
  UVLClass::List parents;
  // The loop variable is a non-const reference so that a matching wrapper can be moved into the
  // result. The move comes after the search through its subclasses and must stay last, since the
  // pointer is empty from then on.
  for (auto& uvlClass : UVLClass::allClasses(true, true, false)) {
    const auto subclasses = uvlClass->subclasses(false);
    if (std::ranges::any_of(subclasses, [&](const auto& other) { return other->normalizedName() == name; }))
      parents.push_back(std::move(uvlClass));
  }
  // Parents keep the order of the class list, and a class is added once even when several of its
  // subclasses carry the name.
  return parents;
}

// The races, built-in and stored, that list a subrace of the same name (lower-cased only).
std::vector<std::shared_ptr<UVLRace>> parentRacesOf(const UVLSubrace& subrace) {
  std::vector<std::shared_ptr<UVLRace>> parents;
  for (auto& race : UVLRace::allRaces(true, true, false)) {
    const auto subraces = race->subraces(false);
    // The comparison is the subrace wrapper's own equality, so a change to that operator also
    // changes which races are found here. A stored " Hill Dwarf" does not match "hill dwarf",
    // because the leading blank counts.
    if (std::ranges::any_of(subraces, [&](const auto& other) { return *other == subrace; }))
      parents.push_back(std::move(race));
  }
  return parents;
}

// Sub-items of one kind, then the features.
template <auto SubField, class SubList>
UVLObjectList subItemsThenFeatures(UVLType subKind, const SubList& subItems,
                                   const UVLFeatureContainerList& features) {
  // `SubField` has to be the payload field that belongs to `subKind`: later questions to the new
  // objects pick their payload by kind, and a mismatch would leave them without one. Features are
  // appended last, so a caller finds them at the end of the list.
  UVLObjectList objects;
  appendObjects<SubField>(objects, subKind, subItems);
  appendObjects<&UVLObject::feature>(objects, UVLType::feature, features);
  return objects;
}

// For holders that have features but no sub-items, such as backgrounds and magic items.
UVLObjectList featureObjects(const UVLFeatureContainerList& features) {
  UVLObjectList objects;
  appendObjects<&UVLObject::feature>(objects, UVLType::feature, features);
  return objects;
}

// Requires the payload of the object's kind, which the cases dereference unchecked;
// `connections()` asks `objectConnectionsHasPayload` first. There is no default case, so a
// compiler that warns about unhandled enumerators can point out a newly added kind.
UVLObjectList connectionsOf(const UVLObject& object) {
  switch (object.type.value()) {
  case UVLType::classObject:
    return subItemsThenFeatures<&UVLObject::subclass>(UVLType::subclass, object.uvlClass->subclasses(false),
                                                      object.uvlClass->features());
  case UVLType::race:
    return subItemsThenFeatures<&UVLObject::subrace>(UVLType::subrace, object.race->subraces(false),
                                                     object.race->features());
  case UVLType::background:
    return featureObjects(object.background->features());
  case UVLType::feature:
    return object.feature->connectedObjects();
  case UVLType::subclass:
    // For subclasses and subraces the sub-item slot is filled upwards: it holds the parents, found
    // by name, followed by the item's own features.
    return subItemsThenFeatures<&UVLObject::uvlClass>(UVLType::classObject, parentClassesOf(*object.subclass),
                                                      object.subclass->features());
  case UVLType::subrace:
    return subItemsThenFeatures<&UVLObject::race>(UVLType::race, parentRacesOf(*object.subrace),
                                                  object.subrace->features());
  case UVLType::selectionGroup:
    // Several entries of a group may lead to the same content. Two entries that both point to the
    // feature "Feint" give one object here.
    return removeDuplicates(object.selectionGroup->itemObjects());
  case UVLType::magicItem:
    return featureObjects(object.magicItem->propertyFeatures());
  case UVLType::eldritchInvocation: {
    UVLObjectList objects;
    appendObjects<&UVLObject::spell>(objects, UVLType::spell, object.invocation->spells());
    return objects;
  }
  case UVLType::weapon:
  case UVLType::armor:
  case UVLType::item:
  case UVLType::spell:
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
    return {}; // equipment, spells, monsters, languages, deities and tiles connect to nothing
  }
  platform::foundation::unreachable("a kind of content without its case");
}

// Whether the payload of the object's own kind is there.
bool objectConnectionsHasPayload(const UVLObject& object) {
  // Must agree with `connectionsOf`: a kind whose payload is dereferenced there needs its test
  // here. Shared payloads are compared with null, those held by value are asked whether they have
  // one.
  switch (object.type.value()) {
  case UVLType::classObject:
    return object.uvlClass != nullptr;
  case UVLType::race:
    return object.race != nullptr;
  case UVLType::background:
    return object.background != nullptr;
  case UVLType::feature:
    return object.feature != nullptr;
  case UVLType::subclass:
    return object.subclass != nullptr;
  case UVLType::subrace:
    return object.subrace != nullptr;
  case UVLType::selectionGroup:
    return object.selectionGroup != nullptr;
  case UVLType::magicItem:
    return object.magicItem.has_value();
  case UVLType::eldritchInvocation:
    return object.invocation.has_value();
  case UVLType::weapon:
  case UVLType::armor:
  case UVLType::item:
  case UVLType::spell:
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
    // Also the answer for a weapon that does have its payload. These kinds connect to nothing, so
    // the caller's empty list is right either way, but the result is no general test for a
    // payload.
    return false;
  }
  platform::foundation::unreachable("a kind of content without its case");
}

// What `read` gives of the kinds that carry features and a summary (classes, races, backgrounds,
// subclasses, subraces); nothing for every other kind.
template <class Read>
auto readFeatureHolder(const UVLObject& object, Read read) -> decltype(read(object.race)) {
  // `read` receives the shared pointer itself, which may be null. It has to return the same type
  // for all five wrappers, because the return type is taken from the call with the race alone.
  switch (object.type.value()) {
  case UVLType::classObject:
    return read(object.uvlClass);
  case UVLType::race:
    return read(object.race);
  case UVLType::background:
    return read(object.background);
  case UVLType::subclass:
    return read(object.subclass);
  case UVLType::subrace:
    return read(object.subrace);
  case UVLType::weapon:
  case UVLType::armor:
  case UVLType::item:
  case UVLType::spell:
  case UVLType::feature:
  case UVLType::selectionGroup:
  case UVLType::magicItem:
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
    // This return compiles only while `read` gives an optional.
    return std::nullopt;
  }
  platform::foundation::unreachable("a kind of content without its case");
}

// The summary of the kinds the self-tests count: classes, races, backgrounds, subclasses, subraces.
std::optional<ContentSummary> summaryOf(const UVLObject& object) {
  return readFeatureHolder(object, [](const auto& wrapper) -> std::optional<ContentSummary> {
    // A kind with a summary can still lack its payload, and `readFeatureHolder` passes the null
    // pointer on, so it is caught here.
    if (!wrapper) return std::nullopt;
    return wrapper->contentSummary();
  });
}

std::optional<UVLFeatureContainerList> featuresOf(const UVLObject& object) {
  // None means a missing payload or a kind without features; an existing holder with no features
  // gives an empty list instead. `specialEffectsCount` turns that difference into none or 0.
  return readFeatureHolder(object, [](const auto& wrapper) -> std::optional<UVLFeatureContainerList> {
    if (!wrapper) return std::nullopt;
    return wrapper->features();
  });
}

} // namespace

UVLObjectList UVLObject::connections() const {
  // This check has to come before the call below, which would otherwise dereference a missing
  // payload.
  if (!objectConnectionsHasPayload(*this)) return {};
  return connectionsOf(*this);
}

std::optional<std::pair<std::int64_t, std::vector<std::string>>> UVLObject::testSubData() const {
  // Needed besides the summary check, because backgrounds, subclasses and subraces have a summary
  // too and would otherwise answer with a count of 0.
  if (type != UVLType::classObject && type != UVLType::race) return std::nullopt;
  const std::optional<ContentSummary> summary = summaryOf(*this);
  if (!summary) return std::nullopt;
  // Values absent from the summary become 0 and an empty list, so a race without subraces answers
  // (0, {}) while a missing payload answers none.
  return std::pair{summary->subCount.value_or(0), summary->subNames.value_or(std::vector<std::string>{})};
}

std::optional<std::pair<std::int64_t, std::vector<std::pair<std::int64_t, std::string>>>>
UVLObject::testFeatureData() const {
  // No check of the kind is needed: `summaryOf` already gives none for kinds without a summary.
  const std::optional<ContentSummary> summary = summaryOf(*this);
  if (!summary) return std::nullopt;
  return std::pair{summary->featureCount, summary->features};
}

std::optional<std::int64_t> UVLObject::specialEffectsCount() const {
  const std::optional<UVLFeatureContainerList> features = featuresOf(*this);
  if (!features) return std::nullopt;
  // Adds up the effects feature by feature: two features with 2 and 3 effects give 5, and an empty
  // list gives 0. Entries are dereferenced unchecked, so the list must not contain null pointers.
  std::int64_t count = 0;
  for (const auto& feature : *features)
    count += feature->numberOfEffects();
  return count;
}

} // namespace velmora
