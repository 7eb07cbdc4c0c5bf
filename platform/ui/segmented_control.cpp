#include "platform/ui/segmented_control.h"

#include <algorithm>
#include <cmath>

#include <QFontMetricsF>
#include <QPainter>
#include <QPointer>

#include "platform/ui/accessible_view.h"
#include "platform/ui/image_view.h"

namespace platform::ui {

using graphics::Rect;
using graphics::Size;

namespace {

constexpr double kSegmentedControlHeight = 32;
constexpr double kSegmentPadding = 12;
constexpr double kCornerRadius = 8;
constexpr double kSelectionInset = 2;
constexpr double kFontSize = 13;
constexpr double kSegmentDisabledAlpha = 0.35;
constexpr graphics::Color kBackground = graphics::Color::fromRgb255(118, 118, 128, 0.12);
constexpr graphics::Color kDivider = graphics::Color::fromRgb255(142, 142, 147, 0.3);

} // namespace

SegmentedControl::SegmentedControl(std::vector<std::string> titles, Rect frame)
    : Control(frame), font_(graphics::Font::system(kFontSize, graphics::FontWeight::medium)) {
  for (std::string& title : titles)
    segments_.push_back({std::move(title), std::nullopt, true, 0});
}

void SegmentedControl::segmentsChanged() {
  if (selected_ >= numberOfSegments()) selected_ = noSegment;
  invalidateIntrinsicContentSize();
  update();
}

void SegmentedControl::setSelectedSegmentIndex(std::int64_t index) {
  const std::int64_t before = selected_;
  selected_ = validIndex(index) ? index : noSegment;
  update();
  if (selected_ != before) announceAccessibleChange(*this, AccessibleChange::value);
}

void SegmentedControl::insertSegment(std::string title, std::int64_t index) {
  const auto at = std::clamp<std::int64_t>(index, 0, numberOfSegments());
  segments_.insert(segments_.begin() + at, Segment{std::move(title), std::nullopt, true, 0});
  if (selected_ >= at) ++selected_;
  segmentsChanged();
}

void SegmentedControl::insertSegment(graphics::Image image, std::int64_t index) {
  const auto at = std::clamp<std::int64_t>(index, 0, numberOfSegments());
  segments_.insert(segments_.begin() + at, Segment{std::nullopt, std::move(image), true, 0});
  if (selected_ >= at) ++selected_;
  segmentsChanged();
}

void SegmentedControl::removeSegment(std::int64_t index) {
  if (!validIndex(index)) return;
  segments_.erase(segments_.begin() + index);
  if (selected_ == index)
    selected_ = noSegment;
  else if (selected_ > index)
    --selected_;
  segmentsChanged();
}

void SegmentedControl::removeAllSegments() {
  segments_.clear();
  selected_ = noSegment;
  segmentsChanged();
}

std::optional<std::string> SegmentedControl::titleForSegment(std::int64_t index) const {
  return validIndex(index) ? segments_[static_cast<std::size_t>(index)].title : std::nullopt;
}

void SegmentedControl::setTitle(std::string title, std::int64_t index) {
  if (!validIndex(index)) return;
  Segment& segment = segments_[static_cast<std::size_t>(index)];
  segment.title = std::move(title);
  segment.image.reset();
  segmentsChanged();
}

void SegmentedControl::setImage(graphics::Image image, std::int64_t index) {
  if (!validIndex(index)) return;
  Segment& segment = segments_[static_cast<std::size_t>(index)];
  segment.image = std::move(image);
  segment.title.reset();
  segmentsChanged();
}

bool SegmentedControl::isEnabledForSegment(std::int64_t index) const {
  return validIndex(index) && segments_[static_cast<std::size_t>(index)].enabled;
}

void SegmentedControl::setEnabled(bool enabled, std::int64_t index) {
  if (!validIndex(index)) return;
  segments_[static_cast<std::size_t>(index)].enabled = enabled;
  update();
}

void SegmentedControl::setWidth(double width, std::int64_t index) {
  if (!validIndex(index)) return;
  segments_[static_cast<std::size_t>(index)].width = std::max(0.0, width);
  segmentsChanged();
}

void SegmentedControl::setSelectedSegmentTintColor(graphics::Color color) {
  selectedTint_ = color;
  update();
}

void SegmentedControl::setFont(graphics::Font font) {
  font_ = std::move(font);
  segmentsChanged();
}

void SegmentedControl::setTitleColors(graphics::Color normal, graphics::Color selected) {
  normalTitle_ = normal;
  selectedTitle_ = selected;
  update();
}

double SegmentedControl::contentWidth(const Segment& segment) const {
  if (segment.width > 0) return segment.width;
  const double content = segment.image
                             ? segment.image->size().width
                             : QFontMetricsF(font_.qFont())
                                   .horizontalAdvance(QString::fromStdString(segment.title.value_or("")));
  return std::ceil(content) + 2 * kSegmentPadding;
}

Size SegmentedControl::intrinsicContentSize() const {
  // Shared segments are as wide as the widest of them, so they can be equal.
  double widest = 0;
  double fixed = 0;
  std::size_t shared = 0;
  for (const Segment& segment : segments_) {
    if (segment.width > 0)
      fixed += segment.width;
    else
      widest = std::max(widest, contentWidth(segment)), ++shared;
  }
  return {fixed + widest * static_cast<double>(shared), kSegmentedControlHeight};
}

Rect SegmentedControl::segmentRect(std::int64_t index) const {
  if (!validIndex(index)) return {};
  double fixed = 0;
  std::size_t shared = 0;
  for (const Segment& segment : segments_) {
    if (segment.width > 0)
      fixed += segment.width;
    else
      ++shared;
  }
  const double sharedWidth =
      shared > 0 ? std::max(0.0, bounds().width() - fixed) / static_cast<double>(shared) : 0;
  double x = bounds().minX();
  for (std::int64_t i = 0; i < index; ++i) {
    const Segment& segment = segments_[static_cast<std::size_t>(i)];
    x += segment.width > 0 ? segment.width : sharedWidth;
  }
  const Segment& segment = segments_[static_cast<std::size_t>(index)];
  return {x, bounds().minY(), segment.width > 0 ? segment.width : sharedWidth, bounds().height()};
}

std::int64_t SegmentedControl::segmentAt(graphics::Point point) const {
  for (std::int64_t i = 0; i < numberOfSegments(); ++i)
    if (segmentRect(i).contains(point)) return i;
  return noSegment;
}

void SegmentedControl::endTracking(graphics::Point point) {
  QPointer<SegmentedControl> alive(this);
  Control::endTracking(point);
  const std::int64_t index = segmentAt(point);
  if (!alive || !isEnabledForSegment(index) || index == selected_) return;
  setSelectedSegmentIndex(index);
  sendActions(ControlEvent::valueChanged);
}

void SegmentedControl::draw(QPainter& painter, const Rect& rect) {
  painter.save();
  if (!isEnabled()) painter.setOpacity(kSegmentDisabledAlpha);
  painter.setPen(Qt::NoPen);
  painter.setBrush(kBackground.toQColor());
  painter.drawRoundedRect(rect.toQt(), kCornerRadius, kCornerRadius);
  painter.setFont(font_.qFont());
  for (std::int64_t i = 0; i < numberOfSegments(); ++i) {
    const Segment& segment = segments_[static_cast<std::size_t>(i)];
    const Rect box = segmentRect(i);
    const bool selected = i == selected_;
    if (selected) {
      const Rect inner = box.insetBy({kSelectionInset, kSelectionInset, kSelectionInset, kSelectionInset});
      painter.setPen(Qt::NoPen);
      painter.setBrush(selectedTint_.toQColor());
      painter.drawRoundedRect(inner.toQt(), kCornerRadius - kSelectionInset, kCornerRadius - kSelectionInset);
    } else if (i > 0 && i - 1 != selected_) {
      painter.setPen(QPen(kDivider.toQColor(), 1));
      painter.drawLine(QPointF(box.minX(), box.minY() + box.height() / 4),
                       QPointF(box.minX(), box.maxY() - box.height() / 4));
    }
    const graphics::Color titleColor = selected ? selectedTitle_ : normalTitle_;
    painter.setOpacity(isEnabled() && segment.enabled ? 1.0 : kSegmentDisabledAlpha);
    if (segment.image) {
      drawImage(painter, *segment.image, imageRect(ContentMode::center, segment.image->size(), box),
                titleColor);
    } else {
      painter.setPen(titleColor.toQColor());
      painter.drawText(box.toQt(), Qt::AlignCenter, QString::fromStdString(segment.title.value_or("")));
    }
  }
  painter.restore();
}

} // namespace platform::ui
