// The banner over a screen: where its dialog sits after a rotation, and the three ways it leaves.

#include "app/ui/vl_banner_alert.h"

#include "framework/utility/quorin.h"
#include "platform/foundation/notification_center.h"
#include "platform/ui/device.h"
#include "platform/ui/keyboard_notifications.h"
#include "platform/ui/testing/screen_test_fixture.h"

#include <QPointer>
#include <functional>
#include <gtest/gtest.h>

namespace velmora {
namespace {

using platform::graphics::Rect;

// Each banner made here deletes itself once dismissed, so a test needs a new one for every exit it
// tries.
class BannerAlertTest : public platform::ui::testing::ScreenTest {
protected:
  VLBannerAlert& showBanner() {
    auto& banner = root().view()->add<VLBannerAlert>(Rect{0, 0, 100, 100});
    // Starts away from the expected place on both axes, so a rotation that moves only one of them
    // fails the test.
    banner.dialogView.setFrame({10, 300, 280, 90});
    banner.contentLabel.setText("Saved to your library");
    return banner;
  }
};

TEST_F(BannerAlertTest, AfterARotationItCoversTheScreenWithTheDialogCentredAtTheTop) {
  forEachLook([this](const platform::ui::testing::Look&) {
    VLBannerAlert& banner = showBanner();
    banner.rotated();
    settle();
    const Rect screen = platform::ui::Device::current().screenBounds();
    EXPECT_EQ(banner.frame(), Rect(0, 0, screen.width(), screen.height()));
    EXPECT_EQ(banner.backgroundView.frame(), banner.bounds());
    const double top =
        quorin::Quorin::constants::hasNotch() ? VLBannerAlert::kNotchTop : VLBannerAlert::kPlainTop;
    // 140 is half the 280 width set in showBanner; the size itself must survive the rotation.
    EXPECT_EQ(banner.dialogView.frame(), Rect(screen.width() / 2 - 140, top, 280, 90));
    snapshot("rotated");
  });
}

TEST_F(BannerAlertTest, ABackgroundTapAButtonAndTheKeyboardLeavingAllTakeItAway) {
  const std::function<void(VLBannerAlert&)> ways[] = {
      [this](VLBannerAlert& banner) { tap(banner.backgroundView); },
      [](VLBannerAlert& banner) { banner.buttonPressed(); },
      [](VLBannerAlert&) {
        // Posted through the default centre, where the banner's constructor registered its
        // observer, so the whole route is exercised rather than keyboardWillHide alone.
        platform::foundation::NotificationCenter::defaultCenter().post(
            platform::ui::KeyboardNotifications::willHideNotification);
      },
  };
  for (const auto& leave : ways) {
    VLBannerAlert& banner = showBanner();
    banner.rotated();
    settle();
    // Goes null when the banner is destroyed, which is how the test sees the deletion without
    // touching freed memory.
    QPointer<VLBannerAlert> alive = &banner;
    leave(banner);
    // Shorter than the 0.33 exit, so the fade has begun but the banner must still exist.
    settle(0.1);
    // Has to be fatal: the next line uses the banner reference, which would dangle if the banner
    // were already gone.
    ASSERT_TRUE(alive);
    EXPECT_LT(banner.backgroundView.presentedAlpha(), 1);
    settle();
    EXPECT_FALSE(alive);
  }
}

} // namespace
} // namespace velmora
