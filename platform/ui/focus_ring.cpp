#include "platform/ui/focus_ring.h"

#include <QPainter>
#include <QPen>
#include <QRect>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <utility>

namespace platform::ui {
namespace {

constexpr double kLine = 3;
// A thin line of the contrasting black or white on each side of the tint's, so that a ring in a
// control's tint shows on any ground (a white title's tint on a white page).
constexpr double kHalo = 1;
constexpr double kOutset = kLine + kHalo;
constexpr double kCorner = 6;
constexpr double kLightTint = 0.5;
// How far in from its edge the ring covers pixels: along an edge its lines, at a corner the curve
// inside them too.
constexpr double kEdgeDepth = kLine + 2 * kHalo;
constexpr double kCornerDepth = kEdgeDepth + kCorner / 2;

void strokeRing(QPainter& painter, const graphics::Rect& rect, graphics::Color tint) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setBrush(Qt::NoBrush);
  const double inset = kHalo + kLine / 2;
  const QRectF line(rect.minX() + inset, rect.minY() + inset, rect.width() - 2 * inset,
                    rect.height() - 2 * inset);
  const graphics::Color halo =
      tint.relativeLuminance() > kLightTint ? graphics::Color::black() : graphics::Color::white();
  painter.setPen(QPen(halo.toQColor(), kLine + 2 * kHalo));
  painter.drawRoundedRect(line, kCorner, kCorner);
  painter.setPen(QPen(tint.toQColor(), kLine));
  painter.drawRoundedRect(line, kCorner, kCorner);
  painter.restore();
}

// The parts of a ring `size` device pixels large that hold its pixels: a corner `corner` deep on
// each side, an edge between two corners `edge` deep; the whole of a ring too small for them.
std::vector<QRect> stripsOf(QSize size, int corner, int edge) {
  const int width = size.width();
  const int height = size.height();
  if (2 * corner >= width || 2 * corner >= height) return {QRect(QPoint(0, 0), size)};
  const int across = width - 2 * corner;
  const int down = height - 2 * corner;
  return {QRect(0, 0, corner, corner),
          QRect(width - corner, 0, corner, corner),
          QRect(0, height - corner, corner, corner),
          QRect(width - corner, height - corner, corner, corner),
          QRect(corner, 0, across, edge),
          QRect(corner, height - edge, across, edge),
          QRect(0, corner, edge, down),
          QRect(width - edge, corner, edge, down)};
}

} // namespace

FocusRing::FocusRing() {
  setUserInteractionEnabled(false);
  setBackgroundColor(graphics::Color::clear());
}

void FocusRing::surround(View& window, graphics::Rect area, graphics::Color tint) {
  const graphics::Rect around{area.minX() - kOutset, area.minY() - kOutset, area.width() + 2 * kOutset,
                              area.height() + 2 * kOutset};
  const bool retinted = tint != tint_;
  // Each turn of the wheel over a list that is the focused stop asks for the ring where it stands:
  // it is not painted again over the list.
  if (superview() == &window && window.subviews().back() == this && !isHidden() && frame() == around &&
      !retinted)
    return;
  tint_ = tint;
  if (superview() != &window) window.addSubview(this);
  if (window.subviews().back() != this) window.bringSubviewToFront(this);
  setFrame(around);
  setHidden(false);
  if (retinted) update();
}

void FocusRing::draw(QPainter& painter, const graphics::Rect& rect) {
  const QTransform& toDevice = painter.deviceTransform();
  // Turned or stretched (a snapshot through a transform): stroked as it stands.
  if (toDevice.type() > QTransform::TxScale || toDevice.m11() != toDevice.m22() || toDevice.m11() <= 0)
    return strokeRing(painter, rect, tint_);
  paintStrips(painter, rect);
}

void FocusRing::paintStrips(QPainter& painter, const graphics::Rect& rect) {
  const QTransform toDevice = painter.deviceTransform();
  const double scale = toDevice.m11();
  const QPointF corner = toDevice.map(rect.origin.toQt());
  const QPointF whole(std::floor(corner.x()), std::floor(corner.y()));
  const QPointF offset = corner - whole;
  const QSize size(static_cast<int>(std::ceil(offset.x() + rect.width() * scale)),
                   static_cast<int>(std::ceil(offset.y() + rect.height() * scale)));
  if (picture_.size != size || picture_.offset != offset || picture_.scale != scale ||
      picture_.tint != tint_) {
    picture_ = {size, offset, scale, tint_, {}};
    makeStrips(rect);
  }
  painter.save();
  // Device pixels, each strip landing on the whole pixels it was made for.
  painter.setTransform(toDevice.inverted() * painter.transform());
  for (const Strip& strip : picture_.strips)
    painter.drawImage(whole + QPointF(strip.at), strip.pixels);
  painter.restore();
}

void FocusRing::makeStrips(const graphics::Rect& rect) {
  const double scale = picture_.scale;
  // A pixel more for the smoothing of a ring between whole pixels.
  const auto depth = [scale](double points) { return static_cast<int>(std::ceil(points * scale)) + 1; };
  for (const QRect& part : stripsOf(picture_.size, depth(kCornerDepth), depth(kEdgeDepth))) {
    QImage pixels(part.size(), QImage::Format_ARGB32_Premultiplied);
    pixels.fill(Qt::transparent);
    {
      QPainter painter(&pixels);
      painter.setTransform(QTransform(scale, 0, 0, scale,
                                      picture_.offset.x() - part.x() - rect.minX() * scale,
                                      picture_.offset.y() - part.y() - rect.minY() * scale));
      strokeRing(painter, rect, tint_);
    }
    picture_.strips.push_back({part.topLeft(), std::move(pixels)});
  }
}

} // namespace platform::ui
