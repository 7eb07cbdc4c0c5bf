#pragma once

// Confetti falling over a view: small coloured pieces appear along the top edge while the view is
// started, fall with gravity, sway and spin, and go once they leave the bottom edge. The pieces
// move in steps of the animator's clock (animator.h), so a test clock plays the same confetti each
// time for the same random source. The view takes no touches, so it can lie over or behind
// others; stopping it takes every piece away at once.

#include <cstdint>
#include <vector>

#include "platform/foundation/random_source.h"
#include "platform/ui/view.h"

namespace platform::ui {

class ConfettiView : public View {
public:
  /// Pieces that appear per second across the width, and how fast they fall (points per second
  /// at the start, growing by `gravity` each second).
  static constexpr double birthRate = 60;
  static constexpr double initialSpeed = 120;
  static constexpr double gravity = 90;
  static constexpr double frameInterval = 1.0 / 60;

  explicit ConfettiView(graphics::Rect frame = {},
                        foundation::RandomSource& random = foundation::RandomSource::standard());
  ~ConfettiView() override;

  void startConfetti();
  void stopConfetti();
  bool isActive() const { return active_; }

  /// A piece on screen, in bounds coordinates.
  struct Piece {
    graphics::Point position;
    double speed = 0; // downward, points per second
    double sway = 0;  // sideways, points per second
    double angle = 0; // degrees
    double spin = 0;  // degrees per second
    graphics::Color color;
  };
  const std::vector<Piece>& pieces() const { return pieces_; }

protected:
  void draw(QPainter& painter, const graphics::Rect& rect) override;

private:
  void scheduleStep();
  void step();
  void addPieces(double seconds);
  Piece newPiece();

  foundation::RandomSource& random_;
  std::vector<Piece> pieces_;
  bool active_ = false;
  double lastStep_ = 0;
  double owedPieces_ = 0; // fractions of a piece carried to the next step
  std::uint64_t scheduled_ = 0;
};

} // namespace platform::ui
