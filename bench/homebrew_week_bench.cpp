// A game master's week of homebrew replayed over the real program, offscreen on a fresh data folder
// each time (the launch is not timed): the wall time of every scenario step and of the gestures it
// is made of (each tap, typing or drag with the frames that answer it; goal: each within 100 ms),
// the slowest and the whole week. Times include the virtual time let pass for alerts and pages to
// move, laid out but not painted, as the user waits for them.

#include "app/week/homebrew_week.h"
#include "bench/median.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using velmora::evening::EveningProgram;
using velmora::evening::EveningStep;

void BM_HomebrewWeek(benchmark::State& state) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("velmora-homebrew-week-bench-" + std::to_string(::getpid()));
  std::map<std::string, std::vector<double>> runs;
  // Per step, the slowest gesture and the gestures over the goal, one entry per run.
  std::map<std::string, std::vector<double>> slowestGestures;
  std::map<std::string, std::vector<double>> gesturesOverGoal;
  std::map<std::string, std::size_t> gestureCounts;
  for (auto _ : state) {
    state.PauseTiming();
    std::filesystem::remove_all(folder);
    {
      EveningProgram program(folder);
      program.takeGestureTimes();
      state.ResumeTiming();
      velmora::week::runHomebrewWeek(program, [&](const EveningStep& step, double milliseconds) {
        runs[step.name].push_back(milliseconds);
        const std::vector<double> gestures = program.takeGestureTimes();
        slowestGestures[step.name].push_back(gestures.empty() ? 0 : *std::ranges::max_element(gestures));
        gesturesOverGoal[step.name].push_back(
            static_cast<double>(std::ranges::count_if(gestures, [](double took) { return took > 100; })));
        gestureCounts[step.name] = gestures.size();
      });
      state.PauseTiming();
    }
    state.ResumeTiming();
  }
  std::filesystem::remove_all(folder);

  double week = 0;
  double slowest = 0;
  double slowestGesture = 0;
  double overGoal = 0;
  std::fprintf(stderr, "%-70s %10s %9s %12s %9s\n", "step", "median ms", "gestures", "slowest one",
               "over 100");
  for (const EveningStep& step : velmora::week::homebrewWeekMakingSteps()) {
    const double took = velmora::bench::median(runs[step.name]);
    const double slowestOne = velmora::bench::median(slowestGestures[step.name]);
    const double over = velmora::bench::median(gesturesOverGoal[step.name]);
    week += took;
    slowest = std::max(slowest, took);
    slowestGesture = std::max(slowestGesture, slowestOne);
    overGoal += over;
    std::fprintf(stderr, "%-70s %10.1f %9zu %12.1f %9.0f\n", step.name, took, gestureCounts[step.name],
                 slowestOne, over);
  }
  std::fprintf(stderr,
               "slowest step: %.1f ms; slowest gesture: %.1f ms; gestures over 100 ms: %.0f; whole week: "
               "%.1f ms\n",
               slowest, slowestGesture, overGoal, week);
  state.counters["slowest_step_ms"] = slowest;
  state.counters["slowest_gesture_ms"] = slowestGesture;
  state.counters["gestures_over_goal"] = overGoal;
  state.counters["total_ms"] = week;
}
BENCHMARK(BM_HomebrewWeek)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
