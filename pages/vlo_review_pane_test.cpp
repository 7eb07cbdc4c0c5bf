/*
 * Drives a review pane on a page under virtual time and checks its boxes, presses, colours and
 * small-screen card height. The tests set lists of titles and texts, read the boxes back from the
 * column through two helpers, and press them by sending touch-up-inside to their covers, with a
 * recording delegate noting what arrives. Freeing dropped boxes and shrinking the card happen in
 * later turns of the queue, so the tests run the clock before checking either.
 */
#include "pages/vlo_review_pane.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "pages/vlo_page.h"
#include "platform/foundation/log.h"
#include "platform/foundation/user_defaults.h"
#include "platform/ui/appearance.h"
#include "platform/ui/button.h"
#include "platform/ui/device.h"
#include "platform/ui/label.h"
#include "platform/ui/layout_constraint.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/stack_view.h"
#include "platform/ui/testing/virtual_time.h"

namespace vlo {
namespace {

using platform::foundation::LogCapture;
using platform::foundation::ScopedUserDefaults;
using platform::graphics::Color;
using platform::graphics::Rect;
using platform::ui::ControlEvent;
using platform::ui::Device;
using platform::ui::UserInterfaceIdiom;
using platform::ui::input::VirtualTime;
using Strings = std::vector<std::string>;

// Both kinds of press go into one list, so a single comparison checks their order among each other
// as well as the box positions.
class RecordingReview : public VLOReviewPaneDelegate {
public:
  void VLOReviewPaneContentBoxPressed(VLOReviewPane&, std::int64_t index) override {
    presses.push_back("box " + std::to_string(index));
  }
  void VLOReviewPaneTileCardPressed(VLOReviewPane&) override { presses.emplace_back("card"); }
  Strings presses;
};

// Reads the arranged subviews, so a box already taken out of the column but not yet freed is not
// counted. The cast skips views of other kinds.
std::vector<QuorinMFBigBox*> boxes(const VLOReviewPane& pane) {
  std::vector<QuorinMFBigBox*> found;
  for (platform::ui::View* view : pane.reviewContentStack->arrangedSubviews())
    if (auto* box = dynamic_cast<QuorinMFBigBox*>(view)) found.push_back(box);
  return found;
}

// Joins tag, title and text, as in "1 Traits: Brave", so one comparison catches a wrong position,
// order or text.
Strings titles(const VLOReviewPane& pane) {
  Strings shown;
  for (QuorinMFBigBox* box : boxes(pane))
    shown.push_back(std::to_string(box->tag()) + " " + box->title->text() + ": " + box->content->text());
  return shown;
}

class VLOReviewPaneTest : public ::testing::Test {
protected:
  // Members are destroyed in reverse order, so the page goes first, while the clock and the scoped
  // defaults still stand.
  ScopedUserDefaults defaults;
  VirtualTime time;
  VLOPage page{Rect(0, 0, 390, 700)};
  // The fixture keeps a plain pointer and does not delete the pane; SetUp places it in the page.
  VLOReviewPane* pane = new VLOReviewPane();

  void SetUp() override { page.addAndConstrainTo(VLOPaneConstraintOptions::full, pane); }
  // Runs before the members are destroyed, so work still queued finds the page and its pane alive.
  void TearDown() override { time.runUntilIdle(); }
};

TEST_F(VLOReviewPaneTest, SampleBoxesStandUntilTheHostSetsMatchingLists) {
  EXPECT_EQ(page.getPaneType(), VLOPaneType::review);
  ASSERT_EQ(boxes(*pane).size(), 5u);
  // The length and the opening words pin down the fifth sample text without repeating it here.
  EXPECT_EQ(boxes(*pane)[4]->content->text().size(), 613u);
  // A search with rfind from position 0 can match only at the very start, which makes this a
  // prefix test.
  EXPECT_EQ(boxes(*pane)[4]->content->text().rfind("It is a long established fact", 0), 0u);

  pane->setUpContentFor({"Background", "Traits"}, {"A sailor.", "Brave"});
  EXPECT_EQ(titles(*pane), (Strings{"0 Background: A sailor.", "1 Traits: Brave"}));
  // The frames compared below mean something only after a layout pass and the work it may have
  // queued.
  page.layoutIfNeeded();
  time.runUntilIdle();
  // Each box is as tall as its texts, one under the other, and the column scrolls to the last.
  EXPECT_GT(boxes(*pane)[0]->frame().height(), 20);
  EXPECT_GT(boxes(*pane)[1]->frame().minY(), boxes(*pane)[0]->frame().maxY());
  // The scrollable height ends 12 below the last box, at the stack's lower edge plus that margin.
  EXPECT_DOUBLE_EQ(pane->scrollview->contentSize().height, pane->reviewContentStack->frame().maxY() + 12);

  struct Case {
    Strings titles;
    Strings content;
  };
  // Mismatched or empty lists clear the review rather than fill part of it.
  const Case cases[] = {{{"A", "B", "C"}, {"a", "b"}}, {{}, {}}, {{}, {"a"}}};
  // Each case first puts one box in the column, so the emptiness comes from the second call and
  // not from the case before.
  for (const Case& c : cases) {
    pane->setUpContentFor({"Name"}, {"Tess"});
    pane->setUpContentFor(c.titles, c.content);
    EXPECT_TRUE(boxes(*pane).empty()) << c.titles.size() << " " << c.content.size();
  }
  // Boxes go from the stack at once and are freed on the next turn of the queue.
  time.runUntilIdle();
  // Looks at the subviews, not the arranged ones, since leaving the arrangement alone would not
  // show that the boxes are gone.
  EXPECT_TRUE(pane->reviewContentStack->subviews().empty());
}

// The host sets the review again after every change the user makes: the boxes stay, with new texts,
// and only those beyond the new lists go.
TEST_F(VLOReviewPaneTest, SettingTheReviewAgainKeepsItsBoxes) {
  pane->setUpContentFor({"Name", "Players"}, {"Tess", "None"});
  page.layoutIfNeeded();
  // Kept to compare identities later. Only the first box is compared, and each case below has at
  // least one title, so that box stays in use throughout.
  const std::vector<QuorinMFBigBox*> first = boxes(*pane);
  struct Case {
    Strings titles;
    Strings content;
    Strings shown;
  };
  // The cases run in turn on the same pane, so their order matters: two boxes get new texts, a
  // third is added, then two are dropped.
  const Case cases[] = {
      {{"Name", "Players"}, {"Tess", "Mara"}, {"0 Name: Tess", "1 Players: Mara"}},
      {{"Name", "Players", "Days"},
       {"Tess", "Mara", "Friday"},
       {"0 Name: Tess", "1 Players: Mara", "2 Days: Friday"}},
      {{"Name"}, {"Lantern"}, {"0 Name: Lantern"}},
  };
  for (const Case& c : cases) {
    pane->setUpContentFor(c.titles, c.content);
    EXPECT_EQ(titles(*pane), c.shown);
    // Equal addresses show that the box was given new texts rather than replaced by another that
    // looks the same.
    EXPECT_EQ(boxes(*pane)[0], first[0]) << c.titles.size();
  }
  EXPECT_EQ(boxes(*pane).size(), 1u);
  // The boxes dropped by the calls above, surplus samples included, are freed here, leaving one
  // subview.
  time.runUntilIdle();
  EXPECT_EQ(pane->reviewContentStack->subviews().size(), 1u);
  RecordingReview review;
  pane->delegate = &review;
  // The box was made before the delegate was set and has had its texts changed several times, yet
  // must still report position 0.
  boxes(*pane)[0]->cover->sendActions(ControlEvent::touchUpInside);
  EXPECT_EQ(review.presses, (Strings{"box 0"}));
}

TEST_F(VLOReviewPaneTest, PressesReportTheCardAndTheBoxPosition) {
  pane->setUpContentFor({"A", "B", "C"}, {"a", "b", "c"});
  // With no delegate set yet, these two presses must pass quietly; the list expected at the end
  // holds just the three made after it.
  boxes(*pane)[2]->cover->sendActions(ControlEvent::touchUpInside);
  pane->card->cover->sendActions(ControlEvent::touchUpInside);
  RecordingReview review;
  pane->delegate = &review;
  EXPECT_FALSE(pane->card->cover->isHidden());
  boxes(*pane)[2]->cover->sendActions(ControlEvent::touchUpInside);
  pane->card->cover->sendActions(ControlEvent::touchUpInside);
  boxes(*pane)[0]->cover->sendActions(ControlEvent::touchUpInside);
  EXPECT_EQ(review.presses, (Strings{"box 2", "card", "box 0"}));
}

TEST_F(VLOReviewPaneTest, BoxesTakeTheAppearanceOfTheirCreation) {
  const Color lightBox = Color::fromRgb255(241, 242, 246);
  EXPECT_EQ(pane->scrollview->backgroundColor(), Color::fromRgb255(226, 226, 226));
  EXPECT_EQ(pane->scrollContentView->backgroundColor(), Color::fromRgb255(226, 226, 226));
  EXPECT_EQ(boxes(*pane)[0]->backer->backgroundColor(), lightBox);
  // The dark style holds until the end of the test. The box checked next already exists and must
  // keep its light colour.
  platform::ui::ScopedInterfaceStyle dark(platform::ui::InterfaceStyle::dark);
  EXPECT_EQ(boxes(*pane)[0]->backer->backgroundColor(), lightBox);
  // Setting content under the dark style gives the first box the dark colour, while the background
  // of the pane built earlier stays light.
  pane->setUpContentFor({"A"}, {"a"});
  EXPECT_EQ(boxes(*pane)[0]->backer->backgroundColor(), Color::fromRgb255(98, 110, 116));
  EXPECT_EQ(pane->scrollview->backgroundColor(), Color::fromRgb255(226, 226, 226));
  // A pane built while the dark style is on has the dark background from the start.
  VLOReviewPane later;
  EXPECT_EQ(later.scrollview->backgroundColor(), Color::fromRgb255(68, 80, 86));
  EXPECT_EQ(later.spacer->backgroundColor(), Color::clear());
}

TEST(VLOReviewPaneScreenTest, OnlyShortPhonesGetTheSmallCard) {
  ScopedUserDefaults defaults;
  VirtualTime time;
  struct Case {
    Device device;
    bool small;
  };
  // The first and fourth cases share a 320 by 568 screen, so the size alone does not decide: the
  // phone shrinks its card and the pad does not. The 375 by 600 phone keeps the designed height.
  const Case cases[] = {
      {Device(UserInterfaceIdiom::phone, "iPhone", Rect(0, 0, 320, 568), Rect(0, 0, 640, 1136)), true},
      {Device(UserInterfaceIdiom::phone, "iPhone", Rect(0, 0, 375, 600), Rect(0, 0, 750, 1200)), false},
      {Device::phone(), false},
      {Device(UserInterfaceIdiom::pad, "iPad", Rect(0, 0, 320, 568), Rect(0, 0, 640, 1136)), false},
      {Device::tablet(), false},
  };
  for (const Case& c : cases) {
    // Must stand before the pane is built, so that construction and the queued adaptation both
    // meet the case's device.
    platform::ui::ScopedDevice device(c.device);
    LogCapture capture;
    VLOReviewPane pane;
    // Read before the queue runs, so this is the height the nib gave, not an adapted one.
    const double designed = pane.cardHeightConstriant->constant();
    // The second run would show an adaptation that repeats itself: the log line is expected once
    // at most.
    time.runUntilIdle();
    time.runUntilIdle();
    EXPECT_DOUBLE_EQ(pane.cardHeightConstriant->constant(), c.small ? 70 : designed) << c.device.model();
    const Strings lines = capture.lines();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "SE device!"), c.small ? 1 : 0);
  }
}

} // namespace
} // namespace vlo
