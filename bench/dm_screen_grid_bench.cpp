// The DM screen's grid with the 121 built-in tiles and 200 of the user's, in a tablet-sized
// window: opening the screen (goal: 100 ms), scrolling one screen height (goal: 8 ms a step),
// one keystroke of a search (goal: 8 ms), and dragging a tile across the grid and dropping it with
// the new order stored (goal: 16 ms).

#include "app/dm_screens/dm_screen_main_collection_vc.h"
#include "app/services/dm_screens/built_in_screen_options.h"
#include "app/services/dm_screens/dm_screen_store.h"
#include "app/store/core_data_stack.h"
#include "app/store/velmora_model.h"
#include "app/writers/dm_screen_tile_writers.h"
#include "platform/foundation/log.h"
#include "platform/foundation/user_defaults.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/window.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

using namespace velmora;

constexpr int kUserTiles = 200;
constexpr std::size_t kTiles = 121 + kUserTiles;

// A store of its own whose main screen holds the built-in tiles and 200 of the user's.
class BenchStore {
public:
  BenchStore() {
    folder_ = std::filesystem::temp_directory_path() / ("dm_screen_grid_bench_" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    auto container = openVelmoraStore((folder_ / "VelmoraDM.sqlite").string());
    if (!container) std::abort();
    previous_ = CoreDataStack::replacePersistentContainer(std::move(*container));
    for (int tile = 0; tile < kUserTiles; ++tile)
      if (!saveSimpleTextTile(nullptr, {"Table note " + std::to_string(tile), "A note for the table", 3, 0}))
        std::abort();
    if (defaultScreenOptions() == nullptr) std::abort();
  }
  ~BenchStore() {
    CoreDataStack::replacePersistentContainer(std::move(previous_));
    std::filesystem::remove_all(folder_);
  }
  BenchStore(const BenchStore&) = delete;
  BenchStore& operator=(const BenchStore&) = delete;

private:
  platform::foundation::ScopedUserDefaults defaults_;
  std::filesystem::path folder_;
  std::unique_ptr<platform::store::PersistentContainer> previous_;
};

BenchStore& benchStore() {
  static BenchStore store;
  return store;
}

struct OpenScreen {
  OpenScreen() {
    navigation = std::make_shared<platform::ui::NavigationController>(screen);
    window.setRootViewController(navigation);
    window.makeKeyAndVisible();
    window.layoutIfNeeded();
    screen->viewDidAppear(false);
    window.layoutIfNeeded();
    if (screen->uvlOptions.size() != kTiles) std::abort();
  }
  platform::ui::Window window{platform::graphics::Size{1024, 1366}};
  std::shared_ptr<DMScreenMainCollectionVC> screen = std::make_shared<DMScreenMainCollectionVC>();
  std::shared_ptr<platform::ui::NavigationController> navigation;
};

void BM_DMScreenOpen(benchmark::State& state) {
  benchStore();
  platform::foundation::LogCapture quiet;
  for (auto _ : state) {
    OpenScreen open;
    benchmark::DoNotOptimize(open.screen->uvlOptions.size());
  }
}
BENCHMARK(BM_DMScreenOpen)->Unit(benchmark::kMillisecond);

// One screen height down, then back up on the next step.
void BM_DMScreenScrollOneScreenHeight(benchmark::State& state) {
  benchStore();
  platform::foundation::LogCapture quiet;
  OpenScreen open;
  platform::ui::CollectionView& grid = *open.screen->collectionView;
  const double height = grid.bounds().height();
  bool down = true;
  for (auto _ : state) {
    grid.setContentOffset({0, down ? height : 0});
    open.window.layoutIfNeeded();
    down = !down;
  }
}
BENCHMARK(BM_DMScreenScrollOneScreenHeight)->Unit(benchmark::kMillisecond);

// One keystroke: "t" typed after "no", and taken back on the next step.
void BM_DMScreenSearchKeystroke(benchmark::State& state) {
  benchStore();
  platform::foundation::LogCapture quiet;
  OpenScreen open;
  DMScreenMainCollectionVC& screen = *open.screen;
  bool longer = true;
  for (auto _ : state) {
    const std::string text = longer ? "not" : "no";
    screen.searchBar->setText(text);
    screen.textDidChange(*screen.searchBar, text);
    open.window.layoutIfNeeded();
    longer = !longer;
  }
}
BENCHMARK(BM_DMScreenSearchKeystroke)->Unit(benchmark::kMillisecond);

// The first tile picked up, carried to the last tile on view and dropped there; the hand-made order
// of all 321 entries is stored with the drop.
void BM_DMScreenDragAcrossAndDrop(benchmark::State& state) {
  benchStore();
  platform::foundation::LogCapture quiet;
  OpenScreen open;
  platform::ui::CollectionView& grid = *open.screen->collectionView;
  const auto visible = grid.visibleCells();
  if (visible.empty()) std::abort();
  platform::graphics::Point farthest = visible.front()->frame().center();
  for (const auto* cell : visible)
    if (cell->frame().maxY() > farthest.y) farthest = cell->frame().center();
  for (auto _ : state) {
    if (!grid.beginInteractiveMovementForItem({0, 0})) std::abort();
    grid.updateInteractiveMovementTargetPosition(farthest);
    grid.endInteractiveMovement();
    open.window.layoutIfNeeded();
  }
  if (!open.screen->currentScreen().didMove()) std::abort();
}
BENCHMARK(BM_DMScreenDragAcrossAndDrop)->Unit(benchmark::kMillisecond);

} // namespace
