#pragma once

// A watch on the main queue's turns for tests that time long work one turn at a time: a tap waits
// for the turn that runs when it comes, not for the whole work.

#include <functional>

namespace platform::services::testing {

/// Called after each turn `MainQueue::runUntilIdle` takes (the pending events and the due tasks)
/// and after each turn the event loop's timer takes; an empty watch unwatches. Main thread only.
void setTurnWatch(std::function<void()> watch);

/// The time turns are timed by, in seconds: the clock of the turns beside the user
/// (`BesideTurn::clockSeconds`), standing still while `MainQueue::runUntilIdle` has nothing to run
/// and waits for work on a thread of its own (work_off_thread.h), since the event loop would answer
/// input meanwhile. A turn that itself waits for such work is timed whole. Main thread only.
double turnClockSeconds();

} // namespace platform::services::testing
