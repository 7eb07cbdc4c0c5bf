#pragma once

// The clock by which a thread of short turns tells that its turn is over, for tests that decide
// when each turn ends rather than wait for the processor's time to pass.

#include <chrono>

namespace platform::foundation::testing {

using ShortTurnClock = std::chrono::steady_clock::time_point (*)();

/// From now on the threads of short turns read `clock`, from any thread; null gives them the
/// system's steady clock again.
void setShortTurnClock(ShortTurnClock clock);

} // namespace platform::foundation::testing
