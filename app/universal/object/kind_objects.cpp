// What the kinds hand out as universal objects: each kind's own object (`asObject()`), a DM-screen
// option's, a selection group's items and the export note over objects. They are defined here, with
// the object, so that the kinds below it never include it; each wraps through `UVLObject::make`.

#include "app/universal/object/uvl_object.h"

#include "app/universal/backgrounds/uvl_background.h"
#include "app/universal/classes/uvl_class.h"
#include "app/universal/classes/uvl_subclass.h"
#include "app/universal/features/uvl_feature_container.h"
#include "app/universal/monsters/uvl_monster.h"
#include "app/universal/object/names_carried_along.h"
#include "app/universal/races/uvl_race.h"
#include "app/universal/races/uvl_subrace.h"
#include "app/universal/selection_groups/uvl_selection_group.h"
#include "framework/support/match_rule.h"
#include "framework/support/text_helpers.h"
#include "platform/services/main_queue.h"

#include <algorithm>
#include <utility>

namespace velmora {

namespace {

// An empty pointer gives null, so an item whose type names a feature but which carries none yields
// no object. Otherwise the object is made from the item's own container, without a copy.
UVLObjectPtr featureObject(const std::shared_ptr<UVLFeatureContainer>& container) {
  return container ? UVLObject::make(container) : nullptr;
}

// The object holds the item's own monster, not a copy.
UVLObjectPtr monsterObject(const std::shared_ptr<UVLMonster>& monster) {
  return monster ? UVLObject::make(monster) : nullptr;
}

// An object of the payload's own kind, as the payload's kind makes it.
template <typename Payload>
UVLObjectPtr payloadObject(const Payload& payload) {
  return payload ? payload->asObject() : nullptr;
}

// The item's type alone decides which payload is read. An item typed `pactBoon` that has only
// `feature` filled therefore gives null, because the other payloads are not tried.
UVLObjectPtr objectOf(const VLFeatureGroupItem& item) {
  using GroupItemsKind = quorin::DnDFeatureGroupType::Case;
  switch (item.type.value()) {
  case GroupItemsKind::custom:
  case GroupItemsKind::feat:
  case GroupItemsKind::freeFeature:
    return featureObject(item.feature);
  case GroupItemsKind::fightingStyle:
    return featureObject(item.fightingStyle);
  case GroupItemsKind::metamagicAugment:
    return featureObject(item.metamagicAugment);
  case GroupItemsKind::pactBoon:
    return featureObject(item.pactBoon);
  case GroupItemsKind::eldritchInvocation:
    return payloadObject(item.eldritchInvocation);
  case GroupItemsKind::language:
    return payloadObject(item.language);
  case GroupItemsKind::monster:
    return monsterObject(item.monster);
  case GroupItemsKind::toolProficiency:
    // Equipment is dereferenced for `make`, so the empty case has to be caught before that.
    if (!item.equipment) return nullptr;
    return UVLObject::make(*item.equipment);
  case GroupItemsKind::deity:
    return payloadObject(item.deity);
  // These kinds yield no object, whatever payload the item carries.
  case GroupItemsKind::terrain:
  case GroupItemsKind::favoredEnemy:
  case GroupItemsKind::spell:
  case GroupItemsKind::simple:
  case GroupItemsKind::abilityScore:
  case GroupItemsKind::skillProficiency:
  case GroupItemsKind::skillHalfProficiency:
  case GroupItemsKind::skillExpertise:
  case GroupItemsKind::variant:
  case GroupItemsKind::savingThrowProficiency:
    return nullptr;
  }
  // Reached only when the type holds a value outside the listed cases. The switch has no
  // `default`, which lets the compiler warn when a new kind is not handled.
  return nullptr;
}

} // namespace

UVLObjectPtr UVLBackground::asObject() const {
  // A const method cannot hand out shared ownership of itself here, so the object gets a copy:
  // later assignments to this background's own fields do not show in it. The class, subclass,
  // race, subrace and monster versions work the same way.
  return UVLObject::make(std::make_shared<UVLBackground>(*this));
}

UVLObjectPtr UVLClass::asObject() const {
  return UVLObject::make(std::make_shared<UVLClass>(*this));
}

UVLObjectPtr UVLSubclass::asObject() const {
  return UVLObject::make(std::make_shared<UVLSubclass>(*this));
}

UVLObjectPtr UVLRace::asObject() const {
  return UVLObject::make(std::make_shared<UVLRace>(*this));
}

UVLObjectPtr UVLSubrace::asObject() const {
  return UVLObject::make(std::make_shared<UVLSubrace>(*this));
}

UVLObjectPtr UVLMonster::asObject() const {
  return UVLObject::make(std::make_shared<UVLMonster>(*this));
}

UVLObjectPtr UVLSpell::asObject() const {
  return UVLObject::make(*this);
}

UVLObjectPtr UVLLanguage::asObject() const {
  return UVLObject::make(*this);
}

UVLObjectPtr UVLEldritchInvocation::asObject() const {
  return UVLObject::make(*this);
}

UVLObjectPtr UVLDeity::asObject() const {
  return UVLObject::make(*this);
}

UVLObjectPtr UVLFeatureContainer::asObject() {
  // Shares this container instead of copying it, so edits through the object reach the original.
  // The container must already be owned by a `shared_ptr`; otherwise `shared_from_this()` throws
  // `std::bad_weak_ptr`.
  return UVLObject::make(shared_from_this());
}

UVLObjectPtr UVLDMScreenOption::uvlObject() const {
  const std::optional<UVLType> kind = uvlType();
  // An option without a universal kind has no object, so callers must expect null.
  if (!kind) return nullptr;
  auto object = std::make_shared<UVLObject>(*kind);
  // The object keeps its own copy of the option, which `findRollTableOptions()` later reads back
  // from the same field.
  object->dmScreen = *this;
  return object;
}

void UVLDMScreenOption::findRollTableOptions(const UVLObjectList& objects,
                                             const std::vector<std::string>& names,
                                             std::function<void(std::vector<UVLDMScreenOption>)> completion) {
  // The work runs later on the main queue, so the list and the names are captured by value and may
  // go away in the caller meanwhile. The objects themselves are shared, not copied: a change made
  // before the task runs is seen by it.
  platform::services::MainQueue::main().async([objects, names, completion = std::move(completion)] {
    // Wanted names and object names go through the same match rule; preparing only one side would
    // make equal names miss each other.
    std::vector<std::string> wanted;
    for (const std::string& name : names)
      wanted.push_back(quorin::preparedForMatch(name, quorin::MatchRule::trimmed));
    std::vector<UVLDMScreenOption> found;
    // Results follow the order of the objects, not of the names, and duplicates stay. Names B, A
    // against tables A, B, A give A, B, A; a name without a table adds nothing.
    for (const UVLObjectPtr& object : objects) {
      if (!object || object->type != UVLType::rollTable) continue;
      const std::string name = quorin::preparedForMatch(object->name(), quorin::MatchRule::trimmed);
      if (std::ranges::find(wanted, name) != wanted.end() && object->dmScreen)
        found.push_back(*object->dmScreen);
    }
    // Called even when nothing matched, with an empty list.
    completion(std::move(found));
  });
}

UVLObjectList UVLSelectionGroup::itemObjects() const {
  UVLObjectList objects;
  // Items without an object are skipped, so the result can be shorter than `items()` and its
  // positions need not line up with them.
  for (const VLFeatureGroupItem& item : items())
    if (auto object = objectOf(item)) objects.push_back(std::move(object));
  return objects;
}

bool leavesFeatSelectionsBehind(const UVLObject& object) {
  // Only custom features count, and the feature pointer is tested before its effects are read.
  return object.type == UVLType::feature && object.isCustom() && object.feature &&
         !object.feature->getFeatSelectionEffects().empty();
}

std::optional<std::string> featSelectionsLeftBehindBy(const std::vector<std::string>& names) {
  // No names means no note, which spares callers a sentence with a gap in it. Names A and B read
  // as "the feat selections of A, B stay behind".
  if (names.empty()) return std::nullopt;
  return "Content files have no place for feat selections, so the feat selections of " +
         quorin::joinedText(names, ", ") + " stay behind in VelmoraDM. Everything else is in the file.";
}

std::optional<std::string> featSelectionsLeftBehind(const UVLObjectList& objects) {
  return featSelectionsLeftBehindBy(namesCarriedAlong(objects, leavesFeatSelectionsBehind));
}

} // namespace velmora
