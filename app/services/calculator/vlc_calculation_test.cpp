/*
 * Checks the calculator expression from the outside: values, breakdowns, maxima and printed
 * equations for scripted dice, then refusals, editing steps and the spread of real draws. Scripted
 * faces make the results exact, and a captured log shows which error path was taken. The last test
 * uses a seeded source instead, so it too repeats the same draws on every run.
 */
#include "app/services/calculator/vlc_calculation.h"

#include "app/universal/roll_tables/testing/scripted_faces.h"
#include "platform/foundation/log.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using namespace velmora;
using velmora::testing::ScriptedFaces;
using Op = VLCOperator;

VLCRoll n(std::int64_t value) {
  return VLCRoll::number(value);
}

// One expression with the faces its dice will show, in drawing order, and the expected results.
// The breakdown shows the faces drawn, while the equation shows the dice as entered.
struct EvaluationCase {
  VLCCalculation calculation;
  std::deque<std::int64_t> faces;
  std::int64_t value;
  std::string breakdown;
  std::int64_t max;
  std::string equation;
};

TEST(CalculatorExpression, EvaluatesProductsFirstThenLeftToRight) {
  // Quotients truncate at each step, so 8 / 3 is 2 and 7 / 2 x 2 is 6. A maximum applies the same
  // operators to the highest result of each term: 2d6 - 1d4 gives 12 - 4 = 8. The unset die
  // evaluates to 0 when it is not a divisor, and INT64_MAX x 2 stays at INT64_MAX.
  const EvaluationCase cases[] = {
      {{{}, {n(5)}}, {}, 5, "5", 5, "5"},
      {{{}, {VLCRoll::die(VLCDice::d6, 2)}}, {3, 5}, 8, "(3 + 5)", 12, "2d6"},
      {{{}, {VLCRoll::die(VLCDice::d20)}}, {17}, 17, "17", 20, "1d20"},
      {{{}, {VLCRoll::die(VLCDice::d100)}}, {100}, 100, "100", 100, "1d100"},
      {{{}, {{1, VLCDice::dx, 7}}}, {7}, 7, "7", 7, "1d7"},
      {{{}, {VLCRoll::unsetDx()}}, {}, 0, "0", 0, "1d"},
      {{{Op::add, Op::multiply}, {n(2), n(3), n(4)}}, {}, 14, "2 + 3 x 4", 14, "2 + 3 x 4"},
      {{{Op::subtract, Op::subtract}, {n(10), n(2), n(3)}}, {}, 5, "10 - 2 - 3", 5, "10 - 2 - 3"},
      {{{Op::divide, Op::multiply}, {n(7), n(2), n(2)}}, {}, 6, "7 / 2 x 2", 6, "7 / 2 x 2"},
      {{{Op::divide}, {n(8), n(3)}}, {}, 2, "8 / 3", 2, "8 / 3"},
      {{{Op::subtract}, {n(1), n(5)}}, {}, -4, "1 - 5", -4, "1 - 5"},
      {{{Op::multiply, Op::add}, {VLCRoll::die(VLCDice::d6, 2), n(2), n(4)}},
       {3, 5},
       20,
       "(3 + 5) x 2 + 4",
       28,
       "2d6 x 2 + 4"},
      {{{Op::subtract}, {VLCRoll::die(VLCDice::d6, 2), VLCRoll::die(VLCDice::d4)}},
       {6, 6, 1},
       11,
       "(6 + 6) - 1",
       8,
       "2d6 - 1d4"},
      {{{Op::multiply}, {n(INT64_MAX), n(2)}},
       {},
       INT64_MAX,
       std::to_string(INT64_MAX) + " x 2",
       INT64_MAX,
       std::to_string(INT64_MAX) + " x 2"},
  };
  for (const EvaluationCase& c : cases) {
    // A new script for each case, so faces cannot carry over into the next one.
    ScriptedFaces faces(c.faces);
    const auto result = c.calculation.evaluate(faces);
    // Stops here on an empty result, since the lines below dereference it.
    ASSERT_TRUE(result) << c.equation;
    EXPECT_EQ(result->value, c.value) << c.equation;
    EXPECT_EQ(result->readable, c.breakdown) << c.equation;
    EXPECT_EQ(result->max, c.max) << c.equation;
    EXPECT_EQ(c.calculation.equationText(), c.equation);
  }
}

TEST(CalculatorExpression, RefusesWhatCannotBeRolled) {
  platform::foundation::LogCapture log;
  EXPECT_FALSE((VLCCalculation{{}, {}}.evaluate()));
  // One operator and one roll is an expression that ends in an operator: it can be printed but not
  // evaluated.
  EXPECT_FALSE((VLCCalculation{{Op::add}, {VLCRoll::die(VLCDice::d6, 2)}}.evaluate()));
  EXPECT_TRUE(log.contains("error : same number or more operators than rolls"));
  // Two operators with one roll is beyond even the trailing operator, so the text itself reports
  // an error.
  EXPECT_EQ((VLCCalculation{{Op::add, Op::add}, {n(1)}}.equationText()), "error : more operators than rolls");

  // A divisor is refused for missing faces, for being the number 0 and for having no dice; the
  // other two cases exceed the dice count and the face count. The second case has its division
  // after an addition, so the scan must reach past the first operator.
  const struct {
    VLCCalculation calculation;
    std::string refusal;
  } refused[] = {
      {{{Op::divide}, {n(10), VLCRoll::unsetDx()}},
       "Type the faces of the die after the division sign before rolling."},
      {{{Op::add, Op::divide}, {n(1), n(10), n(0)}}, "A number cannot be divided by zero."},
      {{{Op::divide}, {n(10), VLCRoll::die(VLCDice::d6, 0)}}, "A number cannot be divided by zero."},
      {{{}, {VLCRoll::die(VLCDice::d6, 999'999'999)}},
       "At most 10000 dice of at most 1000000 faces are rolled at once."},
      {{{}, {{1, VLCDice::dx, 2'000'000}}},
       "At most 10000 dice of at most 1000000 faces are rolled at once."},
  };
  for (const auto& c : refused) {
    EXPECT_EQ(c.calculation.refusal(), c.refusal) << c.calculation.equationText();
    // The refusal must also stop the evaluation, not merely explain it.
    EXPECT_FALSE(c.calculation.evaluate()) << c.calculation.equationText();
  }
  EXPECT_FALSE((VLCCalculation{{Op::divide}, {n(10), n(3)}}.refusal()));
  // Exactly 10000 dice is still allowed; the bound is inclusive.
  EXPECT_FALSE((VLCCalculation{{}, {VLCRoll::die(VLCDice::d6, 10'000)}}.refusal()));
}

TEST(CalculatorExpression, LastItemRemovalAndConversion) {
  VLCCalculation calculation{{Op::add}, {VLCRoll::die(VLCDice::d6, 2)}};
  EXPECT_EQ(std::get<Op>(calculation.lastItem()), Op::add);
  EXPECT_EQ(calculation.equationText(), "2d6 +");
  // The operator goes first, then the roll, and a third removal finds nothing and only logs.
  calculation.removeLast();
  EXPECT_EQ(std::get<VLCRoll>(calculation.lastItem()), VLCRoll::die(VLCDice::d6, 2));
  calculation.removeLast();
  EXPECT_TRUE(std::holds_alternative<std::monostate>(calculation.lastItem()));
  platform::foundation::LogCapture log;
  calculation.removeLast();
  EXPECT_TRUE(log.contains("nothing to delete"));
  // The expression is empty by now, so there is no roll to convert.
  calculation.updateBaseTo(VLCDice::d8);
  EXPECT_TRUE(log.contains("updateBaseTo(dice:) error"));

  VLCCalculation three{{}, {n(3)}};
  three.updateBaseTo(VLCDice::d6);
  // The former number is now the dice count, and base is back at -1.
  EXPECT_EQ(three.rolls[0], (VLCRoll{3, VLCDice::d6, -1}));
  EXPECT_EQ(three.equationText(), "3d6");
  VLCCalculation typed{{}, {n(3)}};
  typed.updateBaseTo(VLCDice::dx);
  // No face count follows the d, because base -1 means that the faces are not typed yet.
  EXPECT_EQ(typed.equationText(), "3d");
}

TEST(CalculatorExpression, DiceDrawEveryFaceOverManyRolls) {
  platform::foundation::SeededRandomSource source(53);
  std::set<std::int64_t> seen;
  const VLCRoll d7{1, VLCDice::dx, 7};
  // With 500 draws the chance of a fair seven-sided die missing a face is negligible, and the
  // fixed seed keeps the outcome the same between runs.
  for (int roll = 0; roll < 500; ++roll) {
    const std::int64_t value = d7.roll(source).value;
    ASSERT_GE(value, 1);
    ASSERT_LE(value, 7);
    seen.insert(value);
  }
  EXPECT_EQ(seen.size(), 7u);
}

} // namespace
