#pragma once

// When the animations' frames come: one a refresh of the screen, each timed to be drawn a margin
// before its refresh, so that no refresh shows a frame twice and no frame is drawn that no refresh
// shows. No screen tells the program when it refreshes: the first frame of a run is taken to be
// drawn that margin before one, and the refreshes after it keep to a grid an interval apart, so
// that a frame drawn late does not put off the ones after it. A frame begins before its refresh by
// the longest drawing of the last few frames and the margin: a screen shows a frame once its
// drawing ends, and a frame that takes longer than the one before would otherwise miss it.

#include <array>
#include <chrono>
#include <cstddef>
#include <optional>

namespace platform::ui {

class FramePacing {
public:
  using Clock = std::chrono::steady_clock;
  /// The refresh of a screen refreshing `hertz` times a second; that of 60 Hz where a platform
  /// reports none, or a rate no screen refreshes at.
  static Clock::duration refreshInterval(double hertz);
  /// What a frame is timed to be drawn before its refresh by: enough for a frame that draws longer
  /// than the last few did and whose timer wakes a little late. Together they come to under two
  /// milliseconds, as when a screen sliding in is drawn for the first time.
  static constexpr std::chrono::microseconds kMargin{2000};
  /// How many of the last frames' drawing times the next frame is timed by: the longest of them.
  static constexpr std::size_t kFramesTimedBy = 4;

  explicit FramePacing(double refreshRate = 60);
  /// Times the frames from the next one on by a screen refreshing `hertz` times a second.
  void setRefreshRate(double hertz);
  Clock::duration interval() const { return interval_; }
  /// A frame that took longer than this to draw was held up by something else: it counts as this
  /// long, lest the frames after it begin far sooner than their refreshes need.
  Clock::duration longestDrawing() const { return interval_ / 4; }

  /// The first frame of a run of frames, an interval from `now`.
  Clock::time_point start(Clock::time_point now);
  /// The frame after the one due, drawn by `now`; a frame late by a whole interval or more begins
  /// the grid again from `now`, as no frame can be drawn in the past.
  Clock::time_point next(Clock::time_point now);
  /// The frame stepped before the last `next` has been drawn by `now`: the frame after it is moved to
  /// begin before its refresh by the longest drawing of the last frames and the margin. A drawing
  /// counts from when its frame was due, so that a timer that wakes a little late does not put the
  /// grid off.
  Clock::time_point drawn(Clock::time_point now);
  /// The refresh the frame due is timed to be drawn by; none until a frame of the run was drawn.
  std::optional<Clock::time_point> refresh() const { return refresh_; }

private:
  Clock::duration interval_;
  Clock::time_point due_;
  std::optional<Clock::time_point> refresh_;
  Clock::time_point stepped_; ///< when the frame last stepped was due
  std::array<Clock::duration, kFramesTimedBy> drawings_{};
  std::size_t nextDrawing_ = 0;
};

} // namespace platform::ui
