#include "platform/ui/shadow_cache.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <functional>
#include <utility>

#include <QPainter>

#include "platform/ui/layer.h"

namespace platform::ui {
namespace {

constexpr int kBoxBlurRounds = 3;
// An alike run is kept once when longer than twice this many columns (rows), as this many: a
// band wide enough that drawing the run takes a few pieces.
constexpr int kKeptOfAlikeRun = 128;
// Qt cuts a fill or a picture of about a hundred spans or more into pieces for its thread pool and
// waits for them; on a core shared with the program's other threads each wait hands one of them the
// processor, in the frame that first casts the shadow. The mask is filled and laid on the colour in
// bands of this many lines, each a few spans (an antialiased edge's pixels and a corner's make one
// each), on this thread alone.
constexpr int kLinesDrawnAlone = 8;

/// Calls `draw` with each band of `kLinesDrawnAlone` lines of a picture of `size`, top to bottom.
void forEachBand(const QSize& size, const std::function<void(const QRect&)>& draw) {
  for (int top = 0; top < size.height(); top += kLinesDrawnAlone)
    draw(QRect(0, top, size.width(), std::min(kLinesDrawnAlone, size.height() - top)));
}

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

/// The run of one value in `line` around the middle of [0, length), within [from, to), as
/// [from, to).
std::pair<int, int> alikeRun(const uchar* line, int from, int to, int length) {
  if (std::equal(line + from + 1, line + to, line + from)) return {from, to};
  const int middle = length / 2;
  const uchar value = line[middle];
  int left = middle;
  while (left > from && line[left - 1] == value)
    --left;
  int right = middle + 1;
  while (right < to && line[right] == value)
    ++right;
  return {left, right};
}
std::pair<int, int> alikeRun(const uchar* line, int from, int to) {
  return alikeRun(line, from, to, to);
}

/// The widest run of columns around the middle over which each row of `bits` holds a single
/// value, as [from, to): columns all alike.
std::pair<int, int> alikeColumns(const uchar* bits, qsizetype stride, int width, int height) {
  std::pair<int, int> run{0, width};
  for (int y = 0; y < height && run.second - run.first > 1; ++y)
    run = alikeRun(bits + y * stride, run.first, run.second, width);
  return run;
}

// One box blur pass over a row or over all columns: each pixel becomes the mean of the 2r + 1
// pixels around it on its line, pixels beyond the edges counting as clear. Running sums keep a pass
// linear in the size of the image, the means come from a table rather than a division, and the
// columns are walked a row at a time, all at once, which the cache and the compiler's vector
// instructions serve far better than one column after another.
class BoxBlur {
public:
  explicit BoxBlur(int radius)
      : radius_(radius), window_(2 * radius + 1), means_(static_cast<std::size_t>(255 * window_ + 1)) {
    for (std::size_t sum = 0; sum < means_.size(); ++sum)
      means_[sum] = static_cast<uchar>(sum / static_cast<std::size_t>(window_));
  }

  void blurRow(uchar* row, int length) {
    // A row equal to the last one blurred blurs the same: the rows along a shape's straight sides.
    const auto size = static_cast<std::size_t>(length + 2 * radius_);
    if (padded_.size() == size && std::equal(row, row + length, padded_.begin() + radius_)) {
      std::copy(blurred_.begin(), blurred_.end(), row);
      return;
    }
    padded_.assign(size, 0);
    std::copy(row, row + length, padded_.begin() + radius_);
    // Where the whole window lies in the run of one value around the middle, the mean is that
    // value: the run's inside is filled, and only the pixels near its ends are summed.
    const auto [alikeFrom, alikeTo] = alikeRun(row, 0, length);
    const int insideFrom = std::min(alikeFrom + radius_, length);
    const int insideTo = std::max(insideFrom, alikeTo - radius_);
    const uchar alike = row[length / 2];
    blurSpan(row, 0, insideFrom);
    std::fill(row + insideFrom, row + insideTo, alike);
    blurSpan(row, insideTo, length);
    blurred_.assign(row, row + length);
  }

  void blurColumns(uchar* bits, qsizetype stride, int width, int height) {
    source_.assign(bits, bits + stride * height);
    // Columns that are alike blur alike: across a shape's straight top and bottom every row holds
    // one value, so the first of those columns is blurred and the others copy it.
    const auto [alikeFrom, alikeTo] = alikeColumns(source_.data(), stride, width, height);
    spans_ = {{{0, alikeFrom + 1}, {alikeTo, width}}};
    sums_.assign(static_cast<std::size_t>(width), 0);
    for (int y = 0; y < std::min(radius_, height); ++y)
      addRow(y, stride, 1);
    for (int y = 0; y < height; ++y) {
      if (y + radius_ < height) addRow(y + radius_, stride, 1);
      uchar* out = bits + y * stride;
      for (const auto& [from, to] : spans_)
        for (int x = from; x < to; ++x)
          out[x] = means_[static_cast<std::size_t>(sums_[static_cast<std::size_t>(x)])];
      if (spans_[0].second < spans_[1].first)
        std::fill(out + spans_[0].second, out + spans_[1].first, out[alikeFrom]);
      if (y - radius_ >= 0) addRow(y - radius_, stride, -1);
    }
  }

private:
  /// Blurs the pixels [from, to) of the row held in `padded_` into `row`.
  void blurSpan(uchar* row, int from, int to) const {
    if (from >= to) return;
    int sum = 0;
    for (int i = from; i < from + 2 * radius_; ++i)
      sum += padded_[static_cast<std::size_t>(i)];
    for (int i = from; i < to; ++i) {
      sum += padded_[static_cast<std::size_t>(i + 2 * radius_)];
      row[i] = means_[static_cast<std::size_t>(sum)];
      sum -= padded_[static_cast<std::size_t>(i)];
    }
  }

  void addRow(int y, qsizetype stride, int sign) {
    const uchar* row = source_.data() + y * stride;
    for (const auto& [from, to] : spans_)
      for (int x = from; x < to; ++x)
        sums_[static_cast<std::size_t>(x)] += sign * row[x];
  }

  int radius_;
  int window_;
  std::vector<uchar> means_;   ///< by sum over the window: the mean, rounded down
  std::vector<uchar> padded_;  ///< the last row blurred as it was, with clear pixels beyond its ends
  std::vector<uchar> blurred_; ///< and as it became
  std::vector<uchar> source_;
  std::vector<int> sums_;
  std::array<std::pair<int, int>, 2> spans_{}; ///< the columns blurred, as [from, to) twice
};

} // namespace

void blurAlpha(QImage& mask, int radius) {
  if (radius < 1 || mask.isNull()) return;
  const int width = mask.width();
  const int height = mask.height();
  uchar* bits = mask.bits(); // detaches once for the whole blur
  const qsizetype stride = mask.bytesPerLine();
  BoxBlur blur(radius);
  for (int round = 0; round < kBoxBlurRounds; ++round) {
    for (int y = 0; y < height; ++y)
      blur.blurRow(bits + y * stride, width);
    blur.blurColumns(bits, stride, width, height);
  }
}

namespace {

using AlikeRun = ShadowCache::Shadow::AlikeRun;

/// The rows of `mask` around its middle that are all alike, as [from, to).
std::pair<int, int> alikeRows(const QImage& mask) {
  const int middle = mask.height() / 2;
  const auto bytes = static_cast<std::size_t>(mask.width());
  const auto alike = [&](int y) {
    return std::memcmp(mask.constScanLine(y), mask.constScanLine(middle), bytes) == 0;
  };
  int from = middle;
  while (from > 0 && alike(from - 1))
    --from;
  int to = middle + 1;
  while (to < mask.height() && alike(to))
    ++to;
  return {from, to};
}

/// The run [from, to) kept in part when long enough; none otherwise.
AlikeRun keptInPart(std::pair<int, int> run) {
  if (run.second - run.first <= 2 * kKeptOfAlikeRun) return {};
  return {run.first, run.second, kKeptOfAlikeRun};
}

/// How many of the whole's pixels the kept ones leave out.
int leftOut(const AlikeRun& run) {
  return run.to - run.from - run.kept;
}

/// Where the whole's pixel `at` is kept.
int keptAt(const AlikeRun& run, int at) {
  if (at < run.from) return at;
  if (at < run.to) return run.from + std::min(at - run.from, run.kept - 1);
  return at - leftOut(run);
}

/// The spans of kept pixels that show the whole's [from, to): where each lies in the whole, where
/// it is kept, how long it is.
struct Span {
  int at;
  int kept;
  int length;
};

std::vector<Span> spansShowing(const AlikeRun& run, int from, int to) {
  if (run.from == run.to) return {{from, from, to - from}};
  std::vector<Span> spans;
  if (from < run.from) spans.push_back({from, from, std::min(to, run.from) - from});
  const int runEnd = std::min(to, run.to);
  for (int at = std::max(from, run.from); at < runEnd; at += run.kept)
    spans.push_back({at, run.from, std::min(run.kept, runEnd - at)});
  if (to > run.to) {
    const int begin = std::max(from, run.to);
    spans.push_back({begin, begin - leftOut(run), to - begin});
  }
  return spans;
}

/// `mask` with the alike runs kept in part.
QImage keptPixels(const QImage& mask, const AlikeRun& columns, const AlikeRun& rows) {
  QImage kept(mask.width() - leftOut(columns), mask.height() - leftOut(rows), mask.format());
  const auto head =
      static_cast<std::size_t>(columns.from == columns.to ? kept.width() : columns.from + columns.kept);
  const auto tail = static_cast<std::size_t>(kept.width()) - head;
  for (int y = 0; y < kept.height(); ++y) {
    const uchar* row = mask.constScanLine(y < rows.from + rows.kept ? y : y + leftOut(rows));
    uchar* into = kept.scanLine(y);
    std::memcpy(into, row, head);
    std::memcpy(into + head, row + (mask.width() - static_cast<int>(tail)), tail);
  }
  return kept;
}

} // namespace

QImage ShadowCache::Shadow::whole() const {
  if (keptWhole()) return image;
  QImage whole(size, image.format());
  const std::vector<Span> across = spansShowing(columns, 0, size.width());
  for (int y = 0; y < size.height(); ++y) {
    const auto* row = reinterpret_cast<const quint32*>(image.constScanLine(keptAt(rows, y)));
    auto* into = reinterpret_cast<quint32*>(whole.scanLine(y));
    for (const Span& span : across)
      std::copy_n(row + span.kept, span.length, into + span.at);
  }
  return whole;
}

void ShadowCache::Shadow::forEachPiece(const QRect& part,
                                       const std::function<void(QPoint at, const QRect& piece)>& draw) const {
  const QRect shown = part.intersected(QRect(QPoint(0, 0), size));
  if (shown.isEmpty()) return;
  const std::vector<Span> across = spansShowing(columns, shown.left(), shown.right() + 1);
  for (const Span& down : spansShowing(rows, shown.top(), shown.bottom() + 1))
    for (const Span& span : across)
      draw(QPoint(span.at, down.at), QRect(span.kept, down.kept, span.length, down.length));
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
  return find(
      {shapeKey(shape), blurRadius, color.rgba64(), scale}, [&shape] { return shape; }, blurRadius, color,
      scale, false);
}

const ShadowCache::Shadow& ShadowCache::roundedRectShadow(const QRectF& rect, double radius,
                                                          std::uint8_t corners, double blurRadius,
                                                          QColor color, double scale) {
  // No path key starts with a negative fill rule.
  std::vector<double> shape{-1, rect.x(), rect.y(), rect.width(), rect.height(), radius, double(corners)};
  return find(
      {std::move(shape), blurRadius, color.rgba64(), scale},
      [&] { return roundedRectPath(graphics::Rect::fromQt(rect), radius, corners); }, blurRadius, color,
      scale, true);
}

const ShadowCache::Shadow& ShadowCache::castBy(const Layer& layer, const QRectF& bounds, double scale) {
  QColor color = layer.shadowColor().toQColor();
  color.setAlphaF(color.alphaF() * layer.shadowOpacity());
  if (layer.shadowPath()) return shadow(*layer.shadowPath(), layer.shadowRadius(), color, scale);
  return roundedRectShadow(bounds, layer.cornerRadius(), layer.maskedCorners(), layer.shadowRadius(), color,
                           scale);
}

const ShadowCache::Shadow& ShadowCache::find(Key key, const std::function<QPainterPath()>& shape,
                                             double blurRadius, QColor color, double scale,
                                             bool keepsAlikeRunsOnce) {
  if (const auto found = shadows_.find(key); found != shadows_.end()) return found->second;
  if (shadows_.size() >= capacity) shadows_.clear(); // shapes of a passing animation, mostly
  return shadows_.emplace(std::move(key), make(shape(), blurRadius, color, scale, keepsAlikeRunsOnce))
      .first->second;
}

// The shape is drawn into an alpha mask, blurred there (one byte a pixel), its alike runs left in
// part, and coloured last.
ShadowCache::Shadow ShadowCache::make(const QPainterPath& shape, double blurRadius, QColor color,
                                      double scale, bool keepsAlikeRunsOnce) {
  const double margin = std::ceil(blurRadius * 2) + 1;
  const QRectF box = shape.boundingRect().adjusted(-margin, -margin, margin, margin);
  const QSize pixels(std::max(1, static_cast<int>(std::ceil(box.width() * scale))),
                     std::max(1, static_cast<int>(std::ceil(box.height() * scale))));
  QImage mask(pixels, QImage::Format_Alpha8);
  mask.fill(0);
  {
    QPainter painter(&mask);
    painter.setRenderHint(QPainter::Antialiasing);
    forEachBand(pixels, [&](const QRect& band) {
      painter.resetTransform(); // the band in the mask's pixels
      painter.setClipRect(band);
      painter.scale(scale, scale);
      painter.translate(-box.topLeft());
      painter.fillPath(shape, Qt::black);
    });
  }
  blurAlpha(mask, static_cast<int>(std::ceil(blurRadius * scale / 2)));
  const AlikeRun columns =
      keepsAlikeRunsOnce
          ? keptInPart(alikeColumns(mask.constBits(), mask.bytesPerLine(), mask.width(), mask.height()))
          : AlikeRun{};
  const AlikeRun rows = keepsAlikeRunsOnce ? keptInPart(alikeRows(mask)) : AlikeRun{};
  if (columns.kept > 0 || rows.kept > 0) mask = keptPixels(mask, columns, rows);
  QImage image(mask.size(), QImage::Format_ARGB32_Premultiplied);
  image.fill(color);
  {
    QPainter painter(&image);
    painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    forEachBand(mask.size(), [&](const QRect& band) { painter.drawImage(band.topLeft(), mask, band); });
  }
  return {std::move(image), box.topLeft(), pixels, columns, rows};
}

} // namespace platform::ui
