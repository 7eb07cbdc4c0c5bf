#include "platform/ui/shadow_cache.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include <QPainter>

namespace platform::ui {
namespace {

constexpr int kBoxBlurRounds = 3;

std::vector<double> shapeKey(const QPainterPath& shape) {
  std::vector<double> key;
  key.reserve(static_cast<std::size_t>(shape.elementCount()) * 3 + 1);
  key.push_back(shape.fillRule());
  for (int i = 0; i < shape.elementCount(); ++i) {
    const QPainterPath::Element element = shape.elementAt(i);
    key.insert(key.end(), {static_cast<double>(element.type), element.x, element.y});
  }
  return key;
}

// A running sum over the window keeps each pass linear in the length of the line.
void boxBlurLine(uchar* first, qsizetype step, int length, int radius, std::vector<int>& line) {
  for (int i = 0; i < length; ++i)
    line[static_cast<std::size_t>(i)] = first[i * step];
  const int window = 2 * radius + 1;
  auto at = [&](int i) { return i < 0 || i >= length ? 0 : line[static_cast<std::size_t>(i)]; };
  int sum = 0;
  for (int i = -radius - 1; i < radius; ++i)
    sum += at(i);
  for (int i = 0; i < length; ++i) {
    sum += at(i + radius) - at(i - radius - 1);
    first[i * step] = static_cast<uchar>(sum / window);
  }
}

} // namespace

void blurAlpha(QImage& mask, int radius) {
  if (radius < 1 || mask.isNull()) return;
  const int width = mask.width();
  const int height = mask.height();
  uchar* bits = mask.bits(); // detaches once for the whole blur
  const qsizetype stride = mask.bytesPerLine();
  std::vector<int> line(static_cast<std::size_t>(std::max(width, height)));
  for (int round = 0; round < kBoxBlurRounds; ++round) {
    for (int y = 0; y < height; ++y)
      boxBlurLine(bits + y * stride, 1, width, radius, line);
    for (int x = 0; x < width; ++x)
      boxBlurLine(bits + x, stride, height, radius, line);
  }
}

std::size_t ShadowCache::KeyHash::operator()(const Key& key) const {
  std::size_t hash = std::hash<double>()(key.blurRadius) ^ (std::hash<double>()(key.scale) << 1) ^
                     (std::hash<quint64>()(key.color.operator quint64()) << 2);
  for (double value : key.shape)
    hash = hash * 31 + std::hash<double>()(value);
  return hash;
}

ShadowCache& ShadowCache::shared() {
  static ShadowCache cache;
  return cache;
}

const ShadowCache::Shadow& ShadowCache::shadow(const QPainterPath& shape, double blurRadius, QColor color,
                                               double scale) {
  Key key{shapeKey(shape), blurRadius, color.rgba64(), scale};
  if (const auto found = shadows_.find(key); found != shadows_.end()) return found->second;
  if (shadows_.size() >= capacity) shadows_.clear(); // shapes of a passing animation, mostly
  return shadows_.emplace(std::move(key), make(shape, blurRadius, color, scale)).first->second;
}

// The shape is drawn into an alpha mask, blurred there (one byte a pixel), and coloured last.
ShadowCache::Shadow ShadowCache::make(const QPainterPath& shape, double blurRadius, QColor color,
                                      double scale) {
  const double margin = std::ceil(blurRadius * 2) + 1;
  const QRectF box = shape.boundingRect().adjusted(-margin, -margin, margin, margin);
  const QSize pixels(std::max(1, static_cast<int>(std::ceil(box.width() * scale))),
                     std::max(1, static_cast<int>(std::ceil(box.height() * scale))));
  QImage mask(pixels, QImage::Format_Alpha8);
  mask.fill(0);
  {
    QPainter painter(&mask);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(scale, scale);
    painter.translate(-box.topLeft());
    painter.fillPath(shape, Qt::black);
  }
  blurAlpha(mask, static_cast<int>(std::ceil(blurRadius * scale / 2)));
  QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
  image.fill(color);
  {
    QPainter painter(&image);
    painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    painter.drawImage(0, 0, mask);
  }
  return {std::move(image), box.topLeft()};
}

} // namespace platform::ui
