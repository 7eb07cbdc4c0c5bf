/*
 * Drives the keypad by key presses and compares the equation text, so the rules are checked as the
 * user would read them. Sequences are written as lists of small functions, each run on a fresh
 * keypad. Rolls whose value matters take their faces from a script, which makes the sums exact.
 * The last test walks up to each limit and one step past it.
 */
#include "app/services/calculator/calculator_keypad.h"

#include "app/universal/roll_tables/testing/scripted_faces.h"
#include "platform/foundation/log.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

using namespace velmora;
using velmora::testing::ScriptedFaces;
using Keys = std::vector<std::function<void(CalculatorKeypad&)>>;

// The tag is captured by value, so the key can be run after this call has returned. The outcome is
// dropped; tests that need a refusal call the keypad directly.
std::function<void(CalculatorKeypad&)> digit(std::int64_t tag) {
  return [tag](CalculatorKeypad& keypad) { keypad.numberPressed(tag); };
}
std::function<void(CalculatorKeypad&)> die(std::int64_t tag) {
  return [tag](CalculatorKeypad& keypad) { keypad.dicePressed(tag); };
}
std::function<void(CalculatorKeypad&)> op(VLCOperator o) {
  return [o](CalculatorKeypad& keypad) { keypad.operatorPressed(o); };
}
const auto backspace = [](CalculatorKeypad& keypad) { keypad.backspace(); };

// These are key tags, not face counts: d6 sits at position 4 of the dice pad.
constexpr std::int64_t kD6 = 4, kD8 = 5, kDx = 0;

std::string equationAfter(const Keys& keys) {
  CalculatorKeypad keypad;
  for (const auto& key : keys)
    key(keypad);
  // "(none)" tells a cleared keypad from one that holds an expression.
  return keypad.current ? keypad.current->equationText() : "(none)";
}

TEST(CalculatorKeypad, KeysBuildTheExpression) {
  // Neighbouring rows differ by one key to show what the tail decides: a digit after "1d6" starts
  // a new term, while a digit after "1d" sets the faces.
  const struct {
    Keys keys;
    std::string equation;
  } cases[] = {
      {{digit(0)}, "0"},
      {{digit(0), digit(5)}, "5"},
      {{digit(2), die(kD6)}, "2d6"},
      {{digit(2), die(kD6), die(kD6)}, "3d6"},
      {{digit(2), die(kD6), die(kD6), die(kD8)}, "3d6 + 1d8"},
      {{die(kD6), digit(4)}, "1d6 + 4"},
      {{die(kD6), digit(0)}, "1d6"},
      {{digit(2), op(VLCOperator::add), digit(0)}, "2 +"},
      {{die(kDx), digit(7), digit(5)}, "1d75"},
      {{die(kDx), digit(0)}, "1d"},
      {{die(kDx), op(VLCOperator::add)}, "1d"},
      {{die(kDx), digit(7), op(VLCOperator::divide)}, "1d7 /"},
      {{die(kDx), digit(7), die(kDx)}, "1d7 + 1d"},
      {{digit(3), die(kDx)}, "3d"},
      {{die(kDx), die(kDx)}, "1d"},
      {{die(kDx), die(kD8)}, "1d8"},
      {{digit(1), op(VLCOperator::add), op(VLCOperator::multiply)}, "1 x"},
      {{digit(2), die(kD6), op(VLCOperator::add), digit(3), backspace}, "2d6 +"},
      {{digit(2), backspace}, "(none)"},
  };
  // The expected text is repeated as the message, so a failure names its row.
  for (const auto& c : cases) {
    EXPECT_EQ(equationAfter(c.keys), c.equation) << c.equation;
  }
}

TEST(CalculatorKeypad, CharacterValuesEnterAsNumbers) {
  CalculatorKeypad keypad;
  keypad.valueEntered(5);
  EXPECT_EQ(keypad.current->equationText(), "5");
  // An entered value behaves like a typed number, so a following die takes it as its count: 5
  // becomes "5d6".
  keypad.dicePressed(kD6);
  EXPECT_EQ(keypad.current->equationText(), "5d6");
  // A negative value is still joined by an addition, which gives "+ -2" rather than a subtraction.
  keypad.valueEntered(-2);
  EXPECT_EQ(keypad.current->equationText(), "5d6 + -2");
  // With an operator already at the end, no addition is put in before the 3.
  keypad.operatorPressed(VLCOperator::multiply);
  keypad.valueEntered(3);
  EXPECT_EQ(keypad.current->equationText(), "5d6 + -2 x 3");
}

TEST(CalculatorKeypad, PadsFollowTheDxAndOperatorKeys) {
  CalculatorKeypad keypad;
  keypad.numberpadState = VLCalculatorPadState::dice;
  keypad.dicePressed(kDx);
  EXPECT_EQ(keypad.numberpadState, VLCalculatorPadState::numbers);
  // The faces must be typed first; on an unset die the operator key would add nothing, and the
  // next one would not be a replacement.
  keypad.numberPressed(7);
  keypad.numberpadState = VLCalculatorPadState::dice;
  keypad.operatorPressed(VLCOperator::add);
  EXPECT_EQ(keypad.numberpadState, VLCalculatorPadState::numbers);
  keypad.numberpadState = VLCalculatorPadState::dice;
  keypad.operatorPressed(VLCOperator::subtract); // replacing an operator leaves the pad
  EXPECT_EQ(keypad.numberpadState, VLCalculatorPadState::dice);
}

TEST(CalculatorKeypad, RollingDropsATrailingOperatorAndKeepsTheExpression) {
  CalculatorKeypad keypad;
  for (const auto& key : Keys{digit(2), die(kD6), op(VLCOperator::add)})
    key(keypad);
  // Two faces for two dice: 3 + 4 is 7. The trailing "+" is dropped before the roll that succeeds.
  ScriptedFaces faces({3, 4});
  const auto outcome = keypad.roll(faces);
  ASSERT_TRUE(outcome.result);
  EXPECT_EQ(outcome.result->value, 7);
  EXPECT_EQ(keypad.current->equationText(), "2d6");
  // The second roll needs no new keys, which shows that the first left "2d6" in place; 6 + 6 is
  // 12.
  ScriptedFaces again({6, 6});
  EXPECT_EQ(keypad.roll(again).result->value, 12);
}

TEST(CalculatorKeypad, RefusesDivisionByAnUnsetDieAndDiceBeyondTheBounds) {
  CalculatorKeypad dividing;
  for (const auto& key : Keys{digit(8), op(VLCOperator::divide), die(kDx)})
    key(dividing);
  // The refusal comes before evaluation, so the default random source does not affect this check.
  const auto outcome = dividing.roll();
  EXPECT_FALSE(outcome.result);
  EXPECT_EQ(outcome.refusal, "Type the faces of the die after the division sign before rolling.");
  EXPECT_EQ(dividing.current->equationText(), "8 / 1d"); // unchanged, nothing divided by zero

  const std::string bounds = "At most 10000 dice of at most 1000000 faces are rolled at once.";
  CalculatorKeypad many;
  // 10001 is one above the most dice allowed, so neither a fixed die nor dx may take it as a
  // count.
  for (const std::int64_t tag : {1, 0, 0, 0, 1})
    many.numberPressed(tag);
  EXPECT_EQ(many.dicePressed(kD6).refusal, bounds);
  EXPECT_EQ(many.dicePressed(kDx).refusal, bounds);
  EXPECT_EQ(many.current->equationText(), "10001");
  // The number is a single item, so one backspace removes all five digits, and 10000 can be typed
  // afresh.
  many.backspace();
  many.numberPressed(1);
  many.numberPressed(0);
  many.numberPressed(0);
  many.numberPressed(0);
  many.numberPressed(0);
  EXPECT_FALSE(many.dicePressed(kD6).refusal);
  EXPECT_EQ(many.current->equationText(), "10000d6");
  // The same die again would make 10001 dice, so the limit also holds when counting up.
  EXPECT_EQ(many.dicePressed(kD6).refusal, bounds);

  CalculatorKeypad faces;
  faces.dicePressed(kDx);
  // The faces grow to exactly 1000000, and every step is accepted. One more 0 would make ten
  // million, and it leaves the die as it was.
  for (const std::int64_t tag : {1, 0, 0, 0, 0, 0, 0})
    EXPECT_FALSE(faces.numberPressed(tag).refusal);
  EXPECT_EQ(faces.numberPressed(0).refusal, bounds);
  EXPECT_EQ(faces.current->equationText(), "1d1000000");

  CalculatorKeypad huge;
  // Eighteen nines fit in 64 bits; a nineteenth would exceed the largest value,
  // 9223372036854775807, so the key is refused and the eighteen stay.
  for (int typed = 0; typed < 18; ++typed)
    huge.numberPressed(9);
  EXPECT_EQ(huge.numberPressed(9).refusal, "That number is too large for the calculator.");
  EXPECT_EQ(huge.current->equationText(), std::string(18, '9'));
}

} // namespace
