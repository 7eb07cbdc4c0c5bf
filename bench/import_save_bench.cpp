// Saving an imported batch: 1,000 home-made records of mixed kinds (weapons, armor, items,
// features, deities and spells) through the import's list links, with their duplicate checks and
// results, into a store that already holds 10,000 home-made items; beside the same records
// written with the store's own writers and no checks. The longest turn of the main queue during
// the import is reported too, on the clock and in processor time (the clock's includes the saves'
// waits for the disk, which a busy machine stretches).
//
// "Import All" of 1,000, 10,000, 50,000 and 100,000 such records through the whole batch chain, as
// the import menu runs it, against the same records written by the writers alone in one save, timed
// in the same iteration: the figure's bar is 2 s for 10,000 records and 3 times the writers. The cost
// of a record must not grow with the batch: 100,000 records take at most 12 times 10,000
// ("ratio_to_10k", against the 10,000 run of the same program), and no turn of the main queue during
// the import at 100,000 takes over 50 ms. Each iteration's import and its longest turn are printed
// with what the kernel says of them (processor time in the program and in the kernel, times the
// processor went to another program, page faults), which tells a busy machine's long turn from the
// program's.
// The store's file is in the temporary folder: TMPDIR=/dev/shm measures it on a RAM disk.
//
// "Import All" of a home-made class shared again (the class stored, as at a second share) with
// 1,500, 3,000 and 10,000 spells of 3 KiB and a tag, each naming the class, which casts from its own
// list that carries them all again, as the program exports them. The bar: no turn of the main queue
// over 50 ms at 10,000 spells, and a spell's cost at 10,000 at most 1.5 times that at 1,500
// ("ratio_per_spell_to_1500"); the first share's time and longest turn are printed beside it, the
// turn against the same bar of 50 ms ("first_share_longest_turn_ms"): the batch's one save is in it.
//
// "Import All" of the corpus's full batch (a record of every kind) imported again with its spell made
// 3,000 and 6,000 spells of 3 KiB, naming the batch's class or none, as a homebrew week's share grows:
// the time, a spell's cost at 6,000 against 3,000 ("ratio_per_spell_to_3000", bar 1.5: linear in the
// batch) and the longest turn.
//
// "Import All" of 1,000 spells (each castable by a class, with a page of text: more than SQLite
// keeps in memory unsaved, so that later records' look-ups reach the file) with the data folder's
// disk full, against the same batch with room, in the same iteration: a full disk lets no file grow
// (the store's file system, SQLite's own code for "no space left"). The bar: no longer than with
// room; its longest turn is reported beside it.

#include "app/content-codec/codec.h"
#include "app/content-file/records/deity_record.h"
#include "app/content-file/records/dnd_import_batch.h"
#include "app/content-file/records/dnd_import_custom_class.h"
#include "app/content-file/save/batch_save_chain.h"
#include "app/content-file/save/home_made_kinds.h"
#include "app/store/core_data_stack.h"
#include "app/store/store_edit.h"
#include "app/universal/features/dnd_cache.h"
#include "app/writers/spell_writers.h"
#include "bench/committed_records.h"
#include "platform/services/main_queue.h"
#include "platform/services/work_off_thread.h"
#include "platform/store/testing/fault_vfs.h"

#include "bench/mixed_import_batch.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <sys/resource.h>
#include <vector>

namespace {

using namespace velmora;
using bench::item;
using bench::MixedBatch;
using bench::mixedBatch;
using bench::spell;

constexpr int kStoredItems = 10000;
constexpr std::size_t kRecords = 1000;
// The batches the largest is measured against, and its bars.
constexpr std::int64_t kTenThousand = 10000;
constexpr std::int64_t kLargest = 100000;
constexpr double kLargestToTenThousand = 12;
constexpr double kLongestTurnBarMs = 50;
// The class's spells the largest is measured against, and its bar: linear in the batch.
constexpr std::int64_t kFewSpells = 1500;
constexpr double kPerSpellToFewSpells = 1.5;

std::filesystem::path freshPath(const char* name) {
  auto path = std::filesystem::temp_directory_path() / name;
  for (const char* suffix : {"", "-wal", "-shm"})
    std::filesystem::remove(path.string() + suffix);
  return path;
}

// The program's store in a fresh file, installed while alive.
class BenchStore {
public:
  explicit BenchStore(platform::store::PersistentContainer::Options options = {}) {
    auto opened =
        openVelmoraStore(freshPath("velmora-import-save-bench.sqlite").string(), std::move(options));
    if (!opened) std::abort();
    previous_ = CoreDataStack::replacePersistentContainer(std::move(*opened));
  }
  ~BenchStore() {
    // The shared feature cache holds this store's features; the next store must not read them.
    DnDCache::shared().clearFeatureCache("benchmark store closed");
    CoreDataStack::replacePersistentContainer(std::move(previous_));
  }

private:
  std::unique_ptr<platform::store::PersistentContainer> previous_;
};

/// Every record of the batch written by the store's writers alone, with no checks.
void writeAlone(const MixedBatch& batch) {
  for (const auto& record : batch.spells)
    if (!mastermind(static_cast<CustomPSpell*>(nullptr), record.toSpellValues({}))) std::abort();
  for (const auto& record : batch.deities)
    if (!writeDeity(record, nullptr)) std::abort();
  for (const auto& record : batch.weapons)
    if (!writeWeapon(record, nullptr)) std::abort();
  for (const auto& record : batch.armor)
    if (!writeArmor(record, nullptr)) std::abort();
  for (const auto& record : batch.items)
    if (!writeItem(record, nullptr)) std::abort();
  for (const auto& record : batch.features)
    if (!writeFeature(record, nullptr)) std::abort();
}

/// A store holding 10,000 home-made items, written in one save.
std::unique_ptr<BenchStore> storeWithItems() {
  auto store = std::make_unique<BenchStore>();
  StoreEdit edit("filling the benchmark's store");
  for (int index = 0; index < kStoredItems; ++index)
    if (!writeItem(item("Stored item " + std::to_string(index)), nullptr)) std::abort();
  if (!edit.commit()) std::abort();
  return store;
}

rusage threadUsage() {
  rusage usage{};
  getrusage(RUSAGE_THREAD, &usage);
  return usage;
}

double milliseconds(const timeval& time) {
  return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_usec) / 1e3;
}

/// What one turn took on the clock, and what the kernel says of it: processor time in the program
/// and in the kernel (a busy machine's page reclaim shows there), how often the processor went to
/// another program meanwhile (preempted) or the thread waited, its page faults, and how many turns
/// came after it (the batch's end takes the last few).
struct TurnUsage {
  double wall = 0;
  double userMs = 0;
  double systemMs = 0;
  long preempted = 0;
  long waits = 0;
  long faults = 0;
  std::size_t turnsAfter = 0;
};

TurnUsage usageBetween(const rusage& before, const rusage& after, double wall) {
  return {.wall = wall,
          .userMs = milliseconds(after.ru_utime) - milliseconds(before.ru_utime),
          .systemMs = milliseconds(after.ru_stime) - milliseconds(before.ru_stime),
          .preempted = after.ru_nivcsw - before.ru_nivcsw,
          .waits = after.ru_nvcsw - before.ru_nvcsw,
          .faults = after.ru_minflt - before.ru_minflt + after.ru_majflt - before.ru_majflt};
}

/// The longest turn of the main queue, on the clock and in processor time (milliseconds), and the
/// usage of the turn longest on the clock.
struct LongestTurn {
  double wall = 0;
  double cpu = 0;
  TurnUsage slowest;

  void take(const LongestTurn& other) {
    cpu = std::max(cpu, other.cpu);
    if (other.wall > wall) {
      wall = other.wall;
      slowest = other.slowest;
    }
  }
};

/// Runs the main queue until it is idle, waiting while work beside it runs; gives its longest turn.
/// Each turn ends where the next begins, so that the clocks are read once a turn, and the processor
/// time is the kernel's usage's own, read with it: the import's own figure takes little of them.
LongestTurn drainMainQueue() {
  auto& queue = platform::services::MainQueue::main();
  LongestTurn longest;
  std::size_t turns = 0;
  std::size_t slowestTurn = 0;
  auto start = std::chrono::steady_clock::now();
  rusage usageStart = threadUsage();
  for (;;) {
    // The window idles while work beside it (the batch's commit) runs: no turn of its own.
    if (queue.pendingCount() == 0 && platform::services::WorkOffThread::runningCount() > 0) {
      platform::services::WorkOffThread::waitForARunningWork();
      start = std::chrono::steady_clock::now();
      usageStart = threadUsage();
    }
    if (queue.pendingCount() == 0) break;
    queue.runDueTasks();
    const auto end = std::chrono::steady_clock::now();
    const rusage usageEnd = threadUsage();
    const double wall = std::chrono::duration<double, std::milli>(end - start).count();
    const TurnUsage usage = usageBetween(usageStart, usageEnd, wall);
    longest.cpu = std::max(longest.cpu, usage.userMs + usage.systemMs);
    if (wall > longest.wall) {
      longest.wall = wall;
      longest.slowest = usage;
      slowestTurn = turns;
    }
    ++turns;
    start = end;
    usageStart = usageEnd;
  }
  if (turns > 0) longest.slowest.turnsAfter = turns - slowestTurn - 1;
  return longest;
}

/// "12.0 ms in the program, 3.1 ms in the kernel, preempted 0 times, waited 0 times, 4 page faults".
std::string usageText(const TurnUsage& usage) {
  char text[160];
  std::snprintf(text, sizeof text,
                "%.1f ms in the program, %.1f ms in the kernel, preempted %ld times, waited %ld times, %ld "
                "page faults",
                usage.userMs, usage.systemMs, usage.preempted, usage.waits, usage.faults);
  return text;
}

void BM_ImportSaveMixedBatch(benchmark::State& state) {
  // The longest turn of the main queue while each kind's list is saved.
  std::vector<std::pair<std::string, LongestTurn>> longest{{"spells", {}}, {"deities", {}}, {"weapons", {}},
                                                           {"armor", {}},  {"items", {}},   {"features", {}}};
  for (auto _ : state) {
    state.PauseTiming();
    const MixedBatch batch = mixedBatch(kRecords);
    auto store = storeWithItems();
    state.ResumeTiming();
    int finished = 0;
    const auto done = [&finished](const ImportResult&) { ++finished; };
    const std::vector<std::function<void()>> lists{[&] { saveSpells(batch.spells, nullptr, done); },
                                                   [&] { saveDeities(batch.deities, nullptr, done); },
                                                   [&] { saveWeapons(batch.weapons, nullptr, done); },
                                                   [&] { saveArmor(batch.armor, nullptr, done); },
                                                   [&] { saveItems(batch.items, nullptr, done); },
                                                   [&] { saveFeatures(batch.features, nullptr, done); }};
    for (std::size_t index = 0; index < lists.size(); ++index) {
      lists[index]();
      const LongestTurn turn = drainMainQueue();
      longest[index].second.wall = std::max(longest[index].second.wall, turn.wall);
      longest[index].second.cpu = std::max(longest[index].second.cpu, turn.cpu);
    }
    if (finished != 6) std::abort();
    state.PauseTiming();
    store.reset();
    state.ResumeTiming();
  }
  for (const auto& [kind, turn] : longest) {
    state.counters["longest_turn_ms_" + kind] = turn.wall;
    state.counters["longest_turn_cpu_ms_" + kind] = turn.cpu;
  }
}
BENCHMARK(BM_ImportSaveMixedBatch)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_WritersAloneMixedBatch(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    const MixedBatch batch = mixedBatch(kRecords);
    auto store = storeWithItems();
    state.ResumeTiming();
    writeAlone(batch);
    state.PauseTiming();
    store.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_WritersAloneMixedBatch)->Unit(benchmark::kMillisecond)->Iterations(3);

/// The batch's records written by the store's writers alone, in one save; milliseconds.
double writersAloneInOneSave(const MixedBatch& batch) {
  const auto start = std::chrono::steady_clock::now();
  StoreEdit edit("writing the benchmark's records");
  writeAlone(batch);
  if (!edit.commit()) std::abort();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void BM_ImportAllMixedBatch(benchmark::State& state) {
  const auto count = static_cast<std::size_t>(state.range(0));
  const MixedBatch records = mixedBatch(count);
  const DnDImportBatch batch = records.importBatch();
  std::vector<double> anchors;
  std::vector<double> imports;
  LongestTurn longest;
  for (auto _ : state) {
    state.PauseTiming();
    {
      auto anchorStore = storeWithItems();
      anchors.push_back(writersAloneInOneSave(records));
    }
    auto store = storeWithItems();
    std::size_t lines = 0;
    std::optional<ImportResult> result;
    state.ResumeTiming();
    const auto start = std::chrono::steady_clock::now();
    const rusage usageStart = threadUsage();
    runBatchImport(
        batch, [&lines](const std::string&) { ++lines; },
        [&result](ImportResult finished) { result = std::move(finished); });
    const LongestTurn turn = drainMainQueue();
    imports.push_back(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    const TurnUsage whole = usageBetween(usageStart, threadUsage(), imports.back());
    state.PauseTiming();
    if (!result || !result->success || lines != count) {
      std::fprintf(stderr, "the import failed: %s\n",
                   result ? result->reason.value_or("").c_str() : "no result");
      std::abort();
    }
    // The writers alone just before tell how fast the machine was meanwhile.
    std::fprintf(stderr,
                 "%zu records in %.0f ms (the writers alone %.0f ms): %s; longest turn %.1f ms: %s, %zu "
                 "turns after it\n",
                 count, whole.wall, anchors.back(), usageText(whole).c_str(), turn.slowest.wall,
                 usageText(turn.slowest).c_str(), turn.slowest.turnsAfter);
    longest.take(turn);
    store.reset();
    state.ResumeTiming();
  }
  std::ranges::sort(anchors);
  std::ranges::sort(imports);
  const double anchor = anchors[anchors.size() / 2];
  const double imported = imports[imports.size() / 2];
  state.counters["median_ms"] = imported;
  state.counters["writers_alone_ms"] = anchor;
  state.counters["ratio_to_writers"] = imported / anchor;
  state.counters["bar_ratio"] = 3;
  state.counters["bar_ms_at_10k"] = 2000;
  state.counters["us_per_record"] = imported * 1000 / static_cast<double>(count);
  state.counters["longest_turn_ms"] = longest.wall;
  state.counters["longest_turn_cpu_ms"] = longest.cpu;
  state.counters["longest_turn_user_ms"] = longest.slowest.userMs;
  state.counters["longest_turn_system_ms"] = longest.slowest.systemMs;
  state.counters["longest_turn_preempted"] = static_cast<double>(longest.slowest.preempted);
  state.counters["longest_turn_faults"] = static_cast<double>(longest.slowest.faults);
  // The larger batches against 10,000 of this run: a record's cost that grows with the batch shows.
  static std::optional<double> tenThousand;
  if (state.range(0) == kTenThousand) tenThousand = imported;
  if (state.range(0) > kTenThousand && tenThousand) {
    state.counters["ratio_to_10k"] = imported / *tenThousand;
    state.counters["bar_ratio_to_10k_at_100k"] = kLargestToTenThousand;
  }
  if (state.range(0) == kLargest) {
    state.counters["bar_longest_turn_ms"] = kLongestTurnBarMs;
    std::fprintf(stderr,
                 "100,000 records: %.0f ms, %.2f times 10,000 (bar %.0f), longest turn %.1f ms (bar %.0f)\n",
                 imported, tenThousand ? imported / *tenThousand : 0.0, kLargestToTenThousand, longest.wall,
                 kLongestTurnBarMs);
  }
}
// The smallest batch and the writers' anchor take a few milliseconds each, about a tick of the
// system's scheduler: beside a busy program each lands whole, or put off by a tick or two, and the
// median of three may pair an import put off with an anchor that was not.
BENCHMARK(BM_ImportAllMixedBatch)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(15);
BENCHMARK(BM_ImportAllMixedBatch)
    ->Arg(kTenThousand)
    ->Arg(50000)
    ->Arg(kLargest)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

/// `count` copies of `spell`, each named after it with its number and naming the class `caster`
/// (none when empty) as one that casts it, with `text` bytes of text.
std::vector<DnDImportCustomSpell> spellCopies(const DnDImportCustomSpell& spell, std::size_t count,
                                              const std::string& caster, std::size_t text) {
  std::vector<DnDImportCustomSpell> copies;
  for (std::size_t index = 0; index < count; ++index) {
    DnDImportCustomSpell& copy = copies.emplace_back(spell);
    copy.name = spell.name + " " + std::to_string(index);
    copy.allCasterNames = caster.empty() ? std::vector<std::string>{} : std::vector<std::string>{caster};
    copy.additionalInfo = std::string(text, 'x');
  }
  return copies;
}

/// Spells as a shared batch carries them: each names a class that casts it and has a page of text.
DnDImportBatch spellsWithText(std::size_t count) {
  DnDImportBatch batch;
  batch.spells = spellCopies(spell("Shared spell"), count, "Wizard", 4096);
  return batch;
}

struct TimedImport {
  double ms = 0;
  LongestTurn longest;
  std::optional<ImportResult> result;
};

/// "Import All" of `batch` into the store, run to its end.
TimedImport timedImport(const DnDImportBatch& batch) {
  TimedImport timed;
  const auto start = std::chrono::steady_clock::now();
  runBatchImport(
      batch, [](const std::string&) {},
      [&timed](ImportResult finished) { timed.result = std::move(finished); });
  timed.longest = drainMainQueue();
  timed.ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  return timed;
}

/// "Import All" of `batch` into a fresh store opened through the failing file system, whose disk is
/// full from the import on when `diskFull`.
TimedImport importOnDisk(const DnDImportBatch& batch, bool diskFull) {
  platform::store::testing::FaultVfs& disk = platform::store::testing::FaultVfs::instance();
  BenchStore store({.vfs = platform::store::testing::FaultVfs::kName});
  disk.fillDisk(diskFull);
  TimedImport timed = timedImport(batch);
  disk.reset();
  return timed;
}

void BM_ImportAllSpellsOnAFullDisk(benchmark::State& state) {
  const DnDImportBatch batch = spellsWithText(static_cast<std::size_t>(state.range(0)));
  std::vector<double> full;
  std::vector<double> room;
  LongestTurn longestFull;
  LongestTurn longestRoom;
  for (auto _ : state) {
    state.PauseTiming();
    const TimedImport withRoom = importOnDisk(batch, false);
    if (!withRoom.result || !withRoom.result->success) std::abort();
    room.push_back(withRoom.ms);
    longestRoom.wall = std::max(longestRoom.wall, withRoom.longest.wall);
    state.ResumeTiming();
    const TimedImport onFullDisk = importOnDisk(batch, true);
    state.PauseTiming();
    if (!onFullDisk.result || onFullDisk.result->success) std::abort();
    full.push_back(onFullDisk.ms);
    longestFull.wall = std::max(longestFull.wall, onFullDisk.longest.wall);
    state.ResumeTiming();
  }
  std::ranges::sort(full);
  std::ranges::sort(room);
  state.counters["full_disk_ms"] = full[full.size() / 2];
  state.counters["with_room_ms"] = room[room.size() / 2];
  state.counters["ratio_to_room"] = full[full.size() / 2] / room[room.size() / 2];
  state.counters["longest_turn_ms_full_disk"] = longestFull.wall;
  state.counters["longest_turn_ms_with_room"] = longestRoom.wall;
}
BENCHMARK(BM_ImportAllSpellsOnAFullDisk)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(3);

/// The class of a shared batch whose spells name it: it casts from its own list, which holds them.
DnDImportCustomClass castingClass(const std::string& name, const std::vector<DnDImportCustomSpell>& spells) {
  quorin::VLSpellTable table;
  table.castingAbility = quorin::DnDStats::wisdom;
  DnDImportCustomClass record;
  record.name = name;
  record.hitDice = 8;
  record.spellTable = DnDImportSpellTable::fromSpellTable(&table);
  record.hasCustomSpellList = true;
  record.customSpellList.emplace();
  for (const DnDImportCustomSpell& spell : spells)
    record.customSpellList->push_back(
        DnDImportSpell{true, spell.name, std::make_shared<DnDImportCustomSpell>(spell), false, std::nullopt});
  return record;
}

/// A batch as the program exports a home-made class and `count` spells naming it: each spell with
/// 3 KiB of text and a tag, in the batch's spells and, in full again, in its class's own list.
DnDImportBatch classAndItsSpells(std::size_t count) {
  DnDImportCustomSpell tide = spell("Tide spell");
  tide.tags = "Tides";
  DnDImportBatch batch;
  batch.spells = spellCopies(tide, count, "Tidewarden", 3072);
  batch.classes.push_back(castingClass("Tidewarden", batch.spells));
  return batch;
}

/// `timedImport` of a batch that must be stored whole.
TimedImport importAll(const DnDImportBatch& batch) {
  TimedImport timed = timedImport(batch);
  if (!timed.result || !timed.result->success) {
    std::fprintf(stderr, "the import failed: %s\n",
                 timed.result ? timed.result->reason.value_or("").c_str() : "no result");
    std::abort();
  }
  return timed;
}

void BM_ImportAgainAClassWithItsSpells(benchmark::State& state) {
  const auto count = static_cast<std::size_t>(state.range(0));
  const DnDImportBatch batch = classAndItsSpells(count);
  std::vector<double> imports;
  std::vector<double> firsts;
  LongestTurn longest;
  LongestTurn firstLongest;
  for (auto _ : state) {
    state.PauseTiming();
    BenchStore store;
    const TimedImport first = importAll(batch);
    state.ResumeTiming();
    const TimedImport again = importAll(batch);
    state.PauseTiming();
    imports.push_back(again.ms);
    firsts.push_back(first.ms);
    std::fprintf(
        stderr,
        "%zu spells naming their class: shared %.0f ms, longest turn %.1f ms: %s, %zu turns after it; "
        "shared again %.0f ms, longest turn %.1f ms: %s, %zu turns after it\n",
        count, first.ms, first.longest.wall, usageText(first.longest.slowest).c_str(),
        first.longest.slowest.turnsAfter, again.ms, again.longest.wall,
        usageText(again.longest.slowest).c_str(), again.longest.slowest.turnsAfter);
    longest.take(again.longest);
    firstLongest.take(first.longest);
    state.ResumeTiming();
  }
  std::ranges::sort(imports);
  std::ranges::sort(firsts);
  const double imported = imports[imports.size() / 2];
  state.counters["median_ms"] = imported;
  state.counters["us_per_spell"] = imported * 1000 / static_cast<double>(count);
  state.counters["longest_turn_ms"] = longest.wall;
  state.counters["longest_turn_cpu_ms"] = longest.cpu;
  state.counters["first_share_ms"] = firsts[firsts.size() / 2];
  state.counters["first_share_longest_turn_ms"] = firstLongest.wall;
  // Against 1,500 spells of this run: a spell's cost that grows with the batch shows.
  static std::optional<double> fewSpells;
  if (state.range(0) == kFewSpells) fewSpells = imported / static_cast<double>(count);
  if (state.range(0) > kFewSpells && fewSpells) {
    state.counters["ratio_per_spell_to_1500"] = imported / static_cast<double>(count) / *fewSpells;
    state.counters["bar_ratio_per_spell"] = kPerSpellToFewSpells;
  }
  if (state.range(0) == kTenThousand) {
    state.counters["bar_longest_turn_ms"] = kLongestTurnBarMs;
    state.counters["bar_first_share_longest_turn_ms"] = kLongestTurnBarMs;
    std::fprintf(
        stderr,
        "10,000 spells naming their class, shared again: %.0f ms, %.2f times 1,500's a spell (bar %.1f), "
        "longest turn %.1f ms (bar %.0f); shared first %.0f ms, longest turn %.1f ms (bar %.0f)\n",
        imported, fewSpells ? imported / static_cast<double>(count) / *fewSpells : 0.0, kPerSpellToFewSpells,
        longest.wall, kLongestTurnBarMs, firsts[firsts.size() / 2], firstLongest.wall, kLongestTurnBarMs);
  }
}
BENCHMARK(BM_ImportAgainAClassWithItsSpells)
    ->Arg(kFewSpells)
    ->Arg(3000)
    ->Arg(kTenThousand)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

/// "Import All" of `batch`, run to its end whatever becomes of its records: the corpus's full records
/// hold some that the checks refuse.
TimedImport importAllOf(const DnDImportBatch& batch) {
  TimedImport timed = timedImport(batch);
  if (!timed.result) {
    std::fprintf(stderr, "the import gave no result\n");
    std::abort();
  }
  return timed;
}

void BM_ImportAgainTheFullBatchWithManySpells(benchmark::State& state) {
  const auto count = static_cast<std::size_t>(state.range(0));
  const bool naming = state.range(1) != 0;
  auto full = record::decodeFile<DnDImportBatch>(bench::committedRecords("batch-full.json"));
  if (!full || full->spells.empty() || full->classes.empty()) {
    state.SkipWithError("the corpus's full batch could not be read: run from the checkout");
    return;
  }
  DnDImportBatch many = *full;
  many.spells = spellCopies(full->spells.front(), count, naming ? full->classes.front().name : "", 3072);
  std::vector<double> imports;
  LongestTurn longest;
  for (auto _ : state) {
    state.PauseTiming();
    BenchStore store;
    importAllOf(*full);
    state.ResumeTiming();
    const TimedImport again = importAllOf(many);
    state.PauseTiming();
    imports.push_back(again.ms);
    std::fprintf(stderr,
                 "the full batch with %zu spells%s: %.0f ms, longest turn %.1f ms: %s, %zu turns after it\n",
                 count, naming ? " naming its class" : "", again.ms, again.longest.wall,
                 usageText(again.longest.slowest).c_str(), again.longest.slowest.turnsAfter);
    longest.take(again.longest);
    state.ResumeTiming();
  }
  std::ranges::sort(imports);
  const double imported = imports[imports.size() / 2];
  state.counters["median_ms"] = imported;
  state.counters["us_per_spell"] = imported * 1000 / static_cast<double>(count);
  state.counters["longest_turn_ms"] = longest.wall;
  // Against 3,000 spells of the same kind of run.
  static std::optional<double> perSpellAt3000[2];
  std::optional<double>& fewer = perSpellAt3000[naming ? 1 : 0];
  if (count == 3000) fewer = imported / static_cast<double>(count);
  if (count > 3000 && fewer) {
    state.counters["ratio_per_spell_to_3000"] = imported / static_cast<double>(count) / *fewer;
    state.counters["bar_ratio_per_spell"] = kPerSpellToFewSpells;
  }
}
BENCHMARK(BM_ImportAgainTheFullBatchWithManySpells)
    ->Args({3000, 0})
    ->Args({6000, 0})
    ->Args({3000, 1})
    ->Args({6000, 1})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

} // namespace
