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

// Work nobody waits for takes the lowest share; work the program may wait for keeps the share of the
// thread that started it. Only the calling thread changes: the thread that started it, and a thread
// it starts afterwards, keep theirs.
TEST(ThreadPriorityTest, OnlyTheCallingThreadTakesItsShare) {
  const int before = priorityOfThisThread();
  struct Case {
    const char* name;
    void (*take)();
    int share;
  };
  const Case cases[] = {
      {"work nobody waits for", yieldProcessorToOtherThreads, 19},
      {"work the program may wait for", giveProcessorBackOften, before},
  };
  for (const Case& c : cases) {
    int taken = -100;
    std::thread([&] {
      c.take();
      taken = priorityOfThisThread();
    }).join();
    EXPECT_EQ(taken, c.share) << c.name;
    EXPECT_EQ(priorityOfThisThread(), before) << c.name;
    int next = -100;
    std::thread([&next] { next = priorityOfThisThread(); }).join();
    EXPECT_EQ(next, before) << c.name;
  }
}

} // namespace
} // namespace platform::foundation
