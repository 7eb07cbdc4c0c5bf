#include "platform/ui/frame_pacing.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace platform::ui {

namespace {

// Rates a platform may report that no screen refreshes at: none (0), or a misreading.
constexpr double kSlowestRefresh = 20;
constexpr double kFastestRefresh = 500;
constexpr double kUsualRefresh = 60;

} // namespace

FramePacing::Clock::duration FramePacing::refreshInterval(double hertz) {
  const bool believable = std::isfinite(hertz) && hertz >= kSlowestRefresh && hertz <= kFastestRefresh;
  return std::chrono::round<Clock::duration>(
      std::chrono::duration<double>(1 / (believable ? hertz : kUsualRefresh)));
}

FramePacing::FramePacing(double refreshRate) : refresh_(refreshInterval(refreshRate)) {}

void FramePacing::setRefreshRate(double hertz) {
  refresh_ = refreshInterval(hertz);
}

FramePacing::Clock::duration FramePacing::room() const {
  return std::min(std::max(untoldRoom(), seenRoom_), mostRoom());
}

FramePacing::Clock::duration FramePacing::interval() const {
  return told_ ? refresh_ : refresh_ - room();
}

// A run's first frame follows no frame of its own run: the lateness of the last one drawn before
// says nothing of it. Untold, it comes sooner by the least room: the turn that began the run draws
// its picture after it began it, and the first frame paints afresh what the run moves.
FramePacing::Clock::time_point FramePacing::start(Clock::time_point now) {
  due_ = now + interval() - (told_ ? Clock::duration{} : untoldRoom());
  ++stepped_;
  sooner_ = {};
  return due_;
}

FramePacing::Clock::time_point FramePacing::next(Clock::time_point now) {
  steppedDue_ = due_;
  steppedSooner_ = std::exchange(sooner_, Clock::duration{});
  ++stepped_;
  due_ = told_ ? now + refresh_ : due_ + interval();
  if (due_ <= now) due_ = now + interval();
  return due_;
}

FramePacing::Clock::time_point FramePacing::bringLastFrameForward(Clock::time_point now) {
  if (told_) return due_;
  const Clock::time_point onGrid = due_;
  const Clock::duration lastFrameRoom = std::min<Clock::duration>(kLastFrameRoom, refresh_ / 4);
  due_ = std::max(now, due_ - lastFrameRoom - (room() - untoldRoom()));
  sooner_ = onGrid - due_;
  return due_;
}

FramePacing::Clock::time_point FramePacing::steppedAt(Clock::time_point woken,
                                                      std::optional<Clock::time_point> nextEnd) const {
  const bool heldPastAnEnd = nextEnd && due_ < *nextEnd && *nextEnd <= woken && woken - due_ <= mostRoom();
  return !told_ && heldPastAnEnd ? due_ : woken;
}

// A frame that came sooner as one that ends an animation had that much more room than the grid's.
// Lateness beyond the most room is longer work than pacing answers: the room only narrows then.
// Only a need that comes again widens the room, and halfway on to the most: a busy program's turns
// are not all as long, and the next frame cut into may need more than the last.
void FramePacing::drawn(Clock::time_point when, std::optional<Clock::duration> programRan) {
  if (told_ || stepped_ == 0 || drawnFrame_ == stepped_) return;
  const Clock::duration late = when - steppedDue_;
  if (drawnFrame_ + 1 == stepped_) {
    const Clock::duration need = late - drawnLate_ - steppedSooner_ + kRoomBeyondNeed;
    narrow();
    const bool answerable = need <= mostRoom() + kRoomBeyondNeed;
    if (need > room() && answerable) {
      if (sinceNeedBeyond_ < kNeedsApart) seenRoom_ = std::max(need, (need + mostRoom()) / 2);
      sinceNeedBeyond_ = 0;
    } else if (sinceNeedBeyond_ < kNeedsApart) {
      ++sinceNeedBeyond_;
    }
    countNeed(answerable ? need : Clock::duration{});
  }
  if (programRan && wokeFrame_ == stepped_) answerOthers(takenByOthers(when, *programRan));
  drawnAt_ = programRan ? std::optional(when) : std::nullopt;
  ranAtDrawn_ = programRan.value_or(Clock::duration{});
  drawnFrame_ = stepped_;
  drawnLate_ = late;
}

// The frame woke is stepped next: `next` counts it then. The wake before was the frame before's
// where its frame is the one stepped last.
void FramePacing::woke(Clock::time_point when, std::optional<Clock::duration> programRan,
                       std::optional<ProgramProcessorTime::ThreadTime> windowThread) {
  const bool followsTheFrameBefore = wokeFrame_ == stepped_ && stepped_ > 0;
  if (!told_ && followsTheFrameBefore && ranAtWake_ && windowAtWake_ && programRan && windowThread)
    answerOthers(heldOffByOthers(*programRan, *windowThread));
  wokeFrame_ = stepped_ + 1;
  wokeDue_ = due_;
  wokeAt_ = when;
  ranAtWake_ = programRan;
  windowAtWake_ = windowThread;
}

// The program's other threads may have held the window's thread off: what they ran is no other
// program's.
FramePacing::Clock::duration FramePacing::heldOffByOthers(Clock::duration ran,
                                                          ProgramProcessorTime::ThreadTime window) const {
  const Clock::duration otherThreads =
      std::max(Clock::duration{}, (ran - *ranAtWake_) - (window.ran - windowAtWake_->ran));
  return std::max(Clock::duration{}, window.heldOff - windowAtWake_->heldOff - otherThreads);
}

// From the wake to the picture the program's own time is known; before the wake, only what it ran
// since the frame before was drawn, which may have been before the due: that tells less, never more.
// Without the time at the wake, the two are one stretch.
FramePacing::Clock::duration FramePacing::takenByOthers(Clock::time_point when, Clock::duration ran) const {
  const auto notRun = [](Clock::duration wall, Clock::duration run) {
    return std::max(Clock::duration{}, wall - run);
  };
  const bool sinceDrawn = drawnAt_ && *drawnAt_ <= wokeAt_;
  const Clock::time_point drawnOrDue = sinceDrawn ? std::max(wokeDue_, *drawnAt_) : wokeAt_;
  if (!ranAtWake_) return sinceDrawn ? notRun(when - drawnOrDue, ran - ranAtDrawn_) : Clock::duration{};
  Clock::duration taken = notRun(when - wokeAt_, ran - *ranAtWake_);
  if (sinceDrawn) taken += notRun(wokeAt_ - drawnOrDue, *ranAtWake_ - ranAtDrawn_);
  return taken;
}

// Another program's turns come again, and the next may be longer, two of them back to back where the
// kernel hands the processor on at its ticks: no second frame is waited for, and the room is held, not
// only what the frame needed.
void FramePacing::answerOthers(Clock::duration taken) {
  const Clock::duration need = taken + kRoomBeyondNeed;
  if (need <= untoldRoom()) return;
  const Clock::duration widened = std::max((std::min(need, mostRoom()) + mostRoom()) / 2,
                                           std::min(2 * taken + kRoomBeyondNeed, mostRoom()));
  seenRoom_ = std::max(seenRoom_, widened);
  needNow_ = std::max(needNow_, widened);
  sinceNeedBeyond_ = 0;
  sinceNeedBeyondQuiet_ = 0;
}

// Not below what a frame needed lately: the next frame cut into needs as much.
void FramePacing::narrow() {
  const Clock::duration by = sinceNeedBeyondQuiet_ < kNeedsApart ? Clock::duration{kRoomNarrowing}
                                                                 : Clock::duration{kQuietRoomNarrowing};
  const Clock::duration neededLately = std::max(needNow_, needBefore_);
  seenRoom_ = std::max({seenRoom_ - by, std::min(seenRoom_, neededLately), Clock::duration{}});
}

void FramePacing::countNeed(Clock::duration need) {
  needNow_ = std::max(needNow_, need);
  if (++framesCounted_ == kNeedsHeld) {
    needBefore_ = std::exchange(needNow_, Clock::duration{});
    framesCounted_ = 0;
  }
  if (need > untoldRoom()) {
    sinceNeedBeyondQuiet_ = 0;
  } else if (sinceNeedBeyondQuiet_ < kNeedsApart) {
    ++sinceNeedBeyondQuiet_;
  }
}

} // namespace platform::ui
