// The built-in equipment on the compendium's hot path: building every record, and the name search
// that the compendium runs on each typed letter.

#include "framework/data/equipment/dnd_equipment.h"
#include "framework/models/vl_equipment.h"
#include "platform/foundation/text.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

using quorin::DnDEquipment;

void BM_BuildAllEquipmentRecords(benchmark::State& state) {
  for (auto _ : state) {
    for (DnDEquipment item : DnDEquipment::allCases()) {
      quorin::VLEquipment record = item.object();
      benchmark::DoNotOptimize(record);
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(DnDEquipment::allCases().size()));
}
BENCHMARK(BM_BuildAllEquipmentRecords)->Unit(benchmark::kMillisecond);

std::vector<std::string> lowerCasedNames() {
  std::vector<std::string> names;
  names.reserve(DnDEquipment::allCases().size());
  for (DnDEquipment item : DnDEquipment::allCases())
    names.push_back(platform::foundation::lowercased(item.proper()));
  return names;
}

// What a search box does on each typed letter: the items whose name holds the typed text in any
// letter case, over the lower-cased names that the list keeps while it is shown.
void BM_SearchEquipmentNames(benchmark::State& state) {
  const std::vector<std::string> names = lowerCasedNames();
  const std::string typed = platform::foundation::lowercased("Sword");
  for (auto _ : state) {
    std::vector<DnDEquipment> found;
    for (std::size_t position = 0; position < names.size(); ++position) {
      if (names[position].find(typed) != std::string::npos)
        found.push_back(DnDEquipment::allCases()[position]);
    }
    benchmark::DoNotOptimize(found);
  }
}
BENCHMARK(BM_SearchEquipmentNames)->Unit(benchmark::kMicrosecond);

// What opening the list costs before the first search: every display name, lower-cased.
void BM_PrepareEquipmentNamesForSearch(benchmark::State& state) {
  for (auto _ : state) {
    std::vector<std::string> names = lowerCasedNames();
    benchmark::DoNotOptimize(names);
  }
}
BENCHMARK(BM_PrepareEquipmentNamesForSearch)->Unit(benchmark::kMicrosecond);

// The search keywords of every item, which the compendium's filter reads per item.
void BM_AllEquipmentKeywords(benchmark::State& state) {
  for (auto _ : state) {
    for (DnDEquipment item : DnDEquipment::allCases()) {
      std::vector<std::string> words = item.keywords();
      benchmark::DoNotOptimize(words);
    }
  }
}
BENCHMARK(BM_AllEquipmentKeywords)->Unit(benchmark::kMicrosecond);

} // namespace
