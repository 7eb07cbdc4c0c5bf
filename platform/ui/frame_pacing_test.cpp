#include "platform/ui/frame_pacing.h"

#include <chrono>
#include <cmath>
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
    EXPECT_EQ(FramePacing(test.hertz).refresh(), FramePacing::refreshInterval(test.hertz));
  }
}

// Where refreshes are told, frames come a refresh apart; where not, a little sooner, by no more than
// a quarter of a refresh.
TEST(FramePacingTest, FramesComeARefreshApartWhereRefreshesAreToldAndALittleSoonerWhereNot) {
  struct Case {
    double hertz;
    microseconds untold;
  };
  const std::vector<Case> cases{{60, microseconds{15000}},
                                {120, microseconds{6666}},
                                {144, microseconds{5277}},
                                {240, microseconds{3125}}};
  for (const Case& test : cases) {
    SCOPED_TRACE(std::to_string(test.hertz) + " Hz");
    FramePacing pacing(test.hertz);
    EXPECT_EQ(std::chrono::round<microseconds>(pacing.interval()), test.untold);
    pacing.setRefreshesTold(true);
    EXPECT_EQ(pacing.interval(), pacing.refresh());
  }
}

// Untold, frames keep to a grid an interval apart, from the first, whenever each was stepped within
// its interval; one stepped a whole interval late or more begins the grid again from then. Told, the
// frame after one is looked for a refresh after the refresh that stepped it.
TEST(FramePacingTest, FramesKeepToTheirGridUnlessOneIsAWholeIntervalLate) {
  for (const bool told : {false, true}) {
    for (const double hertz : kRefreshRates) {
      FramePacing pacing(hertz);
      pacing.setRefreshesTold(told);
      const Clock::duration interval = pacing.interval();
      struct Case {
        std::string what;
        Clock::duration steppedAfterDue;
        Clock::duration nextAfterStepped; // untold
      };
      const std::vector<Case> cases{
          {"on time", microseconds{0}, interval},
          {"a little late", microseconds{3000}, interval - microseconds{3000}},
          {"nearly an interval late", interval - microseconds{1}, microseconds{1}},
          {"an interval late", interval, interval},
          {"far behind", microseconds{50000}, interval},
      };
      for (const Case& test : cases) {
        SCOPED_TRACE(std::string(told ? "told, " : "untold, ") + std::to_string(hertz) + " Hz, " + test.what);
        const Clock::time_point begun{};
        const Clock::time_point first = pacing.start(begun);
        EXPECT_EQ(first, begun + interval);
        const Clock::time_point stepped = first + test.steppedAfterDue;
        const Clock::time_point next = pacing.next(stepped);
        EXPECT_EQ(next, stepped + (told ? pacing.refresh() : test.nextAfterStepped));
        EXPECT_EQ(pacing.due(), next);
      }
    }
  }
}

// A screen at a phase the frames do not know, on the test's clock: when a refresh comes, and what it
// shows of the frames drawn so far.
struct Screen {
  Clock::duration refresh;
  Clock::duration phase;

  /// The first refresh at `time` or after it, counted from the clock's start.
  long refreshShowing(Clock::time_point time) const {
    const double refreshes = std::chrono::duration<double>(time.time_since_epoch() - phase) / refresh;
    return std::lround(std::ceil(refreshes));
  }
  Clock::time_point at(long refreshIndex) const {
    return Clock::time_point{} + phase + refreshIndex * refresh;
  }
};

struct Shown {
  int refreshesTwice = 0; // from the refresh of the first frame to that of the last
  int framesUnshown = 0;  // drawn over before a refresh showed them
};

Shown shownOf(const Screen& screen, const std::vector<Clock::time_point>& ends) {
  Shown shown;
  std::vector<long> showing;
  for (const Clock::time_point end : ends)
    showing.push_back(screen.refreshShowing(end));
  for (std::size_t frame = 1; frame < showing.size(); ++frame) {
    const long apart = showing[frame] - showing[frame - 1];
    if (apart == 0) ++shown.framesUnshown;
    if (apart > 1) shown.refreshesTwice += static_cast<int>(apart - 1);
  }
  return shown;
}

// A second of frames as an animation draws them: each drawing a little different, one of them a
// screen drawn for the first time, timers waking a little late.
struct Drawing {
  double refreshes; // how long the drawing takes, in refreshes
  microseconds timerLate;
};
const std::vector<Drawing> kDrawings{
    {0.13, microseconds{50}},  {0.12, microseconds{150}}, {0.14, microseconds{80}}, {0.13, microseconds{200}},
    {0.21, microseconds{120}}, {0.12, microseconds{60}},  {0.16, microseconds{90}}, {0.11, microseconds{200}},
    {0.13, microseconds{40}},  {0.12, microseconds{110}}, {0.15, microseconds{70}}, {0.12, microseconds{180}},
};
constexpr int kPhases = 97;

// Where no refresh is told, whatever the screen's phase against the frames, no refresh during the
// animation shows a frame twice, and few frames are drawn that no refresh shows.
TEST(FramePacingTest, UntoldNoRefreshAtAnyPhaseShowsAFrameTwice) {
  for (const double hertz : kRefreshRates) {
    FramePacing pacing(hertz);
    const Clock::duration refresh = pacing.refresh();
    // The frames' ends, on the pacing's own timer.
    std::vector<Clock::time_point> ends;
    Clock::time_point due = pacing.start(Clock::time_point{} + std::chrono::seconds{1});
    for (int frame = 0; frame < static_cast<int>(hertz); ++frame) {
      const Drawing& drawing = kDrawings[static_cast<std::size_t>(frame) % kDrawings.size()];
      const Clock::time_point stepped = due + drawing.timerLate;
      ends.push_back(stepped + partOf(refresh, drawing.refreshes));
      due = pacing.next(stepped);
    }
    for (int phase = 0; phase < kPhases; ++phase) {
      SCOPED_TRACE(std::to_string(hertz) + " Hz, phase " + std::to_string(phase));
      const Shown shown = shownOf({refresh, refresh * phase / kPhases}, ends);
      EXPECT_EQ(shown.refreshesTwice, 0);
      EXPECT_LE(shown.framesUnshown, static_cast<int>(ends.size()) / 4);
    }
  }
}

// A frame that ends an animation paints afresh what it ends (a card at rest, a fade's picture let
// go): as measured, the card's last frame draws 5.3 ms where those before it drew 2.8, and their ends
// would stand more than a refresh apart. Where no refresh is told it comes sooner, and the grid
// counts on from it, so that the frame after one that ends a cheaper animation (a backdrop's fade)
// does not come a whole refresh later; whatever the phase, no refresh shows a frame twice. Where
// refreshes are told, frames keep to them.
TEST(FramePacingTest, AFrameThatEndsAnAnimationComesSoonerAndTheGridCountsOnFromIt) {
  constexpr int kFrames = 24;
  constexpr int kBackdropEnds = 12;
  constexpr int kCardEnds = 20;
  for (const double hertz : kRefreshRates) {
    for (const bool told : {false, true}) {
      SCOPED_TRACE(std::to_string(hertz) + (told ? " Hz, told" : " Hz, untold"));
      FramePacing pacing(hertz);
      pacing.setRefreshesTold(told);
      const Clock::duration refresh = pacing.refresh();
      std::vector<Clock::time_point> ends;
      Clock::time_point due = pacing.start(Clock::time_point{} + std::chrono::seconds{1});
      for (int frame = 0; frame < kFrames; ++frame) {
        const Clock::time_point stepped = due + microseconds{150};
        ends.push_back(stepped + partOf(refresh, frame == kCardEnds ? 0.32 : 0.17));
        const Clock::time_point onGrid = pacing.next(stepped);
        due = frame + 1 == kBackdropEnds || frame + 1 == kCardEnds ? pacing.bringLastFrameForward(stepped)
                                                                   : onGrid;
        EXPECT_EQ(pacing.due(), due);
        EXPECT_EQ(due < onGrid, !told && due == onGrid - FramePacing::kLastFrameRoom) << "frame " << frame;
      }
      for (int phase = 0; !told && phase < kPhases; ++phase) {
        SCOPED_TRACE("phase " + std::to_string(phase));
        EXPECT_EQ(shownOf({refresh, refresh * phase / kPhases}, ends).refreshesTwice, 0);
      }
    }
  }
}

// Where refreshes are told, frames stepped at each refresh the screen tells, whatever its phase, are
// each shown by the refresh after it: none twice, none unshown; and the next frame is looked for at
// the next refresh, which is what work between frames leaves room for.
TEST(FramePacingTest, ToldEachRefreshAtAnyPhaseGetsOneNewFrame) {
  for (const double hertz : kRefreshRates) {
    FramePacing pacing(hertz);
    pacing.setRefreshesTold(true);
    const Clock::duration refresh = pacing.refresh();
    for (int phase = 0; phase < kPhases; ++phase) {
      SCOPED_TRACE(std::to_string(hertz) + " Hz, phase " + std::to_string(phase));
      const Screen screen{refresh, refresh * phase / kPhases};
      const Clock::time_point begun = Clock::time_point{} + std::chrono::seconds{1};
      (void)pacing.start(begun);
      std::vector<Clock::time_point> ends;
      // The signal answers at the first refresh after the frames were asked for, then at each one.
      for (long told = screen.refreshShowing(begun); ends.size() < static_cast<std::size_t>(hertz); ++told) {
        const Drawing& drawing = kDrawings[ends.size() % kDrawings.size()];
        const Clock::time_point stepped = screen.at(told) + drawing.timerLate;
        ends.push_back(stepped + partOf(refresh, drawing.refreshes));
        EXPECT_EQ(pacing.next(stepped), stepped + refresh);
      }
      const Shown shown = shownOf(screen, ends);
      EXPECT_EQ(shown.refreshesTwice, 0);
      EXPECT_EQ(shown.framesUnshown, 0);
    }
  }
}

} // namespace
} // namespace platform::ui
