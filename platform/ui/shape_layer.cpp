#include "platform/ui/shape_layer.h"

#include <algorithm>
#include <cmath>

#include <QPainterPathStroker>

namespace platform::ui {

void ShapeLayer::setPath(QPainterPath path) {
  path_ = std::move(path);
  changed();
}

void ShapeLayer::setFillColor(std::optional<graphics::Color> color) {
  fillColor_ = color;
  changed();
}

void ShapeLayer::setStrokeColor(std::optional<graphics::Color> color) {
  strokeColor_ = color;
  changed();
}

void ShapeLayer::setLineWidth(double width) {
  lineWidth_ = std::max(0.0, width);
  changed();
}

void ShapeLayer::setShadowColor(graphics::Color color) {
  shadowColor_ = color;
  changed();
}

void ShapeLayer::setShadowOpacity(double opacity) {
  shadowOpacity_ = std::clamp(opacity, 0.0, 1.0);
  changed();
}

void ShapeLayer::setShadowOffset(graphics::Size offset) {
  shadowOffset_ = offset;
  changed();
}

void ShapeLayer::setShadowRadius(double radius) {
  shadowRadius_ = std::max(0.0, radius);
  changed();
}

void ShapeLayer::paint(QPainter& painter) const {
  if (path_.isEmpty()) return;
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.translate(frame().minX(), frame().minY());
  if (shadowOpacity_ > 0 && shadowColor_.alpha() > 0) paintShadow(painter);
  if (fillColor_) painter.fillPath(path_, fillColor_->toQColor());
  if (strokeColor_ && lineWidth_ > 0) painter.strokePath(path_, QPen(strokeColor_->toQColor(), lineWidth_));
  painter.restore();
}

void ShapeLayer::paintShadow(QPainter& painter) const {
  const QPainterPath moved = path_.translated(shadowOffset_.width, shadowOffset_.height);
  // Rings of falling strength around the silhouette stand in for a blur of the radius.
  const int rings = static_cast<int>(std::ceil(shadowRadius_));
  const double alpha = shadowColor_.alpha() * shadowOpacity_;
  for (int ring = rings; ring >= 1; --ring) {
    QPainterPathStroker stroker;
    stroker.setWidth(2.0 * ring);
    const QPainterPath halo = stroker.createStroke(moved).united(moved);
    painter.fillPath(halo, shadowColor_.withAlpha(alpha / (rings + 1)).toQColor());
  }
  painter.fillPath(moved, shadowColor_.withAlpha(alpha / (rings + 1)).toQColor());
}

} // namespace platform::ui
