#include "platform/foundation/worker_threads.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <set>
#include <thread>

namespace platform::foundation {
namespace {

// Counts the worker threads whose thread-local storage was freed. The pause makes a thread that
// is not joined still be freeing it when the set's end returns.
struct ThreadEnd {
  std::atomic<int>* ended = nullptr;
  ~ThreadEnd() {
    if (ended == nullptr) return;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    ended->fetch_add(1);
  }
};
thread_local ThreadEnd threadEnd;

// Every task handed over runs on a worker, those still waiting too when the set ends, and each
// thread that ran one has freed its thread-local storage by the time the end returns.
TEST(WorkerThreadsTest, EveryTaskRunsOnAWorkerAndTheWorkersHaveEndedWithTheSet) {
  constexpr int kTasks = 20;
  for (const std::size_t count : {std::size_t{1}, std::size_t{3}}) {
    SCOPED_TRACE(count);
    std::atomic<int> ended = 0;
    std::atomic<int> ran = 0;
    std::mutex mutex;
    std::set<std::thread::id> threads;
    {
      WorkerThreads workers(count);
      EXPECT_EQ(workers.count(), count);
      for (int task = 0; task < kTasks; ++task)
        workers.run([&] {
          threadEnd.ended = &ended;
          ++ran;
          const std::lock_guard lock(mutex);
          threads.insert(std::this_thread::get_id());
        });
    }
    EXPECT_EQ(ran, kTasks);
    EXPECT_EQ(threads.count(std::this_thread::get_id()), 0u);
    EXPECT_LE(threads.size(), count);
    EXPECT_EQ(ended, static_cast<int>(threads.size()));
  }
}

} // namespace
} // namespace platform::foundation
