#pragma once

// Work that a thread does beside the program (a check of a whole store file) need not compete with
// the program's own threads for the processor: such a thread takes the lowest share of it, and then
// runs while the program waits, and at full speed when a core is free.

#include <cstdint>
#include <limits>

namespace platform::foundation {

/// Gives the calling thread, and only it, the lowest share of the processor. Where the system
/// refuses, the thread keeps its share and competes as before.
void yieldProcessorToOtherThreads();

namespace detail {

/// Calls of `giveWayAfterAShortTurn` left before the clock is read again. A thread with its share
/// starts so high that it practically never reads it.
inline thread_local std::uint32_t callsBeforeTheClock = std::numeric_limits<std::uint32_t>::max();

void giveWayIfTheTurnIsOver();

} // namespace detail

/// Called often in the loops of a thread that took the lowest share: once it has had the processor
/// for a short turn, a ready thread of the program gets it back. In any other thread a count.
inline void giveWayAfterAShortTurn() {
  if (--detail::callsBeforeTheClock == 0) detail::giveWayIfTheTurnIsOver();
}

} // namespace platform::foundation
