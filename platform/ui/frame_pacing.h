#pragma once

// When the animations' frames come. Where the platform tells when its screen refreshes (a window's
// update request answered at the screen's own refresh: the window system's frame callback, a display
// link), a frame is stepped at each refresh it tells, and the next one is looked for a refresh later.
// Where none is known, the screen refreshes at a phase the program cannot know: frames then keep to a
// grid a little shorter than a refresh, so that whatever the phase no refresh comes without a new
// frame, at the cost of about one frame in ten that no refresh shows. The grid counts from when each
// frame was due, not from when it was drawn, so that a frame drawn late does not put off the ones
// after it; a frame that ends an animation, which draws longer, comes a little sooner, and the grid
// counts on from it. The room a frame has on the grid answers what the frames were seen to need: where
// one is drawn later after its due than the frame before it by more than the room again and again (a
// core shared with a busy program, whose turns cut into a frame's wake and drawing), the room widens
// past that, and it narrows again a little a frame while the frames keep within it, never below what
// a frame needed lately, and faster once no frame needs more than the quiet room. A frame from whose
// wake and drawing another program took the core (the time on the wall that none of this program's
// threads ran, or the time the window's thread was held off the processor while none of the
// program's other threads ran) widens the room at once, the first time: such turns come again and
// again, now and then two back to back.

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <optional>

#include "platform/ui/program_processor_time.h"

namespace platform::ui {

class FramePacing {
public:
  using Clock = std::chrono::steady_clock;
  /// The refresh of a screen refreshing `hertz` times a second; that of 60 Hz where a platform
  /// reports none, or a rate no screen refreshes at.
  static Clock::duration refreshInterval(double hertz);
  /// How much sooner than a refresh frames come where no refresh is told: room for a frame that
  /// draws longer than the one before and a timer that wakes a little late (15 ms frames at 60 Hz),
  /// but no more than a quarter of a refresh, lest a fast screen get frames far oftener than it shows.
  static constexpr std::chrono::microseconds kUntoldRoom{1667};
  /// Where no refresh is told, how much sooner still a frame comes that ends an animation: what ends
  /// there is painted afresh (a fade's kept picture let go, a card at rest where it stands), which
  /// draws a millisecond or two longer than the frames before it. No more than a quarter of a refresh.
  static constexpr std::chrono::microseconds kLastFrameRoom{1667};
  /// Where no refresh is told, what the room is widened by beyond the most a frame was seen to need,
  /// as the next frame may need a little more; how much it narrows each frame drawn within it, never
  /// below what a frame needed within the last `kNeedsHeld` frames or so (a busy program's turns cut
  /// into a frame now and then, and the next such frame needs as much again); and how much once no
  /// frame needed more than the quiet room for `kNeedsApart` frames.
  static constexpr std::chrono::microseconds kRoomBeyondNeed{250};
  static constexpr std::chrono::microseconds kRoomNarrowing{25};
  static constexpr std::chrono::microseconds kQuietRoomNarrowing{100};
  /// Within how many frames a frame's need beyond the room must follow another's for the room to
  /// widen: one frame late once on a quiet core (a worker's turn) would cost many frames no refresh
  /// shows and spare no later one, where a busy program's turns come again and again.
  static constexpr int kNeedsApart = 30;
  static constexpr int kNeedsHeld = 60;

  explicit FramePacing(double refreshRate = 60);
  /// Times the frames from the next one on by a screen refreshing `hertz` times a second.
  void setRefreshRate(double hertz);
  /// Whether the platform tells each refresh of the screen, which then steps the frames.
  void setRefreshesTold(bool told) { told_ = told; }
  bool refreshesTold() const { return told_; }
  /// One refresh of the screen.
  Clock::duration refresh() const { return refresh_; }
  /// From one frame to the next: a refresh where refreshes are told, less by the room where not.
  Clock::duration interval() const;
  /// Where no refresh is told, how much sooner than a refresh the frames come: `kUntoldRoom` (no
  /// more than a quarter of a refresh) at least, or what the frames were seen to need, and no more
  /// than half a refresh.
  Clock::duration room() const;

  /// The first frame of a run of frames: a refresh from `now` where refreshes are told; else an
  /// interval, less the least room, as the turn that began the run draws its picture after `now` and
  /// the first frame paints afresh what the run moves.
  Clock::time_point start(Clock::time_point now);
  /// The frame after the one stepped at `now`. Where refreshes are told, the refresh after the one
  /// that stepped it; else the next on the grid, and a frame late by a whole interval or more begins
  /// the grid again from `now`, as no frame can be drawn in the past.
  Clock::time_point next(Clock::time_point now);
  /// Tells that the frame due next ends an animation: where no refresh is told, it comes
  /// `kLastFrameRoom` sooner (no more than a quarter of a refresh), and sooner still by what the
  /// room was widened by, as its longer drawing is cut into as the others are; not before `now`. The
  /// grid counts on from it, so that the frames after it come no further apart. Gives when it is due.
  Clock::time_point bringLastFrameForward(Clock::time_point now);
  /// When the next frame is due.
  Clock::time_point due() const { return due_; }
  /// When the frame due, woken at `woken`, is stepped, the next animation to end ending at `nextEnd`
  /// (none brought forward for it). Where no refresh is told, a frame woken past an end that its
  /// place on the grid does not reach, late by no more than the most room, is stepped at its place:
  /// the end, which draws longer, comes in the next frame, brought forward with its room, not in one
  /// that is late already. Else at `woken`.
  Clock::time_point steppedAt(Clock::time_point woken, std::optional<Clock::time_point> nextEnd) const;
  /// Tells that the frame due woke at `when`, to be stepped, the program's threads having had the
  /// processor for `programRan` in all by then (the process's processor time), and the window's thread
  /// `windowThread`, where told: untold, what another program took from the frame is reckoned from the
  /// frame before drawn to the picture. Told at this wake and the one of the frame before, the time the
  /// window's thread was held off the processor between the two wakes, less what the program's other
  /// threads ran meanwhile (as on one core: where they ran on others it tells less, never more), is
  /// what another program took (the turn that held this wake back, or cut into the frame before); where
  /// that and `kRoomBeyondNeed` more is over the quiet room, the room widens at once, as for a picture.
  void woke(Clock::time_point when, std::optional<Clock::duration> programRan,
            std::optional<ProgramProcessorTime::ThreadTime> windowThread = std::nullopt);
  /// Tells that the frame stepped last was drawn at `when` (its picture done), and, where given, the
  /// program's processor time by then. Where no refresh is told, a frame drawn later after its due
  /// than the frame before it was after its own widens the room to halfway from that lateness and
  /// `kRoomBeyondNeed` more (its need) to the most room, where the need is more than the room and
  /// another frame needed more than the room within `kNeedsApart` frames before; each frame narrows it
  /// by `kRoomNarrowing` (`kQuietRoomNarrowing` once quiet), back to `kUntoldRoom`, but not below what
  /// a frame needed within the last `kNeedsHeld` frames or so. A later telling for the same frame, or
  /// one for a frame whose frame before was not drawn, measures no lateness. What another program
  /// took from the frame is the time from its due (or the frame before drawn, if later) to `when`
  /// that none of the program's threads ran, as on one core (where they ran on others it tells less,
  /// never more): where that and `kRoomBeyondNeed` more is over the quiet room, the room widens at
  /// once, the first time, to halfway from it to the most room, or to twice it and `kRoomBeyondNeed`
  /// more where that is wider (two such turns back to back), and that is held as a need.
  void drawn(Clock::time_point when, std::optional<Clock::duration> programRan = std::nullopt);

private:
  /// The most room the frames may be given: a frame late after the one before by more than that is
  /// held back by longer work than pacing can answer, and frames far oftener than refreshes would
  /// take the processor from it.
  Clock::duration mostRoom() const { return refresh_ / 2; }
  /// Narrows the room a frame's worth.
  void narrow();
  /// Counts the need of a frame drawn, none for one later than pacing answers.
  void countNeed(Clock::duration need);
  /// What another program took from the frame drawn at `when`, the program's processor time `ran`.
  Clock::duration takenByOthers(Clock::time_point when, Clock::duration ran) const;
  /// What another program took between the wake of the frame before and one at which the program's
  /// time is `ran` and the window's thread's `window`.
  Clock::duration heldOffByOthers(Clock::duration ran, ProgramProcessorTime::ThreadTime window) const;
  /// Widens the room at once for a frame from which another program took `taken`.
  void answerOthers(Clock::duration taken);
  /// The least room: no more than a quarter of a refresh.
  Clock::duration untoldRoom() const { return std::min<Clock::duration>(kUntoldRoom, refresh_ / 4); }

  Clock::duration refresh_;
  bool told_ = false;
  Clock::time_point due_;
  /// The room the frames were seen to need, narrowing while they need less, and how many frames
  /// were drawn since one needed more than the room.
  Clock::duration seenRoom_{};
  int sinceNeedBeyond_ = kNeedsApart;
  /// The most a frame needed in the frames drawn since the last `kNeedsHeld` were counted, and in
  /// those `kNeedsHeld`; and how many frames were drawn since one needed more than the quiet room.
  Clock::duration needNow_{};
  Clock::duration needBefore_{};
  int framesCounted_ = 0;
  int sinceNeedBeyondQuiet_ = kNeedsApart;
  /// The frame stepped last: when it was due, how much sooner it came as one that ends an animation,
  /// and its place in the run of frames (counted over every run, 0 before any).
  Clock::time_point steppedDue_;
  Clock::duration steppedSooner_{};
  std::uint64_t stepped_ = 0;
  /// The frame drawn last, its place and how long after its due it was drawn.
  std::uint64_t drawnFrame_ = 0;
  Clock::duration drawnLate_{};
  /// How much sooner than on the grid the frame due comes, as one that ends an animation.
  Clock::duration sooner_{};
  /// The frame that woke last (its place in the run of frames once stepped), when it was due, when it
  /// woke and the program's processor time then; the same two for the frame drawn last, where told.
  std::uint64_t wokeFrame_ = 0;
  Clock::time_point wokeDue_;
  Clock::time_point wokeAt_;
  std::optional<Clock::duration> ranAtWake_;
  std::optional<ProgramProcessorTime::ThreadTime> windowAtWake_;
  std::optional<Clock::time_point> drawnAt_;
  Clock::duration ranAtDrawn_{};
};

} // namespace platform::ui
