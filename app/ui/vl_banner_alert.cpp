/*
 * Lays out a full-screen overlay and runs its exit. The background tap, the button and the hiding
 * keyboard all go through dismiss, where one flag accepts the first request and drops later ones.
 * Animated and immediate exits share one removal step, after which the banner deletes itself on a
 * later main-queue turn. Callbacks can outlast the banner, so they hold a QPointer and check it
 * first.
 */
#include "app/ui/vl_banner_alert.h"

#include "framework/utility/quorin.h"
#include "platform/foundation/log.h"
#include "platform/services/main_queue.h"
#include "platform/ui/backdrop_tap_gesture_recognizer.h"
#include "platform/ui/device.h"
#include "platform/ui/keyboard_notifications.h"
#include "platform/ui/tap_gesture_recognizer.h"

#include <QPointer>
#include <memory>

namespace velmora {

namespace {

using platform::graphics::Point;
using platform::graphics::Rect;

constexpr double kLayoutDuration = 0.2;
constexpr double kLayoutDelay = 0.1;
constexpr double kExitDuration = 0.33;
constexpr double kExitDamping = 1;
constexpr double kExitVelocity = 10;
constexpr double kExitMargin = 20;

} // namespace

// contentLabel is built from dialogView, so dialogView must stay declared before it in the class:
// members initialise in declaration order.
VLBannerAlert::VLBannerAlert(Rect frame)
    : View(frame), backgroundView(add<platform::ui::View>()), dialogView(add<platform::ui::View>()),
      contentLabel(dialogView.add<platform::ui::Label>()) {
  QPointer<VLBannerAlert> self = this;
  backgroundView.addGestureRecognizer(
      std::make_shared<platform::ui::BackdropTapGestureRecognizer>([self](auto&) {
        if (self) self->didTappedOnBackgroundView();
      }));
  keyboardObserver_ = platform::foundation::NotificationCenter::defaultCenter().observe(
      platform::ui::KeyboardNotifications::willHideNotification, nullptr,
      [self](const platform::foundation::Notification&) {
        if (self) self->keyboardWillHide();
      });
}

VLBannerAlert::~VLBannerAlert() = default;

void VLBannerAlert::rotated() {
  const Rect screen = platform::ui::Device::current().screenBounds();
  const double top = quorin::Quorin::constants::hasNotch() ? kNotchTop : kPlainTop;
  QPointer<VLBannerAlert> self = this;
  const auto step = [self](const std::function<void(VLBannerAlert&)>& change) {
    View::animate(kLayoutDuration, kLayoutDelay, {}, [self, change] {
      if (self) change(*self);
    });
  };
  step([screen](VLBannerAlert& banner) { banner.setFrame({0, 0, screen.width(), screen.height()}); });
  step([screen](VLBannerAlert& banner) {
    banner.backgroundView.setFrame({0, 0, screen.width(), screen.height()});
  });
  step([screen, top](VLBannerAlert& banner) {
    // The size is read when the step runs and is kept. A 280-wide dialog on a 390-wide screen gets
    // its left edge at 195 - 140 = 55.
    const Rect dialog = banner.dialogView.frame();
    banner.dialogView.setFrame(
        {screen.width() / 2 - dialog.width() / 2, top, dialog.width(), dialog.height()});
  });
}

void VLBannerAlert::didTappedOnBackgroundView() {
  dismiss(true);
}

void VLBannerAlert::keyboardWillHide() {
  dismiss(true);
}

void VLBannerAlert::buttonPressed() {
  platform::foundation::log("button pressed");
  dismiss(true);
}

void VLBannerAlert::dismiss(bool animated) {
  // With no superview this returns before the flag is set, so the banner can still be dismissed
  // once it is shown. An accepted dismissal is final, as nothing resets the flag.
  if (dismissing_ || superview() == nullptr) return;
  dismissing_ = true;
  QPointer<VLBannerAlert> self = this;
  // Off the screen, then freed on a later turn, once the animation that called this is done.
  const auto leave = [self] {
    // If the banner was removed or destroyed during the animation, nothing is deleted here.
    if (!self || self->superview() == nullptr) return;
    self->removeFromSuperview();
    platform::services::MainQueue::main().async([self] { delete self.data(); });
  };
  if (!animated) return leave();
  View::animate(kExitDuration, [self] {
    if (self) self->backgroundView.setAlpha(0);
  });
  // This is a centre, not a corner: a 90-high dialog gets y = -110, which puts its bottom edge at
  // -65.
  const Point above{bounds().width() / 2, -kExitMargin - dialogView.frame().height()};
  View::animateSpring(
      kExitDuration, 0, kExitDamping, kExitVelocity, {},
      [self, above] {
        if (self) self->dialogView.setCenter(above);
      },
      [leave](bool) { leave(); });
}

} // namespace velmora
