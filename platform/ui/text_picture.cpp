#include "platform/ui/text_picture.h"

#include <cmath>
#include <cstring>
#include <optional>
#include <utility>
#include <vector>

#include <QCoreApplication>
#include <QHash>
#include <QImage>
#include <QPaintEngine>
#include <QPoint>
#include <QRegion>

#include "platform/services/main_queue.h"
#include "platform/ui/widget_clip.h"

namespace platform::ui {

namespace {

// Larger texts (a long wrapped description) are drawn each time rather than kept.
constexpr qsizetype kMostPixels = qsizetype(1) << 18;
// Grounds kept for one text at one place: a tile's few colours.
constexpr std::size_t kMostGrounds = 4;
constexpr qsizetype kMostKeptPixels = qsizetype(4) << 20;
constexpr qsizetype kMostPictures = 4096;

// What the text is made of and where it lies on its device pixel.
struct PictureKey {
  QString content;
  QFont font;
  QRectF area;
  QPointF fraction; // of the device pixel the painter's origin falls on
  QPainter::RenderHints hints;
  int format;
  bool operator==(const PictureKey& other) const = default;
};

size_t qHash(const PictureKey& key, size_t seed = 0) {
  return qHashMulti(seed, key.content, key.font, key.area.x(), key.area.y(), key.area.width(),
                    key.area.height(), key.fraction.x(), key.fraction.y(), key.hints.toInt(), key.format);
}

// The pixels beneath the part of the text's footprint that the clip let it draw (from the
// footprint's corner), and what drawing it made of them. Blending works through a row by runs of
// pixels from an aligned address, so the alignment of the rows is part of the ground.
struct Ground {
  int alignment;
  QRect part;
  QImage beneath;
  QImage drawn;
};

struct Picture {
  // The pixels the text may change, from the device pixel of the painter's origin; found at the
  // text's second drawing, or its third when the second is in the frame of the first.
  std::optional<QRect> footprint;
  qint64 firstFrame = 0; // the target's frame at the text's first drawing (see `frameOf`)
  bool drawnAgainInFrame = false;
  // The later frame that last drew it as it is while its measuring on an idle turn was to come.
  qint64 drawnPlainlyIn = 0;
  QRect widest; // the part the grounds hold: the widest seen, as the text's own clip allows it
  std::vector<Ground> grounds;
  std::function<void(QPainter&)> measuredAhead; // until its footprint is found on an idle turn
};

// The columns where two rows of pixels differ, as [first, last]; none when they are the same.
std::optional<std::pair<int, int>> changedColumns(const quint32* row, const quint32* before, int width) {
  const auto bytes = static_cast<std::size_t>(width) * sizeof(quint32);
  if (std::memcmp(row, before, bytes) == 0) return std::nullopt;
  int first = 0;
  while (row[first] == before[first])
    ++first;
  int last = width - 1;
  while (row[last] == before[last])
    --last;
  return std::pair(first, last);
}

// The pixels `paint` changes over black or over white, and one around them.
QRect footprintOf(const PictureKey& key, const std::function<void(QPainter&)>& paint) {
  const QRect pixels = key.area.translated(key.fraction).toAlignedRect();
  QRect changed;
  for (const QColor ground : {QColor(Qt::black), QColor(Qt::white)}) {
    QImage image(pixels.size(), QImage::Format(key.format));
    image.fill(ground);
    // Every row starts as the first: one row of the ground to compare with, not a copy of all.
    const QImage plain = image.copy(0, 0, image.width(), 1);
    {
      QPainter painter(&image);
      painter.setRenderHints(key.hints);
      painter.setTransform(
          QTransform::fromTranslate(key.fraction.x() - pixels.left(), key.fraction.y() - pixels.top()));
      paint(painter);
    }
    for (int y = 0; y < image.height(); ++y) {
      const auto columns =
          changedColumns(reinterpret_cast<const quint32*>(image.constScanLine(y)),
                         reinterpret_cast<const quint32*>(plain.constScanLine(0)), image.width());
      if (columns) changed |= QRect(QPoint(columns->first, y), QPoint(columns->second, y));
    }
  }
  return changed.isEmpty() ? QRect() : changed.adjusted(-1, -1, 1, 1).translated(pixels.topLeft());
}

// Whether `rect` of the target holds the pixels at `from` of `kept`.
bool samePixels(const QImage& target, const QRect& rect, const QImage& kept, QPoint from) {
  const auto bytes = static_cast<std::size_t>(rect.width()) * 4;
  for (int y = 0; y < rect.height(); ++y)
    if (std::memcmp(target.constScanLine(rect.top() + y) + std::ptrdiff_t(rect.left()) * 4,
                    kept.constScanLine(from.y() + y) + std::ptrdiff_t(from.x()) * 4, bytes) != 0)
      return false;
  return true;
}

// The part of `rect` (device pixels) that the painter may draw on, within a rectangle.
QRect drawablePart(const QPainter& painter, const QRect& rect) {
  const QRegion system = WidgetClip::drawable(painter);
  return system.isEmpty() ? rect : system.boundingRect().intersected(rect);
}

// The part of `rect` the painter draws on when that is one whole rectangle; none otherwise.
QRect wholeDrawnPart(const QPainter& painter, const QRect& rect) {
  if (WidgetClip::clipsWithin(painter)) return {};
  const QRegion system = WidgetClip::drawable(painter);
  if (system.isEmpty()) return rect;
  const QRegion drawn = system.intersected(rect);
  return drawn.rectCount() == 1 ? drawn.boundingRect() : QRect();
}

// The pictures. Their fonts must not outlive the application's font database: they go when the
// application does.
struct Kept {
  QHash<PictureKey, Picture> pictures;
  qsizetype pixels = 0;
  std::vector<PictureKey> toMeasure; // drawn once, with a drawing of their own
  bool measuring = false;            // an idle task is queued for them
};

Kept& kept() {
  static Kept* kept = nullptr;
  if (!kept) {
    kept = new Kept;
    qAddPostRoutine([] { delete std::exchange(kept, nullptr); });
  }
  return *kept;
}

// The footprints of the texts drawn once since the last idle turn.
void measureDrawnOnce() {
  Kept& all = kept();
  all.measuring = false;
  for (const PictureKey& key : std::exchange(all.toMeasure, {})) {
    const auto found = all.pictures.find(key);
    if (found == all.pictures.end() || !found->measuredAhead) continue;
    if (!found->footprint) found->footprint = footprintOf(key, found->measuredAhead);
    found->measuredAhead = nullptr;
  }
}

void measureOnAnIdleTurn(const PictureKey& key, Picture& picture, const DrawingOfItsOwn& ownDrawing) {
  if (!ownDrawing) return;
  Kept& all = kept();
  picture.measuredAhead = ownDrawing();
  all.toMeasure.push_back(key);
  if (std::exchange(all.measuring, true)) return;
  services::MainQueue::main().whenIdle([] {
    if (kept().measuring) measureDrawnOnce();
  });
}

// The frame a painter paints on its image: a painter's start on an image takes its pixels for
// writing, which gives the image a new cache key, kept while that painter paints.
qint64 frameOf(const QImage& target) {
  return target.cacheKey();
}

// The picture of a text drawn before; none at its first drawing, which only notes it: a frame of
// texts all new, as the program's first, then draws each once instead of three times. Nor at a
// second drawing in the frame of the first: a frame of new rows shows a badge or a subtitle in
// two rows, and measuring it there would paint it twice more in that frame; it is measured where
// it shows again, unless a drawing of its own measured it on an idle turn meanwhile. While that
// idle turn is still to come, a later frame (an animation's right after the first, under a cover
// that fades out) draws it as it is the first time it shows there, once instead of three times.
Picture* pictureSeenBefore(PictureKey key, qint64 frame, const std::function<void(QPainter&)>& paint,
                           const DrawingOfItsOwn& ownDrawing) {
  Kept& all = kept();
  const auto found = all.pictures.find(key);
  if (found == all.pictures.end()) {
    if (all.pixels > kMostKeptPixels || all.pictures.size() >= kMostPictures) {
      all.pictures.clear();
      all.pixels = 0;
      all.toMeasure.clear();
    }
    Picture first;
    first.firstFrame = frame;
    measureOnAnIdleTurn(key, all.pictures.insert(key, std::move(first)).value(), ownDrawing);
    return nullptr;
  }
  if (!found->footprint) {
    if (frame == found->firstFrame && !std::exchange(found->drawnAgainInFrame, true)) return nullptr;
    if (found->measuredAhead && frame != found->firstFrame &&
        std::exchange(found->drawnPlainlyIn, frame) != frame)
      return nullptr;
    found->footprint = footprintOf(found.key(), paint);
  }
  return &found.value();
}

qsizetype pixelsOf(const Ground& ground) {
  return 2 * qsizetype(ground.part.width()) * ground.part.height();
}

// The first `count` grounds let go of, and no longer counted.
void forgetGrounds(Picture& picture, std::size_t count) {
  const auto end = picture.grounds.begin() + std::ptrdiff_t(count);
  for (auto ground = picture.grounds.begin(); ground != end; ++ground)
    kept().pixels -= pixelsOf(*ground);
  picture.grounds.erase(picture.grounds.begin(), end);
}

// A ground over less than the widest part seen is not kept: a text scrolling into view is
// clipped less at every step.
bool keep(Picture& picture, const QRect& part) {
  if (!picture.widest.isNull() && !part.contains(picture.widest)) return false;
  if (part != picture.widest) {
    forgetGrounds(picture, picture.grounds.size());
    picture.widest = part;
  }
  if (picture.grounds.size() >= kMostGrounds) forgetGrounds(picture, 1);
  return true;
}

} // namespace

qsizetype keptTextPictureBytes() {
  return kept().pixels * qsizetype(sizeof(quint32));
}

const QImage* rasterTarget(const QPainter& painter) {
  QPaintEngine* engine = painter.paintEngine();
  if (!engine || engine->type() != QPaintEngine::Raster) return nullptr;
  QPaintDevice* device = engine->paintDevice();
  if (!device || device->devType() != QInternal::Image) return nullptr;
  return static_cast<const QImage*>(device);
}

void drawTextPicture(QPainter& painter, const QString& content, const QRectF& area, const QFont& font,
                     const std::function<void(QPainter&)>& paint, const DrawingOfItsOwn& ownDrawing) {
  const QTransform& device = painter.deviceTransform();
  const QImage* target = rasterTarget(painter);
  if (!target || device.type() > QTransform::TxTranslate || painter.opacity() < 1 ||
      painter.compositionMode() != QPainter::CompositionMode_SourceOver ||
      qsizetype(std::ceil(area.width() + 1)) * qsizetype(std::ceil(area.height() + 1)) > kMostPixels ||
      target->depth() != 32) {
    paint(painter);
    return;
  }
  const QPointF origin(device.dx(), device.dy());
  const QPoint whole(static_cast<int>(std::floor(origin.x())), static_cast<int>(std::floor(origin.y())));
  const QPointF fraction = origin - QPointF(whole);
  Picture* seen =
      pictureSeenBefore({content, font, area, fraction, painter.renderHints(), int(target->format())},
                        frameOf(*target), paint, ownDrawing);
  if (!seen) {
    paint(painter);
    return;
  }
  Picture& picture = *seen;
  if (picture.footprint->isEmpty()) return;
  const QRect footprint = *picture.footprint;
  const QRect onTarget = footprint.translated(whole);
  if (!target->rect().contains(onTarget)) {
    paint(painter);
    return;
  }
  const auto bytesPerLine = static_cast<int>(target->bytesPerLine());
  const int alignment = (bytesPerLine % 16) * 16 + (onTarget.top() * bytesPerLine + onTarget.left() * 4) % 16;
  // Only the pixels the clip lets through are compared and copied.
  const QRect drawable = drawablePart(painter, onTarget).translated(-onTarget.topLeft());
  if (drawable.isEmpty()) return;
  for (const Ground& ground : picture.grounds) {
    if (ground.alignment != alignment || !ground.part.contains(drawable) ||
        !samePixels(*target, drawable.translated(onTarget.topLeft()), ground.beneath,
                    drawable.topLeft() - ground.part.topLeft()))
      continue;
    painter.save();
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(QPointF(footprint.topLeft() + drawable.topLeft()) - fraction, ground.drawn,
                      drawable.translated(-ground.part.topLeft()));
    painter.restore();
    return;
  }
  const QRect part = wholeDrawnPart(painter, onTarget).translated(-onTarget.topLeft());
  if (part.isEmpty() || !keep(picture, part)) {
    paint(painter);
    return;
  }
  const QRect onTargetPart = part.translated(onTarget.topLeft());
  QImage beneath = target->copy(onTargetPart);
  paint(painter);
  picture.grounds.push_back({alignment, part, std::move(beneath), target->copy(onTargetPart)});
  kept().pixels += pixelsOf(picture.grounds.back());
}

} // namespace platform::ui
