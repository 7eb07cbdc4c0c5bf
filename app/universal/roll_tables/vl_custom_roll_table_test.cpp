/*
 * Checks how roll tables pick a row, roll nested tables, list their rows and copy themselves.
 * ScriptedFaces takes the place of the random source and hands out the listed faces in order, so
 * each expected text follows from a known run of rolls.
 */
#include "app/universal/roll_tables/vl_custom_roll_table.h"

#include "app/universal/roll_tables/testing/scripted_faces.h"

#include <gtest/gtest.h>

namespace {

using namespace velmora;
using velmora::testing::ScriptedFaces;

std::shared_ptr<VLCustomRollTableOption> rollOption(std::int64_t lower, std::optional<std::int64_t> upper,
                                                    std::string result,
                                                    std::shared_ptr<VLCustomRollTable> table = nullptr) {
  return std::make_shared<VLCustomRollTableOption>(lower, upper, std::move(result), std::move(table));
}

// Each call builds a new table, so two rows that both use it share nothing.
std::shared_ptr<VLCustomRollTable> gems() {
  return std::make_shared<VLCustomRollTable>(
      "Gems", 4, std::vector{rollOption(1, 2, "###1d4### rubies"), rollOption(3, 4, "Pearl")});
}

TEST(CustomRollTable, TheLastRowHoldingTheRollWinsAndNoRowGivesNone) {
  // Roll 4 lies in the first two rows and the later one wins; 8 to 9 is out of reach of a d6.
  VLCustomRollTable table(
      "Result", 6, {rollOption(1, 6, "Any"), rollOption(4, std::nullopt, "Four"), rollOption(8, 9, "Out")});
  const struct {
    std::int64_t face;
    std::string text;
  } cases[] = {{1, "Any"}, {4, "Four"}, {6, "Any"}};
  for (const auto& c : cases) {
    ScriptedFaces faces({c.face});
    EXPECT_EQ(table.roll(faces), std::make_pair(c.face, c.text));
  }
  // No row covers 5, so the roll still reports its face, with "None" as text.
  VLCustomRollTable gappy("Result", 6, {rollOption(1, 2, "Low")});
  ScriptedFaces five({5});
  EXPECT_EQ(gappy.roll(five), std::make_pair(std::int64_t{5}, std::string("None")));
  VLCustomRollTable blank("Result", 2, {rollOption(1, 2, " \r\n")});
  ScriptedFaces one({1});
  EXPECT_EQ(blank.roll(one).second, "None");
}

TEST(CustomRollTable, NestedTablesRollInTurnAndExpandTheirDice) {
  VLCustomRollTable table(
      "Treasure", 2,
      {rollOption(1, std::nullopt, "Treasure", gems()), rollOption(2, std::nullopt, "", gems())});
  // Faces go to the outer table, then the nested one, then the inline dice: 1 picks Treasure, 1
  // picks rubies, and 3 is the 1d4, written "3 (1d4)".
  ScriptedFaces first({1, 1, 3});
  EXPECT_EQ(table.roll(first).second, "Treasure\r\n\r\n3 (1d4) rubies");
  // 2 picks the row with empty text and 4 picks Pearl, which has no dice, so two faces are enough.
  ScriptedFaces second({2, 4});
  EXPECT_EQ(table.roll(second).second, "Pearl");
}

TEST(CustomRollTableOption, TextsForListsAndRanges) {
  const auto single = rollOption(4, 4, "Gold ###2d6###");
  EXPECT_EQ(single->rangeText(), "4");
  EXPECT_EQ(single->displayText(true), std::make_pair(std::string("4"), std::string("Gold 2d6")));
  EXPECT_EQ(single->displayText(false).second, "Gold ###2d6###");
  const auto nested = rollOption(1, 3, "Gold", gems());
  EXPECT_EQ(nested->rangeText(), "1-3");
  EXPECT_EQ(nested->displayText(true),
            std::make_pair(std::string("1 - 3"), std::string("Gold (Roll on d4 Gems table)")));
  EXPECT_EQ(nested->displayText(false).second, "Gold");
  EXPECT_EQ(rollOption(1, 3, "", gems())->displayText(true).second, "Roll on d4 Gems table");
  EXPECT_EQ(rollOption(1, 3, "")->displayText(true).second, "");
}

TEST(CustomRollTable, RowsListNestedTablesAfterTheirRow) {
  VLCustomRollTable table("Loot", 2,
                          {rollOption(1, std::nullopt, "A", gems()), rollOption(2, std::nullopt, "B")});
  const auto rows = table.rows();
  // Flattening each row to "range|text" plus its header flag lets one comparison cover order, text
  // and headers.
  std::vector<std::pair<std::string, bool>> seen;
  for (const auto& row : rows)
    seen.emplace_back(row.entries[0]->value() + "|" + row.entries[1]->value(), row.isHeader);
  const std::vector<std::pair<std::string, bool>> expected{
      {"d2|Loot", true},    {"1|A (Roll on d4 Gems table)", false},
      {"d4|Gems", true},    {"1-2|1d4 rubies", false},
      {"3-4|Pearl", false}, {"2|B", false}};
  EXPECT_EQ(seen, expected);
  EXPECT_EQ(rows[0].entries[0]->size(), quorin::VLTableSize::VL2);
  EXPECT_EQ(rows[0].entries[1]->size(), quorin::VLTableSize::VL10);
}

TEST(CustomRollTable, DeepCopySharesNothing) {
  VLCustomRollTable table("Loot", 2, {rollOption(1, 2, "A", gems())});
  const auto copy = table.deepCopy();
  // The edits go in at both depths, since a copy could share the nested rows even when its outer
  // rows are new.
  copy->options[0]->result = "changed";
  copy->options[0]->table->options[0]->result = "changed";
  EXPECT_EQ(table.options[0]->result, "A");
  EXPECT_EQ(table.options[0]->table->options[0]->result, "###1d4### rubies");
}

} // namespace
