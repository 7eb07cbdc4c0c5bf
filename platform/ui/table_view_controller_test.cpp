/*
 * Drives a small controller subclass through its table: the wiring of root view, data source and
 * delegate, the clearing of the selection on appearance, and the editing flag set before or after
 * loading. Rows exist only after a layout, so the tests that need cells or a selection give the
 * table a frame and lay it out first.
 */
#include "platform/ui/table_view_controller.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/ui/animator.h"
#include "platform/ui/testing/touch_helpers.h"

namespace platform::ui {
namespace {

using graphics::Rect;

/// Three rows; remembers what was selected.
class Fruit : public TableViewController {
public:
  Fruit() : TableViewController(TableView::Style::grouped) {}
  std::int64_t numberOfRowsInSection(TableView&, std::int64_t) override { return 3; }
  TableViewCell* cellForRowAt(TableView& table, IndexPath indexPath) override {
    // No class is registered for this identifier, so the table makes a plain TableViewCell.
    TableViewCell* cell = table.dequeueReusableCell("fruit", indexPath);
    cell->setTag(indexPath.row);
    return cell;
  }
  void didSelectRowAt(TableView&, IndexPath indexPath) override { selected.push_back(indexPath.row); }
  // Without this, rows show no reorder handle in editing mode, which the last test looks for.
  bool canMoveRowAt(TableView&, IndexPath) override { return true; }
  std::vector<std::int64_t> selected;
};

TEST(TableViewControllerTest, ItsTableIsItsRootViewAndAsksItForRows) {
  TestClock clock;
  auto controller = std::make_shared<Fruit>();
  TableView* table = controller->tableView();
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(controller->view(), table);
  EXPECT_EQ(table->style(), TableView::Style::grouped);
  EXPECT_EQ(table->dataSource(), controller.get());
  EXPECT_EQ(table->delegate(), controller.get());
  table->setFrame(Rect(0, 0, 320, 480));
  table->layoutIfNeeded(); // the rows are read at the first layout
  EXPECT_EQ(table->numberOfRowsInSection(0), 3);
  ASSERT_NE(table->cellForRow({0, 2}), nullptr);
  table->show();
  input::tap(*table->cellForRow({0, 2}));
  // One entry shows that the tap reached the controller as delegate, and reached it once.
  EXPECT_EQ(controller->selected, std::vector<std::int64_t>{2});
  EXPECT_TRUE(table->isConsistent());
}

TEST(TableViewControllerTest, AppearingClearsTheSelectionUnlessToldNotTo) {
  for (bool clears : {true, false}) {
    auto controller = std::make_shared<Fruit>();
    controller->setClearsSelectionOnViewWillAppear(clears);
    TableView* table = controller->tableView();
    table->setFrame(Rect(0, 0, 320, 480));
    table->layoutIfNeeded();
    table->selectRow(IndexPath{0, 1}, false, TableView::ScrollPosition::none);
    // Starts an appearance by hand, as a container would, so that viewWillAppear runs.
    controller->beginAppearanceTransition(true, false);
    controller->endAppearanceTransition();
    // The selection survives only in the pass where clearing is turned off.
    EXPECT_EQ(table->indexPathForSelectedRow().has_value(), !clears);
  }
}

TEST(TableViewControllerTest, EditingReachesTheTableLoadedBeforeOrAfter) {
  auto early = std::make_shared<Fruit>();
  early->setEditing(true, false); // before the view exists
  // tableView() loads the view here, and loadView hands the stored flag to the new table.
  EXPECT_TRUE(early->tableView()->isEditing());
  auto late = std::make_shared<Fruit>();
  TableView* table = late->tableView();
  table->setFrame(Rect(0, 0, 320, 480));
  table->layoutIfNeeded();
  // The rows are on screen already, so the change has to reach existing cells; the handle on row 0
  // shows that it did.
  late->setEditing(true, false);
  EXPECT_TRUE(table->isEditing());
  EXPECT_NE(table->cellForRow({0, 0})->reorderControl(), nullptr);
}

} // namespace
} // namespace platform::ui
