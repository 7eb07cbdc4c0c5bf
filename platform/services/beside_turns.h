#pragma once

// Work the program does on the main queue beside the user (pages made before they are reached): a
// share of a turn at a time, with input and frames between its turns, so that a tap waits for one
// share at most. A share is timed on the wall clock, whatever clock the queue keeps: it is the
// frame the user sees that it must leave room for. The time of every share is added up, so that a
// replayed scenario can tell what a user waited for from what was done beside them.
// Main thread only.

#include <chrono>

namespace platform::services {

class BesideTurn {
public:
  /// Half a frame: what a turn of work beside the user may take before it gives the turn back.
  static constexpr double kShareSeconds = 0.008;

  BesideTurn();
  ~BesideTurn();
  BesideTurn(const BesideTurn&) = delete;
  BesideTurn& operator=(const BesideTurn&) = delete;

  /// Whether this turn's share is used up.
  bool shareUsed() const;
  /// The wall time since this turn began, in seconds.
  double secondsUsed() const;

  /// The wall time of every turn of work beside the user so far, in seconds.
  static double totalSeconds();
  /// The longest turn of work beside the user since the last call, in seconds.
  static double takeLongestSeconds();

private:
  std::chrono::steady_clock::time_point start_;
};

} // namespace platform::services
