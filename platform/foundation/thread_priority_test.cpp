#include "platform/foundation/thread_priority.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <thread>
#include <unistd.h>

namespace platform::foundation {
namespace {

int priorityOfThisThread() {
  return getpriority(PRIO_PROCESS, static_cast<id_t>(gettid()));
}

// The thread that yields gets the lowest share; the thread that started it, and a thread it starts
// afterwards, keep theirs.
TEST(ThreadPriorityTest, OnlyTheThreadThatYieldsGivesUpItsShare) {
  const int before = priorityOfThisThread();
  int yielded = before;
  std::thread([&yielded] {
    yieldProcessorToOtherThreads();
    yielded = priorityOfThisThread();
  }).join();
  EXPECT_EQ(yielded, 19);
  EXPECT_EQ(priorityOfThisThread(), before);
  int next = -100;
  std::thread([&next] { next = priorityOfThisThread(); }).join();
  EXPECT_EQ(next, before);
}

} // namespace
} // namespace platform::foundation
