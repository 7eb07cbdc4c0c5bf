#include "platform/ui/frame_pacing.h"

#include <chrono>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace platform::ui {
namespace {

using Clock = FramePacing::Clock;
using std::chrono::microseconds;

// The screens the frames are timed for: the usual one and two that refresh faster.
const std::vector<double> kRefreshRates{60, 120, 144};

// A part of a screen's refresh, as a drawing takes it.
Clock::duration partOf(Clock::duration interval, double part) {
  return std::chrono::round<Clock::duration>(interval * part);
}

// The interval is the refresh of the screen's rate; where the platform reports none, or a rate no
// screen refreshes at, it is that of 60 Hz.
TEST(FramePacingTest, TheIntervalIsTheScreensRefreshOrThatOf60HzWhereItReportsNone) {
  struct Case {
    std::string what;
    double hertz;
    microseconds interval;
  };
  const std::vector<Case> cases{
      {"60 Hz", 60, microseconds{16667}},
      {"59.94 Hz", 59.94, microseconds{16683}},
      {"120 Hz", 120, microseconds{8333}},
      {"144 Hz", 144, microseconds{6944}},
      {"none reported", 0, microseconds{16667}},
      {"below zero", -60, microseconds{16667}},
      {"one a second", 1, microseconds{16667}},
      {"a misreading far too fast", 60000, microseconds{16667}},
      {"not a number", std::numeric_limits<double>::quiet_NaN(), microseconds{16667}},
      {"infinite", std::numeric_limits<double>::infinity(), microseconds{16667}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.what);
    EXPECT_EQ(std::chrono::round<microseconds>(FramePacing::refreshInterval(test.hertz)), test.interval);
    EXPECT_EQ(FramePacing(test.hertz).interval(), FramePacing::refreshInterval(test.hertz));
  }
}

// Frames keep to a grid an interval apart, from the first, whenever each was drawn within its
// interval; one drawn a whole interval late or more begins the grid again from when it was drawn.
TEST(FramePacingTest, FramesKeepToTheirGridUnlessOneIsAWholeIntervalLate) {
  for (const double hertz : kRefreshRates) {
    const Clock::duration interval = FramePacing::refreshInterval(hertz);
    struct Case {
      std::string what;
      Clock::duration drawnAfterDue;
      Clock::duration nextAfterDrawn;
    };
    const std::vector<Case> cases{
        {"on time", microseconds{0}, interval},
        {"a little late", microseconds{3000}, interval - microseconds{3000}},
        {"nearly an interval late", interval - microseconds{1}, microseconds{1}},
        {"an interval late", interval, interval},
        {"far behind", microseconds{50000}, interval},
    };
    for (const Case& test : cases) {
      SCOPED_TRACE(std::to_string(hertz) + " Hz, " + test.what);
      FramePacing pacing(hertz);
      const Clock::time_point begun{};
      const Clock::time_point first = pacing.start(begun);
      EXPECT_EQ(first, begun + interval);
      const Clock::time_point drawn = first + test.drawnAfterDue;
      EXPECT_EQ(pacing.next(drawn), drawn + test.nextAfterDrawn);
    }
  }
}

// Once a frame is drawn, the next is timed so that, drawn as long as the longest drawing of the
// last few frames (counted from when each was due), it ends on the grid of the first frame's end:
// drawings that keep their length keep the grid, and a frame that takes longer than the one before
// but no longer than a recent one is not drawn late.
TEST(FramePacingTest, TheNextFrameBeginsSoThatItIsDrawnOnTheGridOfTheFirst) {
  for (const double hertz : kRefreshRates) {
    FramePacing pacing(hertz);
    const Clock::duration interval = pacing.interval();
    struct Case {
      std::string what;
      std::vector<double> drawings; // from each frame's time to its end, in refreshes, the last last
      Clock::duration timedBy;      // the drawing the next frame is timed by
    };
    const std::vector<Case> cases{
        {"one drawing", {0.12}, partOf(interval, 0.12)},
        {"the longest of the last frames", {0.18, 0.06, 0.12}, partOf(interval, 0.18)},
        {"a long drawing forgotten after a few frames",
         {0.18, 0.06, 0.06, 0.06, 0.12},
         partOf(interval, 0.12)},
        {"a frame held up counts as the longest drawing", {1.2}, pacing.longestDrawing()},
    };
    for (const Case& test : cases) {
      SCOPED_TRACE(std::to_string(hertz) + " Hz, " + test.what);
      pacing = FramePacing(hertz);
      Clock::time_point due = pacing.start(Clock::time_point{});
      Clock::time_point firstDrawn;
      for (std::size_t frame = 0; frame < test.drawings.size(); ++frame) {
        (void)pacing.next(due); // the frame steps at its time
        const Clock::time_point drawn = due + partOf(interval, test.drawings[frame]);
        if (frame == 0) firstDrawn = drawn;
        due = pacing.drawn(drawn);
      }
      const auto frames = static_cast<Clock::rep>(test.drawings.size());
      EXPECT_EQ(due, firstDrawn + frames * interval - test.timedBy);
    }
  }
}

// Frames whose drawings keep one length keep the grid, a timer's late waking included.
TEST(FramePacingTest, DrawingsOfOneLengthKeepTheGrid) {
  for (const double hertz : kRefreshRates) {
    SCOPED_TRACE(std::to_string(hertz) + " Hz");
    FramePacing pacing(hertz);
    const Clock::time_point first = pacing.start(Clock::time_point{});
    Clock::time_point due = first;
    for (int frame = 1; frame <= 5; ++frame) {
      (void)pacing.next(due + microseconds{100});
      due = pacing.drawn(due + partOf(pacing.interval(), 0.15));
      EXPECT_EQ(due, first + frame * pacing.interval());
    }
  }
}

// A frame that draws over a millisecond longer than the last few (a screen sliding in, drawn for
// the first time) and whose timer wakes a little late is still drawn by its refresh.
TEST(FramePacingTest, AFrameDearerThanTheLastStillComesWithinARefresh) {
  for (const double hertz : kRefreshRates) {
    SCOPED_TRACE(std::to_string(hertz) + " Hz");
    FramePacing pacing(hertz);
    Clock::time_point due = pacing.start(Clock::time_point{});
    for (int frame = 0; frame < 4; ++frame) {
      (void)pacing.next(due);
      due = pacing.drawn(due + microseconds{1500});
    }
    ASSERT_TRUE(pacing.refresh());
    const Clock::time_point refresh = *pacing.refresh();
    (void)pacing.next(due + microseconds{200});
    const Clock::time_point dearerDrawn = due + microseconds{200} + microseconds{2800};
    EXPECT_LE(dearerDrawn, refresh);
  }
}

// Over half a second of frames as an animation draws them (each drawing a little different, one of
// them a screen drawn for the first time, timers waking a little late), each refresh of the screen
// gets one new frame: every frame is drawn by its refresh and after the refresh before it, so that
// none is shown twice and none is drawn that no refresh shows.
TEST(FramePacingTest, EachRefreshGetsOneNewFrame) {
  struct Frame {
    double drawing; // in refreshes
    microseconds timerLate;
  };
  const std::vector<Frame> frames{
      {0.13, microseconds{50}},  {0.12, microseconds{150}}, {0.14, microseconds{80}},
      {0.13, microseconds{200}}, {0.21, microseconds{120}}, {0.12, microseconds{60}},
      {0.16, microseconds{90}},  {0.11, microseconds{200}}, {0.13, microseconds{40}},
      {0.12, microseconds{110}}, {0.15, microseconds{70}},  {0.12, microseconds{180}},
  };
  for (const double hertz : kRefreshRates) {
    SCOPED_TRACE(std::to_string(hertz) + " Hz");
    const auto refreshes = static_cast<std::size_t>(hertz / 2);
    const auto interval = std::chrono::round<Clock::duration>(std::chrono::duration<double>(1 / hertz));
    FramePacing pacing(hertz);
    Clock::time_point due = pacing.start(Clock::time_point{});
    Clock::time_point firstRefresh; // the refresh of the frame after the first
    for (std::size_t index = 0; index < refreshes; ++index) {
      SCOPED_TRACE("frame " + std::to_string(index));
      const Frame& frame = frames[index % frames.size()];
      const Clock::time_point stepped = due + frame.timerLate;
      (void)pacing.next(stepped);
      const Clock::time_point drawn = stepped + partOf(interval, frame.drawing);
      if (index > 0) {
        const Clock::time_point refresh = firstRefresh + static_cast<Clock::rep>(index - 1) * interval;
        EXPECT_LE(drawn, refresh);
        EXPECT_GT(drawn, refresh - interval);
      }
      due = pacing.drawn(drawn);
      if (index == 0) {
        ASSERT_TRUE(pacing.refresh());
        firstRefresh = *pacing.refresh();
      }
    }
  }
}

} // namespace
} // namespace platform::ui
