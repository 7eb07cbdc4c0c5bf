#include "platform/store/sqlite_database.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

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

// The order kept in memory is SQLite's own, for every pair of values of every storage class: NULL,
// integers and reals by value (an integer against a real exactly), text and data byte for byte,
// shorter first when one holds the other.
TEST(SqliteDatabaseTest, ValuesCompareAsSqliteOrdersThem) {
  const std::int64_t largest = std::numeric_limits<std::int64_t>::max();
  const std::vector<SqlValue> values{
      std::monostate{},
      std::int64_t{0},
      std::int64_t{-1},
      std::int64_t{1},
      largest,
      largest - 1,
      std::numeric_limits<std::int64_t>::min(),
      0.0,
      -0.0,
      1.0,
      0.5,
      -1e300,
      9223372036854775807.0, // 2^63: above the largest integer
      9223372036854774784.0, // the real just below it
      std::string{},
      std::string{"1"},
      std::string{"a"},
      std::string{"A"},
      std::string{"ab"},
      std::string{"a b"},
      std::string{"\xC3\xA9"}, // é
      std::string{"z"},
      std::string{"a\0b", 3},
      std::string(15, 'z'),
      std::string(16, 'z'),
      std::string(15, 'z') + "a",
      Data{0x00}, // (an empty one would be bound as NULL)
      Data{0x01},
      Data{0x01, 0x00},
      Data{0xFF},
      Data(15, 0x01),
      Data(16, 0x01),
      Data(40, 0x00),
  };
  auto database = SqliteDatabase::open(":memory:", "");
  ASSERT_TRUE(database.ok());
  for (std::size_t left = 0; left < values.size(); ++left) {
    for (std::size_t right = 0; right < values.size(); ++right) {
      auto answer =
          (*database)->query("SELECT (?1 > ?2) - (?1 < ?2), ?1 IS ?2", {values[left], values[right]});
      ASSERT_TRUE(answer.ok());
      const auto& row = answer->front();
      // NULL against a value answers NULL in SQL; ORDER BY puts NULL first.
      const bool nullOnOneSide = values[left].index() == 0 || values[right].index() == 0;
      const std::int64_t expected =
          nullOnOneSide ? (std::get<std::int64_t>(row.at(1)) == 1 ? 0 : (values[left].index() == 0 ? -1 : 1))
                        : std::get<std::int64_t>(row.at(0));
      const int compared = compareAsSqlite(StoredValue(values[left]), StoredValue(values[right]));
      EXPECT_EQ((compared > 0) - (compared < 0), expected) << "values " << left << " and " << right;
    }
  }
  // The same through ORDER BY, ties by row.
  ASSERT_TRUE((*database)->execute("CREATE TABLE sorted (value)").ok());
  for (const SqlValue& value : values)
    ASSERT_TRUE((*database)->write("INSERT INTO sorted (value) VALUES (?)", {value}).ok());
  auto rows = (*database)->query("SELECT rowid FROM sorted ORDER BY value, rowid", {});
  ASSERT_TRUE(rows.ok());
  std::vector<std::int64_t> order(values.size());
  for (std::size_t index = 0; index < values.size(); ++index)
    order[index] = static_cast<std::int64_t>(index) + 1;
  std::ranges::stable_sort(order, [&](std::int64_t left, std::int64_t right) {
    return compareAsSqlite(StoredValue(values[static_cast<std::size_t>(left - 1)]),
                           StoredValue(values[static_cast<std::size_t>(right - 1)])) < 0;
  });
  ASSERT_EQ(rows->size(), order.size());
  for (std::size_t index = 0; index < order.size(); ++index)
    EXPECT_EQ(rows->at(index).at(0), SqlValue(order[index])) << "place " << index;
}

} // namespace
} // namespace platform::store
