#include "platform/ui/progress_ring.h"

#include <algorithm>
#include <cmath>

#include <QConicalGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>

#include "platform/foundation/assert.h"
#include "platform/ui/animator.h"

namespace platform::ui {

namespace {

constexpr double kFrameSeconds = 1.0 / 60;
constexpr double kGlowAlpha = 0.35;

} // namespace

ProgressRing::ProgressRing(graphics::Rect frame) : View(frame) {}

ProgressRing::~ProgressRing() {
  if (scheduled_) Animator::shared().cancelScheduled(scheduled_);
}

void ProgressRing::setAngle(double angle) {
  if (animation_) finishAnimation(false);
  angle_ = std::clamp(angle, 0.0, 360.0);
  update();
}

void ProgressRing::setStartAngle(double degrees) {
  startAngle_ = degrees;
  update();
}

void ProgressRing::setClockwise(bool clockwise) {
  clockwise_ = clockwise;
  update();
}

void ProgressRing::setProgressThickness(double fraction) {
  progressThickness_ = std::clamp(fraction, 0.0, 1.0);
  update();
}

void ProgressRing::setTrackThickness(double fraction) {
  trackThickness_ = std::clamp(fraction, 0.0, 1.0);
  update();
}

void ProgressRing::setTrackColor(graphics::Color color) {
  trackColor_ = color;
  update();
}

void ProgressRing::setProgressColors(std::vector<graphics::Color> colors) {
  progressColors_ = std::move(colors);
  update();
}

void ProgressRing::setRoundedCorners(bool rounded) {
  roundedCorners_ = rounded;
  update();
}

void ProgressRing::setGlowAmount(double amount) {
  glowAmount_ = std::clamp(amount, 0.0, 1.0);
  update();
}

void ProgressRing::setGlowMode(GlowMode mode) {
  glowMode_ = mode;
  update();
}

void ProgressRing::animate(double toAngle, double duration, Completion completion) {
  if (animation_) finishAnimation(false);
  animation_ = Animation{angle_, std::clamp(toAngle, 0.0, 360.0), Animator::shared().now(),
                         std::max(duration, 0.0), std::move(completion)};
  scheduleStep();
}

void ProgressRing::stopAnimation() {
  if (animation_) finishAnimation(false);
}

void ProgressRing::scheduleStep() {
  QPointer<ProgressRing> alive(this);
  scheduled_ = Animator::shared().schedule(kFrameSeconds, [alive] {
    if (!alive) return;
    alive->scheduled_ = 0;
    alive->step();
  });
}

void ProgressRing::step() {
  if (!animation_) return;
  const double elapsed = Animator::shared().now() - animation_->start;
  const double t = animation_->duration > 0 ? std::min(1.0, elapsed / animation_->duration) : 1.0;
  angle_ = animation_->from + (animation_->to - animation_->from) * t;
  update();
  if (t >= 1.0)
    finishAnimation(true);
  else
    scheduleStep();
}

void ProgressRing::finishAnimation(bool finished) {
  if (scheduled_) Animator::shared().cancelScheduled(scheduled_), scheduled_ = 0;
  Completion completion = std::move(animation_->completion);
  animation_.reset();
  if (completion) completion(finished);
}

double ProgressRing::glowStrength() const {
  switch (glowMode_) {
  case GlowMode::forward:
    return glowAmount_ * progress();
  case GlowMode::reverse:
    return glowAmount_ * (1.0 - progress());
  case GlowMode::constant:
    return glowAmount_;
  case GlowMode::noGlow:
    return 0;
  }
  foundation::unreachable("unknown glow mode");
}

void ProgressRing::draw(QPainter& painter, const graphics::Rect& rect) {
  const double radius = std::min(rect.width(), rect.height()) / 2;
  if (radius <= 0) return;
  const double progressWidth = radius * progressThickness_;
  const double trackWidth = radius * trackThickness_;
  // Both strokes sit inside the bounds: the circle runs through the middle of the wider one.
  const double circleRadius = radius - std::max(progressWidth, trackWidth) / 2;
  const QRectF circle(rect.midX() - circleRadius, rect.midY() - circleRadius, 2 * circleRadius,
                      2 * circleRadius);
  painter.save();
  painter.setBrush(Qt::NoBrush);
  if (trackWidth > 0) {
    painter.setPen(QPen(trackColor_.toQColor(), trackWidth));
    painter.drawEllipse(circle);
  }
  if (angle_ > 0 && progressWidth > 0 && !progressColors_.empty()) {
    // Qt measures angles counter-clockwise with y up; ours run clockwise with y down.
    const double sweep = clockwise_ ? -angle_ : angle_;
    QPainterPath arc;
    arc.arcMoveTo(circle, -startAngle_);
    arc.arcTo(circle, -startAngle_, sweep);
    QBrush brush(progressColors_.front().toQColor());
    if (progressColors_.size() > 1) {
      QConicalGradient gradient(circle.center(), -startAngle_);
      const double span = angle_ / 360.0;
      for (std::size_t i = 0; i < progressColors_.size(); ++i) {
        const double along = span * static_cast<double>(i) / static_cast<double>(progressColors_.size() - 1);
        gradient.setColorAt(clockwise_ ? 1.0 - along : along, progressColors_[i].toQColor());
      }
      brush = QBrush(gradient);
    }
    const Qt::PenCapStyle cap = roundedCorners_ ? Qt::RoundCap : Qt::FlatCap;
    if (const double glow = glowStrength(); glow > 0) {
      QColor glowColor = progressColors_.front().toQColor();
      glowColor.setAlphaF(glowColor.alphaF() * kGlowAlpha * glow);
      painter.setPen(QPen(glowColor, progressWidth * (1 + glow), Qt::SolidLine, cap));
      painter.drawPath(arc);
    }
    painter.setPen(QPen(brush, progressWidth, Qt::SolidLine, cap));
    painter.drawPath(arc);
  }
  painter.restore();
}

} // namespace platform::ui
