// The creators over every built-in item of their kind and 10,000 home-made ones in the store: the
// creator opened to its first frame (goal: 50 ms), a page turn (16 ms), a keystroke in the name
// field (8 ms), and the save with its name check against the whole kind (100 ms). Later creators
// add their own cases here.

#include "app/creators/deity/custom_deity_creation_vc.h"
#include "app/creators/feature/n_custom_feature_creation_vc.h"
#include "app/creators/invocation/custom_eldritch_invocation_creation_vc.h"
#include "app/creators/item/custom_item_creation_vc.h"
#include "app/creators/language/custom_language_creation_vc.h"
#include "app/creators/monster/new_vlo_monster_creator_vc.h"
#include "app/creators/special_effects/special_effect_kinds.h"
#include "app/creators/special_effects/special_effects_creation_vc.h"
#include "app/creators/spell/n_custom_spell_creation_vc.h"
#include "app/store/core_data_stack.h"
#include "app/store/velmora_model.h"
#include "app/writers/simple_content_writers.h"
#include "framework/ui/vl_search_alert.h"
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

// The monster creator with a stat block of 30 actions: opened and filled to its first frame, a
// turn between its two fullest lists, and the save with its name check against every monster.
quorin::VLMonsterAction benchAction(int index) {
  return quorin::VLMonsterAction(
      "Strike " + std::to_string(index), "",
      quorin::VLMonsterAttack(
          quorin::DnDMonsterAttackType::allCases().front(), 7, "5 ft.", "",
          quorin::DnDMonsterAttackShape::singleTarget,
          {std::make_shared<quorin::VLDiceRoll>(std::make_shared<quorin::VLDice>(2, 8, 4),
                                                quorin::DnDDamageTypes::allCases().front(), std::nullopt)},
          ""));
}

struct OpenMonsterCreator {
  OpenMonsterCreator(const std::string& name, int actions) {
    navigation = std::make_shared<platform::ui::NavigationController>(creator);
    window.setRootViewController(navigation);
    window.makeKeyAndVisible();
    window.layoutIfNeeded();
    creator->tempName = name;
    creator->tempSizes = {quorin::DnDSizes::allCases()[3]};
    creator->tempChallengeRating = 9;
    creator->tempAC = 17;
    creator->tempHP = 150;
    for (int index = 0; index < actions; ++index)
      creator->tempActions.push_back(benchAction(index));
    creator->tempBonusActions = {benchAction(30)};
    creator->reloadAllPanes();
    window.layoutIfNeeded();
  }
  platform::ui::Window window{platform::graphics::Size{1024, 1366}};
  std::shared_ptr<NewVLOMonsterCreatorVC> creator = std::make_shared<NewVLOMonsterCreatorVC>();
  std::shared_ptr<platform::ui::NavigationController> navigation;
};

// Opened and filled to its first frame; closing it again is not timed.
void BM_MonsterCreatorOpenWith30Actions(benchmark::State& state) {
  benchStore();
  for (auto _ : state) {
    auto open = std::make_unique<OpenMonsterCreator>("Bench Wyrm", static_cast<int>(state.range(0)));
    benchmark::DoNotOptimize(open->creator->vloPages);
    state.PauseTiming();
    open.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_MonsterCreatorOpenWith30Actions)->Arg(0)->Arg(30)->Unit(benchmark::kMillisecond);

void BM_MonsterCreatorActionsPageTurn(benchmark::State& state) {
  benchStore();
  platform::ui::TestClock clock;
  OpenMonsterCreator open("Bench Wyrm", static_cast<int>(state.range(0)));
  int turn = 0;
  for (auto _ : state) {
    open.creator->goToPage(turn++ % 2 == 0 ? "actions" : "bonusActions");
    open.window.layoutIfNeeded();
    state.PauseTiming();
    clock.advance(kAnimationsDone);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_MonsterCreatorActionsPageTurn)->Arg(30)->Unit(benchmark::kMillisecond);

void BM_MonsterCreatorSaveWith30Actions(benchmark::State& state) {
  benchStore();
  platform::foundation::LogCapture quiet;
  int saved = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto open = std::make_unique<OpenMonsterCreator>("Bench Wyrm " + std::to_string(saved++), 30);
    state.ResumeTiming();
    open->creator->validateCreation();
    platform::ui::MainQueue::main().runUntilIdle();
    state.PauseTiming();
    open.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_MonsterCreatorSaveWith30Actions)->Unit(benchmark::kMillisecond);

// The deity and item creators, over 10,000 home-made deities and 10,000 home-made items besides
// the languages, with the same goals.
void addDeitiesAndItems() {
  static bool added = false;
  if (added) return;
  benchStore();
  auto& context = CoreDataStack::persistentContainer().viewContext();
  for (int index = 0; index < kHomeMade; ++index) {
    if (!context.insert<CustomPDeity>()->setName("Deity " + std::to_string(index)).ok()) std::abort();
    if (!context.insert<CustomPItem>()->setName("Item " + std::to_string(index)).ok()) std::abort();
  }
  if (!CoreDataStack::saveContext()) std::abort();
  added = true;
}

template <class Creator>
struct OpenCreatorOf {
  OpenCreatorOf() {
    navigation = std::make_shared<platform::ui::NavigationController>(creator);
    window.setRootViewController(navigation);
    window.makeKeyAndVisible();
    window.layoutIfNeeded();
  }
  platform::ui::Window window{platform::graphics::Size{1024, 1366}};
  std::shared_ptr<Creator> creator = std::make_shared<Creator>();
  std::shared_ptr<platform::ui::NavigationController> navigation;
};

template <class Creator>
void BM_CreatorOpen(benchmark::State& state) {
  addDeitiesAndItems();
  for (auto _ : state) {
    OpenCreatorOf<Creator> open;
    benchmark::DoNotOptimize(open.creator->vloPages);
  }
}
BENCHMARK_TEMPLATE(BM_CreatorOpen, CustomDeityCreationVC)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_CreatorOpen, CustomItemCreationVC)->Unit(benchmark::kMillisecond);

// From the name page to the creator's first list page and back; the scroll runs to its end untimed.
template <class Creator>
void creatorPageTurn(benchmark::State& state, const char* listPage) {
  addDeitiesAndItems();
  platform::ui::TestClock clock;
  OpenCreatorOf<Creator> open;
  int turn = 0;
  for (auto _ : state) {
    open.creator->goToPage(turn++ % 2 == 0 ? listPage : "name");
    open.window.layoutIfNeeded();
    state.PauseTiming();
    clock.advance(kAnimationsDone);
    state.ResumeTiming();
  }
}
void BM_DeityCreatorPageTurn(benchmark::State& state) {
  creatorPageTurn<CustomDeityCreationVC>(state, "godOf");
}
BENCHMARK(BM_DeityCreatorPageTurn)->Unit(benchmark::kMillisecond);

void BM_ItemCreatorPageTurn(benchmark::State& state) {
  creatorPageTurn<CustomItemCreationVC>(state, "cost");
}
BENCHMARK(BM_ItemCreatorPageTurn)->Unit(benchmark::kMillisecond);

template <class Creator>
void BM_CreatorNameKeystroke(benchmark::State& state) {
  addDeitiesAndItems();
  OpenCreatorOf<Creator> open;
  auto* pane = platform::ui::findSubview<vlo::VLOTextfieldPane>(*open.creator->vloPages->getPageAt(0));
  std::string name = "Bench";
  for (auto _ : state) {
    name.push_back('a');
    pane->textfield->setText(name);
    open.window.layoutIfNeeded();
  }
}
BENCHMARK_TEMPLATE(BM_CreatorNameKeystroke, CustomDeityCreationVC)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_CreatorNameKeystroke, CustomItemCreationVC)->Unit(benchmark::kMillisecond);

// Save with the name check against every built-in and 10,000 home-made items of the kind, and the
// write.
template <class Creator>
void BM_CreatorSave(benchmark::State& state) {
  addDeitiesAndItems();
  platform::foundation::LogCapture quiet;
  int saved = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto open = std::make_unique<OpenCreatorOf<Creator>>();
    open->creator->values.name = "Bench Creation " + std::to_string(saved++);
    state.ResumeTiming();
    open->creator->validateCreation();
    platform::ui::MainQueue::main().runUntilIdle();
    state.PauseTiming();
    open.reset();
    state.ResumeTiming();
  }
}
BENCHMARK_TEMPLATE(BM_CreatorSave, CustomDeityCreationVC)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_CreatorSave, CustomItemCreationVC)->Unit(benchmark::kMillisecond);

// The spell creator: opened, its caster-class picker over every class, its damage list of 20
// entries rebuilt (the list alone; the review it refreshes after a change is the review's cost),
// and its save with the name check against every spell.
struct OpenSpellCreator {
  OpenSpellCreator() {
    navigation = std::make_shared<platform::ui::NavigationController>(creator);
    window.setRootViewController(navigation);
    window.makeKeyAndVisible();
    window.layoutIfNeeded();
  }
  platform::ui::Window window{platform::graphics::Size{1024, 1366}};
  std::shared_ptr<NCustomSpellCreationVC> creator = std::make_shared<NCustomSpellCreationVC>();
  std::shared_ptr<platform::ui::NavigationController> navigation;
};

void BM_SpellCreatorOpen(benchmark::State& state) {
  benchStore();
  for (auto _ : state) {
    OpenSpellCreator open;
    benchmark::DoNotOptimize(open.creator->vloPages);
  }
}
BENCHMARK(BM_SpellCreatorOpen)->Unit(benchmark::kMillisecond);

void BM_SpellCreatorCasterPicker(benchmark::State& state) {
  benchStore();
  platform::ui::TestClock clock;
  OpenSpellCreator open;
  const UVLClass::List classes = UVLClass::allClasses(true, true, false);
  for (auto _ : state) {
    open.creator->presentCasterPicker(classes);
    platform::ui::MainQueue::main().runUntilIdle();
    open.window.layoutIfNeeded();
    state.PauseTiming();
    for (auto* alert : platform::ui::subviewsOf<quorin::VLSearchAlert>(*open.navigation->view()))
      alert->cleanDismiss();
    clock.advance(kAnimationsDone);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_SpellCreatorCasterPicker)->Unit(benchmark::kMillisecond);

void BM_SpellCreatorDamageList(benchmark::State& state) {
  benchStore();
  OpenSpellCreator open;
  open.creator->tempLevel = 1;
  for (int entry = 0; entry < 20; ++entry)
    open.creator->tempDamage.push_back(std::make_shared<quorin::VLDiceRoll>(
        std::make_shared<quorin::VLDice>(entry + 1, 6, 0), quorin::DnDDamageTypes::fire, std::nullopt,
        std::nullopt, 1 + entry % 9, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt,
        std::nullopt, std::nullopt));
  for (auto _ : state) {
    open.creator->reloadListPane("damage", false);
    open.window.layoutIfNeeded();
  }
}
BENCHMARK(BM_SpellCreatorDamageList)->Unit(benchmark::kMillisecond);

void BM_SpellCreatorSave(benchmark::State& state) {
  benchStore();
  platform::foundation::LogCapture quiet;
  int saved = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto open = std::make_unique<OpenSpellCreator>();
    open->creator->tempName = "Bench Spell " + std::to_string(saved++);
    open->creator->tempOfficialDescription = "Benchmarks.";
    state.ResumeTiming();
    open->creator->validateCreation();
    platform::ui::MainQueue::main().runUntilIdle();
    state.PauseTiming();
    open.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_SpellCreatorSave)->Unit(benchmark::kMillisecond);

// The eldritch invocation creator: opened, and saved with the name check against every invocation.
struct OpenInvocationCreator {
  OpenInvocationCreator() {
    navigation = std::make_shared<platform::ui::NavigationController>(creator);
    window.setRootViewController(navigation);
    window.makeKeyAndVisible();
    window.layoutIfNeeded();
  }
  platform::ui::Window window{platform::graphics::Size{1024, 1366}};
  std::shared_ptr<CustomEldritchInvocationCreationVC> creator =
      std::make_shared<CustomEldritchInvocationCreationVC>();
  std::shared_ptr<platform::ui::NavigationController> navigation;
};

void BM_InvocationCreatorOpen(benchmark::State& state) {
  benchStore();
  for (auto _ : state) {
    OpenInvocationCreator open;
    benchmark::DoNotOptimize(open.creator->vloPages);
  }
}
BENCHMARK(BM_InvocationCreatorOpen)->Unit(benchmark::kMillisecond);

void BM_InvocationCreatorSave(benchmark::State& state) {
  benchStore();
  platform::foundation::LogCapture quiet;
  int saved = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto open = std::make_unique<OpenInvocationCreator>();
    open->creator->tempName = "Bench Invocation " + std::to_string(saved++);
    open->creator->tempContent = "Benchmarks.";
    state.ResumeTiming();
    open->creator->validateCreation();
    platform::ui::MainQueue::main().runUntilIdle();
    state.PauseTiming();
    open.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_InvocationCreatorSave)->Unit(benchmark::kMillisecond);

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

// The feature creator holding 40 effects (20 charges and 20 hit points effects, one per level) as a
// feature or as a feat: opened to its first frame, its review rebuilt, and saved.
struct OpenFeatureCreator {
  OpenFeatureCreator(quorin::DnDFeatureType type, const std::string& name)
      : creator(std::make_shared<NCustomFeatureCreationVC>(type)) {
    creator->values.name = name;
    creator->values.content = "Forty effects.";
    creator->values.kinds = {CFPages::charges, CFPages::hitpoints};
    for (std::int64_t level = 1; level <= 20; ++level) {
      creator->values.effects.charges.push_back(std::make_shared<quorin::VLSECharges>(level));
      creator->values.effects.hitpoints.push_back(std::make_shared<quorin::VLSEHitpoints>(level));
    }
    navigation = std::make_shared<platform::ui::NavigationController>(creator);
    window.setRootViewController(navigation);
    window.makeKeyAndVisible();
    window.layoutIfNeeded();
    platform::ui::MainQueue::main().runUntilIdle();
  }
  platform::ui::Window window{platform::graphics::Size{1024, 1366}};
  std::shared_ptr<NCustomFeatureCreationVC> creator;
  std::shared_ptr<platform::ui::NavigationController> navigation;
};

void BM_FeatureCreatorOpenWith40Effects(benchmark::State& state) {
  benchStore();
  const auto type =
      state.range(0) == 0 ? quorin::DnDFeatureType::leveledFeature : quorin::DnDFeatureType::feat;
  for (auto _ : state) {
    auto open = std::make_unique<OpenFeatureCreator>(type, "Bench Feature");
    benchmark::DoNotOptimize(open->creator->vloPages);
    state.PauseTiming();
    open.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_FeatureCreatorOpenWith40Effects)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_FeatureCreatorReviewWith40Effects(benchmark::State& state) {
  benchStore();
  OpenFeatureCreator open(quorin::DnDFeatureType::leveledFeature, "Bench Feature");
  for (auto _ : state) {
    open.creator->refreshReview();
    open.window.layoutIfNeeded();
  }
}
BENCHMARK(BM_FeatureCreatorReviewWith40Effects)->Unit(benchmark::kMillisecond);

void BM_FeatureCreatorSaveWith40Effects(benchmark::State& state) {
  benchStore();
  platform::foundation::LogCapture quiet;
  int saved = 0;
  const auto type =
      state.range(0) == 0 ? quorin::DnDFeatureType::leveledFeature : quorin::DnDFeatureType::feat;
  for (auto _ : state) {
    state.PauseTiming();
    auto open = std::make_unique<OpenFeatureCreator>(type, "Bench Feature " + std::to_string(saved++));
    state.ResumeTiming();
    open->creator->validateCreation();
    platform::ui::MainQueue::main().runUntilIdle();
    state.PauseTiming();
    open.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_FeatureCreatorSaveWith40Effects)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
