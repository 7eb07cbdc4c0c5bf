#include "platform/ui/segmented_control.h"

#include <gtest/gtest.h>

#include "platform/ui/testing/touch_helpers.h"

namespace platform::ui {
namespace {

class SegmentedControlTest : public ::testing::Test {
protected:
  SegmentedControlTest() : control(new SegmentedControl({"Short", "Medium", "Long"}, {0, 0, 300, 32})) {
    root.addSubview(control);
    control->addTarget(nullptr, ControlEvent::valueChanged, [this](Control& sender) {
      reported.push_back(static_cast<SegmentedControl&>(sender).selectedSegmentIndex());
    });
  }
  void tapSegment(std::int64_t index) {
    const graphics::Point centre = control->segmentRect(index).center();
    input::press(*control, centre);
    input::release(*control, centre);
  }

  View root{{0, 0, 400, 100}};
  SegmentedControl* control;
  std::vector<std::int64_t> reported;
};

TEST_F(SegmentedControlTest, TapSelectsAndReportsOnlyChanges) {
  EXPECT_EQ(control->selectedSegmentIndex(), SegmentedControl::noSegment);
  tapSegment(2);
  tapSegment(2);
  tapSegment(0);
  EXPECT_EQ(reported, (std::vector<std::int64_t>{2, 0}));
}

TEST_F(SegmentedControlTest, DisabledSegmentIsNotSelected) {
  control->setEnabled(false, 1);
  tapSegment(1);
  EXPECT_EQ(control->selectedSegmentIndex(), SegmentedControl::noSegment);
  EXPECT_TRUE(reported.empty());
}

TEST_F(SegmentedControlTest, InsertAndRemoveKeepTheSelectionOnItsSegment) {
  control->setSelectedSegmentIndex(1);
  control->insertSegment("First", 0);
  EXPECT_EQ(control->selectedSegmentIndex(), 2);
  EXPECT_EQ(control->titleForSegment(2), "Medium");
  control->removeSegment(0);
  EXPECT_EQ(control->selectedSegmentIndex(), 1);
  control->removeSegment(1);
  EXPECT_EQ(control->selectedSegmentIndex(), SegmentedControl::noSegment);
  control->setSelectedSegmentIndex(9);
  EXPECT_EQ(control->selectedSegmentIndex(), SegmentedControl::noSegment);
  EXPECT_TRUE(reported.empty());
}

TEST_F(SegmentedControlTest, SegmentsShareTheWidthAfterFixedOnes) {
  control->setWidth(60, 0);
  EXPECT_EQ(control->segmentRect(0), (graphics::Rect{0, 0, 60, 32}));
  EXPECT_EQ(control->segmentRect(1), (graphics::Rect{60, 0, 120, 32}));
  EXPECT_EQ(control->segmentRect(2), (graphics::Rect{180, 0, 120, 32}));
  EXPECT_EQ(control->segmentAt({250, 10}), 2);
  // Intrinsic: the fixed width plus the widest shared segment for each shared one.
  SegmentedControl fresh({"a", "Medium"});
  const double widest = fresh.intrinsicContentSize().width / 2;
  fresh.setWidth(50, 0);
  EXPECT_EQ(fresh.intrinsicContentSize().width, 50 + widest);
}

} // namespace
} // namespace platform::ui
