#include "platform/store/store_file_watch.h"

#include "platform/store/testing/library_model.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace platform::store {
namespace {

using testing::TemporaryFolder;

/// The file renamed over the path as the next open by `openAsReplaced` begins; empty renames none.
std::string& replacementOfNextOpen() {
  static std::string replacement;
  return replacement;
}

/// Opens as another program's rename lands: after the watch looked at the path, before SQLite opens it.
foundation::Expected<std::unique_ptr<SqliteDatabase>> openAsReplaced(const std::string& path,
                                                                     const std::string& vfs) {
  if (!replacementOfNextOpen().empty())
    std::filesystem::rename(std::exchange(replacementOfNextOpen(), {}), path);
  return SqliteDatabase::openReadOnly(path, vfs);
}

void makeDatabase(const std::string& path, const std::string& table) {
  auto database = SqliteDatabase::open(path, {});
  ASSERT_TRUE(database.ok()) << database.error().message;
  ASSERT_TRUE((*database)->execute("CREATE TABLE " + table + "(x)").ok());
}

// A connection opened again by the path serves only while the path names the watched file after the
// open too: a rename landing as it opens gives a connection to the other file, which is closed before
// it reads more, and the move is told once.
TEST(StoreFileWatchTest, AFileReplacedAsItIsOpenedAgainIsNeitherTakenNorOpenedAgain) {
  struct Case {
    const char* name;
    bool replacedAsItOpens;
  };
  for (const Case testCase : {Case{"left in place", false}, Case{"replaced as it opens", true}}) {
    SCOPED_TRACE(testCase.name);
    TemporaryFolder folder;
    const std::string path = folder.file("store.sqlite");
    const std::string other = folder.file("other.sqlite");
    makeDatabase(path, "own");
    makeDatabase(other, "other");
    StoreFileWatch watch(path);
    int told = 0;
    watch.whenMoved([&told] { ++told; });
    replacementOfNextOpen() = testCase.replacedAsItOpens ? other : std::string();
    auto opened = watch.openAgain(&openAsReplaced, {});
    EXPECT_EQ(opened.ok(), !testCase.replacedAsItOpens);
    EXPECT_EQ(watch.inPlace(), !testCase.replacedAsItOpens);
    EXPECT_EQ(told, testCase.replacedAsItOpens ? 1 : 0);
    if (testCase.replacedAsItOpens) {
      EXPECT_EQ(opened.error().message, StoreFileWatch::movedError().message);
      EXPECT_FALSE(watch.openAgain(&SqliteDatabase::openReadOnly, {}).ok()) << "the path was opened again";
      EXPECT_EQ(told, 1);
    } else {
      ASSERT_TRUE(opened.ok());
      auto tables = (*opened)->query("SELECT name FROM sqlite_master", {});
      ASSERT_TRUE(tables.ok());
      ASSERT_EQ(tables->size(), 1u);
      EXPECT_EQ(std::get<std::string>(tables->front().front()), "own");
    }
  }
}

} // namespace
} // namespace platform::store
