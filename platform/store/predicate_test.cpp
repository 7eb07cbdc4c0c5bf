/*
 * Runs predicates against a small stored library and compares the objects they fetch with the
 * expected ones. The fixture saves authors whose columns are chosen to tell the cases apart, and
 * names() reduces a fetch to a set of names. Tables of cases cover formats, typed keys and
 * mistakes; other tests cover object references, to-many sets, normalised text, index use and
 * sorting. The mistakes run as debug death tests, which expect a debug build to stop with a
 * message and a release build to carry on with the result checked inside.
 */
#include "platform/store/predicate.h"

#include "platform/store/persistent_container.h"
#include "platform/store/testing/library_model.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <set>

namespace platform::store {
namespace {

using namespace testing;
using namespace std::chrono_literals;

// The first author's birth date; the others follow one day apart.
const Date kEpoch2000 = Date(std::chrono::seconds(946684800));

// Five authors with distinct values in every column, so that each predicate picks a known set.
class PredicateTest : public ::testing::Test {
protected:
  void SetUp() override {
    struct Row {
      const char* name;
      bool isActive;
      std::int16_t order;
      std::int32_t index;
      std::int64_t integer;
      double rating;
      const char* type;
    };
    // The rows hold the edges that the tests lean on: two names and two types that differ only in
    // case, a missing type, the smallest 16-bit order, an integer beyond 32 bits, and a name
    // shaped like SQL.
    const Row rows[] = {
        {"Ada", true, 3, 10, 5'000'000'000, 4.5, "novelist"},
        {"Émile", false, 1, 20, -1, 3.0, "Poet"},
        {"émile", true, 2, 30, 0, 2.5, "poet"},
        {"Zoë", false, -32768, 40, 7, 0.0, nullptr},
        {"x' OR '1'='1", false, 5, 50, 9, 1.0, "quote"},
    };
    int day = 0;
    for (const auto& row : rows) {
      auto* author = context.insert<Author>();
      EXPECT_TRUE(author->setName(std::string(row.name)).ok());
      EXPECT_TRUE(author->setIsActive(row.isActive).ok());
      EXPECT_TRUE(author->setOrder(row.order).ok());
      EXPECT_TRUE(author->setIndex(row.index).ok());
      EXPECT_TRUE(author->setInt(row.integer).ok());
      EXPECT_TRUE(author->setRating(row.rating).ok());
      // Leaves the type unset for Zoë, which gives the tests a row with a missing value.
      if (row.type) {
        EXPECT_TRUE(author->setType(std::string(row.type)).ok());
      }
      // Ada is born at 0 hours after the base date, Émile at 24, émile at 48, Zoë at 72 and the
      // last at 96.
      EXPECT_TRUE(author->setBorn(kEpoch2000 + std::chrono::hours(24 * day++)).ok());
      authors[row.name] = author;
    }
    // Ada alone has a publisher, so the others stand for a to-one that names nothing.
    EXPECT_TRUE(authors["Ada"]->setPublisher(publisher).ok());
    ASSERT_TRUE(context.save().ok());
  }

  // Gives a set, because these tests ask which objects match and not in what order. A failed fetch
  // is recorded as a test failure, so its empty result cannot pass for a predicate that matches
  // nothing.
  std::set<std::string> names(const Predicate& predicate) {
    FetchRequest request{"Author"};
    request.predicate = predicate;
    auto fetched = context.fetch<Author>(request);
    if (!fetched) {
      ADD_FAILURE() << fetched.error().message;
      return {};
    }
    std::set<std::string> result;
    for (auto* author : *fetched)
      result.insert(*author->name());
    return result;
  }

  // Members are initialised in the order of declaration: the context comes from the container, and
  // the publisher is inserted into the context. Moving them would use one before it exists.
  std::unique_ptr<PersistentContainer> container = openLibrary(":memory:");
  ObjectContext& context = container->viewContext();
  Publisher* publisher = context.insert<Publisher>();
  std::map<std::string, Author*> authors;
};

// The expected names belong to the formats that can be read; the test of bad formats leaves them
// empty and does not look at them.
struct FormatCase {
  const char* format;
  std::vector<Argument> arguments;
  std::set<std::string> expected;
};

TEST_F(PredicateTest, FormatsSelectTheRightObjects) {
  const std::set<std::string> all{"Ada", "Émile", "émile", "Zoë", "x' OR '1'='1"};
  // The expected sets follow from the fixture's rows. "rating < 2.6" takes 2.5, 0.0 and 1.0; "born
  // < base + 36h" takes the births at 0 and 24 hours but not the one at 48. "NOT type CONTAINS[c]
  // 'oet'" drops Émile and émile as poets and Zoë because her type is null. Folding changes case
  // but keeps accents: contains[c] "E" finds the final e of Émile, yet not the ë of Zoë.
  const std::vector<FormatCase> cases{
      {"name == %@", {"Ada"}, {"Ada"}},
      {"name = 'Ada'", {}, {"Ada"}},
      {"%K == %@", {"name", "Zoë"}, {"Zoë"}},
      {"%K == %@ AND %K == %@", {"isActive", true, "order", 2}, {"émile"}},
      {"isActive == TRUE", {}, {"Ada", "émile"}},
      {"isActive == %@", {false}, {"Émile", "Zoë", "x' OR '1'='1"}},
      {"order > 1 && order <= 3", {}, {"Ada", "émile"}},
      {"order == -32768", {}, {"Zoë"}},
      {"index >= %d", {std::int64_t{40}}, {"Zoë", "x' OR '1'='1"}},
      {"int > 4000000000", {}, {"Ada"}},
      {"rating < 2.6", {}, {"émile", "Zoë", "x' OR '1'='1"}},
      {"type == nil", {}, {"Zoë"}},
      {"type != nil", {}, {"Ada", "Émile", "émile", "x' OR '1'='1"}},
      {"type != 'poet'", {}, {"Ada", "Émile", "Zoë", "x' OR '1'='1"}}, // missing values are unequal too
      {"type ==[c] 'POET'", {}, {"Émile", "émile"}},
      {"name ==[c] %@", {"ÉMILE"}, {"Émile", "émile"}},
      {"name CONTAINS 'mil'", {}, {"Émile", "émile"}},
      {"name contains[c] %@", {"ÉM"}, {"Émile", "émile"}},
      {"name contains %@", {"É"}, {"Émile"}},
      // Plain ASCII text is folded byte by byte, other text by its full lower-case mapping.
      {"name contains[c] 'DA'", {}, {"Ada"}},
      {"name contains[c] %@", {"E"}, {"Émile", "émile"}},
      {"name contains[c] %@", {"Ë"}, {"Zoë"}},
      {"NOT name contains[c] 'A'", {}, {"Émile", "émile", "Zoë", "x' OR '1'='1"}},
      // No text contains the empty text: a cleared search field matches nothing.
      {"name CONTAINS ''", {}, {}},
      {"name CONTAINS[c] %@", {""}, {}},
      {"NOT name CONTAINS %@", {""}, all},
      // A missing text contains nothing and does not fail to contain either, as with any value.
      {"NOT type CONTAINS ''", {}, {"Ada", "Émile", "émile", "x' OR '1'='1"}},
      {"NOT type CONTAINS[c] 'oet'", {}, {"Ada", "x' OR '1'='1"}},
      {"NOT (name == 'Ada') AND NOT isActive == NO", {}, {"émile"}},
      {"name == 'Ada' OR order == 1 OR order == 2", {}, {"Ada", "Émile", "émile"}},
      {"!(name == 'Ada' || name == 'Zoë')", {}, {"Émile", "émile", "x' OR '1'='1"}},
      {"TRUEPREDICATE", {}, all},
      {"publisher == %@",
       {static_cast<const ManagedObject*>(nullptr)},
       {"Émile", "émile", "Zoë", "x' OR '1'='1"}},
      {"born < %@", {kEpoch2000 + 36h}, {"Ada", "Émile"}},
      // Values are bound, never pasted: a value shaped like SQL is only text.
      {"name == %@", {"x' OR '1'='1"}, {"x' OR '1'='1"}},
      {"name == %@", {"' OR 1=1 --"}, {}},
  };
  for (const auto& testCase : cases) {
    // The format text is printed on failure, as all cases share this one line.
    EXPECT_EQ(names(Predicate::format(testCase.format, testCase.arguments)), testCase.expected)
        << testCase.format;
  }
}

TEST_F(PredicateTest, ObjectReferencesCompareByIdentity) {
  // The argument is the object itself; the SQL compares its primary key with the column.
  EXPECT_EQ(names(Predicate::format("publisher == %@", {publisher})), std::set<std::string>{"Ada"});
  // The four others have no publisher, and a null column counts as unequal. With a plain <> they
  // would be missing from the result.
  EXPECT_EQ(names(Predicate::compare("publisher", Predicate::Comparison::notEqual, publisher)).size(), 4u);
  EXPECT_EQ(names(Predicate::format("NOT publisher == %@", {publisher})).size(), 4u) << "missing ones too";
  // A publisher that no author names, so equality with it matches nothing.
  auto* other = context.insert<Publisher>();
  EXPECT_TRUE(names(Predicate::format("publisher == %@", {other})).empty());
}

// An object's equals are found through its to-one's index, which holds only the rows that name one.
TEST(PredicateIndexTest, AnObjectsEqualsAreLookedUpInTheIndex) {
  // A file is needed because the test opens a second connection of its own, and a database in
  // memory belongs to the connection that made it.
  TemporaryFolder folder;
  const std::string path = folder.file("library.sqlite");
  auto store = openLibrary(path);
  Publisher* publisher = store->viewContext().insert<Publisher>();
  ASSERT_TRUE(store->viewContext().save().ok());
  const ModelEntity& authors = *store->viewContext().model().entityNamed("Author");
  // Only the text is used below. The value stays unbound, since the plan is all that is asked for
  // and no author rows are read.
  const SqlCondition condition = Predicate::format("publisher == %@", {publisher}).sql(authors);
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  sqlite3_stmt* plan = nullptr;
  const std::string sql = "EXPLAIN QUERY PLAN SELECT 1 FROM \"Author\" WHERE " + condition.text;
  ASSERT_EQ(sqlite3_prepare_v2(db, sql.c_str(), -1, &plan, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  std::string steps;
  // Column 3 of the plan's rows holds the readable description of a step.
  while (sqlite3_step(plan) == SQLITE_ROW)
    steps += reinterpret_cast<const char*>(sqlite3_column_text(plan, 3)) + std::string("; ");
  sqlite3_finalize(plan);
  sqlite3_close(db);
  // SQLite uses a partial index only if the condition implies the index's own. "publisher IS ?"
  // could also match null, so the added "IS NOT NULL" is what makes this index usable; without it
  // the plan would not name the index.
  EXPECT_NE(steps.find("INDEX Z_Author_publisher_NAMED (publisher=?)"), std::string::npos) << steps;
}

// New code builds predicates with typed keys; each must select what its format does.
TEST_F(PredicateTest, BuildersWithTypedKeysMatchTheFormats) {
  using C = Predicate::Comparison;
  using Key = Author::Key;
  // Pairs a predicate built in code with the format that means the same. Both are held against one
  // expected set, so they cannot agree on a wrong answer.
  struct BuilderCase {
    Predicate built;
    const char* format;
    std::vector<Argument> arguments;
    std::set<std::string> expected;
  };
  // In the first case order > 1 leaves Ada, émile and the quoted name, and the negated search for
  // "MIL" removes émile. In the third, int <= 0 leaves Émile with -1 and émile with 0, and index
  // != 30 removes émile. In the fourth, the births from 72 hours on add Zoë and the quoted name to
  // the active authors.
  const std::vector<BuilderCase> cases{
      {Predicate::compare(Key::order_, C::greater, std::int64_t{1}) &&
           !Predicate::compare(Key::name, C::contains, "MIL", true),
       "order > 1 AND NOT name contains[c] 'MIL'",
       {},
       {"Ada", "x' OR '1'='1"}},
      {Predicate::compare(Key::publisher, C::equal, publisher) ||
           Predicate::compare(Key::type, C::equal, "poet", true),
       "publisher == %@ OR type ==[c] 'poet'",
       {publisher},
       {"Ada", "Émile", "émile"}},
      {Predicate::compare(Key::int_, C::lessOrEqual, std::int64_t{0}) &&
           Predicate::compare(Key::index, C::notEqual, std::int64_t{30}),
       "int <= 0 AND index != 30",
       {},
       {"Émile"}},
      {Predicate::compare(Key::born, C::greaterOrEqual, kEpoch2000 + 72h) ||
           Predicate::compare(Key::isActive, C::equal, true),
       "born >= %@ OR isActive == YES",
       {kEpoch2000 + 72h},
       {"Ada", "émile", "Zoë", "x' OR '1'='1"}},
      {Predicate::compare(Key::type, C::equal, Argument{}) || Predicate::compare(Key::rating, C::less, 2.6),
       "type == nil OR rating < 2.6",
       {},
       {"émile", "Zoë", "x' OR '1'='1"}},
      {!Predicate::compare(Key::publisher, C::equal, Argument{}), "NOT publisher == nil", {}, {"Ada"}},
  };
  for (const auto& testCase : cases) {
    EXPECT_EQ(names(testCase.built), testCase.expected) << testCase.format;
    EXPECT_EQ(names(Predicate::format(testCase.format, testCase.arguments)), testCase.expected)
        << testCase.format;
  }
}

TEST_F(PredicateTest, ToManyContainsMatchesTheOwnersOfAnObject) {
  auto* novel = context.insert<Book>();
  ASSERT_TRUE(novel->setAuthor(authors["Émile"]).ok());
  auto* essay = context.insert<Book>();
  ASSERT_TRUE(essay->setAuthor(authors["Zoë"]).ok());
  // A set kept in its members' column, with the saved and then an unsaved owner.
  EXPECT_EQ(names(Predicate::format("books contains %@", {novel})), std::set<std::string>{"Émile"});
  // The modifier means nothing for a set, so the result is the same as without it.
  EXPECT_EQ(names(Predicate::format("books contains[c] %@", {essay})), std::set<std::string>{"Zoë"});
  ASSERT_TRUE(context.save().ok());
  // Changes the owner after the save and does not save again; the next fetch has to answer with
  // Ada and no longer with Émile.
  ASSERT_TRUE(novel->setAuthor(authors["Ada"]).ok());
  EXPECT_EQ(names(Predicate::format("books contains %@", {novel})), std::set<std::string>{"Ada"});
  // The novel has exactly one owner, which leaves four of the five authors.
  EXPECT_EQ(names(Predicate::format("NOT books contains %@", {novel})).size(), 4u);
  // Sets kept in link tables, unordered and ordered.
  auto* fiction = context.insert<Tag>();
  // The link is made from the tag's side and queried below from the book's side, so both
  // directions must agree.
  ASSERT_TRUE(fiction->addToBooks(novel).ok());
  auto* shelf = context.insert<Shelf>();
  ASSERT_TRUE(shelf->addToBooks(essay).ok());
  // The counterpart of names() for books. It keeps the fetched order, which is harmless here
  // because each expected result has one book at most.
  auto books = [&](const char* format, const ManagedObject* member) {
    FetchRequest request{"Book"};
    request.predicate = Predicate::format(format, {member});
    auto fetched = context.fetch<Book>(request);
    EXPECT_TRUE(fetched.ok());
    return fetched.ok() ? *fetched : std::vector<Book*>{};
  };
  EXPECT_EQ(books("tags contains %@", fiction), std::vector<Book*>{novel});
  EXPECT_EQ(books("shelves contains %@", shelf), std::vector<Book*>{essay});
  // A new tag has no rows in the link table, so EXISTS is false for every book.
  EXPECT_TRUE(books("tags contains %@", context.insert<Tag>()).empty());
}

TEST_F(PredicateTest, TextIsStoredComparedAndSortedInNfc) {
  const std::string composed = "Chlo\u00eb";
  // The same name as above, with "e" and a combining diaeresis in place of the single code point;
  // the two differ as bytes.
  const std::string decomposed = "Chloe\u0308";
  auto* typed = context.insert<Author>();
  ASSERT_TRUE(typed->setName(decomposed).ok());
  // Setting the name already normalises it, before any save.
  EXPECT_EQ(typed->name(), composed);
  EXPECT_EQ(names(Predicate::format("name == %@", {composed})), std::set<std::string>{composed});
  EXPECT_EQ(names(Predicate::format("name == %@", {decomposed})), std::set<std::string>{composed});
  // Covers both steps together: the argument is brought to one form and then compared without
  // regard to case.
  EXPECT_EQ(names(Predicate::format("name ==[c] %@", {"CHLOE\u0308"})), std::set<std::string>{composed});
  // Without normalising, the two code points would be found in neither name; normalised they are
  // "ë", which Zoë has too.
  EXPECT_EQ(names(Predicate::format("name contains %@", {"e\u0308"})),
            (std::set<std::string>{composed, "Zoë"}));
  FetchRequest sorted{"Author"};
  sorted.sortDescriptors = {{"name", true}};
  // Two rows are enough to show that the new author comes directly after Ada.
  sorted.fetchLimit = 2;
  auto fetched = context.fetch<Author>(sorted);
  ASSERT_TRUE(fetched.ok());
  ASSERT_EQ(fetched->size(), 2u);
  EXPECT_EQ(fetched->at(1), typed); // after "Ada", before "Zoë": "ë" is one code point
}

// Only a bug makes these: a debug build stops at them, a release build logs them and matches
// nothing, also under NOT, so that a bad part never widens what a fetch (or a deletion built on
// it) acts on.
TEST_F(PredicateTest, BadFormatsAndKeysAreProgrammerErrors) {
  // Makes each death test start the test program anew for its child process instead of going on
  // from a plain fork, which is unreliable once threads run.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // One case for each way reading fails: no value, too few arguments, too many, an open
  // parenthesis, an unknown operator, an unknown modifier, an open quote, and a %K whose argument
  // is not text.
  const std::vector<FormatCase> cases{
      {"name ==", {}, {}},
      {"name == %@", {}, {}},
      {"name == %@", {"a", "b"}, {}},
      {"(name == 'a'", {}, {}},
      {"name ~ 'a'", {}, {}},
      {"name ==[d] 'a'", {}, {}},
      {"name == 'a", {}, {}},
      {"%K == 1", {std::int64_t{3}}, {}},
  };
  for (const auto& testCase : cases) {
    // Without debug checks the macro simply runs its statement, so the inner expectation is what a
    // release build is held to.
    EXPECT_DEBUG_DEATH(EXPECT_TRUE(names(Predicate::format(testCase.format, testCase.arguments)).empty()),
                       "Programmer error: Predicate format")
        << testCase.format;
    // Negated as well, because a failure compiled to "0" beneath the NOT would become true for all
    // authors.
    EXPECT_DEBUG_DEATH(EXPECT_TRUE(names(!Predicate::format(testCase.format, testCase.arguments)).empty()),
                       "Programmer error: Predicate format")
        << testCase.format;
  }
  using C = Predicate::Comparison;
  // These predicates can be made without complaint; their mistake shows only when they are
  // compiled for Author.
  struct CompileCase {
    const char* label;
    Predicate predicate;
  };
  // Built outside the death tests, since making them does not stop a debug build. A null object is
  // refused by the to-many and by the text attribute, though a to-one accepts it for equality. The
  // last case joins a good comparison by OR: Ada would match it, but the bad side fails the whole
  // condition.
  const std::vector<CompileCase> compileErrors{
      {"unknown == 1", Predicate::format("unknown == 1")},
      // A key is looked up in the model, never pasted.
      {"%K == 1", Predicate::format("%K == 1", {"name\" OR 1=1 --"})},
      {"books == nil", Predicate::format("books == nil")},
      {"books contains 'Ada'", Predicate::format("books contains 'Ada'")},
      {"books contains nil",
       Predicate::format("books contains %@", {static_cast<const ManagedObject*>(nullptr)})},
      {"publisher > nil", Predicate::format("publisher > %@", {static_cast<const ManagedObject*>(nullptr)})},
      {"publisher == 'Ada'", Predicate::format("publisher == 'Ada'")},
      {"name == object", Predicate::format("name == %@", {static_cast<const ManagedObject*>(nullptr)})},
      {"order CONTAINS 1", Predicate::format("order CONTAINS 1")},
      {"a book's key", Predicate::compare(Book::Key::title, C::equal, "Ada")},
      {"a book's key beside a good one", Predicate::compare(Author::Key::name, C::equal, "Ada") ||
                                             Predicate::compare(Book::Key::pages, C::less, 1)},
  };
  const ModelEntity& author = *container->model().entityNamed("Author");
  for (const auto& testCase : compileErrors) {
    // Three views of one mistake: the compiled text is the bare "0", a fetch finds nothing, and
    // the negated predicate finds nothing either.
    EXPECT_DEBUG_DEATH(EXPECT_EQ(testCase.predicate.sql(author).text, "0"), "Programmer error: Predicate on")
        << testCase.label;
    EXPECT_DEBUG_DEATH(EXPECT_TRUE(names(testCase.predicate).empty()), "Programmer error: Predicate on")
        << testCase.label;
    EXPECT_DEBUG_DEATH(EXPECT_TRUE(names(!testCase.predicate).empty()), "Programmer error: Predicate on")
        << testCase.label;
  }
}

TEST_F(PredicateTest, SortDescriptorsAndLimitOrderTheResult) {
  struct SortCase {
    std::vector<SortDescriptor> sort;
    // Empty means no limit.
    std::optional<std::size_t> limit;
    std::vector<std::string> expected;
  };
  using Key = Author::Key;
  // In the fourth case the missing type comes first, then "Poet" before "novelist", since capitals
  // have lower code points, and the limit cuts off the rest. In the fifth, descending isActive
  // puts the active authors first, and within each group the rating rises: 2.5, 4.5, then 0.0,
  // 1.0, 3.0.
  const std::vector<SortCase> cases{
      {{{Key::order_, true}}, std::nullopt, {"Zoë", "Émile", "émile", "Ada", "x' OR '1'='1"}},
      {{{Key::order_, false}}, 2, {"x' OR '1'='1", "Ada"}},
      {{{Key::name}}, std::nullopt, {"Ada", "Zoë", "x' OR '1'='1", "Émile", "émile"}}, // code-point order
      {{{Key::type, true}, {Key::name, false}}, 3, {"Zoë", "Émile", "Ada"}},           // missing first
      {{{"isActive", false}, {"rating", true}},
       std::nullopt,
       {"émile", "Ada", "Zoë", "x' OR '1'='1", "Émile"}},
      {{{"order", false}}, 1, {"x' OR '1'='1"}}, // a key as text, as a format names it
  };
  for (const auto& testCase : cases) {
    FetchRequest request{"Author"};
    request.sortDescriptors = testCase.sort;
    request.fetchLimit = testCase.limit;
    auto fetched = context.fetch<Author>(request);
    ASSERT_TRUE(fetched.ok());
    // A vector, unlike the set in names(), because the order is what is tested.
    std::vector<std::string> result;
    for (auto* author : *fetched)
      result.push_back(*author->name());
    EXPECT_EQ(result, testCase.expected) << testCase.sort.front().key.description();
  }
}

// A release build leaves out a sort key the entity cannot sort by and still answers the objects;
// a fetch of an unknown entity answers none.
TEST_F(PredicateTest, BadSortKeysAndEntitiesAreProgrammerErrors) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The bad key is the last of each list, so sort.back() names it in the failure message.
  const std::vector<std::vector<SortDescriptor>> badSorts{
      {{"books", true}},                      // a relationship
      {{"nothing", true}},                    // no such key
      {{Book::Key::title, true}},             // a key of another entity
      {{Author::Key::name}, {"books", true}}, // a bad key after a good one
  };
  for (const auto& sort : badSorts) {
    FetchRequest request{"Author"};
    request.sortDescriptors = sort;
    // The count shows that a release build drops the sort key alone and still returns all authors.
    EXPECT_DEBUG_DEATH(EXPECT_EQ(context.fetch(request)->size(), authors.size()),
                       "Programmer error: Fetch of Author sorted by unknown key")
        << sort.back().key.description();
  }
  EXPECT_DEBUG_DEATH(EXPECT_TRUE(context.fetch(FetchRequest{"Nothing"})->empty()),
                     "Programmer error: Fetch of unknown entity");
  // The entity exists here but does not fit the requested class. The result must be empty, as an
  // author handed out as a Book would be a pointer of the wrong type.
  EXPECT_DEBUG_DEATH(EXPECT_TRUE(context.fetch<Book>(FetchRequest{"Author"})->empty()),
                     "Programmer error: fetch of one entity into another's class");
}

} // namespace
} // namespace platform::store
