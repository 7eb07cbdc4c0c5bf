/*
 * Pins the totals, breakdown texts, celebrations and draw order of quick rolls with scripted dice.
 * One group at a time goes through rolled, while the last three tests call evaluateQuickRoll to
 * see how two groups affect each other. A script is read from front to back, so its faces must
 * follow the evaluation: an attack or check takes its two d20s first, and a dice component takes
 * one face for each die.
 */
#include "app/services/quick_rolls/quick_roll_evaluation.h"

#include "app/universal/roll_tables/testing/scripted_faces.h"
#include "platform/foundation/log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace velmora;
using Kind = DnDQuickRollTypes;
using Celebration = QuickRollCelebration;
using velmora::testing::ScriptedFaces;

std::shared_ptr<VLQuickRollObject> make(Kind kind, std::int64_t group = 0) {
  return VLQuickRollObject::make(kind, group);
}

// Adds its modifier to the group under the label "STR Mod".
std::shared_ptr<VLQuickRollObject> strength(std::int64_t modifier, std::int64_t group = 0) {
  auto item = make(Kind::abilityStatModifier, group);
  item->i1 = 0;
  item->i2 = modifier;
  item->m1 = 1.0;
  return item;
}

std::shared_ptr<VLQuickRollObject> proficiency(std::int64_t bonus, std::int64_t group = 0) {
  auto item = make(Kind::proficiencyBonus, group);
  item->i1 = bonus;
  item->m1 = 1.0;
  return item;
}

// A flat number is its own label, so flat(3) shows 3 both among the labels and in the equation.
std::shared_ptr<VLQuickRollObject> flat(std::int64_t number, std::int64_t group = 0) {
  auto item = make(Kind::flat, group);
  item->i1 = number;
  return item;
}

// An empty threshold still leaves a critical component in the group, which is not the same as
// having none: it counts as 20.
std::shared_ptr<VLQuickRollObject> critical(std::optional<std::int64_t> threshold, std::int64_t group = 0) {
  auto item = make(Kind::critical, group);
  item->i1 = threshold;
  return item;
}

// The arguments read as num d faces + base, so 2, 6, 3 is 2d6 + 3. The damage type plays no part
// in the totals checked here.
std::shared_ptr<VLQuickRollObject> diceComponent(std::int64_t num, std::int64_t faces, std::int64_t base,
                                                 std::int64_t group) {
  auto item = make(Kind::dice, group);
  item->d1 = std::make_shared<quorin::VLDiceRoll>(
      std::make_shared<quorin::VLDice>(num, faces, base), quorin::DnDDamageTypes::slashing, std::nullopt,
      std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt,
      std::nullopt, std::nullopt);
  return item;
}

// Evaluates one group with its own script. A missing result is reported as a failure and replaced
// by a default one, so the caller can go on comparing without reading an empty optional.
VLQuickRollGroupResult rolled(const QuickRollObjects& objects, std::deque<std::int64_t> faces,
                              std::int64_t group = 0, bool isCritical = false) {
  ScriptedFaces source(std::move(faces));
  auto result = evaluate(objects, group, isCritical, source);
  EXPECT_TRUE(result.has_value());
  return result.value_or(VLQuickRollGroupResult{});
}

TEST(QuickRollEvaluation, AnAttackWithAdvantageKeepsTheHigherDieAndWritesItsBreakdown) {
  const QuickRollObjects objects{make(Kind::toHit), make(Kind::advantage), strength(3), proficiency(2)};
  // Advantage keeps 15 and discards 8; the modifiers 3 + 2 add 5 to each, giving 20 and 13.
  const auto result = rolled(objects, {8, 15});
  EXPECT_EQ(result.total, 20);
  EXPECT_EQ(result.otherTotal, 13);
  EXPECT_EQ(result.breakdown, "Breakdown\r\nTo-Hit : 15 (✅ Advantage)\r\nModifier : STR Mod + Prof. Bonus "
                              "(5 = 3 + 2)\r\n20 = 15 + 5");
  EXPECT_TRUE(result.rerollable);
  EXPECT_FALSE(result.isCritical);
  EXPECT_EQ(result.celebration, Celebration::none);
}

TEST(QuickRollEvaluation, AttackDiceByModeThresholdAndNaturalOne) {
  // One row of the table. The field lastLines leaves out the opening "Breakdown" line, which the
  // loop puts in front.
  struct Case {
    std::string name;
    QuickRollObjects objects;
    std::deque<std::int64_t> faces;
    std::int64_t total;
    std::optional<std::int64_t> other;
    bool isCritical;
    Celebration celebration;
    std::string lastLines;
  };
  // Each script holds two faces even without advantage, because an attack draws both d20s
  // regardless. Marks follow the kept die and not the total: disadvantage on 12 and 1 with a flat
  // -1 keeps the 1, so the total is 0, the other total 11 and the celebration skulls.
  const std::vector<Case> cases{
      {"no critical component: a natural 20 is plain",
       {make(Kind::toHit), flat(2)},
       {20, 3},
       22,
       std::nullopt,
       false,
       Celebration::none,
       "To-Hit : 20\r\nModifier : 2 (2)\r\n22 = 20 + 2"},
      {"natural 1 without critical still shows skulls",
       {make(Kind::toHit)},
       {1, 20},
       1,
       std::nullopt,
       false,
       Celebration::skulls,
       "To-Hit : 1 ☠️\r\nModifier : None (0)\r\n1 ☠️ = 1 + 0"},
      {"threshold 19 makes a kept 19 critical",
       {make(Kind::toHit), critical(19)},
       {19, 2},
       19,
       std::nullopt,
       true,
       Celebration::confetti,
       "To-Hit : 19 (🥊 Critical)\r\nModifier : None (0)\r\n19 🥊 = 19 + 0"},
      {"threshold 1: every roll is critical, a 1 shows no skulls",
       {make(Kind::toHit), critical(1)},
       {1, 5},
       1,
       std::nullopt,
       true,
       Celebration::confetti,
       "To-Hit : 1 (🥊 Critical)\r\nModifier : None (0)\r\n1 🥊 = 1 + 0"},
      {"absent threshold counts as 20",
       {make(Kind::toHit), critical(std::nullopt)},
       {20, 2},
       20,
       std::nullopt,
       true,
       Celebration::confetti,
       "To-Hit : 20 (🥊 Critical)\r\nModifier : None (0)\r\n20 🥊 = 20 + 0"},
      {"advantage with equal dice keeps the second",
       {make(Kind::toHit), make(Kind::advantage), flat(1)},
       {7, 7},
       8,
       8,
       false,
       Celebration::none,
       "To-Hit : 7 (✅ Advantage)\r\nModifier : 1 (1)\r\n8 = 7 + 1"},
      {"disadvantage keeps the lower die",
       {make(Kind::toHit), make(Kind::disadvantage), flat(-1)},
       {12, 1},
       0,
       11,
       false,
       Celebration::skulls,
       "To-Hit : 1 ☠️ (❌ Disadvantage)\r\nModifier : -1 (-1)\r\n0 ☠️ = 1 + -1"},
      {"advantage wins over disadvantage",
       {make(Kind::toHit), make(Kind::disadvantage), make(Kind::advantage), critical(18)},
       {18, 4},
       18,
       4,
       true,
       Celebration::confetti,
       "To-Hit : 18 (✅ Advantage, 🥊 Critical)\r\nModifier : None (0)\r\n18 🥊 = 18 + 0"},
      {"two numbers make an equation with a negative kept as is",
       {make(Kind::toHit), flat(3), flat(-1)},
       {10, 10},
       12,
       std::nullopt,
       false,
       Celebration::none,
       "To-Hit : 10\r\nModifier : 3 + -1 (2 = 3 + -1)\r\n12 = 10 + 2"},
  };
  for (const auto& test : cases) {
    // Names the table row in a failure message, since the rows share the same checks.
    SCOPED_TRACE(test.name);
    const auto result = rolled(test.objects, test.faces);
    EXPECT_EQ(result.total, test.total);
    EXPECT_EQ(result.otherTotal, test.other);
    EXPECT_EQ(result.isCritical, test.isCritical);
    EXPECT_EQ(result.celebration, test.celebration);
    EXPECT_EQ(result.breakdown, "Breakdown\r\n" + test.lastLines);
  }
}

TEST(QuickRollEvaluation, AChecksMarksTwentyAndOneAndIsNeverCritical) {
  // The critical component would make this 20 a critical in an attack. In a check it has no
  // effect, so the 20 gets the mark of a natural 20 and the total is 21.
  const auto twenty = rolled({make(Kind::diceCheck), critical(2), flat(1)}, {20, 3});
  EXPECT_EQ(twenty.breakdown, "Breakdown\r\nDice Check : 20 🎉\r\nModifier : 1 (1)\r\n21 🎉 = 20 + 1");
  EXPECT_FALSE(twenty.isCritical);
  EXPECT_EQ(twenty.celebration, Celebration::confetti);

  // Both dice are 1, so advantage cannot avoid the natural 1, and its mark stands before the
  // advantage note.
  const auto one = rolled({make(Kind::diceCheck), make(Kind::advantage)}, {1, 1});
  EXPECT_EQ(one.breakdown,
            "Breakdown\r\nDice Check : 1 ☠️ (✅ Advantage)\r\nModifier : None (0)\r\n1 ☠️ = 1 + 0");
  EXPECT_EQ(one.celebration, Celebration::skulls);

  // A 9 is above the threshold of 5 and would be critical in an attack; the check leaves it plain.
  const auto plain = rolled({make(Kind::diceCheck), critical(5)}, {9, 3});
  EXPECT_EQ(plain.total, 9);
  EXPECT_FALSE(plain.isCritical);
  EXPECT_EQ(plain.celebration, Celebration::none);
}

TEST(QuickRollEvaluation, PlainSums) {
  // The script is empty because flat numbers draw no dice, which is also why the result is not
  // rerollable.
  const auto flats = rolled({flat(3), flat(4)}, {});
  EXPECT_EQ(flats.total, 7);
  EXPECT_EQ(flats.breakdown, "Breakdown\r\n3 + 4 (7 = 3 + 4)");
  EXPECT_FALSE(flats.rerollable);

  // A spell save DC is not summable, so it adds neither number nor label: the text has nothing
  // before the space and the bracketed 0.
  const auto spellDC = rolled({make(Kind::spellDC)}, {});
  EXPECT_EQ(spellDC.total, 0);
  EXPECT_EQ(spellDC.breakdown, "Breakdown\r\n (0)");

  // The capture has to exist before the roll whose log line is checked.
  platform::foundation::LogCapture capture;
  auto level = make(Kind::characterLevel);
  level->i1 = 4;
  level->m1 = 1.0;
  level->b1 = false;
  // This level has a label but no number, so its label is printed beside a sum of 0. The log uses
  // the display name "Character Level", the breakdown the shorter label.
  const auto uncounted = rolled({level}, {});
  EXPECT_EQ(uncounted.breakdown, "Breakdown\r\nChar. Level (0)");
  EXPECT_TRUE(capture.contains("failed to calculate : Character Level"));

  auto offDice = diceComponent(1, 6, 0, 0);
  offDice->isOff = true;
  // The critical flag turns 2d6 + 3 into 4d6 + 3. The script covers two of the four dice, and the
  // expected sum counts the other two as 1 each: 2 + 5 + 1 + 1 + 3 = 12.
  const auto withDice = rolled({diceComponent(2, 6, 3, 0), offDice}, {2, 5}, 0, true);
  EXPECT_TRUE(withDice.rerollable);
  EXPECT_EQ(withDice.total, 2 + 5 + 1 + 1 + 3) << "critical doubles the dice; the switched-off dice stay out";
}

TEST(QuickRollEvaluation, ACriticalAttackDoublesTheOtherGroupsDice) {
  const QuickRollObjects objects{make(Kind::toHit), critical(20), strength(2), diceComponent(2, 6, 3, 1)};
  // Group 0: d20s 20 and 4; group 1: 2d6 of 1 and 2; group 1 again, critical: 4d6.
  ScriptedFaces source({20, 4, 1, 2, 3, 4, 5, 6});
  const auto outcome = evaluateQuickRoll(objects, source);
  ASSERT_TRUE(outcome.has_value());
  EXPECT_EQ(outcome->display, QuickRollOutcome::Display::twoGroups);
  EXPECT_EQ(outcome->roll1, 22);
  EXPECT_EQ(outcome->header1, "To-Hit");
  EXPECT_EQ(outcome->footer1, std::nullopt);
  // The first roll of this group, 1 and 2, is thrown away. The critical doubles the number of dice
  // but not the base, so 3 is added once and the total is 21.
  EXPECT_EQ(outcome->roll2, 3 + 4 + 5 + 6 + 3);
  EXPECT_EQ(outcome->header2, "Dice");
  EXPECT_TRUE(outcome->canReroll);
  // The dice label is taken from a 4d6 + 3 component, so the text must show the doubled dice and
  // not the 2d6 that was set up.
  EXPECT_EQ(outcome->results,
            "Roll 1 Breakdown\r\nTo-Hit : 20 (🥊 Critical)\r\nModifier : STR Mod (2)\r\n22 🥊 = 20 + "
            "2\r\n\r\nRoll 2 Breakdown\r\n" +
                *diceComponent(4, 6, 3, 1)->label(false) + " (21)");
  // The attack is rolled once and the dice ask for no animation, so a single confetti is listed.
  EXPECT_EQ(outcome->celebrations, std::vector<Celebration>{Celebration::confetti});
}

TEST(QuickRollEvaluation, ANonCriticalAttackInTheSecondGroupLeavesTheFirstGroupsDice) {
  // The attack stands in group 1 this time, so it is group 0 that has to be rolled again.
  const QuickRollObjects objects{diceComponent(2, 6, 3, 0), make(Kind::toHit, 1), make(Kind::advantage, 1),
                                 critical(20, 1)};
  // Group 0: 2d6 of 1 and 1; group 1: 5 and 9; group 0 again, not critical: 2 and 2.
  ScriptedFaces source({1, 1, 5, 9, 2, 2});
  const auto outcome = evaluateQuickRoll(objects, source);
  ASSERT_TRUE(outcome.has_value());
  // The second roll counts, 2 + 2 + 3 = 7, and not the first, 1 + 1 + 3 = 5.
  EXPECT_EQ(outcome->roll1, 7);
  EXPECT_EQ(outcome->header1, "Dice");
  EXPECT_EQ(outcome->footer1, std::nullopt);
  EXPECT_EQ(outcome->roll2, 9);
  EXPECT_EQ(outcome->footer2, 5);
  // Two dice, two d20s and the two dice again make six draws, which proves the repeat happens
  // without a critical.
  EXPECT_EQ(source.draws, 6);
}

TEST(QuickRollEvaluation, OneGroupAloneShowsWithoutPrefixAndNoneLeavesNothing) {
  auto off = make(Kind::toHit);
  off->isOff = true;
  ScriptedFaces source({6, 14});
  // The switched-off to-hit leaves group 0 without a result and draws nothing, so both faces go to
  // group 1, where advantage keeps 14 over 6.
  const auto alone = evaluateQuickRoll({off, make(Kind::toHit, 1), make(Kind::advantage, 1)}, source);
  ASSERT_TRUE(alone.has_value());
  EXPECT_EQ(alone->display, QuickRollOutcome::Display::rolledTwice);
  EXPECT_EQ(alone->roll1, 14);
  EXPECT_EQ(alone->roll2, 6);
  // The text begins with the breakdown itself, without the "Roll 2" prefix, although the group is
  // the second one.
  EXPECT_EQ(alone->results.rfind("Breakdown", 0), 0u);

  // No scripted source is needed, since a flat number draws nothing from the standard one.
  const auto flatsOnly = evaluateQuickRoll({flat(2)});
  ASSERT_TRUE(flatsOnly.has_value());
  EXPECT_EQ(flatsOnly->display, QuickRollOutcome::Display::single);
  EXPECT_FALSE(flatsOnly->canReroll);

  platform::foundation::LogCapture capture;
  EXPECT_FALSE(evaluateQuickRoll({off}).has_value());
  EXPECT_TRUE(capture.contains("no results"));
}

} // namespace
