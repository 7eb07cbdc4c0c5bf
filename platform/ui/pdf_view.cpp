#include "platform/ui/pdf_view.h"

#include <algorithm>
#include <cmath>

#include <QPainter>
#include <QPdfDocument>

namespace platform::ui {

using graphics::Point;
using graphics::Rect;
using graphics::Size;

PdfView::PdfView(Rect frame) : ScrollView(frame) {
  setBackgroundColor(graphics::Color::fromRgb255(230, 230, 230));
}

PdfView::~PdfView() = default;

bool PdfView::loadDocument(const std::filesystem::path& path) {
  auto document = std::make_unique<QPdfDocument>();
  const bool loaded = document->load(QString::fromStdString(path.string())) == QPdfDocument::Error::None &&
                      document->pageCount() > 0;
  document_ = loaded ? std::move(document) : nullptr;
  heightsBefore_.clear();
  double height = 0;
  for (std::int64_t page = 0; page < pageCount(); ++page) {
    heightsBefore_.push_back(height);
    height += pageSize(page)->height;
  }
  heightsBefore_.push_back(height);
  autoScales_ = true;
  drawn_.clear();
  relayOut();
  setContentOffset(minimumContentOffset());
  update();
  return loaded;
}

bool PdfView::hasDocument() const {
  return document_ != nullptr;
}

std::int64_t PdfView::pageCount() const {
  return document_ ? document_->pageCount() : 0;
}

std::optional<Size> PdfView::pageSize(std::int64_t page) const {
  if (page < 0 || page >= pageCount()) return std::nullopt;
  const QSizeF size = document_->pagePointSize(static_cast<int>(page));
  return Size{size.width(), size.height()};
}

double PdfView::contentWidth() const {
  double widest = 0;
  for (std::int64_t page = 0; page < pageCount(); ++page)
    widest = std::max(widest, pageSize(page)->width);
  return std::max(widest * scaleFactor_, bounds().width());
}

Rect PdfView::pageFrame(std::int64_t page) const {
  const Size size = *pageSize(page);
  const double top =
      heightsBefore_[static_cast<std::size_t>(page)] * scaleFactor_ + static_cast<double>(page) * pageGap;
  const double width = size.width * scaleFactor_;
  return {(contentWidth() - width) / 2, top, width, size.height * scaleFactor_};
}

void PdfView::relayOut() {
  if (!hasDocument()) return setContentSize({});
  if (autoScales_) {
    double widest = 0;
    for (std::int64_t page = 0; page < pageCount(); ++page)
      widest = std::max(widest, pageSize(page)->width);
    if (widest > 0 && bounds().width() > 0)
      scaleFactor_ = std::clamp(bounds().width() / widest, minimumScaleFactor, maximumScaleFactor);
  }
  const double height = heightsBefore_.back() * scaleFactor_ + static_cast<double>(pageCount() - 1) * pageGap;
  setContentSize({contentWidth(), height});
}

void PdfView::setAutoScales(bool autoScales) {
  autoScales_ = autoScales;
  if (autoScales_) applyScale(scaleFactor_);
}

void PdfView::setScaleFactor(double scale) {
  autoScales_ = false;
  applyScale(std::clamp(scale, minimumScaleFactor, maximumScaleFactor));
}

void PdfView::applyScale(double scale) {
  const std::optional<std::int64_t> page = currentPage();
  const std::optional<Rect> shown = visibleRectOnPage();
  scaleFactor_ = scale;
  drawn_.clear();
  relayOut();
  if (page && shown) goToRect(*shown, *page);
  update();
}

std::optional<std::int64_t> PdfView::currentPage() const {
  if (!hasDocument()) return std::nullopt;
  const double top = contentOffset().y;
  for (std::int64_t page = 0; page < pageCount(); ++page)
    if (top < pageFrame(page).maxY()) return page;
  return pageCount() - 1;
}

void PdfView::goToPage(std::int64_t page) {
  if (!pageSize(page)) return;
  goToRect({0, 0, 0, 0}, page);
}

void PdfView::goToRect(Rect rect, std::int64_t page) {
  if (!pageSize(page)) return;
  const Rect frame = pageFrame(page);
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
  return convertRectToPage(bounds(), *page);
}

QImage PdfView::snapshot(double scale) {
  const QImage shown = renderedImage(scale);
  QImage opaque(shown.size(), QImage::Format_RGB32);
  opaque.setDevicePixelRatio(shown.devicePixelRatio());
  opaque.fill(Qt::white);
  QPainter painter(&opaque);
  painter.drawImage(QPointF(0, 0), shown);
  return opaque;
}

void PdfView::layoutSubviews() {
  ScrollView::layoutSubviews();
  if (!autoScales_ || !hasDocument()) return;
  const double before = scaleFactor_;
  relayOut();
  if (scaleFactor_ != before) drawn_.clear();
}

void PdfView::didChangeContentOffset() {
  ScrollView::didChangeContentOffset();
  // Keep only the drawings of the pages still on screen.
  std::erase_if(drawn_, [this](const auto& entry) {
    return !pageFrame(entry.first).toQt().intersects(bounds().toQt());
  });
}

const QImage& PdfView::pageImage(std::int64_t page, const Rect& frame) {
  auto found = drawn_.find(page);
  if (found != drawn_.end()) return found->second;
  const double ratio = devicePixelRatioF();
  const QSize pixels(static_cast<int>(std::ceil(frame.width() * ratio)),
                     static_cast<int>(std::ceil(frame.height() * ratio)));
  QImage image = document_->render(static_cast<int>(page), pixels);
  image.setDevicePixelRatio(ratio);
  return drawn_.emplace(page, std::move(image)).first->second;
}

void PdfView::draw(QPainter& painter, const Rect& rect) {
  ScrollView::draw(painter, rect);
  for (std::int64_t page = 0; page < pageCount(); ++page) {
    const Rect frame = pageFrame(page);
    if (!frame.toQt().intersects(rect.toQt())) continue;
    painter.fillRect(frame.toQt(), Qt::white);
    painter.drawImage(frame.toQt(), pageImage(page, frame));
  }
}

} // namespace platform::ui
