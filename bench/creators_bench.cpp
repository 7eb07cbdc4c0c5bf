// The creators over every built-in item of their kind and 10,000 home-made ones in the store: the
// creator opened to its first frame (goal: 50 ms), a page turn (16 ms), a keystroke in the name
// field (8 ms), and the save with its name check against the whole kind (100 ms). Later creators
// add their own cases here.

#include "app/creators/language/custom_language_creation_vc.h"
#include "app/creators/special_effects/special_effect_kinds.h"
#include "app/creators/special_effects/special_effects_creation_vc.h"
#include "app/store/core_data_stack.h"
#include "app/store/velmora_model.h"
#include "app/writers/simple_content_writers.h"
#include "pages/vlo_pages.h"
#include "pages/vlo_textfield_pane.h"
#include "platform/foundation/log.h"
#include "platform/ui/animator.h"
#include "platform/ui/main_queue.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/subview_search.h"
#include "platform/ui/text_field.h"
#include "platform/ui/window.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

using namespace velmora;

constexpr int kHomeMade = 10000;
constexpr double kAnimationsDone = 1;

// A store of its own holding 10,000 home-made languages.
class BenchStore {
public:
  BenchStore() {
    folder_ = std::filesystem::temp_directory_path() / ("creators_bench_" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    auto container = openVelmoraStore((folder_ / "VelmoraDM.sqlite").string());
    if (!container) std::abort();
    previous_ = CoreDataStack::replacePersistentContainer(std::move(*container));
    auto& context = CoreDataStack::persistentContainer().viewContext();
    for (int index = 0; index < kHomeMade; ++index) {
      auto* language = context.insert<CustomPLanguage>();
      if (!language->setName("Tongue " + std::to_string(index)).ok()) std::abort();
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

struct OpenCreator {
  OpenCreator() {
    navigation = std::make_shared<platform::ui::NavigationController>(creator);
    window.setRootViewController(navigation);
    window.makeKeyAndVisible();
    window.layoutIfNeeded();
  }
  platform::ui::Window window{platform::graphics::Size{1024, 1366}};
  std::shared_ptr<CustomLanguageCreationVC> creator = std::make_shared<CustomLanguageCreationVC>();
  std::shared_ptr<platform::ui::NavigationController> navigation;
};

void BM_LanguageCreatorOpen(benchmark::State& state) {
  benchStore();
  for (auto _ : state) {
    OpenCreator open;
    benchmark::DoNotOptimize(open.creator->vloPages);
  }
}
BENCHMARK(BM_LanguageCreatorOpen)->Unit(benchmark::kMillisecond);

// From one page to the next and back; the scroll animation runs to its end untimed.
void BM_LanguageCreatorPageTurn(benchmark::State& state) {
  benchStore();
  platform::ui::TestClock clock;
  OpenCreator open;
  int turn = 0;
  for (auto _ : state) {
    open.creator->goToPage(turn++ % 2 == 0 ? "description" : "name");
    open.window.layoutIfNeeded();
    state.PauseTiming();
    clock.advance(kAnimationsDone);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_LanguageCreatorPageTurn)->Unit(benchmark::kMillisecond);

void BM_LanguageCreatorNameKeystroke(benchmark::State& state) {
  benchStore();
  OpenCreator open;
  auto* pane = platform::ui::findSubview<vlo::VLOTextfieldPane>(*open.creator->vloPages->getPageAt(0));
  std::string name = "Deep Gnomish";
  for (auto _ : state) {
    name.push_back('a');
    pane->textfield->setText(name);
    open.window.layoutIfNeeded();
  }
}
BENCHMARK(BM_LanguageCreatorNameKeystroke)->Unit(benchmark::kMillisecond);

// Save with the name check against 26 built-in and 10,000 home-made languages, and the write.
void BM_LanguageCreatorSave(benchmark::State& state) {
  benchStore();
  platform::foundation::LogCapture quiet;
  int saved = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto open = std::make_unique<OpenCreator>();
    open->creator->values.name = "Bench Tongue " + std::to_string(saved++);
    state.ResumeTiming();
    open->creator->validateCreation();
    platform::ui::MainQueue::main().runUntilIdle();
    state.PauseTiming();
    open.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_LanguageCreatorSave)->Unit(benchmark::kMillisecond);

// The special-effect creator: opening it for one effect of each kind to its first frame (goal:
// 50 ms each), and building the effect of each kind from its values (well under a frame).
const std::vector<SpecialEffectOrder>& effectOrders() {
  using Kind = quorin::DnDSpecialEffectType;
  static const std::vector<SpecialEffectOrder> orders = [] {
    const std::vector<std::pair<CFPages, std::optional<quorin::DnDSpecialEffectType>>> kinds = {
        {CFPages::abilityScores, Kind::flatBonus},
        {CFPages::armorClass, Kind::unarmoredDefense},
        {CFPages::charges, std::nullopt},
        {CFPages::damage, std::nullopt},
        {CFPages::equations, std::nullopt},
        {CFPages::hitpoints, std::nullopt},
        {CFPages::savingThrows, Kind::flatBonus},
        {CFPages::skills, Kind::select},
        {CFPages::speed, Kind::fly},
        {CFPages::spells, Kind::select}};
    std::vector<SpecialEffectOrder> made;
    for (const auto& [kind, subKind] : kinds)
      made.push_back({kind, subKind, quorin::DnDFeatureType::leveledFeature, 3, {}, std::nullopt});
    return made;
  }();
  return orders;
}

void BM_SpecialEffectCreatorOpen(benchmark::State& state) {
  platform::foundation::LogCapture quiet;
  const SpecialEffectOrder& order = effectOrders()[static_cast<std::size_t>(state.range(0))];
  state.SetLabel(std::string(order.kind->rawValue()));
  for (auto _ : state) {
    auto creator = std::make_shared<SpecialEffectsCreationVC>();
    creator->receive(order);
    auto navigation = std::make_shared<platform::ui::NavigationController>(creator);
    platform::ui::Window window{platform::graphics::Size{1024, 1366}};
    window.setRootViewController(navigation);
    window.makeKeyAndVisible();
    window.layoutIfNeeded();
    platform::ui::MainQueue::main().runUntilIdle();
    benchmark::DoNotOptimize(creator->vloPages);
  }
}
BENCHMARK(BM_SpecialEffectCreatorOpen)->DenseRange(0, 9)->Unit(benchmark::kMillisecond);

void BM_SpecialEffectBuildEveryKind(benchmark::State& state) {
  for (auto _ : state) {
    for (const SpecialEffectKindRow& row : specialEffectKindRows()) {
      SpecialEffectValues values;
      values.kind = row.kind;
      values.subKind = quorin::DnDSpecialEffectType::flatBonus;
      benchmark::DoNotOptimize(row.build(values));
    }
  }
}
BENCHMARK(BM_SpecialEffectBuildEveryKind)->Unit(benchmark::kMicrosecond);

} // namespace
