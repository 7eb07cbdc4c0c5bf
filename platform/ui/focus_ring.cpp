#include "platform/ui/focus_ring.h"

#include <QPainter>
#include <QPen>

namespace platform::ui {
namespace {

constexpr double kLine = 3;
constexpr double kOutset = 3;
constexpr double kCorner = 6;

} // namespace

FocusRing::FocusRing() {
  setUserInteractionEnabled(false);
  setBackgroundColor(graphics::Color::clear());
}

void FocusRing::surround(View& window, graphics::Rect area, graphics::Color tint) {
  tint_ = tint;
  if (superview() != &window) window.addSubview(this);
  window.bringSubviewToFront(this);
  setFrame({area.minX() - kOutset, area.minY() - kOutset, area.width() + 2 * kOutset,
            area.height() + 2 * kOutset});
  setHidden(false);
  update();
}

void FocusRing::draw(QPainter& painter, const graphics::Rect& rect) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(tint_.toQColor(), kLine));
  const double inset = kLine / 2;
  painter.drawRoundedRect(
      QRectF(rect.minX() + inset, rect.minY() + inset, rect.width() - kLine, rect.height() - kLine), kCorner,
      kCorner);
  painter.restore();
}

} // namespace platform::ui
