/*
 * Runs the picker pane inside a pane host, with a delegate that records each reported row. The
 * tests change the delegate or the pane, call a set-up or reload method and let the host settle
 * before they read the wheel. They cover the first selection, the look of a row and the cases that
 * leave the wheel empty.
 */
#include "pages/vlo_picker_pane.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "pages/testing/pane_host.h"
#include "platform/ui/label.h"

namespace vlo {
namespace {

using platform::graphics::Color;
using testing::PaneHost;

// Titles are made from the row index, so a label's text shows which row was asked for. The text
// colour is empty until a test sets it.
class ListDelegate : public VLOPickerPaneDelegate {
public:
  std::int64_t VLOPickerPaneNumberOfRows(VLOPickerPane&) override { return rows; }
  std::optional<std::string> VLOPickerPaneTitleFor(VLOPickerPane&, std::int64_t row) override {
    return "Row " + std::to_string(row);
  }
  void VLOPickerPaneDidSelect(VLOPickerPane&, std::int64_t row) override { selected.push_back(row); }
  std::optional<Color> VLOPickerPaneTextColorFor(VLOPickerPane&) override { return textColor; }
  double VLOPickerPaneFontSize(VLOPickerPane&) override { return 19; }

  std::int64_t rows = 10;
  std::optional<Color> textColor;
  std::vector<std::int64_t> selected;
};

class PickerPaneTest : public ::testing::Test {
protected:
  PickerPaneTest() : pane(host.place<VLOPickerPane>()) { pane.delegate = &delegate; }

  platform::ui::Label& rowLabel(std::int64_t row) {
    auto* label = dynamic_cast<platform::ui::Label*>(pane.picker->viewForRow(row, 0));
    EXPECT_NE(label, nullptr);
    return *label;
  }

  // Declared before the pane, which is a reference to a view placed in this host; members are
  // initialised in declaration order.
  PaneHost host;
  VLOPickerPane& pane;
  ListDelegate delegate;
};

TEST_F(PickerPaneTest, SetUpFillsTheWheelAndReportsRowZeroOnce) {
  pane.setUpPicker();
  host.settle();
  EXPECT_EQ(pane.picker->numberOfRowsInComponent(0), 10);
  EXPECT_EQ(delegate.selected, std::vector<std::int64_t>{0});

  pane.setUpSelected(4);
  host.settle();
  EXPECT_EQ(pane.picker->selectedRowInComponent(0), 4);
  // Still only the 0 from setUpPicker: turning the wheel from code reports nothing.
  EXPECT_EQ(delegate.selected, std::vector<std::int64_t>{0});

  pane.didSelectRow(*pane.picker, 6, 0);
  EXPECT_EQ(delegate.selected.back(), 6);
}

TEST_F(PickerPaneTest, RowsAreLabelsAFifthOfTheWheelHighInTheDelegatesLook) {
  pane.numLines = 2;
  pane.setUpPicker();
  host.settle();
  auto& label = rowLabel(0);
  EXPECT_EQ(label.text(), "Row 0");
  EXPECT_EQ(label.textColor(), Color::white()); // the delegate gives no colour
  EXPECT_DOUBLE_EQ(label.font().pointSize(), 19);
  EXPECT_EQ(label.numberOfLines(), 2);
  EXPECT_DOUBLE_EQ(label.frame().height(), pane.picker->bounds().height() / 5);
  EXPECT_EQ(pane.rowHeightForComponent(*pane.picker, 0), pane.picker->bounds().height() / 5);

  delegate.textColor = Color::black();
  // The colour is read when a row view is filled, so the wheel is reloaded before the label is
  // checked.
  pane.reloadPickerData();
  host.settle();
  EXPECT_EQ(rowLabel(0).textColor(), Color::black());
}

TEST_F(PickerPaneTest, NegativeCountsAndAMissingDelegateGiveAnEmptyWheel) {
  delegate.rows = -3;
  pane.setUpPicker();
  host.settle();
  EXPECT_EQ(pane.picker->numberOfRowsInComponent(0), 0);

  pane.delegate = nullptr;
  // Ten rows are on offer again, so the 0 below can only come from the missing delegate.
  delegate.rows = 10;
  pane.setUpPicker();
  host.settle();
  EXPECT_EQ(pane.picker->numberOfRowsInComponent(0), 0);
  EXPECT_EQ(pane.titleForRow(*pane.picker, 0, 0), std::nullopt);
}

} // namespace
} // namespace vlo
