#pragma once

// Whether a thread of the process sleeps, for tests that act once the program's thread is in a wait.

#include <sys/types.h>

namespace platform::store::testing {

/// Whether `thread` (a thread id of this process) sleeps: blocked, as on a condition it waits for.
bool threadSleeps(pid_t thread);

} // namespace platform::store::testing
