/*
 * Decides whether a kind may join a quick roll, orders the components and removes one together
 * with those that depend on it. canAdd reduces the list to its kinds and applies the rule for the
 * new kind; it only answers, and adding the component is left to the caller. removeWithDependants
 * applies the same dependencies in reverse, so a list built under these rules still keeps them
 * after a removal.
 */
#include "app/universal/quick_rolls/quick_roll_rules.h"

#include <algorithm>
#include <array>
#include <vector>

namespace velmora {

using Kind = DnDQuickRollTypes;

namespace {

// Indexed by the numeric value of QuickRollAddFailure with no range check, so order and count must
// follow that enum.
constexpr auto kMessages = std::to_array<std::string_view>({
    "This quick roll type already exists in your list and you cannot have multiple items of this type. "
    "Please adjust the one that you do have.",
    "This quick roll type requires that you have the Dice Check or To-Hit roll type in your list.",
    "This quick roll type requires that you have the To-Hit roll type in your list.",
    "A quick roll can only have one of following elements at a time : Dice Check, To-Hit",
    "This quick roll type requires that you have the Dice Check roll type in your list.",
    "A quick roll can only have one of the following elements at a time : Advantage, Disadvantage",
    "Something went wrong! Please try again.",
});

// Relies on a default QuickRollAdmission meaning allowed.
constexpr QuickRollAdmission kAllowed{};

QuickRollAdmission refused(QuickRollAddFailure reason) {
  return {false, reason};
}

// Components without a type are skipped, so they neither block a new kind nor meet a requirement.
std::vector<Kind> kindsOf(const QuickRollObjects& objects) {
  std::vector<Kind> kinds;
  for (const auto& component : objects)
    if (component->type) kinds.push_back(*component->type);
  return kinds;
}

bool holds(const std::vector<Kind>& kinds, Kind kind) {
  return std::ranges::find(kinds, kind) != kinds.end();
}

// The order of the checks picks the reason told. With Dice Check and advantage in the list, a
// second advantage is a duplicate and disadvantage is excluded by its opposite; the missing roll
// is reported only when neither applies.
QuickRollAdmission admitRollModifier(const std::vector<Kind>& kinds, Kind kind, Kind opposite) {
  if (holds(kinds, kind)) return refused(QuickRollAddFailure::alreadyInList);
  if (holds(kinds, opposite)) return refused(QuickRollAddFailure::onlyOneOfAdvantageAndDisadvantage);
  if (holds(kinds, Kind::diceCheck) || holds(kinds, Kind::toHit)) return kAllowed;
  return refused(QuickRollAddFailure::needsDiceCheckOrToHit);
}

// The first d20 roll met decides: the same kind is already there, the other kind excludes it.
QuickRollAdmission admitD20Roll(const std::vector<Kind>& kinds, Kind kind) {
  for (const Kind present : kinds) {
    if (present == kind) return refused(QuickRollAddFailure::alreadyInList);
    // The same kind has already returned above, so this can only be the other of the two rolls.
    if (present == Kind::toHit || present == Kind::diceCheck)
      return refused(QuickRollAddFailure::onlyOneOfDiceCheckAndToHit);
  }
  return kAllowed;
}

int precedence(const VLQuickRollObject& component) {
  if (component.isKind(Kind::toHit) || component.isKind(Kind::diceCheck)) return 3;
  if (component.isKind(Kind::dice)) return 2;
  if (component.isKind(Kind::critical) || component.isKind(Kind::advantage) ||
      component.isKind(Kind::disadvantage))
    return 1;
  return 0;
}

// Mirrors the requirements in canAdd. Advantage and disadvantage accept either roll, but
// admitD20Roll lets only one into the list, so removing it leaves them without support.
std::vector<Kind> dependantsOf(const VLQuickRollObject& component) {
  if (component.isKind(Kind::diceCheck)) return {Kind::advantage, Kind::disadvantage};
  if (component.isKind(Kind::toHit)) return {Kind::critical, Kind::advantage, Kind::disadvantage};
  return {};
}

} // namespace

std::string_view message(QuickRollAddFailure failure) {
  return kMessages[static_cast<std::size_t>(failure)];
}

QuickRollAdmission canAdd(const QuickRollObjects& objects, DnDQuickRollTypes kind) {
  const std::vector<Kind> kinds = kindsOf(objects);
  switch (kind.value()) {
  // These kinds may be repeated without limit and need no other kind.
  case Kind::dice:
  case Kind::proficiencyBonus:
  case Kind::abilityStatModifier:
  case Kind::skillModifier:
  case Kind::savingThrowModifier:
    return kAllowed;
  case Kind::critical:
    // A duplicate is reported before a missing To-Hit.
    if (holds(kinds, Kind::critical)) return refused(QuickRollAddFailure::alreadyInList);
    return holds(kinds, Kind::toHit) ? kAllowed : refused(QuickRollAddFailure::needsToHit);
  case Kind::advantage:
    return admitRollModifier(kinds, Kind::advantage, Kind::disadvantage);
  case Kind::disadvantage:
    return admitRollModifier(kinds, Kind::disadvantage, Kind::advantage);
  case Kind::toHit:
  case Kind::diceCheck:
    return admitD20Roll(kinds, kind);
  case Kind::spellLevel:
  case Kind::characterLevel:
  case Kind::classLevel:
  case Kind::initiativeModifier:
  case Kind::spellDC:
  case Kind::spellAttackModifier:
  case Kind::condition:
  case Kind::currentHitpoints:
  case Kind::tempHitpoints:
  case Kind::totalHitpoints:
  case Kind::armorClass:
  case Kind::flat:
  case Kind::weapon:
  case Kind::spell:
    return holds(kinds, kind) ? refused(QuickRollAddFailure::alreadyInList) : kAllowed;
  }
  // Reached only by a kind that no case lists, so a newly added kind is refused until it gets a
  // case.
  return refused(QuickRollAddFailure::noReason);
}

void sortObjects(QuickRollObjects& objects) {
  // Precedence only breaks ties of objIndex, higher first: critical, dice and To-Hit with the same
  // index become To-Hit, dice, critical. Components equal in both keep their order, which needs
  // the stable sort.
  std::ranges::stable_sort(objects, [](const auto& lhs, const auto& rhs) {
    if (lhs->objIndex != rhs->objIndex) return lhs->objIndex < rhs->objIndex;
    return precedence(*lhs) > precedence(*rhs);
  });
}

void removeWithDependants(QuickRollObjects& objects, std::size_t position) {
  // A position past the end leaves the list unchanged.
  if (position >= objects.size()) return;
  // Must be read before the erase, after which this position holds the next component or none.
  const std::vector<Kind> dependants = dependantsOf(*objects[position]);
  objects.erase(objects.begin() + static_cast<std::ptrdiff_t>(position));
  // Removing To-Hit from To-Hit, critical, advantage and flat leaves only flat. Components without
  // a type always stay.
  std::erase_if(objects, [&dependants](const auto& component) {
    return component->type && holds(dependants, *component->type);
  });
}

} // namespace velmora
