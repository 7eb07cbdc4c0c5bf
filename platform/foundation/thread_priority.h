#pragma once

// Work that a thread does beside the program need not compete with the program's own thread for the
// processor. It keeps the program's share and gives the processor back after each short turn, so
// that the program's thread, once ready, has it within such a turn; but not while the program's
// thread waits for it, when giving it back would hand it to whatever else is ready on its core (a
// busy program, for a whole slice of the system's). No such thread takes a lower share: the program
// comes to wait for all of them (for their answer, or their end when it closes what they work on),
// and at the lowest share a busy program on the same core would have the processor all that time,
// while the system lets no thread take its share back.

#include <chrono>
#include <cstdint>

namespace platform::foundation {

/// Gives the calling thread, and only it, short turns at the share it has: for work beside the
/// program.
void giveProcessorBackOften();

/// Held by the program's thread while it waits for a thread that takes short turns: until it ends,
/// every such thread keeps the processor when its turn is over, unless the wait is over already
/// though the waiting thread has not run yet: `most` has passed, or a thread of short turns has woken
/// it (`wokeTheWaitingProgram`). The woken thread is then ready, and a thread that kept the processor
/// would hold it off to the end of the system's slice, several milliseconds.
class WaitingForShortTurns {
public:
  WaitingForShortTurns();
  explicit WaitingForShortTurns(std::chrono::microseconds most);
  ~WaitingForShortTurns();
  WaitingForShortTurns(const WaitingForShortTurns&) = delete;
  WaitingForShortTurns& operator=(const WaitingForShortTurns&) = delete;
  /// Tells that the thread, woken, waits on: the wake did not answer it.
  void waitsOn();
};

/// Tells, from a thread of short turns that has just woken the program's threads waiting for it, that
/// their waits are over: its turns end again as when none waits, until a wait begins or goes on.
/// Called where the waits' ends are decided (under their lock), so that a wait that goes on is told after.
void wokeTheWaitingProgram();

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
  /// A step of a loop whose steps are long, some microseconds each: the turn is looked at after each.
  void longStep() {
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
