// A scenario as if killed right after each save in turn, then started again on the folder such a
// kill leaves: the store must hold exactly what the last save stored, pass SQLite's check and the
// walk over every relationship, hold nothing half-written, and every step done before the kill
// must find what it stored. The scenario runs once in a child process that stands still after each
// save while its folders are copied; each copy is a folder a kill at that moment would leave (the
// store is written on one thread, so nothing moves during the copy).

#include "app/crash_recovery/recovery_scenarios.h"
#include "app/crash_recovery/save_journal.h"
#include "app/evening/store_invariants.h"
#include "app/store/core_data_stack.h"
#include "app/store/testing/scoped_store.h"
#include "app/store/velmora_model.h"
#include "platform/foundation/log.h"
#include "platform/store/testing/store_walk.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <functional>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace velmora::evening {
namespace {

using platform::store::testing::brokenLinks;
using platform::store::testing::dumpStore;
using platform::store::testing::integrityCheck;

// More kill points than this are spread evenly over the saves.
constexpr std::size_t kMostKillPoints = 40;

/// Every save from the first to the last, or `most` of them spread evenly, first and last included.
std::vector<std::size_t> killPoints(std::size_t saves, std::size_t most) {
  std::vector<std::size_t> points;
  const std::size_t count = std::min(saves, most);
  for (std::size_t index = 0; index < count; ++index)
    points.push_back(count == 1 ? saves : 1 + index * (saves - 1) / (count - 1));
  return points;
}

// The folders of one run of the runner, and after it the save points it kept.
struct Run {
  std::filesystem::path data;
  std::filesystem::path journal;
  std::filesystem::path kept;
  int status = 0;
};

// What the runner kept right after save `save`: the data folder as a kill then would leave it.
struct KeptSave {
  std::size_t save = 0;
  std::filesystem::path folder;

  std::filesystem::path data() const { return folder / "data"; }
  std::filesystem::path journal() const { return folder / "journal"; }
  std::filesystem::path storePath() const { return data() / "VelmoraDM.sqlite"; }
};

std::filesystem::path runnerProgram() {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "velmora_crash_recovery_runner";
}

/// Runs the scenario to its end in the runner, which keeps the folders after every save.
Run runScenario(const std::filesystem::path& root, const std::string& scenario) {
  Run run{.data = root / "data", .journal = root / "journal", .kept = root / "kept"};
  for (const std::filesystem::path& folder : {run.data, run.journal, run.kept})
    std::filesystem::create_directories(folder);
  const std::string program = runnerProgram().string();
  std::vector<std::string> arguments{program, scenario, run.data.string(), run.journal.string(),
                                     run.kept.string()};
  std::vector<char*> argv;
  for (std::string& argument : arguments)
    argv.push_back(argument.data());
  argv.push_back(nullptr);
  pid_t child = -1;
  if (posix_spawn(&child, program.c_str(), nullptr, nullptr, argv.data(), environ) != 0) {
    run.status = -1;
    return run;
  }
  pid_t ended = -1;
  do {
    ended = waitpid(child, &run.status, 0);
  } while (ended < 0 && errno == EINTR);
  if (ended != child) run.status = -1;
  return run;
}

std::string statusText(int status) {
  if (status < 0) return "could not be started or waited for";
  if (WIFSIGNALED(status)) return "was killed by signal " + std::to_string(WTERMSIG(status));
  if (WIFEXITED(status)) return "ended with status " + std::to_string(WEXITSTATUS(status));
  return "stopped with " + std::to_string(status);
}

std::string firstDifference(const std::string& expected, const std::string& found) {
  std::istringstream left(expected);
  std::istringstream right(found);
  std::string a;
  std::string b;
  for (std::size_t line = 1;; ++line) {
    const bool moreLeft = static_cast<bool>(std::getline(left, a));
    const bool moreRight = static_cast<bool>(std::getline(right, b));
    if (!moreLeft && !moreRight) return "none";
    if (!moreLeft || !moreRight || a != b)
      return "line " + std::to_string(line) + ": stored \"" + (moreLeft ? a : "") + "\", found \"" +
             (moreRight ? b : "") + "\"";
  }
}

/// What is wrong with the folder a kill right after a save would leave, started again in this
/// process.
std::vector<std::string> recoveryProblems(const KeptSave& kept, const RecoveryScenario& scenario) {
  if (!std::filesystem::exists(kept.folder)) return {"the runner kept nothing after this save"};
  const SaveJournal::Record record = SaveJournal::read(kept.journal());
  if (record.savesDone != kept.save || !record.storeRows)
    return {"the journal says " + std::to_string(record.savesDone) + " saves were done"};
  std::vector<std::string> problems;
  const std::string store = kept.storePath().string();
  if (const std::string rows = dumpStore(store); rows != *record.storeRows)
    problems.push_back("the store is not as the last save left it, first at " +
                       firstDifference(*record.storeRows, rows));
  if (const std::string check = integrityCheck(store); check != "ok")
    problems.push_back("SQLite's check of the file says " + check);
  for (const std::string& link : brokenLinks(store, velmoraModel()))
    problems.push_back("broken link " + link);
  if (!problems.empty()) return problems; // a damaged store would end the program at launch
  platform::foundation::LogCapture log;
  try {
    LaunchedScenario launched = scenario.launch(kept.data());
    for (std::size_t step = 0; step < record.stepsDone.size() && step < launched.steps.size(); ++step)
      for (const std::string& missing : launched.steps[step].check())
        problems.push_back(launched.steps[step].name + ": " + missing);
    for (const std::string& half : halfWrittenObjects(CoreDataStack::persistentContainer().viewContext()))
      problems.push_back(half);
  } catch (const std::exception& failure) {
    problems.push_back(std::string("the restart failed: ") + failure.what());
  }
  for (const std::string& line : log.lines())
    if (line.starts_with("Unresolved error")) problems.push_back("the restart logged " + line);
  return problems;
}

/// Restarts the scenario from the folders kept after each of its saves (or a spread of `most` of
/// them) and checks every restart; gives the number of kill points tried.
std::size_t expectRecoveryAfterEverySave(const std::string& name, std::size_t most = kMostKillPoints) {
  const RecoveryScenario* scenario = findRecoveryScenario(name);
  EXPECT_NE(scenario, nullptr) << name;
  if (scenario == nullptr) return 0;
  QTemporaryDir root;
  const Run whole = runScenario(root.path().toStdString(), name);
  EXPECT_TRUE(whole.status >= 0 && WIFEXITED(whole.status) && WEXITSTATUS(whole.status) == 0)
      << "the whole scenario " << statusText(whole.status);
  const SaveJournal::Record record = SaveJournal::read(whole.journal);
  // A scenario that stops early is a failure of its own; the saves it made are still tried.
  EXPECT_TRUE(record.finished) << "the whole scenario stopped after " << record.stepsDone.size() << " steps";
  if (record.savesDone == 0) return 0;

  const std::vector<std::size_t> points = killPoints(record.savesDone, most);
  for (std::size_t point : points) {
    const KeptSave kept{.save = point, .folder = whole.kept / ("save-" + std::to_string(point))};
    for (const std::string& problem : recoveryProblems(kept, *scenario))
      ADD_FAILURE() << "killed after save " << point << ": " << problem;
    // Dozens of stores would take a lot of room until the end.
    std::filesystem::remove_all(kept.folder);
  }
  std::cout << name << ": " << points.size() << " kill points tried of " << record.savesDone << " saves\n";
  return points.size();
}

TEST(CrashRecovery, KillPointsAreEverySaveOrAnEvenSpreadFromFirstToLast) {
  struct Case {
    std::size_t saves;
    std::size_t most;
    std::vector<std::size_t> points;
  };
  const std::vector<Case> cases{
      {1, 40, {1}},
      {5, 40, {1, 2, 3, 4, 5}},
      {9, 3, {1, 5, 9}},
      {100, 4, {1, 34, 67, 100}},
  };
  for (const Case& row : cases)
    EXPECT_EQ(killPoints(row.saves, row.most), row.points) << row.saves << " saves, at most " << row.most;
}

TEST(CrashRecovery, ObjectsStoredWithoutTheirPartnersAreFound) {
  struct Case {
    const char* what;
    std::function<void(platform::store::ObjectContext&)> store;
    std::vector<std::string> found;
  };
  const std::vector<Case> cases{
      {"a campaign without its session 0",
       [](auto& context) {
         auto* campaign = context.template insert<Campaign>();
         (void)campaign->setUserDefinedName(std::string("Tides"));
         auto* session = context.template insert<Session>();
         (void)session->setNum(1);
         (void)session->setCampaign(campaign);
       },
       {"the campaign \"Tides\" has no session 0"}},
      {"a session of no campaign",
       [](auto& context) { (void)context.template insert<Session>()->setName(std::string("Lost")); },
       {"the session \"Lost\" belongs to no campaign"}},
      {"an encounter without its participants",
       [](auto& context) {
         auto* campaign = context.template insert<Campaign>();
         auto* session = context.template insert<Session>();
         (void)session->setNum(0);
         (void)session->setCampaign(campaign);
         auto* encounter = context.template insert<CustomPEncounter>();
         (void)encounter->setName(std::string("Ambush"));
         (void)encounter->setCampaign(campaign);
       },
       {"the encounter \"Ambush\" has no participants"}},
      {"a tracker row of nothing",
       [](auto& context) {
         (void)context.template insert<CDInitiativeParticipant>()->setName(std::string("Goblin"));
       },
       {"the participant \"Goblin\" is in no encounter and no session's tracker"}},
  };
  for (const Case& row : cases) {
    testing::ScopedStore store;
    row.store(store.context());
    ASSERT_TRUE(CoreDataStack::saveContext());
    EXPECT_EQ(halfWrittenObjects(store.context()), row.found) << row.what;
  }
}

TEST(CrashRecovery, TheProgramsWritersLoseNothingWhenKilledAfterAnySave) {
  EXPECT_EQ(expectRecoveryAfterEverySave("store-writers"), 5u);
}

TEST(CrashRecovery, TheFirstEveningLosesNothingWhenKilledAfterAnySave) {
  EXPECT_GT(expectRecoveryAfterEverySave("first-evening"), 0u);
}

TEST(CrashRecovery, TheHomebrewWeekLosesNothingWhenKilledAfterAnySave) {
  // Every save of the week is tried, however many its steps make.
  EXPECT_GT(expectRecoveryAfterEverySave("homebrew-week", SIZE_MAX), 0u);
}

} // namespace
} // namespace velmora::evening
