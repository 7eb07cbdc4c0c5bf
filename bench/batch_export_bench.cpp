// Batch export: 1,000 home-made objects of mixed kinds, fifty of each of the twenty kinds a batch
// carries, gathered into a batch and written as a batch file's bytes, those bytes read back into the batch
// record, and the whole round trip; beside the same bytes parsed as plain JSON, the floor that reading is
// measured against (goals: reading within three times the plain parse, the round trip within 1 s).

#include "app/content-file/compendium_groups.h"
#include "app/content-file/export/batch_export.h"
#include "app/content-file/export/dnd_importer.h"
#include "app/store/core_data_stack.h"
#include "app/store/velmora_model.h"
#include "app/universal/dm_tiles/uvl_dm_screen_option.h"
#include "app/universal/object/uvl_object.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <any>
#include <cstdlib>
#include <filesystem>
#include <iterator>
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

  template <class Entity>
  static Entity* named(platform::store::ObjectContext& context, const char* kind, int index) {
    auto* stored = context.insert<Entity>();
    (void)stored->setName(name(kind, index));
    return stored;
  }

  template <class Entity>
  static UVLObjectPtr homeMade(UVLType type, Entity* stored) {
    return UVLObject::from(type, std::any(stored));
  }

  template <auto tile, class Entity>
  static UVLObjectPtr homeMadeTile(Entity* stored) {
    UVLDMScreenOption option;
    option.isCustom = true;
    option.*tile = stored;
    return option.uvlObject();
  }

  static CDMSTableRow* row(platform::store::ObjectContext& context, int order, const std::string& text) {
    auto* stored = context.insert<CDMSTableRow>();
    (void)stored->setOrder(order);
    auto* cell = context.insert<CDMSTableRowEntry>();
    (void)cell->setContent(text);
    (void)cell->setSize(6);
    (void)stored->addToEntries(cell);
    return stored;
  }

  using Maker = UVLObjectPtr (*)(platform::store::ObjectContext& context, int index);

  // One maker per kind; object i is of kind i mod 20.
  static constexpr Maker kMakers[] = {
      [](platform::store::ObjectContext& c, int i) {
        return homeMade(UVLType::classObject, named<CustomPClass>(c, "Class", i));
      },
      [](platform::store::ObjectContext& c, int i) {
        return homeMade(UVLType::race, named<CustomPRace>(c, "Race", i));
      },
      [](platform::store::ObjectContext& c, int i) {
        return homeMade(UVLType::background, named<CustomPBackground>(c, "Background", i));
      },
      [](platform::store::ObjectContext& c, int i) {
        return homeMade(UVLType::weapon, named<CustomPWeapon>(c, "Weapon", i));
      },
      [](platform::store::ObjectContext& c, int i) {
        auto* armor = named<CustomPArmor>(c, "Armor", i);
        (void)armor->setType(std::string("medium"));
        return homeMade(UVLType::armor, armor);
      },
      [](platform::store::ObjectContext& c, int i) {
        return homeMade(UVLType::item, named<CustomPItem>(c, "Item", i));
      },
      [](platform::store::ObjectContext& c, int i) {
        auto* spell = named<CustomPSpell>(c, "Spell", i);
        (void)spell->setOfficialDescription("A bolt of home-made fire, " + std::to_string(i) + " feet long.");
        return homeMade(UVLType::spell, spell);
      },
      [](platform::store::ObjectContext& c, int i) {
        auto* feature = named<CustomPFeature>(c, "Feature", i);
        (void)feature->setType(std::string("noLevelFeature"));
        return homeMade(UVLType::feature, feature);
      },
      [](platform::store::ObjectContext& c, int i) {
        // A subclass without a parent class is not exported; these belong to a built-in class.
        auto* subclass = named<CustomPSubclass>(c, "Subclass", i);
        (void)subclass->setIsCustomClass(false);
        (void)subclass->setStdClassName(std::string("Wizard"));
        return homeMade(UVLType::subclass, subclass);
      },
      [](platform::store::ObjectContext& c, int i) {
        return homeMade(UVLType::subrace, named<CustomPSubrace>(c, "Subrace", i));
      },
      [](platform::store::ObjectContext& c, int i) {
        auto* group = named<CustomPSelectionGroup>(c, "Selection", i);
        (void)group->setType(std::string("feature"));
        auto* item = c.insert<CustomPSelectionItem>();
        (void)item->setName(std::string("Rage"));
        (void)item->setGroup(group);
        return homeMade(UVLType::selectionGroup, group);
      },
      [](platform::store::ObjectContext& c, int i) {
        return homeMade(UVLType::eldritchInvocation, named<CustomPEldritchInvocation>(c, "Invocation", i));
      },
      [](platform::store::ObjectContext& c, int i) {
        return homeMade(UVLType::language, named<CustomPLanguage>(c, "Language", i));
      },
      [](platform::store::ObjectContext& c, int i) {
        return homeMade(UVLType::deity, named<CustomPDeity>(c, "Deity", i));
      },
      [](platform::store::ObjectContext& c, int i) {
        auto* glossary = named<CDMSGlossaryDropdown>(c, "Glossary", i);
        (void)row(c, 0, "Entry")->setGlossary(glossary);
        return homeMadeTile<&UVLDMScreenOption::customGlossaryDropdown>(glossary);
      },
      [](platform::store::ObjectContext& c, int i) {
        auto* table = named<CDMSRollTable>(c, "Roll", i);
        for (int order = 0; order < 4; ++order)
          (void)row(c, order, "Result " + std::to_string(order))->setRollTable(table);
        return homeMadeTile<&UVLDMScreenOption::customRollTable>(table);
      },
      [](platform::store::ObjectContext& c, int i) {
        auto* table = named<CDMSInformationTable>(c, "Information", i);
        (void)row(c, 0, "Cell")->setInformationTable(table);
        return homeMadeTile<&UVLDMScreenOption::customInformationTable>(table);
      },
      [](platform::store::ObjectContext& c, int i) {
        auto* image = named<CDMSScrollableImage>(c, "Image", i);
        (void)image->setImageData(platform::foundation::Data(64, 7));
        return homeMadeTile<&UVLDMScreenOption::customScrollableImage>(image);
      },
      [](platform::store::ObjectContext& c, int i) {
        auto* text = named<CDMSSimpleText>(c, "Text", i);
        (void)text->setContent(std::string("Read aloud."));
        return homeMadeTile<&UVLDMScreenOption::customSimpleText>(text);
      },
      [](platform::store::ObjectContext& c, int i) {
        auto* group = named<CDMSCompendiumGroup>(c, "Group", i);
        for (const char* item : {"Fireball", "Goblin", "Longsword"}) {
          auto* stored = c.insert<CDMSCompendiumGroupItem>();
          (void)stored->setName(item);
          (void)stored->setType(item[0] == 'F' ? "spell" : item[0] == 'G' ? "monster" : "weapon");
          (void)stored->setIsCustom(false);
          (void)stored->setGroup(group);
        }
        return makeCompendiumGroupObject(group);
      },
  };

  static UVLObjectPtr makeObject(platform::store::ObjectContext& context, int index) {
    return kMakers[static_cast<std::size_t>(index) % std::size(kMakers)](context, index);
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
