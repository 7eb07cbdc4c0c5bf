/*
 * Sizes the tile modals to the alert host, presents them there, and closes or resizes them. A
 * subclass hands over its sliding part through `setBody` before the modal is shown, because a
 * resize dereferences `body_`.
 */
#include "app/dm_screens/tiles/ndm_screen_tile_modal.h"

#include "framework/kit/alert_host.h"
#include "framework/utility/quorin.h"
#include "platform/services/main_queue.h"

#include <QPointer>

namespace velmora {

namespace {

using platform::graphics::Color;
using platform::graphics::Rect;
using platform::graphics::Size;

constexpr Color kViolet{0.6862745098039216, 0.40784313725490196, 0.7529411764705882};

Size tileModalWindowSize() {
  return quorin::alertHostRect().size;
}

void setSize(platform::ui::View& view, Size size) {
  view.setFrame(Rect{view.frame().origin, size});
}

} // namespace

NDMScreenTileModal::NDMScreenTileModal()
    : ViewerModal(Rect{{0, 0}, tileModalWindowSize()}),
      alertColor(quorin::Quorin::actions().getAppBaseColor().value_or(kViolet)) {
  setUpBackground();
  addTransitionObserver();
}

void NDMScreenTileModal::setBody(platform::ui::View& body) {
  placeBody(body);
  body_ = &body;
}

void NDMScreenTileModal::show() {
  presentOn(quorin::alertHostView(), true);
}

void NDMScreenTileModal::dismiss(bool animated) {
  if (animated) return animateDismissal();
  removeFromSuperview();
  // Deletion waits for the main queue, so a button handler that dismisses the alert can still
  // return through it. If something else deletes the alert first, the pointer is null and `delete`
  // does nothing.
  platform::services::MainQueue::main().async(
      [self = QPointer<NDMScreenTileModal>(this)] { delete self.data(); });
}

void NDMScreenTileModal::ViewDidTransitionRectToSize() {
  QPointer<NDMScreenTileModal> self = this;
  platform::services::MainQueue::main().async([self] {
    if (!self) return;
    const Size window = tileModalWindowSize();
    setSize(*self, window);
    setSize(*self->backgroundView, window);
    setSize(*self->body_, window);
    // The guard is repeated because the alert may be gone by the time the delayed animation runs.
    View::animate(0.2, 0.1, {}, [self] {
      if (self) self->body_->setCenter(self->backgroundView->center());
    });
  });
}

} // namespace velmora
