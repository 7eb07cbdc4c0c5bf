/*
 * Gives GoogleTest printers for points, sizes and rectangles, and lets tests compare computed
 * geometry without demanding equal doubles.
 */
#pragma once

// Readable geometry in test failure messages, and comparison within rounding error.

#include <cmath>
#include <ostream>

#include "platform/graphics/geometry.h"

namespace platform::graphics {

// GoogleTest finds these overloads by argument type, so they must stay in the namespace of the
// geometry types.
inline void PrintTo(const Point& point, std::ostream* out) {
  *out << "(" << point.x << ", " << point.y << ")";
}
inline void PrintTo(const Size& size, std::ostream* out) {
  *out << size.width << " x " << size.height;
}
inline void PrintTo(const Rect& rect, std::ostream* out) {
  *out << "(" << rect.minX() << ", " << rect.minY() << ", " << rect.width() << ", " << rect.height() << ")";
}

inline bool nearlyEqual(Point a, Point b, double tolerance = 1e-9) {
  // The tolerance is absolute, applies per coordinate and includes its bound; NaN is never near
  // anything.
  return std::abs(a.x - b.x) <= tolerance && std::abs(a.y - b.y) <= tolerance;
}
inline bool nearlyEqual(const Rect& a, const Rect& b, double tolerance = 1e-9) {
  return nearlyEqual(a.origin, b.origin, tolerance) && std::abs(a.width() - b.width()) <= tolerance &&
         std::abs(a.height() - b.height()) <= tolerance;
}

} // namespace platform::graphics
