/*
 * Checks that the list pane keeps its buttons and their marks through the rebuild a layout pass
 * makes, and that presses reach the host with the right state. The fixture fills a pane of 500 by
 * 300 with ten titles and lays it out. Tests then change the width, mode or height and call
 * layoutSubviews directly, so the result can be read at once. A recording host notes the selection
 * at the moment of a press.
 */
#include "pages/vlo_wrapping_list_pane.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/foundation/log.h"
#include "platform/foundation/user_defaults.h"
#include "platform/ui/button.h"
#include "platform/ui/testing/virtual_time.h"

namespace vlo {
namespace {

using platform::foundation::LogCapture;
using platform::foundation::ScopedUserDefaults;
using platform::graphics::Color;
using platform::graphics::Rect;
using WLBType = WrappingListButtons::WLBType;

// Tests address buttons by position as well as by title: Arcana is 1, History 4, Nature 7 and
// Perception 8. Reordering the titles breaks those checks.
const std::vector<std::string> kSkills{"Acrobatics", "Arcana",   "Athletics", "Deception",  "History",
                                       "Insight",    "Medicine", "Nature",    "Perception", "Stealth"};

// Reads the selection inside the callback, so the recorded flag shows whether the flip came before
// the delegate call. It looks at the two-state marks, so it suits a pane in that mode.
class RecordingListHost : public VLOWrappingListPaneDelegate {
public:
  explicit RecordingListHost(const VLOWrappingListPane* pane) : pane_(pane) {}
  void VLOWrappingListPanePressed(VLOWrappingListPane&, std::int64_t index) override {
    // What the host sees of the pressed button when it hears of the press.
    presses.emplace_back(index, pane_->wrappingList->selected[static_cast<std::size_t>(index)]);
  }
  void VLOWrappingListStatusButtonPressed(VLOWrappingListPane&) override { ++statusPresses; }
  std::vector<std::pair<std::int64_t, bool>> presses;
  int statusPresses = 0;

private:
  const VLOWrappingListPane* pane_;
};

class VLOWrappingListPaneTest : public ::testing::Test {
protected:
  // Declared ahead of the pane, so both are in place when it is built and outlive it.
  ScopedUserDefaults defaults;
  platform::ui::input::VirtualTime time;
  VLOWrappingListPane pane{Rect(0, 0, 500, 300)};

  void SetUp() override {
    pane.setUpWrappingListFor(kSkills, Color::fromRgb255(51, 119, 204));
    pane.layoutSubviews();
  }
  void resize(double width) {
    pane.setFrame(Rect(0, 0, width, 300));
    pane.layoutSubviews();
  }
};

TEST_F(VLOWrappingListPaneTest, ResizingKeepsTheTwoStateSelection) {
  const std::size_t rowsWide = pane.wrappingList->containers.size();
  pane.wrappingList->toggle(1, true);
  pane.wrappingList->toggle(8, true);
  resize(220);
  EXPECT_GT(pane.wrappingList->containers.size(), rowsWide);
  EXPECT_DOUBLE_EQ(pane.wrappingList->frame().width(), 220);
  std::vector<bool> expected(kSkills.size(), false);
  expected[1] = expected[8] = true;
  EXPECT_EQ(pane.wrappingList->selected, expected);
  // One button per title shows that the rebuild replaced the old buttons instead of adding to
  // them.
  EXPECT_EQ(pane.wrappingList->buttons.size(), kSkills.size());
}

TEST_F(VLOWrappingListPaneTest, ResizingKeepsDisabledAndConstantButtons) {
  pane.wrappingList->state = WrappingListButtons::WLType::threeState;
  // The items are set again after the mode changes, so the list is rebuilt in that mode before any
  // marks are made.
  pane.setUpWrappingListFor(kSkills, Color::fromRgb255(51, 119, 204));
  pane.wrappingList->set({"Arcana"}, WLBType::constant);
  pane.wrappingList->set({"History"}, WLBType::disabled);
  pane.wrappingList->toggle(7, WLBType::selected);
  const std::vector<WLBType> before = pane.wrappingList->threeStateSelected;
  // Both ways of restoring are exercised: Nature comes back through toggle, Arcana and History
  // through their titles.
  resize(260);
  EXPECT_EQ(pane.wrappingList->threeStateSelected, before);
  EXPECT_EQ(pane.wrappingList->threeStateSelected[1], WLBType::constant);
  EXPECT_EQ(pane.wrappingList->threeStateSelected[4], WLBType::disabled);
  EXPECT_EQ(pane.wrappingList->threeStateSelected[7], WLBType::selected);
}

TEST_F(VLOWrappingListPaneTest, PressesFlipOnlyWhenAskedAndReachTheHost) {
  RecordingListHost host(&pane);
  pane.wrappingList->buttons[2]->sendActions(platform::ui::ControlEvent::touchUpInside);
  // Without a delegate the press goes nowhere and is not delivered later: the first recorded press
  // is the second one on button 2.
  EXPECT_TRUE(host.presses.empty());
  pane.delegate = &host;
  pane.wrappingList->buttons[2]->sendActions(platform::ui::ControlEvent::touchUpInside);
  pane.toggleButtonsAutomatically = true;
  pane.wrappingList->buttons[3]->sendActions(platform::ui::ControlEvent::touchUpInside);
  LogCapture capture;
  // Automatic flipping is still on, so this direct call records button 5 as selected.
  pane.listButtonPressed(*pane.wrappingList->buttons[5]);
  EXPECT_EQ(capture.lines(), std::vector<std::string>{"pressed button!, index : 5"});
  // The host sees the flipped button only when the pane flips it.
  EXPECT_EQ(host.presses, (std::vector<std::pair<std::int64_t, bool>>{{2, false}, {3, true}, {5, true}}));
  pane.status->sendActions(platform::ui::ControlEvent::touchUpInside);
  EXPECT_EQ(host.statusPresses, 1);
}

TEST_F(VLOWrappingListPaneTest, ButtonHeightWaitsForTheNextLayout) {
  const double before = pane.wrappingList->buttons[0]->frame().height();
  pane.setWrappingButton(before + 15);
  EXPECT_DOUBLE_EQ(pane.wrappingList->buttons[0]->frame().height(), before);
  pane.layoutSubviews();
  EXPECT_DOUBLE_EQ(pane.wrappingList->buttons[0]->frame().height(), before + 15);
}

TEST_F(VLOWrappingListPaneTest, StatusShowsAndHidesWithoutMovingTheList) {
  const Rect listFrame = pane.wrappingList->frame();
  pane.showStatus(false);
  EXPECT_TRUE(pane.status->isHidden());
  EXPECT_DOUBLE_EQ(pane.status->alpha(), 0);
  pane.showStatus(true);
  pane.updateStatusWith("2 of 4");
  EXPECT_EQ(pane.status->title(), "2 of 4");
  EXPECT_DOUBLE_EQ(pane.status->alpha(), 1);
  pane.layoutSubviews();
  EXPECT_EQ(pane.wrappingList->frame(), listFrame);
  // An empty list must get through a layout pass as well, with no marks to restore and no buttons
  // left.
  pane.setUpWrappingListFor({}, Color::black());
  pane.layoutSubviews();
  EXPECT_TRUE(pane.wrappingList->buttons.empty());
  EXPECT_EQ(pane.paneType(), VLOPaneType::wrappingList);
}

} // namespace
} // namespace vlo
