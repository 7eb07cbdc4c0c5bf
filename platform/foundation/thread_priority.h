#pragma once

// Work that a thread does beside the program (a check of a whole store file) need not compete with
// the program's own threads for the processor: such a thread takes the lowest share of it, and then
// runs while the program waits, and at full speed when a core is free.

#include <cstdint>

namespace platform::foundation {

/// Gives the calling thread, and only it, the lowest share of the processor. Where the system
/// refuses, the thread keeps its share and competes as before.
void yieldProcessorToOtherThreads();

/// The steps of a loop, counted where the loop runs: in a thread that took the lowest share, once it
/// has had the processor for a short turn, a ready thread of the program gets it back. In any other
/// thread a count, and a look at the thread's share now and then.
class ShortTurns {
public:
  void step() {
    if (++steps_ < kStepsBetweenLooks) return;
    steps_ = 0;
    giveWayIfTheTurnIsOver();
  }

private:
  /// Loops step in a microsecond or less: the clock is read far less often.
  static constexpr std::uint32_t kStepsBetweenLooks = 32;

  static void giveWayIfTheTurnIsOver();

  std::uint32_t steps_ = 0;
};

} // namespace platform::foundation
