#pragma once

// When the animations' frames come: one every `kInterval` on a grid from the first, each on time to
// a fraction of a millisecond. The event loop's timers wake at a whole millisecond, up to one late,
// so the timer is set to wake a little before the frame and the rest is slept on the precise clock.

#include <chrono>

namespace platform::ui {

class FramePacing {
public:
  using Clock = std::chrono::steady_clock;
  /// A little under a 60 Hz screen's refresh, so that no refresh goes without a frame.
  static constexpr std::chrono::microseconds kInterval{16000};

  /// The first frame of a run of frames, an interval from `now`.
  Clock::time_point start(Clock::time_point now);
  /// The frame after the one due, drawn by `now`; a frame late by a whole interval or more begins
  /// the grid again from `now`, as no frame can be drawn in the past.
  Clock::time_point next(Clock::time_point now);
  Clock::time_point due() const { return due_; }

  /// The whole milliseconds a timer set at `now` may wait to wake, at the latest, before `due`.
  static int timerMilliseconds(Clock::time_point due, Clock::time_point now);

private:
  Clock::time_point due_;
};

} // namespace platform::ui
