#pragma once

// How long the window went without answering while a piece of work ran: the longest of the main
// queue's turns, each timed on the turns' clock (`turnClockSeconds`) from the end of the one before.

#include "platform/services/testing/turn_watch.h"

#include <algorithm>

namespace platform::services::testing {

/// The longest of the main queue's turns while it lives, the first counted from `start` (the
/// gesture that began the work, on `turnClockSeconds`). One at a time, on the main thread.
class LongestTurn {
public:
  explicit LongestTurn(double start = turnClockSeconds()) : turnStart_(start) {
    setTurnWatch([this] { endTurn(); });
  }
  ~LongestTurn() { setTurnWatch({}); }
  LongestTurn(const LongestTurn&) = delete;
  LongestTurn& operator=(const LongestTurn&) = delete;

  void endTurn() {
    const double now = turnClockSeconds();
    longest_ = std::max(longest_, 1000 * (now - turnStart_));
    turnStart_ = now;
  }
  /// The main thread was idle since the last turn: the window was free to answer.
  void idled() { turnStart_ = turnClockSeconds(); }
  double milliseconds() const { return longest_; }

private:
  double turnStart_;
  double longest_ = 0;
};

} // namespace platform::services::testing
