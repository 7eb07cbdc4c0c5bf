/*
 * Checks the score cell inside a real table that can be edited: its two shapes, how it takes over
 * the reorder control, and a drag that begins away from the usual handle. The fixture fills a
 * 360-point table with six 60-point rows, so no row needs scrolling into reach. `Rows` serves as
 * both data source and delegate, and its `values` show the result of a drag. The constructor
 * settles the host, so a test finds its cells already made.
 */
#include "pages/vlo_stat_circle_cell.h"

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "pages/testing/pane_host.h"
#include "platform/ui/testing/touch_helpers.h"

namespace vlo {
namespace {

using platform::ui::IndexPath;
using platform::ui::TableView;

// Six movable rows of the score cell in an editing table.
class Rows : public platform::ui::TableViewDataSource, public platform::ui::TableViewDelegate {
public:
  std::int64_t numberOfRowsInSection(TableView&, std::int64_t) override { return 6; }
  platform::ui::TableViewCell* cellForRowAt(TableView& table, IndexPath indexPath) override {
    auto& cell = table.dequeue<VLOStatCircleCell>(VLOStatCircleCell::kReuseIdentifier, indexPath);
    cell.title->setText(values[static_cast<std::size_t>(indexPath.row)]);
    return &cell;
  }
  bool canMoveRowAt(TableView&, IndexPath) override { return true; }
  void moveRowAt(TableView&, IndexPath from, IndexPath to) override {
    // Copied before the erase, which destroys the element. `to.row` counts in the shortened list:
    // moving row 0 to row 2 turns a b c d into b c a d.
    const auto value = values[static_cast<std::size_t>(from.row)];
    values.erase(values.begin() + from.row);
    values.insert(values.begin() + to.row, value);
  }
  std::vector<std::string> values{"a", "b", "c", "d", "e", "f"};
};

class StatCircleCellTest : public ::testing::Test {
protected:
  StatCircleCellTest() {
    table.setDataSource(&rows);
    table.setDelegate(&rows);
    VLOStatCircleCell::registerOn(table);
    table.setRowHeight(60);
    host.settle();
  }
  ~StatCircleCellTest() override {
    // `rows` is destroyed before `host`, whose window holds the table, so the table must drop both
    // pointers first.
    table.setDataSource(nullptr);
    table.setDelegate(nullptr);
  }
  VLOStatCircleCell& cell(std::int64_t row) {
    auto* found = dynamic_cast<VLOStatCircleCell*>(table.cellForRow({0, row}));
    EXPECT_NE(found, nullptr);
    return *found;
  }

  // Must stay declared before `table`, whose initializer adds the table to this host's window.
  testing::PaneHost host;
  TableView& table = host.window.add<TableView>(platform::graphics::Rect{0, 100, 300, 360});
  Rows rows;
};

TEST_F(StatCircleCellTest, TheShapeSwitchesBetweenItsTwoPairsOfConstraints) {
  auto& row = cell(0);
  // The order covers both switches and also repeats each value, so setting the current shape again
  // must change nothing.
  for (bool circle : {true, false, false, true, true}) {
    row.setCircle(circle);
    EXPECT_EQ(row.circle1->isActive(), circle);
    EXPECT_EQ(row.circle2->isActive(), circle);
    EXPECT_EQ(row.nonCircle1->isActive(), !circle);
    EXPECT_EQ(row.nonCircle2->isActive(), !circle);
  }
  row.setCircle(true);
  host.settle();
  // The active flags can be read at once, but the frames follow the constraints only after a
  // layout pass.
  EXPECT_DOUBLE_EQ(row.backer->frame().width(), row.backer->frame().height());
}

TEST_F(StatCircleCellTest, EditingTakesTheHandleOverOnceWithoutItsGripAndAcrossTheRow) {
  EXPECT_EQ(cell(0).reorderControl, nullptr);
  table.setEditing(true, true);
  host.settle();
  auto& row = cell(0);
  ASSERT_NE(row.reorderControl, nullptr);
  EXPECT_TRUE(row.reorderControl->subviews().empty());
  EXPECT_EQ(row.reorderControl->frame(), row.bounds());
  EXPECT_EQ(row.contentView()->frame(), row.bounds());
  // Kept to compare identity: a second `setEditing` must keep the same control, not take over
  // another.
  const auto* held = row.reorderControl.data();
  row.setEditing(true, true);
  EXPECT_EQ(row.reorderControl.data(), held);
}

TEST_F(StatCircleCellTest, ARowDragsFromAnywhereOnIt) {
  table.setEditing(true);
  host.settle();
  // From the leading edge of the first row, far from where a handle would sit, down the table.
  platform::ui::input::drag(table, {10, 30}, {10, 3 * 60 + 30}, 12, host.time.animationClock(), 0.02);
  host.time.advance(1);
  EXPECT_EQ(rows.values.front(), "b");
  // The drag ends at y 210, inside row 3 (180 to 240). An index of 2 or more is accepted, so the
  // exact drop row may vary by a place.
  EXPECT_GE(std::find(rows.values.begin(), rows.values.end(), "a") - rows.values.begin(), 2);
}

} // namespace
} // namespace vlo
