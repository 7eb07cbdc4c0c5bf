/*
 * Moves the animation clock and the queue clock forward together in short slices and drains the
 * main queue after each slice, so delayed tasks and animations share one timeline.
 */
#include "platform/ui/testing/virtual_time.h"

#include <algorithm>

namespace platform::ui::input {
namespace {

constexpr double kFrame = 1.0 / 60;

} // namespace

bool VirtualTime::runUntilIdle() {
  return services::MainQueue::main().runUntilIdle();
}

void VirtualTime::step(double seconds) {
  animations_.advance(seconds);
  queue_.advance(seconds);
}

void VirtualTime::advance(double seconds) {
  const double target = queue_.now() + std::max(seconds, 0.0);
  while (queue_.now() < target) {
    double stop = std::min(target, queue_.now() + kFrame);
    // A task already overdue makes a step of zero seconds, which still gets it run.
    if (const auto next = services::MainQueue::main().nextDueTime())
      stop = std::min(stop, std::max(*next, queue_.now()));
    step(stop - queue_.now());
    if (!runUntilIdle()) return; // a task keeps queueing itself: stop rather than spin
  }
}

} // namespace platform::ui::input
