/*
 * Edits the expression at its tail: the key handlers look at whether there is no expression, a
 * trailing operator, a plain number, a die without faces or a finished die, and then start,
 * extend, convert or append. A number typed before a die becomes its count, and a die after a
 * finished term is joined by an addition. Limits are checked before anything changes, so a refused
 * key leaves the expression as it was. Rolling evaluates the same expression and keeps it for
 * further keys.
 */
#include "app/services/calculator/calculator_keypad.h"

#include "app/universal/roll_tables/dice_bounds.h"
#include "app/universal/roll_tables/signed_whole_number.h"
#include "platform/foundation/log.h"

#include <array>

namespace velmora {

using platform::foundation::log;

namespace {

// Indexed by key tag, so the order must match the dice pad: tag 4 gives d6.
constexpr std::array<VLCDice, 10> kDiceKeys{VLCDice::dx,  VLCDice::d2,  VLCDice::d3,  VLCDice::d4,
                                            VLCDice::d6,  VLCDice::d8,  VLCDice::d10, VLCDice::d12,
                                            VLCDice::d20, VLCDice::d100};

const std::string kTooLarge = "That number is too large for the calculator.";

/// The number written by `value` followed by `digit`; none beyond the 64-bit range.
std::optional<std::int64_t> appendedDigit(std::int64_t value, std::int64_t digit) {
  // Joining the digits as text leaves the overflow check to the parser and keeps the sign: 0 then
  // 5 reads "05", which is 5, and -2 then 5 gives -25.
  return signedWholeNumber(std::to_string(value) + std::to_string(digit));
}

// The equation has not changed, so it need not be written again.
CalculatorKeypad::KeyOutcome refused(std::string message) {
  return {false, std::move(message)};
}

} // namespace

VLCDice CalculatorKeypad::diceKind(std::int64_t tag) {
  // `at` throws for a tag outside 0 to 9; a negative one becomes a huge index and throws too.
  return kDiceKeys.at(static_cast<std::size_t>(tag));
}

CalculatorKeypad::KeyOutcome CalculatorKeypad::numberPressed(std::int64_t digit) {
  log("number " + std::to_string(digit) + " pressed");
  if (!current) {
    log("create new calculation");
    current = VLCCalculation{{}, {VLCRoll::number(digit)}};
    return {};
  }
  if (current->endsInOperator()) {
    // A term cannot start with 0 after an operator: "2 +" stays "2 +", without a message.
    if (digit == 0) return {false, std::nullopt};
    current->rolls.push_back(VLCRoll::number(digit));
    return {};
  }
  if (current->rolls.empty()) return {};
  VLCRoll& last = current->rolls.back();
  if (last.dice == VLCDice::base) return digitOnNumber(last, digit);
  if (last.dice == VLCDice::dx) return digitOnDie(last, digit);
  // Digits after a fixed die start a new term, so "1d6" and 4 give "1d6 + 4". A 0 is ignored.
  if (digit != 0) {
    current->operators.push_back(VLCOperator::add);
    current->rolls.push_back(VLCRoll::number(digit));
  }
  return {};
}

CalculatorKeypad::KeyOutcome CalculatorKeypad::digitOnNumber(VLCRoll& roll, std::int64_t digit) {
  const auto grown = appendedDigit(roll.base, digit);
  if (!grown) return refused(kTooLarge);
  roll.base = *grown;
  return {};
}

CalculatorKeypad::KeyOutcome CalculatorKeypad::digitOnDie(VLCRoll& roll, std::int64_t digit) {
  // The first digit replaces the unset faces instead of being appended, and 0 leaves them unset,
  // so a die never gets zero faces here.
  if (roll.isUnsetDx()) {
    if (digit != 0) roll.base = digit;
    return {};
  }
  const auto grown = appendedDigit(roll.base, digit);
  if (!grown || *grown > kMostFaces) return refused(diceBoundsMessage());
  roll.base = *grown;
  return {};
}

CalculatorKeypad::KeyOutcome CalculatorKeypad::dicePressed(std::int64_t tag) {
  log("dice pressed");
  if (tag == 0) return dxPressed();
  return fixedDiePressed(diceKind(tag));
}

CalculatorKeypad::KeyOutcome CalculatorKeypad::dxPressed() {
  log("dx");
  // The faces are typed next, so the numbers pad is shown even when the key is then refused.
  numberpadState = VLCalculatorPadState::numbers;
  if (!current) {
    log("starting new calculation");
    current = VLCCalculation{{}, {VLCRoll::unsetDx()}};
    return {};
  }
  if (current->rolls.empty()) return {};
  if (current->endsInOperator()) {
    current->rolls.push_back(VLCRoll::unsetDx());
    return {};
  }
  const VLCRoll& last = current->rolls.back();
  if (last.dice == VLCDice::base) {
    // The number is about to become the count of dice, so it must fit the bound first.
    if (last.base > kMostDice) return refused(diceBoundsMessage());
    current->updateBaseTo(VLCDice::dx);
    return {};
  }
  if (last.isUnsetDx()) {
    log("numPressed() error");
    return {};
  }
  current->operators.push_back(VLCOperator::add);
  current->rolls.push_back(VLCRoll::unsetDx());
  return {};
}

CalculatorKeypad::KeyOutcome CalculatorKeypad::fixedDiePressed(VLCDice kind) {
  if (!current) {
    log("starting new calculation");
    current = VLCCalculation{{}, {VLCRoll::die(kind)}};
    return {};
  }
  if (current->rolls.empty()) return {};
  if (current->endsInOperator()) {
    current->rolls.push_back(VLCRoll::die(kind));
    return {};
  }
  VLCRoll& last = current->rolls.back();
  if (last.dice == VLCDice::base) {
    if (last.base > kMostDice) return refused(diceBoundsMessage());
    current->updateBaseTo(kind);
  } else if (last.isUnsetDx()) {
    log("numPressed() error");
    // Only the kind changes, so a count typed before dx is kept.
    last.dice = kind;
  } else if (last.dice == kind) {
    // The same die pressed again raises the count, "2d6" to "3d6", up to the bound.
    if (last.num >= kMostDice) return refused(diceBoundsMessage());
    ++last.num;
  } else {
    current->operators.push_back(VLCOperator::add);
    current->rolls.push_back(VLCRoll::die(kind));
  }
  return {};
}

CalculatorKeypad::KeyOutcome CalculatorKeypad::operatorPressed(VLCOperator op) {
  if (!current) return {false, std::nullopt};
  if (current->endsInOperator()) {
    // The newest operator wins, and the early return leaves the pad as it is.
    current->operators.back() = op;
    return {};
  }
  if (current->rolls.empty()) return {};
  if (current->rolls.back().isUnsetDx())
    log("dx hasnt been set yet, dont add anything");
  else
    current->operators.push_back(op);
  // Reached for an unset die as well: no operator is added, but the user gets the digits to type
  // its faces.
  numberpadState = VLCalculatorPadState::numbers;
  return {};
}

CalculatorKeypad::KeyOutcome CalculatorKeypad::valueEntered(std::int64_t value) {
  if (!current) {
    current = VLCCalculation{{}, {VLCRoll::number(value)}};
    return {};
  }
  if (current->rolls.empty()) return {};
  if (!current->endsInOperator()) {
    // A value must not be taken for the missing faces, so the key is ignored without a message.
    if (current->rolls.back().isUnsetDx()) return {false, std::nullopt};
    current->operators.push_back(VLCOperator::add);
  }
  current->rolls.push_back(VLCRoll::number(value));
  return {};
}

void CalculatorKeypad::backspace() {
  if (!current) return;
  // Terms and operators count alike: "2d6 +" is two items and loses the operator, while a lone
  // "2d6" is cleared whole.
  if (current->rolls.size() + current->operators.size() <= 1) {
    clear();
    return;
  }
  current->removeLast();
}

CalculatorKeypad::RollOutcome CalculatorKeypad::roll(platform::foundation::RandomSource& source) {
  // A refusal is looked for before evaluating, so a refused expression returns untouched.
  // Otherwise items drop off the end until a result appears: "2d6 +" fails once, then rolls as
  // "2d6". Resetting an empty expression ends the loop, with neither result nor refusal.
  while (current) {
    if (auto refusal = current->refusal()) return {std::nullopt, std::move(refusal)};
    if (auto result = current->evaluate(source)) return {std::move(result), std::nullopt};
    current->removeLast();
    if (current->rolls.empty()) current.reset();
  }
  return {};
}

} // namespace velmora
