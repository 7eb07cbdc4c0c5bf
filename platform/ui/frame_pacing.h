#pragma once

// When the animations' frames come: one every `kInterval` on a grid from the first, so that a frame
// drawn late does not put off the ones after it. Once a frame has been drawn, the next one is timed
// so that it is drawn an interval after it, by what the last few frames took to draw: a screen
// shows a frame when its drawing ends, so a frame that takes longer than the one before would
// otherwise come later than an interval after it.

#include <array>
#include <chrono>
#include <cstddef>

namespace platform::ui {

class FramePacing {
public:
  using Clock = std::chrono::steady_clock;
  /// Under a 60 Hz screen's refresh (16.7 ms) by enough that no refresh goes without a frame when
  /// a frame draws longer than the last few did and its timer wakes a little late: together they
  /// come to over a millisecond, as when a screen sliding in is drawn for the first time.
  static constexpr std::chrono::microseconds kInterval{15000};
  /// How many of the last frames' drawing times the next frame is timed by: the longest of them.
  static constexpr std::size_t kFramesTimedBy = 4;
  /// A frame that took longer than this to draw was held up by something else: it counts as this
  /// long, lest the frames after it come far sooner than the screen shows them.
  static constexpr std::chrono::microseconds kLongestDrawing{kInterval / 4};

  /// The first frame of a run of frames, an interval from `now`.
  Clock::time_point start(Clock::time_point now);
  /// The frame after the one due, drawn by `now`; a frame late by a whole interval or more begins
  /// the grid again from `now`, as no frame can be drawn in the past.
  Clock::time_point next(Clock::time_point now);
  /// The frame stepped before the last `next` has been drawn by `now`: the frame after it is moved to
  /// begin an interval after `now`, less the longest drawing of the last frames. A drawing counts
  /// from when its frame was due, so that a timer that wakes a little late does not put the grid
  /// off.
  Clock::time_point drawn(Clock::time_point now);

private:
  Clock::time_point due_;
  Clock::time_point stepped_; ///< when the frame last stepped was due
  std::array<Clock::duration, kFramesTimedBy> drawings_{};
  std::size_t nextDrawing_ = 0;
};

} // namespace platform::ui
