// Every stored filter's full pass: every built-in spell, monster, item and feature plus 1,000
// home-made objects in a fresh store, narrowed by a typical selection and sorted.

#include "app/services/filters/vl_filter_compendium.h"
#include "app/services/filters/vl_filter_equipment.h"
#include "app/services/filters/vl_filter_features.h"
#include "app/services/filters/vl_filter_monsters.h"
#include "app/services/filters/vl_filter_spells.h"
#include "app/store/core_data_stack.h"
#include "app/store/velmora_model.h"
#include "app/universal/equipment/equipment_lists.h"
#include "app/universal/equipment/uvl_equipment.h"
#include "app/universal/monsters/monster_lists.h"
#include "app/universal/monsters/uvl_monster.h"
#include "app/universal/object/content_lists.h"
#include "app/universal/object/uvl_object.h"
#include "app/universal/spells/spell_lists.h"
#include "app/universal/spells/uvl_spell.h"
#include "platform/services/main_queue.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

using namespace velmora;

// The setters return a status instead of stopping by themselves. Each one in the setup goes
// through here, since a change that failed unnoticed would leave the figures measured on different
// data.
void mustSucceed(const platform::foundation::Status& status) {
  platform::foundation::checkSucceeded(status, "a bench setup change");
}

// A store of its own with 250 home-made spells, monsters, features and weapons.
class BenchStore {
public:
  BenchStore() {
    // The process id keeps two runs at the same time out of each other's folder; a leftover folder
    // of an earlier process with the same id is cleared before the store is opened.
    folder_ =
        std::filesystem::temp_directory_path() / ("compendium_filters_bench_" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    auto container = openVelmoraStore((folder_ / "VelmoraDM.sqlite").string());
    if (!container) std::abort();
    // Has to come before `viewContext()` is asked for below: the context is taken from whichever
    // container is installed, so the inserts would otherwise go to the previous store.
    previous_ = CoreDataStack::replacePersistentContainer(std::move(*container));
    auto& context = CoreDataStack::persistentContainer().viewContext();
    // The remainders spread the values evenly, which fixes how many home-made objects match the
    // selections below. Levels 1 and 3 fall on odd indexes (illusion) and level 2 on even ones
    // (evocation), so of the spells only the 25 of level 2 have both a selected level and a
    // selected school. Challenge ratings 1 to 5 come up 13 times each, so 65 monsters have a
    // selected rating.
    for (int index = 0; index < 250; ++index) {
      const std::string suffix = " " + std::to_string(index);
      auto* spell = context.insert<CustomPSpell>();
      mustSucceed(spell->setName("Home spell" + suffix));
      mustSucceed(spell->setLevel(index % 10));
      mustSucceed(spell->setSchool(std::string(index % 2 == 0 ? "evocation" : "illusion")));
      auto* monster = context.insert<CustomPMonster>();
      mustSucceed(monster->setName("Home monster" + suffix));
      mustSucceed(monster->setChallengeRating(index % 20));
      mustSucceed(monster->setRace(std::string("beast")));
      mustSucceed(monster->setSize(std::string("medium")));
      auto* feature = context.insert<CustomPFeature>();
      mustSucceed(feature->setName("Home feature" + suffix));
      mustSucceed(feature->setType(std::string("leveledFeature")));
      // Levels run from 1 to 20, with no level 0; levels 1 to 5 come up 13 times each, 65 features
      // in all.
      mustSucceed(feature->setLevel(1 + index % 20));
      mustSucceed(context.insert<CustomPWeapon>()->setName("Home weapon" + suffix));
    }
    if (!CoreDataStack::saveContext()) std::abort();
  }
  ~BenchStore() {
    // The previous container goes back first, so the bench store is no longer the installed one
    // when its files are deleted.
    CoreDataStack::replacePersistentContainer(std::move(previous_));
    std::filesystem::remove_all(folder_);
  }

private:
  std::filesystem::path folder_;
  // Held from the constructor to the destructor, which puts it back.
  std::unique_ptr<platform::store::PersistentContainer> previous_;
};

// Built by the first benchmark that asks and shared by the rest, so any of them can run alone.
// Each calls it before its loop, which keeps the setup out of the timing.
BenchStore& benchStore() {
  static BenchStore store;
  return store;
}

void BM_SpellFilter(benchmark::State& state) {
  // Called for its effect alone: it installs the store that the lists are then read from.
  benchStore();
  // Fetched once, outside the loop, so the time is that of the filter and not of the fetch. Each
  // pass starts again from this same full list.
  const std::vector<UVLSpell> spells = allSpells(true, true);
  SpellFilterSelection selection;
  selection.levels = {1, 2, 3};
  selection.schools = {quorin::DnDSpellSchools::evocation, quorin::DnDSpellSchools::abjuration};
  selection.levelForward = false;
  std::size_t kept = 0;
  for (auto _ : state) {
    const auto filtered = VLFilterSpells::filtered(spells, selection);
    // Overwritten by each pass, not summed, so the counter shows what one pass keeps.
    kept = filtered.size();
    benchmark::DoNotOptimize(filtered);
  }
  state.counters["spells"] = static_cast<double>(spells.size());
  state.counters["kept"] = static_cast<double>(kept);
}
BENCHMARK(BM_SpellFilter)->Unit(benchmark::kMillisecond);

void BM_MonsterFilter(benchmark::State& state) {
  benchStore();
  const UVLMonsterList monsters = allMonsters();
  MonsterFilterOptions options;
  options.challengeRatings = {1, 2, 3, 4, 5};
  options.sizes = {quorin::DnDSizes::medium, quorin::DnDSizes::large};
  options.sources = {quorin::DnDSourceType::canon, quorin::DnDSourceType::homebrew};
  std::size_t kept = 0;
  for (auto _ : state) {
    // The result arrives in a callback, so its size is carried out through a reference to `kept`,
    // which is declared outside the loop and read after it.
    VLFilterMonsters::applyFilter(options, monsters,
                                  [&kept](const UVLObjectList& objects) { kept = objects.size(); });
  }
  state.counters["monsters"] = static_cast<double>(monsters.size());
  state.counters["kept"] = static_cast<double>(kept);
}
BENCHMARK(BM_MonsterFilter)->Unit(benchmark::kMillisecond);

void BM_EquipmentFilter(benchmark::State& state) {
  benchStore();
  const std::vector<UVLEquipment> equipment = allEquipment(true, true, true, true);
  EquipmentFilterSelection selection;
  selection.types = {quorin::DnDEquipmentType::weapon, quorin::DnDEquipmentType::magicItem};
  selection.rarities = {quorin::DnDRarity::common, quorin::DnDRarity::rare};
  std::size_t kept = 0;
  for (auto _ : state) {
    const UVLObjectList objects = VLFilterEquipment::filterEquipment(selection, equipment);
    kept = objects.size();
    benchmark::DoNotOptimize(objects);
  }
  state.counters["equipment"] = static_cast<double>(equipment.size());
  state.counters["kept"] = static_cast<double>(kept);
}
BENCHMARK(BM_EquipmentFilter)->Unit(benchmark::kMillisecond);

void BM_FeatureFilter(benchmark::State& state) {
  benchStore();
  // The mixed list of all objects, not features alone, so the pass also pays for turning down the
  // other kinds.
  const UVLObjectList objects = allObjects();
  FeatureFilterOptions options;
  options.levels = {1, 2, 3, 4, 5};
  options.types = {quorin::DnDFeatureType::leveledFeature, quorin::DnDFeatureType::feat};
  std::size_t kept = 0;
  for (auto _ : state) {
    VLFilterFeatures::applyFilter(options, objects,
                                  [&kept](const UVLObjectList& filtered) { kept = filtered.size(); });
  }
  state.counters["objects"] = static_cast<double>(objects.size());
  state.counters["kept"] = static_cast<double>(kept);
}
BENCHMARK(BM_FeatureFilter)->Unit(benchmark::kMillisecond);

void BM_CompendiumFilter(benchmark::State& state) {
  benchStore();
  const UVLObjectList objects = allObjects();
  VLFilterCompendium filter;
  filter.apply({}, [](const UVLObjectList&) {});
  // Runs whatever is waiting on the main queue before the selection is saved and the timing
  // starts, so none of it falls into the loop.
  platform::services::MainQueue::main().runUntilIdle();
  // The flags count by position: two of 16 kinds are on, and all of the 36 letters but the first.
  // A change of order in the filter would change what is measured here without a compile error.
  std::vector<bool> kinds(16, false);
  kinds[9] = kinds[14] = true;
  std::vector<bool> letters(36, true);
  letters[0] = false;
  // `applyFilter` below is given only the objects, so the selection has to be saved in the filter
  // beforehand.
  filter.saveCompendiumFilter({kinds, std::vector<bool>(4), letters, true});
  std::size_t kept = 0;
  for (auto _ : state) {
    const UVLObjectList filtered = filter.applyFilter(objects);
    kept = filtered.size();
    benchmark::DoNotOptimize(filtered);
  }
  state.counters["objects"] = static_cast<double>(objects.size());
  state.counters["kept"] = static_cast<double>(kept);
}
BENCHMARK(BM_CompendiumFilter)->Unit(benchmark::kMillisecond);

} // namespace
