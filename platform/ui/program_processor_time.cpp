/*
 * Tells how much processor time the program has used while asking the kernel for it as seldom as
 * possible. An answer from the kernel is stored with the moment and the thread's switch counts. As
 * long as those counts stand still the thread has kept the processor, so withoutCost can add the
 * elapsed time to the stored answer, while readFor always asks anew.
 */
#include "platform/ui/program_processor_time.h"

#include <sys/resource.h>
#include <time.h>

#include <cstdio>
#include <utility>

namespace platform::ui {

namespace {

// The scheduler's counts of the calling thread, in nanoseconds: its time on the processor, then its
// time waiting on a run queue. Where a kernel keeps none, the file reads zeros.
std::optional<ProgramProcessorTime::ThreadTime> threadTimeFromTheScheduler() {
  std::FILE* counts = std::fopen("/proc/thread-self/schedstat", "re");
  if (counts == nullptr) return std::nullopt;
  unsigned long long ran = 0;
  unsigned long long heldOff = 0;
  const bool read = std::fscanf(counts, "%llu %llu", &ran, &heldOff) == 2;
  std::fclose(counts);
  // Two zeros mean that no counts are kept, so they are reported as no answer rather than as no
  // time.
  if (!read || (ran == 0 && heldOff == 0)) return std::nullopt;
  return ProgramProcessorTime::ThreadTime{std::chrono::nanoseconds{ran}, std::chrono::nanoseconds{heldOff}};
}

} // namespace

// The thread's own counts of leaving the processor are read without the kernel accounting its turn,
// unlike any processor clock.
ProgramProcessorTime::Kernel ProgramProcessorTime::systemKernel() {
  return {[]() -> std::optional<Turns> {
            rusage usage{};
            if (getrusage(RUSAGE_THREAD, &usage) != 0) return std::nullopt;
            // Voluntary switches come first, then involuntary ones.
            return Turns{usage.ru_nvcsw, usage.ru_nivcsw};
          },
          []() -> std::optional<Clock::duration> {
            timespec time{};
            if (clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time) != 0) return std::nullopt;
            return std::chrono::duration_cast<Clock::duration>(std::chrono::seconds{time.tv_sec} +
                                                               std::chrono::nanoseconds{time.tv_nsec});
          },
          threadTimeFromTheScheduler};
}

ProgramProcessorTime::ProgramProcessorTime(Kernel kernel) : kernel_(std::move(kernel)) {}

std::optional<ProgramProcessorTime::Clock::duration> ProgramProcessorTime::withoutCost(Clock::time_point now,
                                                                                       Turn turn) {
  const std::optional<Turns> turns = kernel_.turns();
  lookedTurns_ = turns;
  if (!turns) return ask(now, turns);
  // Without a usable earlier answer, or after the thread has slept, only the beginning of a turn
  // pays for a kernel read.
  if (!answeredAt_ || !answeredTurns_ || turns->slept != answeredTurns_->slept)
    return turn == Turn::begun ? ask(now, turns) : std::nullopt;
  if (turns != answeredTurns_) return std::nullopt;
  // Moving answeredAt_ on to now keeps an interval from being added twice: 40 ms answered at 100
  // becomes 43 ms at 103.
  answer_ += now - std::exchange(*answeredAt_, now);
  return answer_;
}

std::optional<ProgramProcessorTime::Clock::duration> ProgramProcessorTime::readFor(Clock::time_point then,
                                                                                   Clock::time_point now) {
  const std::optional<Turns> turns = kernel_.turns();
  // Unchanged counts since the last withoutCost mean the thread ran throughout, so the time since
  // then can be taken off: 50 ms read 2 ms later gives 48 ms.
  const bool keptSince = turns && turns == lookedTurns_;
  const std::optional<Clock::duration> ran = ask(now, turns);
  if (!ran || !keptSince) return ran;
  return *ran - (now - then);
}

std::optional<ProgramProcessorTime::ThreadTime> ProgramProcessorTime::threadTime() const {
  return kernel_.threadTime ? kernel_.threadTime() : std::nullopt;
}

std::optional<ProgramProcessorTime::Clock::duration> ProgramProcessorTime::ask(Clock::time_point now,
                                                                               std::optional<Turns> turns) {
  const std::optional<Clock::duration> ran = kernel_.programTime();
  // A failed read leaves the previous answer untouched.
  if (!ran) return std::nullopt;
  answeredAt_ = now;
  answer_ = *ran;
  answeredTurns_ = turns;
  return ran;
}

} // namespace platform::ui
