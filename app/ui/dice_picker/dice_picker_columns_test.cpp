/*
 * Checks the column texts and both directions of the translation between dice and rows, partly
 * through tables of named cases whose names appear in a failure message. Modifier rows are the
 * modifier plus 999, and damage rows are looked up by name, so the tests do not depend on the
 * order of the damage names.
 */
#include "app/ui/dice_picker/dice_picker_columns.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

namespace {

using namespace velmora::dice_picker;
using quorin::DnDDamageTypes;
using quorin::VLDice;
using Rows = std::vector<std::int64_t>;

// Gives the column's size when the name is missing, which is why the first test checks that the
// row of "None" lies below 20.
std::int64_t damageRow(std::string_view name) {
  const auto& column = damageColumn();
  return std::find(column.begin(), column.end(), name) - column.begin();
}

TEST(DicePickerColumns, ColumnsHoldNoneRowsAndEveryChoice) {
  EXPECT_EQ(countColumn().size(), 301u);
  EXPECT_EQ(countColumn().front(), "-");
  EXPECT_EQ(countColumn().back(), "300");
  EXPECT_EQ(dieColumn(),
            (std::vector<std::string>{"-", "d2", "d3", "d4", "d6", "d8", "d10", "d12", "d20", "d100"}));
  // 999 negative texts, the "-" in the middle and 999 positive ones make 1999.
  EXPECT_EQ(modifierColumn().size(), 1999u);
  EXPECT_EQ(modifierColumn().front(), "-999");
  EXPECT_EQ(modifierColumn()[998], "-1");
  EXPECT_EQ(modifierColumn()[kNoModifierRow], "-");
  EXPECT_EQ(modifierColumn()[1000], "+1");
  EXPECT_EQ(modifierColumn().back(), "+999");
  EXPECT_EQ(damageColumn().size(), 20u);
  EXPECT_LT(damageRow("None"), 20);
  EXPECT_EQ(columns(false).size(), 3u);
  EXPECT_EQ(columns(true).size(), 4u);
}

TEST(DicePickerColumns, RowsShowingDice) {
  struct Case {
    std::string name;
    std::shared_ptr<VLDice> dice;
    bool withBase;
    Rows rows;
  };
  // In the first case count 2 is row 2, "d6" is the fifth die text and so row 4, and +3 is row 3 +
  // 999 = 1002. Where one part cannot be shown, only that part falls back: 301d6 loses its count
  // but keeps row 4 for the die.
  const std::vector<Case> cases{
      {"2d6+3", std::make_shared<VLDice>(2, 6, 3), true, {2, 4, 1002}},
      {"1d8 without base", std::make_shared<VLDice>(1, 8), true, {1, 5, kNoModifierRow}},
      {"base 0", std::make_shared<VLDice>(1, 8, 0), true, {1, 5, kNoModifierRow}},
      {"-2", std::make_shared<VLDice>(0, 0, -2), true, {0, 0, 997}},
      {"no d7 row", std::make_shared<VLDice>(1, 7), true, {1, 0, kNoModifierRow}},
      {"base past the column", std::make_shared<VLDice>(1, 6, 1200), true, {1, 4, kNoModifierRow}},
      {"count past the column", std::make_shared<VLDice>(301, 6), true, {0, 4, kNoModifierRow}},
      {"base left out", std::make_shared<VLDice>(1, 8, 2), false, {1, 5, kNoModifierRow}},
      {"no dice", nullptr, true, {0, 0, kNoModifierRow}},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    EXPECT_EQ(rowsShowing(test.dice.get(), std::nullopt, false, test.withBase), test.rows);
  }
  const VLDice slashing(1, 8, 2);
  // The base 2 must not show here, because withBase is false.
  EXPECT_EQ(rowsShowing(&slashing, DnDDamageTypes::slashing, true, false),
            (Rows{1, 5, kNoModifierRow, damageRow("Slashing")}));
  EXPECT_EQ(resetRows(true), (Rows{0, 0, kNoModifierRow, damageRow("None")}));
}

TEST(DicePickerColumns, DiceFromRows) {
  using Dice = std::tuple<std::int64_t, std::int64_t, std::optional<std::int64_t>>;
  struct Case {
    std::string name;
    Rows rows;
    std::optional<Dice> dice;
  };
  // Modifier rows read back as the row minus 999: 1004 is 5 and 997 is -2. Die row 9 is the last
  // one, "d100", so row 40 gives no die.
  const std::vector<Case> cases{
      {"2d6+3", {2, 4, 1002}, Dice{2, 6, 3}},
      {"1d8 keeps no base", {1, 5, kNoModifierRow}, Dice{1, 8, std::nullopt}},
      {"flat 5", {0, 0, 1004}, Dice{0, 0, 5}},
      {"nothing", {0, 0, kNoModifierRow}, std::nullopt},
      {"count without die is a flat -2", {3, 0, 997}, Dice{0, 0, -2}},
      {"300d100", {300, 9, kNoModifierRow}, Dice{300, 100, std::nullopt}},
      {"four rows do not fit", {1, 1, 1, 1}, std::nullopt},
      {"a row past its column", {1, 40, kNoModifierRow}, std::nullopt},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    const auto dice = diceFromRows(test.rows);
    EXPECT_EQ(dice ? std::optional(Dice{dice->num, dice->type, dice->base}) : std::nullopt, test.dice);
  }
}

TEST(DicePickerColumns, RollsFromRowsCarryBaseZeroAndTheirDamage) {
  // The argument is fire and the row says slashing, so the result shows that the row wins.
  const auto slashing =
      rollFromRows({1, 5, kNoModifierRow, damageRow("Slashing")}, true, DnDDamageTypes::fire);
  ASSERT_NE(slashing, nullptr);
  EXPECT_EQ(slashing->dice->base, 0);
  EXPECT_EQ(slashing->type, DnDDamageTypes::slashing);
  EXPECT_EQ(slashing->standardDamage, std::nullopt);

  // Without a damage column the argument is kept as the type; modifier row 1001 is +2.
  const auto given = rollFromRows({2, 4, 1001}, false, DnDDamageTypes::fire);
  ASSERT_NE(given, nullptr);
  EXPECT_EQ(given->dice->num, 2);
  EXPECT_EQ(given->dice->type, 6);
  EXPECT_EQ(given->dice->base, 2);
  EXPECT_EQ(given->type, DnDDamageTypes::fire);

  // Three ways to get no roll: nothing chosen, three rows where four are needed, and a damage row
  // past the 20 names.
  EXPECT_EQ(rollFromRows({0, 0, kNoModifierRow, damageRow("None")}, true, DnDDamageTypes::none), nullptr);
  EXPECT_EQ(rollFromRows({1, 5, kNoModifierRow}, true, DnDDamageTypes::none), nullptr);
  EXPECT_EQ(rollFromRows({1, 5, kNoModifierRow, 99}, true, DnDDamageTypes::none), nullptr);
}

} // namespace
