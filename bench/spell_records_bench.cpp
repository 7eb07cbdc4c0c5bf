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

// What a search box does: the spells whose record name holds the typed text, in any letter case.
void BM_SearchSpellNames(benchmark::State& state) {
  const std::string typed = platform::foundation::lowercased("Bolt");
  for (auto _ : state) {
    std::vector<DnDSpells> found;
    for (DnDSpells spell : DnDSpells::allCases()) {
      if (platform::foundation::lowercased(spell.recordName()).find(typed) != std::string::npos)
        found.push_back(spell);
    }
    benchmark::DoNotOptimize(found);
  }
}
BENCHMARK(BM_SearchSpellNames)->Unit(benchmark::kMicrosecond);

} // namespace
