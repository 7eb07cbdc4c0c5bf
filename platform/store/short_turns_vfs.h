#pragma once

// A SQLite VFS over another that counts a step of the calling thread's short turns at each read and
// write of a file (see foundation::ShortTurns): for work that SQLite does in one call, with no steps
// of its own to count (the copy of the log into the file), on a thread that gives the processor back
// after short turns. It reads and writes as the VFS under it does.

#include <string>

namespace platform::store {

/// The name of the VFS that counts steps over the one named `underlying` (empty: the system's
/// default), registered at its first use. Any thread.
std::string shortTurnsVfs(const std::string& underlying);

} // namespace platform::store
