// The object store at the sizes the program reaches: 10,000 objects with relationships inserted
// and saved, fetched with a predicate and a sort, and a store of that size reopened; with SQLite's
// own bulk insert of the same rows as the reference. The slow paths of a store layer each have a
// pair: the store's operation, and raw SQLite running the same statements (the Raw... twin), so
// that the ratio of the two is the layer's own cost.

#include "bench/median.h"
#include "platform/foundation/text.h"
#include "platform/store/entity_macros.h"
#include "platform/store/persistent_container.h"
#include "platform/store/store_schema.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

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

/// Opens a store of the benchmark model. Unless the open itself is timed, waits for the check of
/// the whole file that an open starts in the background, so that timed work does not share the
/// processor with it.
std::unique_ptr<PersistentContainer> openBenchStore(const std::string& path, bool waitForCheck = true) {
  auto model = ManagedObjectModel::make(benchEntities());
  auto container = model
                       ? PersistentContainer::open(path, std::move(*model))
                       : platform::foundation::Expected<std::unique_ptr<PersistentContainer>>(model.error());
  if (!container || (waitForCheck && !(*container)->checkWholeFile().ok())) {
    std::fprintf(stderr, "%s\n", container ? "damaged" : container.error().message.c_str());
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
    platform::foundation::checkSucceeded(owner->setName("Owner " + std::to_string(i)),
                                         "a bench setup change");
    platform::foundation::checkSucceeded(owner->setOrder(static_cast<std::int16_t>(i)),
                                         "a bench setup change");
    owners.push_back(owner);
  }
  for (int i = 0; i < kItems; ++i) {
    auto* item = context.insert<BenchItem>();
    platform::foundation::checkSucceeded(item->setName(itemName(i)), "a bench setup change");
    platform::foundation::checkSucceeded(item->setValue(i), "a bench setup change");
    platform::foundation::checkSucceeded(item->setWeight(i * 0.25), "a bench setup change");
    platform::foundation::checkSucceeded(item->setIsMagic(i % 3 == 0), "a bench setup change");
    platform::foundation::checkSucceeded(item->setType(i % 2 ? "weapon" : "armor"), "a bench setup change");
    BenchOwner* owner = owners[static_cast<std::size_t>(i % kOwners)];
    platform::foundation::checkSucceeded(item->setOwner(owner), "a bench setup change");
    if (i % 10 == 0)
      platform::foundation::checkSucceeded(owner->addToFavourites(item), "a bench setup change");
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
  request.predicate = Predicate::format("value >= %@ AND type == %@ AND name CONTAINS[c] %@",
                                        {std::int64_t{2500}, "weapon", "item 1"});
  request.sortDescriptors = {{BenchItem::Key::name}, {BenchItem::Key::weight, false}};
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
    auto store = openBenchStore(path, false);
    benchmark::DoNotOptimize(store.get());
  }
}
BENCHMARK(BM_Reopen)->Unit(benchmark::kMillisecond);

// Reopening and reading every item with its owner, as a list screen would.
void BM_ReopenAndFetchAll(benchmark::State& state) {
  const std::string& path = filledStore();
  for (auto _ : state) {
    auto store = openBenchStore(path, false);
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

const ModelEntity& benchEntity(const char* name) {
  static const ManagedObjectModel model = *ManagedObjectModel::make(benchEntities());
  return *model.entityNamed(name);
}

/// The statements that made an empty store's tables and indexes, read back from one.
const std::vector<std::string>& storeSchemaStatements() {
  static const std::vector<std::string> statements = [] {
    const std::string path = storePath("velmora-bench-schema.sqlite").string();
    openBenchStore(path).reset();
    sqlite3* db = nullptr;
    if (sqlite3_open(path.c_str(), &db) != SQLITE_OK) std::abort();
    std::vector<std::string> made;
    sqlite3_stmt* schema = nullptr;
    sqlite3_prepare_v2(db, "SELECT sql FROM sqlite_master WHERE sql IS NOT NULL ORDER BY rowid", -1, &schema,
                       nullptr);
    while (sqlite3_step(schema) == SQLITE_ROW)
      made.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(schema, 0)));
    sqlite3_finalize(schema);
    sqlite3_close(db);
    storePath("velmora-bench-schema.sqlite"); // removes the file
    return made;
  }();
  return statements;
}

/// A fresh raw database with the tables and indexes of an empty store, kept as the store keeps
/// its file (WAL, every commit synced).
sqlite3* rawEmptyStore(const std::string& path) {
  sqlite3* db = nullptr;
  sqlite3_open(path.c_str(), &db);
  execute(db, "PRAGMA journal_mode = WAL");
  execute(db, "PRAGMA synchronous = FULL");
  for (const std::string& statement : storeSchemaStatements())
    execute(db, statement.c_str());
  return db;
}

sqlite3_stmt* prepared(sqlite3* db, const std::string& sql) {
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) std::abort();
  return statement;
}

void stepToEnd(sqlite3_stmt* statement) {
  while (sqlite3_step(statement) == SQLITE_ROW) {
  }
  sqlite3_reset(statement);
}

/// The same rows as `fill`, written with the statements a save of them runs, in its order, in one
/// transaction: the keys the file holds, each owner's row and its favourites' links, each item's
/// row, then the largest keys recorded.
void rawInsertAll(sqlite3* db) {
  const ModelEntity& ownerEntity = benchEntity("BenchOwner");
  const std::string link =
      quotedIdentifier(ownerEntity.properties[*ownerEntity.propertyIndex("favourites")].linkTable);
  execute(db, "BEGIN IMMEDIATE");
  for (const char* entity : {"BenchOwner", "BenchItem"}) {
    sqlite3_stmt* largest = prepared(
        db, "SELECT max(coalesce((SELECT max(\"Z_PK\") FROM " + quotedIdentifier(entity) +
                "), 0), coalesce((SELECT \"Z_MAX\" FROM \"Z_PRIMARYKEY\" WHERE \"Z_ENTITY\" = ?), 0))");
    sqlite3_bind_text(largest, 1, entity, -1, SQLITE_STATIC);
    stepToEnd(largest);
    sqlite3_finalize(largest);
  }
  sqlite3_stmt* owner = prepared(db, entityTableSql(ownerEntity).insert);
  sqlite3_stmt* favourite = prepared(
      db, "INSERT INTO " + link + " (\"Z_OWNER\", \"Z_MEMBER\", \"Z_POSITION\") VALUES (?1, ?2, ?3)");
  for (int i = 0; i < kOwners; ++i) {
    std::string name = "Owner " + std::to_string(i);
    sqlite3_bind_int64(owner, 1, i + 1);
    sqlite3_bind_text(owner, 2, name.c_str(), static_cast<int>(name.size()), SQLITE_STATIC);
    sqlite3_bind_int64(owner, 3, i);
    stepToEnd(owner);
    // Its favourites: every tenth item of the owner's, in the order they were added.
    for (int item = i, position = 0; item < kItems; item += kOwners) {
      if (item % 10 != 0) continue;
      sqlite3_bind_int64(favourite, 1, i + 1);
      sqlite3_bind_int64(favourite, 2, item + 1);
      sqlite3_bind_int64(favourite, 3, position++);
      stepToEnd(favourite);
    }
  }
  sqlite3_finalize(owner);
  sqlite3_finalize(favourite);
  sqlite3_stmt* item = prepared(db, entityTableSql(benchEntity("BenchItem")).insert);
  for (int i = 0; i < kItems; ++i) {
    std::string name = itemName(i);
    int ownerKey = i % kOwners + 1;
    sqlite3_bind_int64(item, 1, i + 1);
    sqlite3_bind_text(item, 2, name.c_str(), static_cast<int>(name.size()), SQLITE_STATIC);
    sqlite3_bind_int64(item, 3, i);
    sqlite3_bind_double(item, 4, i * 0.25);
    sqlite3_bind_int64(item, 5, i % 3 == 0);
    sqlite3_bind_text(item, 6, i % 2 ? "weapon" : "armor", -1, SQLITE_STATIC);
    sqlite3_bind_int64(item, 7, ownerKey);
    if (i % 10 == 0)
      sqlite3_bind_int64(item, 8, ownerKey);
    else
      sqlite3_bind_null(item, 8);
    stepToEnd(item);
  }
  sqlite3_finalize(item);
  sqlite3_stmt* recorded =
      prepared(db, "INSERT INTO \"Z_PRIMARYKEY\" (\"Z_ENTITY\", \"Z_MAX\") VALUES (?, ?) ON "
                   "CONFLICT (\"Z_ENTITY\") DO UPDATE SET \"Z_MAX\" = max(\"Z_MAX\", "
                   "excluded.\"Z_MAX\")");
  for (const auto& [entity, keys] : {std::pair{"BenchOwner", kOwners}, std::pair{"BenchItem", kItems}}) {
    sqlite3_bind_text(recorded, 1, entity, -1, SQLITE_STATIC);
    sqlite3_bind_int64(recorded, 2, keys);
    stepToEnd(recorded);
  }
  sqlite3_finalize(recorded);
  execute(db, "COMMIT");
}

// The reference: the same rows written with one prepared statement per table in one transaction.
void BM_RawSqliteBulkInsert(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    sqlite3* db = rawEmptyStore(storePath("velmora-bench-raw.sqlite").string());
    state.ResumeTiming();
    rawInsertAll(db);
    state.PauseTiming();
    sqlite3_close(db);
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * (kItems + kOwners));
}
BENCHMARK(BM_RawSqliteBulkInsert)->Unit(benchmark::kMillisecond);

// ---- Slow paths, each against raw SQLite running the same statements -------------------------

/// A raw connection to a store file, with the store's text folding registered as the store does.
class RawConnection {
public:
  explicit RawConnection(const std::string& path) {
    if (sqlite3_open(path.c_str(), &db_) != SQLITE_OK) std::abort();
    sqlite3_create_function_v2(db_, "velmora_fold", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, fold,
                               nullptr, nullptr, nullptr);
    // The store's case-insensitive CONTAINS calls it; here as a plain program would write it.
    sqlite3_create_function_v2(db_, "velmora_folded_contains", 2, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr,
                               foldedContains, nullptr, nullptr, nullptr);
    execute("SELECT count(*) FROM sqlite_master"); // the schema is read, as a store's open reads it
  }
  ~RawConnection() {
    for (auto& [sql, statement] : statements_)
      sqlite3_finalize(statement);
    sqlite3_close(db_);
  }
  RawConnection(const RawConnection&) = delete;
  RawConnection& operator=(const RawConnection&) = delete;

  void execute(const char* sql) { bench::execute(db_, sql); }
  sqlite3_stmt* statement(const std::string& sql) {
    auto& prepared = statements_[sql];
    if (!prepared && sqlite3_prepare_v2(db_, sql.c_str(), -1, &prepared, nullptr) != SQLITE_OK) std::abort();
    sqlite3_reset(prepared);
    return prepared;
  }
  /// Steps `statement` to its end, copying every column of every row as an application would.
  std::size_t readAll(sqlite3_stmt* statement) {
    std::size_t rows = 0;
    while (sqlite3_step(statement) == SQLITE_ROW) {
      ++rows;
      for (int column = 0; column < sqlite3_column_count(statement); ++column)
        benchmark::DoNotOptimize(copied(statement, column));
    }
    return rows;
  }
  void run(sqlite3_stmt* statement) {
    if (sqlite3_step(statement) != SQLITE_DONE) std::abort();
  }

private:
  static void fold(sqlite3_context* context, int, sqlite3_value** arguments) {
    if (sqlite3_value_type(arguments[0]) == SQLITE_NULL) return sqlite3_result_null(context);
    const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(arguments[0]));
    std::string folded = platform::foundation::lowercased(
        std::string_view(text, static_cast<std::size_t>(sqlite3_value_bytes(arguments[0]))));
    sqlite3_result_text64(context, folded.data(), folded.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
  }
  /// Whether the lower-case mapping of the text holds the part, which is folded already.
  static void foldedContains(sqlite3_context* context, int, sqlite3_value** arguments) {
    if (sqlite3_value_type(arguments[0]) == SQLITE_NULL || sqlite3_value_type(arguments[1]) == SQLITE_NULL)
      return sqlite3_result_null(context);
    const auto text = [](sqlite3_value* value) {
      return std::string_view(reinterpret_cast<const char*>(sqlite3_value_text(value)),
                              static_cast<std::size_t>(sqlite3_value_bytes(value)));
    };
    sqlite3_result_int(context,
                       platform::foundation::lowercased(text(arguments[0])).find(text(arguments[1])) !=
                               std::string::npos
                           ? 1
                           : 0);
  }
  static SqlValue copied(sqlite3_stmt* statement, int column) {
    switch (sqlite3_column_type(statement, column)) {
    case SQLITE_INTEGER:
      return static_cast<std::int64_t>(sqlite3_column_int64(statement, column));
    case SQLITE_FLOAT:
      return sqlite3_column_double(statement, column);
    case SQLITE_TEXT:
      return std::string(reinterpret_cast<const char*>(sqlite3_column_text(statement, column)),
                         static_cast<std::size_t>(sqlite3_column_bytes(statement, column)));
    case SQLITE_BLOB: {
      const auto* bytes = static_cast<const std::uint8_t*>(sqlite3_column_blob(statement, column));
      return Data(bytes, bytes + sqlite3_column_bytes(statement, column));
    }
    default:
      return {};
    }
  }

  sqlite3* db_ = nullptr;
  std::map<std::string, sqlite3_stmt*> statements_;
};

/// A copy of `source` (a closed store) at a fresh path, so that a benchmark can change it.
std::string copyOfStore(const std::string& source, const char* name) {
  auto path = storePath(name);
  std::filesystem::copy_file(source, path);
  return path.string();
}

// Case-insensitive contains over 10,000 rows, sorted by name, in a context that has read nothing.
FetchRequest containsRequest() {
  FetchRequest request{"BenchItem"};
  request.predicate = Predicate::format("name CONTAINS[c] %@", {"ITEM 1"});
  request.sortDescriptors = {{BenchItem::Key::name}};
  return request;
}

void BM_FetchContainsSortedFreshContext(benchmark::State& state) {
  FetchRequest request = containsRequest();
  std::size_t found = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto store = openBenchStore(filledStore());
    state.ResumeTiming();
    found = store->viewContext().fetch(request)->size();
    state.PauseTiming();
    store.reset();
    state.ResumeTiming();
  }
  state.counters["rows"] = static_cast<double>(found);
}
BENCHMARK(BM_FetchContainsSortedFreshContext)->Unit(benchmark::kMillisecond);

void BM_RawFetchContainsSortedFreshContext(benchmark::State& state) {
  const ModelEntity& entity = benchEntity("BenchItem");
  auto condition = containsRequest().predicate->sql(entity);
  std::string sql =
      entityTableSql(entity).select + " WHERE " + condition.text + " ORDER BY \"name\" ASC, \"Z_PK\"";
  std::size_t found = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto raw = std::make_unique<RawConnection>(filledStore());
    state.ResumeTiming();
    sqlite3_stmt* statement = raw->statement(sql);
    // The values the store binds: the part folded, as the store's function expects it.
    const auto& part = std::get<std::string>(condition.values.at(0));
    sqlite3_bind_text(statement, 1, part.c_str(), -1, SQLITE_STATIC);
    found = raw->readAll(statement);
    state.PauseTiming();
    raw.reset();
    state.ResumeTiming();
  }
  state.counters["rows"] = static_cast<double>(found);
}
BENCHMARK(BM_RawFetchContainsSortedFreshContext)->Unit(benchmark::kMillisecond);

// A repeat fetch of 200 pictures of 256 KiB each, all already in memory.
constexpr int kPictures = 200;

const std::string& pictureStore() {
  static const std::string path = [] {
    auto file = storePath("velmora-bench-pictures.sqlite").string();
    auto store = openBenchStore(file);
    for (int i = 0; i < kPictures; ++i) {
      auto* picture = store->viewContext().insert<BenchPicture>();
      platform::foundation::checkSucceeded(picture->setName("Map " + std::to_string(i)),
                                           "a bench setup change");
      platform::foundation::checkSucceeded(
          picture->setImageData(Data(256 * 1024, static_cast<std::uint8_t>(i))), "a bench setup change");
    }
    if (!store->viewContext().save().ok()) std::abort();
    return file;
  }();
  return path;
}

void BM_RepeatFetchOfPicturesInMemory(benchmark::State& state) {
  auto store = openBenchStore(pictureStore());
  FetchRequest request{"BenchPicture"};
  if (store->viewContext().fetch(request)->size() != kPictures) std::abort();
  for (auto _ : state)
    benchmark::DoNotOptimize(store->viewContext().fetch(request)->size());
}
BENCHMARK(BM_RepeatFetchOfPicturesInMemory)->Unit(benchmark::kMillisecond);

void BM_RawFetchOfPictures(benchmark::State& state) {
  RawConnection raw(pictureStore());
  std::string sql = entityTableSql(benchEntity("BenchPicture")).select + " ORDER BY \"Z_PK\"";
  for (auto _ : state)
    benchmark::DoNotOptimize(raw.readAll(raw.statement(sql)));
}
BENCHMARK(BM_RawFetchOfPictures)->Unit(benchmark::kMillisecond);

// An ordered set built by 2,000 additions with a fetch after each, as a creator that lists the
// set while the user adds to it, then saved.
constexpr int kAdditions = 2'000;

void BM_LinkSetBuiltWithFetchesBetween(benchmark::State& state) {
  FetchRequest probe{"BenchOwner"};
  probe.fetchLimit = 1;
  for (auto _ : state) {
    state.PauseTiming();
    auto path = storePath("velmora-bench-links.sqlite").string();
    auto store = openBenchStore(path);
    ObjectContext& context = store->viewContext();
    auto* owner = context.insert<BenchOwner>();
    std::vector<BenchItem*> items;
    for (int i = 0; i < kAdditions; ++i)
      items.push_back(context.insert<BenchItem>());
    if (!context.save().ok()) std::abort();
    state.ResumeTiming();
    for (auto* item : items) {
      platform::foundation::checkSucceeded(owner->addToFavourites(item), "a bench setup change");
      benchmark::DoNotOptimize(context.fetch(probe)->size());
    }
    if (!context.save().ok()) state.SkipWithError("save failed");
    state.PauseTiming();
    store.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_LinkSetBuiltWithFetchesBetween)->Unit(benchmark::kMillisecond);

void BM_RawLinkSetBuiltWithFetchesBetween(benchmark::State& state) {
  const ModelEntity& owner = benchEntity("BenchOwner");
  std::string link = quotedIdentifier(owner.properties[*owner.propertyIndex("favourites")].linkTable);
  std::string insert =
      "INSERT INTO " + link + " (\"Z_OWNER\", \"Z_MEMBER\", \"Z_POSITION\") VALUES (?, ?, ?)";
  std::string probe = entityTableSql(owner).select + " ORDER BY \"Z_PK\" LIMIT ?";
  std::string favouriteOf = "UPDATE \"BenchItem\" SET \"favouriteOf\" = ?1 WHERE \"Z_PK\" = ?2";
  for (auto _ : state) {
    state.PauseTiming();
    auto path = storePath("velmora-bench-raw-links.sqlite").string();
    {
      // The same starting file as the store's: one owner and the stored items it will link.
      auto store = openBenchStore(path);
      store->viewContext().insert<BenchOwner>();
      for (int i = 0; i < kAdditions; ++i)
        store->viewContext().insert<BenchItem>();
      if (!store->viewContext().save().ok()) std::abort();
    }
    auto raw = std::make_unique<RawConnection>(path);
    state.ResumeTiming();
    raw->execute("BEGIN IMMEDIATE");
    for (int i = 0; i < kAdditions; ++i) {
      sqlite3_stmt* added = raw->statement(insert);
      sqlite3_bind_int64(added, 1, 1);
      sqlite3_bind_int64(added, 2, i + 1);
      sqlite3_bind_int64(added, 3, i);
      raw->run(added);
      sqlite3_stmt* member = raw->statement(favouriteOf);
      sqlite3_bind_int64(member, 1, 1);
      sqlite3_bind_int64(member, 2, i + 1);
      raw->run(member);
      sqlite3_stmt* fetched = raw->statement(probe);
      sqlite3_bind_int64(fetched, 1, 1);
      benchmark::DoNotOptimize(raw->readAll(fetched));
    }
    raw->execute("COMMIT");
    state.PauseTiming();
    raw.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_RawLinkSetBuiltWithFetchesBetween)->Unit(benchmark::kMillisecond);

// One attribute changed on 1,000 objects that are in memory, then saved.
constexpr int kChanged = 1'000;

void BM_SaveOfChangedObjects(benchmark::State& state) {
  auto path = copyOfStore(filledStore(), "velmora-bench-changed.sqlite");
  auto store = openBenchStore(path);
  FetchRequest request{"BenchItem"};
  request.fetchLimit = kChanged;
  auto items = *store->viewContext().fetch<BenchItem>(request);
  std::int32_t round = 0;
  for (auto _ : state) {
    ++round;
    for (auto* item : items)
      platform::foundation::checkSucceeded(item->setValue(round), "a bench setup change");
    if (!store->viewContext().save().ok()) state.SkipWithError("save failed");
  }
  state.SetItemsProcessed(state.iterations() * kChanged);
}
BENCHMARK(BM_SaveOfChangedObjects)->Unit(benchmark::kMillisecond);

void BM_RawSaveOfChangedObjects(benchmark::State& state) {
  auto path = copyOfStore(filledStore(), "velmora-bench-raw-changed.sqlite");
  RawConnection raw(path);
  std::int64_t round = 0;
  for (auto _ : state) {
    ++round;
    raw.execute("BEGIN IMMEDIATE");
    for (int key = 1; key <= kChanged; ++key) {
      sqlite3_stmt* update = raw.statement("UPDATE \"BenchItem\" SET \"value\" = ?1 WHERE \"Z_PK\" = ?2");
      sqlite3_bind_int64(update, 1, round);
      sqlite3_bind_int64(update, 2, key);
      raw.run(update);
    }
    raw.execute("COMMIT");
  }
  state.SetItemsProcessed(state.iterations() * kChanged);
}
BENCHMARK(BM_RawSaveOfChangedObjects)->Unit(benchmark::kMillisecond);

// Deleting an owner whose 1,000 items cascade, then saving.
constexpr int kChildren = 1'000;

const std::string& parentStore() {
  static const std::string path = [] {
    auto file = storePath("velmora-bench-parent.sqlite").string();
    auto store = openBenchStore(file);
    auto* owner = store->viewContext().insert<BenchOwner>();
    for (int i = 0; i < kChildren; ++i) {
      auto* item = store->viewContext().insert<BenchItem>();
      platform::foundation::checkSucceeded(item->setName(itemName(i)), "a bench setup change");
      platform::foundation::checkSucceeded(item->setOwner(owner), "a bench setup change");
    }
    if (!store->viewContext().save().ok()) std::abort();
    return file;
  }();
  return path;
}

void BM_CascadeDeleteOfChildren(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto store = openBenchStore(copyOfStore(parentStore(), "velmora-bench-cascade.sqlite"));
    auto* owner = store->viewContext().fetch<BenchOwner>(FetchRequest{"BenchOwner"})->front();
    state.ResumeTiming();
    if (!store->viewContext().deleteObject(owner).ok() || !store->viewContext().save().ok())
      state.SkipWithError("delete failed");
    state.PauseTiming();
    store.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_CascadeDeleteOfChildren)->Unit(benchmark::kMillisecond);

// The statements the store runs for that deletion: read the children and the owner's ordered
// set, delete each row, then the owner's row and its link rows.
std::size_t rawCascadeDelete(RawConnection& raw) {
  static const std::string link = [] {
    const ModelEntity& owner = benchEntity("BenchOwner");
    return quotedIdentifier(owner.properties[*owner.propertyIndex("favourites")].linkTable);
  }();
  static const std::string children =
      entityTableSql(benchEntity("BenchItem")).select + " WHERE \"owner\" = ? ORDER BY \"Z_PK\"";
  static const std::string favourites = entityTableSql(benchEntity("BenchItem")).select + " JOIN " + link +
                                        " ON " + link + ".\"Z_MEMBER\" = \"BenchItem\".\"Z_PK\" WHERE " +
                                        link + ".\"Z_OWNER\" = ? ORDER BY " + link + ".\"Z_POSITION\"";
  raw.execute("BEGIN IMMEDIATE");
  std::vector<std::int64_t> keys;
  sqlite3_stmt* read = raw.statement(children);
  sqlite3_bind_int64(read, 1, 1);
  while (sqlite3_step(read) == SQLITE_ROW)
    keys.push_back(sqlite3_column_int64(read, 0));
  sqlite3_stmt* members = raw.statement(favourites);
  sqlite3_bind_int64(members, 1, 1);
  benchmark::DoNotOptimize(raw.readAll(members));
  for (std::int64_t key : keys) {
    sqlite3_stmt* removed = raw.statement("DELETE FROM \"BenchItem\" WHERE \"Z_PK\" = ?");
    sqlite3_bind_int64(removed, 1, key);
    raw.run(removed);
  }
  sqlite3_stmt* removed = raw.statement("DELETE FROM \"BenchOwner\" WHERE \"Z_PK\" = ?");
  sqlite3_bind_int64(removed, 1, 1);
  raw.run(removed);
  sqlite3_stmt* unlinked = raw.statement("DELETE FROM " + link + " WHERE \"Z_OWNER\" = ?");
  sqlite3_bind_int64(unlinked, 1, 1);
  raw.run(unlinked);
  raw.execute("COMMIT");
  return keys.size();
}

void BM_RawCascadeDeleteOfChildren(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto raw =
        std::make_unique<RawConnection>(copyOfStore(parentStore(), "velmora-bench-raw-cascade.sqlite"));
    state.ResumeTiming();
    rawCascadeDelete(*raw);
    state.PauseTiming();
    raw.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_RawCascadeDeleteOfChildren)->Unit(benchmark::kMillisecond);

// ---- Reading sets and whole entities, each against raw SQLite running the same statements -----

/// Times `timed` once per iteration on what `prepare` makes afresh, leaving the making and the
/// ending out of the time; `timed` gives the rows it read.
template <class Prepare, class Timed>
void timeOnFresh(benchmark::State& state, const Prepare& prepare, const Timed& timed) {
  std::size_t rows = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto fresh = prepare();
    state.ResumeTiming();
    rows = timed(fresh);
    state.PauseTiming();
    fresh = {};
    state.ResumeTiming();
  }
  state.counters["rows"] = static_cast<double>(rows);
}

/// A fresh store with the owner of key 1 fetched, for the set benchmarks.
struct OpenedOwner {
  std::unique_ptr<PersistentContainer> store;
  BenchOwner* owner = nullptr;
};

OpenedOwner openWithFirstOwner(const std::string& path) {
  OpenedOwner opened{openBenchStore(path)};
  opened.owner = opened.store->viewContext().fetch<BenchOwner>(FetchRequest{"BenchOwner"})->front();
  return opened;
}

auto rawConnectionTo(const std::string& (*store)()) {
  return [store] { return std::make_unique<RawConnection>(store()); };
}

/// Runs `sql` with the owner's key 1 bound, reading every row.
auto rawOwnerRows(std::string sql) {
  return [sql = std::move(sql)](std::unique_ptr<RawConnection>& raw) {
    sqlite3_stmt* statement = raw->statement(sql);
    sqlite3_bind_int64(statement, 1, 1);
    return raw->readAll(statement);
  };
}

// A set of 1,000 read through its members' to-one column, in a context that has read none of them.
void BM_ToManyThroughInverseColumn(benchmark::State& state) {
  timeOnFresh(
      state, [] { return openWithFirstOwner(parentStore()); },
      [](OpenedOwner& opened) { return opened.owner->items().size(); });
}
BENCHMARK(BM_ToManyThroughInverseColumn)->Unit(benchmark::kMillisecond);

void BM_RawToManyThroughInverseColumn(benchmark::State& state) {
  timeOnFresh(state, rawConnectionTo(parentStore),
              rawOwnerRows(entityTableSql(benchEntity("BenchItem")).select +
                           " WHERE \"owner\" = ? ORDER BY \"Z_PK\""));
}
BENCHMARK(BM_RawToManyThroughInverseColumn)->Unit(benchmark::kMillisecond);

// An ordered set of 1,000 read through its link table, in a context that has read none of them.
const std::string& orderedSetStore() {
  static const std::string path = [] {
    auto file = storePath("velmora-bench-ordered.sqlite").string();
    auto store = openBenchStore(file);
    auto* owner = store->viewContext().insert<BenchOwner>();
    for (int i = 0; i < kChildren; ++i) {
      auto* item = store->viewContext().insert<BenchItem>();
      platform::foundation::checkSucceeded(item->setName(itemName(i)), "a bench setup change");
      platform::foundation::checkSucceeded(owner->addToFavourites(item), "a bench setup change");
    }
    if (!store->viewContext().save().ok()) std::abort();
    return file;
  }();
  return path;
}

void BM_OrderedSetRead(benchmark::State& state) {
  timeOnFresh(
      state, [] { return openWithFirstOwner(orderedSetStore()); },
      [](OpenedOwner& opened) { return opened.owner->favourites().size(); });
}
BENCHMARK(BM_OrderedSetRead)->Unit(benchmark::kMillisecond);

void BM_RawOrderedSetRead(benchmark::State& state) {
  const ModelEntity& owner = benchEntity("BenchOwner");
  const EntityTableSql item = entityTableSql(benchEntity("BenchItem"));
  std::string link = quotedIdentifier(owner.properties[*owner.propertyIndex("favourites")].linkTable);
  timeOnFresh(state, rawConnectionTo(orderedSetStore),
              rawOwnerRows("SELECT " + item.columns + ", " + link +
                           ".\"Z_POSITION\" FROM \"BenchItem\" JOIN " + link + " ON " + link +
                           ".\"Z_MEMBER\" = \"BenchItem\".\"Z_PK\" WHERE " + link +
                           ".\"Z_OWNER\" = ? ORDER BY " + link + ".\"Z_POSITION\""));
}
BENCHMARK(BM_RawOrderedSetRead)->Unit(benchmark::kMillisecond);

// All 10,000 items without a predicate, in a context that has read none of them: in key order
// (argument 0) or sorted by name (1).
void BM_FetchAllFreshContext(benchmark::State& state) {
  FetchRequest request{"BenchItem"};
  if (state.range(0) != 0) request.sortDescriptors = {{BenchItem::Key::name}};
  timeOnFresh(
      state, [] { return openBenchStore(filledStore()); },
      [&](std::unique_ptr<PersistentContainer>& store) {
        return store->viewContext().fetch(request)->size();
      });
}
BENCHMARK(BM_FetchAllFreshContext)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_RawFetchAllFreshContext(benchmark::State& state) {
  std::string sql = entityTableSql(benchEntity("BenchItem")).select +
                    (state.range(0) != 0 ? " ORDER BY \"name\" ASC, \"Z_PK\"" : " ORDER BY \"Z_PK\"");
  timeOnFresh(state, rawConnectionTo(filledStore),
              [&](std::unique_ptr<RawConnection>& raw) { return raw->readAll(raw->statement(sql)); });
}
BENCHMARK(BM_RawFetchAllFreshContext)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// All 10,000 items fetched by a context that already holds the 5,000 with a value below 5,000:
// the keys, then the missing rows.
void BM_FetchAllWithHalfInMemory(benchmark::State& state) {
  FetchRequest lowerHalf{"BenchItem"};
  lowerHalf.predicate = Predicate::format("value < 5000");
  timeOnFresh(
      state,
      [&] {
        auto store = openBenchStore(filledStore());
        if (store->viewContext().fetch(lowerHalf)->size() != kItems / 2) std::abort();
        return store;
      },
      [](std::unique_ptr<PersistentContainer>& store) {
        return store->viewContext().fetch(FetchRequest{"BenchItem"})->size();
      });
}
BENCHMARK(BM_FetchAllWithHalfInMemory)->Unit(benchmark::kMillisecond);

void BM_RawFetchAllWithHalfInMemory(benchmark::State& state) {
  const EntityTableSql table = entityTableSql(benchEntity("BenchItem"));
  const std::string keys = table.selectKeys + " ORDER BY \"Z_PK\"";
  std::unordered_set<std::int64_t> inMemory;
  {
    RawConnection raw(filledStore());
    sqlite3_stmt* half = raw.statement("SELECT \"Z_PK\" FROM \"BenchItem\" WHERE \"value\" < 5000");
    while (sqlite3_step(half) == SQLITE_ROW)
      inMemory.insert(sqlite3_column_int64(half, 0));
  }
  timeOnFresh(state, rawConnectionTo(filledStore), [&](std::unique_ptr<RawConnection>& raw) {
    sqlite3_stmt* statement = raw->statement(keys);
    std::vector<std::int64_t> read;
    std::string missing;
    while (sqlite3_step(statement) == SQLITE_ROW) {
      std::int64_t key = sqlite3_column_int64(statement, 0);
      read.push_back(key);
      if (!inMemory.contains(key)) missing += (missing.empty() ? "[" : ",") + std::to_string(key);
    }
    missing += "]";
    sqlite3_stmt* rows = raw->statement(table.selectByKeys);
    sqlite3_bind_text(rows, 1, missing.c_str(), -1, SQLITE_TRANSIENT);
    benchmark::DoNotOptimize(read.data());
    return raw->readAll(rows) + inMemory.size();
  });
}
BENCHMARK(BM_RawFetchAllWithHalfInMemory)->Unit(benchmark::kMillisecond);

// Removing 1,000 members from an ordered set of 2,000, with a fetch after each removal (as a list
// that shows the set while the user removes from it), then saving.
const std::string& fullSetStore() {
  static const std::string path = [] {
    auto file = storePath("velmora-bench-full-set.sqlite").string();
    auto store = openBenchStore(file);
    auto* owner = store->viewContext().insert<BenchOwner>();
    for (int i = 0; i < kAdditions; ++i)
      platform::foundation::checkSucceeded(owner->addToFavourites(store->viewContext().insert<BenchItem>()),
                                           "a bench setup change");
    if (!store->viewContext().save().ok()) std::abort();
    return file;
  }();
  return path;
}

void BM_LinkSetRemovalsWithFetchesBetween(benchmark::State& state) {
  FetchRequest probe{"BenchOwner"};
  probe.fetchLimit = 1;
  timeOnFresh(
      state,
      [] {
        auto opened = openWithFirstOwner(copyOfStore(fullSetStore(), "velmora-bench-removals.sqlite"));
        (void)opened.owner->favourites(); // the set is on screen already
        return opened;
      },
      [&](OpenedOwner& opened) {
        std::vector<BenchItem*> members = opened.owner->favourites();
        for (std::size_t i = 0; i < members.size(); i += 2) {
          platform::foundation::checkSucceeded(opened.owner->removeFromFavourites(members[i]),
                                               "a bench setup change");
          benchmark::DoNotOptimize(opened.store->viewContext().fetch(probe)->size());
        }
        if (!opened.store->viewContext().save().ok()) state.SkipWithError("save failed");
        return members.size() / 2;
      });
}
BENCHMARK(BM_LinkSetRemovalsWithFetchesBetween)->Unit(benchmark::kMillisecond);

void BM_RawLinkSetRemovalsWithFetchesBetween(benchmark::State& state) {
  const ModelEntity& owner = benchEntity("BenchOwner");
  std::string link = quotedIdentifier(owner.properties[*owner.propertyIndex("favourites")].linkTable);
  std::string remove = "DELETE FROM " + link + " WHERE \"Z_OWNER\" = ?1 AND \"Z_MEMBER\" = ?2";
  std::string favouriteOf = "UPDATE \"BenchItem\" SET \"favouriteOf\" = NULL WHERE \"Z_PK\" = ?1";
  std::string probe = entityTableSql(owner).select + " ORDER BY \"Z_PK\" LIMIT ?";
  timeOnFresh(
      state,
      [] {
        return std::make_unique<RawConnection>(
            copyOfStore(fullSetStore(), "velmora-bench-raw-removals.sqlite"));
      },
      [&](std::unique_ptr<RawConnection>& raw) {
        raw->execute("BEGIN IMMEDIATE");
        for (int member = 1; member <= kAdditions; member += 2) {
          sqlite3_stmt* removed = raw->statement(remove);
          sqlite3_bind_int64(removed, 1, 1);
          sqlite3_bind_int64(removed, 2, member);
          raw->run(removed);
          sqlite3_stmt* cleared = raw->statement(favouriteOf);
          sqlite3_bind_int64(cleared, 1, member);
          raw->run(cleared);
          sqlite3_stmt* fetched = raw->statement(probe);
          sqlite3_bind_int64(fetched, 1, 1);
          benchmark::DoNotOptimize(raw->readAll(fetched));
        }
        raw->execute("COMMIT");
        return static_cast<std::size_t>(kAdditions / 2);
      });
}
BENCHMARK(BM_RawLinkSetRemovalsWithFetchesBetween)->Unit(benchmark::kMillisecond);

// Opening stores of 10, 100 and 500 MB (pictures of 1 MiB): the time an open takes must not grow
// with the file. The files are made at the start and removed at the end.
void BM_OpenStoreOfSize(benchmark::State& state) {
  const auto megabytes = static_cast<int>(state.range(0));
  const std::string path =
      storePath(("velmora-bench-open-" + std::to_string(megabytes) + ".sqlite").c_str()).string();
  {
    auto store = openBenchStore(path);
    for (int i = 0; i < megabytes; ++i)
      platform::foundation::checkSucceeded(store->viewContext().insert<BenchPicture>()->setImageData(
                                               Data(1024 * 1024, static_cast<std::uint8_t>(i))),
                                           "a bench setup change");
    if (!store->viewContext().save().ok()) std::abort();
  }
  for (auto _ : state) {
    auto store = openBenchStore(path, false);
    state.PauseTiming();
    store.reset();
    state.ResumeTiming();
  }
  storePath(std::filesystem::path(path).filename().c_str()); // removes the file
}
BENCHMARK(BM_OpenStoreOfSize)->Arg(10)->Arg(100)->Arg(500)->Unit(benchmark::kMillisecond);

// ---- Interleaved pairs: the store and raw SQLite in turn within one benchmark ------------------

/// Seconds `timed` takes on what `prepare` makes afresh; the making and the ending are not timed.
template <class Prepare, class Timed>
double secondsOnFresh(const Prepare& prepare, const Timed& timed) {
  auto fresh = prepare();
  const auto start = std::chrono::steady_clock::now();
  benchmark::DoNotOptimize(timed(fresh));
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  fresh = {};
  return seconds;
}

/// Each iteration one pair: the store's side, then raw SQLite's. The time is the store's; raw_ms is
/// raw SQLite's median and ratio the median of the pairs' ratios, so that the machine slowing down
/// or speeding up moves both sides of a pair alike.
template <class StorePrepare, class StoreTimed, class RawPrepare, class RawTimed>
void timeInterleaved(benchmark::State& state, const StorePrepare& storePrepare, const StoreTimed& storeTimed,
                     const RawPrepare& rawPrepare, const RawTimed& rawTimed) {
  std::vector<double> raw;
  std::vector<double> ratios;
  for (auto _ : state) {
    const double store = secondsOnFresh(storePrepare, storeTimed);
    raw.push_back(secondsOnFresh(rawPrepare, rawTimed));
    ratios.push_back(store / raw.back());
    state.SetIterationTime(store);
  }
  state.counters["raw_ms"] = velmora::bench::median(raw) * 1000;
  state.counters["ratio"] = velmora::bench::median(ratios);
}

// Deleting an owner whose 1,000 items cascade, then saving; against the statements the store runs.
void BM_PairCascadeDeleteOfChildren(benchmark::State& state) {
  timeInterleaved(
      state, [] { return openWithFirstOwner(copyOfStore(parentStore(), "velmora-bench-cascade.sqlite")); },
      [](OpenedOwner& opened) {
        auto& context = opened.store->viewContext();
        if (!context.deleteObject(opened.owner).ok() || !context.save().ok()) std::abort();
        return 0;
      },
      [] {
        return std::make_unique<RawConnection>(
            copyOfStore(parentStore(), "velmora-bench-raw-cascade.sqlite"));
      },
      [](std::unique_ptr<RawConnection>& raw) { return rawCascadeDelete(*raw); });
}
BENCHMARK(BM_PairCascadeDeleteOfChildren)->UseManualTime()->Unit(benchmark::kMillisecond);

// A set of 1,000 read through its members' to-one column, in a context that has read none of them.
void BM_PairToManyThroughInverseColumn(benchmark::State& state) {
  timeInterleaved(
      state, [] { return openWithFirstOwner(parentStore()); },
      [](OpenedOwner& opened) { return opened.owner->items().size(); }, rawConnectionTo(parentStore),
      rawOwnerRows(entityTableSql(benchEntity("BenchItem")).select +
                   " WHERE \"owner\" = ? ORDER BY \"Z_PK\""));
}
BENCHMARK(BM_PairToManyThroughInverseColumn)->UseManualTime()->Unit(benchmark::kMillisecond);

// An ordered set of 1,000 read through its link table, in a context that has read none of them.
void BM_PairOrderedSetRead(benchmark::State& state) {
  const ModelEntity& owner = benchEntity("BenchOwner");
  const EntityTableSql item = entityTableSql(benchEntity("BenchItem"));
  std::string link = quotedIdentifier(owner.properties[*owner.propertyIndex("favourites")].linkTable);
  timeInterleaved(
      state, [] { return openWithFirstOwner(orderedSetStore()); },
      [](OpenedOwner& opened) { return opened.owner->favourites().size(); }, rawConnectionTo(orderedSetStore),
      rawOwnerRows("SELECT " + item.columns + ", " + link + ".\"Z_POSITION\" FROM \"BenchItem\" JOIN " +
                   link + " ON " + link + ".\"Z_MEMBER\" = \"BenchItem\".\"Z_PK\" WHERE " + link +
                   ".\"Z_OWNER\" = ? ORDER BY " + link + ".\"Z_POSITION\""));
}
BENCHMARK(BM_PairOrderedSetRead)->UseManualTime()->Unit(benchmark::kMillisecond);

// All 10,000 items sorted by name, fetched by a context that already holds 1 or 100 of them (the
// argument); against the statements the store runs for it: the keys in order, then the rows not
// in memory.
void BM_PairFetchAllSortedWithSomeInMemory(benchmark::State& state) {
  const std::int64_t held = state.range(0);
  FetchRequest some{"BenchItem"};
  some.predicate = Predicate::format("value < %@", {held});
  FetchRequest all{"BenchItem"};
  all.sortDescriptors = {{BenchItem::Key::name}};
  const EntityTableSql table = entityTableSql(benchEntity("BenchItem"));
  const std::string keys = table.selectKeys + " ORDER BY \"name\" ASC, \"Z_PK\"";
  timeInterleaved(
      state,
      [&] {
        auto store = openBenchStore(filledStore());
        if (std::ssize(*store->viewContext().fetch(some)) != held) std::abort();
        return store;
      },
      [&](std::unique_ptr<PersistentContainer>& store) { return store->viewContext().fetch(all)->size(); },
      rawConnectionTo(filledStore),
      [&](std::unique_ptr<RawConnection>& raw) {
        sqlite3_stmt* statement = raw->statement(keys);
        std::vector<std::int64_t> read;
        std::string missing;
        while (sqlite3_step(statement) == SQLITE_ROW) {
          const std::int64_t key = sqlite3_column_int64(statement, 0);
          read.push_back(key);
          // The items of a value below `held` were inserted first: keys 1 to `held`.
          if (key > held) missing += (missing.empty() ? "[" : ",") + std::to_string(key);
        }
        missing += "]";
        sqlite3_stmt* rows = raw->statement(table.selectByKeys);
        sqlite3_bind_text(rows, 1, missing.c_str(), -1, SQLITE_TRANSIENT);
        benchmark::DoNotOptimize(read.data());
        return raw->readAll(rows);
      });
}
BENCHMARK(BM_PairFetchAllSortedWithSomeInMemory)
    ->Arg(1)
    ->Arg(100)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// 100 owners and 10,000 items inserted and saved into an empty store; against the same rows
// written with one prepared statement per table in one transaction.
void BM_PairInsertAndSave(benchmark::State& state) {
  struct RawDatabase {
    sqlite3* db = nullptr;
    RawDatabase() = default;
    explicit RawDatabase(sqlite3* opened) : db(opened) {}
    RawDatabase(RawDatabase&& other) noexcept : db(std::exchange(other.db, nullptr)) {}
    RawDatabase& operator=(RawDatabase&& other) noexcept {
      std::swap(db, other.db);
      return *this;
    }
    ~RawDatabase() { sqlite3_close(db); }
  };
  timeInterleaved(
      state, [] { return openBenchStore(storePath("velmora-bench-insert.sqlite").string()); },
      [](std::unique_ptr<PersistentContainer>& store) {
        fill(store->viewContext());
        if (!store->viewContext().save().ok()) std::abort();
        return 0;
      },
      [] { return RawDatabase(rawEmptyStore(storePath("velmora-bench-raw.sqlite").string())); },
      [](RawDatabase& raw) {
        rawInsertAll(raw.db);
        return 0;
      });
}
BENCHMARK(BM_PairInsertAndSave)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace bench
