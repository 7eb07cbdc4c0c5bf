// The first spell card and the first monster card after a launch, drawn, over a data folder holding
// 10,000 home-made objects: each iteration starts first_card_after_launch, a program of its own,
// which launches the program, draws its home screen and then opens one card, and reads back what
// the card cost its main thread. The goal is the card drawn within one frame (16 ms, "drawn_ms");
// "presented_ms" is the card built, filled and presented, "first_frame_ms" the frame that shows it,
// drawn as the screen draws it (what changed, into the window's backing store), "entrance_frame_ms"
// one frame of its entrance on average and "slowest_frame_ms" the dearest. Medians of the
// iterations; the wall time of the drawn card beside them ("drawn_wall_ms": on a loaded machine it
// also counts the waits).

#include "app/shell/app_delegate.h"
#include "app/shell/dnd_patch_notes.h"
#include "app/store/core_data_stack.h"
#include "app/storyboard/main_storyboard.h"
#include "app/universal/settings/settings_key.h"
#include "bench/home_made_objects.h"
#include "bench/median.h"
#include "bench/started_program.h"
#include "platform/foundation/log.h"
#include "platform/ui/application.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace velmora;

constexpr int kHomeMadeObjects = 10000;

/// A data folder of its own for the whole run, seeded once, launched once (the one-time data
/// updates and the news are then done, as on a game master's later launches).
class SeededDataFolder {
public:
  SeededDataFolder() : folder_(std::filesystem::temp_directory_path() / "velmora-first-card-bench") {
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    setenv("VELMORA_DATA_DIR", folder_.c_str(), 1);
    bench::insertHomeMadeObjects(CoreDataStack::persistentContainer().viewContext(), kHomeMadeObjects);
    if (!CoreDataStack::saveContext()) throw std::runtime_error("the bench store could not be saved");
    {
      AppDelegate delegate(mainStoryboard());
      platform::ui::Application application(delegate);
      if (!application.launch()) throw std::runtime_error("the program did not launch");
      application.terminate();
    }
    saveSetting(SettingsKey::patchCount, static_cast<std::int64_t>(DnDPatchNotes::allCases().size()));
    saveSetting(SettingsKey::isFirstOpen, false);
    CoreDataStack::replacePersistentContainer(nullptr); // the children open the store
  }
  ~SeededDataFolder() { std::filesystem::remove_all(folder_); }
  SeededDataFolder(const SeededDataFolder&) = delete;
  SeededDataFolder& operator=(const SeededDataFolder&) = delete;

private:
  std::filesystem::path folder_;
};

const SeededDataFolder& seededDataFolder() {
  static const SeededDataFolder folder;
  return folder;
}

/// The figures the started program printed, by name.
std::map<std::string, double> firstCardFigures(const std::string& kind) {
  return bench::startedProgramFigures(bench::programBeside("first_card_after_launch"), {kind},
                                      "opened no card");
}

void firstCardAfterLaunch(benchmark::State& state, const std::string& kind) {
  seededDataFolder();
  std::map<std::string, std::vector<double>> figures;
  for (auto _ : state) {
    for (const auto& [name, value] : firstCardFigures(kind))
      figures[name].push_back(value);
    state.SetIterationTime(figures["drawn_ms"].back() / 1000);
  }
  for (const auto& [name, values] : figures)
    state.counters[name] = bench::median(values);
}

void BM_FirstSpellCardAfterLaunch(benchmark::State& state) {
  firstCardAfterLaunch(state, "spell");
}
BENCHMARK(BM_FirstSpellCardAfterLaunch)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(7);

void BM_FirstMonsterCardAfterLaunch(benchmark::State& state) {
  firstCardAfterLaunch(state, "monster");
}
BENCHMARK(BM_FirstMonsterCardAfterLaunch)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(7);

} // namespace
