#pragma once

// How long the window went without answering while a piece of work ran: the longest of the main
// queue's turns, each timed on the steady clock from the end of the one before.

#include "platform/services/testing/turn_watch.h"

#include <algorithm>
#include <chrono>

namespace platform::services::testing {

/// The longest of the main queue's turns while it lives, the first counted from `start` (the
/// gesture that began the work). One at a time, on the main thread.
class LongestTurn {
public:
  using Clock = std::chrono::steady_clock;

  explicit LongestTurn(Clock::time_point start = Clock::now()) : turnStart_(start) {
    setTurnWatch([this] { endTurn(); });
  }
  ~LongestTurn() { setTurnWatch({}); }
  LongestTurn(const LongestTurn&) = delete;
  LongestTurn& operator=(const LongestTurn&) = delete;

  void endTurn() {
    const Clock::time_point now = Clock::now();
    longest_ = std::max(longest_, std::chrono::duration<double, std::milli>(now - turnStart_).count());
    turnStart_ = now;
  }
  /// The main thread was idle since the last turn: the window was free to answer.
  void idled() { turnStart_ = Clock::now(); }
  double milliseconds() const { return longest_; }

private:
  Clock::time_point turnStart_;
  double longest_ = 0;
};

} // namespace platform::services::testing
