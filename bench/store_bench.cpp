// The object store at the sizes the program reaches: 10,000 objects with relationships inserted
// and saved, fetched with a predicate and a sort, and a store of that size reopened; with SQLite's
// own bulk insert of the same rows as the reference.

#include "platform/store/entity_macros.h"
#include "platform/store/persistent_container.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace bench {

#define VELMORA_STORE_MODEL_FILE "bench/bench_model.def"
#include "platform/store/declare_entities.inc"

#define VELMORA_STORE_MODEL_FILE "bench/bench_model.def"
#define VELMORA_STORE_MODEL_FUNCTION benchEntities
#include "platform/store/define_entities.inc"

namespace {

using namespace platform::store;

constexpr int kItems = 10'000;
constexpr int kOwners = 100;

std::string itemName(int i) {
  return "Item " + std::to_string((i * 7919) % kItems);
}

std::filesystem::path storePath(const char* name) {
  auto path = std::filesystem::temp_directory_path() / name;
  std::filesystem::remove(path);
  std::filesystem::remove(path.string() + "-wal");
  std::filesystem::remove(path.string() + "-shm");
  return path;
}

std::unique_ptr<PersistentContainer> openBenchStore(const std::string& path) {
  auto model = ManagedObjectModel::make(benchEntities());
  auto container = model
                       ? PersistentContainer::open(path, std::move(*model))
                       : platform::foundation::Expected<std::unique_ptr<PersistentContainer>>(model.error());
  if (!container) {
    std::fprintf(stderr, "%s\n", container.error().message.c_str());
    std::abort();
  }
  return std::move(*container);
}

/// 100 owners and 10,000 items, each item owned (to-one with its inverse set) and every tenth one
/// also in its owner's ordered favourites.
void fill(ObjectContext& context) {
  std::vector<BenchOwner*> owners;
  for (int i = 0; i < kOwners; ++i) {
    auto* owner = context.insert<BenchOwner>();
    owner->setName("Owner " + std::to_string(i));
    owner->setOrder(static_cast<std::int16_t>(i));
    owners.push_back(owner);
  }
  for (int i = 0; i < kItems; ++i) {
    auto* item = context.insert<BenchItem>();
    item->setName(itemName(i));
    item->setValue(i);
    item->setWeight(i * 0.25);
    item->setIsMagic(i % 3 == 0);
    item->setType(i % 2 ? "weapon" : "armor");
    BenchOwner* owner = owners[static_cast<std::size_t>(i % kOwners)];
    item->setOwner(owner);
    if (i % 10 == 0) owner->addToFavourites(item);
  }
}

const std::string& filledStore() {
  static const std::string path = [] {
    auto file = storePath("velmora-bench-filled.sqlite").string();
    auto store = openBenchStore(file);
    fill(store->viewContext());
    if (!store->viewContext().save().ok()) std::abort();
    return file;
  }();
  return path;
}

void BM_InsertAndSave(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto path = storePath("velmora-bench-insert.sqlite").string();
    auto store = openBenchStore(path);
    state.ResumeTiming();
    fill(store->viewContext());
    if (!store->viewContext().save().ok()) state.SkipWithError("save failed");
    state.PauseTiming();
    store.reset();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * (kItems + kOwners));
}
BENCHMARK(BM_InsertAndSave)->Unit(benchmark::kMillisecond);

FetchRequest benchFetch() {
  FetchRequest request{"BenchItem"};
  request.predicate = *Predicate::format("value >= %@ AND type == %@ AND name CONTAINS[c] %@",
                                         {std::int64_t{2500}, "weapon", "item 1"});
  request.sortDescriptors = {{"name", true}, {"weight", false}};
  return request;
}

// The same context fetches again: the objects are already in its identity map.
void BM_FetchPredicateSortWarm(benchmark::State& state) {
  auto store = openBenchStore(filledStore());
  FetchRequest request = benchFetch();
  std::size_t found = 0;
  for (auto _ : state) {
    auto result = store->viewContext().fetch(request);
    found = result->size();
    benchmark::DoNotOptimize(found);
  }
  state.counters["rows"] = static_cast<double>(found);
}
BENCHMARK(BM_FetchPredicateSortWarm)->Unit(benchmark::kMillisecond);

// A fresh store each time: every fetched row becomes a new object.
void BM_FetchPredicateSortCold(benchmark::State& state) {
  FetchRequest request = benchFetch();
  std::size_t found = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto store = openBenchStore(filledStore());
    state.ResumeTiming();
    auto result = store->viewContext().fetch(request);
    found = result->size();
    state.PauseTiming();
    store.reset();
    state.ResumeTiming();
  }
  state.counters["rows"] = static_cast<double>(found);
}
BENCHMARK(BM_FetchPredicateSortCold)->Unit(benchmark::kMillisecond);

void BM_Reopen(benchmark::State& state) {
  const std::string& path = filledStore();
  for (auto _ : state) {
    auto store = openBenchStore(path);
    benchmark::DoNotOptimize(store.get());
  }
}
BENCHMARK(BM_Reopen)->Unit(benchmark::kMillisecond);

// Reopening and reading every item with its owner, as a list screen would.
void BM_ReopenAndFetchAll(benchmark::State& state) {
  const std::string& path = filledStore();
  for (auto _ : state) {
    auto store = openBenchStore(path);
    auto items = store->viewContext().fetch<BenchItem>(FetchRequest{"BenchItem"});
    std::size_t owned = 0;
    for (auto* item : *items)
      owned += item->owner() != nullptr;
    benchmark::DoNotOptimize(owned);
  }
  state.SetItemsProcessed(state.iterations() * kItems);
}
BENCHMARK(BM_ReopenAndFetchAll)->Unit(benchmark::kMillisecond);

void execute(sqlite3* db, const char* sql) {
  if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) != SQLITE_OK) std::abort();
}

// The reference: the same rows written with one prepared statement per table in one transaction.
void BM_RawSqliteBulkInsert(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto path = storePath("velmora-bench-raw.sqlite").string();
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    execute(db, "PRAGMA journal_mode = WAL");
    execute(db, "CREATE TABLE owner (pk INTEGER PRIMARY KEY, name TEXT, \"order\" INTEGER)");
    execute(db, "CREATE TABLE item (pk INTEGER PRIMARY KEY, name TEXT, value INTEGER, weight REAL, "
                "isMagic INTEGER, type TEXT, owner INTEGER, favouriteOf INTEGER)");
    execute(db, "CREATE INDEX item_owner ON item (owner)");
    execute(db, "CREATE INDEX item_favourite ON item (favouriteOf)");
    execute(db, "CREATE TABLE favourites (owner INTEGER, member INTEGER, position INTEGER)");
    state.ResumeTiming();
    execute(db, "BEGIN");
    sqlite3_stmt* owner = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO owner VALUES (?, ?, ?)", -1, &owner, nullptr);
    for (int i = 0; i < kOwners; ++i) {
      std::string name = "Owner " + std::to_string(i);
      sqlite3_bind_int64(owner, 1, i + 1);
      sqlite3_bind_text(owner, 2, name.c_str(), -1, SQLITE_TRANSIENT);
      sqlite3_bind_int(owner, 3, i);
      sqlite3_step(owner);
      sqlite3_reset(owner);
    }
    sqlite3_finalize(owner);
    sqlite3_stmt* item = nullptr;
    sqlite3_stmt* favourite = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO item VALUES (?, ?, ?, ?, ?, ?, ?, ?)", -1, &item, nullptr);
    sqlite3_prepare_v2(db, "INSERT INTO favourites VALUES (?, ?, ?)", -1, &favourite, nullptr);
    for (int i = 0; i < kItems; ++i) {
      std::string name = itemName(i);
      int ownerKey = i % kOwners + 1;
      sqlite3_bind_int64(item, 1, i + 1);
      sqlite3_bind_text(item, 2, name.c_str(), -1, SQLITE_TRANSIENT);
      sqlite3_bind_int(item, 3, i);
      sqlite3_bind_double(item, 4, i * 0.25);
      sqlite3_bind_int(item, 5, i % 3 == 0);
      sqlite3_bind_text(item, 6, i % 2 ? "weapon" : "armor", -1, SQLITE_STATIC);
      sqlite3_bind_int(item, 7, ownerKey);
      if (i % 10 == 0) {
        sqlite3_bind_int(item, 8, ownerKey);
        sqlite3_bind_int(favourite, 1, ownerKey);
        sqlite3_bind_int(favourite, 2, i + 1);
        sqlite3_bind_int(favourite, 3, i / kOwners);
        sqlite3_step(favourite);
        sqlite3_reset(favourite);
      } else {
        sqlite3_bind_null(item, 8);
      }
      sqlite3_step(item);
      sqlite3_reset(item);
    }
    sqlite3_finalize(item);
    sqlite3_finalize(favourite);
    execute(db, "COMMIT");
    state.PauseTiming();
    sqlite3_close(db);
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * (kItems + kOwners));
}
BENCHMARK(BM_RawSqliteBulkInsert)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace bench
