#pragma once

// When the animations' frames come: one every `kInterval` on a grid from the first, so that a frame
// drawn late does not put off the ones after it.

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

private:
  Clock::time_point due_;
};

} // namespace platform::ui
