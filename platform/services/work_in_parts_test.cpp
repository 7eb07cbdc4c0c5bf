#include "platform/services/work_in_parts.h"

#include "platform/services/beside_turns.h"
#include "platform/services/main_queue.h"

#include <gtest/gtest.h>

#include <vector>

namespace platform::services {
namespace {

foundation::Steps counting(int steps, int& taken) {
  for (int step = 0; step < steps; ++step) {
    ++taken;
    co_yield foundation::stepEnd;
  }
}

// Work of 20 steps takes as many steps a turn as a share holds on the clock of work beside the
// user, a step at least, from the turn after it was handed over; what comes after it runs on the
// turn after the work ended (past its last step, a part of its own when each takes one).
TEST(WorkInPartsTest, APartTakesTheStepsItsShareHoldsAndTheEndComesATurnLater) {
  struct Case {
    const char* what;
    double step;
    std::vector<int> takenAfterEachTurn;
  };
  const std::vector<Case> cases{
      // Sums of it are exact: 9 of them are the first past the share (8 ms).
      {"1/1024 s a reading: nine steps a part", 1.0 / 1024, {9, 18, 20, 20}},
      {"more than a share a reading: a step a part", 1.0 / 64, {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11,
                                                                12, 13, 14, 15, 16, 17, 18, 19, 20, 20, 20}},
      {"a clock that stands still: one part", 0, {20, 20}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const SteppingClock clock(c.step);
    int taken = 0;
    bool done = false;
    runInParts(counting(20, taken), [&done] { done = true; });
    EXPECT_EQ(taken, 0);
    std::vector<int> takenAfterEachTurn;
    while (!done) {
      ASSERT_GT(MainQueue::main().runDueTasks(), 0u);
      takenAfterEachTurn.push_back(taken);
    }
    EXPECT_EQ(takenAfterEachTurn, c.takenAfterEachTurn);
  }
}

} // namespace
} // namespace platform::services
