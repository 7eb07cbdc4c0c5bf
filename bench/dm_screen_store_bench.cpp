// The DM screens' store: topping up a main screen (five built-in tiles missing and one new tile of
// the user's) and adding the tile to 20 campaign screens, as a tile creator does after saving; and
// opening the main screen's list with its 121 built-in tiles and 500 of the user's.

#include "app/services/dm_screens/built_in_screen_options.h"
#include "app/services/dm_screens/dm_screen_store.h"
#include "app/store/core_data_stack.h"
#include "app/store/velmora_model.h"
#include "app/universal/object/uvl_object.h"
#include "app/writers/dm_screen_tile_writers.h"
#include "platform/foundation/log.h"
#include "platform/foundation/user_defaults.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>
#include <string>

namespace {

using namespace velmora;

// Times two jobs of the tile store against a real database file. BenchStore empties a path with
// freshPath, opens a store there and installs it for the whole program, so it has to exist before
// newTile or any screen call runs. The top-up benchmark builds a new store each round, while the
// opening benchmark fills one store and reads it repeatedly.
std::filesystem::path freshPath(const char* name) {
  auto path = std::filesystem::temp_directory_path() / name;
  // SQLite can leave a write-ahead log and a shared-memory file beside the database, and an old
  // log must not meet a new database. Removing a file that isn't there is no error.
  for (const char* suffix : {"", "-wal", "-shm"})
    std::filesystem::remove(path.string() + suffix);
  return path;
}

// The program's store in a fresh file and empty settings, installed while alive.
class BenchStore {
public:
  explicit BenchStore(const char* name) {
    auto opened = openVelmoraStore(freshPath(name).string());
    if (!opened) std::abort();
    previous_ = CoreDataStack::replacePersistentContainer(std::move(*opened));
  }
  // The bench's own container comes back as the unused result and is destroyed here, before the
  // next round empties the same path.
  ~BenchStore() { CoreDataStack::replacePersistentContainer(std::move(previous_)); }
  BenchStore(const BenchStore&) = delete;
  BenchStore& operator=(const BenchStore&) = delete;

private:
  platform::foundation::ScopedUserDefaults defaults_;
  std::unique_ptr<platform::store::PersistentContainer> previous_;
};

// The object carries a raw pointer, so the stored tile must outlive it.
UVLObject tileObject(CDMSSimpleText* text) {
  UVLObject object(UVLType::simpleText);
  UVLDMScreenOption option;
  option.isCustom = true;
  option.customSimpleText = text;
  object.dmScreen = option;
  return object;
}

CDMSSimpleText* newTile(const std::string& name) {
  auto tile = saveSimpleTextTile(nullptr, {name, "Notes of the table", 3, 0});
  if (!tile) std::abort();
  return *tile;
}

void BM_TopUpMainAndTwentyCampaignScreens(benchmark::State& state) {
  platform::foundation::LogCapture quiet;
  const std::set<std::string> missing{"npcFlawsTable", "coverTable", "falling", "conditions",
                                      "underDarkEncounters"};
  int round = 0;
  for (auto _ : state) {
    state.PauseTiming();
    // The timed calls fill the gaps made below, so a second round on the same store would find
    // nothing missing.
    BenchStore store("velmora-dm-top-up-bench.sqlite");
    Screen* main = defaultScreenOptions();
    for (int campaign = 0; campaign < 20; ++campaign)
      createCampaignScreen(*CoreDataStack::persistentContainer().viewContext().insert<Campaign>());
    for (ScreenOption* option : getScreenOptions(*main)) {
      // An option without a recovery name is looked up as "", which is not in the set, so it
      // stays.
      if (missing.contains(option->recoveryName().value_or("")) &&
          !CoreDataStack::persistentContainer().viewContext().deleteObject(option).ok())
        std::abort();
    }
    if (!CoreDataStack::saveContext()) std::abort();
    CDMSSimpleText* tile = newTile("Tile " + std::to_string(round++));
    state.ResumeTiming();

    const ContentCheck check = hasAllContentBeenCreatedFor(*main);
    updateAllScreensWithNew(tileObject(tile));
    benchmark::DoNotOptimize(check);
  }
}
BENCHMARK(BM_TopUpMainAndTwentyCampaignScreens)->Unit(benchmark::kMillisecond);

void BM_OpenMainScreenWithFiveHundredUserTiles(benchmark::State& state) {
  platform::foundation::LogCapture quiet;
  BenchStore store("velmora-dm-open-bench.sqlite");
  for (int tile = 0; tile < 500; ++tile)
    newTile("Tile " + std::to_string(tile));
  Screen* main = defaultScreenOptions();
  for (auto _ : state) {
    auto entries = getVisibleScreenObjects(*main);
    // 121 built-in tiles and the 500 saved above make 621; an incomplete list ends the run instead
    // of giving a flattering time.
    if (entries.size() != 621) std::abort();
    benchmark::DoNotOptimize(entries);
  }
}
BENCHMARK(BM_OpenMainScreenWithFiveHundredUserTiles)->Unit(benchmark::kMillisecond);

} // namespace
