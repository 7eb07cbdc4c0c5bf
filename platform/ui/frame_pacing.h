#pragma once

// When the animations' frames come. Where the platform tells when its screen refreshes (a window's
// update request answered at the screen's own refresh: the window system's frame callback, a display
// link), a frame is stepped at each refresh it tells, and the next one is looked for a refresh later.
// Where none is known, the screen refreshes at a phase the program cannot know: frames then keep to a
// grid a little shorter than a refresh, so that whatever the phase no refresh comes without a new
// frame, at the cost of about one frame in ten that no refresh shows. The grid counts from when each
// frame was due, not from when it was drawn, so that a frame drawn late does not put off the ones
// after it; a frame that ends an animation, which draws longer, comes a little sooner, and the grid
// counts on from it.

#include <chrono>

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

  explicit FramePacing(double refreshRate = 60);
  /// Times the frames from the next one on by a screen refreshing `hertz` times a second.
  void setRefreshRate(double hertz);
  /// Whether the platform tells each refresh of the screen, which then steps the frames.
  void setRefreshesTold(bool told) { told_ = told; }
  bool refreshesTold() const { return told_; }
  /// One refresh of the screen.
  Clock::duration refresh() const { return refresh_; }
  /// From one frame to the next: a refresh where refreshes are told, a little less where not.
  Clock::duration interval() const;

  /// The first frame of a run of frames, an interval from `now`.
  Clock::time_point start(Clock::time_point now);
  /// The frame after the one stepped at `now`. Where refreshes are told, the refresh after the one
  /// that stepped it; else the next on the grid, and a frame late by a whole interval or more begins
  /// the grid again from `now`, as no frame can be drawn in the past.
  Clock::time_point next(Clock::time_point now);
  /// Tells that the frame due next ends an animation: where no refresh is told, it comes
  /// `kLastFrameRoom` sooner (not before `now`), and the grid counts on from it, so that the frames
  /// after it come no further apart. Gives when it is due.
  Clock::time_point bringLastFrameForward(Clock::time_point now);
  /// When the next frame is due.
  Clock::time_point due() const { return due_; }

private:
  Clock::duration refresh_;
  bool told_ = false;
  Clock::time_point due_;
};

} // namespace platform::ui
