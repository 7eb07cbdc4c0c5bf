#include "platform/store/sqlite_database.h"

#include <gtest/gtest.h>

#include <string>

namespace platform::store {
namespace {

// A name is quoted so that SQLite reads it back as the very same name, keywords and quotes included.
TEST(SqliteDatabaseTest, QuotedIdentifiersNameTheirTableExactly) {
  struct Case {
    std::string name;
    std::string quoted;
  };
  const Case cases[] = {{"ZBOOK", "\"ZBOOK\""},
                        {"order", "\"order\""},
                        {"say \"hi\"", "\"say \"\"hi\"\"\""},
                        {"\"", "\"\"\"\""},
                        {"two\"\"quotes", "\"two\"\"\"\"quotes\""},
                        {"ends\"", "\"ends\"\"\""}};
  auto database = SqliteDatabase::open(":memory:", "");
  ASSERT_TRUE(database.ok());
  for (const Case& c : cases) {
    EXPECT_EQ(quotedIdentifier(c.name), c.quoted);
    ASSERT_TRUE((*database)->execute("CREATE TABLE " + quotedIdentifier(c.name) + " (x)").ok()) << c.name;
    auto named = (*database)->query("SELECT count(*) FROM sqlite_master WHERE name = ?", {c.name});
    ASSERT_TRUE(named.ok());
    EXPECT_EQ(named->front().front(), SqlValue(std::int64_t{1})) << c.name;
  }
}

} // namespace
} // namespace platform::store
