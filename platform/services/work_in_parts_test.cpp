#include "platform/services/work_in_parts.h"

#include "platform/services/beside_turns.h"
#include "platform/services/main_queue.h"

#include <gtest/gtest.h>

#include <vector>

namespace platform::services {
namespace {

foundation::Steps counting(int steps, int& taken, foundation::StepEnd end) {
  for (int step = 0; step < steps; ++step) {
    ++taken;
    co_yield end;
  }
}

// Work of 20 steps takes as many steps a turn as a share holds on the clock of work beside the
// user, a step at least, from the turn after it was handed over; what comes after it runs on the
// turn after the work ended (past its last step, a part of its own when each takes one). Small
// steps are taken sixteen to a step.
TEST(WorkInPartsTest, APartTakesTheStepsItsShareHoldsAndTheEndComesATurnLater) {
  struct Case {
    const char* what;
    double step;
    foundation::StepEnd end;
    std::vector<int> takenAfterEachTurn;
  };
  const std::vector<Case> cases{
      // Sums of it are exact: 9 of them are the first past the share (8 ms).
      {"1/1024 s a reading: nine steps a part", 1.0 / 1024, foundation::stepEnd, {9, 18, 20, 20}},
      {"more than a share a reading: a step a part",
       1.0 / 64,
       foundation::stepEnd,
       {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 20, 20}},
      {"small steps, more than a share a reading: sixteen a part",
       1.0 / 64,
       foundation::smallStepEnd,
       {16, 20, 20}},
      {"a clock that stands still: one part", 0, foundation::stepEnd, {20, 20}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const SteppingClock clock(c.step);
    int taken = 0;
    bool done = false;
    runInParts(counting(20, taken, c.end), [&done] { done = true; });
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
