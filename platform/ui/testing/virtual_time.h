#pragma once

// Deterministic time for tests: one virtual time for the main queue (async, asyncAfter, repeating
// timers) and the animations (a TestClock), stepped together by the test. While it lives nothing
// delayed happens unless the test advances it.

#include "platform/services/main_queue.h"
#include "platform/ui/animator.h"

namespace platform::ui::input {

class VirtualTime {
public:
  VirtualTime() = default;
  VirtualTime(const VirtualTime&) = delete;
  VirtualTime& operator=(const VirtualTime&) = delete;

  double now() const { return queue_.now(); }
  /// Runs the main queue and the event loop's pending events until nothing is left to do without
  /// time passing; false when a task keeps queueing itself.
  bool runUntilIdle();
  /// Moves time forward by `seconds`, stopping at each queued task's due time to run what is due
  /// and at least once per frame (60 per second) to step the animations.
  void advance(double seconds);

  /// The animations' clock, for helpers that step it (long presses, drags).
  TestClock& animationClock() { return animations_; }

private:
  void step(double seconds);

  TestClock animations_;
  services::VirtualClock queue_;
};

} // namespace platform::ui::input
