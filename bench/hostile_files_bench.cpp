// Files from outside that once held the window, imported over the real program as a user would:
// picked in the import menu, opened and imported to its result (a batch through its preview's
// "Import All" and "Yes", a campaign as it comes), each run on a fresh data folder. The figure is the
// slowest gesture: the longest the window kept a tap waiting, the turns of the import after "Yes"
// included (bar: 100 ms).
//
// One benchmark a file, by its place: 0 a campaign of 20,000 characters (each with a spell and a
// picture no reader takes), 1 a campaign named by 16 MiB, 2 a batch whose spell is named by 16 MiB,
// 3 a roll-table tile named by 16 MiB, 4 a campaign whose three pictures are drawings of 10,000
// paths, 5 a subclass with a list of 20,000 spells, 6 a background with 20,000 features, 7 an
// invocation with 20,000 spells, 8 a class named by 16 MiB; 9 the campaign of 20,000 characters
// shared a second time, updating the one its first import made (that import untimed); 10 to 14 a
// class, a subclass, a race, a subrace and a magic item, each with 20,000 features it writes (bar:
// 50 ms, alone and beside a busy program).
//
// BM_HostileFileImportedBesideABusyProgram imports each file on one processor, alone and beside a
// busy program that it starts itself on that processor, by turns: the slowest gesture alone and
// busy, and the busy median against the alone one (goal: "gesture_ratio" within 3; the processor
// shared fairly makes it 2); a busy run over 3 times the alone median counts in "runs_over_goal".
// Both read the alone figure as a fair share would stretch it: a gesture shorter than the busy
// program's slice ("held_ms", measured beside it) waits out one slice, not as long again.
//
// The records come from the committed full records of the checkout named by VELMORA_SOURCE_DIR (the
// current folder when it is not set).

#include "app/evening/first_evening.h"
#include "app/week/week_sharing.h"
#include "bench/busy_program.h"
#include "bench/median.h"
#include "bench/step_gestures.h"
#include "platform/foundation/base64.h"
#include "platform/graphics/testing/hostile_pictures.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <tuple>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

using velmora::evening::EveningProgram;
using Json = nlohmann::json;

constexpr int kMany = 20000;
constexpr std::size_t kLong = std::size_t{16} * 1024 * 1024;
/// Past the first nine files: the first one's campaign imported again, into the campaign of its name.
constexpr std::int64_t kCrowdedAgain = 9;
/// The place of the last file.
constexpr std::int64_t kLastPlace = 14;
/// Beside a busy program on the same processor, what the slowest gesture may take against alone.
constexpr double kBusyRatioGoal = 3;

Json committedRecord(const std::string& name) {
  const char* checkout = std::getenv("VELMORA_SOURCE_DIR");
  std::ifstream in(std::filesystem::path(checkout != nullptr ? checkout : ".") /
                       "app/content-file/fuzz/corpus/valid" / name,
                   std::ios::binary);
  return Json::parse(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
}

/// `count` copies of the record's first entry of `key`, each named "<word> N" where it names itself.
Json manyOf(const Json& entries, const std::string& word, const std::string& inner) {
  Json many = Json::array();
  for (int n = 1; n <= kMany; ++n) {
    Json entry = entries.front();
    const std::string name = word + " " + std::to_string(n);
    entry["name"] = name;
    if (!inner.empty()) entry[inner]["name"] = name;
    many.push_back(std::move(entry));
  }
  return many;
}

/// The committed record changed where it would be refused: a race or subrace takes six bonuses, a
/// magic item a kind and a rarity the program knows.
void takenWhole(Json& record) {
  const Json six = Json::array({0, 0, 0, 0, 0, 0});
  if (record.contains("freePoints")) record["freePoints"] = six;
  if (record.contains("subraces"))
    for (Json& subrace : record["subraces"])
      if (subrace.contains("customSubrace")) subrace["customSubrace"]["freePoints"] = six;
  if (record.contains("properties")) {
    record["type"] = "Weapon";
    record["rarity"] = "Rare";
    record["currency"] = "Gold";
    record["magicBonus"] = 0;
    record["stdWeapons"] = Json::array({"Dagger"});
    for (const char* key : {"customWeapons", "customArmors", "stdArmor"})
      record.erase(key);
  }
}

std::string longName(const std::string& word) {
  return word + " " + std::string(kLong, 'x');
}

/// The files, by their names in the folder.
std::vector<std::pair<std::string, Json>> hostileFiles() {
  std::vector<std::pair<std::string, Json>> files;
  Json crowded = committedRecord("campaign-full.json");
  crowded["name"] = "Crowded";
  crowded["characters"] = manyOf(crowded["characters"], "Guest", "");
  files.emplace_back("Campaign of 20,000 characters.quorin", std::move(crowded));
  Json night = committedRecord("campaign-full.json");
  night["name"] = longName("Night");
  files.emplace_back("Campaign named by 16 MiB.quorin", std::move(night));
  Json batch = committedRecord("batch-full.json");
  batch["spells"].front()["name"] = longName("Lantern");
  files.emplace_back("Batch with a 16 MiB name.quorin", std::move(batch));
  Json table = committedRecord("rollTableDMS-full.json");
  table["name"] = longName("Weather");
  files.emplace_back("Roll table named by 16 MiB.quorin", std::move(table));
  Json drawn = committedRecord("campaign-full.json");
  drawn["name"] = "Drawn";
  const std::string drawing = platform::graphics::testing::drawingOfManyPaths(10000);
  const std::string picture =
      platform::foundation::encodeBase64(platform::foundation::Data(drawing.begin(), drawing.end()));
  Json second = drawn["characters"].front();
  second["name"] = "Second";
  drawn["characters"].push_back(std::move(second));
  for (Json& character : drawn["characters"])
    character["picture"] = picture;
  drawn["sessions"].front()["imageData"] = picture;
  files.emplace_back("Campaign of three drawings.quorin", std::move(drawn));
  Json subclass = committedRecord("customSubclass-full.json");
  subclass["customSpellList"] = manyOf(subclass["customSpellList"], "Ember Spell", "customSpell");
  files.emplace_back("Subclass of 20,000 spells.quorin", std::move(subclass));
  Json background = committedRecord("customBackground-full.json");
  background["features"] = manyOf(background["features"], "Ember Feature", "customFeat");
  files.emplace_back("Background of 20,000 features.quorin", std::move(background));
  Json invocation = committedRecord("customEldritchInvocation-full.json");
  invocation["spells"] = manyOf(invocation["spells"], "Ash Spell", "customSpell");
  files.emplace_back("Invocation of 20,000 spells.quorin", std::move(invocation));
  Json teacher = committedRecord("customClass-full.json");
  teacher["name"] = longName("Teacher");
  files.emplace_back("Class named by 16 MiB.quorin", std::move(teacher));
  for (const auto& [corpus, list, kind] : {std::tuple{"customClass-full.json", "newFeatures", "Class"},
                                           {"customSubclass-full.json", "newFeatures", "Subclass"},
                                           {"customRace-full.json", "newFeatures", "Race"},
                                           {"customSubrace-full.json", "newFeatures", "Subrace"},
                                           {"customMagicItem-full.json", "properties", "Magic item"}}) {
    Json carrier = committedRecord(corpus);
    carrier[list] = manyOf(carrier[list], "Ember Feature", "customFeat");
    // Of a kind the program knows, so that each is written, not refused.
    for (Json& feature : carrier[list])
      feature["customFeat"]["type"] = "leveledFeature";
    takenWhole(carrier);
    files.emplace_back(std::string(kind) + " of 20,000 features.quorin", std::move(carrier));
  }
  return files;
}

/// One import of a file on a fresh data folder, as a first share would meet the file.
struct Import {
  std::string step;
  double took = 0;
  std::vector<double> gestures;
  double longestBesideTurn = 0;
};

Import importedOnce(benchmark::State& state) {
  const std::filesystem::path root =
      std::filesystem::temp_directory_path() / ("velmora-hostile-files-bench-" + std::to_string(::getpid()));
  static const auto files = hostileFiles();
  static const Json spark = [] {
    Json spell = committedRecord("customSpell-full.json");
    spell["name"] = "Spark";
    return spell;
  }();
  const bool again = state.range(0) == kCrowdedAgain;
  // The files past the one imported again come after it.
  const std::int64_t place = again ? 0 : state.range(0) - (state.range(0) > kCrowdedAgain ? 1 : 0);
  const auto& [name, record] = files.at(static_cast<std::size_t>(place));
  state.PauseTiming();
  std::filesystem::remove_all(root);
  std::filesystem::create_directories(root / "files");
  std::ofstream(root / "files" / name, std::ios::binary) << record.dump();
  // A file picked alone is opened at once; with another beside it, the menu lists them.
  std::ofstream(root / "files" / "Spark.quorin", std::ios::binary) << spark.dump();
  Import import;
  {
    EveningProgram program(root / "data");
    velmora::evening::firstEveningSteps().front().run(program);
    (void)velmora::week::pickFilesToImport(program, root / "files");
    if (again) (void)velmora::week::importListedFile(program, name);
    (void)program.takeGestureTimes();
    (void)EveningProgram::takeLongestBesideTurn();
    state.ResumeTiming();
    const auto start = std::chrono::steady_clock::now();
    (void)velmora::week::importListedFile(program, name);
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
    import = {again ? name + ", again" : name, took.count(), program.takeGestureTimes(),
              EveningProgram::takeLongestBesideTurn()};
    state.PauseTiming();
  }
  std::filesystem::remove_all(root);
  state.ResumeTiming();
  return import;
}

double slowestOf(const std::vector<double>& gestures) {
  return gestures.empty() ? 0 : *std::ranges::max_element(gestures);
}

void BM_HostileFileImported(benchmark::State& state) {
  velmora::bench::StepGestures figures;
  std::string step;
  for (auto _ : state) {
    Import import = importedOnce(state);
    figures.add(import.step, import.took, import.gestures, import.longestBesideTurn);
    step = std::move(import.step);
  }
  state.SetLabel(step);
  figures.report(state);
}
BENCHMARK(BM_HostileFileImported)->DenseRange(0, kLastPlace)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_HostileFileImportedBesideABusyProgram(benchmark::State& state) {
  const velmora::bench::OnOneProcessor pinned;
  std::vector<double> alone;
  std::vector<double> busy;
  std::vector<double> held;
  std::string step;
  for (auto _ : state) {
    alone.push_back(slowestOf(importedOnce(state).gestures));
    Import import;
    {
      const velmora::bench::BusyProgram beside;
      held.push_back(velmora::bench::BusyProgram::heldMilliseconds());
      import = importedOnce(state);
    }
    busy.push_back(slowestOf(import.gestures));
    step = std::move(import.step);
    state.SetIterationTime(busy.back() / 1000);
  }
  state.SetLabel(step);
  const double aloneMedian = velmora::bench::median(alone);
  const double heldMedian = velmora::bench::median(held);
  state.counters["slowest_gesture_ms_alone"] = aloneMedian;
  state.counters["slowest_gesture_ms_busy"] = velmora::bench::median(busy);
  state.counters["worst_slowest_gesture_ms_busy"] = *std::ranges::max_element(busy);
  state.counters["held_ms"] = heldMedian;
  state.counters["gesture_ratio"] =
      velmora::bench::besideRatio(aloneMedian, velmora::bench::median(busy), heldMedian);
  state.counters["runs_over_goal"] = static_cast<double>(std::ranges::count_if(busy, [&](double slowest) {
    return velmora::bench::besideRatio(aloneMedian, slowest, heldMedian) > kBusyRatioGoal;
  }));
}
BENCHMARK(BM_HostileFileImportedBesideABusyProgram)
    ->DenseRange(0, kLastPlace)
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
