// Batch export: 1,000 home-made objects of mixed kinds, fifty of each of the twenty kinds a batch
// carries, gathered into a batch and written as a batch file's bytes, those bytes read back into the batch
// record, and the whole round trip; beside the same bytes parsed as plain JSON, the floor that reading is
// measured against (goals: reading within three times the plain parse, the round trip within 1 s).
// And the book each of 10,000 rows names, looked up by its stored name as the export picker's rows
// read their sources. And the list's export gesture over 10,000 objects: the batch gathered, encoded
// and written as a file on the main thread, and as the list runs it now, gathered a part of a frame
// per main-queue turn and written beside the main queue: its first and longest later turn (bar:
// one frame, 16 ms), on the store that made the objects and on the store's file opened anew.

#include "app/content-file/compendium_groups.h"
#include "app/content-file/export/batch_export.h"
#include "app/content-file/export/dnd_importer.h"
#include "app/content-file/export/homebrew_batch_export.h"
#include "app/store/core_data_stack.h"
#include "app/store/velmora_model.h"
#include "app/universal/dm_tiles/uvl_dm_screen_option.h"
#include "app/universal/object/content_lists.h"
#include "app/universal/object/uvl_object.h"
#include "framework/rules/dnd_books.h"
#include "platform/foundation/file_paths.h"
#include "platform/services/main_queue.h"

#include "bench/main_queue_turns.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <any>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace velmora;

constexpr int kObjects = 1000;

/// The program's store in a fresh file, installed while alive, holding the objects.
class ExportStore {
public:
  explicit ExportStore(int count = kObjects, const char* file = "velmora-batch-export-bench.sqlite")
      : path_(std::filesystem::temp_directory_path() / file) {
    for (const char* suffix : {"", "-wal", "-shm"})
      std::filesystem::remove(path_.string() + suffix);
    auto opened = openVelmoraStore(path_.string());
    if (!opened) std::abort();
    previous_ = CoreDataStack::replacePersistentContainer(std::move(*opened));
    auto& context = CoreDataStack::persistentContainer().viewContext();
    for (int i = 0; i < count; ++i)
      objects_.push_back(makeObject(context, i));
    if (!context.save().ok()) std::abort();
  }
  ~ExportStore() { CoreDataStack::replacePersistentContainer(std::move(previous_)); }

  const UVLObjectList& objects() const { return objects_; }
  const std::filesystem::path& path() const { return path_; }

private:
  static std::string name(const char* kind, int index) {
    return std::string(kind) + " " + std::to_string(index);
  }

  template <class Entity>
  static Entity* named(platform::store::ObjectContext& context, const char* kind, int index) {
    auto* stored = context.insert<Entity>();
    platform::foundation::checkSucceeded(stored->setName(name(kind, index)), "a benchmark fixture");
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
    platform::foundation::checkSucceeded(stored->setOrder(order), "a benchmark fixture");
    auto* cell = context.insert<CDMSTableRowEntry>();
    platform::foundation::checkSucceeded(cell->setContent(text), "a benchmark fixture");
    platform::foundation::checkSucceeded(cell->setSize(6), "a benchmark fixture");
    platform::foundation::checkSucceeded(stored->addToEntries(cell), "a benchmark fixture");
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
        platform::foundation::checkSucceeded(armor->setType(std::string("medium")), "a benchmark fixture");
        return homeMade(UVLType::armor, armor);
      },
      [](platform::store::ObjectContext& c, int i) {
        return homeMade(UVLType::item, named<CustomPItem>(c, "Item", i));
      },
      [](platform::store::ObjectContext& c, int i) {
        auto* spell = named<CustomPSpell>(c, "Spell", i);
        platform::foundation::checkSucceeded(
            spell->setOfficialDescription("A bolt of home-made fire, " + std::to_string(i) + " feet long."),
            "a benchmark fixture");
        return homeMade(UVLType::spell, spell);
      },
      [](platform::store::ObjectContext& c, int i) {
        auto* feature = named<CustomPFeature>(c, "Feature", i);
        platform::foundation::checkSucceeded(feature->setType(std::string("noLevelFeature")),
                                             "a benchmark fixture");
        return homeMade(UVLType::feature, feature);
      },
      [](platform::store::ObjectContext& c, int i) {
        // A subclass without a parent class is not exported; these belong to a built-in class.
        auto* subclass = named<CustomPSubclass>(c, "Subclass", i);
        platform::foundation::checkSucceeded(subclass->setIsCustomClass(false), "a benchmark fixture");
        platform::foundation::checkSucceeded(subclass->setStdClassName(std::string("Wizard")),
                                             "a benchmark fixture");
        return homeMade(UVLType::subclass, subclass);
      },
      [](platform::store::ObjectContext& c, int i) {
        return homeMade(UVLType::subrace, named<CustomPSubrace>(c, "Subrace", i));
      },
      [](platform::store::ObjectContext& c, int i) {
        auto* group = named<CustomPSelectionGroup>(c, "Selection", i);
        platform::foundation::checkSucceeded(group->setType(std::string("feature")), "a benchmark fixture");
        auto* item = c.insert<CustomPSelectionItem>();
        platform::foundation::checkSucceeded(item->setName(std::string("Rage")), "a benchmark fixture");
        platform::foundation::checkSucceeded(item->setGroup(group), "a benchmark fixture");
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
        platform::foundation::checkSucceeded(row(c, 0, "Entry")->setGlossary(glossary),
                                             "a benchmark fixture");
        return homeMadeTile<&UVLDMScreenOption::customGlossaryDropdown>(glossary);
      },
      [](platform::store::ObjectContext& c, int i) {
        auto* table = named<CDMSRollTable>(c, "Roll", i);
        for (int order = 0; order < 4; ++order)
          platform::foundation::checkSucceeded(
              row(c, order, "Result " + std::to_string(order))->setRollTable(table), "a benchmark fixture");
        return homeMadeTile<&UVLDMScreenOption::customRollTable>(table);
      },
      [](platform::store::ObjectContext& c, int i) {
        auto* table = named<CDMSInformationTable>(c, "Information", i);
        platform::foundation::checkSucceeded(row(c, 0, "Cell")->setInformationTable(table),
                                             "a benchmark fixture");
        return homeMadeTile<&UVLDMScreenOption::customInformationTable>(table);
      },
      [](platform::store::ObjectContext& c, int i) {
        auto* image = named<CDMSScrollableImage>(c, "Image", i);
        platform::foundation::checkSucceeded(image->setImageData(platform::foundation::Data(64, 7)),
                                             "a benchmark fixture");
        return homeMadeTile<&UVLDMScreenOption::customScrollableImage>(image);
      },
      [](platform::store::ObjectContext& c, int i) {
        auto* text = named<CDMSSimpleText>(c, "Text", i);
        platform::foundation::checkSucceeded(text->setContent(std::string("Read aloud.")),
                                             "a benchmark fixture");
        return homeMadeTile<&UVLDMScreenOption::customSimpleText>(text);
      },
      [](platform::store::ObjectContext& c, int i) {
        auto* group = named<CDMSCompendiumGroup>(c, "Group", i);
        for (const char* item : {"Fireball", "Goblin", "Longsword"}) {
          auto* stored = c.insert<CDMSCompendiumGroupItem>();
          platform::foundation::checkSucceeded(stored->setName(item), "a benchmark fixture");
          platform::foundation::checkSucceeded(stored->setType(item[0] == 'F'   ? "spell"
                                                               : item[0] == 'G' ? "monster"
                                                                                : "weapon"),
                                               "a benchmark fixture");
          platform::foundation::checkSucceeded(stored->setIsCustom(false), "a benchmark fixture");
          platform::foundation::checkSucceeded(stored->setGroup(group), "a benchmark fixture");
        }
        return makeCompendiumGroupObject(group);
      },
  };

  static UVLObjectPtr makeObject(platform::store::ObjectContext& context, int index) {
    return kMakers[static_cast<std::size_t>(index) % std::size(kMakers)](context, index);
  }

  std::filesystem::path path_;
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

void BM_BookOfEachRow(benchmark::State& state) {
  // Every book's name in turn, and a home-made book that names none.
  std::vector<std::optional<std::string>> names;
  for (const auto& name : quorin::DnDBooks::actions().allNames())
    names.emplace_back(name);
  names.emplace_back("The Ashen Codex");
  std::size_t found = 0;
  for (auto _ : state) {
    for (std::size_t row = 0; row < 10000; ++row)
      found += quorin::DnDBooks::actions().getBookFrom(names[row % names.size()]).has_value() ? 1 : 0;
  }
  benchmark::DoNotOptimize(found);
}
BENCHMARK(BM_BookOfEachRow)->Unit(benchmark::kMillisecond);

} // namespace

// Made after every benchmark above has run on the smaller store, which it replaces.
ExportStore& largeStore() {
  static ExportStore shared(10000, "velmora-batch-export-bench-10k.sqlite");
  return shared;
}

void removeExportedFile(const std::optional<std::filesystem::path>& file) {
  if (!file) std::abort();
  std::filesystem::remove(*file);
}

// The gesture as a whole on the main thread, as the list's export once ran it.
void BM_ExportGestureOfTenThousandWritten(benchmark::State& state) {
  const UVLObjectList& objects = largeStore().objects();
  for (auto _ : state)
    removeExportedFile(exportBatch(objects, std::nullopt, true, true));
}
BENCHMARK(BM_ExportGestureOfTenThousandWritten)->Unit(benchmark::kMillisecond)->UseRealTime();

// The list's export as it runs now: the objects gathered a part of a frame per main-queue turn, then
// encoded and written beside the main queue, while the queue turns as the window's would.
void BM_ExportGestureOfTenThousandBeside(benchmark::State& state) {
  const UVLObjectList& objects = largeStore().objects();
  double longestTurn = 0;
  double gathering = 0;
  const auto owner = std::make_shared<int>(0); // the screen that asks, alive throughout
  for (auto _ : state) {
    std::optional<std::optional<std::filesystem::path>> written;
    const auto start = std::chrono::steady_clock::now();
    exportBatchBeside(objects, std::nullopt, true, true, owner,
                      [&written](std::optional<std::filesystem::path> file) { written = std::move(file); });
    gathering =
        std::max(gathering,
                 std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    longestTurn = std::max(longestTurn, longestTurnUntil([&written] { return written.has_value(); }));
    removeExportedFile(*written);
  }
  state.counters["first_turn_ms"] = gathering;
  state.counters["longest_later_turn_ms"] = longestTurn;
}
BENCHMARK(BM_ExportGestureOfTenThousandBeside)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same as a game master meets it after a launch: the store's file opened anew and read once as the
// list's load reads it, then every home-made object of it exported, tiles included (the compendium groups
// among them find their items among every piece of content, gathered anew from that context).
void BM_ExportGestureOfTenThousandBesideAfterALaunch(benchmark::State& state) {
  const std::filesystem::path& path = largeStore().path();
  double longestTurn = 0;
  double firstTurn = 0;
  double contentInOneTurn = 0;
  const auto owner = std::make_shared<int>(0);
  for (auto _ : state) {
    state.PauseTiming();
    auto opened = openVelmoraStore(path.string());
    if (!opened) std::abort();
    auto kept = CoreDataStack::replacePersistentContainer(std::move(*opened));
    UVLObjectList homeMade;
    for (const UVLObjectPtr& object : allObjects())
      if (object->isCustom()) homeMade.push_back(object);
    // What the export once gathered in one turn at its first group, on the context as it is now.
    const auto inOneGo = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(allObjects().size());
    contentInOneTurn = std::max(
        contentInOneTurn,
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - inOneGo).count());
    state.ResumeTiming();
    std::optional<std::optional<std::filesystem::path>> written;
    const auto start = std::chrono::steady_clock::now();
    exportBatchBeside(homeMade, std::nullopt, true, true, owner,
                      [&written](std::optional<std::filesystem::path> file) { written = std::move(file); });
    firstTurn =
        std::max(firstTurn,
                 std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    longestTurn = std::max(longestTurn, longestTurnUntil([&written] { return written.has_value(); }));
    state.PauseTiming();
    removeExportedFile(*written);
    homeMade.clear();
    CoreDataStack::replacePersistentContainer(std::move(kept));
    state.ResumeTiming();
  }
  state.counters["first_turn_ms"] = firstTurn;
  state.counters["longest_later_turn_ms"] = longestTurn;
  state.counters["all_content_at_once_ms"] = contentInOneTurn;
}
BENCHMARK(BM_ExportGestureOfTenThousandBesideAfterALaunch)->Unit(benchmark::kMillisecond)->UseRealTime();
