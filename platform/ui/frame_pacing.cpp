#include "platform/ui/frame_pacing.h"

#include <algorithm>
#include <cmath>

namespace platform::ui {

namespace {

// A timer wakes up to a millisecond after its time, and a little more on a busy system.
constexpr double kTimerLatenessMilliseconds = 1.1;

} // namespace

FramePacing::Clock::time_point FramePacing::start(Clock::time_point now) {
  due_ = now + kInterval;
  return due_;
}

FramePacing::Clock::time_point FramePacing::next(Clock::time_point now) {
  due_ += kInterval;
  if (due_ <= now) due_ = now + kInterval;
  return due_;
}

int FramePacing::timerMilliseconds(Clock::time_point due, Clock::time_point now) {
  const double left = std::chrono::duration<double, std::milli>(due - now).count();
  return static_cast<int>(std::max(0.0, std::floor(left - kTimerLatenessMilliseconds)));
}

} // namespace platform::ui
