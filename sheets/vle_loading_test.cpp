/*
 * Runs the loading cover on virtual time, so fades and queued centring finish only when a test
 * advances the clock or drains the queue. The tests cover centring with and without a host, the
 * texts and colours of a start, the done state with its button, and recentring after a screen size
 * change.
 */
#include "sheets/vle_loading.h"

#include <gtest/gtest.h>

#include "sheets/vle_icons.h"

#include "platform/foundation/log.h"
#include "platform/foundation/notification_center.h"
#include "platform/foundation/user_defaults.h"
#include "platform/ui/appearance.h"
#include "platform/ui/testing/touch_helpers.h"
#include "platform/ui/testing/virtual_time.h"

namespace vle {
namespace {

using platform::graphics::Color;
using platform::graphics::Rect;

TEST(VLELoadingTest, StartsHiddenAndCentresOnItsHost) {
  platform::foundation::ScopedUserDefaults defaults;
  platform::ui::input::VirtualTime time;
  platform::foundation::LogCapture log;
  VLELoading orphan;
  EXPECT_TRUE(orphan.isHidden());
  EXPECT_DOUBLE_EQ(orphan.alpha(), 0);
  EXPECT_EQ(orphan.frame().size, platform::graphics::Size(200, 150));
  // This cover has no superview, so the queued block logs its message and leaves without moving
  // anything. The whole log is compared, so one extra line would fail the test.
  orphan.centerInSuperview();
  time.runUntilIdle();
  EXPECT_EQ(log.lines(), std::vector<std::string>{"failed"});

  platform::ui::View host(Rect(0, 0, 600, 400));
  auto& loader = host.add<VLELoading>();
  loader.centerInSuperview();
  time.runUntilIdle();
  EXPECT_EQ(loader.center(), platform::graphics::Point(300, 200));
}

TEST(VLELoadingTest, StartShowsTheTextsInTheAppearancesColours) {
  platform::foundation::ScopedUserDefaults defaults;
  platform::ui::ScopedInterfaceStyle style(platform::ui::InterfaceStyle::dark);
  platform::ui::input::VirtualTime time;
  VLELoading loader;
  // The title is left out and the subtitle given, which shows that each text falls back to its
  // default independently of the other.
  loader.startAnimating(std::nullopt, "Saving");
  time.advance(0.2);
  EXPECT_FALSE(loader.isHidden());
  EXPECT_DOUBLE_EQ(loader.alpha(), 1);
  EXPECT_EQ(loader.title->text(), "Loading...");
  EXPECT_EQ(loader.subtitle->text(), "Saving");
  EXPECT_EQ(loader.title->textColor(), Color::white());
  EXPECT_EQ(loader.contentView->backgroundColor(), Color::fromRgb255(53, 65, 71));
  loader.stopAnimating();
  // Longer than the 0.2 second fade, since the cover is hidden only in the fade's completion.
  time.advance(0.3);
  EXPECT_TRUE(loader.isHidden());
  EXPECT_FALSE(loader.subtitle->isHidden()) << "ready for the next start";
}

TEST(VLELoadingTest, DoneStateShowsTheDiceAndTheDoneButtonDismisses) {
  platform::foundation::ScopedUserDefaults defaults;
  platform::ui::input::VirtualTime time;
  VLELoading loader;
  EXPECT_EQ(loader.centerIcon->image()->pixels(), VLEIcons(VLEIcons::dice).icon().pixels());
  loader.startAnimating();
  time.advance(1);
  loader.showDone();
  time.advance(1);
  EXPECT_FALSE(loader.loader->isAnimating());
  EXPECT_TRUE(loader.subtitle->isHidden());
  EXPECT_DOUBLE_EQ(loader.centerIcon->alpha(), 1);

  // The tap takes the same way out as stopAnimating, so after the fade the spinner must run again
  // and the dice must be transparent.
  platform::ui::input::tap(*loader.doneButton);
  time.advance(1);
  EXPECT_TRUE(loader.isHidden());
  EXPECT_TRUE(loader.loader->isAnimating()) << "ready for the next start";
  EXPECT_DOUBLE_EQ(loader.centerIcon->alpha(), 0);
}

TEST(VLELoadingTest, AScreenSizeChangeRecentresTheCover) {
  platform::foundation::ScopedUserDefaults defaults;
  platform::ui::input::VirtualTime time;
  platform::ui::View host(Rect(0, 0, 600, 400));
  auto& loader = host.add<VLELoading>();
  loader.centerInSuperview();
  time.runUntilIdle();
  host.setFrame(Rect(0, 0, 300, 500));
  // The test does not call centerInSuperview again: the notification alone has to bring the cover
  // to 150, 250, the middle of the 300 × 500 host.
  platform::foundation::NotificationCenter::defaultCenter().post("ViewTransitionedNotification");
  time.runUntilIdle();
  EXPECT_EQ(loader.center(), platform::graphics::Point(150, 250));
}

} // namespace
} // namespace vle
