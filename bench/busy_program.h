#pragma once

// A program's figures beside a busy program on the same processor, as on a user's busy machine:
// the benchmark pins itself to one processor and starts a program there that keeps it busy. With
// the processor shared fairly the benchmark gets half of it, so about twice its figure alone.

#include <sched.h>
#include <signal.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace velmora::bench {

/// Every thread of the benchmark, and the programs and threads it starts meanwhile, on its last
/// processor alone; as before once it ends.
class OnOneProcessor {
public:
  OnOneProcessor() {
    if (sched_getaffinity(0, sizeof(before_), &before_) != 0) throw std::runtime_error("no processors");
    for (int cpu = CPU_SETSIZE - 1; cpu >= 0; --cpu)
      if (CPU_ISSET(cpu, &before_)) {
        processor_ = cpu;
        break;
      }
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(processor_, &one);
    if (!pinEveryThread(one)) throw std::runtime_error("not pinned");
  }
  ~OnOneProcessor() { (void)pinEveryThread(before_); }
  OnOneProcessor(const OnOneProcessor&) = delete;
  OnOneProcessor& operator=(const OnOneProcessor&) = delete;

private:
  /// The threads already running (a thread pool's) keep their processors unless each is moved.
  static bool pinEveryThread(const cpu_set_t& processors) {
    bool pinned = true;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task"))
      if (sched_setaffinity(static_cast<pid_t>(std::stol(task.path().filename().string())),
                            sizeof(processors), &processors) != 0 &&
          errno != ESRCH) // a thread that ended meanwhile
        pinned = false;
    return pinned;
  }

  cpu_set_t before_{};
  int processor_ = 0;
};

/// A program that keeps the processor it was started on busy until it ends.
class BusyProgram {
public:
  BusyProgram() : process_(::fork()) {
    if (process_ < 0) throw std::runtime_error("no busy program");
    if (process_ != 0) return;
    // The compiler may not drop an empty loop that has a side effect.
    for (std::atomic<unsigned> spins = 0;; spins.fetch_add(1, std::memory_order_relaxed)) {
    }
  }
  ~BusyProgram() {
    ::kill(process_, SIGKILL);
    ::waitpid(process_, nullptr, 0);
  }
  BusyProgram(const BusyProgram&) = delete;
  BusyProgram& operator=(const BusyProgram&) = delete;

private:
  pid_t process_;
};

} // namespace velmora::bench
