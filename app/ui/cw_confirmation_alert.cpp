/*
 * Builds, shows and removes a full-window yes/no question. The constructor lays out the dimmed
 * background and the dialog, make adds the view to the overlay host, and show brings the dialog up
 * from below the screen to the middle. Both answers and a tap on the background end in dismiss,
 * which takes the view off its parent and deletes it on a later turn, so a plain pointer to it
 * must not be used past that. Animation and queue callbacks hold weak pointers because the view
 * may be gone when they run.
 */
#include "app/ui/cw_confirmation_alert.h"

#include "app/ui/window_overlay.h"

#include "framework/kit/view_transition_singleton.h"
#include "framework/utility/quorin.h"
#include "platform/foundation/log.h"
#include "platform/services/main_queue.h"
#include "platform/ui/backdrop_tap_gesture_recognizer.h"
#include "platform/ui/font_library.h"
#include "platform/ui/view_controller.h"
#include "platform/ui/window.h"

#include <QPointer>

#include <algorithm>
#include <array>
#include <cassert>

namespace velmora {

namespace {

using platform::graphics::Color;
using platform::graphics::Rect;

constexpr const char* kConfirmationFont = "Montserrat-Regular";
constexpr double kConfirmationButtonHeight = 50;
constexpr double kConfirmationSlide = 0.33;

struct Answer {
  const char* title;
  Color color;
};
// The index becomes the button's tag, and buttonPressed takes tag 0 as yes, so the order here
// carries meaning.
constexpr std::array<Answer, 2> kConfirmationAnswers{{
    {"Yes", Color::fromRgb255(195, 62, 55)},
    {"No", Color::fromRgb255(195, 195, 195)},
}};

} // namespace

CWConfirmationAlert::CWConfirmationAlert(const std::string& name) {
  const Rect whole = windowBounds();
  setFrame(whole);
  backgroundView = &add<platform::ui::View>(whole);
  backgroundView->setBackgroundColor(Color::black());
  backgroundView->setAlpha(kBuiltAlpha);
  backgroundView->addGestureRecognizer(std::make_shared<platform::ui::BackdropTapGestureRecognizer>(
      [this](platform::ui::GestureRecognizer&) { didTappedOnBackgroundView(); }));
  // An iPad uses half its shorter side, 384 for 768 by 1024; other devices leave 32 on each side,
  // so a width of 390 gives 326.
  dialogWidth_ =
      quorin::Quorin::actions().isIPad() ? std::min(whole.width(), whole.height()) / 2 : whole.width() - 64;
  dialogView = &add<platform::ui::View>();
  message_ = &dialogView->add<platform::ui::Label>(Rect{8, 8, dialogWidth_ - 16, 30});
  message_->setText("Delete " + name + "?");
  message_->setFont(platform::ui::FontLibrary::font(kConfirmationFont, 20));
  message_->setTextColor(Color::white());
  message_->setTextAlignment(platform::ui::TextAlignment::center);
  message_->setNumberOfLines(0);
  // A long name wraps and makes the label taller, never under 30; the buttons are placed from its
  // final frame.
  const double labelHeight = std::max(30.0, message_->sizeThatFits({dialogWidth_ - 16, 0}).height);
  message_->setFrame({8, 8, dialogWidth_ - 16, labelHeight});
  double bottom = 0;
  for (std::size_t tag = 0; tag < kConfirmationAnswers.size(); ++tag) {
    // The step of 58 is the button height of 50 plus a gap of 8. A label 30 high ends at 38, so
    // the buttons start at 46 and 104, the last ends at 154 and the dialog is 170 high.
    auto& button = dialogView->add<platform::ui::Button>(
        Rect{16, message_->frame().maxY() + 8 + static_cast<double>(tag) * 58, dialogWidth_ - 32,
             kConfirmationButtonHeight});
    button.setTitle(kConfirmationAnswers[tag].title);
    button.setTitleColor(Color::white());
    button.titleLabel()->setFont(platform::ui::FontLibrary::font(kConfirmationFont, 20));
    button.setBackgroundColor(kConfirmationAnswers[tag].color);
    button.layer().setCornerRadius(kConfirmationButtonHeight / 2);
    button.setClipsToBounds(true);
    button.setTag(static_cast<std::int64_t>(tag));
    button.addTarget(this, platform::ui::ControlEvent::touchUpInside,
                     [this](platform::ui::Control& sender) { buttonPressed(sender.tag()); });
    bottom = button.frame().maxY();
  }
  // Starts just under the window; from here on it is moved by its center alone.
  dialogView->setFrame({32, whole.height(), dialogWidth_, bottom + 16});
  dialogView->layer().setCornerRadius(6);
  dialogView->setClipsToBounds(true);
  const QPointer<CWConfirmationAlert> self(this);
  auto& singleton = quorin::ViewTransitionSingleton::shared();
  transitionObserver_ = singleton.notificationCenter().observe(
      singleton.notification, nullptr, [self](const platform::foundation::Notification&) {
        // The fit waits for a later turn, and the pointer is checked there since the alert may be
        // deleted in between.
        platform::services::MainQueue::main().async([self] {
          if (self) self->fitToWindow();
        });
      });
}

CWConfirmationAlert::~CWConfirmationAlert() {
  platform::foundation::log("deinit CWConfirmationAlert");
}

// The returned alert has no delegate yet and has not been through show, so the caller sees to
// both.
CWConfirmationAlert& CWConfirmationAlert::make(const std::string& name) {
  platform::ui::View* host = overlayHost();
  assert(host != nullptr && "a confirmation needs a window to show on");
  return host->add<CWConfirmationAlert>(name);
}

platform::graphics::Point CWConfirmationAlert::belowScreen() const {
  // Half the dialog's height past the bottom edge puts its top on that edge: 800 high with a
  // dialog of 170 gives a center at 885.
  return {bounds().midX(), bounds().height() + dialogView->bounds().height() / 2};
}

void CWConfirmationAlert::fitToWindow() {
  setFrame(windowBounds());
  backgroundView->setFrame(bounds());
  const QPointer<CWConfirmationAlert> self(this);
  View::animate(0.2, 0.1, {}, [self] {
    if (self) self->dialogView->setCenter(self->backgroundView->center());
  });
}

void CWConfirmationAlert::show(bool animated) {
  backgroundView->setAlpha(0);
  dialogView->setCenter(belowScreen());
  platform::ui::View* host = overlayHost();
  if (host == nullptr) return;
  if (superview() != host) host->addSubview(this);
  // Needed even when the host is unchanged, as other views may have been added over the alert
  // since.
  host->bringSubviewToFront(this);
  const platform::graphics::Point middle = bounds().center();
  if (!animated) {
    backgroundView->setAlpha(kShownAlpha);
    dialogView->setCenter(middle);
    return;
  }
  const QPointer<CWConfirmationAlert> self(this);
  View::animate(kConfirmationSlide, [self] {
    if (self) self->backgroundView->setAlpha(kShownAlpha);
  });
  View::animateSpring(kConfirmationSlide, 0, 0.7, 10, {}, [self, middle] {
    if (self) self->dialogView->setCenter(middle);
  });
}

void CWConfirmationAlert::dismiss(bool animated) {
  const QPointer<CWConfirmationAlert> self(this);
  const auto leave = [self](bool) {
    // After two dismiss calls the second run finds no superview and stops, so a second delete is
    // not queued.
    if (!self || self->superview() == nullptr) return;
    self->removeFromSuperview();
    // Freed on a later turn, once the animation that called this is done with it.
    platform::services::MainQueue::main().async([self] { delete self.data(); });
  };
  if (!animated) return leave(true);
  View::animate(kConfirmationSlide, [self] {
    if (self) self->backgroundView->setAlpha(0);
  });
  const platform::graphics::Point below = belowScreen();
  View::animateSpring(
      kConfirmationSlide, 0, 1, 10, {},
      [self, below] {
        if (self) self->dialogView->setCenter(below);
      },
      leave);
}

void CWConfirmationAlert::buttonPressed(std::int64_t tag) {
  // The delegate hears the answer before the alert starts to leave. Without a delegate, or with
  // another tag, the alert just closes.
  if (transferDelegate != nullptr && (tag == 0 || tag == 1)) transferDelegate->confirmationResult(tag == 0);
  dismiss(true);
}

void CWConfirmationAlert::didTappedOnBackgroundView() {
  dismiss(true);
}

} // namespace velmora
