// The built-in spells on the compendium's hot path: building every record, and the name search
// that the compendium runs on each typed letter.

#include "framework/data/spells/dnd_spells.h"
#include "framework/models/vl_spell.h"
#include "platform/foundation/text.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

using quorin::DnDSpells;

void BM_BuildAllSpellRecords(benchmark::State& state) {
  for (auto _ : state) {
    for (DnDSpells spell : DnDSpells::allCases()) {
      quorin::VLSpell record = spell.object();
      benchmark::DoNotOptimize(record);
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(DnDSpells::allCases().size()));
}
BENCHMARK(BM_BuildAllSpellRecords)->Unit(benchmark::kMillisecond);

std::vector<std::string> lowerCasedRecordNames() {
  std::vector<std::string> names;
  names.reserve(DnDSpells::allCases().size());
  for (DnDSpells spell : DnDSpells::allCases())
    names.push_back(platform::foundation::lowercased(spell.recordName()));
  return names;
}

// What a search box does on each typed letter: the spells whose name holds the typed text in any
// letter case, over the lower-cased names that the list keeps while it is shown.
void BM_SearchSpellNames(benchmark::State& state) {
  const std::vector<std::string> names = lowerCasedRecordNames();
  const std::string typed = platform::foundation::lowercased("Bolt");
  for (auto _ : state) {
    std::vector<DnDSpells> found;
    for (std::size_t position = 0; position < names.size(); ++position) {
      if (names[position].find(typed) != std::string::npos) found.push_back(DnDSpells::allCases()[position]);
    }
    benchmark::DoNotOptimize(found);
  }
}
BENCHMARK(BM_SearchSpellNames)->Unit(benchmark::kMicrosecond);

// What opening the list costs before the first search: every record name, lower-cased.
void BM_PrepareSpellNamesForSearch(benchmark::State& state) {
  for (auto _ : state) {
    std::vector<std::string> names = lowerCasedRecordNames();
    benchmark::DoNotOptimize(names);
  }
}
BENCHMARK(BM_PrepareSpellNamesForSearch)->Unit(benchmark::kMicrosecond);

} // namespace
