/*
 * Draws a ring of spokes whose solid one travels round while the indicator animates. Starting
 * notes the time and schedules a frame; a frame repaints and schedules the next until stopping
 * cancels it. The leading spoke is worked out from the clock, not by counting frames, so a late
 * frame skips ahead instead of slowing the turn.
 */
#include "platform/ui/activity_indicator.h"

#include <cmath>

#include <QPainter>
#include <QPointer>

#include "platform/ui/animator.h"

namespace platform::ui {

namespace {

constexpr int kSpokes = 12;
constexpr double kSecondsPerTurn = 1.0;
constexpr double kMediumSize = 20;
constexpr double kLargeSize = 37;
constexpr double kFaintestAlpha = 0.25;

} // namespace

ActivityIndicator::ActivityIndicator(Style style) : View({0, 0, 0, 0}), style_(style) {
  setUserInteractionEnabled(false);
  const graphics::Size size = intrinsicContentSize();
  setFrame({0, 0, size.width, size.height});
  setHidden(true);
}

ActivityIndicator::~ActivityIndicator() {
  if (frame_) Animator::shared().cancelScheduled(frame_);
}

void ActivityIndicator::setStyle(Style style) {
  style_ = style;
  invalidateIntrinsicContentSize();
  update();
}

void ActivityIndicator::setColor(graphics::Color color) {
  color_ = color;
  update();
}

// Passing false also shows an indicator that is already stopped.
void ActivityIndicator::setHidesWhenStopped(bool hides) {
  hidesWhenStopped_ = hides;
  setHidden(hides && !animating_);
}

void ActivityIndicator::startAnimating() {
  setHidden(false);
  // A second start keeps the running turn and its one chain of frames.
  if (animating_) return;
  animating_ = true;
  startTime_ = Animator::shared().now();
  scheduleFrame();
}

void ActivityIndicator::stopAnimating() {
  animating_ = false;
  if (frame_) Animator::shared().cancelScheduled(frame_), frame_ = 0;
  if (hidesWhenStopped_) setHidden(true);
  update();
}

void ActivityIndicator::scheduleFrame() {
  QPointer<ActivityIndicator> alive(this);
  frame_ = Animator::shared().schedule(kSecondsPerTurn / kSpokes, [alive] {
    if (!alive) return;
    // This frame has fired, so its id is dropped before anything could cancel it; 0 means none is
    // pending.
    alive->frame_ = 0;
    if (!alive->animating_) return;
    alive->update();
    alive->scheduleFrame();
  });
}

int ActivityIndicator::leadingSpoke() const {
  if (!animating_) return 0;
  const double turns = (Animator::shared().now() - startTime_) / kSecondsPerTurn;
  // After 2.3 turns, 0.3 * 12 = 3.6 gives spoke 3.
  return static_cast<int>(std::floor((turns - std::floor(turns)) * kSpokes)) % kSpokes;
}

graphics::Size ActivityIndicator::intrinsicContentSize() const {
  const double side = style_ == Style::large ? kLargeSize : kMediumSize;
  return {side, side};
}

void ActivityIndicator::draw(QPainter& painter, const graphics::Rect& rect) {
  const double radius = std::min(rect.width(), rect.height()) / 2;
  const double spokeWidth = radius * 0.2;
  const int leading = leadingSpoke();
  painter.save();
  painter.translate(rect.midX(), rect.midY());
  for (int spoke = 0; spoke < kSpokes; ++spoke) {
    // The leading spoke is solid; the ones behind it fade.
    const int behind = (leading - spoke + kSpokes) % kSpokes;
    // With spoke 3 leading, spoke 2 is 1 behind (alpha about 0.93) and spoke 4 is 11 behind
    // (0.25).
    const double alpha = animating_ ? 1.0 - (1.0 - kFaintestAlpha) * behind / (kSpokes - 1) : kFaintestAlpha;
    QColor color = color_.toQColor();
    color.setAlphaF(color.alphaF() * alpha);
    QPen pen(color, spokeWidth, Qt::SolidLine, Qt::RoundCap);
    painter.setPen(pen);
    painter.save();
    painter.rotate(360.0 * spoke / kSpokes);
    // Stops half a pen width short, so the round cap ends at the radius.
    painter.drawLine(QPointF(0, -radius * 0.45), QPointF(0, -radius + spokeWidth / 2));
    painter.restore();
  }
  painter.restore();
}

} // namespace platform::ui
