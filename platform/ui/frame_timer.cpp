#include "platform/ui/frame_timer.h"

#include <sys/timerfd.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <utility>

#include <QSocketNotifier>

#include "platform/foundation/log.h"

namespace platform::ui {

namespace {

// The steady clock is the kernel's monotonic one, which the timer counts in.
timespec monotonic(FrameTimer::Clock::time_point time) {
  const auto since = std::chrono::duration_cast<std::chrono::nanoseconds>(time.time_since_epoch()).count();
  return {static_cast<time_t>(since / 1'000'000'000), static_cast<long>(since % 1'000'000'000)};
}

} // namespace

FrameTimer::FrameTimer(std::function<void()> fired) : fired_(std::move(fired)) {
  fallback_.setSingleShot(true);
  fallback_.setTimerType(Qt::PreciseTimer);
  QObject::connect(&fallback_, &QTimer::timeout, [this] {
    active_ = false;
    fired_();
  });
}

FrameTimer::~FrameTimer() {
  watch_.reset();
  if (descriptor_ >= 0) ::close(descriptor_);
}

// Made at the first use: the watch needs the main thread's event loop.
bool FrameTimer::makeKernelTimer() {
  if (watch_) return true;
  if (noKernelTimer_) return false;
  descriptor_ = ::timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC);
  if (descriptor_ < 0) {
    noKernelTimer_ = true;
    foundation::log("No kernel timer for the animations' frames: they keep the event loop's time");
    return false;
  }
  watch_ = std::make_unique<QSocketNotifier>(descriptor_, QSocketNotifier::Read);
  QObject::connect(watch_.get(), &QSocketNotifier::activated, [this] { fire(); });
  return true;
}

void FrameTimer::startAt(Clock::time_point due) {
  active_ = true;
  due_ = due;
  if (!makeKernelTimer()) {
    const auto wait = std::chrono::ceil<std::chrono::milliseconds>(due - Clock::now());
    fallback_.start(static_cast<int>(std::max<std::int64_t>(wait.count(), 0)));
    return;
  }
  itimerspec time{};
  time.it_value = monotonic(due);
  // A zero time would disarm the timer; a time long past fires at once all the same.
  if (time.it_value.tv_sec == 0 && time.it_value.tv_nsec == 0) time.it_value.tv_nsec = 1;
  ::timerfd_settime(descriptor_, TFD_TIMER_ABSTIME, &time, nullptr);
}

void FrameTimer::stop() {
  if (!active_) return;
  active_ = false;
  fallback_.stop();
  if (!watch_) return;
  // Setting the time, here to none, forgets an expiry not yet read.
  const itimerspec disarmed{};
  ::timerfd_settime(descriptor_, 0, &disarmed, nullptr);
}

void FrameTimer::fire() {
  std::uint64_t expiries = 0;
  if (::read(descriptor_, &expiries, sizeof expiries) != sizeof expiries || !active_) return;
  active_ = false;
  fired_();
}

} // namespace platform::ui
