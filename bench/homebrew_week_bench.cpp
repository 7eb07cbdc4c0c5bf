// A game master's week of homebrew replayed over the real program, offscreen, each run on a data
// folder of its own that starts from a store of 10,000 home-made objects (the launch is not timed):
// the wall time of every scenario step and of the gestures it is made of (each tap, typing or drag
// with the frames that answer it, the relaunch included; goal: each within 100 ms), the slowest and
// the whole week. Pages made ahead beside the user are no part of a gesture; their longest turn,
// which a tap could wait for, is given beside each step (goal: a frame). Times include the virtual time let
// pass for alerts and pages to move, laid out but not painted, as the user waits for them.

#include "app/week/homebrew_week.h"
#include "bench/home_made_store.h"
#include "bench/step_gestures.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

using velmora::evening::EveningProgram;
using velmora::evening::EveningStep;

constexpr int kHomeMadeObjects = 10000;

void BM_HomebrewWeek(benchmark::State& state) {
  const velmora::bench::HomeMadeStore store(kHomeMadeObjects);
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("velmora-homebrew-week-bench-" + std::to_string(::getpid()));
  velmora::bench::StepGestures figures;
  for (auto _ : state) {
    state.PauseTiming();
    store.copyTo(folder);
    {
      EveningProgram program(folder);
      program.takeGestureTimes();
      EveningProgram::takeLongestBesideTurn();
      state.ResumeTiming();
      velmora::week::runHomebrewWeek(program, [&](const EveningStep& step, double milliseconds) {
        figures.add(step.name, milliseconds, program.takeGestureTimes(),
                    EveningProgram::takeLongestBesideTurn());
      });
      state.PauseTiming();
    }
    state.ResumeTiming();
  }
  std::filesystem::remove_all(folder);
  figures.report(state);
}
BENCHMARK(BM_HomebrewWeek)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
