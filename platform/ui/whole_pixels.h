#pragma once

// Whether a rectangle lands on whole device pixels: there filling it covers each pixel wholly or
// not at all, so a fill of one colour gives the pixels any drawing of that colour over it gives.

#include <QPainter>
#include <QTransform>

#include "platform/graphics/geometry.h"

namespace platform::ui {

/// Whether `rect` maps to whole device pixels through `toDevice` (a scale at most).
bool onWholePixels(const QTransform& toDevice, const graphics::Rect& rect);
bool onWholePixels(const QPainter& painter, const graphics::Rect& rect);

} // namespace platform::ui
