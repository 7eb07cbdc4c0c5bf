/*
 * Shows the pages of a document below one another and fills them with square tiles that a separate
 * reader draws one at a time. Layout, scrolling and scaling wake the reader, which asks
 * nextDrawing for the first visible tile still missing; the picture comes back later, is stored
 * and repainted. Page sizes are kept in points and multiplied by the scale when a frame is needed.
 * During a zoom the earlier tiles are painted stretched beneath the new ones until everything
 * visible is sharp.
 */
#include "platform/ui/pdf_view.h"

#include <algorithm>
#include <cmath>

#include <QPainter>
#include <QPointer>

#include "platform/services/main_queue.h"
#include "platform/ui/animator.h"

namespace platform::ui {

using graphics::Point;
using graphics::Rect;
using graphics::Size;

namespace {

// Pages are drawn in squares of this many device pixels: at a high zoom only the squares on
// screen are drawn and kept.
constexpr int kTilePixels = 512;

} // namespace

PdfView::PdfView(Rect frame) : ScrollView(frame) {
  setBackgroundColor(graphics::Color::fromRgb255(230, 230, 230));
  pinch_ = std::make_shared<PinchGestureRecognizer>([this](GestureRecognizer&) { pinched(); });
  addGestureRecognizer(pinch_);
}

PdfView::~PdfView() {
  // The scheduled sharpening and the reader's listener both hold a plain pointer to this view, so
  // both are ended here while the members they use still exist.
  Animator::shared().cancelScheduled(sharpening_);
  reader_.reset();
}

void PdfView::openDocument(const std::filesystem::path& path, Reading reading, double budget) {
  // Closing first ends the previous reader, so nothing from the old document can reach the new
  // `reading_`.
  closeDocument();
  reading_ = std::move(reading);
  reader_ = std::make_unique<PdfReader>(
      path,
      PdfReader::Listener{
          .opened = [this](std::optional<std::string> refusal) { opened(std::move(refusal)); },
          .next = [this] { return nextDrawing(); },
          .stopped = [this](std::string refusal) { stopped(std::move(refusal)); },
      },
      budget);
}

void PdfView::opened(std::optional<std::string> refusal) {
  if (refusal) {
    // This drops the reader from inside its own listener call, which works because the queued work
    // holds the reader's state until it returns.
    reader_.reset();
    if (reading_.opened) reading_.opened(std::move(refusal));
    return;
  }
  // Sums the heights in points, without gaps, and adds the total as one more entry: two pages of
  // 792 give 0, 792, 1584. pageFrame uses the entries and relayOut the last one.
  double height = 0;
  for (const QSizeF& size : reader_->pagePointSizes()) {
    pageSizes_.emplace_back(size.width(), size.height());
    heightsBefore_.push_back(height);
    height += size.height();
    widestPage_ = std::max(widestPage_, size.width());
  }
  heightsBefore_.push_back(height);
  // A new document starts fitted to the width, whatever scale the last one had.
  autoScales_ = true;
  forgetDrawings();
  sharpen();
  relayOut();
  setContentOffset(minimumContentOffset());
  update();
  // Told last, when the pages are laid out and the view is at the top.
  if (reading_.opened) reading_.opened(std::nullopt);
}

void PdfView::stopped(std::string refusal) {
  // The view is already empty when the receiver hears of it, so it may open another document from
  // the call. Closing leaves `reading_` in place, which the next line needs.
  closeDocument();
  if (reading_.stopped) reading_.stopped(std::move(refusal));
}

void PdfView::closeDocument() {
  // Without the reader hasDocument is false, so relayOut below sets an empty content size. The
  // tiles must be gone before the offset changes, because forgetHiddenTiles looks up each tile's
  // page without a range check.
  reader_.reset();
  pageSizes_.clear();
  heightsBefore_.clear();
  widestPage_ = 0;
  forgetDrawings();
  // forgetDrawings leaves the stretched pictures alone, so they are cleared separately.
  stretched_.clear();
  sharpen();
  relayOut();
  setContentOffset(minimumContentOffset());
  update();
}

bool PdfView::hasDocument() const {
  // The reader counts as open slightly before `opened` has copied the page sizes; code behind this
  // check relies on there being at least one page.
  return reader_ && reader_->isOpen() && !pageSizes_.empty();
}

bool PdfView::isReading() const {
  return reader_ && reader_->isBusy();
}

std::int64_t PdfView::pageCount() const {
  return static_cast<std::int64_t>(pageSizes_.size());
}

std::optional<Size> PdfView::pageSize(std::int64_t page) const {
  if (page < 0 || page >= pageCount()) return std::nullopt;
  return pageSizes_[static_cast<std::size_t>(page)];
}

double PdfView::contentWidth() const {
  // At least the width of the view, so that narrower pages can be centred in it.
  return std::max(widestPage_ * scaleFactor_, bounds().width());
}

// The page must exist; callers check. Gaps do not grow with the scale: with pages 792 points high,
// the third starts at scale 0.5 at 792 plus two gaps.
Rect PdfView::pageFrame(std::int64_t page) const {
  const Size size = pageSizes_[static_cast<std::size_t>(page)];
  const double top =
      heightsBefore_[static_cast<std::size_t>(page)] * scaleFactor_ + static_cast<double>(page) * pageGap;
  const double width = size.width * scaleFactor_;
  return {(contentWidth() - width) / 2, top, width, size.height * scaleFactor_};
}

// A `y` in the gap below a page gives the next page, and one below everything the last. Without
// pages the result is 0, which is no page, so callers check hasDocument first.
std::int64_t PdfView::pageReaching(double y) const {
  // Page bottoms grow with the page number: a binary search finds the first below `y`.
  std::int64_t low = 0;
  std::int64_t high = pageCount() - 1;
  while (low < high) {
    const std::int64_t middle = low + (high - low) / 2;
    if (y < pageFrame(middle).maxY())
      high = middle;
    else
      low = middle + 1;
  }
  return low;
}

void PdfView::relayOut() {
  // With automatic scaling the widest page fills the view: a view 918 wide and a page of 612
  // points give 1.5, if the limits allow it. The scale must be settled before the height is
  // computed from it.
  if (!hasDocument()) return setContentSize({});
  if (autoScales_ && widestPage_ > 0 && bounds().width() > 0)
    scaleFactor_ = std::clamp(bounds().width() / widestPage_, minimumScaleFactor, maximumScaleFactor);
  const double height = heightsBefore_.back() * scaleFactor_ + static_cast<double>(pageCount() - 1) * pageGap;
  setContentSize({contentWidth(), height});
}

void PdfView::setAutoScales(bool autoScales) {
  autoScales_ = autoScales;
  // The scale passed is only a placeholder, since relayOut replaces it with the fitted one; going
  // through applyScale keeps the reader's place on the page.
  if (autoScales_) applyScale(scaleFactor_);
}

void PdfView::setScaleFactor(double scale) {
  // Must be off before applyScale, or relayOut would put the fitted scale back.
  autoScales_ = false;
  applyScale(std::clamp(scale, minimumScaleFactor, maximumScaleFactor));
}

void PdfView::applyScale(double scale) {
  // The place is noted in page points before the scale changes and looked up again after the new
  // layout. A view that starts 100 points down a page starts 100 below its top at scale 1 and 200
  // below at scale 2.
  const std::optional<std::int64_t> page = currentPage();
  const std::optional<Rect> shown = visibleRectOnPage();
  scaleFactor_ = scale;
  forgetDrawings();
  sharpen();
  relayOut();
  if (page && shown) goToRect(*shown, *page);
  update();
  drawVisibleTiles();
}

// Keeps the point of the page under `anchor`, given in content coordinates, at the same place on
// screen. On the first page, with anchor y 300, offset 100 and the scale going from 1 to 2, the
// point moves to 600 and was 200 below the view's top, so the new offset is 400.
void PdfView::zoomAbout(double scale, Point anchor) {
  if (!hasDocument()) return;
  autoScales_ = false;
  const std::int64_t page = pageReaching(anchor.y);
  const Rect onPage = convertRectToPage({anchor.x, anchor.y, 0, 0}, page);
  const Point onScreen = anchor - contentOffset();
  // Drawing the visible pages at every step of a gesture would not keep up: the drawings made
  // before it are stretched meanwhile.
  if (stretched_.empty()) {
    // Taken at the first step only: later steps have few or no tiles of their own, and
    // `stretchedScale_` must stay the scale at which these pictures were drawn.
    stretched_ = std::move(drawn_);
    stretchedScale_ = scaleFactor_;
  }
  forgetDrawings();
  // Each step starts the delay anew. While `sharpening_` is not 0 nextDrawing asks for nothing.
  Animator::shared().cancelScheduled(sharpening_);
  sharpening_ = Animator::shared().schedule(sharpenDelay, [this] {
    sharpening_ = 0;
    sharpen();
  });
  scaleFactor_ = std::clamp(scale, minimumScaleFactor, maximumScaleFactor);
  relayOut();
  const Rect frame = pageFrame(page);
  const Point target{frame.minX() + onPage.minX() * scaleFactor_ - onScreen.x,
                     frame.minY() + onPage.minY() * scaleFactor_ - onScreen.y};
  const Point low = minimumContentOffset();
  const Point high = maximumContentOffset();
  // std::clamp needs an upper limit not below the lower one, which the inner std::max ensures.
  setContentOffset({std::clamp(target.x, low.x, std::max(low.x, high.x)),
                    std::clamp(target.y, low.y, std::max(low.y, high.y))});
  update();
}

void PdfView::pinched() {
  switch (pinch_->state()) {
  case GestureRecognizer::State::began:
    pinchStartScale_ = scaleFactor_;
    return;
  case GestureRecognizer::State::changed:
    // Multiplies the scale from the start of the gesture, not that of the last step, so the steps
    // do not compound.
    return zoomAbout(pinchStartScale_ * pinch_->scale(), pinch_->locationIn(this));
  case GestureRecognizer::State::ended:
  case GestureRecognizer::State::cancelled:
  case GestureRecognizer::State::failed:
  case GestureRecognizer::State::possible:
    // The end needs no work, as the sharpening scheduled by the last step brings the sharp tiles.
    return;
  }
}

std::optional<std::int64_t> PdfView::currentPage() const {
  if (!hasDocument()) return std::nullopt;
  return pageReaching(contentOffset().y);
}

void PdfView::goToPage(std::int64_t page) {
  if (!pageSize(page)) return;
  goToRect({0, 0, 0, 0}, page);
}

void PdfView::goToRect(Rect rect, std::int64_t page) {
  if (!pageSize(page)) return;
  const Rect frame = pageFrame(page);
  // Only the corner of `rect` counts, its size is ignored; the limits may keep the corner from
  // reaching the view's own corner.
  const Point target{frame.minX() + rect.minX() * scaleFactor_, frame.minY() + rect.minY() * scaleFactor_};
  const Point low = minimumContentOffset();
  const Point high = maximumContentOffset();
  setContentOffset({std::clamp(target.x, low.x, std::max(low.x, high.x)),
                    std::clamp(target.y, low.y, std::max(low.y, high.y))});
}

Rect PdfView::convertRectToPage(Rect rect, std::int64_t page) const {
  if (!pageSize(page)) return {};
  const Rect frame = pageFrame(page);
  return {(rect.minX() - frame.minX()) / scaleFactor_, (rect.minY() - frame.minY()) / scaleFactor_,
          rect.width() / scaleFactor_, rect.height() / scaleFactor_};
}

std::optional<Rect> PdfView::visibleRectOnPage() const {
  const std::optional<std::int64_t> page = currentPage();
  if (!page) return std::nullopt;
  // The result can reach beyond the page; its left edge is negative when the page is centred in a
  // wider view.
  return convertRectToPage(bounds(), *page);
}

// Painted straight onto white: a screenful at the screen's scale is megabytes, which a translucent
// picture first and an opaque copy of it after would allocate and fill twice.
QImage PdfView::snapshot(double scale) {
  layoutIfNeeded();
  // At least one pixel each way, since a QImage without size is null and cannot be painted on.
  QImage opaque(
      QSize(std::max(1, int(std::ceil(width() * scale))), std::max(1, int(std::ceil(height() * scale)))),
      QImage::Format_RGB32);
  opaque.setDevicePixelRatio(scale);
  opaque.fill(Qt::white);
  // Qt renders nothing of a widget whose updates are off, as in a window nobody watches.
  QWidget* top = window();
  const bool updates = top->updatesEnabled();
  // Turned on just for the rendering and put back afterwards.
  if (!updates) top->setUpdatesEnabled(true);
  QPainter painter(&opaque);
  render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
  painter.end();
  if (!updates) top->setUpdatesEnabled(false);
  return opaque;
}

std::int64_t PdfView::drawnPixelCount() const {
  std::int64_t pixels = 0;
  for (const auto* tiles : {&drawn_, &stretched_})
    for (const auto& [tile, image] : *tiles)
      pixels += static_cast<std::int64_t>(image.width()) * image.height();
  return pixels;
}

// The stretched drawings stay under the sharp ones until every tile on screen is drawn again.
void PdfView::sharpen() {
  Animator::shared().cancelScheduled(sharpening_);
  // Must be 0 before the reader is woken, or nextDrawing would still hold back.
  sharpening_ = 0;
  drawVisibleTiles();
}

// A drawing already under way cannot be called back; raising the generation makes its picture be
// ignored when it arrives. Needed whenever the scale or the document changes, because a tile's key
// holds neither.
void PdfView::forgetDrawings() {
  drawn_.clear();
  beingDrawn_.reset();
  ++generation_;
}

void PdfView::drawVisibleTiles() {
  // Draws nothing itself: a free reader answers by calling nextDrawing, a busy one asks when it is
  // done.
  if (reader_) reader_->wake();
}

void PdfView::layoutSubviews() {
  ScrollView::layoutSubviews();
  if (autoScales_ && hasDocument()) {
    const double before = scaleFactor_;
    relayOut();
    // Tiles fit the scale they were drawn at, so a width that changes the fitted scale makes them
    // useless.
    if (scaleFactor_ != before) forgetDrawings();
  }
  drawVisibleTiles();
}

void PdfView::didChangeContentOffset() {
  ScrollView::didChangeContentOffset();
  forgetHiddenTiles();
  drawVisibleTiles();
}

// Bounds the memory to what is on screen. The squares must be computed as in forEachTile, or tiles
// still visible would be dropped and drawn again.
void PdfView::forgetHiddenTiles() {
  const double ratio = devicePixelRatioF();
  const QRectF visible = bounds().toQt();
  std::erase_if(drawn_, [&](const auto& entry) {
    const Tile& tile = entry.first;
    const Rect frame = pageFrame(tile.page);
    const double side = kTilePixels / ratio;
    const QRectF square(frame.minX() + tile.column * side, frame.minY() + tile.row * side, side, side);
    return !square.intersects(visible);
  });
}

void PdfView::forEachTile(std::int64_t page, const Rect& visible, double ratio,
                          const std::function<void(const Tile&, const Rect& frame)>& each) const {
  const Rect frame = pageFrame(page);
  const double side = kTilePixels / ratio;
  // The squares of the page that the visible part touches.
  const QRectF shown = frame.toQt().intersected(visible.toQt()).translated(-frame.minX(), -frame.minY());
  if (shown.isEmpty()) return;
  // The last row and column are exclusive. At ratio 2 a side is 256, so a visible part from 300 to
  // 900 down the page runs from floor(1.17) = 1 to ceil(3.52) = 4 and gives rows 1, 2 and 3.
  const int firstColumn = static_cast<int>(std::floor(shown.left() / side));
  const int lastColumn = static_cast<int>(std::ceil(shown.right() / side));
  const int firstRow = static_cast<int>(std::floor(shown.top() / side));
  const int lastRow = static_cast<int>(std::ceil(shown.bottom() / side));
  for (int row = firstRow; row < lastRow; ++row)
    for (int column = firstColumn; column < lastColumn; ++column)
      each({page, column, row}, frame);
}

std::optional<PdfReader::Drawing> PdfView::nextDrawing() {
  // While the fingers move the stretched drawings stand in; the tiles wait for the gesture's end.
  if (!hasDocument() || sharpening_ != 0 || beingDrawn_) return std::nullopt;
  const double ratio = devicePixelRatioF();
  const Rect visible = bounds();
  std::optional<PdfReader::Drawing> next;
  for (std::int64_t page = pageReaching(visible.minY()); page < pageCount() && !next; ++page) {
    if (pageFrame(page).minY() >= visible.maxY()) break;
    forEachTile(page, visible, ratio, [&](const Tile& tile, const Rect& frame) {
      // The walk over the tiles cannot be broken off, so after the first missing one the rest are
      // passed over.
      if (next || drawn_.contains(tile)) return;
      const QSize pagePixels(static_cast<int>(std::ceil(frame.width() * ratio)),
                             static_cast<int>(std::ceil(frame.height() * ratio)));
      // Squares at the right and bottom edges are cut to the page: on a page 1300 pixels wide,
      // column 2 starts at 1024 and is 276 wide.
      const QRect square = QRect(tile.column * kTilePixels, tile.row * kTilePixels, kTilePixels, kTilePixels)
                               .intersected(QRect(QPoint(0, 0), pagePixels));
      if (square.isEmpty()) return;
      next = PdfReader::Drawing{
          .page = static_cast<int>(tile.page),
          .pagePixels = pagePixels,
          .clip = square,
          .drawn =
              [this, tile, ratio, generation = generation_](QImage image) {
                // The scale or the document has changed since the request, so this picture belongs
                // to no current tile.
                if (generation != generation_) return;
                beingDrawn_.reset();
                image.setDevicePixelRatio(ratio);
                drawn_.insert_or_assign(tile, std::move(image));
                update();
              },
      };
      beingDrawn_ = tile;
    });
  }
  if (next) {
    // Something is still missing, so `shown` is due again once the screen is complete.
    shownTold_ = false;
    return next;
  }
  if (!stretched_.empty()) {
    stretched_.clear();
    update();
  }
  // Told from a turn of its own: the reader asks while the view is laid out.
  if (!std::exchange(shownTold_, true) && reading_.shown)
    services::MainQueue::main().async([view = QPointer<PdfView>(this)] {
      // The view may be gone by this turn, and `reading_` may have been replaced.
      if (view && view->reading_.shown) view->reading_.shown();
    });
  return std::nullopt;
}

void PdfView::drawPage(QPainter& painter, std::int64_t page, const Rect& visible) {
  forEachTile(page, visible, devicePixelRatioF(), [&](const Tile& tile, const Rect& frame) {
    const auto found = drawn_.find(tile);
    // Not drawn yet: the stretched picture or the white page below stays visible.
    if (found == drawn_.end()) return;
    const double side = kTilePixels / found->second.devicePixelRatio();
    painter.drawImage(QPointF(frame.minX() + tile.column * side, frame.minY() + tile.row * side),
                      found->second);
  });
}

void PdfView::drawStretched(QPainter& painter, std::int64_t page) {
  const Rect frame = pageFrame(page);
  // From scale 1 to 1.5, a tile with a side of 256 is painted with a side of 384.
  const double stretch = scaleFactor_ / stretchedScale_;
  const double side = kTilePixels / devicePixelRatioF() * stretch;
  // Relies on the tiles being sorted by page first, so that one page's tiles lie together.
  for (auto it = stretched_.lower_bound({page, 0, 0}); it != stretched_.end() && it->first.page == page;
       ++it) {
    const QImage& image = it->second;
    // The size comes from the picture itself, because tiles at the page's edges are smaller than a
    // full square.
    const QRectF target(frame.minX() + it->first.column * side, frame.minY() + it->first.row * side,
                        image.width() / image.devicePixelRatio() * stretch,
                        image.height() / image.devicePixelRatio() * stretch);
    painter.drawImage(target, image);
  }
}

void PdfView::draw(QPainter& painter, const Rect& rect) {
  ScrollView::draw(painter, rect);
  if (!hasDocument()) return;
  const Rect visible = Rect::fromQt(rect.toQt().intersected(bounds().toQt()));
  for (std::int64_t page = pageReaching(visible.minY()); page < pageCount(); ++page) {
    const Rect frame = pageFrame(page);
    // Pages follow one another downwards, so no later one can be visible either.
    if (frame.minY() >= visible.maxY()) break;
    if (!frame.toQt().intersects(visible.toQt())) continue;
    // The order of the layers matters: white page, stretched pictures, then sharp tiles covering
    // them.
    painter.fillRect(frame.toQt(), Qt::white);
    drawStretched(painter, page);
    drawPage(painter, page, visible);
  }
}

} // namespace platform::ui
