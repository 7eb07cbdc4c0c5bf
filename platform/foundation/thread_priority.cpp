#include "platform/foundation/thread_priority.h"

#include "platform/foundation/testing/short_turn_clock.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <sched.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace platform::foundation {

namespace {

/// A thread that the system has picked while the program's thread was ready keeps the processor to
/// the end of its slice, several milliseconds, unless it gives it back: on a single core that is a
/// missed frame. A turn this short costs the program nothing it can see.
constexpr std::chrono::microseconds kShortTurn{100};

/// Well under the 1.667 ms a frame may be late before a refresh shows it twice. The system's own
/// request is several times longer; a slice this short changes how soon the thread runs, not its share.
constexpr std::chrono::nanoseconds kPromptWakeSlice = std::chrono::microseconds{500};

/// The system's scheduling attributes of a thread, as sched_setattr takes them (the C library has no
/// wrapper, and the kernel's header clashes with <sched.h>). Policy 0 is the normal one, shared fairly.
struct SchedulingAttributes {
  std::uint32_t size = sizeof(SchedulingAttributes);
  std::uint32_t policy = 0;
  std::uint64_t flags = 0;
  std::int32_t nice = 0;
  std::uint32_t priority = 0;
  std::uint64_t runtime = 0;
  std::uint64_t deadline = 0;
  std::uint64_t period = 0;
};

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

} // namespace

void giveProcessorBackOften() {
  takesShortTurns = true;
  turnBegan = now();
}

bool askForPromptWakes() {
  SchedulingAttributes attributes;
  // The niceness stays what it is: the call sets it with the slice.
  attributes.nice = getpriority(PRIO_PROCESS, static_cast<id_t>(gettid()));
  attributes.runtime = static_cast<std::uint64_t>(kPromptWakeSlice.count());
  return syscall(SYS_sched_setattr, 0, &attributes, 0U) == 0;
}

ThreadScheduling schedulingOfThisThread() {
  SchedulingAttributes attributes;
  if (syscall(SYS_sched_getattr, 0, &attributes, sizeof attributes, 0U) != 0) return {};
  return {attributes.policy, attributes.nice, attributes.runtime};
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
