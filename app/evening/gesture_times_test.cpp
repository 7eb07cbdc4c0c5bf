// The gestures the benchmarks time over the real program: whatever keeps the window's thread from
// answering is timed, a turn that waits for work beside the window included, but not the main
// thread's idle wait for work on a thread of its own, when the event loop would answer input.

#include "app/evening/first_evening.h"

#include "platform/foundation/steps.h"
#include "platform/services/main_queue.h"
#include "platform/services/testing/hand_clock.h"
#include "platform/services/work_off_thread.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <random>
#include <thread>
#include <vector>

namespace velmora::evening {
namespace {

using platform::services::MainQueue;
using platform::services::WorkOffThread;
using platform::services::testing::HandClock;

platform::foundation::Steps taking(HandClock& clock, double seconds) {
  clock.pass(seconds);
  co_yield platform::foundation::stepEnd;
}

/// Work on a thread of its own that takes `seconds` while the window's thread waits for it, idle.
void workBesideTaking(HandClock& clock, double seconds, std::optional<WorkOffThread::HeldStarts>& held) {
  held.emplace();
  held->releaseWhenAwaited();
  (void)WorkOffThread::start<int>(
      0, [&clock, seconds](int&) { return taking(clock, seconds); }, [](int) {});
}

TEST(GestureTimes, WhatKeepsTheWindowFromAnsweringIsTimedButNotItsIdleWaitForWorkBesideIt) {
  struct Case {
    const char* what;
    std::function<void(HandClock&, std::optional<WorkOffThread::HeldStarts>&)> during;
    double milliseconds;
  };
  const std::vector<Case> cases{
      {"a long turn of the window's thread",
       [](HandClock& clock, auto&) { MainQueue::main().async([&clock] { clock.pass(0.07); }); }, 70},
      {"work beside the window, which the window's thread waits for idle",
       [](HandClock& clock, auto& held) { workBesideTaking(clock, 0.5, held); }, 0},
      {"a long turn of the window's thread and work beside it",
       [](HandClock& clock, auto& held) {
         MainQueue::main().async([&clock] { clock.pass(0.07); });
         workBesideTaking(clock, 0.5, held);
       },
       70},
      {"a turn that waits for work beside the window",
       [](HandClock& clock, auto&) {
         MainQueue::main().async([&clock] { std::thread([&clock] { clock.pass(0.5); }).join(); });
       },
       500},
  };
  struct Gesture {
    const char* what;
    std::function<void(EveningProgram&)> run;
  };
  const std::vector<Gesture> gestures{
      {"a gesture settled", [](EveningProgram& program) { program.settle(); }},
      {"a gesture timed turn by turn", [](EveningProgram& program) { program.waitTurnByTurn(0.5); }},
  };
  const auto folder = std::filesystem::temp_directory_path() /
                      ("velmora-gesture-times-" + std::to_string(std::random_device{}()));
  {
    EveningProgram program(folder);
    HandClock clock;
    for (const Gesture& gesture : gestures)
      for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.what) + " in " + gesture.what);
        std::optional<WorkOffThread::HeldStarts> held;
        (void)program.takeGestureTimes();
        c.during(clock, held);
        gesture.run(program);
        const std::vector<double> times = program.takeGestureTimes();
        ASSERT_EQ(times.size(), 1u);
        EXPECT_NEAR(times.front(), c.milliseconds, 1e-6);
        EXPECT_EQ(WorkOffThread::runningCount(), 0u);
      }
  }
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
}

} // namespace
} // namespace velmora::evening
