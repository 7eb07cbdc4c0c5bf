#include "platform/ui/image_view.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>
#include <utility>

#include <QHash>
#include <QPainter>

#include "platform/ui/widget_clip.h"

namespace platform::ui {

using graphics::Rect;
using graphics::Size;

Rect imageRect(ContentMode mode, Size imageSize, const Rect& bounds) {
  const auto centred = [&](Size size) {
    return Rect{bounds.midX() - size.width / 2, bounds.midY() - size.height / 2, size.width, size.height};
  };
  if (imageSize.width <= 0 || imageSize.height <= 0) return {bounds.center(), {0, 0}};
  const double scaleX = bounds.width() / imageSize.width;
  const double scaleY = bounds.height() / imageSize.height;
  switch (mode) {
  case ContentMode::scaleToFill:
    return bounds;
  case ContentMode::scaleAspectFit: {
    const double scale = std::min(scaleX, scaleY);
    return centred({imageSize.width * scale, imageSize.height * scale});
  }
  case ContentMode::scaleAspectFill: {
    const double scale = std::max(scaleX, scaleY);
    return centred({imageSize.width * scale, imageSize.height * scale});
  }
  case ContentMode::center:
    return centred(imageSize);
  }
  return bounds;
}

namespace {

// A template image in its tint, made once and shared by every view: a scroll step repaints the
// same icons in the same tints. The cache is bounded (emptied whole when full) and never torn
// down, as its images must not outlive the application.
QImage shownPixels(const graphics::Image& image, const graphics::Color& tint) {
  if (image.renderingMode() != graphics::RenderingMode::alwaysTemplate) return image.pixels();
  constexpr qsizetype kMostKept = 512;
  static auto* kept = new QHash<std::pair<qint64, quint64>, QImage>;
  std::pair<qint64, quint64> key(image.pixels().cacheKey(), tint.toQColor().rgba64());
  if (const auto found = kept->constFind(key); found != kept->cend()) return found.value();
  if (kept->size() >= kMostKept) kept->clear();
  QImage tinted = image.forDisplay(tint).pixels();
  kept->insert(key, tinted);
  return tinted;
}

// `pixels` scaled into `target` (device pixels), drawn once into an image as the painter would draw
// it there, at the same place within a pixel; the icons of a grid come back at the same sizes on
// every pass. Copying the image blends the very pixels that drawing it scaled blends. Bounded:
// emptied whole when full, never torn down.
const QImage& scaledPixels(const QImage& pixels, const QRectF& target, QPainter::RenderHints hints) {
  constexpr std::size_t kMostKept = 512;
  using Key = std::tuple<qint64, double, double, double, double, int>;
  static auto* kept = new std::map<Key, QImage>;
  const QPointF within(target.x() - std::floor(target.x()), target.y() - std::floor(target.y()));
  const Key key(pixels.cacheKey(), target.width(), target.height(), within.x(), within.y(), int(hints));
  if (const auto found = kept->find(key); found != kept->end()) return found->second;
  if (kept->size() >= kMostKept) kept->clear();
  QImage scaled(static_cast<int>(std::ceil(within.x() + target.width())),
                static_cast<int>(std::ceil(within.y() + target.height())),
                QImage::Format_ARGB32_Premultiplied);
  scaled.fill(Qt::transparent);
  {
    QPainter painter(&scaled);
    painter.setRenderHints(hints);
    painter.drawImage(QRectF(within, target.size()), pixels);
  }
  return kept->emplace(key, std::move(scaled)).first->second;
}

} // namespace

void drawImage(QPainter& painter, const graphics::Image& image, const Rect& rect,
               const graphics::Color& tint) {
  if (image.isEmpty() || rect.isEmpty()) return;
  const QTransform& device = painter.deviceTransform();
  const QRectF target = device.mapRect(rect.toQt());
  const QImage pixels = shownPixels(image.sharpAt(QSize(static_cast<int>(std::ceil(target.width())),
                                                        static_cast<int>(std::ceil(target.height())))),
                                    tint);
  const bool smooth = painter.testRenderHint(QPainter::SmoothPixmapTransform);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  // Only where nothing else shapes the blend: no clip, no opacity, no other composition.
  if (device.type() <= QTransform::TxTranslate && target.size() != QSizeF(pixels.size()) &&
      !WidgetClip::clipsWithin(painter) && painter.opacity() >= 1 &&
      painter.compositionMode() == QPainter::CompositionMode_SourceOver) {
    const QPointF at(std::floor(target.x()) - device.dx(), std::floor(target.y()) - device.dy());
    painter.drawImage(at, scaledPixels(pixels, target, painter.renderHints()));
  } else {
    painter.drawImage(rect.toQt(), pixels);
  }
  painter.setRenderHint(QPainter::SmoothPixmapTransform, smooth);
}

ImageView::ImageView(Rect frame) : View(frame) {
  setUserInteractionEnabled(false);
}

ImageView::ImageView(std::optional<graphics::Image> image) : ImageView(Rect{}) {
  const Size size = image ? image->size() : Size{};
  image_ = std::move(image);
  setFrame({0, 0, size.width, size.height});
}

void ImageView::setImage(std::optional<graphics::Image> image) {
  image_ = std::move(image);
  invalidateIntrinsicContentSize();
  update();
}

void ImageView::setContentMode(ContentMode mode) {
  contentMode_ = mode;
  update();
}

Size ImageView::intrinsicContentSize() const {
  if (!image_ || image_->isEmpty()) return {noIntrinsicMetric, noIntrinsicMetric};
  return image_->size();
}

Size ImageView::sizeThatFits(Size) const {
  return image_ ? image_->size() : Size{0, 0};
}

void ImageView::draw(QPainter& painter, const Rect& rect) {
  if (!image_) return;
  drawImage(painter, *image_, imageRect(contentMode_, image_->size(), rect), tintColor());
}

} // namespace platform::ui
