#pragma once

// A fixed set of threads that run the tasks handed to them, joined when the set ends. Joined, not
// just waited for: a thread that is only told to stop (as QThreadPool's are) still frees its
// thread-local storage after the wait returns, and a process that ends meanwhile loses what that
// storage held (Qt's data of the thread), which the leak checker reports at exit.

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace platform::foundation {

class WorkerThreads {
public:
  /// Starts `count` threads (at least one).
  explicit WorkerThreads(std::size_t count);
  /// Runs the tasks still waiting, then joins every thread.
  ~WorkerThreads();
  WorkerThreads(const WorkerThreads&) = delete;
  WorkerThreads& operator=(const WorkerThreads&) = delete;

  std::size_t count() const { return threads_.size(); }

  /// Hands `task` to the first thread that is free.
  void run(std::function<void()> task);

private:
  void work();

  std::mutex mutex_;
  std::condition_variable taskWaiting_;
  std::deque<std::function<void()>> tasks_;
  bool ending_ = false;
  std::vector<std::thread> threads_;
};

} // namespace platform::foundation
