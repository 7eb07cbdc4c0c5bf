// The initiative list of a combat of 60 participants in a tablet-sized window: a turn finished
// (re-sort, write-through and save, redraw), a new round started, and damage applied to one
// (goal: 8 ms each).

#include "app/store/core_data_stack.h"
#include "app/store/velmora_model.h"
#include "app/tracker/initiative_tracker_vc.h"
#include "app/universal/initiative/initiative_participant.h"
#include "platform/foundation/log.h"
#include "platform/ui/table_view.h"
#include "platform/ui/window.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

using namespace velmora;

constexpr int kParticipants = 60;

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
    for (int index = 0; index < kParticipants; ++index)
      InitiativeParticipant participant({.name = "Combatant " + std::to_string(index),
                                         .initiative = index % 23,
                                         .colorIndex = index % 30,
                                         .state = true,
                                         .conditions = {quorin::DnDConditions::prone},
                                         .hitpoints = 40,
                                         .armorClass = 14},
                                        session);
    if (!CoreDataStack::saveContext()) std::abort();
  }
  ~BenchStore() {
    CoreDataStack::replacePersistentContainer(std::move(previous_));
    std::filesystem::remove_all(folder_);
  }

  Session* session = nullptr;

private:
  std::filesystem::path folder_;
  std::unique_ptr<platform::store::PersistentContainer> previous_;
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

} // namespace
