#include "platform/foundation/thread_priority.h"

#include "platform/foundation/testing/short_turn_clock.h"

#include <atomic>
#include <chrono>
#include <sched.h>
#include <sys/resource.h>
#include <unistd.h>

namespace platform::foundation {

namespace {

/// The weakest of the system's niceness levels.
constexpr int kLowestShare = 19;

/// A thread that the system has picked while the program's thread was ready keeps the processor to
/// the end of its slice, several milliseconds, unless it gives it back: on a single core that is a
/// missed frame. A turn this short costs the program nothing it can see.
constexpr std::chrono::microseconds kShortTurn{100};

/// How many waits of the program's threads for threads of short turns are under way.
std::atomic<int> waits{0};

std::atomic<testing::ShortTurnClock> shortTurnClock{nullptr};

std::chrono::steady_clock::time_point now() {
  const testing::ShortTurnClock clock = shortTurnClock.load(std::memory_order_relaxed);
  return clock != nullptr ? clock() : std::chrono::steady_clock::now();
}

thread_local bool takesShortTurns = false;
thread_local std::uint64_t givenBack = 0;
thread_local std::chrono::steady_clock::time_point turnBegan;

void beginShortTurns() {
  takesShortTurns = true;
  turnBegan = now();
}

} // namespace

void yieldProcessorToOtherThreads() {
  // On Linux a thread id names one thread, so the process's other threads keep their priority. A
  // refusal leaves the thread as it was.
  if (setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), kLowestShare) != 0) return;
  beginShortTurns();
}

void giveProcessorBackOften() {
  beginShortTurns();
}

WaitingForShortTurns::WaitingForShortTurns() {
  waits.fetch_add(1, std::memory_order_relaxed);
}

WaitingForShortTurns::~WaitingForShortTurns() {
  waits.fetch_sub(1, std::memory_order_relaxed);
}

void ShortTurns::giveWayIfTheTurnIsOver() {
  if (!takesShortTurns) return;
  if (now() - turnBegan < kShortTurn) return;
  turnBegan = now();
  if (waits.load(std::memory_order_relaxed) > 0) return;
  // Returns at once when no other thread is ready.
  sched_yield();
  ++givenBack;
  turnBegan = now();
}

void testing::setShortTurnClock(ShortTurnClock clock) {
  shortTurnClock.store(clock, std::memory_order_relaxed);
}

std::uint64_t turnsGivenBack() {
  return givenBack;
}

} // namespace platform::foundation
