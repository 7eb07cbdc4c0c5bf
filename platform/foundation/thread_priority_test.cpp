#include "platform/foundation/thread_priority.h"

#include "platform/foundation/testing/short_turn_clock.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <sys/resource.h>
#include <thread>
#include <unistd.h>

namespace platform::foundation {
namespace {

int priorityOfThisThread() {
  return getpriority(PRIO_PROCESS, static_cast<id_t>(gettid()));
}

// Work beside the program keeps the share of the thread that started it: the program comes to wait
// for it. The thread that started it, and a thread it starts afterwards, keep theirs too.
TEST(ThreadPriorityTest, WorkBesideTheProgramKeepsItsShare) {
  const int before = priorityOfThisThread();
  int taken = -100;
  std::thread([&taken] {
    giveProcessorBackOften();
    taken = priorityOfThisThread();
  }).join();
  EXPECT_EQ(taken, before);
  EXPECT_EQ(priorityOfThisThread(), before);
  int next = -100;
  std::thread([&next] { next = priorityOfThisThread(); }).join();
  EXPECT_EQ(next, before);
}

// The window's thread asks to be woken promptly: a short slice, at the same policy and niceness, so
// its share of the processor is what it was. Only the calling thread asks; where the system refuses,
// the thread is as it was.
TEST(ThreadPriorityTest, PromptWakesAskAShortSliceAndKeepTheShare) {
  const ThreadScheduling here = schedulingOfThisThread();
  ThreadScheduling before;
  ThreadScheduling after;
  bool taken = false;
  std::thread([&] {
    before = schedulingOfThisThread();
    taken = askForPromptWakes();
    after = schedulingOfThisThread();
  }).join();
  EXPECT_EQ(after.policy, before.policy);
  EXPECT_EQ(after.nice, before.nice);
  if (taken)
    EXPECT_EQ(after.sliceNanoseconds, 500'000U);
  else
    EXPECT_EQ(after.sliceNanoseconds, before.sliceNanoseconds);
  EXPECT_EQ(schedulingOfThisThread().sliceNanoseconds, here.sliceNanoseconds);
}

// A thread of short turns gives the processor back once a turn is over, unless the program waits for
// it: then giving it back would hand it to whatever else is ready on its core while the program waits.
TEST(ThreadPriorityTest, ShortTurnsKeepTheProcessorWhileTheProgramWaitsForThem) {
  const auto turnsGivenBackInAFewTurns = [] {
    std::uint64_t given = 0;
    std::thread([&given] {
      giveProcessorBackOften();
      ShortTurns turns;
      const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(2);
      while (std::chrono::steady_clock::now() < until)
        turns.step();
      given = turnsGivenBack();
    }).join();
    return given;
  };
  EXPECT_GT(turnsGivenBackInAFewTurns(), 0u);
  {
    const WaitingForShortTurns waiting;
    EXPECT_EQ(turnsGivenBackInAFewTurns(), 0u);
  }
  EXPECT_GT(turnsGivenBackInAFewTurns(), 0u);
}

std::atomic<std::chrono::steady_clock::rep> shortTurnTicks{0};

std::chrono::steady_clock::time_point shortTurnNow() {
  return std::chrono::steady_clock::time_point(std::chrono::steady_clock::duration(shortTurnTicks.load()));
}

void passTime(std::chrono::microseconds time) {
  shortTurnTicks += std::chrono::duration_cast<std::chrono::steady_clock::duration>(time).count();
}

// A wait that is over, though the waiting thread has not run yet, holds the turns no longer: that
// thread is ready, and a thread of short turns keeping the processor would hold it off for the rest
// of the system's slice. Over when its most has passed or a thread of short turns woke it; a wake
// after which it waits on holds them again. The turns pass on a clock the test moves.
TEST(ThreadPriorityTest, ShortTurnsGiveWayOnceTheProgramsWaitIsOver) {
  struct Case {
    const char* name;
    std::optional<std::chrono::microseconds> most;
    std::function<void(WaitingForShortTurns&)> then;
    bool kept;
  };
  const auto nothing = [](WaitingForShortTurns&) {};
  const auto woken = [](WaitingForShortTurns&) { wokeTheWaitingProgram(); };
  const Case cases[] = {
      {"a wait under way", std::nullopt, nothing, true},
      {"a wait within its most", std::chrono::seconds(1), nothing, true},
      {"a wait past its most", std::chrono::milliseconds(1),
       [](WaitingForShortTurns&) { passTime(std::chrono::milliseconds(2)); }, false},
      {"a wait woken", std::nullopt, woken, false},
      {"a wait woken that waits on", std::nullopt,
       [](WaitingForShortTurns& waiting) {
         wokeTheWaitingProgram();
         waiting.waitsOn();
       },
       true},
  };
  const auto turnsGivenBackInAFewTurns = [] {
    std::uint64_t given = 0;
    std::thread([&given] {
      giveProcessorBackOften();
      ShortTurns turns;
      for (int turn = 0; turn < 10; ++turn) {
        passTime(std::chrono::microseconds(200));
        for (int step = 0; step < 100; ++step)
          turns.step();
      }
      given = turnsGivenBack();
    }).join();
    return given;
  };
  testing::setShortTurnClock(shortTurnNow);
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    std::optional<WaitingForShortTurns> waiting;
    if (each.most) {
      waiting.emplace(*each.most);
    } else {
      waiting.emplace();
    }
    each.then(*waiting);
    if (each.kept)
      EXPECT_EQ(turnsGivenBackInAFewTurns(), 0u);
    else
      EXPECT_GT(turnsGivenBackInAFewTurns(), 0u);
  }
  testing::setShortTurnClock(nullptr);
}

} // namespace
} // namespace platform::foundation
