/*
 * Decides whether a kind may join a component list, puts the list in order and removes components
 * together with those that lean on them. canAdd reduces the list to its kinds and hands d20 rolls
 * to admitD20Roll and advantage or disadvantage to admitRollModifier; a refusal carries a reason
 * that message turns into text. sortObjects and removeWithDependants change the caller's list in
 * place and do not consult canAdd, so admission has to be asked for before a component is added.
 */
#include "app/services/quick_rolls/quick_roll_rules.h"

#include <algorithm>
#include <array>
#include <vector>

namespace velmora {

using RollRulesKind = DnDQuickRollTypes;

namespace {

// Indexed by the numeric value of QuickRollAddFailure, so the texts must stay in the order of the
// enumerators: needsToHit is 2 and picks the third text. A new reason needs its text at the same
// position.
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

constexpr QuickRollAdmission kAllowed{};

QuickRollAdmission rollRulesRefused(QuickRollAddFailure reason) {
  return {false, reason};
}

// Components without a kind are left out, so they neither block nor enable an addition. Repeats
// and list order survive, and admitD20Roll depends on that order.
std::vector<RollRulesKind> kindsOf(const QuickRollObjects& objects) {
  std::vector<RollRulesKind> kinds;
  for (const auto& component : objects)
    if (component->type) kinds.push_back(*component->type);
  return kinds;
}

bool rollRulesHolds(const std::vector<RollRulesKind>& kinds, RollRulesKind kind) {
  return std::ranges::find(kinds, kind) != kinds.end();
}

// The order of the checks picks the reason. With a To-Hit and a disadvantage in the list,
// advantage is refused for its opposite; the opposite is also named when no d20 roll is present,
// because that check comes before the search for one.
QuickRollAdmission admitRollModifier(const std::vector<RollRulesKind>& kinds, RollRulesKind kind,
                                     RollRulesKind opposite) {
  if (rollRulesHolds(kinds, kind)) return rollRulesRefused(QuickRollAddFailure::alreadyInList);
  if (rollRulesHolds(kinds, opposite))
    return rollRulesRefused(QuickRollAddFailure::onlyOneOfAdvantageAndDisadvantage);
  if (rollRulesHolds(kinds, RollRulesKind::diceCheck) || rollRulesHolds(kinds, RollRulesKind::toHit))
    return kAllowed;
  return rollRulesRefused(QuickRollAddFailure::needsDiceCheckOrToHit);
}

// The first d20 roll met decides: the same kind is already there, the other kind excludes it.
QuickRollAdmission admitD20Roll(const std::vector<RollRulesKind>& kinds, RollRulesKind kind) {
  // For a list of To-Hit then Dice Check, asking for a Dice Check meets the To-Hit first and
  // answers onlyOneOfDiceCheckAndToHit, not alreadyInList.
  for (const RollRulesKind present : kinds) {
    if (present == kind) return rollRulesRefused(QuickRollAddFailure::alreadyInList);
    if (present == RollRulesKind::toHit || present == RollRulesKind::diceCheck)
      return rollRulesRefused(QuickRollAddFailure::onlyOneOfDiceCheckAndToHit);
  }
  return kAllowed;
}

// Ranks matter only between components of the same group, and the higher rank comes first.
int precedence(const VLQuickRollObject& component) {
  if (component.isKind(RollRulesKind::toHit) || component.isKind(RollRulesKind::diceCheck)) return 3;
  if (component.isKind(RollRulesKind::dice)) return 2;
  if (component.isKind(RollRulesKind::critical) || component.isKind(RollRulesKind::advantage) ||
      component.isKind(RollRulesKind::disadvantage))
    return 1;
  return 0;
}

// Kinds that make no sense once this component is gone. An empty result means that it leaves
// alone.
std::vector<RollRulesKind> dependantsOf(const VLQuickRollObject& component) {
  if (component.isKind(RollRulesKind::diceCheck))
    return {RollRulesKind::advantage, RollRulesKind::disadvantage};
  if (component.isKind(RollRulesKind::toHit))
    return {RollRulesKind::critical, RollRulesKind::advantage, RollRulesKind::disadvantage};
  return {};
}

} // namespace

std::string_view message(QuickRollAddFailure failure) {
  return kMessages[static_cast<std::size_t>(failure)];
}

QuickRollAdmission canAdd(const QuickRollObjects& objects, DnDQuickRollTypes kind) {
  const std::vector<RollRulesKind> kinds = kindsOf(objects);
  switch (kind.value()) {
  case RollRulesKind::dice:
  case RollRulesKind::proficiencyBonus:
  case RollRulesKind::abilityStatModifier:
  case RollRulesKind::skillModifier:
  case RollRulesKind::savingThrowModifier:
    return kAllowed;
  case RollRulesKind::critical:
    // The repeat is tested before the To-Hit, so a second critical is reported as a repeat whether
    // or not a To-Hit is there.
    if (rollRulesHolds(kinds, RollRulesKind::critical))
      return rollRulesRefused(QuickRollAddFailure::alreadyInList);
    return rollRulesHolds(kinds, RollRulesKind::toHit) ? kAllowed
                                                       : rollRulesRefused(QuickRollAddFailure::needsToHit);
  case RollRulesKind::advantage:
    return admitRollModifier(kinds, RollRulesKind::advantage, RollRulesKind::disadvantage);
  case RollRulesKind::disadvantage:
    return admitRollModifier(kinds, RollRulesKind::disadvantage, RollRulesKind::advantage);
  case RollRulesKind::toHit:
  case RollRulesKind::diceCheck:
    return admitD20Roll(kinds, kind);
  // These kinds may appear once in the whole list, not once per group: a flat in group 0 also
  // blocks one meant for group 1.
  case RollRulesKind::spellLevel:
  case RollRulesKind::characterLevel:
  case RollRulesKind::classLevel:
  case RollRulesKind::initiativeModifier:
  case RollRulesKind::spellDC:
  case RollRulesKind::spellAttackModifier:
  case RollRulesKind::condition:
  case RollRulesKind::currentHitpoints:
  case RollRulesKind::tempHitpoints:
  case RollRulesKind::totalHitpoints:
  case RollRulesKind::armorClass:
  case RollRulesKind::flat:
  case RollRulesKind::weapon:
  case RollRulesKind::spell:
    return rollRulesHolds(kinds, kind) ? rollRulesRefused(QuickRollAddFailure::alreadyInList) : kAllowed;
  }
  // Reached only by a value that matches no case above; a new kind is refused here until it gets a
  // case.
  return rollRulesRefused(QuickRollAddFailure::noReason);
}

void sortObjects(QuickRollObjects& objects) {
  // Stability is what keeps equal ranks in arrival order, for example a flat and a proficiency
  // bonus, which both rank 0.
  std::ranges::stable_sort(objects, [](const auto& lhs, const auto& rhs) {
    if (lhs->objIndex != rhs->objIndex) return lhs->objIndex < rhs->objIndex;
    return precedence(*lhs) > precedence(*rhs);
  });
}

void removeWithDependants(QuickRollObjects& objects, std::size_t position) {
  if (position >= objects.size()) return;
  // Must be worked out before the erase, which takes the component out of the list and shifts the
  // later ones down.
  const std::vector<RollRulesKind> dependants = dependantsOf(*objects[position]);
  objects.erase(objects.begin() + static_cast<std::ptrdiff_t>(position));
  // Matches by kind alone and ignores the group, so removing a To-Hit from group 0 also drops an
  // advantage that sits in group 1.
  std::erase_if(objects, [&dependants](const auto& component) {
    return component->type && rollRulesHolds(dependants, *component->type);
  });
}

} // namespace velmora
