#include "platform/ui/page_control.h"

#include <algorithm>

#include <QPainter>
#include <QPointer>

#include "platform/ui/accessible_view.h"

namespace platform::ui {

using graphics::Rect;
using graphics::Size;

namespace {

constexpr double kDot = 7;
constexpr double kSpacing = 9;
constexpr double kPageControlHeight = 26;
constexpr double kSideMargin = 8;

} // namespace

PageControl::PageControl(Rect frame) : Control(frame) {}

void PageControl::setNumberOfPages(std::int64_t pages) {
  pages_ = std::max<std::int64_t>(0, pages);
  current_ = std::clamp<std::int64_t>(current_, 0, std::max<std::int64_t>(0, pages_ - 1));
  invalidateIntrinsicContentSize();
  updateVisibility();
  update();
}

void PageControl::setCurrentPage(std::int64_t page) {
  const std::int64_t before = current_;
  current_ = std::clamp<std::int64_t>(page, 0, std::max<std::int64_t>(0, pages_ - 1));
  update();
  if (current_ != before) announceAccessibleChange(*this, AccessibleChange::value);
}

void PageControl::setHidesForSinglePage(bool hides) {
  hidesForSinglePage_ = hides;
  updateVisibility();
}

void PageControl::updateVisibility() {
  if (hidesForSinglePage_) setHidden(pages_ <= 1);
}

void PageControl::setPageIndicatorTintColor(graphics::Color color) {
  indicatorTint_ = color;
  update();
}

void PageControl::setCurrentPageIndicatorTintColor(graphics::Color color) {
  currentTint_ = color;
  update();
}

Size PageControl::sizeForNumberOfPages(std::int64_t pages) {
  if (pages <= 0) return {0, kPageControlHeight};
  const auto count = static_cast<double>(pages);
  return {2 * kSideMargin + count * kDot + (count - 1) * kSpacing, kPageControlHeight};
}

Rect PageControl::indicatorRect(std::int64_t page) const {
  const double width = sizeForNumberOfPages(pages_).width - 2 * kSideMargin;
  const double x = bounds().midX() - width / 2 + static_cast<double>(page) * (kDot + kSpacing);
  return {x, bounds().midY() - kDot / 2, kDot, kDot};
}

void PageControl::endTracking(graphics::Point point) {
  const bool inside = pointInside(point);
  QPointer<PageControl> alive(this);
  Control::endTracking(point);
  if (!alive || !inside || pages_ == 0) return;
  const std::int64_t page = point.x >= indicatorRect(current_).midX() ? current_ + 1 : current_ - 1;
  if (page < 0 || page >= pages_) return;
  setCurrentPage(page);
  sendActions(ControlEvent::valueChanged);
}

void PageControl::draw(QPainter& painter, const Rect&) {
  painter.save();
  painter.setPen(Qt::NoPen);
  for (std::int64_t page = 0; page < pages_; ++page) {
    painter.setBrush((page == current_ ? currentTint_ : indicatorTint_).toQColor());
    painter.drawEllipse(indicatorRect(page).toQt());
  }
  painter.restore();
}

} // namespace platform::ui
