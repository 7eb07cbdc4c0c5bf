/*
 * Checks when the spinner is visible and how its spokes turn, on a test clock that moves only when
 * advanced.
 */
#include "platform/ui/activity_indicator.h"

#include <gtest/gtest.h>

#include "platform/ui/animator.h"

namespace platform::ui {
namespace {

TEST(ActivityIndicatorTest, ShownOnlyWhileAnimatingByDefault) {
  TestClock clock;
  ActivityIndicator spinner(ActivityIndicator::Style::large);
  EXPECT_EQ(spinner.frame().size, (graphics::Size{37, 37}));
  EXPECT_TRUE(spinner.isHidden());
  spinner.startAnimating();
  EXPECT_TRUE(spinner.isAnimating());
  EXPECT_FALSE(spinner.isHidden());
  spinner.stopAnimating();
  EXPECT_TRUE(spinner.isHidden());
  // Already stopped here: the setting must show the spinner at once, without another start or
  // stop.
  spinner.setHidesWhenStopped(false);
  EXPECT_FALSE(spinner.isHidden());
}

TEST(ActivityIndicatorTest, SpokesTurnOnTheAnimatorClock) {
  TestClock clock;
  ActivityIndicator spinner;
  spinner.startAnimating();
  EXPECT_EQ(spinner.leadingSpoke(), 0);
  clock.advance(0.25);
  // A quarter of the one-second turn: 0.25 * 12 = 3 spokes.
  EXPECT_EQ(spinner.leadingSpoke(), 3);
  clock.advance(0.75);
  // 0.25 + 0.75 makes one whole turn, so the lead wraps to 0, not 12.
  EXPECT_EQ(spinner.leadingSpoke(), 0);
}

} // namespace
} // namespace platform::ui
