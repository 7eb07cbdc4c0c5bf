#pragma once

// Work the program does on the main queue beside the user (pages made before they are reached): a
// share of a turn at a time, with input and frames between its turns, so that a tap waits for one
// share at most. A share is timed on the wall clock, whatever clock the queue keeps: it is the
// frame the user sees that it must leave room for. The time of every share is added up, so that a
// replayed scenario can tell what a user waited for from what was done beside them. Tests give it a
// clock of their own (`setClock`), so that work is sized alike on every machine, however busy.
// Main thread only.

#include "platform/services/main_queue.h"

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

  /// Times every turn by `clock` from now on; none times them on the wall clock again.
  static void setClock(const QueueClock* clock);
  /// The time on the clock turns are timed by, in seconds: for other work sized as these turns
  /// are, without being counted among them.
  static double clockSeconds();

private:
  double start_;
};

/// A clock that moves on by `step` seconds each time it is read: work that reads the time between
/// its steps, as work beside the user does, is then sized by how many steps it takes. Times every
/// `BesideTurn` for its lifetime (tests).
class SteppingClock final : public QueueClock {
public:
  explicit SteppingClock(double step);
  ~SteppingClock() override;
  SteppingClock(const SteppingClock&) = delete;
  SteppingClock& operator=(const SteppingClock&) = delete;

  double now() const override { return now_ += step_; }

private:
  double step_;
  mutable double now_ = 0;
};

} // namespace platform::services
