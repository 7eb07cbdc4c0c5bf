#include "platform/ui/frame_pacing.h"

#include <chrono>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace platform::ui {
namespace {

using Clock = FramePacing::Clock;
using std::chrono::microseconds;

// Frames keep to a grid an interval apart, from the first, whenever each was drawn within its
// interval; one drawn a whole interval late or more begins the grid again from when it was drawn.
TEST(FramePacingTest, FramesKeepToTheirGridUnlessOneIsAWholeIntervalLate) {
  struct Case {
    std::string what;
    microseconds drawnAfterDue;
    microseconds nextAfterDrawn;
  };
  const std::vector<Case> cases{
      {"on time", microseconds{0}, FramePacing::kInterval},
      {"a little late", microseconds{3000}, FramePacing::kInterval - microseconds{3000}},
      {"nearly an interval late", microseconds{15999}, microseconds{1}},
      {"an interval late", FramePacing::kInterval, FramePacing::kInterval},
      {"far behind", microseconds{50000}, FramePacing::kInterval},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.what);
    FramePacing pacing;
    const Clock::time_point begun{};
    const Clock::time_point first = pacing.start(begun);
    EXPECT_EQ(first, begun + FramePacing::kInterval);
    const Clock::time_point drawn = first + test.drawnAfterDue;
    EXPECT_EQ(pacing.next(drawn), drawn + test.nextAfterDrawn);
  }
}

} // namespace
} // namespace platform::ui
