// The self-sizing table: rows as tall as their texts, drawn at that height, the view as tall as
// its rows, and a height asked for before the view has a width worked out at its first layout.

#include "app/ui/cells/nvl_table.h"

#include "framework/models/vl_entry.h"

#include <gtest/gtest.h>
#include <memory>
#include <numeric>
#include <string>
#include <vector>

namespace velmora {
namespace {

using quorin::VLEntry;
using quorin::VLRow;
using quorin::VLTableSize;

VLRow tableRow(const std::string& left, const std::string& right, bool isHeader = false) {
  return VLRow(
      {std::make_shared<VLEntry>(left, VLTableSize::VL3), std::make_shared<VLEntry>(right, VLTableSize::VL9)},
      isHeader);
}

double drawnHeights(NVLTable& view) {
  view.table->layoutIfNeeded();
  double sum = 0;
  for (std::int64_t row = 0; row < std::ssize(view.rows); ++row) {
    const double drawn = view.table->rectForRow({0, row}).size.height;
    EXPECT_DOUBLE_EQ(drawn, view.rowHeights()[static_cast<std::size_t>(row)]) << "row " << row;
    sum += drawn;
  }
  return sum;
}

TEST(NVLTable, RowsAreAsTallAsTheirTextAndTheViewAsTallAsItsRows) {
  NVLTable view({0, 0, 320, 10});
  const std::string longText(400, 'x');
  view.rows = {tableRow("1", "Short"), tableRow("2", std::string(40, 'w') + " " + longText), VLRow({}, false),
               tableRow("Level", "Spells", true)};
  view.updateTableHeight(320);
  ASSERT_EQ(view.rowHeights().size(), 4U);
  EXPECT_DOUBLE_EQ(view.rowHeights()[0], NVLTable::kLineHeight);
  EXPECT_GT(view.rowHeights()[1], NVLTable::kLineHeight + NVLTable::kPadding);
  EXPECT_DOUBLE_EQ(view.rowHeights()[2], NVLTable::kLineHeight);
  EXPECT_DOUBLE_EQ(view.rowHeights()[3], NVLTable::kLineHeight);
  const double total = std::accumulate(view.rowHeights().begin(), view.rowHeights().end(), 0.0);
  EXPECT_DOUBLE_EQ(view.frame().size.height, total);
  EXPECT_DOUBLE_EQ(view.table->frame().size.height, total);
  EXPECT_DOUBLE_EQ(drawnHeights(view), total);

  // On one line each, every row is one line high.
  view.hasFixedLines = true;
  view.updateTableHeight(320);
  EXPECT_DOUBLE_EQ(view.frame().size.height, 4 * NVLTable::kLineHeight);
  EXPECT_DOUBLE_EQ(drawnHeights(view), 4 * NVLTable::kLineHeight);

  view.rows.clear();
  view.updateTableHeight(320);
  EXPECT_DOUBLE_EQ(view.frame().size.height, 0);
}

TEST(NVLTable, AHeightAskedForWithoutAWidthWaitsForTheFirstLayout) {
  NVLTable view;
  view.rows = {tableRow("1", "One"), tableRow("2", "Two")};
  view.updateTableHeight(0);
  EXPECT_TRUE(view.requiresLayout);
  EXPECT_TRUE(view.rowHeights().empty());
  view.setFrame({0, 0, 300, 0});
  view.layoutSubviews();
  EXPECT_FALSE(view.requiresLayout);
  EXPECT_DOUBLE_EQ(view.frame().size.height, 2 * NVLTable::kLineHeight);
}

} // namespace
} // namespace velmora
