/*
 * Checks rollTableContents on rows built in memory: the defaults for no rows, the die read from
 * the header text, tables nested two deep, and the skipping of short rows. contentsRow and
 * contentsTile build the input records, and LogCapture collects the log lines that the last test
 * compares word for word.
 */
#include "app/content-file/import/roll_table_contents.h"

#include "app/content-file/records/dnd_import_roll_table_dm_tile.h"
#include "platform/foundation/log.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace velmora;
using platform::foundation::LogCapture;

// Each cell's first field is its index, read from the vector's size before the push, so {"d6",
// "Loot"} gets 0 and 1. The range defaults to 0 because header rows have no use for one.
DnDImportTableRow contentsRow(std::vector<std::string> cells, std::int64_t start = 0, std::int64_t end = 0) {
  DnDImportTableRow made;
  for (std::string& cell : cells)
    made.entries.push_back({static_cast<std::int64_t>(made.entries.size()), std::move(cell), 6.0});
  made.startProb = start;
  made.endProb = end;
  return made;
}

// Each element of `tables` is one whole table, itself a list of rows, hence the doubled braces
// where this is called.
std::shared_ptr<DnDImportRollTableDMTile> contentsTile(std::string name,
                                                       std::vector<std::vector<DnDImportTableRow>> tables) {
  auto made = std::make_shared<DnDImportRollTableDMTile>();
  made->name = std::move(name);
  made->rollTables = std::move(tables);
  return made;
}

TEST(RollTableContents, NoRowsGiveADefaultTable) {
  const auto contents = rollTableContents({});
  EXPECT_EQ(contents.dice->num, 1);
  EXPECT_EQ(contents.dice->type, 20);
  EXPECT_FALSE(contents.dice->base);
  EXPECT_EQ(contents.name, "Result");
  EXPECT_TRUE(contents.options.empty());
}

// The die as stored tables read it: a count in front is one die of those faces, not a number.
TEST(RollTableContents, HeaderDieTextNamesTheDie) {
  // Text that cannot be read falls back to 20 faces: a capital D, a space after the d, a number
  // beyond 64 bits. A sign is read as part of the number, so "d-3" gives -3.
  const std::vector<std::pair<std::string, std::int64_t>> cases{{"d20", 20}, {"d6", 6},
                                                                {"12", 12},  {"2d6", 6},
                                                                {"1d8", 8},  {"1d100", 100},
                                                                {"xd6", 20}, {"D8", 20},
                                                                {"", 20},    {"d", 20},
                                                                {"d+4", 4},  {"d-3", -3},
                                                                {"d 8", 20}, {"d99999999999999999999", 20},
                                                                {"dd10", 20}};
  for (const auto& [text, faces] : cases) {
    const auto contents = rollTableContents({contentsRow({text, "Loot"})});
    EXPECT_EQ(contents.dice->type, faces) << text;
    EXPECT_EQ(contents.name, "Loot");
    EXPECT_TRUE(contents.options.empty());
  }
}

TEST(RollTableContents, RowsBecomeOptionsWithNestedTables) {
  // Built from the inside out, since each tile takes its finished rows: Gem kinds sits in a row of
  // Pouch, which sits in a row of Hoard.
  auto inner = contentsRow({"7-8", "Gems"}, 7, 8);
  inner.rollTable = contentsTile(
      "Gem kinds", {{contentsRow({"d4", "ignored header name"}), contentsRow({"1", "Ruby"}, 1, 1)}});
  auto outer = contentsRow({"9", "Coins"}, 9, 9);
  outer.rollTable = contentsTile("Pouch", {{contentsRow({"d8", "Pouch header"}), inner}});
  // A nested record without tables must leave the option's table null, not give it an empty one.
  auto empty = contentsRow({"10", "Nothing"}, 10, 10);
  empty.rollTable = contentsTile("No tables", {});

  // The first cell of an option row has no effect; the range 1 to 6 of "Dust" comes from the row's
  // start and end.
  const auto contents = rollTableContents(
      {contentsRow({"d10", "Hoard"}), contentsRow({"ignored", "Dust"}, 1, 6), outer, empty});
  EXPECT_EQ(contents.dice->type, 10);
  EXPECT_EQ(contents.name, "Hoard");
  ASSERT_EQ(contents.options.size(), 3u);
  EXPECT_EQ(contents.options[0]->lower, 1);
  EXPECT_EQ(contents.options[0]->upper, 6);
  EXPECT_EQ(contents.options[0]->result, "Dust");
  EXPECT_FALSE(contents.options[0]->table);
  EXPECT_FALSE(contents.options[2]->table);

  const auto& pouch = contents.options[1]->table;
  ASSERT_TRUE(pouch);
  EXPECT_EQ(pouch->name, "Pouch"); // the nested record's name, not its header's
  EXPECT_EQ(pouch->type, 8);
  ASSERT_EQ(pouch->options.size(), 1u);
  EXPECT_EQ(pouch->options[0]->result, "Gems");
  const auto& gems = pouch->options[0]->table;
  ASSERT_TRUE(gems);
  EXPECT_EQ(gems->name, "Gem kinds");
  EXPECT_EQ(gems->type, 4);
  ASSERT_EQ(gems->options.size(), 1u);
  EXPECT_EQ(gems->options[0]->result, "Ruby");
}

TEST(RollTableContents, RowsWithFewerThanTwoCellsAreSkippedAndLogged) {
  LogCapture log;
  // The rows have two, one, two and no cells, so the log names rows 2 and 4.
  const auto contents = rollTableContents({contentsRow({"d6", "Weather"}), contentsRow({"1"}, 1, 1),
                                           contentsRow({"2", "Rain"}, 2, 2), contentsRow({}, 3, 3)});
  ASSERT_EQ(contents.options.size(), 1u);
  EXPECT_EQ(contents.options[0]->result, "Rain");
  EXPECT_EQ(log.lines(),
            (std::vector<std::string>{"roll table row 2 has fewer than two cells and is skipped",
                                      "roll table row 4 has fewer than two cells and is skipped"}));

  // Cleared so that the comparison below sees the second call's lines alone. The one-cell header
  // there loses its die text too: "d6" is not read and the die keeps 20 faces.
  log.clear();
  const auto headless = rollTableContents({contentsRow({"d6"}), contentsRow({"1", "Sun"}, 1, 1)});
  EXPECT_EQ(headless.dice->type, 20);
  EXPECT_EQ(headless.name, "Result");
  ASSERT_EQ(headless.options.size(), 1u);
  EXPECT_EQ(log.lines(),
            std::vector<std::string>{"roll table row 1 has fewer than two cells and is skipped"});
}

} // namespace
