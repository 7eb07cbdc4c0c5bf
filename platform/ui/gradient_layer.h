#pragma once

// A linear gradient drawn over a rectangle of its view. Colours sit at `locations` (fractions of
// the way from `startPoint` to `endPoint`, both in unit coordinates of the frame); with no
// locations the colours are spread evenly. Locations outside 0...1 are allowed: the part of the
// ramp that falls inside the frame is drawn, beyond the last location the last colour holds.

#include <optional>
#include <vector>

#include <QBrush>

#include "platform/graphics/color.h"
#include "platform/graphics/geometry.h"
#include "platform/ui/sublayer.h"

namespace platform::ui {

class GradientLayer : public Sublayer {
public:
  const std::vector<graphics::Color>& colors() const { return colors_; }
  void setColors(std::vector<graphics::Color> colors);
  const std::vector<double>& locations() const { return locations_; }
  void setLocations(std::vector<double> locations);
  graphics::Point startPoint() const { return startPoint_; }
  void setStartPoint(graphics::Point point);
  graphics::Point endPoint() const { return endPoint_; }
  void setEndPoint(graphics::Point point);

  /// The colour stops within 0...1 that draw this gradient, colours interpolated at the ends
  /// where the locations run past them.
  QGradientStops stops() const;
  /// The brush for painting `frame()` in its view's coordinates; none without colours.
  std::optional<QBrush> brush() const;
  void paint(QPainter& painter) const override;

private:
  std::vector<graphics::Color> colors_;
  std::vector<double> locations_;
  graphics::Point startPoint_{0.5, 0};
  graphics::Point endPoint_{0.5, 1};
};

} // namespace platform::ui
