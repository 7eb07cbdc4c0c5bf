#pragma once

// A program's figures beside a busy program on the same processor, as on a user's busy machine:
// the benchmark pins itself to one processor and starts a program there that keeps it busy. With
// the processor shared fairly the benchmark gets half of it, so about twice its figure alone; but
// the system hands the processor over a slice at a time, so a turn shorter than the busy program's
// slice waits out one whole slice of it, however fair the share.

#include "bench/median.h"

#include <sched.h>
#include <signal.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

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

  /// How long the busy program keeps the processor once the system hands it over, in milliseconds:
  /// the calling thread, on the same processor, reads the clock for `probe` and takes the median of
  /// the waits between two of its reads (the system's slice, rounded up to its tick).
  static double heldMilliseconds(std::chrono::milliseconds probe = std::chrono::milliseconds{100}) {
    using Clock = std::chrono::steady_clock;
    // Longer than a read of the clock can take on a processor of its own.
    constexpr std::chrono::microseconds kAWait{200};
    std::vector<double> waits;
    const Clock::time_point end = Clock::now() + probe;
    for (Clock::time_point last = Clock::now(), now = last; now < end; last = now) {
      now = Clock::now();
      if (now - last > kAWait) waits.push_back(std::chrono::duration<double, std::milli>(now - last).count());
    }
    return median(std::move(waits));
  }

private:
  pid_t process_;
};

/// What a figure beside the busy program makes against the same figure alone, `held` being how
/// long the busy program keeps the processor once it has it: 2 when the processor is shared fairly,
/// far more when the program is starved. A fair share makes a figure longer than `held` about
/// twice as long, and one shorter than it longer by one `held`, so the figure is read against that.
inline double besideRatio(double alone, double busy, double held) {
  const double fair = alone + std::max(alone, held);
  return 2 * busy / std::max(1e-6, fair);
}

} // namespace velmora::bench
