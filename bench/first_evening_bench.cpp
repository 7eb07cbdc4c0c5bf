// A game master's first evening replayed over the real program, offscreen on a fresh data folder
// each time (the launch is not timed): the wall time of every user step, the slowest step and the
// whole evening (goal: no step above 100 ms). Each step's time includes the virtual time it lets
// pass for alerts and pages to move (half a second of frames, laid out but not painted), as the
// user waits for them.

#include "app/evening/first_evening.h"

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

void BM_FirstEvening(benchmark::State& state) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("velmora-first-evening-bench-" + std::to_string(::getpid()));
  std::vector<std::string> order;
  std::map<std::string, std::vector<double>> times;
  for (auto _ : state) {
    state.PauseTiming();
    std::filesystem::remove_all(folder);
    {
      EveningProgram program(folder);
      state.ResumeTiming();
      velmora::evening::runFirstEvening(program,
                                        [&order, &times](const EveningStep& step, double milliseconds) {
                                          if (!times.contains(step.name)) order.emplace_back(step.name);
                                          times[step.name].push_back(milliseconds);
                                        });
      state.PauseTiming();
    }
    state.ResumeTiming();
  }
  std::filesystem::remove_all(folder);

  // Each step's median over the runs.
  double total = 0;
  double slowest = 0;
  std::string slowestName;
  std::fprintf(stderr, "%-60s %10s\n", "step", "median ms");
  for (const std::string& name : order) {
    std::vector<double>& runs = times[name];
    std::ranges::sort(runs);
    const double median = runs[runs.size() / 2];
    total += median;
    if (median > slowest) {
      slowest = median;
      slowestName = name;
    }
    std::fprintf(stderr, "%-60s %10.1f\n", name.c_str(), median);
  }
  std::fprintf(stderr, "slowest: %s (%.1f ms); whole evening: %.1f ms\n", slowestName.c_str(), slowest,
               total);
  state.counters["slowest_step_ms"] = slowest;
  state.counters["total_ms"] = total;
}
BENCHMARK(BM_FirstEvening)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
