#include "platform/foundation/thread_priority.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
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

} // namespace
} // namespace platform::foundation
