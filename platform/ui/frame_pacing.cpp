#include "platform/ui/frame_pacing.h"

namespace platform::ui {

FramePacing::Clock::time_point FramePacing::start(Clock::time_point now) {
  due_ = now + kInterval;
  return due_;
}

FramePacing::Clock::time_point FramePacing::next(Clock::time_point now) {
  due_ += kInterval;
  if (due_ <= now) due_ = now + kInterval;
  return due_;
}

} // namespace platform::ui
