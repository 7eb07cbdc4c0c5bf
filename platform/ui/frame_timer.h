#pragma once

// A one-shot timer for the animations' frames that fires at its time to a fraction of a
// millisecond: the event loop's own timers wake at a whole millisecond, up to one late, which a
// frame would show. The kernel's timer wakes the event loop through a descriptor it watches.
// Main thread.

#include <chrono>
#include <functional>
#include <memory>

#include <QTimer>

class QSocketNotifier;

namespace platform::ui {

class FrameTimer {
public:
  using Clock = std::chrono::steady_clock;

  explicit FrameTimer(std::function<void()> fired);
  ~FrameTimer();
  FrameTimer(const FrameTimer&) = delete;
  FrameTimer& operator=(const FrameTimer&) = delete;

  /// Fires once at `due` (at once when it has passed), in place of any time set before.
  void startAt(Clock::time_point due);
  void stop();
  bool isActive() const { return active_; }
  /// When it fires, while active.
  Clock::time_point due() const { return due_; }

private:
  bool makeKernelTimer();
  void fire();

  std::function<void()> fired_;
  int descriptor_ = -1;
  std::unique_ptr<QSocketNotifier> watch_;
  /// Without a kernel timer (none left to the process), the event loop's, a little late.
  QTimer fallback_;
  bool noKernelTimer_ = false;
  bool active_ = false;
  Clock::time_point due_;
};

} // namespace platform::ui
