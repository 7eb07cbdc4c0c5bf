// Batch export: 1,000 home-made objects of mixed kinds (spells, classes, compendium groups) gathered
// into a batch and written as a batch file's bytes, those bytes read back into the batch record,
// and the whole round trip; beside the same bytes parsed as plain JSON, the floor that reading is
// measured against (goals: reading within three times the plain parse, the round trip within 1 s).

#include "app/content-file/compendium_groups.h"
#include "app/content-file/export/batch_export.h"
#include "app/content-file/export/dnd_importer.h"
#include "app/store/core_data_stack.h"
#include "app/store/velmora_model.h"
#include "app/universal/object/uvl_object.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace {

using namespace velmora;

constexpr int kObjects = 1000;

/// The program's store in a fresh file, installed while alive, holding the objects.
class ExportStore {
public:
  ExportStore() {
    const auto path = std::filesystem::temp_directory_path() / "velmora-batch-export-bench.sqlite";
    for (const char* suffix : {"", "-wal", "-shm"})
      std::filesystem::remove(path.string() + suffix);
    auto opened = openVelmoraStore(path.string());
    if (!opened) std::abort();
    previous_ = CoreDataStack::replacePersistentContainer(std::move(*opened));
    auto& context = CoreDataStack::persistentContainer().viewContext();
    for (int i = 0; i < kObjects; ++i)
      objects_.push_back(makeObject(context, i));
    if (!context.save().ok()) std::abort();
  }
  ~ExportStore() { CoreDataStack::replacePersistentContainer(std::move(previous_)); }

  const UVLObjectList& objects() const { return objects_; }

private:
  static std::string name(const char* kind, int index) {
    return std::string(kind) + " " + std::to_string(index);
  }

  // Six spells, two classes and two compendium groups in every ten objects.
  static UVLObjectPtr makeObject(platform::store::ObjectContext& context, int index) {
    switch (index % 10) {
    case 0:
    case 1: {
      auto* stored = context.insert<CustomPClass>();
      (void)stored->setName(name("Class", index));
      return UVLObject::from(UVLType::classObject, std::any(stored));
    }
    case 2:
    case 3: {
      auto* group = context.insert<CDMSCompendiumGroup>();
      (void)group->setName(name("Group", index));
      for (const char* item : {"Fireball", "Goblin", "Longsword"}) {
        auto* stored = context.insert<CDMSCompendiumGroupItem>();
        (void)stored->setName(item);
        (void)stored->setType(item[0] == 'F' ? "spell" : item[0] == 'G' ? "monster" : "weapon");
        (void)stored->setIsCustom(false);
        (void)stored->setGroup(group);
      }
      return makeCompendiumGroupObject(group);
    }
    default: {
      auto* stored = context.insert<CustomPSpell>();
      (void)stored->setName(name("Spell", index));
      (void)stored->setOfficialDescription("A bolt of home-made fire, " + std::to_string(index) +
                                           " feet long.");
      return UVLObject::from(UVLType::spell, std::any(stored));
    }
    }
  }

  std::unique_ptr<platform::store::PersistentContainer> previous_;
  UVLObjectList objects_;
};

ExportStore& store() {
  static ExportStore shared;
  return shared;
}

std::string exportedBytes() {
  return DnDImporter::get(*DnDImporter::encodeBatch(makeExportBatch(store().objects())));
}

void BM_ExportBatch(benchmark::State& state) {
  for (auto _ : state)
    benchmark::DoNotOptimize(exportedBytes());
}
BENCHMARK(BM_ExportBatch)->Unit(benchmark::kMillisecond);

void BM_DecodeBatch(benchmark::State& state) {
  const std::string bytes = exportedBytes();
  for (auto _ : state) {
    auto batch = DnDImporter::parseBatch(bytes);
    if (!batch.record) std::abort();
    benchmark::DoNotOptimize(batch);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_DecodeBatch)->Unit(benchmark::kMillisecond);

void BM_PlainJsonParse(benchmark::State& state) {
  const std::string bytes = exportedBytes();
  for (auto _ : state)
    benchmark::DoNotOptimize(nlohmann::json::parse(bytes));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_PlainJsonParse)->Unit(benchmark::kMillisecond);

void BM_ExportAndDecodeAgain(benchmark::State& state) {
  for (auto _ : state) {
    auto batch = DnDImporter::parseBatch(exportedBytes());
    if (!batch.record || batch.record->totalCount() != kObjects) std::abort();
    benchmark::DoNotOptimize(batch);
  }
}
BENCHMARK(BM_ExportAndDecodeAgain)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
