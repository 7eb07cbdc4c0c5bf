#include "platform/store/integrity_check.h"

#include "platform/store/testing/library_model.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <atomic>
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

} // namespace
} // namespace platform::store
