#pragma once

// A clock that moves only when the work a test makes says it took time, on either thread: every
// turn beside the user, and every turn a test watches, is timed by it while it lives.

#include "platform/services/beside_turns.h"
#include "platform/services/main_queue.h"

#include <atomic>

namespace platform::services::testing {

class HandClock final : public QueueClock {
public:
  HandClock() { BesideTurn::setClock(this); }
  ~HandClock() override { BesideTurn::setClock(nullptr); }
  HandClock(const HandClock&) = delete;
  HandClock& operator=(const HandClock&) = delete;

  double now() const override { return now_; }
  void pass(double seconds) { now_ += seconds; }

private:
  std::atomic<double> now_{1000};
};

} // namespace platform::services::testing
