/*
 * Maps a rectangle to device space and compares each edge of the result with its rounded value,
 * with no tolerance.
 */
#include "platform/ui/whole_pixels.h"

#include <cmath>

namespace platform::ui {

bool onWholePixels(const QTransform& toDevice, const graphics::Rect& rect) {
  // A rotated rectangle's bounding box can be whole while its real edges cut through pixels.
  if (toDevice.type() > QTransform::TxScale) return false;
  const QRectF device = toDevice.mapRect(rect.toQt());
  const auto whole = [](double value) { return value == std::round(value); };
  return whole(device.left()) && whole(device.top()) && whole(device.right()) && whole(device.bottom());
}

bool onWholePixels(const QPainter& painter, const graphics::Rect& rect) {
  return onWholePixels(painter.deviceTransform(), rect);
}

} // namespace platform::ui
