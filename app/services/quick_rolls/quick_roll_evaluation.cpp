/*
 * Rolls the groups of a quick roll and writes their breakdown texts. evaluateQuickRoll rolls
 * groups 0 and 1 through evaluate, which treats a group as an attack, a check or a plain sum
 * according to its switched-on components, and groupValues supplies the numbers and labels in all
 * three cases. Whether an attack was critical travels back in the group result and decides how the
 * other group is rolled again. The random source is shared, so the order of the calls decides
 * which draw goes to which die.
 */
#include "app/services/quick_rolls/quick_roll_evaluation.h"

#include "app/services/quick_rolls/quick_roll_groups.h"
#include "framework/models/vl_dice.h"
#include "framework/support/saturating_math.h"
#include "framework/support/text_helpers.h"
#include "platform/foundation/log.h"

#include <algorithm>
#include <array>

namespace velmora {

using RollEvaluationKind = DnDQuickRollTypes;
using platform::foundation::RandomSource;

namespace {

constexpr std::string_view kRollEvaluationLineBreak = "\r\n";

// Kinds that add a number to a group. The others, such as advantage or a critical, steer the roll
// or add nothing; groupValues skips them without a log line.
constexpr auto kSummable = std::to_array<RollEvaluationKind>(
    {RollEvaluationKind::characterLevel, RollEvaluationKind::classLevel, RollEvaluationKind::dice,
     RollEvaluationKind::proficiencyBonus, RollEvaluationKind::abilityStatModifier,
     RollEvaluationKind::skillModifier, RollEvaluationKind::initiativeModifier,
     RollEvaluationKind::savingThrowModifier, RollEvaluationKind::flat});

/// No critical component: no d20 reaches it.
constexpr std::int64_t kNoThreshold = 21;

enum class Mode : std::uint8_t { single, advantage, disadvantage };

// The type is optional, so it is tested before it is read; a component without one is not
// summable.
bool isSummable(const VLQuickRollObject& component) {
  return component.type && std::ranges::find(kSummable, *component.type) != kSummable.end();
}

QuickRollObjects activeComponents(const QuickRollObjects& objects, std::int64_t group) {
  QuickRollObjects active;
  for (const auto& component : objects)
    if (component->objIndex == group && !component->isOff) active.push_back(component);
  return active;
}

// The pointer is borrowed from the list, which must outlive its use. With several matches the
// first counts, so the first critical component sets the threshold.
const VLQuickRollObject* firstOf(const QuickRollObjects& components, RollEvaluationKind kind) {
  const auto found =
      std::ranges::find_if(components, [kind](const auto& item) { return item->isKind(kind); });
  return found == components.end() ? nullptr : found->get();
}

bool holds(const QuickRollObjects& components, RollEvaluationKind kind) {
  return firstOf(components, kind) != nullptr;
}

// Adds from left to right with saturation, so an overflow stops at the limit of the type instead
// of wrapping round. An empty list gives 0.
std::int64_t sumOf(const std::vector<std::int64_t>& numbers) {
  std::int64_t sum = 0;
  for (const std::int64_t number : numbers)
    sum = quorin::saturatingAdd(sum, number);
  return sum;
}

/// "7 = 4 + 3", or the sum alone for at most one number.
std::string equation(const std::vector<std::int64_t>& numbers) {
  // A negative number keeps its sign after the plus: 3 and -1 read "2 = 3 + -1".
  const std::string sum = std::to_string(sumOf(numbers));
  if (numbers.size() <= 1) return sum;
  std::vector<std::string> texts;
  for (const std::int64_t number : numbers)
    texts.push_back(std::to_string(number));
  return sum + " = " + quorin::joinedText(texts, " + ");
}

std::string labelsText(const QuickRollGroupValues& values) {
  return quorin::joinedText(values.labels, " + ");
}

/// Advantage wins when both are present; equal dice keep the second.
struct KeptDie {
  std::int64_t kept = 0;
  std::optional<std::int64_t> other;
};

// With advantage, 8 and 15 give a kept 15 and an other of 8. For a single roll other stays empty,
// and that is how the result later shows that no second total exists.
KeptDie keep(Mode mode, std::int64_t first, std::int64_t second) {
  switch (mode) {
  case Mode::advantage:
    return second >= first ? KeptDie{second, first} : KeptDie{first, second};
  case Mode::disadvantage:
    return first >= second ? KeptDie{second, first} : KeptDie{first, second};
  case Mode::single:
    return {first, std::nullopt};
  }
  return {first, std::nullopt};
}

Mode modeOf(const QuickRollObjects& components) {
  if (holds(components, RollEvaluationKind::advantage)) return Mode::advantage;
  if (holds(components, RollEvaluationKind::disadvantage)) return Mode::disadvantage;
  return Mode::single;
}

// There are two defaults: without a critical component the threshold is out of a d20's reach,
// while a critical component without a number means 20. A given number is used as it is, so 1
// makes each roll of the attack critical.
std::int64_t criticalThreshold(const QuickRollObjects& components) {
  const VLQuickRollObject* critical = firstOf(components, RollEvaluationKind::critical);
  if (!critical) return kNoThreshold;
  return critical->i1.value_or(20);
}

std::string modeSuffix(Mode mode, std::string_view extra) {
  switch (mode) {
  case Mode::advantage:
    return std::string(" (✅ Advantage") + std::string(extra) + ")";
  case Mode::disadvantage:
    return std::string(" (❌ Disadvantage") + std::string(extra) + ")";
  case Mode::single:
    // Without a mode to follow, the leading comma and space of extra are cut off, leaving just the
    // critical mark in the brackets. A non-empty extra must therefore begin with those two
    // characters.
    return extra.empty() ? std::string() : " (" + std::string(extra.substr(2)) + ")";
  }
  return {};
}

/// How the kept d20 reads: the marker in the result line, the die's label and the animation.
struct D20Reading {
  std::string marker;
  std::string label;
  QuickRollCelebration celebration = QuickRollCelebration::none;
};

D20Reading readAttack(std::int64_t kept, std::int64_t threshold, Mode mode) {
  const std::string die = std::to_string(kept);
  // The threshold is tested before the natural 1, so with a threshold of 1 a rolled 1 is a
  // critical with confetti and not skulls. With no critical component a 20 falls through to the
  // plain reading.
  if (kept >= threshold)
    return {" 🥊", die + modeSuffix(mode, ", 🥊 Critical"), QuickRollCelebration::confetti};
  if (kept == 1) return {" ☠️", die + " ☠️" + modeSuffix(mode, ""), QuickRollCelebration::skulls};
  return {"", die + modeSuffix(mode, ""), QuickRollCelebration::none};
}

// Takes no threshold: just the natural 1 and 20 are marked, and a critical component in the group
// changes nothing.
D20Reading readCheck(std::int64_t kept, Mode mode) {
  const std::string die = std::to_string(kept);
  if (kept == 1) return {" ☠️", die + " ☠️" + modeSuffix(mode, ""), QuickRollCelebration::skulls};
  if (kept == 20) return {" 🎉", die + " 🎉" + modeSuffix(mode, ""), QuickRollCelebration::confetti};
  return {"", die + modeSuffix(mode, ""), QuickRollCelebration::none};
}

VLQuickRollGroupResult evaluateD20(const QuickRollObjects& objects, const QuickRollObjects& components,
                                   std::int64_t group, bool isAttack, RandomSource& source) {
  const std::int64_t threshold = isAttack ? criticalThreshold(components) : kNoThreshold;
  const quorin::VLDice d20(1, 20);
  const std::int64_t first = d20.roll(source);
  // The second d20 is drawn in each mode, and before the modifiers, so advantage does not shift
  // the draws that follow. A single roll drops it.
  const std::int64_t second = d20.roll(source);
  const Mode mode = modeOf(components);
  const KeptDie dice = keep(mode, first, second);
  const bool isCritical =
      isAttack && holds(components, RollEvaluationKind::critical) && dice.kept >= threshold;

  // The critical flag is passed as false, so dice among an attack's own modifiers are not doubled
  // even when the attack is critical.
  const QuickRollGroupValues values = groupValues(objects, group, false, source);
  const std::int64_t sum = sumOf(values.numbers);
  const std::int64_t total = quorin::saturatingAdd(dice.kept, sum);
  const D20Reading reading = isAttack ? readAttack(dice.kept, threshold, mode) : readCheck(dice.kept, mode);

  std::string breakdown = "Breakdown";
  breakdown += kRollEvaluationLineBreak;
  breakdown += (isAttack ? "To-Hit : " : "Dice Check : ") + reading.label;
  breakdown += kRollEvaluationLineBreak;
  // Without labels this line reads "Modifier : None (0)".
  breakdown +=
      "Modifier : " + quorin::nonBlank(labelsText(values), "None") + " (" + equation(values.numbers) + ")";
  breakdown += kRollEvaluationLineBreak;
  breakdown += std::to_string(total) + reading.marker + " = " + std::to_string(dice.kept) + " + " +
               std::to_string(sum);

  VLQuickRollGroupResult result;
  result.total = total;
  // The modifiers are rolled once and added to both d20s: a kept 15 and a discarded 8 with
  // modifiers of 5 give 20 and 13.
  if (dice.other) result.otherTotal = quorin::saturatingAdd(*dice.other, sum);
  result.breakdown = std::move(breakdown);
  result.rerollable = true;
  result.isCritical = isCritical;
  result.celebration = reading.celebration;
  return result;
}

// A group with no summable component still gets a result, with total 0 and no labels. The critical
// flag and the celebration keep their defaults, so a plain sum never asks for an animation.
VLQuickRollGroupResult evaluateSum(const QuickRollObjects& objects, const QuickRollObjects& components,
                                   std::int64_t group, bool isCritical, RandomSource& source) {
  const QuickRollGroupValues values = groupValues(objects, group, isCritical, source);
  VLQuickRollGroupResult result;
  result.total = sumOf(values.numbers);
  result.breakdown = "Breakdown";
  result.breakdown += kRollEvaluationLineBreak;
  result.breakdown += labelsText(values) + " (" + equation(values.numbers) + ")";
  // Looks at the filtered components and not at objects, so dice that are switched off or belong
  // to the other group do not make this one rerollable.
  result.rerollable = holds(components, RollEvaluationKind::dice);
  return result;
}

std::string headerOf(const std::optional<DnDQuickRollTypes>& kind) {
  return kind ? kind->displayName() : "Roll";
}

// The headers and footers stay empty here; a discarded total goes to roll2 instead.
QuickRollOutcome singleOutcome(const VLQuickRollGroupResult& result) {
  QuickRollOutcome outcome;
  outcome.canReroll = result.rerollable;
  outcome.results = result.breakdown;
  outcome.roll1 = result.total;
  if (result.otherTotal) {
    outcome.display = QuickRollOutcome::Display::rolledTwice;
    outcome.roll2 = *result.otherTotal;
  }
  return outcome;
}

} // namespace

// Filters by group and switch itself, so callers pass the full list. Dice are rolled while the
// numbers are collected, so a second call draws again and can give other numbers.
QuickRollGroupValues groupValues(const QuickRollObjects& objects, std::int64_t group, bool isCritical,
                                 RandomSource& source) {
  QuickRollGroupValues values;
  for (const auto& component : activeComponents(objects, group)) {
    if (!isSummable(*component)) continue;
    const std::string name = component->type->displayName();
    if (const auto number = component->value(isCritical, source))
      values.numbers.push_back(*number);
    else
      platform::foundation::log("failed to calculate : " + name);
    // Number and label are taken independently, so a component can lose one and keep the other.
    // The two lists may differ in length and must not be paired by index.
    if (auto label = component->label(isCritical))
      values.labels.push_back(std::move(*label));
    else
      platform::foundation::log("failed to readable : " + name);
  }
  return values;
}

std::optional<VLQuickRollGroupResult> evaluate(const QuickRollObjects& objects, std::int64_t group,
                                               bool isCritical, RandomSource& source) {
  const QuickRollObjects components = activeComponents(objects, group);
  if (components.empty()) return std::nullopt;
  // To-hit is tested first, so a group that holds both to-hit and a check is rolled as an attack.
  if (holds(components, RollEvaluationKind::toHit))
    return evaluateD20(objects, components, group, true, source);
  if (holds(components, RollEvaluationKind::diceCheck))
    return evaluateD20(objects, components, group, false, source);
  return evaluateSum(objects, components, group, isCritical, source);
}

std::optional<QuickRollOutcome> evaluateQuickRoll(const QuickRollObjects& objects, RandomSource& source) {
  std::vector<QuickRollCelebration> celebrations;
  // Repeated evaluations pass through here too, so the celebration of a result that is replaced
  // later stays in the list.
  const auto evaluated = [&](std::int64_t group, bool isCritical) {
    auto result = evaluate(objects, group, isCritical, source);
    if (result && result->celebration != QuickRollCelebration::none)
      celebrations.push_back(result->celebration);
    return result;
  };
  // Both groups are first rolled as not critical, because a critical is known only once the attack
  // has been rolled.
  auto first = evaluated(0, false);
  auto second = evaluated(1, false);
  if (!first && !second) {
    platform::foundation::log("no results");
    return std::nullopt;
  }
  if (!first || !second) {
    QuickRollOutcome outcome = singleOutcome(first ? *first : *second);
    outcome.celebrations = std::move(celebrations);
    return outcome;
  }

  const auto kinds = getUnmappedObjectTypes(objects);
  const auto isToHit = [](const std::optional<DnDQuickRollTypes>& kind) {
    return kind && *kind == RollEvaluationKind::toHit;
  };
  // The group beside an attack is rolled again even when the attack was not critical; the flag
  // decides just whether its dice double. If 2d6 + 3 first shows 1 and 2, that 6 is dropped, and a
  // critical then rolls 4d6 + 3. When both groups are attacks, the second is rolled again and
  // ignores the flag.
  if (isToHit(kinds[0]))
    second = evaluated(1, first->isCritical);
  else if (isToHit(kinds[1]))
    first = evaluated(0, second->isCritical);

  QuickRollOutcome outcome;
  outcome.display = QuickRollOutcome::Display::twoGroups;
  // A repeated evaluation sees the same components as the first one, so both results are still
  // present here.
  outcome.canReroll = first->rerollable || second->rerollable;
  outcome.results = "Roll 1 " + first->breakdown + std::string(kRollEvaluationLineBreak) +
                    std::string(kRollEvaluationLineBreak) + "Roll 2 " + second->breakdown;
  outcome.roll1 = first->total;
  outcome.header1 = headerOf(kinds[0]);
  outcome.footer1 = first->otherTotal;
  outcome.roll2 = second->total;
  outcome.header2 = headerOf(kinds[1]);
  outcome.footer2 = second->otherTotal;
  outcome.celebrations = std::move(celebrations);
  return outcome;
}

} // namespace velmora
