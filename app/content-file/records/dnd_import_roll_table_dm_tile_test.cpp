/*
 * Sends roll tables through the content codec and checks what comes back. Small builders make the
 * tables: resultRow makes one row, plainTable a complete table from such rows, and nestedTables
 * wraps plain tables in one another. The tests cover equal round trips, missing optional keys, the
 * key path named in a refusal, and the nesting limit.
 */
#include "app/content-file/records/dnd_import_roll_table_dm_tile.h"

#include "app/content-codec/codec.h"
#include "app/content-codec/testing/record_expectations.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velmora {
namespace {

using record::testing::expectRefused;
using record::testing::expectRoundTrip;

// The first cell shows the range: 2 to 2 gives "2", and 1 to 3 gives "1-3". The start of the range
// also serves as the order, so rows 1-3 and 4-6 get orders 1 and 4, rising but not consecutive.
DnDImportTableRow resultRow(std::int64_t from, std::int64_t to, std::string text) {
  const std::string range =
      from == to ? std::to_string(from) : std::to_string(from) + "-" + std::to_string(to);
  return {.isHeader = false,
          .order = from,
          .startProb = from,
          .endProb = to,
          .entries = {{.order = 0, .content = range, .size = 2},
                      {.order = 1, .content = std::move(text), .size = 10}}};
}

// Row 0 is the header and the results start at row 1, which nestedTables relies on. The name is
// used twice, for the table and its header cell, so it is copied and not moved. The tier list is
// set but empty, which differs from leaving it out.
DnDImportRollTableDMTile plainTable(std::string name) {
  return {.name = name,
          .additionalInfo = "",
          .icon = 4,
          .color = 2,
          .rollTables = {{{.isHeader = true,
                           .entries = {{.order = 0, .content = "d6", .size = 2},
                                       {.order = 1, .content = name, .size = 10}}},
                          resultRow(1, 3, "Rain"),
                          resultRow(4, 6, "Sun")}},
          .isCombinationTable = false,
          .combinationTables = std::vector<DnDImportRollTableDMTile>{}};
}

/// A table whose first result rolls a nested table, `depth` times over.
DnDImportRollTableDMTile nestedTables(int depth) {
  // Builds from the inside out: each pass puts the table so far into the first result row of a new
  // one. A depth of 3 gives Level 2 holding Level 1 holding Level 0; a depth of 1 gives a plain
  // table.
  DnDImportRollTableDMTile table = plainTable("Level 0");
  for (int level = 1; level < depth; ++level) {
    DnDImportRollTableDMTile outer = plainTable("Level " + std::to_string(level));
    outer.rollTables[0][1].rollTable = std::make_shared<DnDImportRollTableDMTile>(std::move(table));
    table = std::move(outer);
  }
  return table;
}

TEST(DnDImportRollTableDMTileTest, FilledTablesComeBackEqual) {
  DnDImportRollTableDMTile tiers = plainTable("Treasure");
  tiers.isCombinationTable = true;
  DnDImportRollTableDMTile innerTier = plainTable("Gems");
  innerTier.isCombinationTable = true;
  // Nests both ways at once: tiers inside a tier, one of which also holds tables in its rows.
  innerTier.combinationTables = std::vector{plainTable("Rubies"), nestedTables(3)};
  tiers.combinationTables = std::vector{innerTier, plainTable("Coins")};
  // Leaves both optional members unset and takes unusual values: a negative icon, an empty first
  // list beside a filled second one, and a fractional cell size that would be lost if sizes were
  // read as integers.
  DnDImportRollTableDMTile sparse{.name = "Sparse", .additionalInfo = "odd widths", .icon = -1, .color = 99};
  sparse.rollTables = {{}, {resultRow(2, 2, "Two lists")}};
  sparse.rollTables[1][0].entries[0].size = 2.5;

  for (const DnDImportRollTableDMTile& table : {plainTable("Weather"), nestedTables(5), tiers, sparse})
    expectRoundTrip(table);
}

TEST(DnDImportRollTableDMTileTest, OptionalKeysMayBeMissingButAreWrittenWhenSet) {
  // Leaves combinationTables out and gives isCombinationTable as null; both read as unset.
  const auto table = record::decodeFile<DnDImportRollTableDMTile>(
      R"({"name": "Bare", "additionalInfo": "", "icon": 0, "color": 0, "rollTables": [[]], "isCombinationTable": null})");
  ASSERT_TRUE(table.ok()) << table.error().message;
  EXPECT_FALSE(table->isCombinationTable);
  EXPECT_FALSE(table->combinationTables);
  // Unset leaves the key out, while a set but empty list is written as [].
  EXPECT_FALSE(record::encode(*table).contains("combinationTables"));
  EXPECT_EQ(record::encode(plainTable("Any")).at("combinationTables"), nlohmann::json::array());
}

TEST(DnDImportRollTableDMTileTest, MalformedTablesAreRefusedAtTheFirstBadKey) {
  // A valid row placed before a broken one, so the expected path must carry index 1 and not 0.
  const std::string row = R"({"isHeader": false, "order": 0, "startProb": 1, "endProb": 2, "entries": []})";
  struct Case {
    std::string json;
    std::string failingKey;
  };
  // The expected path leads through lists and nested records to the failing key. The tier that has
  // only a name lacks several keys, and the first of them in schema order is reported. The color
  // 1e20 is a number but exceeds the 64-bit maximum of about 9.2e18.
  const std::vector<Case> cases{
      {R"({"additionalInfo": "", "icon": 0, "color": 0, "rollTables": []})", "name"},
      {R"({"name": "T", "additionalInfo": "", "icon": "4", "color": 0, "rollTables": []})", "icon"},
      {R"({"name": "T", "additionalInfo": "", "icon": 0, "color": 0, "rollTables": [[{"isHeader": false, "order": 0, "endProb": 2, "entries": []}]]})",
       "rollTables[0][0].startProb"},
      {R"({"name": "T", "additionalInfo": "", "icon": 0, "color": 0, "rollTables": [[)" + row +
           R"(, {"isHeader": false, "order": 1, "startProb": 1, "endProb": 2, "entries": [{"order": 0, "content": 5, "size": 2}]}]]})",
       "rollTables[0][1].entries[0].content"},
      {R"({"name": "T", "additionalInfo": "", "icon": 0, "color": 0, "rollTables": [], "combinationTables": [{"name": "Tier"}]})",
       "combinationTables[0].additionalInfo"},
      {R"({"name": "T", "additionalInfo": "", "icon": 0, "color": 1e20, "rollTables": []})", "color"},
      {R"({"name": "T", "additionalInfo": "", "icon": 0, "color": 0, "rollTables": [[{"isHeader": false, "order": 0, "startProb": 1, "endProb": 2, "entries": [], "rollTable": {"name": 3}}]]})",
       "rollTables[0][0].rollTable.name"},
  };
  for (const Case& c : cases)
    expectRefused<DnDImportRollTableDMTile>(c.json, c.failingKey);
}

TEST(DnDImportRollTableDMTileTest, TablesNestedBeyondTheLimitAreRefused) {
  // Writing 40 nested tables succeeds; it is reading them that is refused, with the limit of 32 in
  // the message. Twelve levels still make the full round trip.
  const std::string deep = record::encodeFile(nestedTables(40));
  const auto refused = record::decodeFile<DnDImportRollTableDMTile>(deep);
  ASSERT_FALSE(refused.ok());
  EXPECT_NE(refused.error().message.find("32"), std::string::npos) << refused.error().message;
  expectRoundTrip(nestedTables(12));
}

} // namespace
} // namespace velmora
