/*
 * Checks customRollTable with tiles built by two small helpers: first which shapes of tile give a
 * table at all, then which rows supply the name, die and options.
 */
#include "app/content-file/import/imported_roll_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace velmora;

// Header rows leave the range at 0 to 0; option rows pass both ends, as in 1 to 6.
DnDImportTableRow row(std::vector<std::string> cells, std::int64_t start = 0, std::int64_t end = 0) {
  DnDImportTableRow made;
  for (std::string& cell : cells)
    made.entries.push_back({0, std::move(cell), 6.0});
  made.startProb = start;
  made.endProb = end;
  return made;
}

DnDImportRollTableDMTile tile(std::vector<std::vector<DnDImportTableRow>> tables,
                              std::optional<bool> combination = std::nullopt) {
  DnDImportRollTableDMTile made;
  // Differs from the header names used below, so a table named after its tile would fail the name
  // check.
  made.name = "Tile name";
  made.rollTables = std::move(tables);
  made.isCombinationTable = combination;
  return made;
}

TEST(ImportedRollTable, OnlyASingleTableWithRowsGivesATable) {
  const std::vector<DnDImportTableRow> rows{row({"d4", "Table"}), row({"1", "A"}, 1, 1)};
  EXPECT_FALSE(customRollTable(tile({})));
  EXPECT_FALSE(customRollTable(tile({{}})));
  EXPECT_FALSE(customRollTable(tile({rows, rows})));
  // Two tables are refused even when the tile says outright that it is no combination.
  EXPECT_FALSE(customRollTable(tile({rows, rows}, false)));
  EXPECT_TRUE(customRollTable(tile({rows})));
}

TEST(ImportedRollTable, NameDieAndOptionsComeFromTheRows) {
  const auto table = customRollTable(
      tile({{row({"d12", "Header name"}), row({"1-6", "Low"}, 1, 6), row({"7-12", "High"}, 7, 12)}}));
  ASSERT_TRUE(table);
  EXPECT_EQ(table->name, "Header name");
  EXPECT_EQ(table->type, 12);
  // Three rows give two options: the header row is not one, so index 1 is "High" with 7 to 12.
  ASSERT_EQ(table->options.size(), 2u);
  EXPECT_EQ(table->options[1]->result, "High");
  EXPECT_EQ(table->options[1]->lower, 7);
  EXPECT_EQ(table->options[1]->upper, 12);

  const auto headerOnly = customRollTable(tile({{row({"d8", "Only"})}}));
  ASSERT_TRUE(headerOnly);
  EXPECT_EQ(headerOnly->type, 8);
  EXPECT_TRUE(headerOnly->options.empty());
  EXPECT_NE(customRollTable(tile({{row({"d8", "Only"})}})), headerOnly); // a new table each call
}

} // namespace
