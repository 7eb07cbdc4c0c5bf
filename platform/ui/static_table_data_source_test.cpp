#include "platform/ui/static_table_data_source.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/ui/table_view.h"

namespace platform::ui {
namespace {

using graphics::Rect;

TEST(StaticTableDataSourceTest, GroupedTableShowsTheSameCellsEveryTime) {
  StaticTableDataSource content;
  std::vector<TableViewCell*> account;
  for (int i = 0; i < 6; ++i)
    account.push_back(new TableViewCell);
  content.addSection("Account", account, "Shown below the rows");
  content.addSection(std::nullopt, {new TableViewCell});
  auto table = std::make_unique<TableView>(Rect(0, 0, 320, 200), TableView::Style::grouped);
  table->setDataSource(&content);
  table->reloadData();
  EXPECT_EQ(table->numberOfSections(), 2);
  EXPECT_EQ(table->numberOfRowsInSection(0), 6);
  // Titled header 38, six rows, titled footer 38, untitled header 18.
  EXPECT_EQ(table->rectForRow({1, 0}).minY(), 38 + 6 * 44 + 38 + 18);
  EXPECT_NE(table->footerViewForSection(0), nullptr);
  EXPECT_EQ(table->cellForRow({0, 0}), content.cellAt({0, 0}));
  EXPECT_EQ(table->cellForRow({1, 0}), nullptr); // below the fold
  table->setContentOffset(table->maximumContentOffset());
  EXPECT_EQ(table->cellForRow({1, 0}), content.cellAt({1, 0}));
  EXPECT_EQ(table->cellForRow({0, 0}), nullptr);
  table->setContentOffset({0, 0});
  EXPECT_EQ(table->cellForRow({0, 0}), content.cellAt({0, 0})); // the same cell, not a copy
  // No dequeue hands a static cell to another row.
  EXPECT_EQ(table->dequeueReusableCell(""), nullptr);
  EXPECT_TRUE(table->isConsistent());
  EXPECT_EQ(content.cellAt({2, 0}), nullptr);
  EXPECT_EQ(content.cellAt({0, 6}), nullptr);
  // The table deletes the cells it showed, the data source the rest: no double delete.
}

// A cell class of the screen's own, made by the data source: the screen keeps typed references.
class CaptionCell : public TableViewCell {
public:
  explicit CaptionCell(std::string caption) : caption(std::move(caption)) {}
  std::string caption;
};

TEST(StaticTableDataSourceTest, RowsAddedByClassKeepTheirCellsInTheirSections) {
  StaticTableDataSource content;
  CaptionCell& loose = content.addRow<CaptionCell>("before any section");
  content.addSection("Display");
  CaptionCell& size = content.addRow<CaptionCell>("size");
  CaptionCell& shape = content.addRow<CaptionCell>("shape");
  content.addSection("Other", "footer");
  CaptionCell& version = content.addRow<CaptionCell>("version");
  auto table = std::make_unique<TableView>(Rect(0, 0, 320, 600), TableView::Style::grouped);
  table->setDataSource(&content);
  table->reloadData();
  ASSERT_EQ(table->numberOfSections(), 3);
  EXPECT_EQ(table->numberOfRowsInSection(0), 1);
  EXPECT_EQ(table->numberOfRowsInSection(1), 2);
  EXPECT_EQ(content.titleForHeaderInSection(*table, 0), std::nullopt);
  EXPECT_EQ(content.titleForHeaderInSection(*table, 1), "Display");
  const std::vector<std::pair<IndexPath, CaptionCell*>> rows{
      {{0, 0}, &loose}, {{1, 0}, &size}, {{1, 1}, &shape}, {{2, 0}, &version}};
  for (const auto& [indexPath, cell] : rows) {
    EXPECT_EQ(table->cellForRow(indexPath), cell) << cell->caption;
    EXPECT_NE(cell->reuseIdentifier(), "") << cell->caption;
  }
  EXPECT_NE(size.reuseIdentifier(), shape.reuseIdentifier());
}

} // namespace
} // namespace platform::ui
