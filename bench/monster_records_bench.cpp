// The built-in monsters on the compendium's hot path: building every stat block, and the name
// search that the compendium runs on each typed letter.

#include "framework/data/monsters/dnd_monster.h"
#include "framework/models/vl_monster.h"
#include "platform/foundation/text.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

using quorin::DnDMonster;

void BM_BuildAllMonsterRecords(benchmark::State& state) {
  for (auto _ : state) {
    for (DnDMonster monster : DnDMonster::allCases()) {
      quorin::VLMonster record = monster.object();
      benchmark::DoNotOptimize(record);
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(DnDMonster::allCases().size()));
}
BENCHMARK(BM_BuildAllMonsterRecords)->Unit(benchmark::kMillisecond);

std::vector<std::string> lowerCasedNames() {
  std::vector<std::string> names;
  names.reserve(DnDMonster::allCases().size());
  for (DnDMonster monster : DnDMonster::allCases())
    names.push_back(platform::foundation::lowercased(monster.name()));
  return names;
}

// What a search box does on each typed letter: the monsters whose name holds the typed text in any
// letter case, over the lower-cased names that the list keeps while it is shown.
void BM_SearchMonsterNames(benchmark::State& state) {
  const std::vector<std::string> names = lowerCasedNames();
  const std::string typed = platform::foundation::lowercased("Dragon");
  for (auto _ : state) {
    std::vector<DnDMonster> found;
    for (std::size_t position = 0; position < names.size(); ++position) {
      if (names[position].find(typed) != std::string::npos) found.push_back(DnDMonster::allCases()[position]);
    }
    benchmark::DoNotOptimize(found);
  }
}
BENCHMARK(BM_SearchMonsterNames)->Unit(benchmark::kMicrosecond);

// What opening the list costs before the first search: every name, lower-cased.
void BM_PrepareMonsterNamesForSearch(benchmark::State& state) {
  for (auto _ : state) {
    std::vector<std::string> names = lowerCasedNames();
    benchmark::DoNotOptimize(names);
  }
}
BENCHMARK(BM_PrepareMonsterNamesForSearch)->Unit(benchmark::kMicrosecond);

// A whole-name look-up, as a content file's monster reference is read back.
void BM_FindMonsterByName(benchmark::State& state) {
  benchmark::DoNotOptimize(quorin::monster("wolf"));
  for (auto _ : state)
    benchmark::DoNotOptimize(quorin::monster("Tyrannosaurus Rex"));
}
BENCHMARK(BM_FindMonsterByName)->Unit(benchmark::kMicrosecond);

} // namespace
