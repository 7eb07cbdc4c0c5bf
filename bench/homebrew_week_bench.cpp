// A game master's week of homebrew replayed over the real program, offscreen on a fresh data folder
// each time (the launch is not timed): the wall time of every user step (goal: each within
// 100 ms), the slowest and the whole week. A step's time includes the virtual time it lets pass for
// alerts and pages to move, laid out but not painted, as the user waits for them.

#include "app/week/homebrew_week.h"
#include "bench/median.h"

#include <benchmark/benchmark.h>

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
  for (auto _ : state) {
    state.PauseTiming();
    std::filesystem::remove_all(folder);
    {
      EveningProgram program(folder);
      state.ResumeTiming();
      velmora::week::runHomebrewWeek(program, [&runs](const EveningStep& step, double milliseconds) {
        runs[step.name].push_back(milliseconds);
      });
      state.PauseTiming();
    }
    state.ResumeTiming();
  }
  std::filesystem::remove_all(folder);

  double week = 0;
  double slowest = 0;
  std::size_t overGoal = 0;
  std::fprintf(stderr, "%-70s %10s\n", "step", "median ms");
  for (const EveningStep& step : velmora::week::homebrewWeekMakingSteps()) {
    const double took = velmora::bench::median(runs[step.name]);
    week += took;
    slowest = std::max(slowest, took);
    overGoal += took > 100 ? 1 : 0;
    std::fprintf(stderr, "%-70s %10.1f%s\n", step.name, took, took > 100 ? "  (over 100 ms)" : "");
  }
  std::fprintf(stderr, "slowest step: %.1f ms; steps over 100 ms: %zu; whole week: %.1f ms\n", slowest,
               overGoal, week);
  state.counters["slowest_step_ms"] = slowest;
  state.counters["steps_over_goal"] = static_cast<double>(overGoal);
  state.counters["total_ms"] = week;
}
BENCHMARK(BM_HomebrewWeek)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
