/*
 * Runs the overlay in a host view on virtual time and checks its look and flags after starts,
 * stops, the done state and time outs. Fades and queued work move on only when a test advances the
 * clock or runs it to idle, which is why the tests settle before they check. The later tests cover
 * centring, in a superview, without one and on another view, and the glyphs drawn ahead.
 */
#include "framework/ui/vl_loading.h"

#include "platform/foundation/log.h"
#include "platform/foundation/notification_center.h"
#include "platform/services/main_queue.h"
#include "platform/ui/testing/rendered_glyphs.h"
#include "platform/ui/testing/touch_helpers.h"
#include "platform/ui/testing/virtual_time.h"

#include <gtest/gtest.h>

namespace quorin {
namespace {

using platform::graphics::Point;
using platform::graphics::Rect;
using platform::graphics::Size;
using platform::ui::View;

// A host screen with the overlay added and centred, as hosts set it up.
struct LoadingFixture : ::testing::Test {
  // Declared first, so it exists before the views are built and outlasts them.
  platform::ui::input::VirtualTime time;
  View host{Rect(0, 0, 400, 300)};
  VLLoading& overlay = host.add<VLLoading>();

  void SetUp() override {
    overlay.centerInSuperview();
    time.runUntilIdle();
  }
  // Lets every fade and posted step finish.
  void settle() { time.advance(1); }
  bool showsLoadingLook() const {
    return overlay.loader->isAnimating() && !overlay.subtitle->isHidden() &&
           overlay.centerIcon->alpha() == 0 && overlay.doneButton->alpha() == 0;
  }
};

TEST_F(LoadingFixture, StartsHiddenAtItsFixedSizeAndCentredInItsHost) {
  EXPECT_TRUE(overlay.isHidden());
  EXPECT_EQ(overlay.alpha(), 0);
  EXPECT_EQ(overlay.frame().size, Size(VLLoading::kWidth, VLLoading::kHeight));
  EXPECT_EQ(overlay.center(), Point(200, 150));
}

TEST_F(LoadingFixture, StartShowsTheGivenOrDefaultTexts) {
  struct Case {
    std::optional<std::string> title, subtitle;
    std::string shownTitle, shownSubtitle;
  };
  const std::vector<Case> cases{
      {std::nullopt, std::nullopt, "Loading...", "One moment please..."},
      {std::nullopt, "Saving spells", "Loading...", "Saving spells"},
      {"Importing", "Batch 2 of 3", "Importing", "Batch 2 of 3"},
  };
  // The cases share one overlay without a stop between them, so each start must also replace the
  // texts of the one before.
  for (const Case& c : cases) {
    overlay.startAnimating(c.title, c.subtitle);
    settle();
    EXPECT_EQ(overlay.title->text(), c.shownTitle);
    EXPECT_EQ(overlay.subtitle->text(), c.shownSubtitle);
    EXPECT_FALSE(overlay.isHidden());
    EXPECT_EQ(overlay.alpha(), 1);
    EXPECT_TRUE(overlay.isLoading());
    EXPECT_TRUE(showsLoadingLook());
  }
}

TEST_F(LoadingFixture, DoneStateAndTheDoneButtonDismiss) {
  overlay.startAnimating();
  settle();
  overlay.showDone();
  settle();
  EXPECT_FALSE(overlay.loader->isAnimating());
  EXPECT_TRUE(overlay.subtitle->isHidden());
  EXPECT_EQ(overlay.centerIcon->alpha(), 1);
  EXPECT_EQ(overlay.doneButton->alpha(), 1);
  EXPECT_EQ(overlay.title->text(), "Loading...") << "the title stays";
  EXPECT_TRUE(overlay.isLoading()) << "the done state leaves the loading flag alone";

  platform::ui::input::tap(*overlay.doneButton);
  settle();
  EXPECT_TRUE(overlay.isHidden());
  EXPECT_FALSE(overlay.isLoading());
  EXPECT_TRUE(showsLoadingLook()) << "reset for the next start";
}

TEST_F(LoadingFixture, AStartDuringTheStopsFadeIsStillHiddenByTheStop) {
  overlay.startAnimating();
  settle();
  overlay.stopAnimating();
  // Lands inside the stop's fade; the hide already under way still wins over the new start.
  time.advance(0.05);
  overlay.startAnimating();
  settle();
  EXPECT_TRUE(overlay.isHidden());
}

TEST_F(LoadingFixture, TimeOutRunsOnlyWhileTheOverlayShows) {
  int calls = 0;
  overlay.startAnimating();
  overlay.timeOutAfter(0, [&] { ++calls; });
  time.runUntilIdle();
  EXPECT_EQ(calls, 1) << "0 seconds: the next turn of the main queue";

  // Captures from here on, so only the second time out can add a line.
  platform::foundation::LogCapture log;
  overlay.timeOutAfter(2, [&] { ++calls; });
  // Stopped before the 2 seconds are up, so the time out logs a line instead of calling back.
  overlay.stopAnimating();
  time.advance(3);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(log.lines(), std::vector<std::string>{"not visible/already stopped"});
}

TEST_F(LoadingFixture, ASizeChangeRecentresInTheHostsOwnArea) {
  // The host is not at its superview's origin: its own area decides, not its centre point.
  host.setFrame(Rect(100, 50, 600, 500));
  platform::foundation::NotificationCenter::defaultCenter().post("ViewTransitionedNotification");
  time.runUntilIdle();
  // Half of 600 by 500. The host's centre in its superview is (100 + 300, 50 + 250) = (400, 300),
  // which would be the wrong answer here.
  EXPECT_EQ(overlay.center(), Point(300, 250));
}

TEST(LoadingWithoutHostTest, CentringWithoutASuperviewLeavesItWhereItIsSilently) {
  platform::ui::input::VirtualTime time;
  platform::foundation::LogCapture log;
  VLLoading orphan(Rect(10, 20, 0, 0));
  orphan.centerInSuperview();
  time.runUntilIdle();
  // The origin stays at (10, 20) while the empty size gives way to the fixed one.
  EXPECT_EQ(orphan.frame(), Rect(10, 20, VLLoading::kWidth, VLLoading::kHeight));
  EXPECT_TRUE(log.lines().empty());
}

TEST_F(LoadingFixture, CenterOnFollowsTheGivenView) {
  auto& anchor = host.add<View>(Rect(20, 30, 100, 60));
  overlay.centerOn(anchor);
  host.layoutIfNeeded();
  // The anchor's centre is (20 + 50, 30 + 30) = (70, 60); less half of 200 by 150, the origin is
  // (-30, -15), outside the host.
  EXPECT_EQ(overlay.frame(), Rect(70 - 100, 60 - 75, VLLoading::kWidth, VLLoading::kHeight));
}

// A cover that first comes into sight in the middle of a screen's slide rasterises none of the texts
// it shows when given none, once its glyphs were drawn ahead.
TEST_F(LoadingFixture, ACoverWithItsOwnTextsDrawsNoGlyphOnceItsGlyphsWereDrawnAhead) {
  VLLoading::drawGlyphsAhead(1);
  // The drawing ahead waits as an idle task, so it has to run before the overlay is started and
  // rendered.
  ASSERT_TRUE(platform::services::MainQueue::main().runIdleTasks());
  overlay.startAnimating();
  settle();
  ASSERT_EQ(overlay.title->text(), "Loading...");
  ASSERT_EQ(overlay.subtitle->text(), "One moment please...");
  // Counted after the fades, so that a difference could come only from the rendering below.
  const std::size_t before = platform::ui::testing::renderedGlyphs();
  (void)overlay.renderedImage();
  EXPECT_EQ(platform::ui::testing::renderedGlyphs(), before);
}

} // namespace
} // namespace quorin
