#include "platform/ui/slider.h"

#include <algorithm>

#include <QPainter>
#include <QPointer>

#include "platform/ui/accessible_view.h"
#include "platform/ui/image_view.h"
#include "platform/ui/pan_gesture_recognizer.h"

namespace platform::ui {

using graphics::Rect;
using graphics::Size;

namespace {

constexpr double kTrackHeight = 4;
constexpr double kThumbDiameter = 28;
constexpr double kGrabMargin = 10;
constexpr double kDisabledAlpha = 0.5;
constexpr graphics::Color kMaximumTrack = graphics::Color::fromRgb255(120, 120, 128, 0.2);
constexpr graphics::Color kThumbShadow = graphics::Color::fromRgb255(0, 0, 0, 0.15);

void store(std::map<ControlStates, graphics::Image>& images, std::optional<graphics::Image> image,
           ControlState state) {
  if (image)
    images[bits(state)] = std::move(*image);
  else
    images.erase(bits(state));
}

} // namespace

Slider::Slider(Rect frame) : Control(frame) {}

void Slider::setValue(double value) {
  const double before = value_;
  value_ = std::clamp(value, minimum_, std::max(minimum_, maximum_));
  update();
  if (value_ != before) announceAccessibleChange(*this, AccessibleChange::value);
}

void Slider::setMinimumValue(double minimum) {
  minimum_ = minimum;
  maximum_ = std::max(maximum_, minimum);
  setValue(value_);
}

void Slider::setMaximumValue(double maximum) {
  maximum_ = maximum;
  minimum_ = std::min(minimum_, maximum);
  setValue(value_);
}

graphics::Color Slider::minimumTrackTintColor() const {
  return minimumTint_.value_or(tintColor());
}

void Slider::setMinimumTrackTintColor(std::optional<graphics::Color> color) {
  minimumTint_ = color;
  update();
}

graphics::Color Slider::maximumTrackTintColor() const {
  return maximumTint_.value_or(kMaximumTrack);
}

void Slider::setMaximumTrackTintColor(std::optional<graphics::Color> color) {
  maximumTint_ = color;
  update();
}

void Slider::setThumbTintColor(std::optional<graphics::Color> color) {
  thumbTint_ = color;
  update();
}

void Slider::setThumbImage(std::optional<graphics::Image> image, ControlState state) {
  store(thumbImages_, std::move(image), state);
  invalidateIntrinsicContentSize();
  update();
}

std::optional<graphics::Image> Slider::thumbImage(ControlState state) const {
  auto found = thumbImages_.find(bits(state));
  return found == thumbImages_.end() ? std::nullopt : std::optional(found->second);
}

void Slider::setMinimumTrackImage(std::optional<graphics::Image> image, ControlState state) {
  store(minimumTrackImages_, std::move(image), state);
  update();
}

void Slider::setMaximumTrackImage(std::optional<graphics::Image> image, ControlState state) {
  store(maximumTrackImages_, std::move(image), state);
  update();
}

std::optional<graphics::Image>
Slider::imageFor(const std::map<ControlStates, graphics::Image>& images) const {
  if (auto found = images.find(state()); found != images.end()) return found->second;
  if (auto found = images.find(0); found != images.end()) return found->second;
  return std::nullopt;
}

std::optional<graphics::Image> Slider::currentThumbImage() const {
  return imageFor(thumbImages_);
}

Size Slider::naturalThumbSize() const {
  if (auto image = currentThumbImage(); image && !image->isEmpty()) return image->size();
  return {kThumbDiameter, kThumbDiameter};
}

Size Slider::thumbSize(const Rect& bounds) const {
  const Size natural = naturalThumbSize();
  if (natural.height <= bounds.height() || natural.height <= 0) return natural;
  const double scale = bounds.height() / natural.height;
  return {natural.width * scale, bounds.height()};
}

Rect Slider::trackRect(const Rect& bounds) const {
  return {bounds.minX(), bounds.midY() - kTrackHeight / 2, bounds.width(), kTrackHeight};
}

Rect Slider::thumbRect(const Rect& bounds, const Rect& track, double value) const {
  const Size thumb = thumbSize(bounds);
  const double span = maximum_ - minimum_;
  const double fraction = span > 0 ? (std::clamp(value, minimum_, maximum_) - minimum_) / span : 0;
  const double centerX =
      track.minX() + thumb.width / 2 + fraction * std::max(0.0, track.width() - thumb.width);
  // Centred on the track, but kept inside the bounds: nothing is drawn outside them, so a track
  // moved off the middle would cut the thumb's edge.
  const double top = std::clamp(track.midY() - thumb.height / 2, bounds.minY(),
                                std::max(bounds.minY(), bounds.maxY() - thumb.height));
  return {centerX - thumb.width / 2, top, thumb.width, thumb.height};
}

bool Slider::takesPrecedenceOver(const GestureRecognizer& recognizer) const {
  return Control::takesPrecedenceOver(recognizer) || dynamic_cast<const PanGestureRecognizer*>(&recognizer);
}

Size Slider::intrinsicContentSize() const {
  return {noIntrinsicMetric, std::max(naturalThumbSize().height, kTrackHeight)};
}

double Slider::valueAt(double thumbCenterX) const {
  const Rect track = trackRect(bounds());
  const double thumbWidth = thumbSize(bounds()).width;
  const double usable = track.width() - thumbWidth;
  if (usable <= 0) return minimum_;
  const double fraction = std::clamp((thumbCenterX - track.minX() - thumbWidth / 2) / usable, 0.0, 1.0);
  return minimum_ + fraction * (maximum_ - minimum_);
}

bool Slider::beginTracking(graphics::Point point) {
  const Rect thumb = thumbRect(bounds(), trackRect(bounds()), value_);
  if (!thumb.insetBy({-kGrabMargin, -kGrabMargin, -kGrabMargin, -kGrabMargin}).contains(point)) return false;
  grabOffset_ = thumb.midX() - point.x;
  changedWhileTracking_ = false;
  return Control::beginTracking(point);
}

void Slider::continueTracking(graphics::Point point) {
  const double value = valueAt(point.x + grabOffset_);
  if (value != value_) {
    setValue(value);
    changedWhileTracking_ = true;
    if (continuous_) sendActions(ControlEvent::valueChanged);
  }
}

void Slider::endTracking(graphics::Point point) {
  QPointer<Slider> alive(this);
  const bool sendAtEnd = !continuous_ && changedWhileTracking_;
  Control::endTracking(point);
  if (alive && sendAtEnd) sendActions(ControlEvent::valueChanged);
}

void Slider::draw(QPainter& painter, const Rect& rect) {
  painter.save();
  if (!isEnabled()) painter.setOpacity(kDisabledAlpha);
  const Rect track = trackRect(rect);
  const Rect thumb = thumbRect(rect, track, value_);
  const Rect filled{track.minX(), track.minY(), std::max(0.0, thumb.midX() - track.minX()), track.height()};
  const Rect empty{thumb.midX(), track.minY(), std::max(0.0, track.maxX() - thumb.midX()), track.height()};
  const double radius = track.height() / 2;
  const auto paintPart = [&](const Rect& part, const std::optional<graphics::Image>& image,
                             graphics::Color color) {
    if (image) return drawImage(painter, *image, part, color);
    painter.setPen(Qt::NoPen);
    painter.setBrush(color.toQColor());
    painter.drawRoundedRect(part.toQt(), radius, radius);
  };
  paintPart(empty, imageFor(maximumTrackImages_), maximumTrackTintColor());
  paintPart(filled, imageFor(minimumTrackImages_), minimumTrackTintColor());
  if (auto image = currentThumbImage()) {
    drawImage(painter, *image, thumb, thumbTint_.value_or(tintColor()));
  } else {
    painter.setPen(Qt::NoPen);
    painter.setBrush(kThumbShadow.toQColor());
    painter.drawEllipse(thumb.toQt().translated(0, 1));
    painter.setBrush(thumbTint_.value_or(graphics::Color::white()).toQColor());
    painter.drawEllipse(thumb.toQt());
  }
  painter.restore();
}

} // namespace platform::ui
