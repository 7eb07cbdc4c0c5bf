/*
 * Edits, prints and rolls a calculator expression held as two parallel lists, where operator i
 * stands between roll i and roll i + 1. Evaluation first checks the shape of the lists, then asks
 * for a refusal, and only then draws dice. Each term is rolled once into a value and a maximum,
 * and both lists are reduced by the same operators. Arithmetic saturates at the 64-bit limits
 * instead of overflowing.
 */
#include "app/services/calculator/vlc_calculation.h"

#include "app/universal/roll_tables/dice_bounds.h"
#include "framework/support/saturating_math.h"
#include "platform/foundation/log.h"

#include <algorithm>
#include <cstdint>

namespace velmora {

using platform::foundation::log;

namespace {

bool canBeZero(const VLCRoll& roll) {
  if (roll.dice == VLCDice::base) return roll.base == 0;
  return roll.isUnsetDx() || roll.num <= 0;
}

/// Truncates toward zero; the one quotient beyond the 64-bit range saturates.
std::int64_t quotient(std::int64_t dividend, std::int64_t divisor) {
  // INT64_MIN / -1 is one more than INT64_MAX, and the plain division would be undefined
  // behaviour.
  if (divisor == -1 && dividend == INT64_MIN) return INT64_MAX;
  return dividend / divisor;
}

std::int64_t combine(std::int64_t lhs, VLCOperator op, std::int64_t rhs) {
  switch (op) {
  case VLCOperator::add:
    return quorin::saturatingAdd(lhs, rhs);
  case VLCOperator::subtract:
    // INT64_MIN has no positive counterpart, so its negation is added in two steps: for lhs -5,
    // INT64_MAX - 5 and then INT64_MAX - 4.
    return rhs == INT64_MIN ? quorin::saturatingAdd(quorin::saturatingAdd(lhs, INT64_MAX), 1)
                            : quorin::saturatingAdd(lhs, -rhs);
  case VLCOperator::multiply:
    return quorin::saturatingMultiply(lhs, rhs);
  case VLCOperator::divide:
    // A zero divisor gives 0 here because an integer division by zero is undefined.
    return rhs == 0 ? 0 : quotient(lhs, rhs);
  }
  return 0;
}

bool isProductOrQuotient(VLCOperator op) {
  return op == VLCOperator::multiply || op == VLCOperator::divide;
}

} // namespace

VLCItem VLCCalculation::lastItem() const {
  if (endsInOperator()) return operators.back();
  if (rolls.empty()) return std::monostate{};
  return rolls.back();
}

void VLCCalculation::removeLast() {
  if (endsInOperator())
    operators.pop_back();
  else if (!rolls.empty())
    rolls.pop_back();
  else
    log("nothing to delete");
}

void VLCCalculation::updateBaseTo(VLCDice dice) {
  if (rolls.empty()) {
    log("updateBaseTo(dice:) error");
    return;
  }
  VLCRoll& last = rolls.back();
  // The number moves from base to num, and base returns to -1. A plain 3 becomes 3d6, or for dx a
  // die still waiting for its faces, shown as "3d".
  last = {last.base, dice, -1};
}

std::string VLCCalculation::equationText() const {
  if (rolls.size() < operators.size()) return "error : more operators than rolls";
  std::string text;
  for (std::size_t index = 0; index < rolls.size(); ++index) {
    // The space goes before the next roll, so an expression ending in an operator has no trailing
    // blank.
    if (index > 0) text += " ";
    text += rolls[index].text();
    if (index < operators.size()) text += " " + std::string(operatorSymbol(operators[index]));
  }
  log("value : " + text);
  return text;
}

std::optional<std::string> VLCCalculation::refusal() const {
  // A trailing division sign has no divisor yet and is passed over.
  for (std::size_t index = 0; index < operators.size() && index + 1 < rolls.size(); ++index) {
    if (operators[index] != VLCOperator::divide) continue;
    const VLCRoll& divisor = rolls[index + 1];
    // Must come before the zero test, which is also true for an unset die and would give the less
    // helpful message.
    if (divisor.isUnsetDx()) return "Type the faces of the die after the division sign before rolling.";
    if (canBeZero(divisor)) return "A number cannot be divided by zero.";
  }
  if (std::ranges::any_of(rolls, &VLCRoll::exceedsBounds)) return diceBoundsMessage();
  return std::nullopt;
}

std::optional<VLCResult> VLCCalculation::evaluate(platform::foundation::RandomSource& source) const {
  if (rolls.empty()) return std::nullopt;
  // Guarantees that every operator has a roll on its right, which the indexing below relies on.
  if (operators.size() >= rolls.size()) {
    log("error : same number or more operators than rolls");
    return std::nullopt;
  }
  if (refusal()) return std::nullopt;

  std::vector<std::int64_t> values;
  std::vector<std::int64_t> maxima;
  std::string breakdown;
  for (std::size_t index = 0; index < rolls.size(); ++index) {
    const VLCResult rolled = rolls[index].roll(source);
    values.push_back(rolled.value);
    maxima.push_back(rolled.max.value_or(0));
    if (index > 0) breakdown += " " + std::string(operatorSymbol(operators[index - 1])) + " ";
    breakdown += rolled.readable;
  }

  std::vector<VLCOperator> remaining = operators;
  while (true) {
    // The search restarts at the leftmost match, so 7 / 2 x 2 becomes 3 x 2 = 6 and not 7 / 4.
    const auto found = std::ranges::find_if(remaining, isProductOrQuotient);
    if (found == remaining.end()) break;
    const auto at = static_cast<std::size_t>(found - remaining.begin());
    values[at] = combine(values[at], *found, values[at + 1]);
    maxima[at] = combine(maxima[at], *found, maxima[at + 1]);
    // The merged result stays at this index and its right neighbour goes, keeping values, maxima
    // and remaining aligned.
    values.erase(values.begin() + static_cast<std::ptrdiff_t>(at) + 1);
    maxima.erase(maxima.begin() + static_cast<std::ptrdiff_t>(at) + 1);
    remaining.erase(found);
  }

  VLCResult result{values[0], breakdown, maxima[0]};
  for (std::size_t index = 0; index < remaining.size(); ++index) {
    result.value = combine(result.value, remaining[index], values[index + 1]);
    *result.max = combine(*result.max, remaining[index], maxima[index + 1]);
  }
  return result;
}

} // namespace velmora
