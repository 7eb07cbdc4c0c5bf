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

FramePacing::FramePacing(double refreshRate) : refresh_(refreshInterval(refreshRate)) {}

void FramePacing::setRefreshRate(double hertz) {
  refresh_ = refreshInterval(hertz);
}

FramePacing::Clock::duration FramePacing::interval() const {
  return told_ ? refresh_ : refresh_ - std::min<Clock::duration>(kUntoldRoom, refresh_ / 4);
}

FramePacing::Clock::time_point FramePacing::start(Clock::time_point now) {
  due_ = now + interval();
  return due_;
}

FramePacing::Clock::time_point FramePacing::next(Clock::time_point now) {
  due_ = told_ ? now + refresh_ : due_ + interval();
  if (due_ <= now) due_ = now + interval();
  return due_;
}

FramePacing::Clock::time_point FramePacing::bringLastFrameForward(Clock::time_point now) {
  if (!told_) due_ = std::max(now, due_ - std::min<Clock::duration>(kLastFrameRoom, refresh_ / 4));
  return due_;
}

} // namespace platform::ui
