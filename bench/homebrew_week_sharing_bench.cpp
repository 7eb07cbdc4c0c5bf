// A game master's week of homebrew shared, replayed over the real program: the maker's program on
// a fresh data folder filled with one home-made object of every kind and a campaign (not timed),
// the export steps, then the import steps on another fresh data folder. Prints the wall time of
// every user step and the slowest (goal: 100 ms each), and the batch import of the whole
// compendium through the preview (goal: 2 s). Each step's time includes the virtual time it lets
// pass for alerts to move and the import to run, as the user waits for them.
//
// The committed full records come from the checkout named by VELMORA_SOURCE_DIR (the current
// folder when it is not set).

#include "app/evening/first_evening.h"
#include "app/week/testing/makers_store.h"
#include "app/week/week_sharing.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using velmora::evening::EveningProgram;
using velmora::evening::EveningStep;

std::string committedRecords(const std::string& name) {
  const char* checkout = std::getenv("VELMORA_SOURCE_DIR");
  std::ifstream in(std::filesystem::path(checkout != nullptr ? checkout : ".") /
                       "app/content-file/fuzz/corpus/valid" / name,
                   std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void BM_HomebrewWeekSharing(benchmark::State& state) {
  const std::filesystem::path root =
      std::filesystem::temp_directory_path() / ("velmora-week-sharing-bench-" + std::to_string(::getpid()));
  const std::string batch = committedRecords("batch-full.json");
  const std::string campaign = committedRecords("campaign-full.json");
  const std::size_t steps = velmora::week::homebrewWeekSharingSteps().size();
  std::vector<std::string> order;
  std::map<std::string, std::vector<double>> times;
  const auto timed = [&order, &times](const EveningStep& step, double milliseconds) {
    if (!times.contains(step.name)) order.emplace_back(step.name);
    times[step.name].push_back(milliseconds);
  };
  for (auto _ : state) {
    state.PauseTiming();
    std::filesystem::remove_all(root);
    const velmora::week::SharingFolders folders(root);
    {
      EveningProgram maker(folders.first);
      velmora::evening::firstEveningSteps().front().run(maker);
      if (const auto filled = velmora::week::testing::fillMakersStore(maker, batch, campaign); !filled) {
        state.SkipWithError(filled.error().message.c_str());
        break;
      }
      state.ResumeTiming();
      velmora::week::runHomebrewWeekSharing(maker, 0, velmora::week::kFirstFreshFolderStep, timed);
      state.PauseTiming();
    }
    {
      EveningProgram fresh(folders.second);
      state.ResumeTiming();
      velmora::week::runHomebrewWeekSharing(fresh, velmora::week::kFirstFreshFolderStep, steps, timed);
      state.PauseTiming();
    }
    state.ResumeTiming();
  }
  std::filesystem::remove_all(root);

  // Each step's median over the runs.
  double slowest = 0;
  std::string slowestName;
  std::fprintf(stderr, "%-70s %10s\n", "step", "median ms");
  for (const std::string& name : order) {
    std::vector<double>& runs = times[name];
    std::ranges::sort(runs);
    const double median = runs[runs.size() / 2];
    if (median > slowest) {
      slowest = median;
      slowestName = name;
    }
    std::fprintf(stderr, "%-70s %10.1f\n", name.c_str(), median);
  }
  std::fprintf(stderr, "slowest: %s (%.1f ms)\n", slowestName.c_str(), slowest);
  state.counters["slowest_step_ms"] = slowest;
  const auto& batchImport = times["all of the batch chosen and imported to its result"];
  if (!batchImport.empty()) state.counters["batch_import_ms"] = batchImport[batchImport.size() / 2];
}
BENCHMARK(BM_HomebrewWeekSharing)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
