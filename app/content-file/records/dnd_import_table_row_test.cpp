/*
 * Checks the conversion of imported rows to table-model rows, and row equality, on rows built in
 * memory without any JSON.
 */
#include "app/content-file/records/dnd_import_table_row.h"

#include "app/content-file/records/dnd_import_roll_table_dm_tile.h"
#include "framework/models/vl_entry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velmora {
namespace {

using quorin::VLTableSize;

TEST(DnDImportTableRowTest, CellWidthsOutsideTheTableWidthsBecomeOneTwelfth) {
  struct Case {
    double size;
    VLTableSize expected;
  };
  // A fraction alone does not cause the fallback: 4.5 and 10.5 are widths in their own right,
  // while 2.5 is not.
  const std::vector<Case> cases{
      {2.5, VLTableSize::VL1},   {0, VLTableSize::VL1},       {-3, VLTableSize::VL1},  {13, VLTableSize::VL1},
      {4.5, VLTableSize::VL4_5}, {10.5, VLTableSize::VL10_5}, {12, VLTableSize::VL12}, {2, VLTableSize::VL2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.size);
    const std::vector<quorin::VLRow> rows = DnDImportTableRow::toEntryRows(
        {DnDImportTableRow{.entries = {{.order = 0, .content = "x", .size = c.size}}}});
    // The size checks are ASSERTs because the lines after them index into the lists.
    ASSERT_EQ(rows.size(), 1u);
    ASSERT_EQ(rows[0].entries.size(), 1u);
    EXPECT_EQ(rows[0].entries[0]->size(), c.expected);
  }
}

// The order fields run against the list (5 before 0, then 1 before 0), so a conversion that sorted
// by them would swap both rows and cells. The second row has no cells and must come out as an
// empty row, not vanish.
TEST(DnDImportTableRowTest, RowsAndCellsKeepListOrderWhateverTheirOrderFields) {
  const std::vector<DnDImportTableRow> rows{
      {.isHeader = true,
       .order = 5,
       .entries = {{.order = 1, .content = "Name", .size = 6}, {.order = 0, .content = "", .size = 6}}},
      {.isHeader = false, .order = 0, .entries = {}},
  };
  const std::vector<quorin::VLRow> converted = DnDImportTableRow::toEntryRows(rows);
  ASSERT_EQ(converted.size(), 2u);
  EXPECT_TRUE(converted[0].isHeader);
  ASSERT_EQ(converted[0].entries.size(), 2u);
  EXPECT_EQ(converted[0].entries[0]->value(), "Name");
  EXPECT_EQ(converted[0].entries[1]->value(), "");
  EXPECT_FALSE(converted[1].isHeader);
  EXPECT_TRUE(converted[1].entries.empty());
}

TEST(DnDImportTableRowTest, NestedTablesCompareByContents) {
  auto nested = [](std::string name) {
    return std::make_shared<DnDImportRollTableDMTile>(DnDImportRollTableDMTile{.name = std::move(name)});
  };
  // Each call of nested allocates a new table, so the equal pair below holds different pointers.
  const DnDImportTableRow row{.rollTable = nested("Weather")};
  EXPECT_EQ(row, (DnDImportTableRow{.rollTable = nested("Weather")}));
  EXPECT_NE(row, (DnDImportTableRow{.rollTable = nested("Winds")}));
  EXPECT_NE(row, DnDImportTableRow{});
}

} // namespace
} // namespace velmora
