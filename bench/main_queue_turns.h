#pragma once

// Work beside the main queue, waited for as the window's event loop would: the queue turns until
// the work is over, and the longest turn is what a user would feel.

#include "platform/services/main_queue.h"

#include <QCoreApplication>

#include <algorithm>
#include <chrono>
#include <thread>

/// Turns the main queue until `done()`, one turn at a time as the event loop does (its events, then
/// the tasks due when the turn began; what they queue waits for the next turn); gives the longest
/// turn in milliseconds.
template <class Done>
double longestTurnUntil(Done done) {
  double longest = 0;
  while (!done()) {
    const auto start = std::chrono::steady_clock::now();
    QCoreApplication::processEvents();
    platform::services::MainQueue::main().runDueTasks();
    const std::chrono::duration<double, std::milli> turn = std::chrono::steady_clock::now() - start;
    longest = std::max(longest, turn.count());
    if (platform::services::MainQueue::main().pendingCount() == 0)
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return longest;
}
