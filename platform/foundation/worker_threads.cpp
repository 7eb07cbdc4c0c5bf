/*
 * Runs queued tasks, taken oldest first, on a fixed set of threads; one mutex guards both the
 * queue and the ending flag.
 */
#include "platform/foundation/worker_threads.h"

#include <algorithm>
#include <utility>

namespace platform::foundation {

WorkerThreads::WorkerThreads(std::size_t count) {
  // A count of 0 still gets one thread, or tasks would never run.
  const std::size_t threads = std::max<std::size_t>(count, 1);
  threads_.reserve(threads);
  for (std::size_t index = 0; index < threads; ++index)
    threads_.emplace_back([this] { work(); });
}

WorkerThreads::~WorkerThreads() {
  {
    const std::lock_guard lock(mutex_);
    ending_ = true;
  }
  taskWaiting_.notify_all();
  for (std::thread& thread : threads_)
    thread.join();
}

void WorkerThreads::run(std::function<void()> task) {
  {
    const std::lock_guard lock(mutex_);
    tasks_.push_back(std::move(task));
  }
  taskWaiting_.notify_one();
}

void WorkerThreads::work() {
  for (;;) {
    std::function<void()> task;
    {
      std::unique_lock lock(mutex_);
      taskWaiting_.wait(lock, [this] { return ending_ || !tasks_.empty(); });
      // Tests the queue, not ending_, so tasks queued before the end still run.
      if (tasks_.empty()) return;
      task = std::move(tasks_.front());
      tasks_.pop_front();
    }
    // Runs unlocked, so other threads can take or add tasks meanwhile.
    task();
  }
}

} // namespace platform::foundation
