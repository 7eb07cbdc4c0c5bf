#include "platform/ui/frame_pacing.h"

#include <algorithm>

namespace platform::ui {

FramePacing::Clock::time_point FramePacing::start(Clock::time_point now) {
  due_ = now + kInterval;
  return due_;
}

FramePacing::Clock::time_point FramePacing::next(Clock::time_point now) {
  stepped_ = due_;
  due_ += kInterval;
  if (due_ <= now) due_ = now + kInterval;
  return due_;
}

FramePacing::Clock::time_point FramePacing::drawn(Clock::time_point now) {
  drawings_[nextDrawing_] =
      std::clamp<Clock::duration>(now - stepped_, Clock::duration::zero(), kLongestDrawing);
  nextDrawing_ = (nextDrawing_ + 1) % drawings_.size();
  due_ = now + kInterval - *std::ranges::max_element(drawings_);
  return due_;
}

} // namespace platform::ui
