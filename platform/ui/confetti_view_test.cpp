/*
 * Plays confetti on a test clock with a seeded random source, so piece counts and positions can be
 * checked exactly or against bounds worked out from the view's constants.
 */
#include "platform/ui/confetti_view.h"

#include <gtest/gtest.h>

#include "platform/ui/animator.h"
#include "platform/ui/testing/snapshot.h"

namespace platform::ui {
namespace {

using graphics::Rect;

class ConfettiViewTest : public ::testing::Test {
protected:
  /// Plays `seconds` in frames of a tenth of a second.
  void play(double seconds) {
    // Ten additions of 0.1 come to slightly less than 1, so without the small margin play(1) would
    // run an eleventh frame.
    for (double played = 0; played < seconds - 1e-9; played += 0.1)
      clock.advance(0.1);
  }

  TestClock clock;
  // Declared before the view, which keeps a reference to it.
  foundation::SeededRandomSource random{7};
  ConfettiView view{Rect(0, 0, 300, 400), random};
};

TEST_F(ConfettiViewTest, PiecesAppearAlongTheTopAndFallWhileStarted) {
  EXPECT_FALSE(view.isUserInteractionEnabled());
  play(1);
  EXPECT_TRUE(view.pieces().empty()); // nothing before the start

  view.startConfetti();
  EXPECT_TRUE(view.isActive());
  play(0.5);
  ASSERT_EQ(view.pieces().size(), static_cast<std::size_t>(ConfettiView::birthRate * 0.5));
  for (const auto& piece : view.pieces()) {
    EXPECT_GE(piece.position.x, -50);
    EXPECT_LE(piece.position.x, 350);
  }
  const double firstY = view.pieces().front().position.y;
  play(0.5);
  // The slowest piece starts at half of initialSpeed, so it falls 30 points in half a second, and
  // gravity adds more.
  EXPECT_GT(view.pieces().front().position.y, firstY + ConfettiView::initialSpeed * 0.5 * 0.5);
  input::saveSnapshot(view, "confetti");
}

TEST_F(ConfettiViewTest, PiecesGoOnceBelowTheViewAndStoppingTakesThemAllAway) {
  view.startConfetti();
  // Even the slowest piece crosses the 400 points in under three seconds, so after 20 many have
  // gone.
  play(20);
  // Only what fell in the last few seconds is still on screen.
  EXPECT_LT(view.pieces().size(), static_cast<std::size_t>(ConfettiView::birthRate * 5));
  for (const auto& piece : view.pieces())
    EXPECT_LE(piece.position.y, 410);
  view.stopConfetti();
  EXPECT_FALSE(view.isActive());
  EXPECT_TRUE(view.pieces().empty());
  play(1);
  EXPECT_TRUE(view.pieces().empty());
}

TEST_F(ConfettiViewTest, TheSameRandomSourcePlaysTheSameConfetti) {
  foundation::SeededRandomSource again{7};
  ConfettiView twin{Rect(0, 0, 300, 400), again};
  view.startConfetti();
  // Both views start at the same clock time, so their steps cover equal spans.
  twin.startConfetti();
  play(1.5);
  ASSERT_EQ(view.pieces().size(), twin.pieces().size());
  for (std::size_t i = 0; i < view.pieces().size(); ++i) {
    EXPECT_EQ(view.pieces()[i].position, twin.pieces()[i].position);
    EXPECT_EQ(view.pieces()[i].color, twin.pieces()[i].color);
  }
}

} // namespace
} // namespace platform::ui
