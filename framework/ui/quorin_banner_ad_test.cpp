/*
 * Drives a real banner under test time, so fades and seven-second ticks happen only when a test
 * advances the clock. Most tests first move one second, past the 0.6 seconds a change takes, so
 * that later steps of whole intervals land after a finished change rather than in the middle of
 * one.
 */
#include "framework/ui/quorin_banner_ad.h"

#include <memory>
#include <string>
#include <vector>

#include <QPointer>
#include <gtest/gtest.h>

#include "platform/foundation/log.h"
#include "platform/foundation/user_defaults.h"
#include "platform/ui/testing/virtual_time.h"

namespace quorin {
namespace {

using platform::graphics::Color;

// Counts group presses and keeps the pressed indexes in order.
struct PressLog : QuorinBannerAdDelegate {
  void bannerAdPressed(std::int64_t index) override { ads.push_back(index); }
  void bannerGroupPressed() override { ++groups; }
  std::vector<std::int64_t> ads;
  int groups = 0;
};

struct BannerFixture : ::testing::Test {
  platform::foundation::ScopedUserDefaults defaults;
  // Must be declared before the banner, whose constructor already starts a fade and the timer;
  // members are built in this order and destroyed in reverse.
  platform::ui::input::VirtualTime time;
  std::unique_ptr<QuorinBannerAd> banner =
      std::make_unique<QuorinBannerAd>(platform::graphics::Rect(0, 0, 400, 60));
};

TEST_F(BannerFixture, DefaultEntriesPointAtTheProgramsOwnPagesAndNameNoProduct) {
  ASSERT_EQ(banner->adTitles.size(), 9U);
  EXPECT_EQ(banner->adIcons.size(), 9U);
  ASSERT_EQ(banner->colors.size(), 9U);
  const QuorinBannerAd::ColorPair orange{Color::fromRgb255(241, 90, 37), Color::fromRgb255(182, 36, 13)};
  // The first three defaults name no product and so take the orange pair.
  for (std::size_t i = 0; i < 3; ++i)
    EXPECT_EQ(banner->colors[i], orange) << i;
  for (const std::string& title : banner->adTitles)
    EXPECT_EQ(title.find("Velmora"), std::string::npos) << title;
}

TEST_F(BannerFixture, TheCarouselShowsEveryEntryInTurnAndStartsOver) {
  time.advance(1);
  EXPECT_EQ(banner->title->text(), banner->adTitles[0]);
  EXPECT_DOUBLE_EQ(banner->gradiant->alpha(), 1);
  // The clock reads 8, 15 and so on, one second after each tick. Step 9 wraps round to entry 0.
  for (std::size_t step = 1; step <= 9; ++step) {
    time.advance(QuorinBannerAd::kInterval);
    EXPECT_EQ(banner->title->text(), banner->adTitles[step % 9]) << step;
  }
  EXPECT_EQ(banner->currentIndex, 0);
}

TEST_F(BannerFixture, StartingARunningCarouselAddsNoSecondTimer) {
  banner->startCarousel();
  // At 8 seconds a single timer has ticked once; a second one would have moved the index to 2.
  time.advance(QuorinBannerAd::kInterval + 1);
  EXPECT_EQ(banner->currentIndex, 1);
  banner->stopCarousel();
  time.advance(3 * QuorinBannerAd::kInterval);
  EXPECT_EQ(banner->currentIndex, 1);
}

TEST_F(BannerFixture, NewEntriesReplaceTheOldOnlyWhenEveryPlatformIsAccepted) {
  time.advance(1);
  // Valid for the nine defaults but beyond the three entries set later, which tests the wrap after
  // a replacement.
  banner->currentIndex = 7;
  const std::vector<std::string> before = banner->adTitles;
  banner->setUp(
      {{"Dice", VLSocialMediaPlatform::velmoraDice}, {"Follow us", VLSocialMediaPlatform::twitter}});
  EXPECT_EQ(banner->adTitles, before);
  // velmoraTracker is the first value past the accepted range, so it is refused like the outside
  // platform above.
  banner->setUp({{"Last product", VLSocialMediaPlatform::velmoraTracker}});
  EXPECT_EQ(banner->adTitles, before);

  banner->setUp({{"Maps", VLSocialMediaPlatform::velmoraMaps},
                 {"Sheets", VLSocialMediaPlatform::velmoraSheets},
                 {"Web", VLSocialMediaPlatform::velmoraWeb}});
  EXPECT_EQ(banner->adTitles, (std::vector<std::string>{"Maps", "Sheets", "Web"}));
  EXPECT_EQ(banner->colors[1].first, VLSocialMediaPlatform(VLSocialMediaPlatform::velmoraSheets).colors()[0]);
  EXPECT_EQ(banner->currentIndex, 7);
  time.advance(2 * QuorinBannerAd::kInterval);
  // The first refused call already stopped the timer, and the accepted one did not restart it.
  EXPECT_FALSE(banner->timer.isRunning());
  EXPECT_NE(banner->title->text(), "Maps");

  banner->startCarousel();
  time.advance(QuorinBannerAd::kInterval + 1);
  // The old 7 becomes 8, which is past three entries, so the restarted carousel begins at 0.
  EXPECT_EQ(banner->currentIndex, 0);
  EXPECT_EQ(banner->title->text(), "Maps");
}

TEST_F(BannerFixture, PressesReachTheDelegateWithTheIndexAboutToShow) {
  auto presses = std::make_shared<PressLog>();
  banner->delegate = presses;
  // At 7.05 the index is already 1, but the 0.1 second fade-out is still running and entry 0 has
  // not been replaced.
  time.advance(QuorinBannerAd::kInterval + 0.05); // after the tick, before the next entry fades in
  banner->cover->sendActions(platform::ui::ControlEvent::touchUpInside);
  EXPECT_EQ(presses->ads, std::vector<std::int64_t>{1});
  platform::foundation::LogCapture log;
  banner->groupPressed();
  EXPECT_TRUE(log.contains("groupPressed"));
  EXPECT_EQ(presses->groups, 1);
}

TEST_F(BannerFixture, TheTimerStopsOnceTheBannerIsGone) {
  platform::foundation::LogCapture log;
  banner.reset();
  EXPECT_TRUE(log.contains("deinit QuorinBannerAd"));
  // Passes two intervals in which a surviving timer would call into the destroyed banner; the test
  // passes by getting through them.
  time.advance(2 * QuorinBannerAd::kInterval);
}

} // namespace
} // namespace quorin
