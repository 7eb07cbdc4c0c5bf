#include "sheets/vle_sheet_modal.h"

#include <QPointer>

#include "platform/services/main_queue.h"
#include "platform/ui/animator.h"
#include "platform/ui/backdrop_tap_gesture_recognizer.h"
#include "platform/ui/key_view_loop.h"
#include "platform/ui/keyboard_notifications.h"
#include "platform/ui/tap_gesture_recognizer.h"
#include "sheets/kit/alert_host.h"
#include "sheets/kit/view_transition_singleton.h"

namespace vle {

namespace foundation = platform::foundation;
using platform::graphics::Color;
using platform::graphics::Point;
using platform::graphics::Rect;
using platform::services::MainQueue;
using platform::ui::KeyboardNotifications;
using platform::ui::View;

namespace {

constexpr double kBackgroundAlpha = 0.6;
constexpr double kShownBackgroundAlpha = 0.66;
constexpr double kBackgroundFade = 0.2;
constexpr double kBodyRise = 0.33;
constexpr double kBodyDrop = 5;
constexpr double kSpringVelocity = 10;
constexpr double kKeyboardShowDelay = 0.1;
constexpr double kKeyboardShowDuration = 0.3;
constexpr double kKeyboardHideDuration = 0.2;

} // namespace

Rect sheetAlertHostRect() {
  return alertHostRect();
}

VLESheetModal::VLESheetModal(Rect frame) : View(frame) {}

VLESheetModal::~VLESheetModal() = default;

void VLESheetModal::commonInit(VLESheetAlertBody& body) {
  body_ = &body;
  backgroundView = &add<View>(Rect({0, 0}, frame().size));
  backgroundView->setBackgroundColor(Color::black());
  backgroundView->setAlpha(kBackgroundAlpha);
  bringSubviewToFront(&body);
  body.setFrame(Rect(0, frame().height(), frame().width(), frame().height()));
  body.setBackgroundColor(Color::clear());
  QPointer<VLESheetModal> self = this;
  backgroundView->addGestureRecognizer(
      std::make_shared<platform::ui::BackdropTapGestureRecognizer>([self](auto&) {
        if (self) self->didTappedOnBackgroundView();
      }));
  auto& transitions = ViewTransitionSingleton::shared();
  transitionObserver = transitions.notificationCenter().observe(
      transitions.notification, nullptr,
      [self](const foundation::Notification&) {
        MainQueue::main().async([self] {
          if (!self) return;
          const auto size = sheetAlertHostRect().size;
          for (View* view :
               {static_cast<View*>(self.data()), static_cast<View*>(self->body_), self->backgroundView}) {
            Rect resized = view->frame();
            resized.size = size;
            view->setFrame(resized);
          }
        });
      },
      foundation::WeakOwner::whileAlive([self] { return !self.isNull(); }));
}

void VLESheetModal::didTappedOnBackgroundView() {
  close();
}

void VLESheetModal::close() {
  if (closing_) return;
  closing_ = true;
  if (dismissCompletion) dismissCompletion();
  dismiss();
}

void VLESheetModal::setDismiss(std::function<void()> completion) {
  dismissCompletion = std::move(completion);
}

void VLESheetModal::keyboardSetup() {
  auto& center = foundation::NotificationCenter::defaultCenter();
  QPointer<VLESheetModal> self = this;
  const auto owner = foundation::WeakOwner::whileAlive([self] { return !self.isNull(); });
  keyboardObservers_.push_back(center.observe(
      KeyboardNotifications::willShowNotification, nullptr,
      [self](const foundation::Notification& notification) {
        if (self) self->keyboardWillShow(notification);
      },
      owner));
  keyboardObservers_.push_back(center.observe(
      KeyboardNotifications::willHideNotification, nullptr,
      [self](const foundation::Notification&) {
        if (self) self->keyboardWillHide();
      },
      owner));
}

void VLESheetModal::keyboardWillShow(const foundation::Notification& notification) {
  const double keyboard = KeyboardNotifications::frameEnd(notification).value_or(Rect()).height();
  // A keyboard that takes no room (the desktop's) leaves the body where it rests.
  if (keyboard <= 0) return;
  Rect target = body_->frame();
  target.origin.y = 0;
  target.size.height = sheetAlertHostRect().height() - keyboard;
  QPointer<VLESheetAlertBody> moved = body_;
  View::animate(kKeyboardShowDuration, kKeyboardShowDelay, {}, [moved, target] { moved->setFrame(target); },
                {});
  alignBodyForKeyboard(true);
}

void VLESheetModal::keyboardWillHide() {
  Rect target = body_->frame();
  target.origin.y = backgroundView->center().y - frame().height() / 2;
  target.size.height = frame().height();
  QPointer<VLESheetAlertBody> moved = body_;
  View::animate(kKeyboardHideDuration, [moved, target] { moved->setFrame(target); });
  alignBodyForKeyboard(false);
}

void VLESheetModal::show() {
  if (View* host = alertHostView()) presentOver(*host);
}

void VLESheetModal::showUsing(platform::ui::ViewController& controller) {
  presentOver(*controller.view());
}

void VLESheetModal::presentOver(View& host) {
  host.addSubview(this);
  const Point middle{frame().width() / 2, frame().height() / 2};
  backgroundView->setAlpha(0);
  body_->setAlpha(0);
  body_->setCenter({middle.x, middle.y + kBodyDrop});
  QPointer<VLESheetModal> self = this;
  View::animate(kBackgroundFade, [self] { self->backgroundView->setAlpha(kShownBackgroundAlpha); });
  View::animate(kBodyRise, [self, middle] {
    self->body_->setCenter(middle);
    self->body_->setAlpha(1);
  });
  // A sheet that edits an entry opens on its first field.
  platform::ui::KeyViewLoop::beginEditingAtOpening(*this);
}

void VLESheetModal::layoutSubviews() {
  View::layoutSubviews();
  setClipsToBounds(true);
  if (body_ == nullptr) return;
  body_->setClipsToBounds(true);
  body_->alertBacker->setClipsToBounds(true);
  if (body_->sheet) body_->sheet->setClipsToBounds(true);
}

void VLESheetModal::dismiss() {
  closing_ = true;
  setLeaving(true);
  const Point lowered{frame().width() / 2, frame().height() / 2 + kBodyDrop};
  QPointer<VLESheetModal> self = this;
  View::animateSpring(
      kBodyRise, 0, 1, kSpringVelocity, {},
      [self, lowered] {
        self->body_->setCenter(lowered);
        self->setAlpha(0);
      },
      [self](bool) {
        if (!self) return;
        self->clearBodyDelegate();
        if (self->body_->sheet) self->body_->sheet->delegate.reset(nullptr);
        self->removeFromSuperview();
        // Deleted on a later turn: the animator is still calling this completion.
        MainQueue::main().async([self] { delete self.data(); });
      });
}

} // namespace vle
