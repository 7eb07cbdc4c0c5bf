/*
 * Puts the search modal over a host controller's view and takes it away again. Both ways of
 * showing set starting frames and zero alphas before handing over to `fadeIn`, which animates
 * backdrop and body separately. `dismiss` moves the body out at the bottom, then removes and
 * deletes the modal, so callers must not keep using a plain pointer to it.
 */
#include "framework/ui/vl_search_modal.h"

#include <QPointer>

#include "framework/kit/alert_host.h"
#include "framework/ui/vl_search_alert_view.h"
#include "platform/services/main_queue.h"
#include "platform/ui/application.h"
#include "platform/ui/application_delegate.h"
#include "platform/ui/key_view_loop.h"
#include "platform/ui/presentation.h"
#include "platform/ui/view_controller.h"
#include "platform/ui/window.h"

namespace quorin {

namespace {

using platform::graphics::Point;
using platform::graphics::Rect;
using platform::ui::ViewController;
using platform::ui::Window;

} // namespace

ViewController* searchModalHost() {
  if (ViewController* controller = alertHostController()) return controller;
  const Window* window = delegateWindow();
  return window == nullptr ? nullptr : window->rootViewController();
}

platform::graphics::Size searchModalHostSize() {
  return alertHostRect().size;
}

void VLSearchModal::show() {
  ViewController* host = searchModalHost();
  const Rect hostBounds = host == nullptr ? Rect() : host->view()->bounds();
  setFrame(hostBounds);
  backgroundView->setFrame(hostBounds);
  backgroundView->setAlpha(0);
  view->setAlpha(0);
  // Starts the body `kEntranceDrop` away from its resting centre; `fadeIn` moves it back.
  view->setCenter({center().x, center().y + kEntranceDrop});
  if (host != nullptr) {
    host->view()->addSubview(this);
    host->view()->bringSubviewToFront(this);
  }
  fadeIn();
}

void VLSearchModal::showUsing(ViewController* controller) {
  if (controller == nullptr) {
    show();
    return;
  }
  const Rect hostBounds = controller->view()->bounds();
  setFrame(hostBounds);
  backgroundView->setAlpha(0);
  backgroundView->setFrame(hostBounds);
  view->setAlpha(0);
  // Filling the host's bounds already centres the body, so `fadeIn` changes its alpha without
  // moving it.
  view->setFrame(hostBounds);
  controller->view()->addSubview(this);
  controller->view()->bringSubviewToFront(this);
  fadeIn();
}

void VLSearchModal::fadeIn() {
  // The guarded pointer turns null if the modal is deleted before an animation block runs.
  QPointer<VLSearchModal> self = this;
  const Point resting = center();
  View::animate(kBackdropFadeIn, [self] {
    if (self) self->backgroundView->setAlpha(kBackdropAlpha);
  });
  View::animate(kBodyEntrance, [self, resting] {
    if (!self) return;
    self->view->setAlpha(1);
    self->view->setCenter(resting);
  });
  // The search is what the user types first: the close and confirm icons beside the title do not
  // come before it.
  platform::ui::KeyViewLoop::beginEditingAtOpening(*view, {view->cancel, view->confirm});
}

void VLSearchModal::dismiss() {
  setLeaving(true);
  QPointer<VLSearchModal> self = this;
  View::animate(kExitDuration, [self] {
    if (self) self->backgroundView->setAlpha(0);
  });
  // Puts the body's top edge on the modal's bottom edge: with a modal 800 high and a body 600
  // high, the centre goes to 800 + 300 = 1100.
  const Point below{center().x, frame().height() + view->frame().height() / 2};
  View::animateSpring(
      kExitDuration, 0, kExitDamping, kExitVelocity, {},
      [self, below] {
        if (self) self->view->setCenter(below);
      },
      [self](bool) {
        // If `dismiss` ran twice, the second completion finds no superview and stops, so deletion
        // is queued only once.
        if (!self || self->superview() == nullptr) return;
        self->removeFromSuperview();
        // Freed on a later turn, once the animation that called this is done with it.
        platform::services::MainQueue::main().async([self] { delete self.data(); });
      });
}

} // namespace quorin
