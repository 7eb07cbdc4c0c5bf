#pragma once

// The processor time of all the program's threads, as the window's thread tells the frame pacing what
// another program took from a frame. Asking the kernel for it makes the kernel account the asking
// thread's turn on the spot, and a thread past its turn's slice then gives the processor away at once,
// to a worker or another program, until it is handed back (up to a tick later): asked at the end of a
// frame's drawing, that holds the frame's end back. So the kernel is asked only where that costs
// nothing. While the asking thread has kept the processor since it last asked, no other thread of its
// core ran meanwhile: the program's time is the last answer and the wall time since (with threads on
// other cores that tells less, never more). A thread that slept since begins a fresh slice on waking,
// and asking costs it nothing just then, not once it has worked past that slice. A thread only held
// off the processor since, or that woke some time before, is given none now, and its time is asked for
// once what it is doing is done (`readFor`).

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>

namespace platform::ui {

class ProgramProcessorTime {
public:
  using Clock = std::chrono::steady_clock;
  /// How often the asking thread left the processor: to sleep, or held off it while it could run.
  struct Turns {
    long slept = 0;
    long heldOff = 0;
    bool operator==(const Turns&) const = default;
  };
  /// The asking thread's own processor time and its time held off the processor while it could run,
  /// as the kernel last counted them: telling them costs the thread nothing, as the turn under way is
  /// not accounted for it (what it ran of that turn is missing, not what it was held off before).
  struct ThreadTime {
    Clock::duration ran{};
    Clock::duration heldOff{};
  };
  /// What the kernel tells: the asking thread's turns, which costs it nothing, the program's processor
  /// time, and the asking thread's time; none where it cannot tell (without the turns, the time is
  /// always asked for).
  struct Kernel {
    std::function<std::optional<Turns>()> turns;
    std::function<std::optional<Clock::duration>()> programTime;
    std::function<std::optional<ThreadTime>()> threadTime;
  };
  static Kernel systemKernel();

  explicit ProgramProcessorTime(Kernel kernel = systemKernel());

  /// Where the asking thread's turn on the processor stands: begun just now, woken for what asks, at a
  /// fresh slice; or under way, maybe past its slice, as in a long gesture or at a frame's picture.
  enum class Turn : std::uint8_t { begun, underWay };
  /// The program's processor time at `now`, where telling it costs the asking thread nothing: reckoned
  /// where it kept the processor since the last answer, asked for where it slept since and its turn has
  /// just begun; else none.
  std::optional<Clock::duration> withoutCost(Clock::time_point now, Turn turn);
  /// The program's processor time when `withoutCost` gave none at `then`, asked for now: back by the
  /// wall time since where the asking thread kept the processor since then, as no other thread of its
  /// core ran meanwhile; else as it is now, which tells no less than the program ran by then.
  std::optional<Clock::duration> readFor(Clock::time_point then, Clock::time_point now);
  /// The asking thread's time, where the kernel tells it.
  std::optional<ThreadTime> threadTime() const;

private:
  std::optional<Clock::duration> ask(Clock::time_point now, std::optional<Turns> turns);

  Kernel kernel_;
  /// The last answer: when, what and the asking thread's turns then; and its turns when last looked at.
  std::optional<Clock::time_point> answeredAt_;
  Clock::duration answer_{};
  std::optional<Turns> answeredTurns_;
  std::optional<Turns> lookedTurns_;
};

} // namespace platform::ui
