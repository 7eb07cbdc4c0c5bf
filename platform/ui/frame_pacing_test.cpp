#include "platform/ui/frame_pacing.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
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
        EXPECT_EQ(first, begun + interval - (told ? Clock::duration{} : pacing.room()));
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

// A run begins within a turn that then draws its own picture (a list pushed, drawn where its slide
// begins), and the run's first frame paints afresh what it moves: as measured over 100,000 objects,
// the picture ends 2.2 ms after the run began and the first frame draws 3 ms where those after it draw
// 0.8, its wake held 0.9 ms now and then by the program's other threads. Where no refresh is told the
// first frame comes sooner by the least room, so that whatever the phase no refresh from that picture
// on shows a frame twice; where refreshes are told it waits for one.
TEST(FramePacingTest, ARunsFirstFrameComesSoonerAfterThePictureOfTheTurnThatBeganIt) {
  constexpr int kFrames = 20;
  for (const double hertz : kRefreshRates) {
    FramePacing pacing(hertz);
    const Clock::duration refresh = pacing.refresh();
    const Clock::time_point begun = Clock::time_point{} + std::chrono::seconds{1};
    const Clock::time_point due = pacing.start(begun);
    EXPECT_EQ(due, begun + refresh - 2 * pacing.room()) << hertz << " Hz";
    std::vector<Clock::time_point> ends{begun + partOf(refresh, 0.13)};
    Clock::time_point next = due;
    for (int frame = 0; frame < kFrames; ++frame) {
      const Clock::time_point stepped = next + (frame == 0 ? partOf(refresh, 0.055) : microseconds{50});
      ends.push_back(stepped + partOf(refresh, frame == 0 ? 0.18 : 0.05));
      next = pacing.next(stepped);
    }
    for (int phase = 0; phase < kPhases; ++phase) {
      SCOPED_TRACE(std::to_string(hertz) + " Hz, phase " + std::to_string(phase));
      EXPECT_EQ(shownOf({refresh, refresh * phase / kPhases}, ends).refreshesTwice, 0);
    }
    pacing.setRefreshesTold(true);
    EXPECT_EQ(pacing.start(begun), begun + refresh) << hertz << " Hz, told";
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

// Frames as a core shared with a busy program draws them: the other program's turns (about 3 ms each)
// cut into some frames' drawing or hold their wake, so that a frame ends later after its due than
// the one before it by more than the quiet room. Each pattern repeats every few frames.
struct Cut {
  microseconds wokenLate;
  microseconds drawingCut;
};
struct BusyCase {
  std::string what;
  double hertz;
  std::vector<Cut> cuts;
  Cut lastCut; // that of the frame that ends the animation
};

// Steps `count` frames on `pacing`'s timer, each drawing `refreshes` of a refresh and cut as
// `cuts` tells in turn, the window drawing each as it is stepped; gives the frames' ends. A frame
// whose drawing runs past the next one's due steps that one when it is done. Where `lastCut` is
// given, the last frame ends an animation: it is brought forward, draws an eighth of a refresh longer
// and is cut so.
std::vector<Clock::time_point> framesDrawn(FramePacing& pacing, Clock::time_point& due, int count,
                                           double refreshes, const std::vector<Cut>& cuts,
                                           std::optional<Cut> lastCut = std::nullopt) {
  const bool endsAnAnimation = lastCut.has_value();
  std::vector<Clock::time_point> ends;
  for (int frame = 0; frame < count; ++frame) {
    const bool last = endsAnAnimation && frame + 1 == count;
    const Cut& cut = last ? *lastCut : cuts[static_cast<std::size_t>(frame) % cuts.size()];
    const Clock::time_point woken = std::max(due, ends.empty() ? due : ends.back()) + cut.wokenLate;
    due = pacing.next(woken);
    if (endsAnAnimation && frame + 2 == count) due = pacing.bringLastFrameForward(woken);
    const Clock::duration longer = last ? pacing.refresh() / 8 : Clock::duration{};
    ends.push_back(woken + partOf(pacing.refresh(), refreshes) + longer + cut.drawingCut);
    pacing.drawn(ends.back());
  }
  return ends;
}

// Where no refresh is told, frames that end later after their due than the frames before them (a
// busy core) widen the room until, whatever the screen's phase, no refresh shows a frame twice, the
// frame that ends the animation, drawn longer and cut into as the others, too; the frames keep no
// more than half a refresh apart less than a refresh; quiet again, the room narrows back to the quiet
// one within a few seconds.
TEST(FramePacingTest, UntoldTheRoomAnswersFramesEndedLateAndNarrowsWhenQuietAgain) {
  const microseconds slice{2800};
  const microseconds none{0};
  const std::vector<BusyCase> cases{
      {"a turn cuts into one frame in three", 60, {{none, slice}, {none, none}, {none, none}}, {none, slice}},
      {"a turn holds one frame's wake in four",
       60,
       {{slice, none}, {none, none}, {none, none}, {none, none}},
       {slice, none}},
      {"two turns cut into one frame",
       60,
       {{none, 2 * slice}, {none, none}, {microseconds{300}, slice}},
       {microseconds{300}, slice}},
      {"turns cut into frames at 120 Hz", 120, {{none, slice}, {none, none}}, {none, slice}},
      {"a shorter turn at 144 Hz",
       144,
       {{none, microseconds{2000}}, {microseconds{100}, none}},
       {none, microseconds{2000}}},
  };
  constexpr int kSettling = 12;
  for (const BusyCase& test : cases) {
    SCOPED_TRACE(test.what);
    FramePacing pacing(test.hertz);
    const Clock::duration quiet = pacing.interval();
    Clock::time_point due = pacing.start(Clock::time_point{} + std::chrono::seconds{1});
    const int second = static_cast<int>(test.hertz);
    const std::vector<Clock::time_point> busy =
        framesDrawn(pacing, due, second, 0.16, test.cuts, test.lastCut);
    EXPECT_LT(pacing.interval(), quiet);
    EXPECT_GE(pacing.interval(), pacing.refresh() / 2);
    const std::vector<Clock::time_point> settled(busy.begin() + kSettling, busy.end());
    for (int phase = 0; phase < kPhases; ++phase) {
      SCOPED_TRACE("phase " + std::to_string(phase));
      EXPECT_EQ(shownOf({pacing.refresh(), pacing.refresh() * phase / kPhases}, settled).refreshesTwice, 0);
    }
    framesDrawn(pacing, due, 3 * second, 0.16, {{microseconds{100}, none}});
    EXPECT_EQ(pacing.interval(), quiet);
  }
}

// The end of an animation on a core shared with a busy program, its frames stepped as the animator
// steps them: each frame draws a little, the one that ends the animation longer (what it ends is
// painted afresh). The frame before the end wakes on time; the next is held off the core by a turn
// of the other program and wakes past the end, which its place on the grid does not reach. That
// frame is stepped at its place: the end, drawn longer, comes in the frame after it, brought
// forward, and no refresh shows a frame twice. A frame whose place reaches the end, one later than
// pacing answers, and frames at the refreshes told end it where they wake.
TEST(FramePacingTest, AFrameWokenLatePastAnEndLeavesTheEndToTheNextFrameBroughtForward) {
  const microseconds turn{4500};
  struct Case {
    std::string what;
    bool told;
    microseconds endAfterItsPlace;
    microseconds late;
    bool endsWhereItWakes;
  };
  const std::vector<Case> cases{
      {"woken past the end by another program's turn", false, microseconds{1500}, turn, false},
      {"its place reaches the end", false, microseconds{0}, turn, true},
      {"later than pacing answers", false, microseconds{1500}, 2 * turn, true},
      {"refreshes told", true, microseconds{1500}, turn, true},
  };
  const microseconds drawing{900};
  const microseconds endDrawing{2300};
  constexpr int kLate = 4;
  for (const Case& test : cases) {
    SCOPED_TRACE(test.what);
    FramePacing pacing(60);
    Clock::time_point due = pacing.start(Clock::time_point{} + std::chrono::seconds{1});
    // A busy program's turns cut into frames now and then: the room is widened as it then is.
    framesDrawn(pacing, due, 120, 0.06, {{microseconds{0}, turn}, {microseconds{0}, microseconds{0}}});
    pacing.setRefreshesTold(test.told);
    std::optional<Clock::time_point> end;
    bool broughtForward = false;
    bool ended = false;
    std::vector<Clock::time_point> ends;
    for (int frame = 0; !ended; ++frame) {
      const Clock::time_point woken = due + (frame == kLate ? test.late : microseconds{150});
      const Clock::time_point stepped = pacing.steppedAt(woken, broughtForward ? std::nullopt : end);
      ended = end && (broughtForward || stepped >= *end);
      if (frame == kLate) EXPECT_EQ(ended, test.endsWhereItWakes);
      due = pacing.next(woken);
      if (frame + 1 == kLate) end = due + test.endAfterItsPlace;
      broughtForward = !ended && end && due >= *end;
      if (broughtForward) due = pacing.bringLastFrameForward(woken);
      ends.push_back(woken + (ended ? endDrawing : drawing));
      pacing.drawn(ends.back());
    }
    for (int phase = 0; !test.told && !test.endsWhereItWakes && phase < kPhases; ++phase) {
      SCOPED_TRACE("phase " + std::to_string(phase));
      EXPECT_EQ(shownOf({pacing.refresh(), pacing.refresh() * phase / kPhases}, ends).refreshesTwice, 0);
    }
  }
}

// Beside a busy program whose turns cut into a frame only now and then (the window's thread keeps
// the core between them), the room once widened holds while such frames still come: whatever the
// screen's phase, no refresh after the second such frame shows a frame twice; quiet again, the room
// narrows back to the quiet one.
TEST(FramePacingTest, UntoldAWidenedRoomHoldsWhileFramesAreStillCutIntoNowAndThen) {
  struct NowAndThen {
    std::string what;
    double hertz;
    int apart;                       // frames from one cut to the next
    std::vector<microseconds> turns; // the cuts, in turn
  };
  const std::vector<NowAndThen> cases{
      {"a 4.5 ms turn one frame in twelve", 60, 12, {microseconds{4500}}},
      {"a 4 ms turn one frame in twenty", 60, 20, {microseconds{4000}}},
      {"a 5 ms turn one frame in twenty-nine", 60, 29, {microseconds{5000}}},
      {"a 3 ms turn one frame in sixteen at 120 Hz", 120, 16, {microseconds{3000}}},
      {"a 5 ms turn after four of 4 ms, one frame in ten",
       60,
       10,
       {microseconds{4000}, microseconds{4000}, microseconds{4000}, microseconds{4000}, microseconds{5000}}},
  };
  for (const NowAndThen& test : cases) {
    SCOPED_TRACE(test.what);
    FramePacing pacing(test.hertz);
    const Clock::duration quiet = pacing.interval();
    std::vector<Cut> cuts(static_cast<std::size_t>(test.apart) * test.turns.size(),
                          Cut{microseconds{0}, microseconds{0}});
    for (std::size_t turn = 0; turn < test.turns.size(); ++turn)
      cuts[turn * static_cast<std::size_t>(test.apart)].drawingCut = test.turns[turn];
    Clock::time_point due = pacing.start(Clock::time_point{} + std::chrono::seconds{1});
    const int second = static_cast<int>(test.hertz);
    const std::vector<Clock::time_point> busy = framesDrawn(pacing, due, 3 * second, 0.16, cuts);
    const std::vector<Clock::time_point> settled(busy.begin() + 2 * test.apart + 1, busy.end());
    for (int phase = 0; phase < kPhases; ++phase) {
      SCOPED_TRACE("phase " + std::to_string(phase));
      EXPECT_EQ(shownOf({pacing.refresh(), pacing.refresh() * phase / kPhases}, settled).refreshesTwice, 0);
    }
    framesDrawn(pacing, due, 3 * second, 0.16, {{microseconds{100}, microseconds{0}}});
    EXPECT_EQ(pacing.interval(), quiet);
  }
}

// A frame as the program's processor time tells it: how long another program held the frame's wake
// and cut into its drawing (none of the program's threads ran meanwhile), and what the program's
// other threads ran beside the drawing, on the same core or, `elsewhere`, on another one; whether the
// wake was held by the program's own other thread instead (which ran as long); and what the window's
// thread works after the frame, before the next one.
struct Shared {
  microseconds wakeHeld;
  microseconds drawingCut;
  microseconds threadsBeside;
  bool elsewhere = false;
  bool heldByOwnThread = false;
  microseconds workBetween{500};
};

// The processor time of the program and of its window's thread, and how long that thread was held
// off the processor, as the kernel counts them.
struct ProgramTime {
  Clock::duration ran{};
  ProgramProcessorTime::ThreadTime window{};
};

// What the pacing is told at each wake: the program's processor time (the window's thread held off
// the processor before a wake is told none there), with the window's thread's time, or nothing.
enum class AtTheWakes : std::uint8_t { programAndWindow, program, nothing };

// Steps `count` frames on `pacing`'s timer, each drawing `refreshes` of a refresh, shared as `shares`
// tells in turn (the frames the table leaves out are quiet), the window drawing each as it is stepped
// and working half a millisecond after each unless the share says otherwise; tells the pacing the
// program's processor time at each picture, and at each wake what `wakes` says; gives the frames'
// ends and the interval after each.
struct FramesShared {
  std::vector<Clock::time_point> ends;
  std::vector<Clock::duration> intervals;
};
FramesShared framesShared(FramePacing& pacing, Clock::time_point& due, ProgramTime& time, int count,
                          double refreshes, const std::vector<Shared>& shares,
                          AtTheWakes wakes = AtTheWakes::programAndWindow) {
  FramesShared frames;
  std::vector<Clock::time_point>& ends = frames.ends;
  for (int frame = 0; frame < count; ++frame) {
    const Shared shared =
        static_cast<std::size_t>(frame) < shares.size() ? shares[static_cast<std::size_t>(frame)] : Shared{};
    const Clock::time_point free = std::max(due, ends.empty() ? due : ends.back());
    const Clock::time_point woken = free + shared.wakeHeld;
    if (shared.heldByOwnThread) time.ran += shared.wakeHeld;
    time.window.heldOff += shared.wakeHeld;
    pacing.woke(woken, wakes == AtTheWakes::nothing ? std::nullopt : std::optional(time.ran),
                wakes == AtTheWakes::programAndWindow ? std::optional(time.window) : std::nullopt);
    due = pacing.next(woken);
    const Clock::duration drawing = partOf(pacing.refresh(), refreshes);
    const Clock::duration besideOnCore = shared.elsewhere ? Clock::duration{} : shared.threadsBeside;
    ends.push_back(woken + drawing + shared.drawingCut + besideOnCore);
    time.ran += drawing + shared.threadsBeside;
    time.window.ran += drawing;
    time.window.heldOff += shared.drawingCut + besideOnCore;
    pacing.drawn(ends.back(), time.ran);
    frames.intervals.push_back(pacing.interval());
    time.ran += shared.workBetween;
    time.window.ran += shared.workBetween;
  }
  return frames;
}

// Where no refresh is told, a frame another program took part of (a busy program on the same core,
// whose turn holds the frame's wake or cuts into its drawing) widens the room at once: whatever the
// screen's phase, no refresh after that frame shows a frame twice as such turns come again, longer
// ones too, and the room holds while they come now and then. What the program's own threads ran
// meanwhile, on the frame's core or beside it on another, is no other program's: one such frame
// widens nothing. Quiet again, the room narrows back to the quiet one. All this holds as well where
// no time is told at the wakes, only at the pictures.
TEST(FramePacingTest, UntoldAFrameAnotherProgramTookPartOfWidensTheRoomAtOnce) {
  struct Case {
    std::string what;
    double hertz;
    std::vector<Shared> shares; // from the first frame on
    bool widens;
  };
  const microseconds none{0};
  const auto at = [](std::vector<std::pair<int, Shared>> frames) {
    std::vector<Shared> shares;
    for (const auto& [frame, shared] : frames) {
      shares.resize(std::max(shares.size(), static_cast<std::size_t>(frame) + 1));
      shares[static_cast<std::size_t>(frame)] = shared;
    }
    return shares;
  };
  const std::vector<Case> cases{
      {"a busy program's 4.5 ms turns cut into one drawing in three, then a 5.5 ms one", 60,
       at({{10, {none, microseconds{4500}, none}},
           {13, {none, microseconds{4500}, none}},
           {16, {none, microseconds{4500}, none}},
           {19, {none, microseconds{5500}, none}}}),
       true},
      {"a busy program's turns now and then, 40 frames apart", 60,
       at({{10, {none, microseconds{4500}, none}},
           {50, {none, microseconds{5000}, none}},
           {90, {none, microseconds{4500}, none}}}),
       true},
      {"a busy program's 4 ms turn holds a wake, then cuts into a drawing", 60,
       at({{10, {microseconds{4000}, none, none}}, {20, {none, microseconds{4000}, none}}}), true},
      {"a busy program's 3 ms turns at 120 Hz", 120,
       at({{10, {none, microseconds{3000}, none}}, {14, {none, microseconds{3000}, none}}}), true},
      {"the program's own thread takes 3 ms of one drawing", 60, at({{10, {none, none, microseconds{3000}}}}),
       false},
      {"the program's threads run 6 ms on other cores beside each drawing", 60,
       std::vector<Shared>(60, Shared{none, none, microseconds{6000}, true}), false},
  };
  for (const AtTheWakes wakes : {AtTheWakes::programAndWindow, AtTheWakes::program, AtTheWakes::nothing}) {
    for (const Case& test : cases) {
      SCOPED_TRACE(test.what + (wakes == AtTheWakes::programAndWindow ? ""
                                : wakes == AtTheWakes::program ? ", only the program's time told at the wakes"
                                                               : ", no time told at the wakes"));
      FramePacing pacing(test.hertz);
      const Clock::duration quiet = pacing.interval();
      Clock::time_point due = pacing.start(Clock::time_point{} + std::chrono::seconds{1});
      ProgramTime time;
      const int second = static_cast<int>(test.hertz);
      const FramesShared frames = framesShared(pacing, due, time, second * 2, 0.14, test.shares, wakes);
      if (!test.widens) {
        EXPECT_EQ(*std::ranges::min_element(frames.intervals), quiet);
        continue;
      }
      const auto firstTaken = std::ranges::find_if(test.shares, [](const Shared& shared) {
        return shared.wakeHeld + shared.drawingCut > Clock::duration{};
      });
      const auto taken = firstTaken - test.shares.begin();
      EXPECT_LT(frames.intervals[static_cast<std::size_t>(taken)], quiet);
      const std::vector<Clock::time_point> settled(frames.ends.begin() + taken + 1, frames.ends.end());
      for (int phase = 0; phase < kPhases; ++phase) {
        SCOPED_TRACE("phase " + std::to_string(phase));
        EXPECT_EQ(shownOf({pacing.refresh(), pacing.refresh() * phase / kPhases}, settled).refreshesTwice, 0);
      }
      framesShared(pacing, due, time, 4 * second, 0.14, {}, wakes);
      EXPECT_EQ(pacing.interval(), quiet);
    }
  }
}

// A busy program's turn that holds a frame's wake while the window's thread worked between the frames
// (a list's work after a letter, a bench's own loop) hides from the program's time, which ran as long
// meanwhile; the window's thread's time held off the processor tells it, and the room widens at once:
// no refresh after that frame shows a frame twice, not even where a later wake is held by two such
// turns back to back right after a frame that woke on time. Held by the program's own thread, which
// ran as long, the wake widens nothing. Unheld, the room narrows back to the quiet one.
TEST(FramePacingTest, UntoldAWakeAnotherProgramHeldWhileTheWindowWorkedBetweenFramesWidensTheRoomAtOnce) {
  struct Case {
    std::string what;
    std::vector<Shared> shares;
    bool widens;
  };
  const microseconds none{0};
  const microseconds working{4000};
  const auto heldWhileWorking = [&](std::vector<std::pair<int, microseconds>> held,
                                    bool byOwnThread = false) {
    std::vector<Shared> shares(60, Shared{none, none, none, false, false, working});
    for (const auto& [frame, wakeHeld] : held) {
      shares[static_cast<std::size_t>(frame)].wakeHeld = wakeHeld;
      shares[static_cast<std::size_t>(frame)].heldByOwnThread = byOwnThread;
    }
    return shares;
  };
  const std::vector<Case> cases{
      {"a 4 ms turn holds a wake, later two back to back",
       heldWhileWorking({{10, working}, {30, 2 * working}}), true},
      {"2 ms turns hold wakes, later two back to back",
       heldWhileWorking({{10, microseconds{2000}}, {20, microseconds{2000}}, {40, microseconds{4000}}}),
       true},
      {"the program's own thread holds a wake 3 ms", heldWhileWorking({{10, microseconds{3000}}}, true),
       false},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.what);
    FramePacing pacing;
    const Clock::duration quiet = pacing.interval();
    Clock::time_point due = pacing.start(Clock::time_point{} + std::chrono::seconds{1});
    ProgramTime time;
    const FramesShared frames = framesShared(pacing, due, time, 60, 0.05, test.shares);
    const auto firstHeld = std::ranges::find_if(
        test.shares, [](const Shared& shared) { return shared.wakeHeld > microseconds{0}; });
    const auto held = static_cast<std::size_t>(firstHeld - test.shares.begin());
    if (!test.widens) {
      EXPECT_EQ(*std::ranges::min_element(frames.intervals), quiet);
      continue;
    }
    EXPECT_LT(frames.intervals[held], quiet);
    const std::vector<Clock::time_point> settled(frames.ends.begin() + static_cast<std::ptrdiff_t>(held) + 1,
                                                 frames.ends.end());
    for (int phase = 0; phase < kPhases; ++phase) {
      SCOPED_TRACE("phase " + std::to_string(phase));
      EXPECT_EQ(shownOf({pacing.refresh(), pacing.refresh() * phase / kPhases}, settled).refreshesTwice, 0);
    }
    framesShared(pacing, due, time, 240, 0.05, {});
    EXPECT_EQ(pacing.interval(), quiet);
  }
}

// Quiet frames keep the quiet room: drawings that differ a little, timers a little late, a frame
// that ends an animation drawing longer after coming sooner, a frame told drawn twice, or one frame
// in a second held back by a few milliseconds (another thread's turn), widen nothing.
TEST(FramePacingTest, UntoldQuietFramesKeepTheQuietRoom) {
  for (const double hertz : kRefreshRates) {
    SCOPED_TRACE(std::to_string(hertz) + " Hz");
    FramePacing pacing(hertz);
    const Clock::duration quiet = pacing.interval();
    Clock::time_point due = pacing.start(Clock::time_point{} + std::chrono::seconds{1});
    for (int frame = 0; frame < static_cast<int>(hertz); ++frame) {
      const Drawing& drawing = kDrawings[static_cast<std::size_t>(frame) % kDrawings.size()];
      const bool ending = frame % 20 == 19;
      const Clock::duration heldBack = frame == 25 ? microseconds{5000} : Clock::duration{};
      const Clock::time_point stepped = due + drawing.timerLate + heldBack;
      due = pacing.next(stepped);
      if (frame % 20 == 18) due = pacing.bringLastFrameForward(stepped);
      const Clock::time_point end = stepped + partOf(pacing.refresh(), drawing.refreshes) +
                                    (ending ? pacing.refresh() / 8 : Clock::duration{});
      pacing.drawn(end);
      pacing.drawn(end + pacing.refresh());
      EXPECT_EQ(pacing.interval(), quiet) << "frame " << frame;
    }
  }
}

// A run of frames begun after others, or a frame that was never drawn, is not late after the frame
// drawn before it: however long ago that was drawn, the room stays.
TEST(FramePacingTest, UntoldOnlyFramesOneAfterTheOtherMeasureTheRoom) {
  FramePacing pacing(60);
  const Clock::duration quiet = pacing.interval();
  Clock::time_point due = pacing.start(Clock::time_point{} + std::chrono::seconds{1});
  (void)framesDrawn(pacing, due, 5, 0.16, {{microseconds{100}, microseconds{0}}});
  // The next run begins long after and its first frame draws late after its due.
  due = pacing.start(due + std::chrono::seconds{1});
  due = pacing.next(due);
  pacing.drawn(due - pacing.interval() + microseconds{6000});
  EXPECT_EQ(pacing.interval(), quiet);
  // A frame stepped but not drawn, then one drawn late after its due.
  const Clock::time_point skipped = due;
  due = pacing.next(skipped);
  const Clock::time_point late = due;
  due = pacing.next(late);
  pacing.drawn(late + microseconds{7000});
  EXPECT_EQ(pacing.interval(), quiet);
  // Told, no frame drawn late widens anything.
  pacing.setRefreshesTold(true);
  due = pacing.next(due);
  pacing.drawn(due);
  due = pacing.next(due);
  pacing.drawn(due + microseconds{7000});
  pacing.setRefreshesTold(false);
  EXPECT_EQ(pacing.interval(), quiet);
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
