#pragma once

// Work that a thread does beside the program need not compete with the program's own thread for the
// processor. Work nobody waits for (a check of a whole store file) takes the lowest share of it, and
// then runs while the program waits, and at full speed when a core is free. Work the program's thread
// may come to wait for (rows read ahead, a list's search texts) keeps the program's share instead:
// at the lowest share, a busy program on the same core would have the processor all the time the
// program waits for it. It gives the processor back after each short turn, so that the program's
// thread, once ready, has it within such a turn; but not while the program's thread waits for it,
// when giving it back would hand it to whatever else is ready on its core (a busy program, for a
// whole slice of the system's).

#include <cstdint>

namespace platform::foundation {

/// Gives the calling thread, and only it, the lowest share of the processor, and short turns. For
/// work nobody waits for. Where the system refuses, the thread keeps its share and competes as before.
void yieldProcessorToOtherThreads();

/// Gives the calling thread, and only it, short turns at the share it has. For work the program's
/// thread may wait for.
void giveProcessorBackOften();

/// Held by the program's thread while it waits for a thread that takes short turns: until it ends,
/// every such thread keeps the processor when its turn is over.
class WaitingForShortTurns {
public:
  WaitingForShortTurns();
  ~WaitingForShortTurns();
  WaitingForShortTurns(const WaitingForShortTurns&) = delete;
  WaitingForShortTurns& operator=(const WaitingForShortTurns&) = delete;
};

/// Asks the system to wake the calling thread, and only it, within a short slice of whatever holds
/// its core, at the share it has: for the window's thread, whose frames are due at fixed times. Beside
/// a busy program of the same share a waking thread otherwise waits out the other's slice, several
/// milliseconds, and a frame shows late. Gives whether the system took the request; where it refuses
/// (a system without per-thread slices), the thread is as before.
bool askForPromptWakes();

/// The slice the system gives the calling thread's turns, and its policy and niceness: zero slice where
/// the system does not tell it.
struct ThreadScheduling {
  std::uint32_t policy = 0;
  int nice = 0;
  std::uint64_t sliceNanoseconds = 0;
};
ThreadScheduling schedulingOfThisThread();

/// How many times the calling thread has given the processor back at the end of a short turn.
std::uint64_t turnsGivenBack();

/// The steps of a loop, counted where the loop runs: in a thread that takes short turns, once it has
/// had the processor for a short turn, a ready thread of the program gets it back, unless the
/// program waits for one (`WaitingForShortTurns`). In any other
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
