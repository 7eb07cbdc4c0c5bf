#pragma once

// Work that a thread does beside the program need not compete with the program's own thread for the
// processor. Work nobody waits for (a check of a whole store file) takes the lowest share of it, and
// then runs while the program waits, and at full speed when a core is free. Work the program's thread
// may come to wait for (rows read ahead, a list's search texts) keeps the program's share instead:
// at the lowest share, a busy program on the same core would have the processor all the time the
// program waits for it. It gives the processor back after each short turn, so that the program's
// thread, once ready, has it within such a turn.

#include <cstdint>

namespace platform::foundation {

/// Gives the calling thread, and only it, the lowest share of the processor, and short turns. For
/// work nobody waits for. Where the system refuses, the thread keeps its share and competes as before.
void yieldProcessorToOtherThreads();

/// Gives the calling thread, and only it, short turns at the share it has. For work the program's
/// thread may wait for.
void giveProcessorBackOften();

/// The steps of a loop, counted where the loop runs: in a thread that takes short turns, once it has
/// had the processor for a short turn, a ready thread of the program gets it back. In any other
/// thread a count, and a look at the thread's turns now and then.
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
