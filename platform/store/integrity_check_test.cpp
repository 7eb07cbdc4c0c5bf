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
#include <vector>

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

// The check of a whole file and the copy of the log into it run beside the window: a lock they took
// at each allocation, which the saves take at theirs, would have the window's saves wait for a thread
// that a busy program on the same core may keep from the processor for a whole slice. Neither takes
// it, nor do the saves.
TEST(IntegrityCheckTest, TheThreadsBesideTheWindowTakeNoLockAtTheirAllocationsThatTheSavesTake) {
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

/// A thread of short turns beside the window watched from it, by the clock its short turns read: at
/// its first reading it waits, when the program is to wait for it, until the program's thread sleeps
/// in that wait, then takes the thread's share of the processor; from then every look at its turn
/// finds it over, a second after the one before, and the turns it gives back are counted.
struct WatchedTurns {
  const pid_t program = gettid();
  bool programWaits = true;
  std::atomic<pid_t> worker{0};
  std::atomic<int> share{-100};
  std::chrono::steady_clock::time_point since = std::chrono::steady_clock::now();
  std::atomic<std::int64_t> looks{0};
  std::uint64_t givenBackBefore = 0;
  std::atomic<std::uint64_t> givenBack{0};
};

WatchedTurns* watchedTurns = nullptr;

std::chrono::steady_clock::time_point workWatchedClock() {
  WatchedTurns& watched = *watchedTurns;
  pid_t first = 0;
  if (watched.worker.compare_exchange_strong(first, gettid())) {
    while (watched.programWaits && !threadSleeps(watched.program))
      std::this_thread::yield();
    watched.share = shareOfThisThread();
    watched.givenBackBefore = foundation::turnsGivenBack();
  } else if (watched.worker != gettid()) {
    return std::chrono::steady_clock::now();
  }
  watched.givenBack = foundation::turnsGivenBack() - watched.givenBackBefore;
  return watched.since + std::chrono::seconds{++watched.looks};
}

using OpenStore = std::unique_ptr<PersistentContainer>;

/// The program waits for the work beside it in a way the user's actions reach, or (`waits` false)
/// lets it take its turns before it waits.
struct WaitForWork {
  const char* name;
  bool waits;
  std::function<void(OpenStore&, const std::string& path)> wait;
};

// The program waits for the check of its whole file and for the copy of its log into the file: for
// the check's answer, for their end when the store closes, or when its file is found moved, whose
// log must be emptied with no reader left. Meanwhile they run at the share of the program's thread
// and keep the processor at the end of each short turn: at a lower share, or giving it back, a busy
// program on the same core would have the processor all the time the program waits. When the
// program does not wait, they give it back after each turn.
TEST(IntegrityCheckTest, TheWorkBesideTheWindowKeepsTheProgramsShareAndTheProcessorWhileTheProgramWaits) {
  const WaitForWork storeEnd{"the store's end", true,
                             [](OpenStore& store, const std::string&) { store.reset(); }};
  const WaitForWork fileMoved{"the store's file moved", true, [](OpenStore& store, const std::string& path) {
                                std::filesystem::rename(path, path + ".moved");
                                EXPECT_FALSE(store->fileInPlace());
                              }};
  /// The program's thread stays ready while the work takes turns, until it has taken 20 or waits for
  /// more to do or has ended: it sleeps nowhere else.
  const auto turnsTaken = [](OpenStore&, const std::string&) {
    const auto working = [] {
      const pid_t worker = watchedTurns->worker;
      return worker == 0 ||
             (!threadSleeps(worker) && std::filesystem::exists("/proc/self/task/" + std::to_string(worker)));
    };
    while (watchedTurns->looks < 20 && working())
      std::this_thread::yield();
    EXPECT_GE(watchedTurns->looks, 20) << "the work took too few turns to tell";
  };
  struct Work {
    const char* name;
    /// Begins the work on `store`, opened and filled but not yet checked.
    std::function<void(PersistentContainer&)> begin;
    std::vector<WaitForWork> waits;
  };
  const Work works[] = {
      {"the check of the whole file",
       [](PersistentContainer& store) { store.startWholeFileCheck(); },
       {{"its answer", true,
         [](OpenStore& store, const std::string&) { EXPECT_TRUE(store->checkWholeFile().ok()); }},
        storeEnd,
        fileMoved,
        {"no wait", false,
         [&](OpenStore& store, const std::string& path) {
           turnsTaken(store, path);
           EXPECT_TRUE(store->checkWholeFile().ok());
         }}}},
      {"the copy of the log",
       [](PersistentContainer& store) {
         // Some 1,250 pages of log: more than a save copies itself.
         for (int index = 0; index < 5000; ++index)
           EXPECT_TRUE(store.viewContext()
                           .insert<Tag>()
                           ->setName(std::to_string(index) + std::string(1000, 'x'))
                           .ok());
         ASSERT_TRUE(store.viewContext().save(ObjectContext::Checkpoint::later).ok());
         store.checkpointInBackground();
       },
       {{"its end, awaited", true, [](OpenStore& store, const std::string&) { store->awaitCheckpoints(); }},
        storeEnd,
        fileMoved,
        {"no wait", false,
         [&](OpenStore& store, const std::string& path) {
           turnsTaken(store, path);
           store->awaitCheckpoints();
         }}}},
  };
  for (const Work& work : works) {
    for (const WaitForWork& each : work.waits) {
      SCOPED_TRACE(std::string(work.name) + ", " + each.name);
      TemporaryFolder folder;
      const std::string path = folder.file("library.sqlite");
      {
        auto store = openLibrary(path, {.checkWholeFileLater = true});
        for (int index = 0; index < 3000; ++index)
          EXPECT_TRUE(store->viewContext().insert<Tag>()->setName("Tag " + std::to_string(index)).ok());
        ASSERT_TRUE(store->viewContext().save().ok());
      }
      auto store = openLibrary(path, {.checkWholeFileLater = true});
      WatchedTurns watched;
      watched.programWaits = each.waits;
      watchedTurns = &watched;
      foundation::testing::setShortTurnClock(workWatchedClock);
      work.begin(*store);
      each.wait(store, path);
      store.reset();
      foundation::testing::setShortTurnClock(nullptr);
      watchedTurns = nullptr;
      ASSERT_NE(watched.worker, 0) << "the work took no turn";
      EXPECT_EQ(watched.share, shareOfThisThread());
      if (each.waits)
        EXPECT_EQ(watched.givenBack, 0u);
      else
        EXPECT_GT(watched.givenBack, 0u);
    }
  }
}

} // namespace
} // namespace platform::store
