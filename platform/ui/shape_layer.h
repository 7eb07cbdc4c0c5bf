#pragma once

// A path drawn as a sublayer: filled, stroked, and casting a shadow of its own. The path is in
// the coordinates of the layer's frame (its origin at the frame's top-left corner). Like the
// platform's shape layers, a new one fills with black and strokes with nothing; an empty path
// draws nothing, not even a shadow.

#include <optional>

#include <QPainterPath>

#include "platform/graphics/color.h"
#include "platform/ui/sublayer.h"

namespace platform::ui {

class ShapeLayer : public Sublayer {
public:
  const QPainterPath& path() const { return path_; }
  void setPath(QPainterPath path);
  std::optional<graphics::Color> fillColor() const { return fillColor_; }
  void setFillColor(std::optional<graphics::Color> color);
  std::optional<graphics::Color> strokeColor() const { return strokeColor_; }
  void setStrokeColor(std::optional<graphics::Color> color);
  double lineWidth() const { return lineWidth_; }
  void setLineWidth(double width);

  /// The shadow is the path's silhouette moved by the offset, in the shadow colour at the
  /// shadow's opacity, its edge softened over the radius.
  graphics::Color shadowColor() const { return shadowColor_; }
  void setShadowColor(graphics::Color color);
  double shadowOpacity() const { return shadowOpacity_; }
  void setShadowOpacity(double opacity);
  graphics::Size shadowOffset() const { return shadowOffset_; }
  void setShadowOffset(graphics::Size offset);
  double shadowRadius() const { return shadowRadius_; }
  void setShadowRadius(double radius);

  void paint(QPainter& painter) const override;

private:
  void paintShadow(QPainter& painter) const;

  QPainterPath path_;
  std::optional<graphics::Color> fillColor_ = graphics::Color::black();
  std::optional<graphics::Color> strokeColor_;
  double lineWidth_ = 1;
  graphics::Color shadowColor_ = graphics::Color::black();
  double shadowOpacity_ = 0;
  graphics::Size shadowOffset_{0, -3};
  double shadowRadius_ = 3;
};

} // namespace platform::ui
