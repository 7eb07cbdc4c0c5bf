/*
 * Checks the tile records against objects inserted into a scoped store. The fixture's helpers
 * build rows, cells and tables and link them, each test converts the result with the public
 * functions, and cellTexts flattens rows to short strings so that a whole table compares in one
 * step. No file is written or decoded here; the records themselves are compared.
 */
#include "app/content-file/records/dm_tile_records.h"

#include "app/store/testing/scoped_store.h"
#include "app/store/velmora_model.h"
#include "platform/store/object_context.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velmora {
namespace {

using testing::ScopedStore;

class TileRecords : public ::testing::Test {
protected:
  /// A row stored with `order`, whose cells are given as (stored order, text).
  CDMSTableRow* row(std::int64_t order, const std::vector<std::pair<std::int64_t, std::string>>& cells) {
    auto* stored = store.context().insert<CDMSTableRow>();
    EXPECT_TRUE(stored->setOrder(order));
    // The probabilities are derived from the stored order, so a row stays recognisable after
    // renumbering: order 5 gives 5 to 6.
    EXPECT_TRUE(stored->setStartProbability(order));
    EXPECT_TRUE(stored->setEndProbability(order + 1));
    for (const auto& [cellOrder, text] : cells) {
      auto* cell = store.context().insert<CDMSTableRowEntry>();
      EXPECT_TRUE(cell->setOrder(cellOrder));
      EXPECT_TRUE(cell->setContent(text));
      EXPECT_TRUE(cell->setSize(6));
      EXPECT_TRUE(stored->addToEntries(cell));
    }
    return stored;
  }

  // The link is set from the row's side, while the export reads it from the table through rows(),
  // so the tests rely on the store keeping both ends in step.
  CDMSRollTable* rollTable(const std::string& name, const std::vector<CDMSTableRow*>& rows) {
    auto* table = store.context().insert<CDMSRollTable>();
    EXPECT_TRUE(table->setName(name));
    for (CDMSTableRow* stored : rows)
      EXPECT_TRUE(stored->setRollTable(table));
    return table;
  }

  // GoogleTest builds a new fixture for each test, so each one works with its own ScopedStore.
  ScopedStore store;
};

// One string per row: the record's number, then each cell as order=text. A row numbered 0 with the
// cells 1-2 and calm becomes "0: 0=1-2 1=calm".
std::vector<std::string> cellTexts(const std::vector<DnDImportTableRow>& rows) {
  std::vector<std::string> texts;
  for (const DnDImportTableRow& record : rows) {
    std::string text = std::to_string(record.order) + ":";
    for (const DnDImportTableRowEntry& cell : record.entries)
      text += " " + std::to_string(cell.order) + "=" + cell.content;
    texts.push_back(text);
  }
  return texts;
}

TEST_F(TileRecords, RowsAreSortedAndRenumberedWhileCellsKeepTheirOwnOrder) {
  // Rows go in with orders 5, 1, 3, and two of them have their cells reversed, so neither sort can
  // pass by luck. The cells of the storm row keep 0 and 2, with the gap.
  CDMSRollTable* table =
      rollTable("Weather", {row(5, {{2, "storm"}, {0, "5-6"}}), row(1, {{1, "calm"}, {0, "1-2"}}),
                            row(3, {{0, "3-4"}, {1, "fog"}})});
  const DnDImportRollTableDMTile record = rollTableRecord(*table);
  ASSERT_EQ(record.rollTables.size(), 1u);
  EXPECT_EQ(cellTexts(record.rollTables.front()),
            (std::vector<std::string>{"0: 0=1-2 1=calm", "1: 0=3-4 1=fog", "2: 0=5-6 2=storm"}));
  // The last row, now numbered 2, still starts at 5: renumbering leaves the probabilities alone.
  EXPECT_EQ(record.rollTables.front()[2].startProb, 5);
  EXPECT_EQ(record.isCombinationTable, false);
  // An absent optional would not equal an empty vector, so this also requires the list to be
  // present.
  EXPECT_EQ(record.combinationTables, std::vector<DnDImportRollTableDMTile>{});
}

// The path runs Outer, its row, Inner, its row, Loop, and then Outer again as a tier of Loop. Both
// kinds of nesting are therefore crossed before the repeat is met.
TEST_F(TileRecords, NestedTablesAreFollowedAndATableInsideItselfEndsThere) {
  CDMSTableRow* outerRow = row(0, {{0, "1"}});
  CDMSRollTable* outer = rollTable("Outer", {outerRow});
  CDMSTableRow* innerRow = row(0, {{0, "inner"}});
  CDMSRollTable* inner = rollTable("Inner", {innerRow});
  ASSERT_TRUE(outerRow->setChildRollTable(inner));
  // Outside the data model, but a damaged store may hold it: the inner row leads back out.
  CDMSRollTable* loop = rollTable("Loop", {});
  ASSERT_TRUE(innerRow->setChildRollTable(loop));
  // Loop is not marked as multi-tiered, yet its tier must be followed.
  ASSERT_TRUE(loop->setMultitierTables({outer}));

  const DnDImportRollTableDMTile record = rollTableRecord(*outer);
  // A reference into the record, as are the ones below, so the record has to stay alive. at()
  // throws on a missing table or row instead of reading past the end.
  const auto& nested = record.rollTables.at(0).at(0).rollTable;
  ASSERT_TRUE(nested);
  EXPECT_EQ(nested->name, "Inner");
  const auto& loopRecord = nested->rollTables.at(0).at(0).rollTable;
  ASSERT_TRUE(loopRecord);
  ASSERT_EQ(loopRecord->combinationTables->size(), 1u);
  const DnDImportRollTableDMTile& cut = loopRecord->combinationTables->front();
  EXPECT_EQ(cut.name, "Outer");
  // The cut keeps the name but has exactly one row list, and that list is empty.
  EXPECT_EQ(cut.rollTables, std::vector<std::vector<DnDImportTableRow>>(1));
}

TEST_F(TileRecords, AMultiTieredTableWritesItsTiersInTheirOrder) {
  CDMSRollTable* tiered = rollTable("Tiers", {});
  ASSERT_TRUE(tiered->setIsMultitieredTable(true));
  // Low before High is the reverse of alphabetical order, so sorting the tiers by name would fail
  // the test.
  ASSERT_TRUE(tiered->setMultitierTables({rollTable("Low", {}), rollTable("High", {})}));
  const DnDImportRollTableDMTile record = rollTableRecord(*tiered);
  EXPECT_EQ(record.isCombinationTable, true);
  ASSERT_TRUE(record.combinationTables);
  ASSERT_EQ(record.combinationTables->size(), 2u);
  EXPECT_EQ(record.combinationTables->at(0).name, "Low");
  EXPECT_EQ(record.combinationTables->at(1).name, "High");
}

TEST_F(TileRecords, MissingTextsTakeTheirDefaultsAndAnImageWithoutDataGivesNone) {
  // Only the icon is set, so the name and the description have to come from the defaults.
  auto* glossary = store.context().insert<CDMSGlossaryDropdown>();
  ASSERT_TRUE(glossary->setIconIndex(2));
  const auto glossaryRecord = glossaryDropdownRecord(*glossary);
  EXPECT_EQ(glossaryRecord.name, "error");
  EXPECT_EQ(glossaryRecord.additionalInfo, "");
  EXPECT_EQ(glossaryRecord.icon, 2);

  auto* table = store.context().insert<CDMSInformationTable>();
  EXPECT_EQ(informationTableRecord(*table).tables, std::vector<std::vector<DnDImportTableRow>>(1))
      << "one empty table, not none";

  auto* text = store.context().insert<CDMSSimpleText>();
  ASSERT_TRUE(text->setName(std::string("Rules")));
  // The two zeros are the icon and colour of a freshly inserted tile, which nothing here has set.
  EXPECT_EQ(simpleTextRecord(*text), (DnDImportSimpleTextDMTile{"Rules", "", 0, 0}));

  auto* image = store.context().insert<CDMSScrollableImage>();
  // The same object is converted before and after it gets its data, so the data alone decides
  // whether there is a record.
  EXPECT_FALSE(scrollableImageRecord(*image));
  ASSERT_TRUE(image->setImageData(platform::foundation::Data{1, 2, 3}));
  const auto imageRecord = scrollableImageRecord(*image);
  ASSERT_TRUE(imageRecord);
  EXPECT_EQ(imageRecord->name, "error");
  EXPECT_EQ(imageRecord->image, (platform::foundation::Data{1, 2, 3}));
}

} // namespace
} // namespace velmora
