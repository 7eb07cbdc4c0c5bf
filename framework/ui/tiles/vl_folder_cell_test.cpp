/*
 * Checks that table rows grow with their wrapped tags, by laying out a real table with a small
 * data source and comparing row heights. Every measurement builds its own table, so no height
 * carries over.
 */
#include "framework/ui/tiles/vl_folder_cell.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/foundation/user_defaults.h"
#include "platform/ui/table_view.h"
#include "platform/ui/table_view_data_source.h"

namespace quorin {
namespace {

using platform::graphics::Rect;
using platform::ui::IndexPath;
using platform::ui::TableView;

// Row 0 holds two tags, row 1 forty: the second must grow by its wrapped rows.
class FolderRows : public platform::ui::TableViewDataSource {
public:
  std::int64_t numberOfRowsInSection(TableView&, std::int64_t) override { return 2; }
  platform::ui::TableViewCell* cellForRowAt(TableView& table, IndexPath indexPath) override {
    auto& cell = table.dequeue<VLFolderCell>("folderCell", indexPath);
    std::vector<std::string> tags{"Fire", "Cold"};
    // Adds 38 options to the two tags above, which makes the forty.
    if (indexPath.row == 1)
      for (int index = 0; index < 38; ++index)
        tags.push_back("Option " + std::to_string(index));
    // Runs at every dequeue, so a reused cell gets the tags of its new row.
    cell.card->setUpBlock("Damage", tags, std::nullopt, std::nullopt, std::nullopt, std::nullopt, false,
                          false, false, false, false, false, true, true);
    return &cell;
  }
};

double rowHeight(double tableWidth, std::int64_t row) {
  TableView table(Rect(0, 0, tableWidth, 3000));
  table.registerNib(VLFolderCell::nib(), "folderCell");
  // Automatic height makes the table ask the cell's constraints; the 80 below is only an estimate
  // until then.
  table.setRowHeight(TableView::automaticDimension);
  table.setEstimatedRowHeight(80);
  FolderRows rows;
  table.setDataSource(&rows);
  // The nib, the sizing and the data source must all be in place before this layout, which creates
  // the rows that are measured.
  table.layoutIfNeeded();
  return table.rectForRow(IndexPath{0, row}).height();
}

TEST(VLFolderCellTest, RowsAreAsTallAsTheirWrappedTags) {
  platform::foundation::ScopedUserDefaults defaults;
  const double few = rowHeight(400, 0);
  const double many = rowHeight(400, 1);
  const double manyNarrow = rowHeight(250, 1);
  EXPECT_GT(few, 0);
  // The margin of 100 asks for several more tag rows, not a small difference in height.
  EXPECT_GT(many, few + 100);
  // The same tags in 250 instead of 400 must wrap into more rows.
  EXPECT_GT(manyNarrow, many);
}

} // namespace
} // namespace quorin
