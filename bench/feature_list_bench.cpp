// The list of every feature (358 built-in features, the feat and 1,000 home-made features of every
// kind) as the creators ask for it: built from the store with an empty cache, and served from a
// full cache. Each run ends when the list has been delivered on the main queue.

#include "app/store/core_data_stack.h"
#include "app/store/velmora_model.h"
#include "app/universal/features/dnd_cache.h"
#include "app/universal/features/uvl_feature_container.h"
#include "platform/foundation/log.h"
#include "platform/services/main_queue.h"

#include <benchmark/benchmark.h>

#include <array>
#include <filesystem>
#include <string>

namespace {

using namespace velmora;

constexpr int kHomeMadeFeatures = 1000;

/// A store of its own in a temporary folder, holding the home-made features, for the whole run.
class HomeMadeFeatures {
public:
  HomeMadeFeatures() : folder_(std::filesystem::temp_directory_path() / "velmora-feature-list-bench") {
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    auto opened = openVelmoraStore((folder_ / "VelmoraDM.sqlite").string());
    if (!opened) throw std::runtime_error(opened.error().message);
    CoreDataStack::replacePersistentContainer(std::move(*opened));
    const std::array<const char*, 6> kinds{"leveledFeature",   "noLevelFeature", "fightingStyle",
                                           "metamagicAugment", "pactBoon",       "feat"};
    auto& context = CoreDataStack::persistentContainer().viewContext();
    for (int index = 0; index < kHomeMadeFeatures; ++index) {
      auto* feature = context.insert<CustomPFeature>();
      platform::foundation::checkSucceeded(feature->setName("Home Feature " + std::to_string(index)),
                                           "a bench setup change");
      platform::foundation::checkSucceeded(
          feature->setType(kinds[static_cast<std::size_t>(index) % kinds.size()]), "a bench setup change");
      platform::foundation::checkSucceeded(feature->setLevel(1 + index % 20), "a bench setup change");
    }
    if (!CoreDataStack::saveContext()) throw std::runtime_error("the bench store could not be saved");
  }
  ~HomeMadeFeatures() {
    CoreDataStack::replacePersistentContainer(nullptr);
    std::filesystem::remove_all(folder_);
  }

private:
  std::filesystem::path folder_;
};

void ensureStore() {
  static HomeMadeFeatures store;
}

std::size_t deliveredListSize() {
  std::size_t size = 0;
  bool delivered = false;
  UVLFeatureContainer::getAllFeatures(true, [&](const UVLFeatureContainerList& list) {
    size = list.size();
    delivered = true;
  });
  while (!delivered)
    platform::services::MainQueue::main().runUntilIdle();
  return size;
}

void BM_GetAllFeaturesCold(benchmark::State& state) {
  ensureStore();
  platform::foundation::LogCapture quiet;
  for (auto _ : state) {
    DnDCache::shared().clearFeatureCache("bench");
    benchmark::DoNotOptimize(deliveredListSize());
    quiet.clear();
  }
  state.counters["features"] = static_cast<double>(deliveredListSize());
}
BENCHMARK(BM_GetAllFeaturesCold)->Unit(benchmark::kMillisecond);

void BM_GetAllFeaturesFromFullCache(benchmark::State& state) {
  ensureStore();
  platform::foundation::LogCapture quiet;
  DnDCache::shared().clearFeatureCache("bench");
  deliveredListSize();
  for (auto _ : state) {
    benchmark::DoNotOptimize(deliveredListSize());
    quiet.clear();
  }
}
BENCHMARK(BM_GetAllFeaturesFromFullCache)->Unit(benchmark::kMicrosecond);

} // namespace
