#include "platform/foundation/thread_priority.h"

#include "platform/foundation/testing/short_turn_clock.h"

#include <algorithm>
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

/// How many waits of the program's threads for threads of short turns are under way; how many began
/// or went on, and how many of those a thread of short turns had woken; and when the latest of them
/// ends at the latest (ticks of the steady clock).
std::atomic<int> waits{0};
std::atomic<std::uint64_t> waitsBegun{0};
std::atomic<std::uint64_t> waitsWoken{0};
std::atomic<std::chrono::steady_clock::rep> waitsEnd{0};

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

WaitingForShortTurns::WaitingForShortTurns() : WaitingForShortTurns(std::chrono::microseconds::max()) {}

WaitingForShortTurns::WaitingForShortTurns(std::chrono::microseconds most) {
  using Clock = std::chrono::steady_clock;
  const Clock::rep ends = (most == std::chrono::microseconds::max() ? Clock::time_point::max() : now() + most)
                              .time_since_epoch()
                              .count();
  // The first wait sets the end; one beside it may only put it off.
  const bool first = waits.fetch_add(1, std::memory_order_relaxed) == 0;
  Clock::rep end = waitsEnd.load(std::memory_order_relaxed);
  while (!waitsEnd.compare_exchange_weak(end, first ? ends : std::max(end, ends), std::memory_order_relaxed))
    continue;
  waitsOn();
}

WaitingForShortTurns::~WaitingForShortTurns() {
  waits.fetch_sub(1, std::memory_order_relaxed);
}

void WaitingForShortTurns::waitsOn() {
  waitsBegun.fetch_add(1, std::memory_order_relaxed);
}

void wokeTheWaitingProgram() {
  waitsWoken.store(waitsBegun.load(std::memory_order_relaxed), std::memory_order_relaxed);
}

namespace {

bool theProgramWaits() {
  if (waits.load(std::memory_order_relaxed) == 0) return false;
  if (waitsWoken.load(std::memory_order_relaxed) == waitsBegun.load(std::memory_order_relaxed)) return false;
  return now().time_since_epoch().count() < waitsEnd.load(std::memory_order_relaxed);
}

} // namespace

void ShortTurns::giveWayIfTheTurnIsOver() {
  if (!takesShortTurns) return;
  if (now() - turnBegan < kShortTurn) return;
  turnBegan = now();
  if (theProgramWaits()) return;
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
