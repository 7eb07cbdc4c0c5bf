#include "platform/services/beside_turns.h"

#include "platform/services/main_queue.h"

#include <gtest/gtest.h>

#include <chrono>

namespace platform::services {
namespace {

void busyFor(std::chrono::milliseconds span) {
  const auto until = std::chrono::steady_clock::now() + span;
  while (std::chrono::steady_clock::now() < until) {
  }
}

TEST(BesideTurnTest, AShareIsWallTimeEvenWhileTheQueuesTimeStandsStill) {
  VirtualClock still;
  BesideTurn turn;
  EXPECT_FALSE(turn.shareUsed());
  busyFor(std::chrono::milliseconds(9));
  EXPECT_EQ(MainQueue::main().now(), 0);
  EXPECT_TRUE(turn.shareUsed());
}

TEST(BesideTurnTest, EveryTurnIsAddedUpAndTheLongestIsTakenOnce) {
  (void)BesideTurn::takeLongestSeconds();
  const double before = BesideTurn::totalSeconds();
  {
    BesideTurn shorter;
    busyFor(std::chrono::milliseconds(2));
  }
  {
    BesideTurn longer;
    busyFor(std::chrono::milliseconds(6));
  }
  const double added = BesideTurn::totalSeconds() - before;
  EXPECT_GE(added, 0.008);
  const double longest = BesideTurn::takeLongestSeconds();
  EXPECT_GE(longest, 0.006);
  EXPECT_LT(longest, added);
  EXPECT_EQ(BesideTurn::takeLongestSeconds(), 0);
}

// Under a stepping clock a turn's share is used up after as many readings as fit in it, however long
// the machine took meanwhile; once the clock goes, turns are wall time again.
TEST(BesideTurnTest, AStepClockSizesTurnsByTheirReadingsAlone) {
  {
    constexpr double kStep = 1.0 / 512; // exact in binary: the sums are too
    const SteppingClock clock(kStep);
    BesideTurn turn; // its start reads the clock
    busyFor(std::chrono::milliseconds(9));
    int readings = 0;
    while (!turn.shareUsed())
      ++readings;
    EXPECT_EQ(readings, 4); // the fifth reading is 9.8 ms on
    EXPECT_EQ(turn.secondsUsed(), 6 * kStep);
  }
  BesideTurn wall;
  EXPECT_FALSE(wall.shareUsed());
  busyFor(std::chrono::milliseconds(9));
  EXPECT_TRUE(wall.shareUsed());
}

} // namespace
} // namespace platform::services
