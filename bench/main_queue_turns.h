#pragma once

// Work beside the main queue, waited for as the window's event loop would: the queue turns until
// the work is over, and the longest turn is what a user would feel.

#include "platform/services/main_queue.h"

#include <QCoreApplication>

#include <algorithm>
#include <chrono>
#include <optional>
#include <thread>

/// Turns the main queue until `done()`, one turn at a time as the event loop does (its events, then
/// the tasks due when the turn began; what they queue waits for the next turn); gives the longest
/// turn in milliseconds. Between turns it sleeps while no task is due, as the loop blocks: a task
/// due minutes later (a cache's expiry check) must not make it spin and take the processor from the
/// work beside it, which then cuts its turns at the scheduler's ticks.
template <class Done>
double longestTurnUntil(Done done) {
  platform::services::MainQueue& queue = platform::services::MainQueue::main();
  double longest = 0;
  while (!done()) {
    const auto start = std::chrono::steady_clock::now();
    QCoreApplication::processEvents();
    queue.runDueTasks();
    const std::chrono::duration<double, std::milli> turn = std::chrono::steady_clock::now() - start;
    longest = std::max(longest, turn.count());
    const std::optional<double> due = queue.nextDueTime();
    if (!due || *due > queue.now()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return longest;
}
