/*
 * Runs the entrance, the exit and the self-deletion that the full-window modals share. A subclass
 * first sets up the backdrop and places its body. presentOn then attaches the modal and starts
 * both entrance animations, while animateDismissal, reached through dismiss or a tap on the
 * backdrop, plays the exit and ends in deletion. The callbacks hold a QPointer, which becomes null
 * once the modal is destroyed, so a late callback does nothing.
 */
#include "framework/ui/viewers/viewer_modal.h"

#include <QPointer>

#include "framework/kit/view_transition_singleton.h"
#include "platform/graphics/color.h"
#include "platform/services/main_queue.h"
#include "platform/ui/application.h"
#include "platform/ui/application_delegate.h"
#include "platform/ui/backdrop_tap_gesture_recognizer.h"
#include "platform/ui/tap_gesture_recognizer.h"
#include "platform/ui/window.h"

namespace quorin {

using platform::graphics::Point;
using platform::graphics::Rect;

void setViewSize(platform::ui::View& view, platform::graphics::Size size) {
  view.setFrame(Rect{view.frame().origin, size});
}

ViewerModal::ViewerModal(Rect frame) : View(frame), backgroundView(&add<View>()) {}

ViewerModal::~ViewerModal() = default;

void ViewerModal::setUpBackground() {
  View& background = *backgroundView;
  background.setFrame(frame());
  background.setBackgroundColor(platform::graphics::Color::black());
  background.setAlpha(kInitialBackgroundAlpha);
  QPointer<ViewerModal> self = this;
  background.addGestureRecognizer(std::make_shared<platform::ui::BackdropTapGestureRecognizer>([self](auto&) {
    if (self) self->animateDismissal();
  }));
}

void ViewerModal::placeBody(View& body) {
  body.setFrame(Rect{{0, frame().height()}, frame().size});
  body.setBackgroundColor(platform::graphics::Color::clear());
  // Kept for the animations. Both presentOn and animateDismissal dereference it, so a body must be
  // placed before either runs.
  body_ = &body;
}

void ViewerModal::presentOn(View* host, bool bringToFront) {
  backgroundView->setAlpha(0);
  body_->setAlpha(0);
  // Read before the body is moved, as the place to return to. In a 400 by 800 frame at the origin
  // the body starts at (200, 405) and settles at (200, 400).
  const Point resting = center();
  body_->setCenter({resting.x, resting.y + kEntranceDrop});
  if (host != nullptr) {
    host->addSubview(this);
    if (bringToFront) host->bringSubviewToFront(this);
  }
  QPointer<ViewerModal> self = this;
  View::animate(kBackgroundFadeIn, [self] {
    if (self) self->backgroundView->setAlpha(kShownBackgroundAlpha);
  });
  View::animate(kBodyEntrance, [self, resting] {
    if (!self) return;
    self->body_->setAlpha(1);
    self->body_->setCenter(resting);
  });
}

void ViewerModal::dismiss() {
  animateDismissal();
}

void ViewerModal::animateDismissal() {
  QPointer<ViewerModal> self = this;
  View::animate(kExitDuration, [self] {
    if (self) self->backgroundView->setAlpha(0);
  });
  // Puts the body's top on the bottom edge: with both 800 high, the centre goes to 800 + 400 =
  // 1200.
  const Point below{center().x, frame().height() + body_->frame().height() / 2};
  View::animateSpring(
      kExitDuration, 0, kExitDamping, kExitVelocity, {},
      [self, below] {
        if (self) self->body_->setCenter(below);
      },
      [self](bool) {
        // Closing twice runs this twice. The second run finds no superview and returns, so only
        // one deletion is queued.
        if (!self || self->superview() == nullptr) return;
        self->removeFromSuperview();
        // Freed on a later turn, once the animation that called this is done with it.
        platform::services::MainQueue::main().async([self] { delete self.data(); });
      });
}

void ViewerModal::addTransitionObserver() {
  QPointer<ViewerModal> self = this;
  transitionObserver_ = platform::foundation::NotificationCenter::defaultCenter().observe(
      ViewTransitionSingleton::shared().notification, nullptr,
      [self](const platform::foundation::Notification&) {
        if (self) self->ViewDidTransitionRectToSize();
      },
      platform::foundation::WeakOwner::whileAlive([self] { return !self.isNull(); }));
}

} // namespace quorin
