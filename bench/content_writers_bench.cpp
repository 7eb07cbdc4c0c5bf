// The writers of home-made content as creators and the importer call them: 1,000 spells written one
// call (and one save) each into a store on disk, beside the same rows written with raw SQLite
// statements, one transaction per spell; and a monster with 20 attacking actions written again in
// place.

#include "app/store/core_data_stack.h"
#include "app/writers/monster_writer.h"
#include "app/writers/spell_writers.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace velmora;
using quorin::DnDClasses;
using quorin::DnDDamageTypes;
using quorin::VLDice;
using quorin::VLDiceRoll;

// The three spell benchmarks write this many spells per iteration, and the same constant feeds
// `SetItemsProcessed`, so their items per second can be compared directly. `spellValues` takes the
// level from the index modulo 10, so 1,000 spells means 100 at each level from 0 to 9.
constexpr int kSpells = 1000;

// SQLite in WAL mode keeps a log and a shared-memory file beside the database under these two
// suffixes. They go together with it, since an old log does not belong to a new database. Removing
// a path that does not exist returns false without an error, so a first run works too. The
// database must be closed before its path is asked for again.
std::filesystem::path freshPath(const char* name) {
  auto path = std::filesystem::temp_directory_path() / name;
  for (const char* suffix : {"", "-wal", "-shm"})
    std::filesystem::remove(path.string() + suffix);
  return path;
}

// The program's store in a fresh file, installed while alive.
class BenchStore {
public:
  BenchStore() {
    auto opened = openVelmoraStore(freshPath("velmora-writers-bench.sqlite").string());
    if (!opened) std::abort();
    previous_ = CoreDataStack::replacePersistentContainer(std::move(*opened));
  }
  // The swap hands back the container it takes out, here the bench's own, and dropping that result
  // destroys it. The database file stays in the temporary folder until `freshPath` is next called
  // with its name.
  ~BenchStore() { CoreDataStack::replacePersistentContainer(std::move(previous_)); }

private:
  std::unique_ptr<platform::store::PersistentContainer> previous_;
};

// Apart from the tags, the values follow from the index alone: index 437 gives "Home-made spell
// 437" at level 7. The raw SQLite benchmark takes its text from here as well, so both sides write
// the same spells.
SpellValues spellValues(int index, std::optional<std::vector<std::string>> tags) {
  SpellValues values;
  values.name = "Home-made spell " + std::to_string(index);
  values.school = "Evocation";
  values.level = index % 10;
  values.castingTime = "1 action";
  values.range = "60 feet";
  values.components = "V, S, M";
  values.duration = "Instantaneous";
  // One caster class and one damage roll, matched in the raw benchmark by one `reference` row and
  // one `dice` row per spell. A longer list here needs more rows there to keep the comparison
  // fair.
  values.casterClasses = {UVLClass{false, DnDClasses::wizard, nullptr, {}}};
  values.damageDice = {std::make_shared<VLDiceRoll>(std::make_shared<VLDice>(3, 6, std::nullopt),
                                                    DnDDamageTypes::fire, std::nullopt)};
  values.officialDescription = "A bolt of fire streaks toward a creature within range.";
  values.tagNames = std::move(tags);
  return values;
}

void writeSpells(benchmark::State& state, const std::optional<std::vector<std::string>>& tags) {
  for (auto _ : state) {
    state.PauseTiming();
    std::vector<SpellValues> spells;
    for (int index = 0; index < kSpells; ++index)
      spells.push_back(spellValues(index, tags));
    // A new store per iteration keeps the spell table empty at the start; with a shared one, the
    // tenth iteration would write beside 9,000 older spells. It sits behind a pointer so that it
    // can also be closed while timing is paused.
    auto store = std::make_unique<BenchStore>();
    state.ResumeTiming();
    // The typed null selects the overload for spells and means there is no record to write over,
    // so each call makes a new one. `BM_MonsterWriterTwentyActions` passes an existing record
    // instead.
    for (const SpellValues& values : spells)
      if (!mastermind(static_cast<CustomPSpell*>(nullptr), values)) std::abort();
    state.PauseTiming();
    store.reset();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * kSpells);
}

void BM_SpellWriter(benchmark::State& state) {
  writeSpells(state, std::nullopt);
}
BENCHMARK(BM_SpellWriter)->Unit(benchmark::kMillisecond);

// With one tag name, as the creator passes its tags: every call looks the names up among all tags.
void BM_SpellWriterWithTag(benchmark::State& state) {
  writeSpells(state, std::vector<std::string>{"Fire"});
}
BENCHMARK(BM_SpellWriterWithTag)->Unit(benchmark::kMillisecond);

void execute(sqlite3* db, const char* sql) {
  if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) != SQLITE_OK) std::abort();
}

struct Statement {
  Statement(sqlite3* db, const char* sql) { sqlite3_prepare_v2(db, sql, -1, &statement, nullptr); }
  ~Statement() { sqlite3_finalize(statement); }
  void text(int column, const std::string& value) {
    // SQLITE_TRANSIENT makes SQLite take its own copy of the text, so the bound string may go away
    // before the statement is stepped.
    sqlite3_bind_text(statement, column, value.c_str(), -1, SQLITE_TRANSIENT);
  }
  void number(int column, sqlite3_int64 value) { sqlite3_bind_int64(statement, column, value); }
  void run() {
    if (sqlite3_step(statement) != SQLITE_DONE) std::abort();
    // A reset is needed before the next bind and step. It keeps the old bindings, so the caller
    // must bind every parameter again for each row, as the loop below does.
    sqlite3_reset(statement);
  }
  sqlite3_stmt* statement = nullptr;
};

// The reference: a spell row, its source, dice and caster reference per transaction, with the
// store's journal and sync settings.
void BM_RawSqliteSpells(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    sqlite3* db = nullptr;
    sqlite3_open(freshPath("velmora-writers-raw.sqlite").c_str(), &db);
    execute(db, "PRAGMA journal_mode = WAL");
    execute(db, "PRAGMA synchronous = FULL");
    execute(db, "CREATE TABLE spell (pk INTEGER PRIMARY KEY, name TEXT, isEditing INTEGER, school TEXT, "
                "level INTEGER, castingTime TEXT, range TEXT, components TEXT, duration TEXT, "
                "isRitual INTEGER, isConcentration INTEGER, anyClassCanCast INTEGER, appliedDamageIndex "
                "INTEGER, tags TEXT, officialDescription TEXT, additionalInformation TEXT, source INTEGER)");
    execute(db, "CREATE TABLE source (pk INTEGER PRIMARY KEY, book TEXT, page INTEGER, customName TEXT, "
                "link TEXT, type TEXT, parentSpell INTEGER)");
    execute(db, "CREATE TABLE dice (pk INTEGER PRIMARY KEY, num INTEGER, type INTEGER, base INTEGER, "
                "damageType TEXT, spell INTEGER)");
    execute(db, "CREATE INDEX dice_spell ON dice (spell)");
    execute(db, "CREATE TABLE reference (pk INTEGER PRIMARY KEY, name TEXT, recoveryName TEXT, type TEXT, "
                "spell INTEGER)");
    execute(db, "CREATE INDEX reference_spell ON reference (spell)");
    state.ResumeTiming();
    {
      // Prepared once and reused for every row. The enclosing block finalizes these four
      // statements before `sqlite3_close`, which refuses to close a connection that still has open
      // statements.
      Statement spell(db, "INSERT INTO spell VALUES (?, ?, 0, ?, ?, ?, ?, ?, ?, 0, 0, 0, 0, '', ?, '', ?)");
      Statement source(db, "INSERT INTO source VALUES (?, '', -32768, NULL, NULL, NULL, ?)");
      Statement dice(db, "INSERT INTO dice VALUES (?, 3, 6, -32768, 'Fire', ?)");
      Statement reference(db, "INSERT INTO reference VALUES (?, 'Wizard', 'wizard', 'class', ?)");
      for (int index = 0; index < kSpells; ++index) {
        const SpellValues values = spellValues(index, std::nullopt);
        const sqlite3_int64 key = index + 1;
        // The explicit transaction groups the spell and its three child rows into one commit.
        // Without it each of the four inserts would commit, and sync the log, by itself.
        execute(db, "BEGIN");
        spell.number(1, key);
        spell.text(2, values.name);
        spell.text(3, values.school);
        spell.number(4, values.level);
        spell.text(5, values.castingTime);
        spell.text(6, values.range);
        spell.text(7, values.components);
        spell.text(8, values.duration);
        spell.text(9, values.officialDescription);
        spell.number(10, key);
        spell.run();
        // Each child table gets one row per spell, so the spell's key serves as both the child's
        // own key and its link to the spell: index 0 gives key 1 in all four tables.
        for (Statement* child : {&source, &dice, &reference}) {
          child->number(1, key);
          child->number(2, key);
          child->run();
        }
        execute(db, "COMMIT");
      }
    }
    state.PauseTiming();
    sqlite3_close(db);
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * kSpells);
}
BENCHMARK(BM_RawSqliteSpells)->Unit(benchmark::kMillisecond);

MonsterValues monsterWithActions(int actionCount) {
  MonsterValues values;
  values.name = "Hydra";
  values.hitDice = std::make_shared<VLDice>(15, 12, 75);
  values.speeds = {30, 0, 0, 0, 0, 30};
  values.abilityScores = {20, 12, 20, 2, 10, 7};
  for (int index = 0; index < actionCount; ++index) {
    auto roll =
        std::make_shared<VLDiceRoll>(std::make_shared<VLDice>(1, 10, 5), DnDDamageTypes::piercing, 10);
    values.actions.emplace_back("Bite " + std::to_string(index), "",
                                quorin::VLMonsterAttack(quorin::DnDMonsterAttackType::melee, 8, "10 ft.", "",
                                                        quorin::DnDMonsterAttackShape::singleTarget, {roll},
                                                        ""));
  }
  return values;
}

// Written again in place each time: the 20 old actions are replaced.
void BM_MonsterWriterTwentyActions(benchmark::State& state) {
  BenchStore store;
  const MonsterValues values = monsterWithActions(20);
  // The first call, outside the timed loop, creates the monster. The loop then passes that same
  // record back, so every iteration starts from a monster that already has 20 actions.
  auto monster = mastermind(static_cast<CustomPMonster*>(nullptr), values);
  if (!monster) std::abort();
  for (auto _ : state)
    if (!mastermind(*monster, values)) std::abort();
}
BENCHMARK(BM_MonsterWriterTwentyActions)->Unit(benchmark::kMillisecond);

} // namespace
