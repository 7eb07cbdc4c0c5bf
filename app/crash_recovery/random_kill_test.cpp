// The program killed at random moments of an import mixed with other saves and a quit: the runner
// runs the kill scenario of a seed on a copy of one data folder, and this test kills it (SIGKILL)
// at a random moment drawn from the seed, then checks the folder it left as the next launch finds
// it. The kills are spread over the lines the scenario of each import journals, counted by running
// it once to its end. A failure names the seed that replays it:
//
//   VELMORA_KILL_SEED=<base> VELMORA_KILL_FIRST=<kill> VELMORA_KILLS=1 velmora_crash_recovery_tests
//     --gtest_filter=RandomKills.*
//
// VELMORA_KILLS sets how many kills a run makes (200 by default).

#include "app/content-codec/codec.h"
#include "app/content-codec/testing/committed_file.h"
#include "app/content-file/export/batch_export.h"
#include "app/content-file/export/dnd_importer.h"
#include "app/content-file/import/campaign_import.h"
#include "app/content-file/records/dnd_import_batch.h"
#include "app/content-file/records/dnd_import_campaign.h"
#include "app/content-file/records/dnd_import_custom_spell.h"
#include "app/crash_recovery/kill_scenario.h"
#include "app/crash_recovery/save_journal.h"
#include "app/driving/program_driving.h"
#include "app/evening/first_evening.h"
#include "app/store/testing/scoped_store.h"
#include "app/universal/classes/uvl_class.h"
#include "app/universal/object/content_lists.h"
#include "app/writers/class_writer.h"
#include "app/writers/spell_writers.h"
#include "platform/ui/window.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <future>
#include <iostream>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace velmora::evening {
namespace {

namespace fs = std::filesystem;
using namespace kill_fixture;
using Clock = std::chrono::steady_clock;

constexpr std::uint64_t kBaseSeed = 154;
constexpr std::size_t kKills = 200;
// Seeds run to their end first, each import's by turns.
constexpr std::uint64_t kWholeRuns = 6;
// Runners killed at once beside the test's checks.
constexpr std::size_t kRunsAtOnce = 3;
// About how many lines a scenario journals before its import's turns.
constexpr std::size_t kLinesBeforeTheTurns = 8;
// The most a kill waits after the journal line it was drawn for.
constexpr double kMostDelaySeconds = 0.03;
// How long the runner may take to run a whole scenario.
constexpr auto kLongestRun = std::chrono::seconds(120);

std::uint64_t fromEnvironment(const char* name, std::uint64_t otherwise) {
  const char* value = std::getenv(name);
  return value != nullptr ? std::stoull(value) : otherwise;
}

DnDImportCustomSpell spellNamed(const std::string& name) {
  auto spell =
      record::decodeFile<DnDImportCustomSpell>(record::testing::corpusFile("customSpell-blank.json"));
  spell->name = name;
  return *spell;
}

DnDImportCampaign campaignOf(std::size_t count, const std::string& character) {
  auto campaign = record::decodeFile<DnDImportCampaign>(record::testing::corpusFile("campaign-full.json"));
  campaign->name = kUpdatedCampaign;
  // As the program exports a campaign: its first session is session 0.
  campaign->sessions.value().front().num = 0;
  const DnDImportDMCharacterInfo first = campaign->characters.value().front();
  campaign->characters->clear();
  for (std::size_t number = 1; number <= count; ++number)
    campaign->characters->emplace_back(first).name = character + " " + std::to_string(number);
  return *campaign;
}

/// The class casting from its own list, and the spells of that list naming it, as the program
/// exports them from the store of the one who made them.
std::string classWithItsSpells() {
  const testing::ScopedStore makers;
  ClassValues caster;
  caster.name = kClass;
  caster.spellcasting.isSpellCaster = true;
  caster.spellcasting.spellTable = std::make_shared<quorin::VLSpellTable>();
  caster.spellcasting.spellTable->castingAbility = quorin::DnDStats::wisdom;
  caster.spellcasting.hasCustomSpellList = true;
  CustomPClass* stored = *mastermind(nullptr, caster);
  for (std::size_t index = 0; index < kClassSpells; ++index) {
    SpellValues spell;
    spell.name = "Tide Spell " + std::to_string(index);
    spell.school = "Evocation";
    spell.level = 1;
    spell.casterClasses = {UVLClass{true, std::nullopt, stored, {}}};
    EXPECT_TRUE(mastermind(nullptr, spell));
  }
  return DnDImporter::get(record::encode(makeExportBatch(allObjects())));
}

void writeFile(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// The data folder every kill starts from, and the files the scenarios import.
struct Fixture {
  fs::path data;
  fs::path files;
};

Fixture makeFixture(const fs::path& root) {
  const Fixture fixture{.data = root / "fixture", .files = root / "files"};
  fs::create_directories(fixture.files);
  {
    EveningProgram program(fixture.data);
    velmora::closeAlerts(program.window(), program.clock());
    storeKillFixture();
    const auto guests = createCampaign(campaignOf(kGuests, "Guest"));
    EXPECT_TRUE(guests) << "the campaign to update was not stored";
  }
  DnDImportBatch batch;
  for (std::size_t index = 0; index < kBatchSpells; ++index)
    batch.spells.push_back(spellNamed("Frost Spell " + std::to_string(index)));
  writeFile(fixture.files / kBatchFile, DnDImporter::get(record::encode(batch)));
  writeFile(fixture.files / kClassFile, classWithItsSpells());
  writeFile(fixture.files / kCampaignFile,
            DnDImporter::get(record::encode(campaignOf(kNewcomers, "Newcomer"))));
  return fixture;
}

fs::path killRunnerProgram() {
  return fs::read_symlink("/proc/self/exe").parent_path() / "velmora_kill_runner";
}

// One run of the runner on a copy of the fixture's data folder.
class RunnerRun {
public:
  RunnerRun(const Fixture& fixture, const fs::path& folder, std::uint64_t seed)
      : data_(folder / "data"), journal_(folder / "journal") {
    fs::create_directories(journal_);
    fs::copy(fixture.data, data_, fs::copy_options::recursive);
    const std::string program = killRunnerProgram().string();
    std::vector<std::string> arguments{program, std::to_string(seed), data_.string(), fixture.files.string(),
                                       journal_.string()};
    std::vector<char*> argv;
    for (std::string& argument : arguments)
      argv.push_back(argument.data());
    argv.push_back(nullptr);
    if (posix_spawn(&child_, program.c_str(), nullptr, nullptr, argv.data(), environ) != 0) child_ = -1;
  }
  RunnerRun(const RunnerRun&) = delete;
  RunnerRun& operator=(const RunnerRun&) = delete;
  ~RunnerRun() {
    if (child_ > 0 && !ended_) kill(SIGKILL);
  }

  const fs::path& data() const { return data_; }
  SaveJournal::Record journal() const { return SaveJournal::read(journal_); }

  /// Waits for the program to have journalled `lines` lines (the first is "ready"); false when it
  /// ended first or took too long.
  bool waitForLines(std::size_t lines) {
    const auto deadline = Clock::now() + kLongestRun;
    while (Clock::now() < deadline && !ended_) {
      if (journal().stepsDone.size() >= lines) return true;
      if (child_ <= 0 || waitpid(child_, &status_, WNOHANG) == child_) ended_ = true;
      std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    return false;
  }

  /// Kills the program, unless it has ended by itself; gives its status.
  int kill(int signal) {
    if (!ended_ && child_ > 0) ::kill(child_, signal);
    return wait();
  }
  int wait() {
    if (!ended_ && child_ > 0) {
      while (waitpid(child_, &status_, 0) < 0 && errno == EINTR) {
      }
    }
    ended_ = true;
    return status_;
  }

private:
  fs::path data_;
  fs::path journal_;
  pid_t child_ = -1;
  bool ended_ = false;
  int status_ = -1;
};

bool endedWell(int status) {
  return (WIFEXITED(status) && WEXITSTATUS(status) == 0) ||
         (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
}

// How many lines the scenario of each import journals at most (its stages, the turns of its import
// and its saves), over a few seeds run to their end, which must leave no problem either.
std::map<KilledImport, std::size_t> scenarioLines(const Fixture& fixture, const fs::path& root,
                                                  std::uint64_t base) {
  std::map<KilledImport, std::size_t> lines;
  for (std::uint64_t seed = base; seed < base + kWholeRuns; ++seed) {
    const KilledImport import = killPlanOf(seed).import;
    RunnerRun run(fixture, root / ("whole-" + std::to_string(seed)), seed);
    const int status = run.wait();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
        << "seed " << seed << ": the whole scenario failed";
    const KillJournal journal = KillJournal::of(run.journal());
    EXPECT_TRUE(journal.quitDone) << "seed " << seed;
    lines[import] = std::max(lines[import], run.journal().stepsDone.size());
    for (const std::string& problem : killedFolderProblems(run.data(), import, journal))
      ADD_FAILURE() << "seed " << seed << ", run to its end: " << problem;
  }
  return lines;
}

/// The journal's last lines, for a failure to say where the run got.
std::string lastLines(const SaveJournal::Record& journal) {
  constexpr std::size_t kShown = 6;
  const std::vector<std::string>& lines = journal.stepsDone;
  std::string text;
  for (std::size_t index = lines.size() > kShown ? lines.size() - kShown : 0; index < lines.size(); ++index)
    text += "\"" + lines[index] + "\" ";
  return text;
}

// One run killed: what the test needs to check the folder it left.
struct KilledRun {
  std::uint64_t run = 0;
  KilledImport import = KilledImport::batch;
  std::string replay;
  std::unique_ptr<RunnerRun> runner;
  bool started = false;
  int status = -1;
};

/// Run `run` of the seed `base`: the runner started on a copy of the fixture and killed at a moment
/// drawn from its seed: once it has journalled a number of lines drawn from those its scenario
/// journals (so that the kills spread over its stages however fast this machine runs it), then a
/// few milliseconds more. Runs beside the test's thread; touches no Qt object.
KilledRun killRun(const Fixture& fixture, const fs::path& root, std::uint64_t base, std::uint64_t run,
                  const std::map<KilledImport, std::size_t>& lines) {
  const std::uint64_t seed = base * 100000 + run;
  KilledRun killed{.run = run, .import = killPlanOf(seed).import, .replay = {}, .runner = {}};
  std::mt19937_64 random(seed ^ 0x9e3779b97f4a7c15ULL);
  // A run closed with "Close Anyway" ends at its close: about a line a turn, and a save every third.
  const KillPlan plan = killPlanOf(seed);
  const std::size_t lastLine =
      plan.closeAnyway ? std::min(lines.at(killed.import), 2 * plan.closeAtTurn + kLinesBeforeTheTurns)
                       : lines.at(killed.import);
  const std::size_t line = std::uniform_int_distribution<std::size_t>(1, lastLine)(random);
  const double delay = std::uniform_real_distribution<double>(0, kMostDelaySeconds)(random);
  killed.replay = "run " + std::to_string(run) + " (VELMORA_KILL_SEED=" + std::to_string(base) +
                  " VELMORA_KILL_FIRST=" + std::to_string(run) + "), killed " + std::to_string(delay) +
                  " s after journal line " + std::to_string(line);
  killed.runner = std::make_unique<RunnerRun>(fixture, root / ("run-" + std::to_string(run)), seed);
  killed.started = killed.runner->waitForLines(1);
  if (killed.started && killed.runner->waitForLines(line))
    std::this_thread::sleep_for(std::chrono::duration<double>(delay));
  killed.status = killed.runner->kill(SIGKILL);
  return killed;
}

TEST(RandomKills, EveryImportIsWholeOrAbsentAndEverySaveStoredIsThere) {
  const std::uint64_t base = fromEnvironment("VELMORA_KILL_SEED", kBaseSeed);
  const std::uint64_t first = fromEnvironment("VELMORA_KILL_FIRST", 0);
  const std::uint64_t kills = fromEnvironment("VELMORA_KILLS", kKills);
  std::cout << "random kills: seed " << base << ", " << kills << " kills from run " << first << "\n";
  QTemporaryDir temporary;
  const fs::path root = temporary.path().toStdString();
  const Fixture fixture = makeFixture(root);
  const std::map<KilledImport, std::size_t> lines = scenarioLines(fixture, root, base);
  // Runs are killed beside this thread, a few at a time; their folders are checked here in order.
  std::deque<std::future<KilledRun>> running;
  std::uint64_t next = first;
  std::uint64_t killedCount = 0;
  std::uint64_t endedThemselves = 0;
  std::uint64_t askedOnceStored = 0;
  std::uint64_t closedAnyway = 0;
  std::map<std::string, std::size_t> stages;
  const auto start = [&] {
    running.push_back(std::async(std::launch::async, killRun, std::cref(fixture), std::cref(root), base,
                                 next++, std::cref(lines)));
  };
  while (killedCount < kills || !running.empty()) {
    while (running.size() < kRunsAtOnce && killedCount + running.size() < kills)
      start();
    KilledRun killed = running.front().get();
    running.pop_front();
    if (!killed.started) {
      ADD_FAILURE() << killed.replay << ": the runner did not start";
      ++killedCount; // counted, so that a runner that cannot start ends the test
      continue;
    }
    EXPECT_TRUE(endedWell(killed.status))
        << killed.replay << ": the runner ended with status " << killed.status;
    const KillJournal journal = KillJournal::of(killed.runner->journal());
    askedOnceStored += journal.askedOnceStored ? 1 : 0;
    closedAnyway += journal.closedAnyway ? 1 : 0;
    if (WIFSIGNALED(killed.status)) {
      ++killedCount;
      ++stages[journal.stage()];
    } else {
      ++endedThemselves;
    }
    for (const std::string& problem : killedFolderProblems(killed.runner->data(), killed.import, journal))
      ADD_FAILURE() << killed.replay << ", " << journal.stage() << ": " << problem << "; the journal ends "
                    << lastLines(killed.runner->journal());
    const fs::path folder = killed.runner->data().parent_path();
    killed.runner.reset();
    fs::remove_all(folder);
  }
  std::cout << "random kills: " << killedCount << " kills, " << endedThemselves
            << " runs ended before their kill; the batch's scenario journals "
            << lines.at(KilledImport::batch) << " lines, the preview row's "
            << lines.at(KilledImport::recordFromPreview) << ", the campaign update's "
            << lines.at(KilledImport::campaignUpdate) << "\n";
  std::cout << "  runs closed during the import, \"Close Anyway\": " << closedAnyway
            << "; of them asked though the import was stored: " << askedOnceStored << "\n";
  for (const auto& [stage, count] : stages)
    std::cout << "  killed " << stage << ": " << count << "\n";
}

} // namespace
} // namespace velmora::evening
