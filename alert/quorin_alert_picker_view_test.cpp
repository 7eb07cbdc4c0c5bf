/*
 * Tests the picker view with a small data source in place of an alert. The fixture connects it,
 * lays the view out and runs the queued reload, so a test starts with a wheel that has read its
 * columns; later reloads again wait for runUntilIdle.
 */
#include "alert/quorin_alert_picker_view.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/ui/device.h"
#include "platform/ui/testing/view_finder.h"
#include "platform/ui/testing/virtual_time.h"

namespace quorin_alert {
namespace {

using platform::graphics::Rect;
using platform::ui::PickerView;

// Stands in for the alert: columns of numbered rows that it can change at any time.
class Columns : public platform::ui::PickerViewDataSource, public platform::ui::PickerViewDelegate {
public:
  std::int64_t numberOfComponentsInPickerView(PickerView&) override {
    return static_cast<std::int64_t>(rows.size());
  }
  std::int64_t numberOfRowsInComponent(PickerView&, std::int64_t component) override {
    // `at` throws for a column that does not exist, so a stray request fails the test.
    return rows.at(static_cast<std::size_t>(component));
  }
  std::optional<std::string> titleForRow(PickerView&, std::int64_t row, std::int64_t component) override {
    return std::to_string(component) + ":" + std::to_string(row);
  }

  // One entry per column, its value the number of rows: {3} is one column of three rows, {5, 2}
  // two columns.
  std::vector<std::int64_t> rows{3};
};

class PickerViewTest : public ::testing::Test {
protected:
  PickerViewTest() {
    view->pickerview->setDataSource(&columns);
    view->pickerview->setDelegate(&columns);
    view->layoutIfNeeded();
    time.runUntilIdle();
  }

  // Declared before the view and so destroyed after it: the wheel keeps pointers to `columns`,
  // which must outlast it.
  platform::ui::input::VirtualTime time;
  Columns columns;
  std::unique_ptr<QuorinAlertPickerView> view = std::make_unique<QuorinAlertPickerView>(Rect(0, 0, 300, 216));
};

TEST_F(PickerViewTest, TheWheelFillsTheView) {
  for (const auto& device : {platform::ui::Device::phone(), platform::ui::Device::tablet()}) {
    SCOPED_TRACE(device.model());
    const Rect frame(0, 0, device.screenBounds().size.width - 40, 216);
    view->setFrame(frame);
    view->layoutIfNeeded();
    EXPECT_EQ(view->contentView->frame(), view->bounds());
    EXPECT_EQ(view->pickerview->frame(), view->contentView->bounds());
    EXPECT_EQ(view->pickerview->superview(), view->contentView);
  }
}

TEST_F(PickerViewTest, ALayoutPassAfterTheDataChangedShowsTheNewRows) {
  ASSERT_EQ(view->pickerview->numberOfRowsInComponent(0), 3);
  columns.rows = {5, 2};
  view->setNeedsLayout();
  view->layoutIfNeeded();
  // The reload waits for a later turn of the main queue.
  EXPECT_EQ(view->pickerview->numberOfComponents(), 1);
  time.runUntilIdle();
  EXPECT_EQ(view->pickerview->numberOfComponents(), 2);
  EXPECT_EQ(view->pickerview->numberOfRowsInComponent(0), 5);
  EXPECT_EQ(view->pickerview->numberOfRowsInComponent(1), 2);
  // "1:1" is column 1, row 1, which exists only in the new data, so finding it shows that the row
  // was drawn and not just counted.
  EXPECT_NE(platform::ui::input::findViewWithText(*view, "1:1"), nullptr);
}

TEST_F(PickerViewTest, AViewFreedBeforeItsReloadRunsIsLeftAlone) {
  columns.rows = {4};
  view->setNeedsLayout();
  view->layoutIfNeeded();
  // Frees the view while its reload is still queued. The block then finds its QPointer null and
  // does nothing, and the queue must still run dry.
  view.reset();
  EXPECT_TRUE(time.runUntilIdle());
}

} // namespace
} // namespace quorin_alert
