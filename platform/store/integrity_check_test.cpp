#include "platform/store/integrity_check.h"

#include "platform/foundation/testing/short_turn_clock.h"
#include "platform/foundation/thread_priority.h"
#include "platform/store/testing/library_model.h"
#include "platform/store/testing/sleeping_thread.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>

namespace platform::store {
namespace {

using namespace testing;

/// The entries into the lock SQLite may take around every allocation and release of every
/// connection of the process, by the thread that counts and by all others: SQLite's locks are
/// counted in place of the real ones while SQLite is shut down (no connection may be open), which
/// come back with the object.
class AllocationLockEntries {
public:
  AllocationLockEntries() {
    // The real locks are known once SQLite has started.
    EXPECT_EQ(sqlite3_initialize(), SQLITE_OK);
    EXPECT_EQ(sqlite3_shutdown(), SQLITE_OK);
    EXPECT_EQ(sqlite3_config(SQLITE_CONFIG_GETMUTEX, &real), SQLITE_OK);
    counter = std::this_thread::get_id();
    sqlite3_mutex_methods counted = real;
    counted.xMutexEnter = [](sqlite3_mutex* lock) {
      real.xMutexEnter(lock);
      count(lock);
    };
    counted.xMutexTry = [](sqlite3_mutex* lock) {
      const int tried = real.xMutexTry(lock);
      if (tried == SQLITE_OK) count(lock);
      return tried;
    };
    EXPECT_EQ(sqlite3_config(SQLITE_CONFIG_MUTEX, &counted), SQLITE_OK);
    EXPECT_EQ(sqlite3_initialize(), SQLITE_OK);
    allocations = sqlite3_mutex_alloc(SQLITE_MUTEX_STATIC_MEM);
  }
  ~AllocationLockEntries() {
    EXPECT_EQ(sqlite3_shutdown(), SQLITE_OK);
    EXPECT_EQ(sqlite3_config(SQLITE_CONFIG_MUTEX, &real), SQLITE_OK);
    EXPECT_EQ(sqlite3_initialize(), SQLITE_OK);
  }
  AllocationLockEntries(const AllocationLockEntries&) = delete;
  AllocationLockEntries& operator=(const AllocationLockEntries&) = delete;

  void restart() {
    here = 0;
    elsewhere = 0;
  }
  int takenHere() const { return here; }
  int takenElsewhere() const { return elsewhere; }

private:
  static void count(sqlite3_mutex* lock) {
    if (lock != allocations) return;
    ++(std::this_thread::get_id() == counter ? here : elsewhere);
  }

  static inline sqlite3_mutex_methods real{};
  static inline sqlite3_mutex* allocations = nullptr;
  static inline std::thread::id counter;
  static inline std::atomic<int> here{0};
  static inline std::atomic<int> elsewhere{0};
};

// The check of a whole file and the copy of the log into it run at the lowest share of the
// processor: a lock they took at each allocation, which the saves take at theirs, would have the
// window's saves wait for a thread that barely runs beside a busy program. Neither takes it, nor do
// the saves.
TEST(IntegrityCheckTest, TheThreadsAtTheLowestShareTakeNoLockAtTheirAllocationsThatTheSavesTake) {
  struct Case {
    const char* name;
    std::function<void(PersistentContainer&)> work;
  } cases[] = {
      {"the check of the whole file",
       [](PersistentContainer& store) { EXPECT_TRUE(store.checkWholeFile().ok()); }},
      {"the copy of the log",
       [](PersistentContainer& store) {
         store.checkpointInBackground();
         store.awaitCheckpoints();
       }},
  };
  for (const Case& testCase : cases) {
    SCOPED_TRACE(testCase.name);
    TemporaryFolder folder;
    AllocationLockEntries entries;
    PersistentContainer::Options later;
    later.checkWholeFileLater = true;
    auto store = openLibrary(folder.file("library.sqlite"), later);
    ObjectContext& context = store->viewContext();
    // Some 1,250 pages of log: more than a save copies itself.
    for (int index = 0; index < 5000; ++index)
      EXPECT_TRUE(context.insert<Tag>()->setName(std::to_string(index) + std::string(1000, 'x')).ok());
    ASSERT_TRUE(context.save(ObjectContext::Checkpoint::later).ok());
    EXPECT_EQ(entries.takenHere(), 0) << "the saves took the lock of every allocation";
    entries.restart();
    testCase.work(*store);
    EXPECT_EQ(entries.takenElsewhere(), 0);
  }
}

int shareOfThisThread() {
  return getpriority(PRIO_PROCESS, static_cast<id_t>(gettid()));
}

/// The check of a whole file watched from its thread, by the clock its short turns read: at its
/// first reading it waits until the program's thread sleeps in its wait, then takes the check
/// thread's share of the processor; from then every look at the check's turn finds it over, a
/// second after the one before, and the turns it gives back are counted.
struct WatchedCheck {
  const pid_t program = gettid();
  std::atomic<pid_t> check{0};
  std::atomic<int> share{-100};
  std::chrono::steady_clock::time_point since = std::chrono::steady_clock::now();
  std::atomic<std::int64_t> looks{0};
  std::uint64_t givenBackBefore = 0;
  std::atomic<std::uint64_t> givenBack{0};
};

WatchedCheck* watchedCheck = nullptr;

std::chrono::steady_clock::time_point watchedCheckClock() {
  WatchedCheck& watched = *watchedCheck;
  pid_t first = 0;
  if (watched.check.compare_exchange_strong(first, gettid())) {
    while (!threadSleeps(watched.program))
      std::this_thread::yield();
    watched.share = shareOfThisThread();
    watched.givenBackBefore = foundation::turnsGivenBack();
  } else if (watched.check != gettid()) {
    return std::chrono::steady_clock::now();
  }
  watched.givenBack = foundation::turnsGivenBack() - watched.givenBackBefore;
  return watched.since + std::chrono::seconds{++watched.looks};
}

// The program waits for the check of its whole file: for its answer, for its end when the store
// closes, or when the store's file is found moved, whose log must be emptied with no reader left.
// Meanwhile the check runs at the share of the program's thread and keeps the processor at the end
// of each short turn: at a lower share, or giving it back, a busy program on the same core would
// have the processor all the time the program waits.
TEST(IntegrityCheckTest, TheCheckRunsAtTheProgramsShareAndKeepsTheProcessorWhileTheProgramWaitsForIt) {
  struct Wait {
    const char* name;
    /// Whether the check waits for the wait to begin it.
    bool later;
    std::function<void(std::unique_ptr<PersistentContainer>&, const std::string& path)> wait;
  };
  const Wait waits[] = {
      {"its answer", true,
       [](std::unique_ptr<PersistentContainer>& store, const std::string&) {
         EXPECT_TRUE(store->checkWholeFile().ok());
       }},
      {"the store's end", false,
       [](std::unique_ptr<PersistentContainer>& store, const std::string&) { store.reset(); }},
      {"the store's file moved", false,
       [](std::unique_ptr<PersistentContainer>& store, const std::string& path) {
         std::filesystem::rename(path, path + ".moved");
         EXPECT_FALSE(store->fileInPlace());
       }},
  };
  for (const Wait& each : waits) {
    SCOPED_TRACE(each.name);
    TemporaryFolder folder;
    const std::string path = folder.file("library.sqlite");
    {
      auto store = openLibrary(path, {.checkWholeFileLater = true});
      for (int index = 0; index < 3000; ++index)
        EXPECT_TRUE(store->viewContext().insert<Tag>()->setName("Tag " + std::to_string(index)).ok());
      ASSERT_TRUE(store->viewContext().save().ok());
    }
    WatchedCheck watched;
    watchedCheck = &watched;
    foundation::testing::setShortTurnClock(watchedCheckClock);
    {
      auto store = openLibrary(path, {.checkWholeFileLater = each.later});
      each.wait(store, path);
    }
    foundation::testing::setShortTurnClock(nullptr);
    watchedCheck = nullptr;
    ASSERT_NE(watched.check, 0) << "the check took no turn";
    EXPECT_EQ(watched.share, shareOfThisThread());
    EXPECT_EQ(watched.givenBack, 0u);
    if (each.later) EXPECT_GT(watched.looks, 10) << "the check's turns were over too seldom to tell";
  }
}

} // namespace
} // namespace platform::store
