// The spell lists as pickers and the importer use them: every spell built and sorted, with and
// without 500 stored spells, and a look-up of a few names over the whole list.

#include "app/store/core_data_stack.h"
#include "app/store/velmora_model.h"
#include "app/universal/spells/spell_lists.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace velmora;

// An in-memory store holding `count` saved spells, installed as the program's store while alive.
class StoreWithSpells {
public:
  explicit StoreWithSpells(int count) {
    auto opened = openVelmoraStore(":memory:");
    if (!opened) std::abort();
    previous_ = CoreDataStack::replacePersistentContainer(std::move(*opened));
    auto& context = CoreDataStack::persistentContainer().viewContext();
    for (int index = 0; index < count; ++index)
      platform::foundation::checkSucceeded(
          context.insert<CustomPSpell>()->setName("Home-made spell " + std::to_string(index)),
          "a bench setup change");
    if (!CoreDataStack::saveContext()) std::abort();
  }
  ~StoreWithSpells() { CoreDataStack::replacePersistentContainer(std::move(previous_)); }

private:
  std::unique_ptr<platform::store::PersistentContainer> previous_;
};

void BM_AllBuiltInSpells(benchmark::State& state) {
  StoreWithSpells store(0);
  for (auto _ : state)
    benchmark::DoNotOptimize(allSpells(true, false));
}
BENCHMARK(BM_AllBuiltInSpells)->Unit(benchmark::kMicrosecond);

void BM_AllSpellsWithStored(benchmark::State& state) {
  StoreWithSpells store(static_cast<int>(state.range(0)));
  for (auto _ : state)
    benchmark::DoNotOptimize(allSpells(true, true));
}
BENCHMARK(BM_AllSpellsWithStored)->Arg(0)->Arg(500)->Unit(benchmark::kMicrosecond);

// The importer's shape: the names of a class's spell list looked up in every spell.
void BM_SpellsNamed(benchmark::State& state) {
  StoreWithSpells store(500);
  std::vector<std::string> names{"fireball", "Magic Missile", " bless ", "Home-made spell 250",
                                 "No Such Spell"};
  for (int index = 0; index < state.range(0); ++index)
    names.push_back("Home-made spell " + std::to_string(index));
  for (auto _ : state)
    benchmark::DoNotOptimize(spells(names));
}
BENCHMARK(BM_SpellsNamed)->Arg(0)->Arg(100)->Unit(benchmark::kMicrosecond);

} // namespace
