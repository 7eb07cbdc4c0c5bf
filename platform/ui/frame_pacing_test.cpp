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
      {"nearly an interval late", FramePacing::kInterval - microseconds{1}, microseconds{1}},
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

// Once a frame is drawn, the next is timed so that it is drawn an interval after it, by the
// longest drawing of the last few frames, counted from when each was due: drawings that keep their
// length keep the grid, and a frame that takes longer than the one before but no longer than a
// recent one is not drawn late.
TEST(FramePacingTest, TheNextFrameBeginsSoThatItIsDrawnAnIntervalAfterTheLast) {
  using std::chrono::milliseconds;
  struct Case {
    std::string what;
    std::vector<microseconds> drawings; // from each frame's time to its end, the last last
    microseconds timedBy;               // the drawing the next frame is timed by
  };
  const std::vector<Case> cases{
      {"one drawing", {milliseconds{2}}, milliseconds{2}},
      {"the longest of the last frames",
       {milliseconds{3}, milliseconds{1}, milliseconds{2}},
       milliseconds{3}},
      {"a long drawing forgotten after a few frames",
       {milliseconds{3}, milliseconds{1}, milliseconds{1}, milliseconds{1}, milliseconds{2}},
       milliseconds{2}},
      {"a frame held up counts as the longest drawing", {milliseconds{20}}, FramePacing::kLongestDrawing},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.what);
    FramePacing pacing;
    Clock::time_point due = pacing.start(Clock::time_point{});
    Clock::time_point drawn;
    for (const microseconds drawing : test.drawings) {
      (void)pacing.next(due); // the frame steps at its time
      drawn = due + drawing;
      due = pacing.drawn(drawn);
    }
    EXPECT_EQ(due, drawn + FramePacing::kInterval - test.timedBy);
  }
}

// Frames whose drawings keep one length keep the grid, a timer's late waking included.
TEST(FramePacingTest, DrawingsOfOneLengthKeepTheGrid) {
  FramePacing pacing;
  const Clock::time_point first = pacing.start(Clock::time_point{});
  Clock::time_point due = first;
  for (int frame = 1; frame <= 5; ++frame) {
    (void)pacing.next(due + microseconds{100});
    due = pacing.drawn(due + microseconds{2600});
    EXPECT_EQ(due, first + frame * FramePacing::kInterval);
  }
}

// A frame that draws over a millisecond longer than the last few (a screen sliding in, drawn for
// the first time) and whose timer wakes a little late still comes within a 60 Hz screen's refresh
// of the one before.
TEST(FramePacingTest, AFrameDearerThanTheLastStillComesWithinARefresh) {
  constexpr std::chrono::duration<double, std::micro> kRefresh{1e6 / 60};
  FramePacing pacing;
  Clock::time_point due = pacing.start(Clock::time_point{});
  Clock::time_point drawn;
  for (int frame = 0; frame < 4; ++frame) {
    (void)pacing.next(due);
    drawn = due + microseconds{1500};
    due = pacing.drawn(drawn);
  }
  (void)pacing.next(due + microseconds{200});
  const Clock::time_point dearerDrawn = due + microseconds{200} + microseconds{2800};
  EXPECT_LE(dearerDrawn - drawn, kRefresh);
}

} // namespace
} // namespace platform::ui
