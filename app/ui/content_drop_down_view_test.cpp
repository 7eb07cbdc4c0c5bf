/*
 * Checks section heights, stacking and scroll content size against worked numbers, using the
 * default label height of 44 and spacing of 8. Presses are made by calling the two handlers with
 * the view's own controls, so the tags are tested along with the layout. Frames are read only
 * after virtual time has moved past the animation.
 */
#include "app/ui/content_drop_down_view.h"

#include "platform/ui/button.h"
#include "platform/ui/testing/virtual_time.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velmora {
namespace {

using platform::graphics::Rect;

class ContentDropDownViewTest : public ::testing::Test {
protected:
  // Three sections: two rows, no rows, four rows.
  void SetUp() override {
    view.setSections({"Spells", "Empty", "Items"}, {{"Light", "Fog"}, {}, {"Rope", "Torch", "Lamp", "Oil"}});
  }

  // The title is added before the rows, so it is subview 0 and row n is subview n + 1. A change to
  // that build order would break both helpers.
  platform::ui::Control& title(std::size_t section) {
    return dynamic_cast<platform::ui::Control&>(*view.stackContainers[section]->subviews()[0]);
  }
  platform::ui::Control& row(std::size_t section, std::size_t index) {
    return dynamic_cast<platform::ui::Control&>(*view.stackContainers[section]->subviews()[index + 1]);
  }
  double height(std::size_t section) { return view.stackContainers[section]->frame().height(); }
  // One second is more than the 0.1 delay plus the 0.2 duration of the view's animation.
  void settle() { time.advance(1); }

  // Declared before `view`, so it is in place when the view is built and outlives it.
  platform::ui::input::VirtualTime time;
  ContentDropDownView view{Rect{0, 0, 320, 480}};
};

TEST_F(ContentDropDownViewTest, BuildsCollapsedSectionsWithTaggedControls) {
  ASSERT_EQ(view.stackContainers.size(), 3u);
  // Each closed section takes 44 plus 8 of spacing, so the tops are 52 apart.
  const std::vector<double> tops{0, 52, 104};
  for (std::size_t section = 0; section < 3; ++section) {
    EXPECT_DOUBLE_EQ(view.stackContainers[section]->frame().minY(), tops[section]);
    EXPECT_DOUBLE_EQ(height(section), 44);
    EXPECT_EQ(title(section).tag(), static_cast<std::int64_t>(section));
  }
  EXPECT_EQ(row(0, 1).tag(), 1);
  EXPECT_EQ(row(2, 3).tag(), 23);
  // The last section ends at 104 + 44 = 148. With the padding that is 180, well below 480, so the
  // content height comes from the view plus the collapse margin.
  EXPECT_DOUBLE_EQ(view.containerView->frame().height(), 148 + 32);
  EXPECT_DOUBLE_EQ(view.scrollView->contentSize().height, 480 + 1);
}

TEST_F(ContentDropDownViewTest, TitleTapsExpandAndCollapseAndRestackTheSections) {
  view.pressedStackTitle(title(0));
  settle();
  EXPECT_DOUBLE_EQ(height(0), 3 * 44); // title and two rows
  EXPECT_DOUBLE_EQ(view.stackContainers[1]->frame().minY(), 132 + 8);
  EXPECT_DOUBLE_EQ(view.stackContainers[2]->frame().minY(), 184 + 8);
  EXPECT_DOUBLE_EQ(view.scrollView->contentSize().height, 480 + 64); // fits: room after an expansion

  view.pressedStackTitle(title(0));
  settle();
  EXPECT_DOUBLE_EQ(height(0), 44);
  EXPECT_DOUBLE_EQ(view.stackContainers[2]->frame().minY(), 104);
  EXPECT_DOUBLE_EQ(view.scrollView->contentSize().height, 480 + 1); // fits: still bounces
}

TEST_F(ContentDropDownViewTest, ASectionWithoutRowsStaysCollapsed) {
  // Both taps take the expanding path, since the height never rises above 44 and so never reads as
  // open.
  for (int tap = 0; tap < 2; ++tap) {
    view.pressedStackTitle(title(1));
    settle();
    EXPECT_DOUBLE_EQ(height(1), 44) << "tap " << tap;
  }
}

TEST_F(ContentDropDownViewTest, TallContentScrollsPastTheContainer) {
  view.pressedStackTitle(title(2));
  settle();
  view.pressedStackTitle(title(0));
  settle();
  // 132 + 8 + 44 + 8 + 220 = 412 of containers, 444 with the padding: still fits 480.
  EXPECT_DOUBLE_EQ(view.containerView->frame().height(), 444);
  // Resizing changes only the scroll view's frame. The press below makes the content height
  // follow: 444 no longer fits in 300, so the padding is added instead of a margin.
  view.setFrame({0, 0, 320, 300});
  view.layoutIfNeeded();
  EXPECT_DOUBLE_EQ(view.scrollView->frame().height(), 300);
  view.pressedStackTitle(title(1)); // no rows: stays 44, relayout with the new height
  settle();
  EXPECT_DOUBLE_EQ(view.scrollView->contentSize().height, 444 + 32);
}

TEST_F(ContentDropDownViewTest, ARowPressCollapsesItsSectionAndScrollsItIntoView) {
  // The third section spans 104 to 148 when closed, so in a view 120 high it is not fully visible
  // without scrolling.
  view.setFrame({0, 0, 320, 120});
  view.layoutIfNeeded();
  view.pressedStackTitle(title(2));
  settle();
  ASSERT_DOUBLE_EQ(height(2), 5 * 44);
  // Undoes any scrolling from the expansion, so that only the row press can bring the section into
  // view.
  view.scrollView->setContentOffset({0, 0});
  view.pressedStackItem(row(2, 3)); // tag 23
  settle();
  EXPECT_DOUBLE_EQ(height(2), 44);
  // The container view sits at the origin of the scroll content, so section frames can be compared
  // with this rectangle directly.
  const Rect visible{view.scrollView->contentOffset(), view.scrollView->bounds().size};
  EXPECT_GE(view.stackContainers[2]->frame().minY(), visible.minY());
  EXPECT_LE(view.stackContainers[2]->frame().maxY(), visible.maxY());
}

TEST_F(ContentDropDownViewTest, ARowPressNeverExpands) {
  // The section is still closed here; a toggle would open it to 132.
  view.pressedStackItem(row(0, 0));
  settle();
  EXPECT_DOUBLE_EQ(height(0), 44);
}

} // namespace
} // namespace velmora
