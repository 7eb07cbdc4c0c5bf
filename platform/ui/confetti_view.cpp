/*
 * Plays falling confetti as a chain of one-shot animator callbacks: starting schedules a step, and
 * each step moves the pieces, drops those below the view, adds new ones, asks for a redraw and
 * schedules the next. Motion depends on the time that really passed, not on the number of steps.
 * Stopping breaks the chain and empties the list.
 */
#include "platform/ui/confetti_view.h"

#include <array>
#include <cmath>

#include <QPainter>

#include "platform/ui/animator.h"

namespace platform::ui {

namespace {

constexpr std::array<graphics::Color, 5> kColors{
    graphics::Color::fromRgb255(149, 58, 255), graphics::Color::fromRgb255(255, 195, 41),
    graphics::Color::fromRgb255(255, 101, 26), graphics::Color::fromRgb255(123, 92, 255),
    graphics::Color::fromRgb255(76, 126, 255)};
constexpr graphics::Size kPieceSize{8, 4};
constexpr double kMaximumSway = 30;
constexpr double kMaximumSpin = 360;

} // namespace

ConfettiView::ConfettiView(graphics::Rect frame, foundation::RandomSource& random)
    : View(frame), random_(random) {
  setUserInteractionEnabled(false);
}

ConfettiView::~ConfettiView() {
  // The scheduled callback holds a plain `this`, so it must not outlive the view.
  Animator::shared().cancelScheduled(scheduled_);
}

void ConfettiView::startConfetti() {
  // A second start would set off a second chain of steps beside the first.
  if (active_) return;
  active_ = true;
  lastStep_ = Animator::shared().now();
  scheduleStep();
}

void ConfettiView::stopConfetti() {
  active_ = false;
  Animator::shared().cancelScheduled(scheduled_);
  scheduled_ = 0;
  pieces_.clear();
  owedPieces_ = 0;
  update();
}

void ConfettiView::scheduleStep() {
  scheduled_ = Animator::shared().schedule(frameInterval, [this] { step(); });
}

void ConfettiView::step() {
  const double now = Animator::shared().now();
  const double seconds = now - lastStep_;
  lastStep_ = now;
  for (Piece& piece : pieces_) {
    // The position uses the speed from before this step, so the speed must be raised afterwards.
    // At 120 points per second, 0.1 seconds give 12 + 0.45 points.
    piece.position.y += piece.speed * seconds + gravity * seconds * seconds / 2;
    piece.speed += gravity * seconds;
    piece.position.x += piece.sway * seconds;
    piece.angle = std::fmod(piece.angle + piece.spin * seconds, 360);
  }
  // A piece's length of margin lets a turned piece leave fully before it goes.
  const double bottom = bounds().maxY() + kPieceSize.width;
  std::erase_if(pieces_, [bottom](const Piece& piece) { return piece.position.y > bottom; });
  addPieces(seconds);
  update();
  scheduleStep();
}

void ConfettiView::addPieces(double seconds) {
  // At 60 a second, 0.03 seconds owe 1.8 pieces: one appears and 0.8 waits.
  owedPieces_ += birthRate * seconds;
  for (; owedPieces_ >= 1; owedPieces_ -= 1)
    pieces_.push_back(newPiece());
}

ConfettiView::Piece ConfettiView::newPiece() {
  Piece piece;
  // The order of the draws is part of the result: changing it changes the confetti of a given
  // seed.
  piece.position = {bounds().minX() + random_.uniformUnit() * bounds().width(),
                    bounds().minY() - kPieceSize.width};
  piece.speed = initialSpeed * (0.5 + random_.uniformUnit());
  piece.sway = (random_.uniformUnit() * 2 - 1) * kMaximumSway;
  piece.angle = random_.uniformUnit() * 360;
  piece.spin = (random_.uniformUnit() * 2 - 1) * kMaximumSpin;
  piece.color = kColors[random_.uniform(kColors.size())];
  return piece;
}

void ConfettiView::draw(QPainter& painter, const graphics::Rect& rect) {
  View::draw(painter, rect);
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  for (const Piece& piece : pieces_) {
    painter.save();
    painter.translate(piece.position.x, piece.position.y);
    painter.rotate(piece.angle);
    painter.fillRect(
        QRectF(-kPieceSize.width / 2, -kPieceSize.height / 2, kPieceSize.width, kPieceSize.height),
        piece.color.toQColor());
    painter.restore();
  }
  painter.restore();
}

} // namespace platform::ui
