#include "platform/ui/program_processor_time.h"

#include <chrono>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include <time.h>

namespace platform::ui {
namespace {

using Clock = ProgramProcessorTime::Clock;
using std::chrono::microseconds;

// A kernel the test tells: the asking thread's turns, the program's processor time, and how often the
// time was asked for.
struct KernelTheTestTells {
  std::optional<ProgramProcessorTime::Turns> turns = ProgramProcessorTime::Turns{};
  microseconds programTime{0};
  int asked = 0;

  ProgramProcessorTime::Kernel kernel() {
    return {[this] { return turns; },
            [this]() -> std::optional<Clock::duration> {
              ++asked;
              return programTime;
            },
            {}};
  }
};

// One look at the program's time: the wall time since the look before, the thread's turns meanwhile
// (slept, held off), the program's time the kernel would tell; `readFor` the look before, else
// `withoutCost`; what it gives, and whether the kernel was asked; and where the thread's turn stands.
struct ProcessorTimeLook {
  microseconds after;
  long slept;
  long heldOff;
  microseconds kernelTells;
  bool readForTheOneBefore;
  std::optional<microseconds> gives;
  bool asks;
  ProgramProcessorTime::Turn turn = ProgramProcessorTime::Turn::begun;
};

// The program's time is asked for only where that costs the asking thread nothing: the first time or
// after it slept, where its turn has just begun, or once what it was doing is done (`readFor`); while
// it kept the processor it is the last answer and the wall time since. Held off the processor, or slept
// with its turn under way (a frame found in a long gesture), it is given none then, and read for that
// moment later: back by the wall time since where it kept the processor meanwhile, else as it is then,
// never less than the program ran by the moment it is read for. Without the thread's turns, it is
// always asked for.
TEST(ProgramProcessorTimeTest, TheTimeIsAskedForOnlyWhereThatCostsTheThreadNothing) {
  struct Case {
    std::string what;
    bool turnsKnown;
    std::vector<ProcessorTimeLook> looks;
  };
  const microseconds none{0};
  const auto us = [](int micro) { return microseconds{micro}; };
  const ProgramProcessorTime::Turn underWay = ProgramProcessorTime::Turn::underWay;
  const std::vector<Case> cases{
      {"kept the processor since the last answer",
       true,
       {{none, 0, 0, us(10000), false, us(10000), true},
        {us(2000), 0, 0, us(12500), false, us(12000), false},
        {us(1000), 0, 0, us(13500), false, us(13000), false}}},
      {"slept since the last answer",
       true,
       {{none, 0, 0, us(10000), false, us(10000), true},
        {us(9000), 1, 0, us(11000), false, us(11000), true},
        {us(1500), 0, 0, us(12600), false, us(12500), false}}},
      {"slept since the last answer, its turn under way, then kept the processor until read for",
       true,
       {{none, 0, 0, us(10000), false, us(10000), true},
        {us(9000), 1, 0, us(11000), false, std::nullopt, false, underWay},
        {us(300), 0, 0, us(11300), true, us(11000), true},
        {us(700), 0, 0, us(12000), false, us(12000), false, underWay}}},
      {"the first look, its turn under way",
       true,
       {{none, 0, 0, us(10000), false, std::nullopt, false, underWay},
        {us(200), 0, 0, us(10200), true, us(10000), true}}},
      {"held off the processor, then kept it until read for",
       true,
       {{none, 0, 0, us(10000), false, us(10000), true},
        {us(6000), 0, 1, us(13000), false, std::nullopt, false},
        {us(300), 0, 0, us(13300), true, us(13000), true},
        {us(700), 0, 0, us(14000), false, us(14000), false}}},
      {"held off the processor, and again before read for",
       true,
       {{none, 0, 0, us(10000), false, us(10000), true},
        {us(6000), 0, 2, us(13000), false, std::nullopt, false},
        {us(4000), 0, 1, us(14000), true, us(14000), true},
        {us(500), 0, 0, us(14500), false, us(14500), false}}},
      {"turns not known",
       false,
       {{none, 0, 0, us(10000), false, us(10000), true},
        {us(2000), 0, 0, us(12500), false, us(12500), true},
        {us(1000), 0, 0, us(13500), false, us(13500), true, underWay}}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.what);
    KernelTheTestTells told;
    if (!test.turnsKnown) told.turns.reset();
    ProgramProcessorTime time(told.kernel());
    Clock::time_point now = Clock::time_point{} + std::chrono::seconds{1};
    Clock::time_point before = now;
    for (std::size_t look = 0; look < test.looks.size(); ++look) {
      SCOPED_TRACE("look " + std::to_string(look));
      const ProcessorTimeLook& step = test.looks[look];
      now += step.after;
      if (told.turns) {
        told.turns->slept += step.slept;
        told.turns->heldOff += step.heldOff;
      }
      told.programTime = step.kernelTells;
      const int askedBefore = told.asked;
      const std::optional<Clock::duration> given =
          step.readForTheOneBefore ? time.readFor(before, now) : time.withoutCost(now, step.turn);
      EXPECT_EQ(given, step.gives ? std::optional<Clock::duration>(*step.gives) : std::nullopt);
      EXPECT_EQ(told.asked > askedBefore, step.asks);
      before = now;
    }
  }
}

// Where the kernel tells no time, none is given, and the next look asks again.
TEST(ProgramProcessorTimeTest, WhereTheKernelTellsNoTimeNoneIsGivenAndTheNextLookAsksAgain) {
  int asked = 0;
  ProgramProcessorTime time({[] { return ProgramProcessorTime::Turns{}; },
                             [&asked]() -> std::optional<Clock::duration> {
                               ++asked;
                               return std::nullopt;
                             },
                             {}});
  const Clock::time_point now = Clock::time_point{} + std::chrono::seconds{1};
  EXPECT_EQ(time.withoutCost(now, ProgramProcessorTime::Turn::begun), std::nullopt);
  EXPECT_EQ(time.withoutCost(now + microseconds{1000}, ProgramProcessorTime::Turn::begun), std::nullopt);
  EXPECT_EQ(time.readFor(now, now + microseconds{2000}), std::nullopt);
  EXPECT_EQ(asked, 3);
  EXPECT_EQ(time.threadTime(), std::nullopt);
}

// Whether the kernel keeps counts of a thread's time: its file for the thread reads more than zeros.
bool kernelCountsThreadTime() {
  std::ifstream counts("/proc/thread-self/schedstat");
  unsigned long long ran = 0;
  unsigned long long heldOff = 0;
  return static_cast<bool>(counts >> ran >> heldOff) && (ran != 0 || heldOff != 0);
}

// The system's kernel tells the asking thread's own time where it keeps counts of it, and none where
// not: what it ran grows by its work, not by a sleep, and its time held off the processor never
// shrinks.
TEST(ProgramProcessorTimeTest, TheSystemTellsTheAskingThreadsOwnTime) {
  ProgramProcessorTime time;
  const std::optional<ProgramProcessorTime::ThreadTime> before = time.threadTime();
  ASSERT_EQ(before.has_value(), kernelCountsThreadTime());
  if (!before) return;
  const auto working = [] {
    timespec start{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &start);
    for (timespec now = start; now.tv_sec * 1'000'000'000L + now.tv_nsec <
                               start.tv_sec * 1'000'000'000L + start.tv_nsec + 20'000'000L;)
      clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  };
  working();
  const std::optional<ProgramProcessorTime::ThreadTime> worked = time.threadTime();
  std::this_thread::sleep_for(std::chrono::milliseconds{30});
  const std::optional<ProgramProcessorTime::ThreadTime> slept = time.threadTime();
  ASSERT_TRUE(worked && slept);
  EXPECT_GE(worked->ran - before->ran, std::chrono::milliseconds{20});
  EXPECT_LT(slept->ran - worked->ran, std::chrono::milliseconds{10});
  EXPECT_GE(slept->heldOff, before->heldOff);
}

} // namespace
} // namespace platform::ui
