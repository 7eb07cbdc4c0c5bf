// The initiative list of a combat of 60 participants in a tablet-sized window: a turn finished
// (re-sort, write-through and save, redraw), a new round started, and damage applied to one
// (goal: 8 ms each). Then the tracker's actions on combats of 60, 600 and 6,000 participants without
// the screen: a new round and an initiative roll (one save each, whatever the size), and 300
// ungrouped goblins added.

#include "app/services/initiative/initiative_combat.h"
#include "app/services/initiative/initiative_participant.h"
#include "app/store/core_data_stack.h"
#include "app/store/store_edit.h"
#include "app/store/velmora_model.h"
#include "app/tracker/initiative_tracker_vc.h"
#include "framework/data/monsters/dnd_monster.h"
#include "platform/foundation/log.h"
#include "platform/foundation/random_source.h"
#include "platform/ui/table_view.h"
#include "platform/ui/window.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

using namespace velmora;

constexpr int kParticipants = 60;

// One save for the whole combat, so that setting up 6,000 rows is not 6,000 saves.
void addCombatants(Session* session, int count) {
  StoreEdit edit("setting up a combat");
  for (int index = 0; index < count; ++index)
    InitiativeParticipant participant({.name = "Combatant " + std::to_string(index),
                                       .initiative = index % 23,
                                       .colorIndex = index % 30,
                                       .state = true,
                                       .conditions = {quorin::DnDConditions::prone},
                                       .hitpoints = 40,
                                       .armorClass = 14},
                                      session);
  if (!edit.commit()) std::abort();
}

// A store of its own with one session holding the combat.
class BenchStore {
public:
  BenchStore() {
    folder_ =
        std::filesystem::temp_directory_path() / ("initiative_tracker_bench_" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    auto container = openVelmoraStore((folder_ / "VelmoraDM.sqlite").string());
    if (!container) std::abort();
    previous_ = CoreDataStack::replacePersistentContainer(std::move(*container));
    session = CoreDataStack::persistentContainer().viewContext().insert<Session>();
    addCombatants(session, kParticipants);
    if (!CoreDataStack::saveContext()) std::abort();
  }
  /// A session of its own with `count` participants, made once per size.
  Session* sessionOf(int count) {
    Session*& made = sessions_[count];
    if (made != nullptr) return made;
    made = CoreDataStack::persistentContainer().viewContext().insert<Session>();
    addCombatants(made, count);
    if (!CoreDataStack::saveContext()) std::abort();
    return made;
  }
  ~BenchStore() {
    CoreDataStack::replacePersistentContainer(std::move(previous_));
    std::filesystem::remove_all(folder_);
  }

  Session* session = nullptr;

private:
  std::filesystem::path folder_;
  std::unique_ptr<platform::store::PersistentContainer> previous_;
  std::map<int, Session*> sessions_;
};

BenchStore& benchStore() {
  static BenchStore store;
  return store;
}

struct OpenTracker {
  OpenTracker() {
    list->load(benchStore().session, nullptr);
    window.setRootViewController(list);
    window.makeKeyAndVisible();
    window.layoutIfNeeded();
  }
  /// As the screen redraws after a change: the rows the change reached.
  void redraw() {
    list->showChanges();
    window.layoutIfNeeded();
  }
  platform::ui::Window window{platform::graphics::Size{1024, 1366}};
  std::shared_ptr<InitiativeTrackerVC> list = std::make_shared<InitiativeTrackerVC>();
};

void BM_FinishTurnOf60(benchmark::State& state) {
  OpenTracker open;
  for (auto _ : state) {
    if (!open.list->combat().anyToAct()) {
      state.PauseTiming();
      open.list->combat().startNewRound();
      state.ResumeTiming();
    }
    open.list->combat().toggleFinished(0);
    open.redraw();
  }
}
BENCHMARK(BM_FinishTurnOf60)->Unit(benchmark::kMillisecond);

void BM_StartRoundOf60(benchmark::State& state) {
  OpenTracker open;
  platform::foundation::LogCapture quiet; // "right" for every round
  for (auto _ : state) {
    state.PauseTiming();
    for (const auto& participant : open.list->activeParticipants())
      participant->setState(false);
    open.list->combat().setCombatTime(0);
    state.ResumeTiming();
    open.list->startNewRound();
    open.window.layoutIfNeeded();
  }
}
BENCHMARK(BM_StartRoundOf60)->Unit(benchmark::kMillisecond);

void BM_DamageOneOf60(benchmark::State& state) {
  OpenTracker open;
  for (auto _ : state) {
    open.list->applyDamage(1, kParticipants / 2);
    open.window.layoutIfNeeded();
  }
}
BENCHMARK(BM_DamageOneOf60)->Unit(benchmark::kMillisecond);

void BM_StartRoundOfCombat(benchmark::State& state) {
  InitiativeCombat combat(benchStore().sessionOf(static_cast<int>(state.range(0))));
  for (auto _ : state) {
    state.PauseTiming();
    for (const auto& participant : combat.participants())
      participant->setState(false);
    combat.setCombatTime(0);
    state.ResumeTiming();
    combat.startNewRound();
  }
}
BENCHMARK(BM_StartRoundOfCombat)->Arg(60)->Arg(600)->Arg(6000)->Unit(benchmark::kMillisecond);

void BM_RollInitiativeOfCombat(benchmark::State& state) {
  InitiativeCombat combat(benchStore().sessionOf(static_cast<int>(state.range(0))));
  platform::foundation::SeededRandomSource random(7);
  for (auto _ : state)
    combat.rollInitiatives(random);
}
BENCHMARK(BM_RollInitiativeOfCombat)->Arg(60)->Arg(600)->Arg(6000)->Unit(benchmark::kMillisecond);

void BM_Add300UngroupedGoblins(benchmark::State& state) {
  InitiativeCombat combat(benchStore().sessionOf(1));
  auto goblin = std::make_shared<UVLMonster>();
  goblin->monster = quorin::DnDMonster::goblin;
  platform::foundation::LogCapture quiet;
  for (auto _ : state) {
    combat.addMonsters(goblin, 300, false, InitiativeCombat::HitPoints::average);
    state.PauseTiming();
    combat.clear();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_Add300UngroupedGoblins)->Unit(benchmark::kMillisecond);

} // namespace
