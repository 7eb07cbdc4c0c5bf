#include "app/store/core_data_stack.h"

#include "app/store/background_open.h"
#include "app/store/save_observer.h"
#include "app/store/store_save.h"
#include "app/store/testing/scoped_store.h"
#include "app/store/testing/write_lock.h"
#include "app/store/velmora_model.h"
#include "platform/foundation/log.h"
#include "platform/services/launch_failure.h"
#include "platform/services/main_queue.h"
#include "platform/store/store_file_watch.h"
#include "platform/store/testing/fault_vfs.h"
#include "platform/store/testing/store_walk.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

namespace {

using velmora::Campaign;
using velmora::CoreDataStack;
using velmora::setSaveObserver;
using velmora::testing::ScopedStore;
using velmora::testing::WriteLock;

std::string fileBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::size_t campaignCount(platform::store::ObjectContext& context) {
  auto campaigns = context.fetch(platform::store::FetchRequest("Campaign"));
  return campaigns ? campaigns->size() : 0;
}

/// Records what the failure reporter is told, and removes the reporter afterwards.
struct RecordingReporter {
  RecordingReporter() {
    CoreDataStack::setFailureReporter([this](CoreDataStack::Failure failure, const std::string& error) {
      failures.push_back(failure);
      errors.push_back(error);
    });
  }
  ~RecordingReporter() { CoreDataStack::setFailureReporter(nullptr); }
  std::vector<CoreDataStack::Failure> failures;
  std::vector<std::string> errors;
};

TEST(CoreDataStack, SavedChangesAreThereAtTheNextLaunch) {
  ScopedStore store;
  auto* campaign = store.context().insert<Campaign>();
  EXPECT_TRUE(campaign->setUserDefinedName("Tides").ok());
  EXPECT_TRUE(CoreDataStack::saveContext());
  EXPECT_FALSE(store.context().hasChanges());
  store.reopen();
  EXPECT_EQ(campaignCount(store.context()), 1u);
}

TEST(CoreDataStack, SavingWithoutChangesLeavesTheFileAlone) {
  ScopedStore store;
  store.context().insert<Campaign>();
  ASSERT_TRUE(CoreDataStack::saveContext());
  RecordingReporter reporter;
  platform::foundation::LogCapture log;
  // While another writer holds the file, any write attempt would fail; no attempt means success.
  WriteLock lock(store.path());
  ASSERT_TRUE(lock.isHeld());
  EXPECT_TRUE(CoreDataStack::saveContext());
  EXPECT_TRUE(log.lines().empty());
  EXPECT_TRUE(reporter.failures.empty());
}

TEST(CoreDataStack, FailedSaveKeepsTheChangesForALaterSave) {
  ScopedStore store;
  ASSERT_TRUE(CoreDataStack::saveContext());
  auto* campaign = store.context().insert<Campaign>();
  EXPECT_TRUE(campaign->setUserDefinedName("Storm Coast").ok());
  RecordingReporter reporter;
  platform::foundation::LogCapture log;
  WriteLock lock(store.path());
  ASSERT_TRUE(lock.isHeld());

  EXPECT_FALSE(CoreDataStack::saveContext());
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_EQ(log.lines()[0].rfind("Unresolved error ", 0), 0u) << log.lines()[0];
  ASSERT_EQ(reporter.failures, std::vector<CoreDataStack::Failure>{CoreDataStack::Failure::saveFailed});
  EXPECT_FALSE(reporter.errors[0].empty());
  EXPECT_TRUE(store.context().hasChanges());
  EXPECT_EQ(campaign->userDefinedName(), "Storm Coast");

  lock.release();
  EXPECT_TRUE(CoreDataStack::saveContext());
  store.reopen();
  EXPECT_EQ(campaignCount(store.context()), 1u);
}

TEST(CoreDataStack, TheSaveObserverIsToldOfEachSaveThatStoredChangesOnceTheFileHoldsThem) {
  ScopedStore store;
  std::vector<std::string> filesWhenTold;
  setSaveObserver([&] { filesWhenTold.push_back(platform::store::testing::dumpStore(store.path())); });
  auto* campaign = store.context().insert<Campaign>();
  ASSERT_TRUE(campaign->setUserDefinedName("Tides").ok());
  ASSERT_TRUE(CoreDataStack::saveContext());
  ASSERT_TRUE(CoreDataStack::saveContext()); // nothing to store
  ASSERT_TRUE(campaign->setUserDefinedName("Ebb").ok());
  {
    platform::foundation::LogCapture log;
    WriteLock lock(store.path());
    ASSERT_TRUE(lock.isHeld());
    ASSERT_FALSE(CoreDataStack::saveContext());
  }
  ASSERT_TRUE(CoreDataStack::saveContext());
  setSaveObserver(nullptr);

  ASSERT_EQ(filesWhenTold.size(), 2u);
  EXPECT_NE(filesWhenTold[0].find("Tides"), std::string::npos);
  EXPECT_NE(filesWhenTold[1].find("Ebb"), std::string::npos);
}

// Another copy of the store renamed over its file while a copy of its log is asked for, as a large
// import's save asks for one: the user is told once, as it is found, and not again at the saves it
// refuses afterwards, which keep their changes; the file now at the path is left as it was.
TEST(CoreDataStack, AStoreFileReplacedWhileOpenIsToldOnceAndNoSaveWritesTheFileNowThere) {
  using platform::store::testing::FaultVfs;
  FaultVfs& faults = FaultVfs::instance();
  ScopedStore store{{.vfs = FaultVfs::kName, .busyTimeout = std::chrono::milliseconds(100)}};
  struct LetGo {
    FaultVfs& vfs;
    ~LetGo() { vfs.reset(); } // before the store closes, which waits for the copy's thread
  } letGo{faults};
  const std::filesystem::path other = store.folder() / "other.sqlite";
  std::filesystem::copy_file(store.path(), other);
  // A log longer than SQLite lets grow before it copies it.
  auto* campaign = store.context().insert<Campaign>();
  ASSERT_TRUE(campaign->setUserDefinedName(std::string(5'000'000, 'x')).ok());
  ASSERT_TRUE(velmora::saveSharedStore(velmora::FailedSaveTeller::store,
                                       platform::store::ObjectContext::Checkpoint::later)
                  .ok());
  RecordingReporter reporter;
  platform::foundation::LogCapture log;
  faults.countStoreFileWrites();
  faults.holdOpensElsewhere(true);
  CoreDataStack::persistentContainer().checkpointInBackground();
  std::filesystem::rename(other, store.path());
  const std::string replacement = fileBytes(store.path());
  faults.holdOpensElsewhere(false);

  ASSERT_TRUE(campaign->setUserDefinedName(std::string("Tides")).ok());
  EXPECT_FALSE(CoreDataStack::saveContext());
  CoreDataStack::persistentContainer().awaitCheckpoints();
  EXPECT_FALSE(CoreDataStack::saveContext());
  EXPECT_TRUE(log.contains("The saved changes stay in the write-ahead log for now: " +
                           platform::store::StoreFileWatch::movedError().message))
      << "the copy was not asked for, or opened the file";
  EXPECT_TRUE(platform::services::MainQueue::main().runUntilIdle());
  EXPECT_EQ(reporter.failures, std::vector<CoreDataStack::Failure>{CoreDataStack::Failure::fileMoved});
  EXPECT_EQ(reporter.errors, std::vector<std::string>{store.path()});
  EXPECT_TRUE(store.context().hasChanges());
  EXPECT_EQ(campaign->userDefinedName(), "Tides");
  EXPECT_TRUE(fileBytes(store.path()) == replacement) << "the file now at the path was written";
}

// Another store renamed over the store's file while the program is idle, with the log of a large
// save not yet copied into the file: the watch finds it without waiting for a save, tells it once,
// and takes the log back into the store's own file, so that the folder as a kill then leaves it
// (the files copied as they are) opens as the replacement, whole and alone.
TEST(CoreDataStack, AStoreFileReplacedWhileIdleIsFoundAndLeavesNoLogForTheFileNowThere) {
  platform::services::VirtualClock clock;
  ScopedStore store;
  const std::filesystem::path other = store.folder() / "other.sqlite";
  {
    auto replacement = velmora::openVelmoraStore(other.string());
    ASSERT_TRUE(replacement);
    ASSERT_TRUE((*replacement)->viewContext().insert<Campaign>()->setUserDefinedName("Ebb").ok());
    ASSERT_TRUE((*replacement)->viewContext().save().ok());
  }
  auto* campaign = store.context().insert<Campaign>();
  ASSERT_TRUE(campaign->setUserDefinedName(std::string(5'000'000, 'x')).ok());
  ASSERT_TRUE(velmora::saveSharedStore(velmora::FailedSaveTeller::store,
                                       platform::store::ObjectContext::Checkpoint::later)
                  .ok());
  const std::string log = store.path() + "-wal";
  ASSERT_GT(std::filesystem::file_size(log), 0u);
  RecordingReporter reporter;
  CoreDataStack::watchStoreFile();
  std::filesystem::rename(other, store.path());
  clock.advance(CoreDataStack::kFileWatchSeconds);
  EXPECT_EQ(reporter.failures, std::vector<CoreDataStack::Failure>{CoreDataStack::Failure::fileMoved});
  EXPECT_EQ(std::filesystem::file_size(log), 0u) << "the moved file's log stays at the path";

  const std::filesystem::path left = store.folder() / "left";
  std::filesystem::create_directory(left);
  for (const char* end : {"", "-wal", "-shm"})
    std::filesystem::copy_file(store.path() + end, left / (std::string("VelmoraDM.sqlite") + end));
  const std::string kept = (left / "VelmoraDM.sqlite").string();
  EXPECT_EQ(platform::store::testing::integrityCheck(kept), "ok");
  auto reopened = velmora::openVelmoraStore(kept);
  ASSERT_TRUE(reopened);
  auto campaigns = (*reopened)->viewContext().fetch<Campaign>(platform::store::FetchRequest("Campaign"));
  ASSERT_TRUE(campaigns);
  ASSERT_EQ(campaigns->size(), 1u);
  EXPECT_EQ(campaigns->front()->userDefinedName(), "Ebb");
  clock.advance(10 * CoreDataStack::kFileWatchSeconds);
  EXPECT_EQ(reporter.failures.size(), 1u) << "the move was told again";
}

/// The store at `path` with its index of sessions by campaign missing every session, as a store that
/// took another's log for its own can be: every page is sound, so only the check of the whole file,
/// after the open, finds it. That index's root page and one of an empty table's index are swapped.
void loseTheIndexOfSessions(const std::string& path) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  EXPECT_EQ(sqlite3_exec(
                db,
                "PRAGMA writable_schema = ON;"
                "UPDATE sqlite_master SET rootpage = (SELECT sum(rootpage) FROM sqlite_master WHERE name "
                "IN ('Z_Session_campaign_NAMED', 'Z_CustomPMonster_source_NAMED')) - rootpage WHERE name IN "
                "('Z_Session_campaign_NAMED', 'Z_CustomPMonster_source_NAMED');"
                "PRAGMA writable_schema = OFF",
                nullptr, nullptr, nullptr),
            SQLITE_OK)
      << sqlite3_errmsg(db);
  EXPECT_EQ(sqlite3_changes(db), 2);
  sqlite3_close(db);
}

// Damage that the check of the whole file finds after the open is told once, as what it is: found by
// the watch before any save, or by the first save it refuses. The saves it refuses afterwards say
// nothing more, never that they will be saved with the next change; a save the user asked for (a
// creator's) tells it again.
TEST(CoreDataStack, DamageFoundAfterTheOpenIsToldOnceAsDamageAndNeverAsNotSavedYet) {
  for (const bool watched : {true, false}) {
    SCOPED_TRACE(watched ? "found by the watch" : "found by a save");
    platform::services::VirtualClock clock;
    ScopedStore store;
    auto* campaign = store.context().insert<Campaign>();
    ASSERT_TRUE(campaign->setUserDefinedName(std::string("Tides")).ok());
    for (int index = 0; index < 3; ++index)
      ASSERT_TRUE(store.context().insert<velmora::Session>()->setCampaign(campaign).ok());
    ASSERT_TRUE(CoreDataStack::saveContext());
    store.reopen();
    loseTheIndexOfSessions(store.path());
    store.reopen();
    ASSERT_FALSE(CoreDataStack::persistentContainer().checkWholeFile().ok());
    RecordingReporter reporter;
    const platform::foundation::LogCapture console; // "Unresolved error ..."
    if (watched) {
      CoreDataStack::watchStoreFile();
      clock.advance(CoreDataStack::kFileWatchSeconds);
      EXPECT_EQ(reporter.failures, std::vector<CoreDataStack::Failure>{CoreDataStack::Failure::fileDamaged});
    }
    for (int save = 0; save < 3; ++save) {
      ASSERT_TRUE(store.context().insert<Campaign>()->setUserDefinedName("Unsaved").ok());
      EXPECT_FALSE(CoreDataStack::saveContext());
    }
    clock.advance(10 * CoreDataStack::kFileWatchSeconds);
    EXPECT_EQ(reporter.failures, std::vector<CoreDataStack::Failure>{CoreDataStack::Failure::fileDamaged});
    ASSERT_FALSE(reporter.errors.empty());
    EXPECT_TRUE(reporter.errors.front().starts_with("the file is damaged")) << reporter.errors.front();
    EXPECT_TRUE(CoreDataStack::tellIfFileMoved()) << "a creator's refused save would say to try again";
    EXPECT_EQ(reporter.failures, std::vector<CoreDataStack::Failure>(2, CoreDataStack::Failure::fileDamaged));
  }
}

// How the shared container's open begins: at its first use, or in the background before it.
struct OpenStart {
  const char* name;
  bool inBackground;
};
constexpr OpenStart kOpenStarts[] = {{"on first use", false}, {"in the background", true}};

void beginOpen(const OpenStart& start) {
  if (start.inBackground) velmora::openStoreInBackground();
}

TEST(CoreDataStack, ContainerIsOpenedOnceInTheDataFolder) {
  for (const OpenStart& start : kOpenStarts) {
    SCOPED_TRACE(start.name);
    ScopedStore store; // makes its folder the data folder
    CoreDataStack::replacePersistentContainer(nullptr);
    beginOpen(start);
    std::vector<platform::store::PersistentContainer*> seen(8, nullptr);
    std::vector<std::thread> threads;
    for (auto& slot : seen)
      threads.emplace_back([&slot] { slot = &CoreDataStack::persistentContainer(); });
    for (auto& thread : threads)
      thread.join();
    EXPECT_EQ(std::set<platform::store::PersistentContainer*>(seen.begin(), seen.end()).size(), 1u);
    EXPECT_EQ(CoreDataStack::storePath(), store.folder() / "VelmoraDM.sqlite");
    EXPECT_EQ(seen[0]->path(), CoreDataStack::storePath().string());
    EXPECT_TRUE(std::filesystem::exists(CoreDataStack::storePath()));
  }
}

TEST(CoreDataStack, AContainerPutInPlaceWhileOneOpensInTheBackgroundIsTheOneUsed) {
  ScopedStore store;
  const std::filesystem::path other = store.folder() / "other.sqlite";
  std::filesystem::copy_file(store.path(), other);
  CoreDataStack::replacePersistentContainer(nullptr);
  velmora::openStoreInBackground();
  auto replacement = velmora::openVelmoraStore(other.string());
  ASSERT_TRUE(replacement);
  platform::store::PersistentContainer* expected = replacement->get();
  // The replacement waits for the open in the background, and gives back what it opened.
  const auto opened = CoreDataStack::replacePersistentContainer(std::move(*replacement));
  ASSERT_NE(opened, nullptr);
  EXPECT_EQ(opened->path(), CoreDataStack::storePath().string());
  EXPECT_EQ(&CoreDataStack::persistentContainer(), expected);
}

TEST(CoreDataStackDeathTest, UnopenableStoreEndsTheProgramAndStaysUntouched) {
  // No ScopedStore here: the child process must find only the broken file, and makes no store.
  std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("velmora-broken-" + std::to_string(getpid()));
  std::filesystem::create_directories(folder);
  std::string notAStore(4096, 'x');
  std::ofstream(folder / "VelmoraDM.sqlite", std::ios::binary) << notAStore;
  const char* previous = std::getenv("VELMORA_DATA_DIR");
  std::optional<std::string> previousFolder = previous ? std::optional<std::string>(previous) : std::nullopt;
  setenv("VELMORA_DATA_DIR", folder.c_str(), 1);
  auto installed = CoreDataStack::replacePersistentContainer(nullptr);
  // The window the user would see, as the test sees it.
  platform::services::LaunchFailure::setPresenter(
      [](const std::string& reason) { std::fprintf(stderr, "Shown in a window: %s\n", reason.c_str()); });
  // Told once, in that window: an alert of the program's own beside it ends the child otherwise.
  CoreDataStack::setFailureReporter([](CoreDataStack::Failure, const std::string&) { std::_Exit(3); });

  for (const OpenStart& start : kOpenStarts) {
    SCOPED_TRACE(start.name);
    // A failure found in the background ends the program at the container's first use, after the
    // user has been shown why.
    EXPECT_EXIT(
        {
          beginOpen(start);
          CoreDataStack::persistentContainer();
        },
        ::testing::ExitedWithCode(platform::services::LaunchFailure::kExitStatus),
        "Unresolved error (.|\n)*Shown in a window: The store at \"[^\"]*VelmoraDM.sqlite\" could not be "
        "opened");
    EXPECT_EQ(fileBytes(folder / "VelmoraDM.sqlite"), notAStore);
  }

  platform::services::LaunchFailure::setPresenter({});
  CoreDataStack::setFailureReporter(nullptr);
  CoreDataStack::replacePersistentContainer(std::move(installed));
  if (previousFolder) {
    setenv("VELMORA_DATA_DIR", previousFolder->c_str(), 1);
  } else {
    unsetenv("VELMORA_DATA_DIR");
  }
  std::filesystem::remove_all(folder);
}

} // namespace
