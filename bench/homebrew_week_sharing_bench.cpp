// A game master's week of homebrew shared, replayed over the real program: the maker's program on
// a data folder that starts from a store of 10,000 home-made objects, filled with one home-made
// object of every kind and a campaign (not timed), the export steps, then the import steps on another
// data folder starting from the same store. Prints the wall time of every user step and of its
// slowest gesture (goal: 100 ms each), and the batch import of the whole compendium through the
// preview (goal: 2 s). Each step's time includes the virtual time it lets pass for alerts to move
// and the import to run, as the user waits for them.
//
// The committed full records come from the checkout named by VELMORA_SOURCE_DIR (the current
// folder when it is not set).

#include "app/evening/first_evening.h"
#include "app/week/testing/makers_store.h"
#include "app/week/week_sharing.h"
#include "bench/committed_records.h"
#include "bench/home_made_store.h"
#include "bench/step_gestures.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

using velmora::bench::committedRecords;
using velmora::evening::EveningProgram;
using velmora::evening::EveningStep;

constexpr int kHomeMadeObjects = 10000;

void BM_HomebrewWeekSharing(benchmark::State& state) {
  const std::filesystem::path root =
      std::filesystem::temp_directory_path() / ("velmora-week-sharing-bench-" + std::to_string(::getpid()));
  const std::string batch = committedRecords("batch-full.json");
  const std::string campaign = committedRecords("campaign-full.json");
  const std::size_t steps = velmora::week::homebrewWeekSharingSteps().size();
  const velmora::bench::HomeMadeStore store(kHomeMadeObjects);
  velmora::bench::StepGestures figures;
  for (auto _ : state) {
    state.PauseTiming();
    std::filesystem::remove_all(root);
    const velmora::week::SharingFolders folders(root);
    store.copyTo(folders.first);
    store.copyTo(folders.second);
    const auto timed = [&figures](EveningProgram& program) {
      return [&figures, &program](const EveningStep& step, double milliseconds) {
        figures.add(step.name, milliseconds, program.takeGestureTimes());
      };
    };
    {
      EveningProgram maker(folders.first);
      velmora::evening::firstEveningSteps().front().run(maker);
      if (const auto filled = velmora::week::testing::fillMakersStore(maker, batch, campaign); !filled) {
        state.SkipWithError(filled.error().message.c_str());
        break;
      }
      maker.takeGestureTimes();
      state.ResumeTiming();
      velmora::week::runHomebrewWeekSharing(maker, 0, velmora::week::kFirstFreshFolderStep, timed(maker));
      state.PauseTiming();
    }
    {
      EveningProgram fresh(folders.second);
      fresh.takeGestureTimes();
      state.ResumeTiming();
      velmora::week::runHomebrewWeekSharing(fresh, velmora::week::kFirstFreshFolderStep, steps, timed(fresh));
      state.PauseTiming();
    }
    state.ResumeTiming();
  }
  std::filesystem::remove_all(root);
  figures.report(state);
  state.counters["batch_import_ms"] =
      figures.stepMedian("all of the batch chosen and imported to its result");
}
BENCHMARK(BM_HomebrewWeekSharing)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
