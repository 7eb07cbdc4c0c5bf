// The built-in features as the feature container and the compendium read them: every field of
// every feature, and every owner's list of features.

#include "framework/data/classes/dnd_features.h"
#include "framework/data/classes/feature_parent.h"
#include "framework/rules/dnd_duration.h"
#include "framework/rules/dnd_tags.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

using quorin::DnDFeatures;

// Each field is read by a separate call and handed over on its own, so the compiler can drop none
// of them. The time of one iteration is that of all these getters over all features.
void BM_BuildAllFeatureRecords(benchmark::State& state) {
  for (auto _ : state) {
    for (DnDFeatures feature : DnDFeatures::allCases()) {
      benchmark::DoNotOptimize(feature.proper());
      benchmark::DoNotOptimize(feature.level());
      benchmark::DoNotOptimize(feature.parents());
      benchmark::DoNotOptimize(feature.readable());
      benchmark::DoNotOptimize(feature.keywords());
      benchmark::DoNotOptimize(feature.tags());
      benchmark::DoNotOptimize(feature.featureType());
      benchmark::DoNotOptimize(feature.specialColor());
      benchmark::DoNotOptimize(feature.duration());
      benchmark::DoNotOptimize(feature.toggleable());
      benchmark::DoNotOptimize(feature.textbox());
    }
  }
  // Counts features, not fields: the eleven reads of one feature make one item.
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(DnDFeatures::allCases().size()));
}
BENCHMARK(BM_BuildAllFeatureRecords)->Unit(benchmark::kMillisecond);

// Works for any owner type with a static allCases() and a features() member, so the five owner
// types need no common base.
template <typename Owner>
void listFeaturesOfEvery() {
  for (Owner owner : Owner::allCases())
    benchmark::DoNotOptimize(owner.features());
}

void BM_FeaturesOfEveryOwner(benchmark::State& state) {
  // One iteration covers all five kinds of owner, so the reported time is their sum and does not
  // show which kind is the dearest.
  for (auto _ : state) {
    listFeaturesOfEvery<quorin::DnDClasses>();
    listFeaturesOfEvery<quorin::DnDSubclasses>();
    listFeaturesOfEvery<quorin::DnDRaces>();
    listFeaturesOfEvery<quorin::DnDSubraces>();
    listFeaturesOfEvery<quorin::DnDBackgrounds>();
  }
}
BENCHMARK(BM_FeaturesOfEveryOwner)->Unit(benchmark::kMicrosecond);

} // namespace
