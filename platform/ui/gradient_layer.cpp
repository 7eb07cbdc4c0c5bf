/*
 * Turns a list of colours with optional locations into a Qt linear gradient and fills the layer's
 * frame with it. Each setter stores its value and calls `changed()`. Painting goes through
 * `brush()`, which maps the unit end points onto the current frame and takes the ramp from
 * `stops()`, cut to 0...1.
 */
#include "platform/ui/gradient_layer.h"

#include <algorithm>

#include <QLinearGradient>

namespace platform::ui {
namespace {

struct Stop {
  double location;
  QColor color;
};

// `colorAt` passes an `at` above `from` and no further than `to`, so t lies in (0, 1]. With black
// at -1 and white at 1, `at` 0 gives t = 1 / 2, a middle grey.
QColor mixed(const Stop& from, const Stop& to, double at) {
  const double span = to.location - from.location;
  const double t = span == 0 ? 0 : (at - from.location) / span;
  auto mix = [t](double a, double b) { return a + (b - a) * t; };
  return QColor::fromRgbF(
      mix(from.color.redF(), to.color.redF()), mix(from.color.greenF(), to.color.greenF()),
      mix(from.color.blueF(), to.color.blueF()), mix(from.color.alphaF(), to.color.alphaF()));
}

// The colour the ramp has at `at`: the end colours hold beyond the first and last stop.
QColor colorAt(const std::vector<Stop>& stops, double at) {
  if (at <= stops.front().location) return stops.front().color;
  for (std::size_t i = 1; i < stops.size(); ++i) {
    if (at <= stops[i].location) return mixed(stops[i - 1], stops[i], at);
  }
  return stops.back().color;
}

} // namespace

void GradientLayer::setColors(std::vector<graphics::Color> colors) {
  colors_ = std::move(colors);
  changed();
}
void GradientLayer::setLocations(std::vector<double> locations) {
  locations_ = std::move(locations);
  changed();
}
void GradientLayer::setStartPoint(graphics::Point point) {
  startPoint_ = point;
  changed();
}
void GradientLayer::setEndPoint(graphics::Point point) {
  endPoint_ = point;
  changed();
}

QGradientStops GradientLayer::stops() const {
  QGradientStops result;
  if (colors_.empty()) return result;
  std::vector<Stop> stops;
  // A count that differs from the colours' selects even spacing, so colours and locations can be
  // set in either order without reading past `locations_`. Three colours land on 0, 0.5 and 1; a
  // lone colour takes 0, which avoids dividing by 0.
  const bool even = locations_.size() != colors_.size();
  for (std::size_t i = 0; i < colors_.size(); ++i) {
    const double location =
        even ? (colors_.size() == 1 ? 0.0 : double(i) / double(colors_.size() - 1)) : locations_[i];
    stops.push_back({location, colors_[i].toQColor()});
  }
  // `colorAt` needs ascending locations. The stable sort keeps colours at one location in their
  // given order, so a hard edge inside the ramp does not flip.
  std::stable_sort(stops.begin(), stops.end(),
                   [](const Stop& a, const Stop& b) { return a.location < b.location; });
  result.append({0.0, colorAt(stops, 0.0)});
  for (const Stop& stop : stops) {
    if (stop.location > 0 && stop.location < 1) result.append({stop.location, stop.color});
  }
  result.append({1.0, colorAt(stops, 1.0)});
  return result;
}

std::optional<QBrush> GradientLayer::brush() const {
  if (colors_.empty()) return std::nullopt;
  auto at = [this](graphics::Point unit) {
    const graphics::Rect area = frame();
    return QPointF(area.minX() + unit.x * area.width(), area.minY() + unit.y * area.height());
  };
  QLinearGradient gradient(at(startPoint_), at(endPoint_));
  gradient.setStops(stops());
  return QBrush(gradient);
}

void GradientLayer::paint(QPainter& painter) const {
  if (auto fill = brush()) painter.fillRect(frame().toQt(), *fill);
}

} // namespace platform::ui
