#pragma once

// How long the window went without answering while a piece of work ran: the longest of the main
// queue's turns, each timed from the end of the one before, on the turns' clock (`turnClockSeconds`)
// or on the main thread's processor time.

#include "platform/services/testing/turn_watch.h"

#include <time.h>

#include <algorithm>

namespace platform::services::testing {

/// What a turn is timed by. The processor time of the main thread is what a test on a busy machine
/// reads: other programs stretch a turn's wall time, never the work the window did in it.
enum class TurnTime { wall, processor };

/// The longest of the main queue's turns while it lives, the first counted from `start` (the
/// gesture that began the work, on `turnClockSeconds`). One at a time, on the main thread.
class LongestTurn {
public:
  explicit LongestTurn(double start = turnClockSeconds()) : LongestTurn(TurnTime::wall, start) {}
  explicit LongestTurn(TurnTime time) : LongestTurn(time, seconds(time)) {}
  ~LongestTurn() { setTurnWatch({}); }
  LongestTurn(const LongestTurn&) = delete;
  LongestTurn& operator=(const LongestTurn&) = delete;

  void endTurn() {
    const double now = seconds(time_);
    longest_ = std::max(longest_, 1000 * (now - turnStart_));
    turnStart_ = now;
  }
  /// The main thread was idle since the last turn: the window was free to answer.
  void idled() { turnStart_ = seconds(time_); }
  double milliseconds() const { return longest_; }

  /// The clock `time` reads, in seconds.
  static double seconds(TurnTime time) {
    if (time == TurnTime::wall) return turnClockSeconds();
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
  }

private:
  LongestTurn(TurnTime time, double start) : time_(time), turnStart_(start) {
    setTurnWatch([this] { endTurn(); });
  }

  TurnTime time_;
  double turnStart_;
  double longest_ = 0;
};

} // namespace platform::services::testing
