// A game master's first evening replayed over the real program, offscreen on a fresh data folder
// each time (the launch is not timed): the wall time of every user step and of the gestures it is
// made of, the slowest step and the whole evening (goal: no step above 100 ms). Each step's time
// includes the virtual time it lets pass for alerts and pages to move (half a second of frames,
// laid out but not painted), as the user waits for them.

#include "app/evening/first_evening.h"
#include "bench/step_gestures.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

using velmora::evening::EveningProgram;
using velmora::evening::EveningStep;

void BM_FirstEvening(benchmark::State& state) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("velmora-first-evening-bench-" + std::to_string(::getpid()));
  velmora::bench::StepGestures figures;
  for (auto _ : state) {
    state.PauseTiming();
    std::filesystem::remove_all(folder);
    {
      EveningProgram program(folder);
      program.takeGestureTimes();
      state.ResumeTiming();
      velmora::evening::runFirstEvening(program, [&](const EveningStep& step, double milliseconds) {
        figures.add(step.name, milliseconds, program.takeGestureTimes());
      });
      state.PauseTiming();
    }
    state.ResumeTiming();
  }
  std::filesystem::remove_all(folder);
  figures.report(state);
}
BENCHMARK(BM_FirstEvening)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
