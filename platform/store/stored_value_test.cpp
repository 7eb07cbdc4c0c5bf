#include "platform/store/stored_value.h"

#include "platform/store/sqlite_database.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace platform::store {
namespace {

// The edges of each kind: integer limits, reals that compare unlike their bits (-0.0, NaN), text
// and data on both sides of the 15 bytes kept inside, NUL inside text, and values of different
// kinds with the same bits or bytes.
std::vector<SqlValue> edgeValues() {
  const std::int64_t largest = std::numeric_limits<std::int64_t>::max();
  return {
      std::monostate{},
      std::int64_t{0},
      std::int64_t{1},
      std::int64_t{-1},
      largest,
      std::numeric_limits<std::int64_t>::min(),
      0.0,
      -0.0,
      1.0,
      std::numeric_limits<double>::quiet_NaN(),
      -std::numeric_limits<double>::infinity(),
      std::string{},
      std::string{"a"},
      std::string(14, 'x'),
      std::string(15, 'x'),
      std::string(16, 'x'),
      std::string{"a\0b", 3},
      std::string("fifteen\0bytes!!", 15) + std::string("and more", 8),
      std::string{"\xC3\x9C"
                  "ber die Br\xC3\xBC"
                  "cke des Dr\xC3\xA4"
                  "chenk\xC3\xB6nigs"},
      Data{},
      Data{'a'},
      Data(15, 0xFF),
      Data(16, 0xFF),
      Data(300, 0x00),
  };
}

/// The same value, reals bit for bit (NaN is itself, -0.0 is not 0.0).
bool sameValue(const SqlValue& left, const SqlValue& right) {
  const auto* leftReal = std::get_if<double>(&left);
  const auto* rightReal = std::get_if<double>(&right);
  if (leftReal && rightReal)
    return std::bit_cast<std::uint64_t>(*leftReal) == std::bit_cast<std::uint64_t>(*rightReal);
  return left == right;
}

// Each value comes back as it went in: through the accessors of its own kind only, as a SqlValue,
// and through SQLite, bound and read back into the stored form.
TEST(StoredValueTest, HoldsWhatItsSqlValueHoldsAndAnswersOnlyItsKind) {
  auto database = SqliteDatabase::open(":memory:", "");
  ASSERT_TRUE(database.ok());
  auto echo = (*database)->statement("SELECT ?1");
  ASSERT_TRUE(echo.ok());
  const std::vector<SqlValue> values = edgeValues();
  for (std::size_t index = 0; index < values.size(); ++index) {
    const SqlValue& value = values[index];
    const StoredValue stored(value);
    SCOPED_TRACE("value " + std::to_string(index));
    EXPECT_TRUE(sameValue(stored.sqlValue(), value));
    EXPECT_EQ(static_cast<std::size_t>(stored.kind()), value.index());
    EXPECT_EQ(stored.isNull(), value.index() == 0);
    EXPECT_EQ(stored.integer().has_value(), std::holds_alternative<std::int64_t>(value));
    EXPECT_EQ(stored.real().has_value(), std::holds_alternative<double>(value));
    if (const auto* text = std::get_if<std::string>(&value)) {
      ASSERT_TRUE(stored.text().has_value());
      EXPECT_EQ(*stored.text(), *text);
    } else {
      EXPECT_FALSE(stored.text().has_value());
    }
    if (const auto* data = std::get_if<Data>(&value)) {
      ASSERT_TRUE(stored.data().has_value());
      EXPECT_EQ(Data(stored.data()->begin(), stored.data()->end()), *data);
    } else {
      EXPECT_FALSE(stored.data().has_value());
    }
    // SQLite keeps neither NaN (it reads back NULL) nor an empty blob (bound as NULL).
    const bool sqliteKeepsIt =
        !(std::holds_alternative<double>(value) && std::isnan(std::get<double>(value))) &&
        !(std::holds_alternative<Data>(value) && std::get<Data>(value).empty());
    if (!sqliteKeepsIt) continue;
    SqliteStatement& statement = **echo;
    statement.reset();
    statement.bind(1, stored);
    ASSERT_TRUE(statement.step().ok());
    EXPECT_TRUE(sameValue(statement.storedColumn(0).sqlValue(), statement.column(0)));
    EXPECT_EQ(statement.storedColumn(0), stored);
  }
}

// Equal exactly when their SqlValues are: the same kind and value, reals as `==` has them.
TEST(StoredValueTest, EveryPairIsEqualExactlyWhenItsSqlValuesAre) {
  const std::vector<SqlValue> values = edgeValues();
  for (std::size_t left = 0; left < values.size(); ++left) {
    for (std::size_t right = 0; right < values.size(); ++right) {
      EXPECT_EQ(StoredValue(values[left]) == StoredValue(values[right]), values[left] == values[right])
          << "values " << left << " and " << right;
    }
  }
}

// A copy owns bytes of its own, a move leaves NULL behind, and an assignment over a value of any
// kind (text kept in a block over text kept inside, and back) ends with the value assigned.
TEST(StoredValueTest, CopiesMovesAndAssignmentsOverEveryKindKeepTheValue) {
  const std::vector<SqlValue> values = edgeValues();
  for (std::size_t from = 0; from < values.size(); ++from) {
    SCOPED_TRACE("value " + std::to_string(from));
    const StoredValue original(values[from]);
    StoredValue copy(original);
    EXPECT_TRUE(sameValue(copy.sqlValue(), values[from]));
    if (const auto text = original.text(); text && !text->empty())
      EXPECT_NE(copy.text()->data(), text->data());
    StoredValue moved(std::move(copy));
    EXPECT_TRUE(sameValue(moved.sqlValue(), values[from]));
    EXPECT_TRUE(copy.isNull()); // NOLINT(bugprone-use-after-move): a move leaves NULL
    for (std::size_t over = 0; over < values.size(); ++over) {
      StoredValue assigned(values[over]);
      assigned = original;
      EXPECT_TRUE(sameValue(assigned.sqlValue(), values[from])) << "copied over " << over;
      StoredValue source(original);
      StoredValue target(values[over]);
      target = std::move(source);
      EXPECT_TRUE(sameValue(target.sqlValue(), values[from])) << "moved over " << over;
      EXPECT_TRUE(source.isNull()); // NOLINT(bugprone-use-after-move)
    }
    StoredValue self(values[from]);
    const StoredValue& alias = self;
    self = alias;
    EXPECT_TRUE(sameValue(self.sqlValue(), values[from]));
    EXPECT_TRUE(sameValue(original.sqlValue(), values[from]));
  }
}

} // namespace
} // namespace platform::store
