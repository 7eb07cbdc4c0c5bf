#include "platform/ui/kept_edge.h"

#include <algorithm>

#include <QPaintEngine>

#include "platform/ui/text_picture.h"
#include "platform/ui/widget_clip.h"

namespace platform::ui {

namespace {

// Grounds kept for one edge: the few places a tile's corners come to.
constexpr std::size_t kMostGrounds = 4;

} // namespace

KeptEdge::KeptEdge(QImage& image) {
  for (int y = 0; y < image.height(); ++y) {
    auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      const int alpha = qAlpha(row[x]);
      if (alpha == 0 || alpha == 255) continue;
      row[x] = 0;
      if (!runs_.empty() && runs_.back().top() == y && runs_.back().right() == x - 1)
        runs_.back().setRight(x);
      else
        runs_.emplace_back(x, y, 1, 1);
    }
  }
  region_.setRects(runs_.data(), static_cast<int>(runs_.size()));
}

std::vector<QRgb> KeptEdge::pixelsAt(const QImage& target, QPoint at) const {
  std::vector<QRgb> pixels;
  for (const QRect& run : runs_) {
    const auto* row =
        reinterpret_cast<const QRgb*>(target.constScanLine(at.y() + run.top())) + at.x() + run.left();
    pixels.insert(pixels.end(), row, row + run.width());
  }
  return pixels;
}

void KeptEdge::draw(QPainter& painter, QPoint origin, const std::function<void(QPainter&)>& fill) {
  if (isEmpty()) return;
  const auto fillAgain = [&] {
    painter.save();
    painter.setClipRegion(region_.translated(origin), Qt::IntersectClip);
    fill(painter);
    painter.restore();
  };
  const QImage* target = rasterTarget(painter);
  const QTransform& device = painter.deviceTransform();
  if (!target || target->format() != QImage::Format_ARGB32_Premultiplied ||
      device.type() > QTransform::TxTranslate)
    return fillAgain();
  const QPoint at = device.map(QPointF(origin)).toPoint();
  const QRegion onTarget = region_.translated(at);
  // Kept only while the clip lets the whole edge through: the pixels it holds back stay as they are.
  const QRegion system = WidgetClip::drawable(painter);
  if (!target->rect().contains(onTarget.boundingRect()) ||
      (!system.isEmpty() && !(onTarget - system).isEmpty()))
    return fillAgain();
  // Blending works through a row by runs of pixels from an aligned address.
  const auto bytesPerLine = static_cast<int>(target->bytesPerLine());
  const int alignment = (bytesPerLine % 16) * 16 + (at.y() * bytesPerLine + at.x() * 4) % 16;
  std::vector<QRgb> beneath = pixelsAt(*target, at);
  const auto seen = std::find_if(grounds_.begin(), grounds_.end(), [&](const Ground& ground) {
    return ground.alignment == alignment && ground.beneath == beneath;
  });
  if (seen == grounds_.end()) {
    fillAgain();
    if (grounds_.size() >= kMostGrounds) grounds_.erase(grounds_.begin());
    grounds_.push_back({alignment, std::move(beneath), pixelsAt(*target, at)});
    return;
  }
  // Written where the fill writes: into the pixels the painter draws on, which are its own.
  auto* pixels = const_cast<uchar*>(target->constBits());
  auto drawn = seen->drawn.begin();
  for (const QRect& run : runs_) {
    auto* row =
        reinterpret_cast<QRgb*>(pixels + qsizetype(at.y() + run.top()) * bytesPerLine) + at.x() + run.left();
    std::copy_n(drawn, run.width(), row);
    drawn += run.width();
  }
}

} // namespace platform::ui
