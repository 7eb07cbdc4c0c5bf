#include "platform/ui/focus_ring.h"

#include <QPainter>
#include <QPen>

namespace platform::ui {
namespace {

constexpr double kLine = 3;
// A thin line of the contrasting black or white on each side of the tint's, so that a ring in a
// control's tint shows on any ground (a white title's tint on a white page).
constexpr double kHalo = 1;
constexpr double kOutset = kLine + kHalo;
constexpr double kCorner = 6;
constexpr double kLightTint = 0.5;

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
  const double inset = kHalo + kLine / 2;
  const QRectF line(rect.minX() + inset, rect.minY() + inset, rect.width() - 2 * inset,
                    rect.height() - 2 * inset);
  const graphics::Color halo =
      tint_.relativeLuminance() > kLightTint ? graphics::Color::black() : graphics::Color::white();
  painter.setPen(QPen(halo.toQColor(), kLine + 2 * kHalo));
  painter.drawRoundedRect(line, kCorner, kCorner);
  painter.setPen(QPen(tint_.toQColor(), kLine));
  painter.drawRoundedRect(line, kCorner, kCorner);
  painter.restore();
}

} // namespace platform::ui
