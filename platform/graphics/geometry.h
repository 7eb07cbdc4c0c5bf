#pragma once

// Plane geometry in points (1 point = 1 logical pixel). Plain values with exact equality; the
// view layer converts to Qt's types only where it paints or handles events.

#include <algorithm>

#include <QPointF>
#include <QRectF>
#include <QSizeF>

namespace platform::graphics {

struct Point {
  double x = 0;
  double y = 0;
  friend constexpr bool operator==(Point, Point) = default;
  constexpr Point operator+(Point other) const { return {x + other.x, y + other.y}; }
  constexpr Point operator-(Point other) const { return {x - other.x, y - other.y}; }
  QPointF toQt() const { return {x, y}; }
  static Point fromQt(QPointF point) { return {point.x(), point.y()}; }
};

struct Size {
  double width = 0;
  double height = 0;
  friend constexpr bool operator==(Size, Size) = default;
  QSizeF toQt() const { return {width, height}; }
};

/// Distances inward from each edge of a rectangle.
struct EdgeInsets {
  double top = 0;
  double left = 0;
  double bottom = 0;
  double right = 0;
  friend constexpr bool operator==(EdgeInsets, EdgeInsets) = default;
};

struct Rect {
  Point origin;
  Size size;

  constexpr Rect() = default;
  constexpr Rect(Point origin, Size size) : origin(origin), size(size) {}
  constexpr Rect(double x, double y, double width, double height) : origin{x, y}, size{width, height} {}
  friend constexpr bool operator==(const Rect&, const Rect&) = default;

  constexpr double minX() const { return origin.x; }
  constexpr double minY() const { return origin.y; }
  constexpr double maxX() const { return origin.x + size.width; }
  constexpr double maxY() const { return origin.y + size.height; }
  constexpr double midX() const { return origin.x + size.width / 2; }
  constexpr double midY() const { return origin.y + size.height / 2; }
  constexpr double width() const { return size.width; }
  constexpr double height() const { return size.height; }
  constexpr Point center() const { return {midX(), midY()}; }
  constexpr bool isEmpty() const { return size.width <= 0 || size.height <= 0; }

  /// Half-open containment: the minimum edges belong to the rectangle, the maximum ones do not.
  constexpr bool contains(Point point) const {
    return point.x >= minX() && point.x < maxX() && point.y >= minY() && point.y < maxY();
  }
  constexpr Rect insetBy(EdgeInsets insets) const {
    return {origin.x + insets.left, origin.y + insets.top, size.width - insets.left - insets.right,
            size.height - insets.top - insets.bottom};
  }
  constexpr Rect offsetBy(double dx, double dy) const {
    return {origin.x + dx, origin.y + dy, size.width, size.height};
  }

  QRectF toQt() const { return {origin.x, origin.y, size.width, size.height}; }
  static Rect fromQt(const QRectF& rect) { return {rect.x(), rect.y(), rect.width(), rect.height()}; }
};

} // namespace platform::graphics
