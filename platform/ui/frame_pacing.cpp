#include "platform/ui/frame_pacing.h"

#include <algorithm>
#include <cmath>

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

FramePacing::FramePacing(double refreshRate) : interval_(refreshInterval(refreshRate)) {}

void FramePacing::setRefreshRate(double hertz) {
  interval_ = refreshInterval(hertz);
}

FramePacing::Clock::time_point FramePacing::start(Clock::time_point now) {
  due_ = now + interval_;
  refresh_.reset();
  return due_;
}

FramePacing::Clock::time_point FramePacing::next(Clock::time_point now) {
  stepped_ = due_;
  due_ += interval_;
  if (refresh_) *refresh_ += interval_;
  if (due_ <= now) {
    due_ = now + interval_;
    refresh_.reset();
  }
  return due_;
}

FramePacing::Clock::time_point FramePacing::drawn(Clock::time_point now) {
  drawings_[nextDrawing_] =
      std::clamp<Clock::duration>(now - stepped_, Clock::duration::zero(), longestDrawing());
  nextDrawing_ = (nextDrawing_ + 1) % drawings_.size();
  // The run's first frame drawn was drawn just before its refresh.
  if (!refresh_) refresh_ = now + kMargin + interval_;
  due_ = *refresh_ - *std::ranges::max_element(drawings_) - kMargin;
  return due_;
}

} // namespace platform::ui
