// The creators over every built-in item of their kind and 10,000 home-made ones in the store: the
// creator opened to its first frame (goal: 50 ms), a page turn (16 ms), a keystroke in the name
// field (8 ms), and the save with its name check against the whole kind (100 ms). Later creators
// add their own cases here; the tile creators' are at the end.

#include "app/character_editor/vlo_campaign_character_vc.h"
#include "app/creators/armor/custom_armor_creation_vc.h"
#include "app/creators/background/custom_background_creation_vc.h"
#include "app/creators/class_creator/custom_class_creation_vc.h"
#include "app/creators/deity/custom_deity_creation_vc.h"
#include "app/creators/feature/n_custom_feature_creation_vc.h"
#include "app/creators/invocation/custom_eldritch_invocation_creation_vc.h"
#include "app/creators/item/custom_item_creation_vc.h"
#include "app/creators/language/custom_language_creation_vc.h"
#include "app/creators/magic_item/custom_magic_item_creation_vc.h"
#include "app/creators/monster/new_vlo_monster_creator_vc.h"
#include "app/creators/race/custom_race_creation_vc.h"
#include "app/creators/selection_group/custom_feature_group_creation_vc.h"
#include "app/creators/special_effects/special_effect_kinds.h"
#include "app/creators/special_effects/special_effects_creation_vc.h"
#include "app/creators/spell/n_custom_spell_creation_vc.h"
#include "app/creators/subclass/new_custom_subclass_creation_vc.h"
#include "app/creators/subrace/n_custom_subrace_creation_vc.h"
#include "app/creators/tiles/custom_compendium_group_vc.h"
#include "app/creators/tiles/custom_information_table_vc.h"
#include "app/creators/tiles/custom_roll_table_vc.h"
#include "app/creators/weapon/custom_weapon_creation_vc.h"
#include "app/store/core_data_stack.h"
#include "app/store/velmora_model.h"
#include "app/universal/equipment/equipment_lists.h"
#include "app/universal/features/uvl_feature_container.h"
#include "app/universal/object/content_lists.h"
#include "app/universal/object/uvl_object.h"
#include "app/universal/selection_groups/vl_feature_group_item.h"
#include "app/universal/spells/spell_lists.h"
#include "app/writers/class_writer.h"
#include "app/writers/simple_content_writers.h"
#include "app/writers/subclass_writer.h"
#include "framework/ui/vl_search_alert.h"
#include "pages/vlo_page_control.h"
#include "pages/vlo_pages.h"
#include "pages/vlo_textfield_pane.h"
#include "platform/foundation/log.h"
#include "platform/services/main_queue.h"
#include "platform/ui/animator.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/subview_search.h"
#include "platform/ui/testing/touch_helpers.h"
#include "platform/ui/text_field.h"
#include "platform/ui/window.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

using namespace velmora;

// Records added per kind, not in total. The shared store grows as the setup functions below run:
// after `addEquipmentPieces` it holds languages, deities, items, weapons, armor and magic items,
// 60,000 records, besides whatever the save benchmarks wrote. What a benchmark finds there
// therefore depends on which ones ran before it.
constexpr int kHomeMade = 10000;
// The step by which the page-turn and picker benchmarks advance their `TestClock` after each timed
// part. It must be at least as long as the longest animation those parts start, or the next
// iteration would begin in the middle of a scroll.
constexpr double kAnimationsDone = 1;

// A store of its own holding 10,000 home-made languages.
class BenchStore {
public:
  // The process id in the folder name keeps two runs at the same time apart. The folder is emptied
  // first because an id can come round again after a run that ended without its cleanup.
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
    // One save for the whole set. Nothing here is timed, but a save per record would make the
    // setup 10,000 times as many writes to disk.
    if (!CoreDataStack::saveContext()) std::abort();
  }
  // The swap comes first: it takes the bench's container out and destroys it, so the database is
  // no longer open when its folder is deleted.
  ~BenchStore() {
    CoreDataStack::replacePersistentContainer(std::move(previous_));
    std::filesystem::remove_all(folder_);
  }

private:
  std::filesystem::path folder_;
  std::unique_ptr<platform::store::PersistentContainer> previous_;
};

// The store is built on the first call and lives until the program ends. Many callers ignore the
// result; they call it so that the store is installed before a creator or a writer asks for the
// current container. Calling it ahead of the timed loop keeps the 10,000 inserts out of the
// figures.
BenchStore& benchStore() {
  static BenchStore store;
  return store;
}

// The default member initializers run before the constructor's body, so the window and the creator
// already exist when the body connects them. `layoutIfNeeded` makes the layout happen now instead
// of at some later frame, which is what lets a benchmark time the opening as one plain call.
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
    // The creator is a local of the loop body, so its closing is timed along with its opening. The
    // monster, race and character benchmarks close theirs while timing is paused, so the figures
    // are not measured alike.
    OpenCreator open;
    benchmark::DoNotOptimize(open.creator->vloPages);
  }
}
BENCHMARK(BM_LanguageCreatorOpen)->Unit(benchmark::kMillisecond);

// From one page to the next and back; the scroll animation runs to its end untimed.
void BM_LanguageCreatorPageTurn(benchmark::State& state) {
  benchStore();
  // Declared before the creator, so the clock is there when the creator opens and outlives it.
  // Animation time then moves when `advance` is called, not with the wall clock.
  platform::ui::TestClock clock;
  OpenCreator open;
  int turn = 0;
  for (auto _ : state) {
    // Even turns go to the description and odd ones back to the name: description, name,
    // description. Each iteration thus asks for a different page from the one before it.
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
  // The name field is on the first page, which is why the search starts at page 0. The pointer is
  // looked up once, untimed, and belongs to that page, so it is good for as long as `open` lives.
  auto* pane = platform::ui::findSubview<vlo::VLOTextfieldPane>(*open.creator->vloPages->getPageAt(0));
  std::string name = "Deep Gnomish";
  for (auto _ : state) {
    // The text grows by one letter per iteration, as in real typing: after three iterations it
    // reads "Deep Gnomishaaa". The field is therefore never given the text it already holds.
    name.push_back('a');
    pane->textfield->setText(name);
    open.window.layoutIfNeeded();
  }
}
BENCHMARK(BM_LanguageCreatorNameKeystroke)->Unit(benchmark::kMillisecond);

// Save with the name check against 26 built-in and 10,000 home-made languages, and the write.
void BM_LanguageCreatorSave(benchmark::State& state) {
  benchStore();
  // Captures what the save logs, so that writing log lines to the console does not weigh on the
  // timing. It is declared outside the loop to cover every iteration.
  platform::foundation::LogCapture quiet;
  int saved = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto open = std::make_unique<OpenCreator>();
    // The name goes straight into the creator's values while timing is paused, so the save is
    // measured without the cost of typing it.
    open->creator->values.name = "Bench Tongue " + std::to_string(saved++);
    state.ResumeTiming();
    open->creator->validateCreation();
    // Work that the save puts on the main queue has not run when `validateCreation` returns.
    // Draining the queue inside the timed part counts that work, and leaves nothing pending for a
    // creator that is about to be destroyed.
    platform::services::MainQueue::main().runUntilIdle();
    state.PauseTiming();
    open.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_LanguageCreatorSave)->Unit(benchmark::kMillisecond);

// The monster creator with a stat block of 30 actions: opened and filled to its first frame, a
// turn between its two fullest lists, and the save with its name check against every monster.
quorin::VLMonsterAction benchAction(int index) {
  // The index changes nothing but the name: 7 gives "Strike 7". The attack type and the damage
  // type are the first of their lists, so the benchmark does not depend on any particular one.
  return quorin::VLMonsterAction(
      "Strike " + std::to_string(index), "",
      quorin::VLMonsterAttack(
          quorin::DnDMonsterAttackType::allCases().front(), 7, "5 ft.", "",
          quorin::DnDMonsterAttackShape::singleTarget,
          {std::make_shared<quorin::VLDiceRoll>(std::make_shared<quorin::VLDice>(2, 8, 4),
                                                quorin::DnDDamageTypes::allCases().front(), std::nullopt)},
          ""));
}

// The creator is shown empty first and filled afterwards, so opening costs two layouts: one for
// the bare pages and one after `reloadAllPanes`. The fields are set directly, past the panes, and
// without that reload the panes would still show their initial state.
struct OpenMonsterCreator {
  OpenMonsterCreator(const std::string& name, int actions) {
    navigation = std::make_shared<platform::ui::NavigationController>(creator);
    window.setRootViewController(navigation);
    window.makeKeyAndVisible();
    window.layoutIfNeeded();
    creator->tempName = name;
    // Takes the fourth size in the list, so the list must have at least four entries.
    creator->sizesWrapper->sizes = {quorin::DnDSizes::allCases()[3]};
    creator->tempChallengeRating = 9;
    creator->tempAC = 17;
    creator->tempHP = 150;
    for (int index = 0; index < actions; ++index)
      creator->tempActions.push_back(benchAction(index));
    // Index 30 follows on from the actions, which run from 0 to 29 when 30 are asked for, so the
    // bonus action's name differs from theirs. It is there with an argument of 0 as well, so that
    // case is not quite an empty stat block.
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
    // The argument is the number of actions, 0 or 30. The difference between the two figures is
    // the cost of filling and laying out the action list; the rest is what opening the creator
    // costs anyway.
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
    // The two lists differ in length: with the argument 30, "actions" holds 30 entries and
    // "bonusActions" holds one. The figure is an average over turns towards the long list and
    // turns towards the short one.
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
    platform::services::MainQueue::main().runUntilIdle();
    state.PauseTiming();
    open.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_MonsterCreatorSaveWith30Actions)->Unit(benchmark::kMillisecond);

// The deity and item creators, over 10,000 home-made deities and 10,000 home-made items besides
// the languages, with the same goals.
void addDeitiesAndItems() {
  // The benchmark library may call a benchmark function several times while it settles on an
  // iteration count, and several benchmarks share this setup. Without the flag each call would add
  // another 20,000 records to the shared store. The flag is set after the save, so it stands for
  // records that are really stored.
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

// The same opening as `OpenCreator`, for any creator that can be made without arguments. It fills
// in nothing; a caller that needs a name or other values sets them after construction.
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

// Does not time the setup, but does time the closing of each creator. `BM_BackgroundCreatorOpen`
// calls this template as an ordinary function once its own records are in the store.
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
  // Runs for every creator this template serves. Callers that need further kinds, such as
  // backgrounds or weapons, add them before calling; records already added are skipped by the flag
  // in each setup function.
  addDeitiesAndItems();
  platform::ui::TestClock clock;
  OpenCreatorOf<Creator> open;
  int turn = 0;
  for (auto _ : state) {
    // `listPage` must be the identifier of a page that `Creator` has. The list page comes first
    // because the creator opens on its name page, so even the first iteration is a real turn.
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
  // Relies on the creator's first page holding the name field. A creator with another page order
  // would need another index here.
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
    // Works for creators that keep their name in `values.name`. The armor and magic item creators
    // hold it in a member of their own, and so they go through `equipmentCreatorSave` instead.
    open->creator->values.name = "Bench Creation " + std::to_string(saved++);
    state.ResumeTiming();
    open->creator->validateCreation();
    platform::services::MainQueue::main().runUntilIdle();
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
  // Opens the creator empty. The benchmarks that need a level, damage entries or a name set those
  // fields on it afterwards.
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
  // The class list is fetched once, outside the loop, so the figure covers building and laying out
  // the picker but not the look-up of the classes.
  const UVLClass::List classes = UVLClass::allClasses(true, true, false);
  for (auto _ : state) {
    open.creator->presentCasterPicker(classes);
    platform::services::MainQueue::main().runUntilIdle();
    open.window.layoutIfNeeded();
    state.PauseTiming();
    // Each iteration opens a picker, so it has to be taken away again, or the alerts would pile up
    // in the navigation view and every later iteration would lay out more of them. The clock is
    // then advanced to let the dismissal finish. None of this is timed.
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
  // Twenty different entries: the dice run from 1d6 to 20d6, and the fifth argument cycles through
  // 1 to 9, so entry 0 gives 1, entry 8 gives 9, entry 9 gives 1 again and entry 19 gives 2.
  for (int entry = 0; entry < 20; ++entry)
    open.creator->tempDamage.push_back(std::make_shared<quorin::VLDiceRoll>(
        std::make_shared<quorin::VLDice>(entry + 1, 6, 0), quorin::DnDDamageTypes::fire, std::nullopt,
        std::nullopt, 1 + entry % 9, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt,
        std::nullopt, std::nullopt));
  for (auto _ : state) {
    // The entries stay the same between iterations, so this measures rebuilding the list from
    // unchanged data, followed by the layout that the rebuild calls for.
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
    platform::services::MainQueue::main().runUntilIdle();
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
    // A name and a text are both filled in, while timing is paused; the spell benchmark above
    // likewise sets a name and a description before it saves.
    open->creator->tempName = "Bench Invocation " + std::to_string(saved++);
    open->creator->tempContent = "Benchmarks.";
    state.ResumeTiming();
    open->creator->validateCreation();
    platform::services::MainQueue::main().runUntilIdle();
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
  // Built once and kept, because callers hold references into it. The position in this list is the
  // benchmark's argument, so `DenseRange(0, 9)` must match its ten entries when a kind is added or
  // removed.
  static const std::vector<SpecialEffectOrder> orders = [] {
    // The second half of each pair is the sub-kind the creator is opened with. Charges, damage,
    // equations and hit points are opened without one.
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
  // Argument 3, for example, picks the damage order, which has no sub-kind. The label set below
  // puts the kind's name beside the figure, so the output can be read without this table.
  const SpecialEffectOrder& order = effectOrders()[static_cast<std::size_t>(state.range(0))];
  state.SetLabel(std::string(order.kind->rawValue()));
  for (auto _ : state) {
    auto creator = std::make_shared<SpecialEffectsCreationVC>();
    // The order is handed over before the creator goes into a window, so the first layout already
    // has the effect's kind to work from.
    creator->receive(order);
    auto navigation = std::make_shared<platform::ui::NavigationController>(creator);
    platform::ui::Window window{platform::graphics::Size{1024, 1366}};
    window.setRootViewController(navigation);
    window.makeKeyAndVisible();
    window.layoutIfNeeded();
    // Inside the timed part, so work that opening puts on the main queue counts towards the first
    // frame. The creator, its navigation and its window are also destroyed within the timing.
    platform::services::MainQueue::main().runUntilIdle();
    benchmark::DoNotOptimize(creator->vloPages);
  }
}
BENCHMARK(BM_SpecialEffectCreatorOpen)->DenseRange(0, 9)->Unit(benchmark::kMillisecond);

void BM_SpecialEffectBuildEveryKind(benchmark::State& state) {
  for (auto _ : state) {
    // One iteration goes through the whole table, so the figure is the sum over the kinds and not
    // the cost of one. Each row gets fresh values, with the same flat-bonus sub-kind whatever its
    // kind, and has its own `build` function.
    for (const SpecialEffectKindRow& row : specialEffectKindRows()) {
      SpecialEffectValues values;
      values.kind = row.kind;
      values.subKind = quorin::DnDSpecialEffectType::flatBonus;
      benchmark::DoNotOptimize(row.build(values));
    }
  }
}
BENCHMARK(BM_SpecialEffectBuildEveryKind)->Unit(benchmark::kMicrosecond);

// The class creator over a class with 40 features and a full spell table: opened to its first
// frame with the class loaded, a turn to the spellcasting page, the review rebuilt, and the save
// with its name check and the write of every feature and level.
CustomPClass* benchClassWithFortyFeatures() {
  // The class is written once and its record is shared by the class benchmarks. The pointer stays
  // usable because the store it lives in is kept until the program ends. Setup goes through
  // `addDeitiesAndItems`, so that store is in place even for a benchmark that does not call
  // `benchStore` itself.
  static CustomPClass* stored = nullptr;
  if (stored != nullptr) return stored;
  addDeitiesAndItems();
  ClassValues values;
  values.name = "Bench Class";
  // Takes the first 40 features that have a level. The size test stops the adding but not the
  // loop, and if fewer qualify the class simply has fewer.
  for (const auto& feature : UVLFeatureContainer::allFeatures(false))
    if (feature && feature->level() && values.features.size() < 40) values.features.push_back(feature);
  auto table = std::make_shared<quorin::VLSpellTable>();
  table->castingAbility = quorin::DnDStats::wisdom;
  // Integer arithmetic gives a table that grows with the level. Cantrips are 2 at level 1, 3 at
  // level 4 and 7 at level 20; spells known run from 2 to 21. Slot levels open at every odd level:
  // one at level 1, three at level 5, nine at level 17. At level 20 the formula gives 10, and the
  // limit of 9 holds it back.
  for (std::int64_t level = 1; level <= 20; ++level) {
    table->setCantrips(level, 2 + level / 4);
    table->setKnown(level, level + 1);
    for (std::int64_t slot = 1; slot <= 9 && slot <= (level + 1) / 2; ++slot)
      table->setSlotLevel(level, slot, 2);
  }
  values.spellcasting.isSpellCaster = true;
  values.spellcasting.spellTable = table;
  for (const auto& caster : UVLClass::allClasses(true, false, false))
    if (caster && caster->name() == "Druid") values.spellcasting.spellcastingClasses.push_back(*caster);
  // The null means a new record, and the type of `values` selects the writer for classes. A failed
  // write ends the run, since the class benchmarks have nothing to open without it.
  auto made = mastermind(nullptr, values);
  if (!made) std::abort();
  stored = *made;
  return stored;
}

struct OpenClassCreator {
  // `previous` is set before the creator is shown, so it opens as an edit of the stored class.
  // With `settle` the constructor also runs the idle tasks that make the remaining pages;
  // `BM_ClassCreatorFirstFrameFullClass` passes false to stop at the first frame.
  explicit OpenClassCreator(bool settle = true) {
    creator->previous = benchClassWithFortyFeatures();
    navigation = std::make_shared<platform::ui::NavigationController>(creator);
    window.setRootViewController(navigation);
    window.makeKeyAndVisible();
    window.layoutIfNeeded();
    if (settle) (void)platform::services::MainQueue::main().runIdleTasks();
  }
  platform::ui::Window window{platform::graphics::Size{1024, 1366}};
  std::shared_ptr<CustomClassCreationVC> creator = std::make_shared<CustomClassCreationVC>();
  std::shared_ptr<platform::ui::NavigationController> navigation;
};

void BM_ClassCreatorOpenFullClass(benchmark::State& state) {
  // Called ahead of the loop so that the first iteration does not pay for writing the class; the
  // constructor's own call then just returns the stored pointer.
  benchClassWithFortyFeatures();
  platform::foundation::LogCapture quiet;
  for (auto _ : state) {
    OpenClassCreator open;
    benchmark::DoNotOptimize(open.creator->vloPages);
  }
}
BENCHMARK(BM_ClassCreatorOpenFullClass)->Unit(benchmark::kMillisecond);

void BM_ClassCreatorSpellPageTurn(benchmark::State& state) {
  platform::foundation::LogCapture quiet;
  platform::ui::TestClock clock;
  // Opened with the idle tasks already run, so the turns go between pages that exist and do not
  // include making them.
  OpenClassCreator open;
  int turn = 0;
  for (auto _ : state) {
    open.creator->goToPage(turn++ % 2 == 0 ? "spells" : "name");
    open.window.layoutIfNeeded();
    state.PauseTiming();
    clock.advance(kAnimationsDone);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_ClassCreatorSpellPageTurn)->Unit(benchmark::kMillisecond);

void BM_ClassCreatorReview(benchmark::State& state) {
  platform::foundation::LogCapture quiet;
  OpenClassCreator open;
  // Rebuilds the review without a layout afterwards. `BM_FeatureCreatorReviewWith40Effects` does
  // lay out the window, so the two figures do not cover the same work.
  for (auto _ : state)
    open.creator->refreshReview();
}
BENCHMARK(BM_ClassCreatorReview)->Unit(benchmark::kMillisecond);

void BM_ClassCreatorSaveFullClass(benchmark::State& state) {
  platform::foundation::LogCapture quiet;
  for (auto _ : state) {
    state.PauseTiming();
    // Each iteration opens the same stored class and saves it under its existing name, unlike the
    // creators above, which save a new creation each time. The opening, with its idle tasks, is
    // kept out of the figure.
    auto open = std::make_unique<OpenClassCreator>();
    state.ResumeTiming();
    open->creator->validateCreation();
    platform::services::MainQueue::main().runUntilIdle();
    state.PauseTiming();
    open.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_ClassCreatorSaveFullClass)->Unit(benchmark::kMillisecond);

// The race creator with 20 features and 10 languages: opened and filled to its first frame, a turn
// between its two content lists, and the save with its name check against every race.
struct OpenRaceCreator {
  // `full` adds the features and languages; without it the race still has a name, a size and a
  // movement. As with the monster, the panes are reloaded after the fields are set, because they
  // were already built from empty ones.
  OpenRaceCreator(const std::string& name, bool full) {
    navigation = std::make_shared<platform::ui::NavigationController>(creator);
    window.setRootViewController(navigation);
    window.makeKeyAndVisible();
    window.layoutIfNeeded();
    creator->tempName = name;
    creator->sizesWrapper->sizes = {quorin::DnDSizes::medium};
    creator->movementWrapper->movement = {30, -1, -1, -1, -1, -1};
    if (full) {
      // The two lists are looked up at the first full construction and kept, so later ones copy
      // them instead of searching the store again.
      static const UVLFeatureContainerList features = [] {
        UVLFeatureContainerList all = UVLFeatureContainer::allFeatures(false);
        // The minimum keeps `resize` from ever lengthening the list: with only 12 features it
        // stays at 12, where a plain `resize(20)` would append eight null entries.
        all.resize(std::min<std::size_t>(all.size(), 20));
        return all;
      }();
      static const std::vector<UVLLanguage> languages = [] {
        std::vector<UVLLanguage> all = UVLLanguage::allLanguages();
        all.resize(std::min<std::size_t>(all.size(), 10));
        return all;
      }();
      creator->tempFeatures = features;
      creator->tempLanguages = languages;
    }
    creator->reloadAllPanes();
    window.layoutIfNeeded();
  }
  platform::ui::Window window{platform::graphics::Size{1024, 1366}};
  std::shared_ptr<CustomRaceCreationVC> creator = std::make_shared<CustomRaceCreationVC>();
  std::shared_ptr<platform::ui::NavigationController> navigation;
};

void BM_RaceCreatorOpenWith20Features(benchmark::State& state) {
  benchStore();
  for (auto _ : state) {
    // Argument 0 opens the race without content and 1 opens the full one, so the difference
    // between the two is the price of the features and languages.
    auto open = std::make_unique<OpenRaceCreator>("Bench Folk", state.range(0) != 0);
    benchmark::DoNotOptimize(open->creator->vloPages);
    state.PauseTiming();
    open.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_RaceCreatorOpenWith20Features)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_RaceCreatorListsPageTurn(benchmark::State& state) {
  benchStore();
  platform::ui::TestClock clock;
  OpenRaceCreator open("Bench Folk", true);
  int turn = 0;
  for (auto _ : state) {
    open.creator->goToPage(turn++ % 2 == 0 ? "features" : "languages");
    open.window.layoutIfNeeded();
    state.PauseTiming();
    clock.advance(kAnimationsDone);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_RaceCreatorListsPageTurn)->Unit(benchmark::kMillisecond);

void BM_RaceCreatorSaveWith20Features(benchmark::State& state) {
  benchStore();
  platform::foundation::LogCapture quiet;
  int saved = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto open = std::make_unique<OpenRaceCreator>("Bench Folk " + std::to_string(saved++), true);
    state.ResumeTiming();
    open->creator->validateCreation();
    platform::services::MainQueue::main().runUntilIdle();
    state.PauseTiming();
    open.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_RaceCreatorSaveWith20Features)->Unit(benchmark::kMillisecond);

// The background creator beside 10,000 home-made backgrounds: opened, a turn to its first
// characteristics list, a keystroke in the name field and the save with its name check against
// every background, with the goals above.
void addBenchBackgrounds() {
  static bool added = false;
  if (added) return;
  benchStore();
  auto& context = CoreDataStack::persistentContainer().viewContext();
  for (int index = 0; index < kHomeMade; ++index)
    if (!context.insert<CustomPBackground>()->setName("Background " + std::to_string(index)).ok())
      std::abort();
  if (!CoreDataStack::saveContext()) std::abort();
  added = true;
}

void BM_BackgroundCreatorOpen(benchmark::State& state) {
  // The backgrounds must be in the store before the shared template starts its loop. The template
  // then adds the deities and items too, so the store holds at least four home-made kinds while
  // this runs.
  addBenchBackgrounds();
  BM_CreatorOpen<CustomBackgroundCreationVC>(state);
}
BENCHMARK(BM_BackgroundCreatorOpen)->Unit(benchmark::kMillisecond);

void BM_BackgroundCreatorPageTurn(benchmark::State& state) {
  addBenchBackgrounds();
  creatorPageTurn<CustomBackgroundCreationVC>(state, "personalityTraits");
}
BENCHMARK(BM_BackgroundCreatorPageTurn)->Unit(benchmark::kMillisecond);

void BM_BackgroundCreatorNameKeystroke(benchmark::State& state) {
  addBenchBackgrounds();
  BM_CreatorNameKeystroke<CustomBackgroundCreationVC>(state);
}
BENCHMARK(BM_BackgroundCreatorNameKeystroke)->Unit(benchmark::kMillisecond);

void BM_BackgroundCreatorSave(benchmark::State& state) {
  addBenchBackgrounds();
  BM_CreatorSave<CustomBackgroundCreationVC>(state);
}
BENCHMARK(BM_BackgroundCreatorSave)->Unit(benchmark::kMillisecond);

// The weapon, armor and magic item creators, over 10,000 home-made pieces of each kind besides the
// deities and items, with the same goals: open, a page turn to a list page, and save with the name
// check against every piece of the kind.
void addEquipmentPieces() {
  // Builds on `addDeitiesAndItems`, which in turn builds on `benchStore`, so this one call gives
  // all six kinds. Its 30,000 records are written in a single save.
  static bool added = false;
  if (added) return;
  addDeitiesAndItems();
  auto& context = CoreDataStack::persistentContainer().viewContext();
  for (int index = 0; index < kHomeMade; ++index) {
    if (!context.insert<CustomPWeapon>()->setName("Weapon " + std::to_string(index)).ok()) std::abort();
    if (!context.insert<CustomPArmor>()->setName("Armor " + std::to_string(index)).ok()) std::abort();
    if (!context.insert<CustomPMagicItem>()->setName("Magic Item " + std::to_string(index)).ok())
      std::abort();
  }
  if (!CoreDataStack::saveContext()) std::abort();
  added = true;
}

// Differs from `BM_CreatorOpen` in its setup alone: the pieces of equipment have to be in the
// store before these creators open.
template <class Creator>
void BM_EquipmentCreatorOpen(benchmark::State& state) {
  addEquipmentPieces();
  for (auto _ : state) {
    OpenCreatorOf<Creator> open;
    benchmark::DoNotOptimize(open.creator->vloPages);
  }
}
BENCHMARK_TEMPLATE(BM_EquipmentCreatorOpen, CustomWeaponCreationVC)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_EquipmentCreatorOpen, CustomArmorCreationVC)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_EquipmentCreatorOpen, CustomMagicItemCreationVC)->Unit(benchmark::kMillisecond);

void BM_WeaponCreatorPageTurn(benchmark::State& state) {
  addEquipmentPieces();
  creatorPageTurn<CustomWeaponCreationVC>(state, "properties");
}
BENCHMARK(BM_WeaponCreatorPageTurn)->Unit(benchmark::kMillisecond);

void BM_ArmorCreatorPageTurn(benchmark::State& state) {
  addEquipmentPieces();
  creatorPageTurn<CustomArmorCreationVC>(state, "cost");
}
BENCHMARK(BM_ArmorCreatorPageTurn)->Unit(benchmark::kMillisecond);

void BM_MagicItemCreatorPageTurn(benchmark::State& state) {
  addEquipmentPieces();
  creatorPageTurn<CustomMagicItemCreationVC>(state, "cost");
}
BENCHMARK(BM_MagicItemCreatorPageTurn)->Unit(benchmark::kMillisecond);

// `fill` gives a creation its name and what its checks ask for.
template <class Creator, class Fill>
void equipmentCreatorSave(benchmark::State& state, Fill fill) {
  // `fill` is called with the creator and a name. It exists because the creators keep their name
  // in different places and ask for different fields before they let a save through.
  addEquipmentPieces();
  platform::foundation::LogCapture quiet;
  int saved = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto open = std::make_unique<OpenCreatorOf<Creator>>();
    // Runs while timing is paused, after the creator has opened. It writes the creator's fields
    // and does not reload the panes, so the save works from the fields themselves.
    fill(*open->creator, "Bench Creation " + std::to_string(saved++));
    state.ResumeTiming();
    open->creator->validateCreation();
    platform::services::MainQueue::main().runUntilIdle();
    state.PauseTiming();
    open.reset();
    state.ResumeTiming();
  }
}
void BM_WeaponCreatorSave(benchmark::State& state) {
  equipmentCreatorSave<CustomWeaponCreationVC>(
      state, [](CustomWeaponCreationVC& creator, const std::string& name) { creator.values.name = name; });
}
BENCHMARK(BM_WeaponCreatorSave)->Unit(benchmark::kMillisecond);
void BM_ArmorCreatorSave(benchmark::State& state) {
  equipmentCreatorSave<CustomArmorCreationVC>(state,
                                              [](CustomArmorCreationVC& creator, const std::string& name) {
                                                creator.name = name;
                                                // A name alone does for the weapon; the armor is
                                                // given a base armor class as well.
                                                creator.baseAC = 14;
                                              });
}
BENCHMARK(BM_ArmorCreatorSave)->Unit(benchmark::kMillisecond);
void BM_MagicItemCreatorSave(benchmark::State& state) {
  equipmentCreatorSave<CustomMagicItemCreationVC>(
      state, [](CustomMagicItemCreationVC& creator, const std::string& name) {
        creator.name = name;
        // Set so that the magic item does not need a particular base piece to be chosen for it.
        creator.isAnyVariant = true;
      });
}
BENCHMARK(BM_MagicItemCreatorSave)->Unit(benchmark::kMillisecond);

// The character editor with a full character: 3 classes, 60 spells and 40 items, opened and
// filled to its first frame, a turn between its spells and equipment pages, and the save.
struct OpenCharacterEditor {
  // The editor is opened empty and then filled through `values`. `updatePanesFromFields` carries
  // the values over to the panes, and the second layout brings the window up to date; without that
  // call the panes would keep what they showed at first.
  explicit OpenCharacterEditor(const std::string& name) {
    navigation = std::make_shared<platform::ui::NavigationController>(editor);
    window.setRootViewController(navigation);
    window.makeKeyAndVisible();
    window.layoutIfNeeded();
    // Kept from the first construction on, like the item list below, so that opening the editor
    // again does not repeat the look-up. The lists are cut to at most 60 and 40 entries and are
    // never padded.
    static const std::vector<UVLSpell> spells = [] {
      std::vector<UVLSpell> all = allSpells(true, false);
      all.resize(std::min<std::size_t>(all.size(), 60));
      return all;
    }();
    static const std::vector<UVLEquipment> items = [] {
      std::vector<UVLEquipment> all = allEquipment(true, true, true, false);
      all.resize(std::min<std::size_t>(all.size(), 40));
      return all;
    }();
    editor->values.name = name;
    // Levels 9, 6 and 3, so a character of level 18 in total. The Fighter has no subclass, which
    // covers the case of a class entry without one.
    editor->values.classes = {
        {"Wizard", 9, "School of Evocation"}, {"Fighter", 6, std::nullopt}, {"Rogue", 3, "Thief"}};
    editor->values.spells = spells;
    editor->values.equipment = items;
    editor->values.longRestTotals = {4, 3, 3, 3, 1, 0, 0, 0, 0};
    editor->updatePanesFromFields();
    window.layoutIfNeeded();
  }
  platform::ui::Window window{platform::graphics::Size{1024, 1366}};
  std::shared_ptr<VLOCampaignCharacterVC> editor = std::make_shared<VLOCampaignCharacterVC>();
  std::shared_ptr<platform::ui::NavigationController> navigation;
};

void BM_CharacterEditorOpenFull(benchmark::State& state) {
  benchStore();
  for (auto _ : state) {
    auto open = std::make_unique<OpenCharacterEditor>("Bench Hero");
    benchmark::DoNotOptimize(open->editor->vloPages);
    state.PauseTiming();
    open.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_CharacterEditorOpenFull)->Unit(benchmark::kMillisecond);

void BM_CharacterEditorListPageTurn(benchmark::State& state) {
  benchStore();
  platform::ui::TestClock clock;
  OpenCharacterEditor open("Bench Hero");
  int turn = 0;
  for (auto _ : state) {
    // Goes between the two long lists, up to 60 spells and up to 40 items, so neither direction of
    // the turn lands on an empty page.
    open.editor->goToPage(turn++ % 2 == 0 ? "spells" : "equipment");
    open.window.layoutIfNeeded();
    state.PauseTiming();
    clock.advance(kAnimationsDone);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_CharacterEditorListPageTurn)->Unit(benchmark::kMillisecond);

void BM_CharacterEditorSaveFull(benchmark::State& state) {
  benchStore();
  platform::foundation::LogCapture quiet;
  int saved = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto open = std::make_unique<OpenCharacterEditor>("Bench Hero " + std::to_string(saved++));
    // The user saves from the review, long after the pages not shown yet were made.
    (void)platform::services::MainQueue::main().runIdleTasks();
    state.ResumeTiming();
    open->editor->validateCreation();
    platform::services::MainQueue::main().runUntilIdle();
    state.PauseTiming();
    open.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_CharacterEditorSaveFull)->Unit(benchmark::kMillisecond);

// The tile creators of the roll-table, information-table and compendium-group tiles: opened to
// their first frame (goal: 50 ms), and the save of a full tile (100 ms) with its name check
// against the main DM screen and its place on every screen.
void addMainScreen() {
  // Adds one main screen for the whole run. The flag matters here for more than time: a second
  // call without it would leave the store with two screens marked as main.
  static bool added = false;
  if (added) return;
  benchStore();
  if (!CoreDataStack::persistentContainer().viewContext().insert<Screen>()->setIsMain(true).ok())
    std::abort();
  if (!CoreDataStack::saveContext()) std::abort();
  added = true;
}

template <class Creator>
void BM_TileCreatorOpen(benchmark::State& state) {
  addMainScreen();
  for (auto _ : state) {
    OpenCreatorOf<Creator> open;
    benchmark::DoNotOptimize(open.creator->vloPages);
  }
}
BENCHMARK_TEMPLATE(BM_TileCreatorOpen, CustomRollTableVC)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_TileCreatorOpen, CustomInformationTableVC)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_TileCreatorOpen, CustomCompendiumGroupVC)->Unit(benchmark::kMillisecond);

// A d100 table of 100 options; 50 rows of three cells; 50 compendium items.
void fillTile(CustomRollTableVC& creator) {
  auto table = std::make_shared<VLCustomRollTable>("Result", 100,
                                                   std::vector<std::shared_ptr<VLCustomRollTableOption>>{});
  // Faces count from 1 to 100 inclusive, one option for each, so every result of the d100 has its
  // own line: face 37 reads "Result 37". The options are appended after the table was made with an
  // empty list.
  for (int face = 1; face <= 100; ++face)
    table->options.push_back(std::make_shared<VLCustomRollTableOption>(
        face, std::nullopt, "Result " + std::to_string(face), nullptr));
  creator.tempTable = table;
}
// An overload for each creator type lets `BM_TileCreatorSave` call `fillTile` without knowing
// which tile it has. Every row has three cells of increasing width, and the flag that ends the row
// is true for row 0 alone.
void fillTile(CustomInformationTableVC& creator) {
  for (int row = 0; row < 50; ++row)
    creator.tempRows.emplace_back(
        std::vector{
            std::make_shared<quorin::VLEntry>(std::to_string(row), quorin::VLTableSize::VL2),
            std::make_shared<quorin::VLEntry>("Name " + std::to_string(row), quorin::VLTableSize::VL4),
            std::make_shared<quorin::VLEntry>("Notes on row " + std::to_string(row),
                                              quorin::VLTableSize::VL6)},
        row == 0);
}
// The list is taken at the first call and reused, so building it is not repeated for every
// iteration. Records saved after that first call are not in it.
void fillTile(CustomCompendiumGroupVC& creator) {
  static const UVLObjectList everything = allObjects();
  // The minimum keeps the end iterator inside the list when there are fewer than 50 objects. It is
  // taken on signed values because `std::ssize` returns one.
  creator.tempItems.assign(everything.begin(),
                           everything.begin() + std::min<std::ptrdiff_t>(50, std::ssize(everything)));
}

template <class Creator>
void BM_TileCreatorSave(benchmark::State& state) {
  addMainScreen();
  platform::foundation::LogCapture quiet;
  int saved = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto open = std::make_unique<OpenCreatorOf<Creator>>();
    // Drained before timing starts, so work left over from opening the creator is not charged to
    // the save, whose own drain below is timed.
    platform::services::MainQueue::main().runUntilIdle();
    open->creator->basics.name = "Bench Tile " + std::to_string(saved++);
    fillTile(*open->creator);
    state.ResumeTiming();
    open->creator->validateCreation();
    platform::services::MainQueue::main().runUntilIdle();
    state.PauseTiming();
    open.reset();
    state.ResumeTiming();
  }
}
BENCHMARK_TEMPLATE(BM_TileCreatorSave, CustomRollTableVC)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_TileCreatorSave, CustomInformationTableVC)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_TileCreatorSave, CustomCompendiumGroupVC)->Unit(benchmark::kMillisecond);

// The feature creator holding 40 effects (20 charges and 20 hit points effects, one per level) as a
// feature or as a feat: opened to its first frame, its review rebuilt, and saved.
struct OpenFeatureCreator {
  // The feature type goes into the creator's constructor, which is why the member has no default
  // initializer. The values are set before the creator is shown, so the first layout already has
  // all the effects and no reload is needed.
  OpenFeatureCreator(quorin::DnDFeatureType type, const std::string& name)
      : creator(std::make_shared<NCustomFeatureCreationVC>(type)) {
    creator->values.name = name;
    creator->values.content = "Forty effects.";
    creator->values.kinds = {CFPages::charges, CFPages::hitpoints};
    // Two effects per level over 20 levels make the 40. Both kinds are also listed in `kinds`
    // above, so the lists of effects and the chosen kinds agree.
    for (std::int64_t level = 1; level <= 20; ++level) {
      creator->values.effects.charges.push_back(std::make_shared<quorin::VLSECharges>(level));
      creator->values.effects.hitpoints.push_back(std::make_shared<quorin::VLSEHitpoints>(level));
    }
    navigation = std::make_shared<platform::ui::NavigationController>(creator);
    window.setRootViewController(navigation);
    window.makeKeyAndVisible();
    window.layoutIfNeeded();
    // Part of the constructor, so the opening benchmark times the queued work too, while the
    // review and save benchmarks start with that work already done.
    platform::services::MainQueue::main().runUntilIdle();
  }
  platform::ui::Window window{platform::graphics::Size{1024, 1366}};
  std::shared_ptr<NCustomFeatureCreationVC> creator;
  std::shared_ptr<platform::ui::NavigationController> navigation;
};

void BM_FeatureCreatorOpenWith40Effects(benchmark::State& state) {
  benchStore();
  // Argument 0 measures a leveled feature and 1 a feat, with the same 40 effects in both.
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
    platform::services::MainQueue::main().runUntilIdle();
    state.PauseTiming();
    open.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_FeatureCreatorSaveWith40Effects)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The selection-group creator holding a group of 60 plain options: opened with them in its list,
// the options page turned to, and the save with its name check against every group.
constexpr int kSelectionGroupOptions = 60;

struct OpenSelectionGroupCreator {
  explicit OpenSelectionGroupCreator(const std::string& name) {
    // The group is filled before the creator goes into a window, so there is no second layout,
    // unlike the race and subrace creators.
    creator->tempName = name;
    creator->tempGroupType = quorin::DnDFeatureGroupType::simple;
    for (int index = 0; index < kSelectionGroupOptions; ++index) {
      // An option is made in two steps: an entry of the group's type first, then its content
      // through `back()`, which refers to the entry just added. The entry's type has to match the
      // member that is filled, here `simple`.
      creator->tempGroupItems.emplace_back(quorin::DnDFeatureGroupType::simple);
      creator->tempGroupItems.back().simple =
          quorin::VLSimpleSelectionGroupItem("Option " + std::to_string(index), "Bench content.");
    }
    navigation = std::make_shared<platform::ui::NavigationController>(creator);
    window.setRootViewController(navigation);
    window.makeKeyAndVisible();
    window.layoutIfNeeded();
  }
  platform::ui::Window window{platform::graphics::Size{1024, 1366}};
  std::shared_ptr<CustomFeatureGroupCreationVC> creator = std::make_shared<CustomFeatureGroupCreationVC>();
  std::shared_ptr<platform::ui::NavigationController> navigation;
};

void BM_SelectionGroupCreatorOpenWith60Options(benchmark::State& state) {
  benchStore();
  for (auto _ : state) {
    auto open = std::make_unique<OpenSelectionGroupCreator>("Bench Group");
    benchmark::DoNotOptimize(open->creator->vloPages);
    state.PauseTiming();
    open.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_SelectionGroupCreatorOpenWith60Options)->Unit(benchmark::kMillisecond);

void BM_SelectionGroupCreatorOptionsPageTurn(benchmark::State& state) {
  benchStore();
  platform::ui::TestClock clock;
  OpenSelectionGroupCreator open("Bench Group");
  // Puts the options into the panes before the loop, so the turns measure moving to a filled page
  // and not the filling.
  open.creator->fillPanes();
  int turn = 0;
  for (auto _ : state) {
    open.creator->goToPage(turn++ % 2 == 0 ? "groupSelection" : "name");
    open.window.layoutIfNeeded();
    state.PauseTiming();
    clock.advance(kAnimationsDone);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_SelectionGroupCreatorOptionsPageTurn)->Unit(benchmark::kMillisecond);

void BM_SelectionGroupCreatorSaveWith60Options(benchmark::State& state) {
  benchStore();
  platform::foundation::LogCapture quiet;
  int saved = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto open = std::make_unique<OpenSelectionGroupCreator>("Bench Group " + std::to_string(saved++));
    state.ResumeTiming();
    open->creator->validateCreation();
    platform::services::MainQueue::main().runUntilIdle();
    state.PauseTiming();
    open.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_SelectionGroupCreatorSaveWith60Options)->Unit(benchmark::kMillisecond);

// The subrace creator with 20 features and a parent race: opened and filled to its first frame,
// and the save with its name check against every subrace.
struct OpenSubraceCreator {
  explicit OpenSubraceCreator(const std::string& name) {
    navigation = std::make_shared<platform::ui::NavigationController>(creator);
    window.setRootViewController(navigation);
    window.makeKeyAndVisible();
    window.layoutIfNeeded();
    static const UVLFeatureContainerList features = [] {
      UVLFeatureContainerList all = UVLFeatureContainer::allFeatures(false);
      all.resize(std::min<std::size_t>(all.size(), 20));
      return all;
    }();
    // The first race in the list serves as the parent, so the list must not be empty. It is looked
    // up once and shared by later constructions.
    static const std::shared_ptr<UVLRace> parent = UVLRace::allRaces(true, false, false).front();
    creator->tempName = name;
    creator->tempFeatures = features;
    creator->tempRace = *parent;
    creator->movementWrapper->movement = {30, -1, -1, -1, -1, -1};
    creator->reloadAllPanes();
    window.layoutIfNeeded();
  }
  platform::ui::Window window{platform::graphics::Size{1024, 1366}};
  std::shared_ptr<NCustomSubraceCreationVC> creator = std::make_shared<NCustomSubraceCreationVC>();
  std::shared_ptr<platform::ui::NavigationController> navigation;
};

void BM_SubraceCreatorOpenWith20Features(benchmark::State& state) {
  benchStore();
  for (auto _ : state) {
    auto open = std::make_unique<OpenSubraceCreator>("Bench Kin");
    benchmark::DoNotOptimize(open->creator->vloPages);
    state.PauseTiming();
    open.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_SubraceCreatorOpenWith20Features)->Unit(benchmark::kMillisecond);

void BM_SubraceCreatorSaveWith20Features(benchmark::State& state) {
  benchStore();
  platform::foundation::LogCapture quiet;
  int saved = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto open = std::make_unique<OpenSubraceCreator>("Bench Kin " + std::to_string(saved++));
    // The user saves from the review, long after the pages not shown yet were made.
    (void)platform::services::MainQueue::main().runIdleTasks();
    state.ResumeTiming();
    open->creator->validateCreation();
    platform::services::MainQueue::main().runUntilIdle();
    state.PauseTiming();
    open.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_SubraceCreatorSaveWith20Features)->Unit(benchmark::kMillisecond);

// The subclass creator over a stored subclass with 30 features and a spell list of its own of 60
// spells: opened and filled to its first frame, the review rebuilt, and the save with its name check
// and the write of every feature and spell reference.
CustomPSubclass* benchSubclassWithThirtyFeatures() {
  // Follows the pattern of `benchClassWithFortyFeatures`: written once, kept in the shared store,
  // and opened again and again by the subclass benchmarks.
  static CustomPSubclass* stored = nullptr;
  if (stored != nullptr) return stored;
  addDeitiesAndItems();
  SubclassValues values;
  values.name = "Bench Subclass";
  // The parent is found by name. The loop does not stop at a match, so if several classes had that
  // name the last one would be taken.
  for (const auto& candidate : UVLClass::allClasses(true, false, false))
    if (candidate && candidate->name() == "Druid") values.parentClass = *candidate;
  for (const auto& feature : UVLFeatureContainer::allFeatures(false))
    if (feature && feature->level() && values.features.size() < 30) values.features.push_back(feature);
  auto table = std::make_shared<quorin::VLSpellTable>();
  table->castingAbility = quorin::DnDStats::wisdom;
  // Sets the cantrips alone, by the formula the class uses (2 at level 1, 7 at level 20). Spells
  // known and slots keep the table's defaults, so this table is lighter than the one of the bench
  // class.
  for (std::int64_t level = 1; level <= 20; ++level)
    table->setCantrips(level, 2 + level / 4);
  values.spellcasting.isSpellCaster = true;
  values.spellcasting.spellTable = table;
  // Marks the subclass as having a spell list of its own, which the lines below fill with up to 60
  // spells. These are what give the save its spell references to write.
  values.spellcasting.hasCustomSpellList = true;
  auto spells = allSpells(true, false);
  spells.resize(std::min<std::size_t>(spells.size(), 60));
  values.spellcasting.customSpellList = spells;
  auto made = mastermind(nullptr, values);
  if (!made) std::abort();
  stored = *made;
  return stored;
}

struct OpenSubclassCreator {
  // Works as `OpenClassCreator` does: the stored subclass is set as `previous` before the creator
  // is shown, and `settle` decides whether the pages not yet made are made now.
  explicit OpenSubclassCreator(bool settle = true) {
    creator->previous = benchSubclassWithThirtyFeatures();
    navigation = std::make_shared<platform::ui::NavigationController>(creator);
    window.setRootViewController(navigation);
    window.makeKeyAndVisible();
    window.layoutIfNeeded();
    if (settle) (void)platform::services::MainQueue::main().runIdleTasks();
  }
  platform::ui::Window window{platform::graphics::Size{1024, 1366}};
  std::shared_ptr<NewCustomSubclassCreationVC> creator = std::make_shared<NewCustomSubclassCreationVC>();
  std::shared_ptr<platform::ui::NavigationController> navigation;
};

void BM_SubclassCreatorOpenFullSubclass(benchmark::State& state) {
  benchSubclassWithThirtyFeatures();
  platform::foundation::LogCapture quiet;
  for (auto _ : state) {
    OpenSubclassCreator open;
    benchmark::DoNotOptimize(open.creator->vloPages);
  }
}
BENCHMARK(BM_SubclassCreatorOpenFullSubclass)->Unit(benchmark::kMillisecond);

void BM_SubclassCreatorReview(benchmark::State& state) {
  platform::foundation::LogCapture quiet;
  OpenSubclassCreator open;
  for (auto _ : state)
    open.creator->refreshReview();
}
BENCHMARK(BM_SubclassCreatorReview)->Unit(benchmark::kMillisecond);

void BM_SubclassCreatorSaveFullSubclass(benchmark::State& state) {
  platform::foundation::LogCapture quiet;
  for (auto _ : state) {
    state.PauseTiming();
    // Opened and settled while timing is paused, so the save does not include making pages. Every
    // iteration writes the same stored subclass over again.
    auto open = std::make_unique<OpenSubclassCreator>();
    state.ResumeTiming();
    open->creator->validateCreation();
    platform::services::MainQueue::main().runUntilIdle();
    state.PauseTiming();
    open.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_SubclassCreatorSaveFullSubclass)->Unit(benchmark::kMillisecond);

// Pages are made when first reached, the others one per idle turn of the main queue after the first
// frame. The edited class and subclass to their first frame (the benchmarks above also run the
// idle turns until every page is made); the race and the monster opened and settled, every page
// made; and one page made when the user turns to it before its turn came.
void BM_ClassCreatorFirstFrameFullClass(benchmark::State& state) {
  benchClassWithFortyFeatures();
  platform::foundation::LogCapture quiet;
  for (auto _ : state) {
    // Passing false leaves the other pages unmade, so the timed part ends at the first frame. They
    // are made afterwards while timing is paused, so that nothing from this creator is still
    // waiting when the next iteration is timed.
    auto open = std::make_unique<OpenClassCreator>(false);
    benchmark::DoNotOptimize(open->creator->vloPages);
    state.PauseTiming();
    (void)platform::services::MainQueue::main().runIdleTasks();
    open.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_ClassCreatorFirstFrameFullClass)->Unit(benchmark::kMillisecond);

void BM_SubclassCreatorFirstFrameFullSubclass(benchmark::State& state) {
  benchSubclassWithThirtyFeatures();
  platform::foundation::LogCapture quiet;
  for (auto _ : state) {
    auto open = std::make_unique<OpenSubclassCreator>(false);
    benchmark::DoNotOptimize(open->creator->vloPages);
    state.PauseTiming();
    (void)platform::services::MainQueue::main().runIdleTasks();
    open.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_SubclassCreatorFirstFrameFullSubclass)->Unit(benchmark::kMillisecond);

void BM_RaceCreatorOpenAndSettleWith20Features(benchmark::State& state) {
  benchStore();
  for (auto _ : state) {
    // This constructor does not run the idle tasks itself, so the timed part adds them by hand.
    // The layout after them takes in the pages they made.
    auto open = std::make_unique<OpenRaceCreator>("Bench Folk", true);
    (void)platform::services::MainQueue::main().runIdleTasks();
    open->window.layoutIfNeeded();
    state.PauseTiming();
    open.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_RaceCreatorOpenAndSettleWith20Features)->Unit(benchmark::kMillisecond);

void BM_MonsterCreatorOpenAndSettleWith30Actions(benchmark::State& state) {
  benchStore();
  for (auto _ : state) {
    auto open = std::make_unique<OpenMonsterCreator>("Bench Wyrm", 30);
    (void)platform::services::MainQueue::main().runIdleTasks();
    open->window.layoutIfNeeded();
    state.PauseTiming();
    open.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_MonsterCreatorOpenAndSettleWith30Actions)->Unit(benchmark::kMillisecond);

// The features page of a race with 20 features, made and filled when reached.
void BM_RaceCreatorPageMadeWhenReached(benchmark::State& state) {
  benchStore();
  for (auto _ : state) {
    state.PauseTiming();
    auto open = std::make_unique<OpenRaceCreator>("Bench Folk", true);
    // The index is looked up before timing resumes, so only the page itself is measured. If there
    // were no page of that name, `value_or` would fall back to the first page.
    const auto features = open->creator->pageIndex("features");
    state.ResumeTiming();
    benchmark::DoNotOptimize(open->creator->vloPages->getPageAt(features.value_or(0)));
    state.PauseTiming();
    (void)platform::services::MainQueue::main().runIdleTasks();
    open.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_RaceCreatorPageMadeWhenReached)->Unit(benchmark::kMillisecond);

// A tap right after a creator opened, while its other pages are still to be made: the turn the tap
// may land behind (its due tasks and one idle share of the pages made ahead) and the tap on the page
// control's next arrow, served and laid out (goal: a frame, 16.7 ms). The queue's time stands still, as in a
// replayed scenario, so that only the wall clock can end a share.
template <class Opened>
void tapRightAfterOpening(benchmark::State& state, const std::function<std::unique_ptr<Opened>()>& open) {
  benchStore();
  platform::foundation::LogCapture quiet;
  using Clock = std::chrono::steady_clock;
  // These two sums split the timed part at the tap. The benchmark's own time covers both parts
  // together, which would hide whether the wait before the tap or the tap itself is the slow one.
  double turns = 0;
  double taps = 0;
  (void)platform::services::MainQueue::main().runIdleTasks(); // what the benchmarks before left
  for (auto _ : state) {
    state.PauseTiming();
    // Made before the creator opens and destroyed at the end of the iteration, so the queue's time
    // stands still for the whole life of the creator.
    platform::services::VirtualClock still;
    // The opening is not timed. It has to leave the other pages unmade, which holds for the race
    // and monster openers below since neither runs the idle tasks; an opener that settles would
    // leave nothing for the tap to wait behind.
    auto opened = open();
    state.ResumeTiming();
    const auto start = Clock::now();
    // The turn's due tasks go first: an idle turn waits for them.
    (void)platform::services::MainQueue::main().runDueTasks();
    (void)platform::services::MainQueue::main().runIdleTurn();
    // One reading ends the first part and starts the second, so no time is lost or counted twice
    // between them.
    const auto tapped = Clock::now();
    platform::ui::input::tap(*opened->creator->vloPages->slider->rightButton);
    opened->window.layoutIfNeeded();
    turns += std::chrono::duration<double, std::milli>(tapped - start).count();
    taps += std::chrono::duration<double, std::milli>(Clock::now() - tapped).count();
    state.PauseTiming();
    (void)platform::services::MainQueue::main().runIdleTasks();
    // The queue is drained once before the creator is destroyed and once after, so neither its
    // unmade pages nor anything its closing queues is left for the next iteration's turn.
    opened.reset();
    (void)platform::services::MainQueue::main().runIdleTasks();
    state.ResumeTiming();
  }
  // `kAvgIterations` divides the sum by the number of iterations, so the counter shows
  // milliseconds per opening: a sum of 30 ms over 10 iterations is reported as 3.
  state.counters["turn_ms"] = benchmark::Counter(turns, benchmark::Counter::kAvgIterations);
  state.counters["tap_ms"] = benchmark::Counter(taps, benchmark::Counter::kAvgIterations);
}

void BM_RaceCreatorTapRightAfterOpeningWith20Features(benchmark::State& state) {
  // The type is named outright because it cannot be deduced from a lambda that still has to be
  // converted to a `std::function`.
  tapRightAfterOpening<OpenRaceCreator>(state,
                                        [] { return std::make_unique<OpenRaceCreator>("Bench Folk", true); });
}
BENCHMARK(BM_RaceCreatorTapRightAfterOpeningWith20Features)->Unit(benchmark::kMillisecond);

void BM_MonsterCreatorTapRightAfterOpeningWith30Actions(benchmark::State& state) {
  tapRightAfterOpening<OpenMonsterCreator>(
      state, [] { return std::make_unique<OpenMonsterCreator>("Bench Wyrm", 30); });
}
BENCHMARK(BM_MonsterCreatorTapRightAfterOpeningWith30Actions)->Unit(benchmark::kMillisecond);

} // namespace
