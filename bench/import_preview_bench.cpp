// The import road's two heavy steps: a batch of 5,000 records cleaned, flattened, classified against
// all built-in content and 10,000 stored items, and built into its preview tree (goal: within 1 s);
// and a campaign of 50 sessions, each with participants, an encounter and characters, exported as
// a campaign file's bytes (goal: within 200 ms); and a 60 MB batch file read for the import menu,
// on the main thread as it once was, and on the reading thread with the longest main-queue turn
// meanwhile (goal: under 100 ms). And a batch of about 1.6 MB as the import menu reads it when
// picked: the reading itself, and the longest main-queue turn while the menu's road reads it
// (bar: one frame, 16 ms).

#include "app/content-codec/codec.h"
#include "app/content-file/export/campaign_export.h"
#include "app/content-file/export/dnd_importer.h"
#include "app/content-file/import/campaign_import.h"
#include "app/content-file/import/menu/import_file_reading.h"
#include "app/content-file/import/menu/import_menu_lists.h"
#include "app/content-file/preview/import_preview.h"
#include "app/store/core_data_stack.h"
#include "app/store/velmora_model.h"
#include "platform/foundation/whole_file.h"
#include "platform/services/main_queue.h"

#include "bench/main_queue_turns.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>

namespace {

using namespace velmora;

/// The program's store in a fresh file, installed while alive.
class BenchStore {
public:
  explicit BenchStore(const char* file) {
    const auto path = std::filesystem::temp_directory_path() / file;
    for (const char* suffix : {"", "-wal", "-shm"})
      std::filesystem::remove(path.string() + suffix);
    auto opened = openVelmoraStore(path.string());
    if (!opened) std::abort();
    previous_ = CoreDataStack::replacePersistentContainer(std::move(*opened));
  }
  ~BenchStore() { CoreDataStack::replacePersistentContainer(std::move(previous_)); }

private:
  std::unique_ptr<platform::store::PersistentContainer> previous_;
};

template <class Entity>
void storeNamed(const std::string& prefix, int count) {
  auto& context = CoreDataStack::persistentContainer().viewContext();
  for (int i = 0; i < count; ++i)
    platform::foundation::checkSucceeded(context.insert<Entity>()->setName(prefix + std::to_string(i)),
                                         "a benchmark fixture");
}

template <class Record>
Record record(const std::string& name) {
  Record made{};
  made.name = name;
  return made;
}

/// 5,000 records, 1,000 of each of five kinds, every other one named like a stored item.
DnDImportBatch incomingBatch() {
  DnDImportBatch batch;
  for (int i = 0; i < 1000; ++i) {
    const std::string number = std::to_string(i * 2);
    batch.weapons.push_back(record<DnDImportWeapon>("Weapon " + number));
    batch.items.push_back(record<DnDImportItem>("Item " + number));
    batch.spells.push_back(record<DnDImportCustomSpell>("Spell " + number));
    batch.feats.push_back(record<DnDImportCustomFeature>("Feature " + number));
    if (!batch.monsters) batch.monsters.emplace();
    batch.monsters->push_back(record<DnDImportCustomMonster>("Monster " + number));
  }
  return batch;
}

void ImportPreviewOfALargeBatch(benchmark::State& state) {
  BenchStore store("velmora-import-preview-bench.sqlite");
  storeNamed<CustomPWeapon>("Weapon ", 2500);
  storeNamed<CustomPItem>("Item ", 2500);
  storeNamed<CustomPSpell>("Spell ", 2500);
  storeNamed<CustomPMonster>("Monster ", 2500);
  if (!CoreDataStack::persistentContainer().viewContext().save().ok()) std::abort();
  const auto batch = std::make_shared<const DnDImportBatch>(incomingBatch());
  for (auto _ : state) {
    std::size_t groups = 0;
    getImportObjectsFrom(batch, [&](ImportPreview preview) { groups = preview.groups.size(); });
    platform::services::MainQueue::main().runUntilIdle();
    if (groups != 5) std::abort();
    benchmark::DoNotOptimize(groups);
  }
}
BENCHMARK(ImportPreviewOfALargeBatch)->Unit(benchmark::kMillisecond);

DnDImportCampaign campaignOfFiftySessions() {
  DnDImportCampaign campaign;
  campaign.name = "Long Road";
  campaign.characters.emplace();
  for (int i = 0; i < 5; ++i) {
    DnDImportDMCharacterInfo character;
    character.name = "Hero " + std::to_string(i);
    character.multiclasses = {{"Wizard", 3, std::nullopt}};
    campaign.characters->push_back(character);
  }
  campaign.sessions.emplace();
  for (int i = 0; i < 50; ++i) {
    DnDImportSession session;
    session.name = "Session " + std::to_string(i);
    session.num = i;
    session.beforeNote = std::string(2000, 'b');
    session.afterNote = std::string(2000, 'a');
    session.initiativeParticipants.emplace();
    for (int p = 0; p < 6; ++p) {
      DnDImportInitiativeParticipant participant;
      participant.name = "Foe " + std::to_string(p);
      participant.isCustom = true;
      session.initiativeParticipants->push_back(participant);
    }
    DnDImportEncounter encounter;
    encounter.name = "Encounter " + std::to_string(i);
    encounter.participants = session.initiativeParticipants;
    session.encounters = std::vector{encounter};
    session.characters = campaign.characters;
    campaign.sessions->push_back(session);
  }
  return campaign;
}

void CampaignOfFiftySessionsExported(benchmark::State& state) {
  BenchStore store("velmora-campaign-export-bench.sqlite");
  auto campaign = createCampaign(campaignOfFiftySessions());
  if (!campaign) std::abort();
  const platform::foundation::Date now{};
  for (auto _ : state) {
    const auto record = campaignRecord(*campaign, now);
    const std::string bytes = DnDImporter::get(*DnDImporter::encodeCampaign(*record));
    if (bytes.empty()) std::abort();
    benchmark::DoNotOptimize(bytes.data());
  }
}
BENCHMARK(CampaignOfFiftySessionsExported)->Unit(benchmark::kMillisecond);

/// A batch file of about 60 MB: spells with long texts.
std::filesystem::path sixtyMegabyteBatchFile() {
  const auto path = std::filesystem::temp_directory_path() / "velmora-sixty-megabytes.quorin";
  if (std::filesystem::exists(path)) return path;
  DnDImportBatch batch;
  for (int i = 0; i < 900; ++i) {
    auto spell = record<DnDImportCustomSpell>("Spell " + std::to_string(i));
    spell.additionalInfo = std::string(std::size_t{64} * 1024, 'x');
    batch.spells.push_back(spell);
  }
  std::ofstream(path, std::ios::binary) << DnDImporter::get(record::encode(batch));
  return path;
}

void SixtyMegabyteFileReadOnTheMainThread(benchmark::State& state) {
  const auto file = sixtyMegabyteBatchFile();
  for (auto _ : state) {
    const ImportMenuEntry entry = ImportFileReading::read(file);
    if (!std::holds_alternative<ImportFileEntry>(entry) || !std::get<ImportFileEntry>(entry).record)
      std::abort();
    benchmark::DoNotOptimize(&entry);
  }
}
BENCHMARK(SixtyMegabyteFileReadOnTheMainThread)->Unit(benchmark::kMillisecond);

/// The file read on the menu's reading thread into `lists`; the longest main-queue turn meanwhile.
double readBeside(const std::filesystem::path& file, ImportMenuLists& lists) {
  bool done = false;
  auto reading =
      ImportFileReading::start({file}, {.reading = [](const std::string&, std::size_t, std::size_t) {},
                                        .read = [&](ImportMenuEntry entry) { lists.add(std::move(entry)); },
                                        .finished = [&](bool) { done = true; }});
  return longestTurnUntil([&done] { return done; });
}

void SixtyMegabyteFileReadBesideTheMainQueue(benchmark::State& state) {
  const auto file = sixtyMegabyteBatchFile();
  double longestTurn = 0;
  for (auto _ : state) {
    ImportMenuLists lists;
    longestTurn = std::max(longestTurn, readBeside(file, lists));
    if (lists.files.size() != 1) std::abort();
  }
  state.counters["longest_main_turn_ms"] = longestTurn;
}
BENCHMARK(SixtyMegabyteFileReadBesideTheMainQueue)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

namespace {

/// A batch file of about 1.6 MB: 20,000 small records of five kinds, as a home-made compendium's
/// export is.
std::filesystem::path compendiumSizedBatchFile() {
  const auto path = std::filesystem::temp_directory_path() / "velmora-compendium-batch-1600k.quorin";
  if (std::filesystem::exists(path)) return path;
  DnDImportBatch batch;
  for (int i = 0; i < 4000; ++i) {
    const std::string number = std::to_string(i);
    batch.weapons.push_back(record<DnDImportWeapon>("Weapon " + number));
    batch.items.push_back(record<DnDImportItem>("Item " + number));
    batch.spells.push_back(record<DnDImportCustomSpell>("Spell " + number));
    batch.feats.push_back(record<DnDImportCustomFeature>("Feature " + number));
    if (!batch.languages) batch.languages.emplace();
    batch.languages->push_back(record<DnDImportCustomLanguage>("Language " + number));
  }
  std::ofstream(path, std::ios::binary) << DnDImporter::get(record::encode(batch));
  return path;
}

void CompendiumSizedBatchRead(benchmark::State& state) {
  const auto file = compendiumSizedBatchFile();
  for (auto _ : state) {
    const ImportMenuEntry entry = ImportFileReading::read(file);
    if (!std::holds_alternative<ImportFileEntry>(entry) || !std::get<ImportFileEntry>(entry).record)
      std::abort();
    benchmark::DoNotOptimize(&entry);
  }
  state.counters["file_mb"] = static_cast<double>(std::filesystem::file_size(file)) / 1e6;
}
BENCHMARK(CompendiumSizedBatchRead)->Unit(benchmark::kMillisecond);

// The reading as it was before the kind's try kept its record: the JSON read and decoded to find
// the kind, then read and decoded again as that kind.
void CompendiumSizedBatchReadTwice(benchmark::State& state) {
  const auto file = compendiumSizedBatchFile();
  for (auto _ : state) {
    auto bytes = platform::foundation::readWholeFile(file, record::maximumFileSize, "");
    if (!bytes || getTypeFrom(*bytes).kind != DnDImportType::batch) std::abort();
    auto batch = DnDImporter::parseBatch(*bytes);
    if (!batch.record) std::abort();
    benchmark::DoNotOptimize(&batch);
  }
}
BENCHMARK(CompendiumSizedBatchReadTwice)->Unit(benchmark::kMillisecond);

// The menu's road: read at once on the main thread when the size rule says so, else on the thread.
void CompendiumSizedBatchLongestMainTurn(benchmark::State& state) {
  const auto file = compendiumSizedBatchFile();
  double longestTurn = 0;
  for (auto _ : state) {
    ImportMenuLists lists;
    if (!ImportFileReading::readsBeside({file})) {
      const auto start = std::chrono::steady_clock::now();
      lists.add(ImportFileReading::read(file));
      const std::chrono::duration<double, std::milli> turn = std::chrono::steady_clock::now() - start;
      longestTurn = std::max(longestTurn, turn.count());
    } else {
      longestTurn = std::max(longestTurn, readBeside(file, lists));
    }
    if (lists.files.size() != 1) std::abort();
  }
  state.counters["longest_main_turn_ms"] = longestTurn;
  state.counters["read_beside"] = ImportFileReading::readsBeside({file}) ? 1 : 0;
}
BENCHMARK(CompendiumSizedBatchLongestMainTurn)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
