#include "platform/ui/progress_ring.h"

#include <optional>

#include <gtest/gtest.h>

#include "platform/ui/animator.h"

namespace platform::ui {
namespace {

TEST(ProgressRingTest, AnimationReachesTheAngleAndCompletes) {
  TestClock clock;
  ProgressRing ring({0, 0, 100, 100});
  std::optional<bool> finished;
  ring.animate(360, 0.5, [&finished](bool done) { finished = done; });
  clock.advance(0.25);
  EXPECT_DOUBLE_EQ(ring.angle(), 180);
  EXPECT_FALSE(finished);
  clock.advance(0.25);
  EXPECT_DOUBLE_EQ(ring.angle(), 360);
  EXPECT_EQ(finished, true);
  EXPECT_FALSE(ring.isAnimating());
}

TEST(ProgressRingTest, SettingTheAngleStopsTheAnimation) {
  TestClock clock;
  ProgressRing ring({0, 0, 100, 100});
  std::optional<bool> finished;
  ring.animate(360, 1, [&finished](bool done) { finished = done; });
  ring.setAngle(400);
  EXPECT_EQ(finished, false);
  EXPECT_EQ(ring.angle(), 360);
  clock.advance(2);
  EXPECT_EQ(ring.angle(), 360);
}

TEST(ProgressRingTest, DrawsTheFilledArcFromTheStartAngle) {
  ProgressRing ring({0, 0, 100, 100});
  ring.setTrackThickness(0);
  ring.setGlowMode(ProgressRing::GlowMode::noGlow);
  ring.setProgressColors({graphics::Color::fromRgb255(241, 90, 37)});
  ring.setStartAngle(-90);
  ring.setAngle(90); // twelve to three o'clock, clockwise
  const QImage image = ring.renderedImage();
  const QColor filled(241, 90, 37);
  // The ring's circle has radius 40 (thickness 0.4 × 50, centred on it).
  EXPECT_EQ(image.pixelColor(78, 22), filled);    // upper right: filled
  EXPECT_EQ(image.pixelColor(22, 78).alpha(), 0); // lower left: empty
  ring.setClockwise(false);
  EXPECT_EQ(ring.renderedImage().pixelColor(22, 22), filled); // twelve to nine o'clock
}

} // namespace
} // namespace platform::ui
