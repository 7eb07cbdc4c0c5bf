// The compendium list over every built-in item and 1,000 home-made ones, in a tablet-sized window:
// opening it and loading the whole compendium (goal: 50 ms); each keystroke of a five-letter
// search, searched and shown (goal: 8 ms); switching to spells and back; opening a folder; a filter
// answer applied and the list loaded again.

#include "app/compendium/list/custom_creator_table_vc.h"
#include "app/store/core_data_stack.h"
#include "app/store/velmora_model.h"
#include "app/universal/filters/filter_option_lists.h"
#include "platform/foundation/log.h"
#include "platform/ui/main_queue.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/window.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

using namespace velmora;

constexpr int kPerKind = 125; // eight kinds: 1,000 home-made items
constexpr const char* kTerm = "drago";

void mustSucceed(const platform::foundation::Status& status) {
  platform::foundation::checkSucceeded(status, "a bench setup change");
}

// A store of its own in a fresh folder with 1,000 home-made records spread over eight kinds.
class BenchStore {
public:
  BenchStore() {
    folder_ =
        std::filesystem::temp_directory_path() / ("compendium_list_bench_" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    auto container = openVelmoraStore((folder_ / "VelmoraDM.sqlite").string());
    if (!container) std::abort();
    previous_ = CoreDataStack::replacePersistentContainer(std::move(*container));
    auto& context = CoreDataStack::persistentContainer().viewContext();
    for (int index = 0; index < kPerKind; ++index) {
      const std::string suffix = " " + std::to_string(index);
      mustSucceed(context.insert<CustomPSpell>()->setName("Dragon spell" + suffix));
      mustSucceed(context.insert<CustomPMonster>()->setName("Home monster" + suffix));
      mustSucceed(context.insert<CustomPWeapon>()->setName("Home weapon" + suffix));
      mustSucceed(context.insert<CustomPItem>()->setName("Home item" + suffix));
      mustSucceed(context.insert<CustomPDeity>()->setName("Home deity" + suffix));
      mustSucceed(context.insert<CustomPLanguage>()->setName("Home language" + suffix));
      mustSucceed(context.insert<CustomPClass>()->setName("Home class" + suffix));
      mustSucceed(context.insert<CDMSSimpleText>()->setName("Home note" + suffix));
    }
    if (!CoreDataStack::saveContext()) std::abort();
  }
  ~BenchStore() {
    CoreDataStack::replacePersistentContainer(std::move(previous_));
    std::filesystem::remove_all(folder_);
  }

private:
  std::filesystem::path folder_;
  std::unique_ptr<platform::store::PersistentContainer> previous_;
};

BenchStore& benchStore() {
  static BenchStore store;
  return store;
}

// Runs what the list queued (its loads answer on later turns of the main queue).
void settle() {
  (void)platform::ui::MainQueue::main().runUntilIdle();
}

struct OpenList {
  OpenList() {
    benchStore();
    navigation = std::make_shared<platform::ui::NavigationController>(list);
    window.setRootViewController(navigation);
    window.makeKeyAndVisible();
    window.layoutIfNeeded();
    load();
  }
  void load() {
    list->getData();
    settle();
    window.layoutIfNeeded();
  }
  void search(const std::string& term) {
    list->searchBar->setText(term);
    list->textDidChange(*list->searchBar, term);
    window.layoutIfNeeded();
  }

  platform::foundation::LogCapture quiet;
  platform::ui::Window window{platform::graphics::Size{1024, 1366}};
  std::shared_ptr<CustomCreatorTableVC> list = std::make_shared<CustomCreatorTableVC>();
  std::shared_ptr<platform::ui::NavigationController> navigation;
};

void BM_CompendiumListOpen(benchmark::State& state) {
  benchStore();
  for (auto _ : state) {
    OpenList open;
    benchmark::DoNotOptimize(open.list->allObjects.size());
  }
}
BENCHMARK(BM_CompendiumListOpen)->Unit(benchmark::kMillisecond);

// Keystroke N of "drago": the search over every item with the first N letters, and the table shown.
void BM_CompendiumSearchKeystroke(benchmark::State& state) {
  OpenList open;
  const std::string term = std::string(kTerm).substr(0, static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) {
    open.search(term);
    benchmark::DoNotOptimize(open.list->filteredObjects.size());
  }
}
BENCHMARK(BM_CompendiumSearchKeystroke)->DenseRange(1, 5)->Unit(benchmark::kMillisecond);

// Spells loaded through their filter, then the whole compendium again.
void BM_CompendiumSwitchKind(benchmark::State& state) {
  OpenList open;
  for (auto _ : state) {
    open.list->type = DnDCompendiumTypes::spells;
    open.load();
    open.list->type = DnDCompendiumTypes::compendium;
    open.load();
  }
}
BENCHMARK(BM_CompendiumSwitchKind)->Unit(benchmark::kMillisecond);

// The equipment folder opened (every built-in and home-made piece) and closed.
void BM_CompendiumOpenFolder(benchmark::State& state) {
  OpenList open;
  open.list->setViewingFolders(true, false);
  for (auto _ : state) {
    open.list->openFolder(UVLType::weapon);
    open.window.layoutIfNeeded();
    open.list->returnToFolderList();
    open.window.layoutIfNeeded();
  }
}
BENCHMARK(BM_CompendiumOpenFolder)->Unit(benchmark::kMillisecond);

// A filter answer that keeps only spells, stored and the compendium loaded through it.
void BM_CompendiumApplyFilter(benchmark::State& state) {
  OpenList open;
  const std::vector<UVLType>& kinds = filterCompendiumTypes();
  std::vector<bool> onlySpells(kinds.size(), false);
  onlySpells[static_cast<std::size_t>(std::ranges::find(kinds, UVLType(UVLType::spell)) - kinds.begin())] =
      true;
  const std::vector<std::vector<bool>> answer{
      {true, false}, std::vector<bool>(36, true), onlySpells, std::vector<bool>(4, true)};
  for (auto _ : state) {
    open.list->applyFilterAnswers(answer, {});
    open.load();
    benchmark::DoNotOptimize(open.list->objects.size());
  }
}
BENCHMARK(BM_CompendiumApplyFilter)->Unit(benchmark::kMillisecond);

} // namespace
