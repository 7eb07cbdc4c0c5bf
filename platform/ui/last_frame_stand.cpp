#include "platform/ui/last_frame_stand.h"

#include <QBackingStore>
#include <QEvent>
#include <QImage>
#include <QWidget>

#include <utility>
#include <vector>

#include "platform/ui/view.h"

namespace platform::ui {

namespace {

// The stands not ended yet; views live on the main thread.
std::vector<LastFrameStand*>& standing() {
  static std::vector<LastFrameStand*> stands;
  return stands;
}

} // namespace

bool LastFrameStand::windowKeepsPixels(QWidget& window) {
  if (!window.isVisible() || !window.updatesEnabled()) return false;
  QBackingStore* store = window.backingStore();
  QPaintDevice* device = store != nullptr ? store->paintDevice() : nullptr;
  if (device == nullptr || device->devType() != QInternal::Image) return false;
  const auto& pixels = *static_cast<const QImage*>(device);
  return !pixels.isNull() && !pixels.hasAlphaChannel();
}

void LastFrameStand::endWithin(const QWidget& drawn) {
  for (LastFrameStand* stand : std::vector<LastFrameStand*>(standing()))
    if (&stand->view_ == &drawn || drawn.isAncestorOf(&stand->view_)) stand->end();
}

LastFrameStand::LastFrameStand(View& view) : QObject(&view), view_(view) {
  standing().push_back(this);
  view_.standsOnLastFrame_ = true;
  view_.refreshOpacity();
  view_.window()->installEventFilter(this);
}

LastFrameStand::~LastFrameStand() {
  std::erase(standing(), this);
}

// Every frame of a window is drawn in its answer to an update request: the one after the view was
// added is the frame it stands in, and the stand ends once that answer is done.
bool LastFrameStand::eventFilter(QObject*, QEvent* event) {
  if (event->type() == QEvent::UpdateRequest && !std::exchange(ending_, true))
    QMetaObject::invokeMethod(this, &LastFrameStand::end, Qt::QueuedConnection);
  return false;
}

void LastFrameStand::end() {
  if (std::exchange(ended_, true)) return;
  std::erase(standing(), this);
  view_.standsOnLastFrame_ = false;
  view_.refreshOpacity();
  deleteLater();
}

} // namespace platform::ui
