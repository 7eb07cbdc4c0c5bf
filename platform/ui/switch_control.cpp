#include "platform/ui/switch_control.h"

#include <QPainter>
#include <QPointer>

#include "platform/ui/accessible_view.h"

namespace platform::ui {

namespace {

constexpr graphics::Color kDefaultOnTint = graphics::Color::fromRgb255(52, 199, 89);
constexpr graphics::Color kOffTrack = graphics::Color::fromRgb255(120, 120, 128, 0.16);
constexpr graphics::Color kSwitchThumbShadow = graphics::Color::fromRgb255(0, 0, 0, 0.2);
constexpr double kThumbInset = 2;
constexpr double kSwitchDisabledAlpha = 0.5;

} // namespace

SwitchControl::SwitchControl(graphics::Rect frame) : Control(frame) {}

void SwitchControl::setOn(bool on) {
  const bool changed = on_ != on;
  on_ = on;
  update();
  if (changed) announceAccessibleChange(*this, AccessibleChange::state);
}

graphics::Color SwitchControl::onTintColor() const {
  return onTint_.value_or(kDefaultOnTint);
}

void SwitchControl::setOnTintColor(std::optional<graphics::Color> color) {
  onTint_ = color;
  update();
}

graphics::Color SwitchControl::offTintColor() const {
  return offTint_.value_or(kOffTrack);
}

void SwitchControl::setOffTintColor(std::optional<graphics::Color> color) {
  offTint_ = color;
  update();
}

void SwitchControl::setThumbTintColor(graphics::Color color) {
  thumbTint_ = color;
  update();
}

void SwitchControl::endTracking(graphics::Point point) {
  const bool inside = pointInside(point);
  QPointer<SwitchControl> alive(this);
  Control::endTracking(point);
  if (!alive || !inside) return;
  setOn(!on_);
  sendActions(ControlEvent::valueChanged);
}

void SwitchControl::draw(QPainter& painter, const graphics::Rect& rect) {
  painter.save();
  if (!isEnabled()) painter.setOpacity(kSwitchDisabledAlpha);
  const double radius = rect.height() / 2;
  painter.setPen(Qt::NoPen);
  painter.setBrush((on_ ? onTintColor() : offTintColor()).toQColor());
  painter.drawRoundedRect(rect.toQt(), radius, radius);
  const double diameter = rect.height() - 2 * kThumbInset;
  const double x = on_ ? rect.maxX() - kThumbInset - diameter : rect.minX() + kThumbInset;
  const QRectF thumb(x, rect.minY() + kThumbInset, diameter, diameter);
  painter.setBrush(kSwitchThumbShadow.toQColor());
  painter.drawEllipse(thumb.translated(0, 1));
  painter.setBrush(thumbTint_.toQColor());
  painter.drawEllipse(thumb);
  painter.restore();
}

} // namespace platform::ui
