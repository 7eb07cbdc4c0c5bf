/*
 * Runs the prepared statements against an in-memory database and reads the tables back with plain
 * queries. The fixture applies the schema and fills two entities with rows 1 and 2 whose columns
 * are all NULL, so any value found later came from a statement under test. One test sends updates
 * through several sets of columns, the other writes links to two tables and clears one owner from
 * one of them. The helpers reset a statement before binding, because the same one comes back for
 * each use of its kind.
 */
#include "platform/store/row_statements.h"

#include "platform/store/testing/library_model.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace platform::store {
namespace {

using namespace testing;

// The statements are found by kind and by set of changed columns, so a lookup that mixed up two
// sets, two entities or two link tables would write values into the wrong columns or rows.
class RowStatementsTest : public ::testing::Test {
protected:
  // The schema has to come first: SQLite can't prepare an insert for a table that doesn't exist
  // yet.
  void SetUp() override {
    ASSERT_TRUE(applySchema(*database, model).ok());
    for (const char* entity : {"Author", "Book"}) {
      for (std::int64_t key : {1, 2})
        insert(entity, key);
    }
  }

  // Names must exist in the model, as both lookups are dereferenced unchecked.
  std::size_t entity(const char* name) const { return model.entityNamed(name)->index; }
  std::size_t property(const char* entityName, const char* name) const {
    return *model.entityNamed(entityName)->propertyIndex(name);
  }

  void insert(const char* entityName, std::int64_t key) {
    auto statement = statements.insertRow(entity(entityName));
    ASSERT_TRUE(statement.ok());
    (*statement)->reset();
    (*statement)->bind(1, key);
    int columns = static_cast<int>(statements.table(entity(entityName)).columnProperties.size());
    // The key holds ?1, so an entity with three columns binds ?2 to ?4, each to NULL.
    for (int parameter = 2; parameter <= columns + 1; ++parameter)
      (*statement)->bind(parameter, SqlValue{});
    ASSERT_TRUE((*statement)->run().ok());
  }

  /// Updates the named columns of one row with the values, through the statement of that set.
  void update(const char* entityName, std::int64_t key,
              const std::vector<std::pair<const char*, SqlValue>>& values) {
    std::vector<bool> changed(model.entityNamed(entityName)->properties.size());
    std::vector<std::pair<std::size_t, SqlValue>> ordered;
    for (const auto& [name, value] : values) {
      changed[property(entityName, name)] = true;
      ordered.emplace_back(property(entityName, name), value);
    }
    // The update statement numbers its parameters by property index, whatever order the caller
    // lists the values in. Unsorted, the last update of the first test would put the rating into
    // "order" and the order into "rating".
    std::sort(ordered.begin(), ordered.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    auto statement = statements.updateColumns(entity(entityName), changed);
    ASSERT_TRUE(statement.ok());
    (*statement)->reset();
    (*statement)->bind(1, key);
    int parameter = 2;
    for (const auto& [index, value] : ordered)
      (*statement)->bind(parameter++, value);
    ASSERT_TRUE((*statement)->run().ok());
  }

  // EXPECT rather than ASSERT, which can't be used in a function that returns a value. A failed
  // query gives no rows, so the caller's comparison fails too instead of reading a missing result.
  std::vector<std::vector<SqlValue>> rows(const std::string& sql) {
    auto result = database->query(sql, {});
    EXPECT_TRUE(result.ok());
    return result.ok() ? *result : std::vector<std::vector<SqlValue>>{};
  }

  // The declaration order matters: `statements` keeps references to the model and the database, so
  // it is built after them and destroyed before them.
  const ManagedObjectModel model = libraryModel();
  std::unique_ptr<SqliteDatabase> database = *SqliteDatabase::open(":memory:", "");
  RowStatements statements{*database, model};
};

TEST_F(RowStatementsTest, EachSetOfChangedColumnsWritesOnlyThoseColumnsOfItsRow) {
  using Row = std::vector<SqlValue>;
  const SqlValue null;
  struct UpdateCase {
    const char* entity;
    std::int64_t key;
    std::vector<std::pair<const char*, SqlValue>> values;
  };
  // The fourth step finds the statement that the first one prepared, now with another key and
  // value, and the fifth flags a set in "Book" that must not reach the statements of "Author".
  const std::vector<UpdateCase> steps{
      {"Author", 1, {{"name", "Ada"}}},
      {"Author", 1, {{"order", std::int64_t{3}}}},
      {"Author", 2, {{"name", "Zoë"}, {"rating", 2.5}}},
      {"Author", 2, {{"name", "Zoe"}}},                             // a set used before, new values
      {"Book", 1, {{"title", "Emma"}}},                             // the same index in another entity
      {"Author", 1, {{"rating", 4.0}, {"order", std::int64_t{5}}}}, // given out of order
  };
  for (const auto& step : steps)
    update(step.entity, step.key, step.values);
  // Row 1 keeps "Ada" through two later updates, while its order goes from 3 to 5. Row 2 keeps the
  // rating 2.5 when only its name changes, and its order, never set, is still NULL.
  EXPECT_EQ(rows("SELECT \"Z_PK\", \"name\", \"order\", \"rating\" FROM \"Author\" ORDER BY \"Z_PK\""),
            (std::vector<Row>{{std::int64_t{1}, "Ada", std::int64_t{5}, 4.0},
                              {std::int64_t{2}, "Zoe", null, 2.5}}));
  // Book 2 was never updated, so it shows that the key limits an update to one row.
  EXPECT_EQ(rows("SELECT \"Z_PK\", \"title\", \"pages\" FROM \"Book\" ORDER BY \"Z_PK\""),
            (std::vector<Row>{{std::int64_t{1}, "Emma", null}, {std::int64_t{2}, null, null}}));
}

TEST_F(RowStatementsTest, LinkStatementsWriteAndClearOneOwnersRowsOfOneTable) {
  struct LinkCase {
    const char* entity;
    const char* property;
    std::int64_t owner;
    std::int64_t member;
  };
  // Owner 1 occurs in both tables and member 1 under two owners, so clearing by the wrong table or
  // the wrong column would show. No shelf or tag rows are inserted; the links hold bare keys.
  const std::vector<LinkCase> links{
      {"Shelf", "books", 1, 1}, {"Shelf", "books", 1, 2}, {"Shelf", "books", 2, 1},
      {"Book", "tags", 1, 7},   {"Book", "tags", 2, 8},
  };
  // Counts on across both tables, giving shelf links 0 to 2 and tag links 3 and 4, so each
  // position identifies one link in the results.
  std::int64_t position = 0;
  for (const auto& link : links) {
    auto insert = statements.insertLink(entity(link.entity), property(link.entity, link.property));
    ASSERT_TRUE(insert.ok());
    (*insert)->reset();
    (*insert)->bind(1, link.owner);
    (*insert)->bind(2, link.member);
    (*insert)->bind(3, position++);
    ASSERT_TRUE((*insert)->run().ok());
  }
  auto clear = statements.removeLinks(entity("Shelf"), property("Shelf", "books"));
  ASSERT_TRUE(clear.ok());
  (*clear)->reset();
  (*clear)->bind(1, std::int64_t{1});
  ASSERT_TRUE((*clear)->run().ok());

  const std::string shelfBooks = model.entityNamed("Shelf")->properties[property("Shelf", "books")].linkTable;
  const std::string bookTags = model.entityNamed("Book")->properties[property("Book", "tags")].linkTable;
  auto linksOf = [&](const std::string& table) {
    return rows("SELECT \"Z_OWNER\", \"Z_MEMBER\", \"Z_POSITION\" FROM " + quotedIdentifier(table) +
                " ORDER BY \"Z_POSITION\"");
  };
  using Row = std::vector<SqlValue>;
  // Positions 0 and 1 belonged to owner 1 and are gone; owner 2's link to the same member 1
  // remains.
  EXPECT_EQ(linksOf(shelfBooks), (std::vector<Row>{{std::int64_t{2}, std::int64_t{1}, std::int64_t{2}}}));
  // The tag link of owner 1 survives, since only the shelf table was cleared.
  EXPECT_EQ(linksOf(bookTags), (std::vector<Row>{{std::int64_t{1}, std::int64_t{7}, std::int64_t{3}},
                                                 {std::int64_t{2}, std::int64_t{8}, std::int64_t{4}}}));
}

} // namespace
} // namespace platform::store
