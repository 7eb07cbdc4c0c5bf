/*
 * Checks `getEntryRows` against records in a scoped store: the order of rows and cells, the
 * fallbacks for missing text and an unknown width, both links a row can have to its table, and the
 * empty results. `addRow` sets one of those links; the effect table test sets the other itself.
 */
#include "app/universal/stored_effects/stored_table_rows.h"

#include "app/store/testing/scoped_store.h"
#include "framework/models/vl_entry.h"
#include "framework/models/vl_table_size.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using namespace velmora;
using velmora::testing::ScopedStore;

CDMSTableRow* addRow(ScopedStore& store, CDMSInformationTable* table, std::int16_t order, bool isHeader) {
  auto* row = store.context().insert<CDMSTableRow>();
  EXPECT_TRUE(row->setOrder(order));
  EXPECT_TRUE(row->setIsHeader(isHeader));
  EXPECT_TRUE(row->setInformationTable(table));
  return row;
}

// Passing nullopt as `content` stores a cell without text; `size` is the raw number later matched
// to a width, such as 3.0 for VL3.
void addCell(ScopedStore& store, CDMSTableRow* row, std::int16_t order, std::optional<std::string> content,
             double size) {
  auto* cell = store.context().insert<CDMSTableRowEntry>();
  EXPECT_TRUE(cell->setOrder(order));
  EXPECT_TRUE(cell->setContent(content));
  EXPECT_TRUE(cell->setSize(size));
  EXPECT_TRUE(cell->setRow(row));
}

std::vector<std::string> rowTexts(const quorin::VLRow& row) {
  std::vector<std::string> values;
  for (const auto& entry : row.entries)
    values.push_back(entry->value());
  return values;
}

TEST(StoredTableRows, RowsAndCellsComeInTheirStoredOrder) {
  ScopedStore store;
  auto* table = store.context().insert<CDMSInformationTable>();
  // Row 2 goes in before row 1, and below cell 1 before cell 0, so insertion order cannot pass for
  // the stored order.
  auto* second = addRow(store, table, 2, false);
  auto* first = addRow(store, table, 1, true);
  addCell(store, second, 1, "b", 6.0);
  addCell(store, second, 0, std::nullopt, 0.25); // no width of that size
  addCell(store, first, 0, "Roll", 3.0);

  const std::vector<quorin::VLRow> rows = getEntryRows(table);
  // An assertion that stops the test, because the lines below index into `rows`.
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_TRUE(rows[0].isHeader);
  EXPECT_EQ(rowTexts(rows[0]), std::vector<std::string>{"Roll"});
  EXPECT_EQ(rows[0].entries[0]->size(), quorin::VLTableSize::VL3);
  EXPECT_FALSE(rows[1].isHeader);
  EXPECT_EQ(rowTexts(rows[1]), (std::vector<std::string>{"", "b"}));
  EXPECT_EQ(rows[1].entries[0]->size(), quorin::VLTableSize::VL1);
}

TEST(StoredTableRows, RowsOfAFeaturesEffectTableAreReadToo) {
  ScopedStore store;
  auto* table = store.context().insert<CDMSInformationTable>();
  // Order 1 is inserted before order 0, so getting Gale first shows that rows found through the
  // other link are sorted too.
  for (const auto& [order, text] : {std::pair{1, "Calm"}, std::pair{0, "Gale"}}) {
    auto* row = store.context().insert<CDMSTableRow>();
    EXPECT_TRUE(row->setOrder(order));
    EXPECT_TRUE(row->setTable(table)); // the link the effect writer sets
    addCell(store, row, 0, std::string(text), 12.0);
  }
  const std::vector<quorin::VLRow> rows = getEntryRows(table);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rowTexts(rows[0]), std::vector<std::string>{"Gale"});
  EXPECT_EQ(rowTexts(rows[1]), std::vector<std::string>{"Calm"});
}

TEST(StoredTableRows, NoTableOrNoRowsGiveNoRows) {
  ScopedStore store;
  EXPECT_TRUE(getEntryRows(nullptr).empty());
  // This table exists but has rows through neither link, so the second lookup comes back empty as
  // well.
  EXPECT_TRUE(getEntryRows(store.context().insert<CDMSInformationTable>()).empty());
}

} // namespace
