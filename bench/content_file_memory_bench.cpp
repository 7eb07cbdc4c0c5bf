// What reading a content file costs in memory at its worst, as the import reads it (the whole file,
// parsed, then decoded into its batch): a file of 60 MB of empty records, files of empty records
// just below and above the reading bound (the densest the bound takes), and a batch of home-made
// spells of the largest size the program accepts. Each read runs in a child process of its own,
// forked once the file's bytes are made and the rest let go, and the kernel's account of the
// child's peak resident memory is the figure (counter `peak_MiB`; bar: about 1 GiB). `refused` is 1
// when reading refused the file, with the reason on standard error: the reading bound's sentence
// before anything is built, or (for empty records the bound takes) the first missing key, once the
// values were built, which is when reading costs most.

#include "app/content-codec/codec.h"
#include "app/content-file/records/dnd_import_batch.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <malloc.h>
#include <string>
#include <string_view>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using namespace velmora;

constexpr int kRefusedStatus = 3;

/// `megabytes` of `{}`: a batch's spell list of empty records.
std::string emptyRecords(std::size_t megabytes) {
  const std::size_t bytes = megabytes * 1000 * 1000;
  std::string file = "{\"spells\":[";
  file.reserve(bytes + 16);
  while (file.size() < bytes)
    file += "{},";
  file.back() = ']';
  file += '}';
  return file;
}

/// 60 MB of `{}`, about 20 million empty records.
std::string sixtyMegabytesOfEmptyRecords() {
  return emptyRecords(60);
}

/// A batch of one full spell, its text repeated up to just under the largest file the import reads.
std::string largestSpellBatch() {
  DnDImportCustomSpell spell;
  spell.name = "Ember Lance of the Ash Wardens";
  spell.school = "Evocation";
  spell.level = 3;
  spell.castingTime = "1 action";
  spell.range = "120 feet";
  spell.components = "V, S, M (a pinch of ash)";
  spell.duration = "Instantaneous";
  spell.officialDescription = std::string(600, 'a');
  spell.additionalInfo = "At higher levels, the lance splits in two.";
  spell.damageDice = {DnDImportDice{.num = 8, .type = 6, .base = 2, .damageType = "Fire"}};
  spell.source = DnDImportSource{.book = "", .page = 12, .customName = "Ash Codex"};
  const std::string record = record::fileText(record::encode(spell));
  DnDImportBatch batch;
  std::string file = record::encodeFile(batch);
  const std::string list = "\"spells\":[]";
  const std::size_t at = file.find(list);
  if (at == std::string::npos) std::abort();
  std::string spells;
  const std::size_t room = record::maximumFileSize - file.size() - 1;
  spells.reserve(room);
  while (spells.size() + record.size() + 1 <= room)
    spells += (spells.empty() ? "" : ",") + record;
  file.insert(at + list.size() - 1, spells);
  return file;
}

/// Reads `file` as the import does, in a child process; its peak resident memory in KiB, and
/// whether the file was refused.
std::pair<long, bool> readInChild(const std::string& file) {
  malloc_trim(0);
  std::fflush(nullptr);
  const pid_t child = fork();
  if (child == 0) {
    auto batch = record::decodeFile<DnDImportBatch>(file);
    if (!batch) {
      std::cerr << batch.error().message.substr(0, 300) << "\n";
      _exit(kRefusedStatus);
    }
    benchmark::DoNotOptimize(batch->spells.size());
    _exit(0);
  }
  int status = 0;
  rusage usage{};
  if (child < 0 || wait4(child, &status, 0, &usage) != child || !WIFEXITED(status)) std::abort();
  return {usage.ru_maxrss, WEXITSTATUS(status) == kRefusedStatus};
}

void readingPeak(benchmark::State& state, const std::function<std::string()>& make) {
  const std::string file = make();
  long peak = 0;
  bool refused = false;
  for (auto _ : state) {
    const auto [kibibytes, wasRefused] = readInChild(file);
    peak = std::max(peak, kibibytes);
    refused = wasRefused;
  }
  state.counters["peak_MiB"] = static_cast<double>(peak) / 1024;
  state.counters["file_MiB"] = static_cast<double>(file.size()) / (1024 * 1024);
  state.counters["refused"] = refused ? 1 : 0;
}

void BM_ReadSixtyMegabytesOfEmptyRecords(benchmark::State& state) {
  readingPeak(state, [] { return sixtyMegabytesOfEmptyRecords(); });
}
BENCHMARK(BM_ReadSixtyMegabytesOfEmptyRecords)->Iterations(3)->Unit(benchmark::kMillisecond);

// The densest files the reading bound still takes: empty records, the cheapest text per value,
// just below the bound (the larger one is refused).
void BM_ReadEmptyRecordsNearTheBound(benchmark::State& state) {
  const auto megabytes = static_cast<std::size_t>(state.range(0));
  readingPeak(state, [megabytes] { return emptyRecords(megabytes); });
}
BENCHMARK(BM_ReadEmptyRecordsNearTheBound)
    ->Arg(18)
    ->Arg(20)
    ->Arg(22)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

void BM_ReadTheLargestSpellBatch(benchmark::State& state) {
  readingPeak(state, largestSpellBatch);
}
BENCHMARK(BM_ReadTheLargestSpellBatch)->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace
