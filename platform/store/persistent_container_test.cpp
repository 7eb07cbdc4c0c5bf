#include "platform/store/persistent_container.h"

#include "platform/foundation/log.h"
#include "platform/foundation/text.h"
#include "platform/store/store_schema.h"
#include "platform/store/testing/fault_vfs.h"
#include "platform/store/testing/library_model.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <atomic>
#include <bit>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <thread>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace platform::store {
namespace {

using namespace testing;

std::string fileText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

template <class T>
std::vector<T*> fetchAll(ObjectContext& context) {
  auto fetched = context.fetch<T>(FetchRequest{std::string(T::entityName())});
  EXPECT_TRUE(fetched.ok());
  return fetched.ok() ? *fetched : std::vector<T*>{};
}

TEST(PersistentContainerTest, EveryAttributeTypeSurvivesSaveAndReopen) {
  TemporaryFolder folder;
  std::string path = folder.file("library.sqlite");
  const Date born = Date(std::chrono::microseconds(1'234'567'890'123'456));
  const Data photo{0, 1, 2, 255, 0};
  const RichText biography{"<p>Wrote <b>notes</b> on the engine</p>"};
  {
    auto store = openLibrary(path);
    auto* ada = store->viewContext().insert<Author>();
    EXPECT_TRUE(ada->setName("Ada ✒️ \"quoted\"").ok());
    EXPECT_TRUE(ada->setIsActive(true).ok());
    EXPECT_TRUE(ada->setOrder(-32768).ok());
    EXPECT_TRUE(ada->setIndex(2'147'483'647).ok());
    EXPECT_TRUE(ada->setInt(-9'000'000'000'000'000'000).ok());
    EXPECT_TRUE(ada->setRating(0.1).ok());
    EXPECT_TRUE(ada->setBorn(born).ok());
    EXPECT_TRUE(ada->setPhoto(photo).ok());
    EXPECT_TRUE(ada->setBiography(biography).ok());
    EXPECT_TRUE(ada->setType(std::string()).ok()); // empty text is kept apart from absent text
    ASSERT_TRUE(store->viewContext().save().ok());
  }
  auto store = openLibrary(path);
  auto authors = fetchAll<Author>(store->viewContext());
  ASSERT_EQ(authors.size(), 1u);
  Author* ada = authors.front();
  EXPECT_EQ(ada->name(), "Ada ✒️ \"quoted\"");
  EXPECT_TRUE(ada->isActive());
  EXPECT_EQ(ada->order_(), -32768);
  EXPECT_EQ(ada->index(), 2'147'483'647);
  EXPECT_EQ(ada->int_(), -9'000'000'000'000'000'000);
  EXPECT_EQ(ada->rating(), 0.1);
  ASSERT_TRUE(ada->born().has_value());
  EXPECT_LE(std::chrono::abs(*ada->born() - born), std::chrono::microseconds(1));
  EXPECT_EQ(ada->photo(), photo);
  EXPECT_EQ(ada->biography(), biography);
  EXPECT_EQ(ada->type(), std::string());
}

TEST(PersistentContainerTest, NarrowIntegersRefuseValuesOutsideTheirRange) {
  struct Case {
    std::int64_t value;
    bool fitsInt16;
    bool fitsInt32;
  };
  const std::vector<Case> cases{
      {32767, true, true},           {-32768, true, true},
      {32768, false, true},          {40000, false, true},
      {-32769, false, true},         {2'147'483'647, false, true},
      {-2'147'483'648, false, true}, {2'147'483'648, false, false},
      {5'000'000'000, false, false}, {-5'000'000'000, false, false},
  };
  auto store = openLibrary(":memory:");
  auto* ada = store->viewContext().insert<Author>();
  for (const auto& testCase : cases) {
    SCOPED_TRACE(testCase.value);
    const std::int16_t order = ada->order_();
    foundation::Status status = ada->setOrder(testCase.value);
    EXPECT_EQ(status.ok(), testCase.fitsInt16);
    EXPECT_EQ(ada->order_(), testCase.fitsInt16 ? testCase.value : order); // refused: unchanged
    if (!status.ok()) {
      EXPECT_EQ(status.error().message, "The value " + std::to_string(testCase.value) +
                                            " does not fit the Author's \"order\" (-32768 to 32767)");
    }
    const std::int32_t index = ada->index();
    EXPECT_EQ(ada->setIndex(testCase.value).ok(), testCase.fitsInt32);
    EXPECT_EQ(ada->index(), testCase.fitsInt32 ? testCase.value : index);
  }
  EXPECT_FALSE(ada->setColumnValue(*ada->entity().propertyIndex("order"), 1e300).ok());
  ASSERT_TRUE(store->viewContext().save().ok());
}

// The untyped setter takes only what the attribute holds; a refusal changes nothing and is logged.
TEST(PersistentContainerTest, TheUntypedSetterRefusesValuesOfAnotherKind) {
  struct Case {
    const char* attribute;
    SqlValue value;
    SqlValue stored; ///< monostate: refused
  };
  const std::vector<Case> cases{
      {"order", -0.5, {}},
      {"order", std::string("12"), {}},
      {"order", Data{1, 2}, {}},
      {"order", 7.0, std::int64_t{7}}, // a whole number written as a real
      {"order", 40000.0, {}},
      {"int", 1e300, {}},
      {"isActive", 0.5, {}},
      {"rating", std::string("high"), {}},
      {"rating", std::int64_t{3}, std::int64_t{3}},
      {"name", std::int64_t{5}, {}},
      {"photo", std::string("picture"), {}},
      {"born", std::string("yesterday"), {}},
  };
  auto store = openLibrary(":memory:");
  auto* ada = store->viewContext().insert<Author>();
  for (const auto& testCase : cases) {
    SCOPED_TRACE(testCase.attribute);
    const std::size_t property = *ada->entity().propertyIndex(testCase.attribute);
    const SqlValue before = ada->columnValue(property);
    foundation::LogCapture log;
    foundation::Status status = ada->setColumnValue(property, testCase.value);
    const bool refused = std::holds_alternative<std::monostate>(testCase.stored);
    EXPECT_EQ(status.ok(), !refused);
    EXPECT_EQ(ada->columnValue(property), refused ? before : testCase.stored);
    if (refused) {
      EXPECT_NE(status.error().message.find("does not fit the Author's \"" + std::string(testCase.attribute)),
                std::string::npos)
          << status.error().message;
      EXPECT_TRUE(log.contains(status.error().message));
    }
  }
  ASSERT_TRUE(store->viewContext().save().ok());
}

// Every double comes back bit for bit, the two that SQLite does not keep as numbers included.
TEST(PersistentContainerTest, RealNumbersSurviveSaveAndReopenExactly) {
  const std::vector<double> values{std::numeric_limits<double>::quiet_NaN(),
                                   -0.0,
                                   0.0,
                                   std::numeric_limits<double>::infinity(),
                                   -std::numeric_limits<double>::infinity(),
                                   std::numeric_limits<double>::denorm_min(),
                                   -2.5};
  TemporaryFolder folder;
  std::string path = folder.file("library.sqlite");
  {
    auto store = openLibrary(path);
    for (std::size_t i = 0; i < values.size(); ++i) {
      auto* author = store->viewContext().insert<Author>();
      EXPECT_TRUE(author->setIndex(static_cast<std::int64_t>(i)).ok());
      EXPECT_TRUE(author->setRating(values[i]).ok());
    }
    ASSERT_TRUE(store->viewContext().save().ok());
  }
  auto store = openLibrary(path);
  FetchRequest request{"Author"};
  request.sortDescriptors = {{Author::Key::index}};
  auto authors = store->viewContext().fetch<Author>(request);
  ASSERT_TRUE(authors.ok());
  ASSERT_EQ(authors->size(), values.size());
  for (std::size_t i = 0; i < values.size(); ++i) {
    EXPECT_EQ(std::bit_cast<std::uint64_t>(authors->at(i)->rating()), std::bit_cast<std::uint64_t>(values[i]))
        << "value " << i;
  }
  // A changed value is written as it is kept, too.
  EXPECT_TRUE(authors->at(2)->setRating(-0.0).ok());
  ASSERT_TRUE(store->viewContext().save().ok());
  store = openLibrary(path);
  auto reread = store->viewContext().fetch<Author>(request);
  EXPECT_TRUE(std::signbit(reread->at(2)->rating()));
}

// Values another program wrote: reading them is defined, never an overflowing conversion.
// A sorted fetch gives SQLite's own order over the stored values, whichever way it is read: a fresh
// context reading every row, a limited fetch, a context with some of the objects in memory; names
// missing, equal, of other storage classes, accented; ascending, descending, two keys, predicates.
TEST(PersistentContainerTest, SortedFetchesGiveTheOrderOfTheStoredValues) {
  TemporaryFolder folder;
  std::string path = folder.file("library.sqlite");
  {
    auto store = openLibrary(path);
    for (int i = 0; i < 12; ++i) {
      auto* made = store->viewContext().insert<Author>();
      EXPECT_TRUE(made->setIndex(i % 3).ok());
      EXPECT_TRUE(made->setType(i % 2 == 0 ? "poet" : "novelist").ok());
    }
    ASSERT_TRUE(store->viewContext().save().ok());
  }
  {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    // Keys 1 to 12; key 1 keeps no name, the names of 4 and 9 are equal, and of 3 and 7, 10's is
    // data (another program wrote it); 6's index is a real. The poets (odd keys) have only text
    // names or none.
    const std::string names =
        "UPDATE Author SET name = CASE Z_PK WHEN 2 THEN 'b' WHEN 3 THEN 'a' WHEN 4 THEN 'Zed' "
        "WHEN 5 THEN '' WHEN 6 THEN 'a b' WHEN 7 THEN 'a' WHEN 8 THEN '\xC3\xA9' "
        "WHEN 9 THEN 'Zed' WHEN 10 THEN x'00' WHEN 11 THEN 'ab' WHEN 12 THEN 'B' END;"
        "UPDATE Author SET \"index\" = 1.5 WHERE Z_PK = 6";
    ASSERT_EQ(sqlite3_exec(db, names.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
  }
  struct Case {
    std::vector<SortDescriptor> order;
    std::optional<Predicate> predicate;
    std::string sql; // the same order in SQL
  };
  const std::vector<Case> cases{
      {{{Author::Key::name}}, std::nullopt, "ORDER BY name, Z_PK"},
      {{{Author::Key::name, false}}, std::nullopt, "ORDER BY name DESC, Z_PK"},
      {{{Author::Key::type, false}, {Author::Key::name}}, std::nullopt, "ORDER BY type DESC, name, Z_PK"},
      {{{Author::Key::index}, {Author::Key::name, false}},
       std::nullopt,
       "ORDER BY \"index\", name DESC, Z_PK"},
      {{{Author::Key::name}},
       Predicate::compare(Author::Key::index, Predicate::Comparison::greater, std::int64_t{0}),
       "WHERE \"index\" > 0 ORDER BY name, Z_PK"},
      {{{Author::Key::name}},
       Predicate::compare(Author::Key::type, Predicate::Comparison::equal, std::string("poet")),
       "WHERE type = 'poet' ORDER BY name, Z_PK"},
      {{{Author::Key::name, false}},
       Predicate::compare(Author::Key::type, Predicate::Comparison::equal, std::string("poet")),
       "WHERE type = 'poet' ORDER BY name DESC, Z_PK"},
      {{}, std::nullopt, "ORDER BY Z_PK"},
  };
  const auto storedOrder = [&](const std::string& sql) {
    auto database = SqliteDatabase::open(path, "");
    EXPECT_TRUE(database.ok());
    std::vector<std::int64_t> keys;
    auto rows = (*database)->query("SELECT Z_PK FROM Author " + sql, {});
    EXPECT_TRUE(rows.ok());
    for (const auto& row : *rows)
      keys.push_back(std::get<std::int64_t>(row.at(0)));
    return keys;
  };
  const auto keysOf = [](const foundation::Expected<std::vector<Author*>>& authors) {
    std::vector<std::int64_t> keys;
    EXPECT_TRUE(authors.ok());
    if (authors.ok()) {
      for (const Author* author : *authors)
        keys.push_back(author->primaryKey());
    }
    return keys;
  };
  for (std::size_t index = 0; index < cases.size(); ++index) {
    const Case& c = cases[index];
    const std::vector<std::int64_t> expected = storedOrder(c.sql);
    ASSERT_FALSE(expected.empty()) << c.sql;
    FetchRequest request{"Author"};
    request.sortDescriptors = c.order;
    request.predicate = c.predicate;
    EXPECT_EQ(keysOf(openLibrary(path)->viewContext().fetch<Author>(request)), expected)
        << c.sql << ", every row read at once";
    auto store = openLibrary(path);
    ObjectContext& context = store->viewContext();
    auto limited = request;
    limited.fetchLimit = 5;
    const std::vector<std::int64_t> firstFive(expected.begin(), expected.begin() + 5);
    EXPECT_EQ(keysOf(context.fetch<Author>(limited)), firstFive) << c.sql << ", limited";
    EXPECT_EQ(keysOf(context.fetch<Author>(request)), expected) << c.sql << ", with some objects in memory";
  }
}

TEST(PersistentContainerTest, StoredValuesThatDoNotFitReadClamped) {
  TemporaryFolder folder;
  std::string path = folder.file("library.sqlite");
  {
    auto store = openLibrary(path);
    for (int i = 0; i < 3; ++i)
      EXPECT_TRUE(store->viewContext().insert<Author>()->setName("Author " + std::to_string(i)).ok());
    ASSERT_TRUE(store->viewContext().save().ok());
  }
  const double year4001 = 64'092'211'200.0;
  {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    const std::string updates =
        "UPDATE Author SET \"order\" = 1e300, \"index\" = -1e300, \"int\" = 1e19, \"isActive\" = 1e300, "
        "born = " +
        std::to_string(year4001) +
        " WHERE name = 'Author 0';"
        "UPDATE Author SET \"order\" = -40000, \"index\" = 5000000000, \"int\" = -1e300, born = -1e300 "
        "WHERE name = 'Author 1';"
        "UPDATE Author SET \"order\" = 'text', \"index\" = x'01', born = 'text' WHERE name = 'Author 2';";
    ASSERT_EQ(sqlite3_exec(db, updates.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
  }
  auto store = openLibrary(path);
  FetchRequest request{"Author"};
  request.sortDescriptors = {{Author::Key::name}};
  auto authors = store->viewContext().fetch<Author>(request);
  ASSERT_TRUE(authors.ok());
  ASSERT_EQ(authors->size(), 3u);
  const Author& high = *authors->at(0);
  EXPECT_EQ(high.order_(), 32767);
  EXPECT_EQ(high.index(), std::numeric_limits<std::int32_t>::min());
  EXPECT_EQ(high.int_(), std::numeric_limits<std::int64_t>::max());
  EXPECT_TRUE(high.isActive());
  ASSERT_TRUE(high.born().has_value());
  EXPECT_GT(*high.born(), Date(std::chrono::seconds(9'000'000'000))); // the latest moment a Date holds
  const Author& low = *authors->at(1);
  EXPECT_EQ(low.order_(), -32768);
  EXPECT_EQ(low.index(), std::numeric_limits<std::int32_t>::max());
  EXPECT_EQ(low.int_(), std::numeric_limits<std::int64_t>::min());
  ASSERT_TRUE(low.born().has_value());
  EXPECT_LT(*low.born(), Date(std::chrono::seconds(-9'000'000'000)));
  const Author& text = *authors->at(2);
  EXPECT_EQ(text.order_(), 0);
  EXPECT_EQ(text.index(), 0);
  EXPECT_EQ(text.born(), Date{});
}

TEST(PersistentContainerTest, UnsavedChangesEndWithTheContainerAndAnEmptySaveWritesNothing) {
  TemporaryFolder folder;
  std::string path = folder.file("library.sqlite");
  {
    auto store = openLibrary(path);
    EXPECT_TRUE(store->viewContext().insert<Tag>()->setName("saved").ok());
    ASSERT_TRUE(store->viewContext().save().ok());
    std::string before = dumpStore(path);
    auto walSize = std::filesystem::file_size(path + "-wal");
    ASSERT_TRUE(store->viewContext().save().ok());
    EXPECT_EQ(std::filesystem::file_size(path + "-wal"), walSize);
    EXPECT_TRUE(store->viewContext().insert<Tag>()->setName("unsaved").ok());
    fetchAll<Tag>(store->viewContext()); // written into the open transaction, not committed
    EXPECT_EQ(dumpStore(path), before);
  }
  auto store = openLibrary(path);
  auto tags = fetchAll<Tag>(store->viewContext());
  ASSERT_EQ(tags.size(), 1u);
  EXPECT_EQ(tags.front()->name(), "saved");
}

TEST(PersistentContainerTest, UsesWriteAheadLogging) {
  TemporaryFolder folder;
  std::string path = folder.file("library.sqlite");
  auto store = openLibrary(path);
  store->viewContext().insert<Tag>();
  ASSERT_TRUE(store->viewContext().save().ok());
  EXPECT_TRUE(std::filesystem::exists(path + "-wal"));
}

TEST(PersistentContainerTest, AStoreThatCannotBeOpenedGivesAClearErrorAndStaysUntouched) {
  TemporaryFolder folder;
  std::string garbage = folder.file("garbage.sqlite");
  std::ofstream(garbage)
      << "This is a note, not a store. It is long enough to hold a header of one hundred bytes "
         "so that the reader really looks at it.";
  std::string original = fileText(garbage);
  std::filesystem::create_directories(folder.file("folder"));
  for (const auto& path : {garbage, folder.file("folder"), folder.file("missing/dir/store.sqlite")}) {
    auto store = PersistentContainer::open(path, libraryModel());
    ASSERT_FALSE(store.ok()) << path;
    EXPECT_NE(store.error().message.find("The store at \"" + path + "\" could not be opened: "),
              std::string::npos)
        << store.error().message;
  }
  EXPECT_EQ(fileText(garbage), original);
  EXPECT_FALSE(std::filesystem::exists(garbage + "-wal"));
}

TEST(PersistentContainerTest, AnInconsistentModelIsRefused) {
  auto entities = libraryEntities();
  for (auto& entity : entities) {
    if (entity.name != "Book") continue;
    for (auto& property : entity.properties) {
      if (property.name == "author") property.inverse = "profile";
    }
  }
  auto model = ManagedObjectModel::make(entities);
  ASSERT_FALSE(model.ok());
  EXPECT_NE(model.error().message.find("inverse does not name it back"), std::string::npos)
      << model.error().message;
}

/// The next version of the library model: an attribute, a new entity and a relationship to it.
std::vector<EntityDescription> grownEntities() {
  auto entities = libraryEntities();
  for (auto& entity : entities) {
    if (entity.name != "Author") continue;
    entity.properties.push_back(PropertyDescription::attribute("awardCount", AttributeType::int16));
    entity.properties.push_back(PropertyDescription::attribute("stars", AttributeType::double_, 2.5));
    entity.properties.push_back(PropertyDescription::relationship("awards", RelationshipKind::orderedToMany,
                                                                  "Award", "winner", DeleteRule::cascade));
  }
  entities.push_back(
      EntityDescription{"Award",
                        {PropertyDescription::attribute("title", AttributeType::string),
                         PropertyDescription::relationship("winner", RelationshipKind::toOne, "Author",
                                                           "awards", DeleteRule::nullify)},
                        nullptr});
  return entities;
}

TEST(PersistentContainerTest, SchemaGrowthKeepsEveryRow) {
  TemporaryFolder folder;
  std::string path = folder.file("library.sqlite");
  {
    auto store = openLibrary(path);
    auto* ada = store->viewContext().insert<Author>();
    EXPECT_TRUE(ada->setName("Ada").ok());
    auto* novel = store->viewContext().insert<Book>();
    EXPECT_TRUE(novel->setAuthor(ada).ok());
    ASSERT_TRUE(store->viewContext().save().ok());
  }
  auto entities = grownEntities();
  for (int opening = 0; opening < 2; ++opening) {
    auto model = ManagedObjectModel::make(entities);
    ASSERT_TRUE(model.ok()) << model.error().message;
    auto store = PersistentContainer::open(path, std::move(*model));
    ASSERT_TRUE(store.ok()) << store.error().message;
    ObjectContext& context = (*store)->viewContext();
    auto authors = fetchAll<Author>(context);
    ASSERT_EQ(authors.size(), 1u);
    Author* ada = authors.front();
    EXPECT_EQ(ada->name(), "Ada");
    EXPECT_EQ(ada->books().size(), 1u);
    const ModelEntity& authorEntity = ada->entity();
    std::size_t awardCount = *authorEntity.propertyIndex("awardCount");
    std::size_t awards = *authorEntity.propertyIndex("awards");
    // Old rows read the new columns' defaults at first, then the saved values.
    FetchRequest counted{"Author"};
    counted.predicate = Predicate::format("awardCount == %@ AND stars == %@", {std::int64_t{opening}, 2.5});
    EXPECT_EQ(context.fetch(counted)->size(), 1u);
    EXPECT_EQ(ada->columnValue(*authorEntity.propertyIndex("stars")), SqlValue(2.5));
    if (opening == 0) {
      EXPECT_TRUE(ada->setColumnValue(awardCount, std::int64_t{1}).ok());
      EXPECT_TRUE(ada->addToMany(awards, context.insertObject("Award")).ok());
      ASSERT_TRUE(context.save().ok());
    } else {
      EXPECT_EQ(ada->columnValue(awardCount), SqlValue(std::int64_t{1}));
      EXPECT_EQ(ada->toMany(awards).size(), 1u);
    }
    EXPECT_TRUE(context.isConsistent());
  }
  EXPECT_EQ(integrityCheck(path), "ok");
}

/// The answers of `sql` on the file at `path`, through a connection of its own, one text per row
/// with its columns joined by "|".
std::vector<std::string> answers(const std::string& path, const std::string& sql) {
  sqlite3* db = nullptr;
  EXPECT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  std::vector<std::string> rows;
  sqlite3_stmt* statement = nullptr;
  EXPECT_EQ(sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  while (statement && sqlite3_step(statement) == SQLITE_ROW) {
    std::string row;
    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
      const auto* text = sqlite3_column_text(statement, column);
      row += (column ? "|" : "") + std::string(text ? reinterpret_cast<const char*>(text) : "NULL");
    }
    rows.push_back(row);
  }
  sqlite3_finalize(statement);
  sqlite3_close(db);
  return rows;
}

void change(const std::string& path, const std::string& sql) {
  sqlite3* db = nullptr;
  EXPECT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  sqlite3_close(db);
}

/// The fingerprint that a new file opened with `entities` records.
std::string recordOfAnEmptyFile(const std::vector<EntityDescription>& entities) {
  TemporaryFolder folder;
  const std::string path = folder.file("empty.sqlite");
  EXPECT_TRUE(PersistentContainer::open(path, *ManagedObjectModel::make(entities)).ok());
  auto recorded = answers(path, "SELECT Z_FINGERPRINT FROM Z_MODEL");
  return recorded.size() == 1 ? recorded.front() : "no record";
}

// An open skips comparing the file's tables with the model only while the file records the model's
// fingerprint and its schema has not changed since. A changed model, a file changed by another
// program and a file from before the record are each compared and brought up to the model.
TEST(PersistentContainerTest, AChangedModelOrAChangedFileIsComparedAgain) {
  const auto linkIndex = [](const std::string& path) {
    auto names = answers(path, "SELECT name FROM sqlite_master WHERE name LIKE '%_OWNER_MEMBER'");
    return names.empty() ? std::string() : names.front();
  };
  struct Case {
    const char* what;
    std::function<void(const std::string&)> changeFile;
    std::vector<EntityDescription> entities;
    std::function<void(const std::string&)> expect;
  };
  const std::vector<Case> cases{
      {"a grown model", [](const std::string&) {}, grownEntities(),
       [](const std::string& path) {
         EXPECT_EQ(
             answers(path, "SELECT count(*) FROM pragma_table_info('Author') WHERE name = 'awardCount'"),
             std::vector<std::string>{"1"});
         EXPECT_EQ(answers(path, "SELECT count(*) FROM sqlite_master WHERE name = 'Award'"),
                   std::vector<std::string>{"1"});
       }},
      {"a column dropped by another program",
       [](const std::string& path) { change(path, "ALTER TABLE Author DROP COLUMN biography"); },
       libraryEntities(),
       [](const std::string& path) {
         EXPECT_EQ(answers(path, "SELECT count(*) FROM pragma_table_info('Author') WHERE name = 'biography'"),
                   std::vector<std::string>{"1"});
       }},
      {"an index dropped by another program",
       [&](const std::string& path) { change(path, "DROP INDEX \"" + linkIndex(path) + "\""); },
       libraryEntities(), [&](const std::string& path) { EXPECT_NE(linkIndex(path), ""); }},
      {"a file from before the record", [](const std::string& path) { change(path, "DROP TABLE Z_MODEL"); },
       libraryEntities(), [](const std::string&) {}},
      {"a file whose index of books by author holds every book",
       [](const std::string& path) {
         change(path, "DROP INDEX Z_Book_author_NAMED; CREATE INDEX Z_Book_author ON Book (author)");
       },
       libraryEntities(),
       [](const std::string& path) {
         EXPECT_EQ(answers(path, "SELECT name, sql LIKE '% WHERE \"author\" IS NOT NULL' FROM sqlite_master "
                                 "WHERE tbl_name = 'Book' AND name LIKE 'Z_Book_author%'"),
                   std::vector<std::string>{"Z_Book_author_NAMED|1"});
       }},
  };
  for (const Case& testCase : cases) {
    SCOPED_TRACE(testCase.what);
    TemporaryFolder folder;
    std::string path = folder.file("library.sqlite");
    {
      auto store = openLibrary(path);
      ASSERT_TRUE(store->viewContext().insert<Author>()->setName("Ada").ok());
      ASSERT_TRUE(store->viewContext().save().ok());
    }
    ASSERT_NE(linkIndex(path), "");
    testCase.changeFile(path);
    auto model = ManagedObjectModel::make(testCase.entities);
    ASSERT_TRUE(model.ok()) << model.error().message;
    auto store = PersistentContainer::open(path, std::move(*model));
    ASSERT_TRUE(store.ok()) << store.error().message;
    auto authors = fetchAll<Author>((*store)->viewContext());
    ASSERT_EQ(authors.size(), 1u);
    EXPECT_EQ(authors.front()->name(), "Ada");
    testCase.expect(path);
    EXPECT_EQ(answers(path, "SELECT Z_FINGERPRINT, Z_SCHEMA FROM Z_MODEL"),
              std::vector<std::string>{recordOfAnEmptyFile(testCase.entities) + "|" +
                                       answers(path, "PRAGMA schema_version").front()});
  }
  EXPECT_NE(recordOfAnEmptyFile(grownEntities()), recordOfAnEmptyFile(libraryEntities()));
}

TEST(PersistentContainerTest, AnOrderedSetWrittenAFewRowsAtATimeReadsBackInOrder) {
  TemporaryFolder folder;
  std::string path = folder.file("library.sqlite");
  std::vector<std::string> expected;
  {
    auto store = openLibrary(path);
    ObjectContext& context = store->viewContext();
    auto* shelf = context.insert<Shelf>();
    std::vector<Book*> books;
    for (int i = 0; i < 8; ++i) {
      books.push_back(context.insert<Book>());
      EXPECT_TRUE(books.back()->setTitle("Book " + std::to_string(i)).ok());
    }
    ASSERT_TRUE(context.save().ok());
    for (auto* book : books) { // each addition reaches the file before the next
      ASSERT_TRUE(shelf->addToBooks(book).ok());
      ASSERT_TRUE(context.fetch(FetchRequest{"Shelf"}).ok());
    }
    ASSERT_TRUE(shelf->removeFromBooks(books[2]).ok());
    ASSERT_TRUE(context.fetch(FetchRequest{"Shelf"}).ok());
    ASSERT_TRUE(shelf->addToBooks(books[2]).ok()); // back at the end
    ASSERT_TRUE(context.save().ok());
    ASSERT_TRUE(shelf->addToBooks(context.insert<Book>()).ok()); // appended after a save
    EXPECT_TRUE(shelf->books().back()->setTitle("Book 8").ok());
    ASSERT_TRUE(context.save().ok());
    for (auto* book : shelf->books())
      expected.push_back(book->title().value_or("-"));
  }
  EXPECT_EQ(expected, (std::vector<std::string>{"Book 0", "Book 1", "Book 3", "Book 4", "Book 5", "Book 6",
                                                "Book 7", "Book 2", "Book 8"}));
  auto store = openLibrary(path);
  auto shelves = fetchAll<Shelf>(store->viewContext());
  ASSERT_EQ(shelves.size(), 1u);
  std::vector<std::string> read;
  for (auto* book : shelves.front()->books())
    read.push_back(book->title().value_or("-"));
  EXPECT_EQ(read, expected);
  EXPECT_EQ(integrityCheck(path), "ok");
}

// Removals delete only their own link rows: the rest keep their positions, and a member added to
// a set read back from the file goes after the last of them, however many were removed before.
TEST(PersistentContainerTest, RemovalsFromAStoredSetKeepTheOrderOfTheRest) {
  TemporaryFolder folder;
  std::string path = folder.file("library.sqlite");
  auto titlesOn = [](Shelf& shelf) {
    std::vector<std::string> titles;
    for (auto* book : shelf.books())
      titles.push_back(book->title().value_or("-"));
    return titles;
  };
  auto shelfOf = [](PersistentContainer& store) { return fetchAll<Shelf>(store.viewContext()).front(); };
  {
    auto store = openLibrary(path);
    ObjectContext& context = store->viewContext();
    auto* shelf = context.insert<Shelf>();
    for (int i = 0; i < 6; ++i) {
      auto* book = context.insert<Book>();
      EXPECT_TRUE(book->setTitle("Book " + std::to_string(i)).ok());
      ASSERT_TRUE(shelf->addToBooks(book).ok());
    }
    ASSERT_TRUE(context.save().ok());
    std::vector<Book*> books = shelf->books();
    for (int i : {4, 1})
      ASSERT_TRUE(shelf->removeFromBooks(books[static_cast<std::size_t>(i)]).ok());
    ASSERT_TRUE(context.save().ok());
  }
  {
    auto store = openLibrary(path);
    Shelf* shelf = shelfOf(*store);
    ObjectContext& context = store->viewContext();
    auto* added = context.insert<Book>();
    EXPECT_TRUE(added->setTitle("Book 6").ok());
    ASSERT_TRUE(shelf->addToBooks(added).ok());
    ASSERT_TRUE(context.fetch(FetchRequest{"Shelf"}).ok()); // written before the next removal
    ASSERT_TRUE(shelf->removeFromBooks(shelf->books().front()).ok());
    ASSERT_TRUE(shelf->addToBooks(context.insert<Book>()).ok());
    EXPECT_TRUE(shelf->books().back()->setTitle("Book 7").ok());
    ASSERT_TRUE(context.save().ok());
    EXPECT_EQ(titlesOn(*shelf), (std::vector<std::string>{"Book 2", "Book 3", "Book 5", "Book 6", "Book 7"}));
  }
  auto store = openLibrary(path);
  EXPECT_EQ(titlesOn(*shelfOf(*store)),
            (std::vector<std::string>{"Book 2", "Book 3", "Book 5", "Book 6", "Book 7"}));
  EXPECT_EQ(brokenLinks(path), std::vector<std::string>{});
  EXPECT_EQ(integrityCheck(path), "ok");
}

// A save of a stored row writes its changed columns only: a column changed by another program
// meanwhile keeps that program's value, and the changes flushed before the save are not lost.
TEST(PersistentContainerTest, ASaveWritesOnlyTheChangedColumnsOfAStoredRow) {
  TemporaryFolder folder;
  std::string path = folder.file("library.sqlite");
  {
    auto store = openLibrary(path);
    ObjectContext& context = store->viewContext();
    auto* ada = context.insert<Author>();
    EXPECT_TRUE(ada->setName("Ada").ok());
    EXPECT_TRUE(ada->setRating(2.0).ok());
    ASSERT_TRUE(ada->setOrder(3).ok());
    ASSERT_TRUE(context.save().ok());
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(other, "UPDATE \"Author\" SET \"rating\" = 9.5", nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(other);
    ASSERT_TRUE(ada->setOrder(4).ok());
    ASSERT_TRUE(context.fetch(FetchRequest{"Tag"}).ok()); // the order reaches the open transaction
    EXPECT_TRUE(ada->setName("Ada L.").ok());
    ASSERT_TRUE(context.save().ok());
  }
  auto store = openLibrary(path);
  auto authors = fetchAll<Author>(store->viewContext());
  ASSERT_EQ(authors.size(), 1u);
  EXPECT_EQ(authors[0]->name(), "Ada L.");
  EXPECT_EQ(authors[0]->order_(), 4);
  EXPECT_EQ(authors[0]->rating(), 9.5);
  EXPECT_TRUE(authors[0]->isListed());
}

// A fetch in a context that already holds objects reads the keys first and only the rows not in
// memory: the objects in memory keep their unsaved state, new rows still arrive.
TEST(PersistentContainerTest, ARepeatFetchKeepsTheObjectsInMemoryAndReadsNewRows) {
  TemporaryFolder folder;
  std::string path = folder.file("library.sqlite");
  auto store = openLibrary(path);
  ObjectContext& context = store->viewContext();
  for (const char* name : {"b", "c"})
    EXPECT_TRUE(context.insert<Tag>()->setName(name).ok());
  ASSERT_TRUE(context.save().ok());
  auto first = fetchAll<Tag>(context);
  ASSERT_EQ(first.size(), 2u);
  {
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(other, "INSERT INTO \"Tag\" (\"Z_PK\", \"name\") VALUES (50, 'a')", nullptr,
                           nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(other);
  }
  EXPECT_TRUE(first[1]->setName("d").ok()); // unsaved
  FetchRequest sorted{"Tag"};
  sorted.sortDescriptors = {{Tag::Key::name}};
  auto second = context.fetch<Tag>(sorted);
  ASSERT_TRUE(second.ok());
  ASSERT_EQ(second->size(), 3u);
  EXPECT_EQ((*second)[0]->name(), "a");
  EXPECT_EQ((*second)[1], first[0]);
  EXPECT_EQ((*second)[2], first[1]);
  EXPECT_EQ((*second)[2]->name(), "d");
  EXPECT_TRUE(context.isConsistent());
}

class FaultTest : public ::testing::Test {
protected:
  void TearDown() override { FaultVfs::instance().reset(); }
  FaultVfs& faults = FaultVfs::instance();

  /// Through the faulty VFS. A fault on taking the write lock looks like another writer holding
  /// it: the save gives up at once instead of waiting the program's tenth of a second for it.
  static PersistentContainer::Options faultyOptions() {
    PersistentContainer::Options options;
    options.vfs = FaultVfs::kName;
    options.busyTimeout = std::chrono::milliseconds(5);
    return options;
  }
};

TEST_F(FaultTest, ASaveThatCannotWriteFailsKeepsTheChangesAndLogs) {
  TemporaryFolder folder;
  std::string path = folder.file("library.sqlite");
  {
    auto store = openLibrary(path);
    EXPECT_TRUE(store->viewContext().insert<Tag>()->setName("old").ok());
    ASSERT_TRUE(store->viewContext().save().ok());
  }
  std::string before = dumpStore(path);
  auto store = openLibrary(path, faultyOptions());
  ObjectContext& context = store->viewContext();
  Tag* tag = fetchAll<Tag>(context).front();
  EXPECT_TRUE(tag->setName("new").ok());
  EXPECT_TRUE(context.insert<Tag>()->setName("added").ok());
  faults.failWrite(1, true); // as a full disk would
  foundation::LogCapture log;
  foundation::Status saved = context.save();
  ASSERT_FALSE(saved.ok());
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_EQ(log.lines().front(), "Unresolved error " + saved.error().message);
  EXPECT_TRUE(context.hasChanges());
  EXPECT_EQ(tag->name(), "new");
  EXPECT_TRUE(context.isConsistent());
  EXPECT_FALSE(context.save().ok()); // still failing, still no crash
  EXPECT_EQ(dumpStore(path), before);
  EXPECT_EQ(integrityCheck(path), "ok");
  faults.reset();
  ASSERT_TRUE(context.save().ok());
  store = openLibrary(path);
  std::set<std::string> names;
  for (Tag* stored : fetchAll<Tag>(store->viewContext()))
    names.insert(*stored->name());
  EXPECT_EQ(names, (std::set<std::string>{"new", "added"}));
}

// A save tells what stopped it: a store no later save can write (work of many saves stops at the
// first), another writer (waited for only briefly, on the VFS's counted clock, since the main thread
// waits), or the changes alone. Every kind keeps the changes for a save that can succeed.
TEST_F(FaultTest, AFailedSaveTellsWhetherTheStoreOrTheChangesStoppedIt) {
  using Fault = ObjectContext::SaveFault;
  const struct {
    const char* name;
    std::function<void(FaultVfs&)> fault;
    Fault kind;
    bool stopsEverySave;
  } cases[] = {
      {"a full disk", [](FaultVfs& vfs) { vfs.failWritesWith(SQLITE_FULL); }, Fault::noSpace, true},
      {"a failing disk", [](FaultVfs& vfs) { vfs.failWrite(2, true); }, Fault::diskFailing, true},
      {"another writer", [](FaultVfs& vfs) { vfs.failWrite(1, true); }, Fault::busy, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TemporaryFolder folder;
    const std::string path = folder.file("library.sqlite");
    PersistentContainer::Options options;
    options.vfs = FaultVfs::kName;
    auto store = openLibrary(path, options);
    ObjectContext& context = store->viewContext();
    EXPECT_TRUE(context.insert<Tag>()->setName("kept").ok());
    c.fault(faults);
    foundation::LogCapture log;
    const foundation::Status saved = context.save();
    ASSERT_FALSE(saved.ok());
    EXPECT_EQ(context.lastSaveFault(), c.kind);
    EXPECT_EQ(ObjectContext::stopsEverySave(context.lastSaveFault()), c.stopsEverySave);
    EXPECT_TRUE(context.hasChanges());
    if (c.kind == Fault::busy) {
      EXPECT_NE(saved.error().message.find("Another program is writing to the store"), std::string::npos)
          << saved.error().message;
      EXPECT_GT(faults.sleptSeconds(), 0.0) << "the wait for the lock is counted";
      EXPECT_LE(faults.sleptSeconds(), 0.2);
    }
    faults.reset();
    ASSERT_TRUE(context.save().ok());
    EXPECT_EQ(context.lastSaveFault(), Fault::none);
  }
  EXPECT_FALSE(ObjectContext::stopsEverySave(Fault::changes));
}

// A fetch that must write the unsaved changes first (more than SQLite's memory holds, so that they
// reach the file) on a full disk tells that write's fault, so that work whose reads go through
// helpers that turn a failed read into no rows can still stop.
TEST_F(FaultTest, AFailedReadTellsWhatStoppedIt) {
  TemporaryFolder folder;
  PersistentContainer::Options options;
  options.vfs = FaultVfs::kName;
  auto store = openLibrary(folder.file("library.sqlite"), options);
  ObjectContext& context = store->viewContext();
  EXPECT_FALSE(context.lastReadFailure());
  for (int index = 0; index < 4000; ++index)
    EXPECT_TRUE(context.insert<Tag>()->setName(std::to_string(index) + std::string(1000, 'x')).ok());
  faults.fillDisk(true);
  foundation::LogCapture log;
  EXPECT_FALSE(context.fetch(FetchRequest{"Tag"}));
  faults.reset();
  EXPECT_EQ(context.failedReadCount(), 1U);
  ASSERT_TRUE(context.lastReadFailure());
  EXPECT_EQ(context.lastReadFailure()->fault, ObjectContext::SaveFault::noSpace);
  EXPECT_NE(context.lastReadFailure()->error.message.find("database or disk is full"), std::string::npos)
      << context.lastReadFailure()->error.message;
  EXPECT_TRUE(ObjectContext::stopsEverySave(context.lastReadFailure()->fault));
}

// Work of many changes writes them into the open transaction as it goes, once more than the given
// number wait; a write that fails (more than SQLite's memory holds, onto a full disk) tells its fault
// and keeps the changes for the save.
TEST_F(FaultTest, PendingChangesAreWrittenOnlyPastTheirLimitAndKeptWhenTheWriteFails) {
  TemporaryFolder folder;
  const std::string path = folder.file("library.sqlite");
  auto store = openLibrary(path, faultyOptions());
  ObjectContext& context = store->viewContext();
  constexpr int kTags = 4000;
  for (int index = 0; index < kTags; ++index)
    EXPECT_TRUE(context.insert<Tag>()->setName(std::to_string(index) + std::string(1000, 'x')).ok());
  faults.fillDisk(true);
  EXPECT_TRUE(context.writePendingBeyond(kTags).ok()) << "no more than the limit waits: nothing is written";
  const foundation::Status written = context.writePendingBeyond(kTags / 2);
  ASSERT_FALSE(written.ok());
  EXPECT_EQ(context.lastSaveFault(), ObjectContext::SaveFault::noSpace);
  EXPECT_TRUE(context.hasChanges());
  EXPECT_TRUE(context.isConsistent());
  faults.reset();
  EXPECT_TRUE(context.writePendingBeyond(0).ok());
  ASSERT_TRUE(context.save().ok());
  store = openLibrary(path);
  EXPECT_EQ(fetchAll<Tag>(store->viewContext()).size(), static_cast<std::size_t>(kTags));
  EXPECT_EQ(integrityCheck(path), "ok");
}

// Work that left many changes writes them a part at a time, oldest first, each part into the open
// transaction: what is not written yet waits for the next part or the save, which stores all of them.
TEST_F(FaultTest, PendingChangesAreWrittenAPartAtATimeAndAllSaved) {
  TemporaryFolder folder;
  const std::string path = folder.file("library.sqlite");
  auto store = openLibrary(path, faultyOptions());
  ObjectContext& context = store->viewContext();
  constexpr std::size_t kTags = 1000;
  for (std::size_t index = 0; index < kTags; ++index)
    EXPECT_TRUE(context.insert<Tag>()->setName("Tag " + std::to_string(index)).ok());
  ASSERT_EQ(context.pendingWriteCount(), kTags);
  ASSERT_TRUE(context.writePendingPart(300).ok());
  EXPECT_EQ(context.pendingWriteCount(), kTags - 300);
  ASSERT_TRUE(context.writePendingPart(300).ok());
  EXPECT_EQ(context.pendingWriteCount(), kTags - 600);
  EXPECT_TRUE(context.isConsistent());
  ASSERT_TRUE(context.save().ok());
  EXPECT_EQ(context.pendingWriteCount(), 0U);
  store = openLibrary(path);
  EXPECT_EQ(fetchAll<Tag>(store->viewContext()).size(), kTags);
  EXPECT_EQ(integrityCheck(path), "ok");
}

// An object whose set gained many members writes the set's rows a few a part, each part going on
// where the one before stopped; the save stores every member once, in order, and so does a save
// after one that failed with the set written in part.
TEST_F(FaultTest, AManyMemberSetIsWrittenAFewRowsAPartAndStoredWholeOnce) {
  for (const bool failedSaveBetween : {false, true}) {
    SCOPED_TRACE(failedSaveBetween ? "a failed save between" : "saved after the parts");
    TemporaryFolder folder;
    const std::string path = folder.file("library.sqlite");
    auto store = openLibrary(path, faultyOptions());
    ObjectContext& context = store->viewContext();
    constexpr std::size_t kBooks = 100;
    constexpr std::size_t kRowsAPart = 30;
    auto* shelf = context.insert<Shelf>();
    ASSERT_TRUE(shelf->setName("Long").ok());
    std::vector<std::string> titles;
    for (std::size_t index = 0; index < kBooks; ++index) {
      auto* book = context.insert<Book>();
      titles.push_back("Book " + std::to_string(index));
      ASSERT_TRUE(book->setTitle(titles.back()).ok());
      ASSERT_TRUE(shelf->addToBooks(book).ok());
    }
    std::size_t parts = 0;
    for (; parts < kBooks && (parts == 0 || context.writtenInPart()); ++parts) {
      const std::uint64_t before = context.linkRowWriteCount();
      ASSERT_TRUE(context.writePendingPart(context.pendingWriteCount(), kRowsAPart).ok());
      EXPECT_LE(context.linkRowWriteCount() - before, kRowsAPart);
      if (failedSaveBetween && parts == 1) {
        faults.failWrite(1, true);
        EXPECT_FALSE(context.save().ok());
        faults.reset();
        break;
      }
    }
    if (!failedSaveBetween) EXPECT_GE(parts, kBooks / kRowsAPart) << "the set was written in parts";
    ASSERT_TRUE(context.save().ok());
    store = openLibrary(path);
    const std::vector<Shelf*> shelves = fetchAll<Shelf>(store->viewContext());
    ASSERT_EQ(shelves.size(), 1U);
    std::vector<std::string> stored;
    for (const Book* book : shelves.front()->books())
      stored.push_back(book->title().value_or(""));
    EXPECT_EQ(stored, titles);
    EXPECT_EQ(integrityCheck(path), "ok");
  }
}

// A row naming no author, saved after thousands that name one, adds nothing to the index of the
// books by author: its first page, which the save put into the log long before, stays as it was
// there, and the commit reads none of the log back to sum it again.
TEST_F(FaultTest, ABookOfNoAuthorSavedAfterThousandsOfOneReadsNoneOfTheLogBack) {
  TemporaryFolder folder;
  const std::string path = folder.file("library.sqlite");
  auto store = openLibrary(path, faultyOptions());
  ObjectContext& context = store->viewContext();
  auto* ada = context.insert<Author>();
  ASSERT_TRUE(ada->setName("Ada").ok());
  ASSERT_TRUE(context.save().ok());
  // More pages than SQLite keeps unwritten, so that the earliest reach the log before the commit.
  constexpr int kBooks = 2000;
  for (int index = 0; index < kBooks; ++index) {
    auto* book = context.insert<Book>();
    ASSERT_TRUE(book->setTitle(std::to_string(index) + std::string(3072, 'x')).ok());
    ASSERT_TRUE(book->setAuthor(ada).ok());
  }
  ASSERT_TRUE(context.writePendingPart(kBooks).ok());
  ASSERT_TRUE(context.insert<Book>()->setTitle("Anonymous").ok());
  faults.countLogFramesRead();
  ASSERT_TRUE(context.save(ObjectContext::Checkpoint::later).ok());
  EXPECT_EQ(faults.logFramesRead(), 0);
  store = openLibrary(path);
  FetchRequest byAda{"Book"};
  const ManagedObject* stored = fetchAll<Author>(store->viewContext()).front();
  byAda.predicate = Predicate::format("author == %@", {stored});
  EXPECT_EQ(store->viewContext().fetch(byAda)->size(), static_cast<std::size_t>(kBooks));
  FetchRequest byNone{"Book"};
  byNone.predicate = Predicate::format("author == nil", {});
  EXPECT_EQ(store->viewContext().fetch(byNone)->size(), 1u);
  EXPECT_EQ(integrityCheck(path), "ok");
}

// Rows are written from the values the objects hold: each of many inserted rows must read back as
// its own object had it (long and short texts, decomposed text, data, reals kept as bytes); a
// failed save writes none of them, and its retry writes the values changed since, not the old ones.
TEST_F(FaultTest, ManyInsertedRowsReadBackEqualAfterAFailedSaveAndARetry) {
  struct Row {
    std::string name;
    std::optional<std::string> type;
    Data photo;
    double rating = 0;
    std::string biography;
  };
  constexpr int kRows = 400;
  auto rowOf = [](int i, const std::string& round) {
    Row row;
    row.name = round + " author " + std::to_string(i) + std::string(static_cast<std::size_t>(i % 40), 'n');
    if (i % 5 != 0) row.type = i % 2 ? "e\u0301" + std::to_string(i) : "poet";
    row.photo = Data(static_cast<std::size_t>(i % 7 * 100 + 1), static_cast<std::uint8_t>(i));
    const std::vector<double> reals{std::numeric_limits<double>::quiet_NaN(), -0.0, i * 0.5};
    row.rating = reals[static_cast<std::size_t>(i % 3)];
    row.biography = round + std::string(static_cast<std::size_t>(i * 3), 'b');
    return row;
  };
  auto write = [](Author& author, const Row& row) {
    EXPECT_TRUE(author.setName(row.name).ok());
    EXPECT_TRUE(author.setType(row.type).ok());
    EXPECT_TRUE(author.setPhoto(row.photo).ok());
    EXPECT_TRUE(author.setRating(row.rating).ok());
    EXPECT_TRUE(author.setBiography(RichText{row.biography}).ok());
  };
  TemporaryFolder folder;
  std::string path = folder.file("library.sqlite");
  openLibrary(path).reset();
  const std::string empty = dumpStore(path);
  auto store = openLibrary(path, faultyOptions());
  ObjectContext& context = store->viewContext();
  std::vector<Author*> authors;
  for (int i = 0; i < kRows; ++i) {
    authors.push_back(context.insert<Author>());
    EXPECT_TRUE(authors.back()->setIndex(i).ok());
    write(*authors.back(), rowOf(i, "first"));
  }
  faults.failWrite(2, true);
  {
    foundation::LogCapture log;
    ASSERT_FALSE(context.save().ok());
  }
  faults.reset();
  EXPECT_EQ(dumpStore(path), empty);
  for (int i = 0; i < kRows; ++i)
    write(*authors[static_cast<std::size_t>(i)], rowOf(i, "second"));
  ASSERT_TRUE(context.save().ok());
  store = openLibrary(path);
  FetchRequest request{"Author"};
  request.sortDescriptors = {{Author::Key::index}};
  auto stored = store->viewContext().fetch<Author>(request);
  ASSERT_TRUE(stored.ok());
  ASSERT_EQ(stored->size(), static_cast<std::size_t>(kRows));
  for (int i = 0; i < kRows; ++i) {
    const Author& author = *stored->at(static_cast<std::size_t>(i));
    const Row expected = rowOf(i, "second");
    EXPECT_EQ(author.name(), expected.name) << "row " << i;
    EXPECT_EQ(author.type(), expected.type ? std::optional(foundation::nfc(*expected.type)) : std::nullopt)
        << "row " << i;
    EXPECT_EQ(author.photo(), expected.photo) << "row " << i;
    EXPECT_EQ(std::bit_cast<std::uint64_t>(author.rating()), std::bit_cast<std::uint64_t>(expected.rating))
        << "row " << i;
    EXPECT_EQ(author.biography(), RichText{expected.biography}) << "row " << i;
  }
}

// A save is only a success once the disk has it: a commit that cannot be synced fails.
TEST_F(FaultTest, ASaveReachesTheDiskBeforeItSucceeds) {
  TemporaryFolder folder;
  std::string path = folder.file("library.sqlite");
  auto store = openLibrary(path, FaultVfs::kName);
  EXPECT_TRUE(store->viewContext().insert<Tag>()->setName("durable").ok());
  faults.failSyncs(true);
  {
    foundation::LogCapture log;
    EXPECT_FALSE(store->viewContext().save().ok());
  }
  faults.reset();
  ASSERT_TRUE(store->viewContext().save().ok());
  store = openLibrary(path);
  EXPECT_EQ(fetchAll<Tag>(store->viewContext()).size(), 1u);
}

// A file the program must not write is refused at open, with the reason, and left as it was.
TEST_F(FaultTest, ReadOnlyDamagedAndForeignFilesAreRefusedAtOpen) {
  TemporaryFolder folder;
  std::string store = folder.file("library.sqlite");
  {
    auto made = openLibrary(store);
    for (int i = 0; i < 200; ++i)
      EXPECT_TRUE(
          made->viewContext().insert<Author>()->setBiography(RichText{std::string(2000, 'a' + i % 26)}).ok());
    ASSERT_TRUE(made->viewContext().save().ok());
  }
  auto damagedCopy = [&](const char* name, const std::function<void(const std::string&)>& damage) {
    std::string path = folder.file(name);
    std::filesystem::copy_file(store, path);
    damage(path);
    return path;
  };
  std::string truncated = damagedCopy("truncated.sqlite", [](const std::string& path) {
    std::filesystem::resize_file(path, std::filesystem::file_size(path) / 2);
  });
  // Cut inside its last page, which SQLite itself would read on as zeros.
  std::string cut = damagedCopy("cut.sqlite", [](const std::string& path) {
    std::filesystem::resize_file(path, std::filesystem::file_size(path) - 4000);
  });
  // The schema on the first page overwritten, its header left sound.
  std::string schema = damagedCopy("schema.sqlite", [](const std::string& path) {
    std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
    file.seekp(1024);
    file << std::string(3072, '\x7f');
  });
  auto database = [&](const char* name, const char* sql) {
    std::string path = folder.file(name);
    sqlite3* db = nullptr;
    EXPECT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
    return path;
  };
  std::string foreign =
      database("foreign.sqlite", "CREATE TABLE notes (body TEXT); INSERT INTO notes VALUES ('mine')");
  // Another program's table that happens to have an entity's name.
  std::string namesake =
      database("namesake.sqlite", "CREATE TABLE Tag (body TEXT); INSERT INTO Tag VALUES ('theirs')");
  std::string keyed = database("keyed.sqlite", "CREATE TABLE Tag (Z_PK INTEGER PRIMARY KEY, colour TEXT)");
  struct Case {
    std::string path;
    bool readOnly;
    std::string cause;
  };
  const std::vector<Case> cases{
      {store, true, "the file is read-only"},
      {truncated, false, "the file is damaged"},
      {cut, false, "the file is damaged"},
      {schema, false, "the file is damaged"},
      {foreign, false, "the file is not a VelmoraDM store"},
      {namesake, false, "the file is not a VelmoraDM store"},
      {keyed, false, "the file is not a VelmoraDM store"},
  };
  for (const auto& testCase : cases) {
    SCOPED_TRACE(testCase.path);
    const std::string before = fileText(testCase.path);
    faults.setReadOnly(testCase.readOnly);
    auto opened = PersistentContainer::open(testCase.path, libraryModel(), {FaultVfs::kName});
    faults.reset();
    ASSERT_FALSE(opened.ok());
    EXPECT_TRUE(opened.error().message.starts_with("The store at \"" + testCase.path +
                                                   "\" could not be opened: " + testCase.cause))
        << opened.error().message;
    EXPECT_EQ(fileText(testCase.path), before);
    EXPECT_FALSE(std::filesystem::exists(testCase.path + "-wal"));
  }
  EXPECT_TRUE(PersistentContainer::open(store, libraryModel()).ok()); // the sound file still opens
}

// Damage inside the file is found by the check of the whole file, which runs after the open: from
// then on a save is refused, its changes kept, and nothing more is written into the file.
// A store whose header is sound and whose middle is overwritten: only the check of the whole file
// finds the damage.
std::string damagedLibrary(TemporaryFolder& folder) {
  std::string path = folder.file("library.sqlite");
  {
    auto made = openLibrary(path);
    for (int i = 0; i < 200; ++i)
      EXPECT_TRUE(
          made->viewContext().insert<Author>()->setBiography(RichText{std::string(2000, 'a' + i % 26)}).ok());
    EXPECT_TRUE(made->viewContext().save().ok());
    EXPECT_TRUE(made->checkWholeFile().ok());
  }
  std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
  file.seekp(static_cast<std::streamoff>(std::filesystem::file_size(path) / 2));
  file << std::string(8192, '\x7f');
  return path;
}

/// A library whose index of books by author misses every book, as a store that took another's log
/// for its own can be: every page is sound and in use, so only SQLite's full check finds it. The
/// index's root page and that of the empty index of profiles by author are swapped.
std::string libraryWithAnIndexMissingItsRows(TemporaryFolder& folder) {
  std::string path = folder.file("library.sqlite");
  {
    auto made = openLibrary(path);
    Author* author = made->viewContext().insert<Author>();
    for (int i = 0; i < 3; ++i)
      EXPECT_TRUE(made->viewContext().insert<Book>()->setAuthor(author).ok());
    EXPECT_TRUE(made->viewContext().save().ok());
  }
  sqlite3* db = nullptr;
  EXPECT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  EXPECT_EQ(
      sqlite3_exec(db,
                   "PRAGMA writable_schema = ON;"
                   "UPDATE sqlite_master SET rootpage = (SELECT sum(rootpage) FROM sqlite_master WHERE name "
                   "IN ('Z_Book_author_NAMED', 'Z_Profile_author_NAMED')) - rootpage WHERE name IN "
                   "('Z_Book_author_NAMED', 'Z_Profile_author_NAMED');"
                   "PRAGMA writable_schema = OFF",
                   nullptr, nullptr, nullptr),
      SQLITE_OK)
      << sqlite3_errmsg(db);
  sqlite3_close(db);
  return path;
}

TEST(PersistentContainerTest, DamageFoundAfterTheOpenStopsSaves) {
  struct Case {
    const char* name;
    std::string (*make)(TemporaryFolder&);
  };
  for (const Case testCase : {Case{"a page written over", damagedLibrary},
                              Case{"an index missing its rows", libraryWithAnIndexMissingItsRows}}) {
    SCOPED_TRACE(testCase.name);
    TemporaryFolder folder;
    const std::string path = testCase.make(folder);
    const std::string before = fileText(path);
    auto store = PersistentContainer::open(path, libraryModel());
    ASSERT_TRUE(store.ok()) << store.error().message;
    foundation::Status checked = (*store)->checkWholeFile();
    ASSERT_FALSE(checked.ok());
    EXPECT_TRUE(checked.error().message.starts_with("the file is damaged")) << checked.error().message;
    ObjectContext& context = (*store)->viewContext();
    EXPECT_TRUE(context.insert<Tag>()->setName("unsaved").ok());
    foundation::LogCapture log;
    foundation::Status saved = context.save();
    ASSERT_FALSE(saved.ok());
    EXPECT_NE(saved.error().message.find(checked.error().message), std::string::npos);
    EXPECT_TRUE(log.contains("Unresolved error " + saved.error().message));
    EXPECT_TRUE(context.hasChanges());
    store->reset();
    EXPECT_TRUE(fileText(path) == before) << "the damaged file was written";
  }
}

// A launch holds the check until its first frame: held, it finds nothing and refuses no save;
// started, it finds the damage and saves stop. Asked for its result, a held check begins at once.
TEST(PersistentContainerTest, AHeldCheckOfTheWholeFileBeginsWhenStarted) {
  TemporaryFolder folder;
  const std::string path = damagedLibrary(folder);
  PersistentContainer::Options later;
  later.checkWholeFileLater = true;
  for (const bool started : {true, false}) {
    auto store = PersistentContainer::open(path, libraryModel(), later);
    ASSERT_TRUE(store.ok()) << store.error().message;
    if (started) (*store)->startWholeFileCheck();
    foundation::Status checked = (*store)->checkWholeFile();
    ASSERT_FALSE(checked.ok()) << started;
    EXPECT_TRUE(checked.error().message.starts_with("the file is damaged")) << checked.error().message;
    EXPECT_TRUE((*store)->viewContext().insert<Tag>()->setName("unsaved").ok());
    foundation::LogCapture log;
    EXPECT_FALSE((*store)->viewContext().save().ok()) << started;
  }
}

TEST(PersistentContainerTest, StoreFilesCarryTheApplicationIdAndOlderOnesAreAdopted) {
  TemporaryFolder folder;
  std::string path = folder.file("library.sqlite");
  auto applicationId = [&] {
    sqlite3* db = nullptr;
    sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, "PRAGMA application_id", -1, &statement, nullptr);
    sqlite3_step(statement);
    std::int64_t id = sqlite3_column_int64(statement, 0);
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return id;
  };
  {
    auto store = openLibrary(path);
    EXPECT_TRUE(store->viewContext().insert<Tag>()->setName("kept").ok());
    ASSERT_TRUE(store->viewContext().save().ok());
  }
  EXPECT_EQ(applicationId(), kStoreApplicationId);
  {
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    sqlite3_exec(db, "PRAGMA application_id = 0", nullptr, nullptr, nullptr); // as files were before
    sqlite3_close(db);
  }
  auto store = openLibrary(path);
  EXPECT_EQ(fetchAll<Tag>(store->viewContext()).size(), 1u);
  EXPECT_EQ(applicationId(), kStoreApplicationId);
}

TEST(PersistentContainerTest, KeysAreNeverReusedAcrossLaunches) {
  TemporaryFolder folder;
  std::string path = folder.file("library.sqlite");
  std::int64_t deletedKey = 0;
  {
    auto store = openLibrary(path);
    ObjectContext& context = store->viewContext();
    context.insert<Author>();
    Author* last = context.insert<Author>();
    ASSERT_TRUE(context.save().ok());
    deletedKey = last->primaryKey();
    ASSERT_TRUE(context.deleteObject(last).ok());
    ASSERT_TRUE(context.save().ok());
  }
  auto store = openLibrary(path);
  EXPECT_GT(store->viewContext().insert<Author>()->primaryKey(), deletedKey);
}

// A model with more tables than one statement reads: every table's keys are read at the open.
TEST(PersistentContainerTest, KeysAreNeverReusedInAModelOfManyTables) {
  std::vector<EntityDescription> entities;
  for (int index = 0; index < 250; ++index) {
    entities.push_back(EntityDescription{"Thing" + std::to_string(index),
                                         {PropertyDescription::attribute("name", AttributeType::string)},
                                         nullptr});
  }
  const std::vector<std::string> sampled{"Thing0", "Thing99", "Thing100", "Thing199", "Thing200", "Thing249"};
  TemporaryFolder folder;
  std::string path = folder.file("things.sqlite");
  std::map<std::string, std::int64_t> lastKeys;
  {
    auto store = PersistentContainer::open(path, *ManagedObjectModel::make(entities));
    ASSERT_TRUE(store.ok()) << store.error().message;
    ObjectContext& context = (*store)->viewContext();
    for (std::size_t turn = 0; turn < sampled.size(); ++turn) {
      for (std::size_t count = 0; count <= turn; ++count)
        lastKeys[sampled[turn]] = context.insertObject(sampled[turn])->primaryKey();
    }
    ASSERT_TRUE(context.save().ok());
  }
  auto store = PersistentContainer::open(path, *ManagedObjectModel::make(entities));
  ASSERT_TRUE(store.ok()) << store.error().message;
  for (const std::string& name : sampled)
    EXPECT_GT((*store)->viewContext().insertObject(name)->primaryKey(), lastKeys[name]) << name;
}

// Another writer took the key this context handed out next: the save moves the new object to a
// free key, and the other writer's row stays as it was.
TEST(PersistentContainerTest, ARowIsNeverReplacedByAnInsert) {
  TemporaryFolder folder;
  std::string path = folder.file("library.sqlite");
  auto store = openLibrary(path);
  ObjectContext& context = store->viewContext();
  EXPECT_TRUE(context.insert<Author>()->setName("Ada").ok());
  ASSERT_TRUE(context.save().ok());
  {
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    ASSERT_EQ(
        sqlite3_exec(db, "INSERT INTO Author (Z_PK, name) VALUES (2, 'Other')", nullptr, nullptr, nullptr),
        SQLITE_OK);
    sqlite3_close(db);
  }
  EXPECT_TRUE(context.insert<Tag>()->setName("written first").ok());
  auto* added = context.insert<Author>();
  ASSERT_EQ(added->primaryKey(), 2);
  EXPECT_TRUE(added->setName("Mine").ok());
  auto* novel = context.insert<Book>();
  ASSERT_TRUE(novel->setAuthor(added).ok());
  // A fetch writes the changes before it reads, so its predicate names the author by its new key.
  FetchRequest byMine{"Book"};
  byMine.predicate = Predicate::format("author == %@", {static_cast<const ManagedObject*>(added)});
  auto booksByMine = context.fetch<Book>(byMine);
  ASSERT_TRUE(booksByMine.ok());
  EXPECT_EQ(*booksByMine, std::vector<Book*>{novel});
  ASSERT_TRUE(context.save().ok());
  EXPECT_EQ(added->primaryKey(), 3);
  EXPECT_TRUE(context.isConsistent());
  const std::string saved = dumpStore(path);
  for (const char* name : {"written first", "Other", "Mine"})
    EXPECT_NE(saved.find(name), std::string::npos) << name;
  EXPECT_TRUE(brokenLinks(path).empty());
  store = openLibrary(path);
  FetchRequest mine{"Author"};
  mine.predicate = Predicate::format("name == 'Mine'");
  auto found = store->viewContext().fetch<Author>(mine);
  ASSERT_TRUE(found.ok());
  ASSERT_EQ(found->size(), 1u);
  EXPECT_EQ(found->front()->books().size(), 1u);
}

// Two stores on one file, as two copies of the program, save in turns: each takes its keys inside
// its own write transaction, so no save collides with the rows the other one saved.
TEST(PersistentContainerTest, TwoStoresOnOneFileSaveInTurns) {
  TemporaryFolder folder;
  std::string path = folder.file("library.sqlite");
  std::vector<std::unique_ptr<PersistentContainer>> stores;
  stores.push_back(openLibrary(path));
  stores.push_back(openLibrary(path));
  for (int round = 0; round < 3; ++round) {
    for (std::size_t copy = 0; copy < stores.size(); ++copy) {
      const std::string label = std::to_string(round) + "-" + std::to_string(copy);
      ObjectContext& context = stores[copy]->viewContext();
      auto* writer = context.insert<Author>();
      EXPECT_TRUE(writer->setName("Author " + label).ok());
      auto* novel = context.insert<Book>();
      EXPECT_TRUE(novel->setTitle("Book " + label).ok());
      ASSERT_TRUE(novel->setAuthor(writer).ok());
      auto* chapter = context.insert<Chapter>();
      EXPECT_TRUE(chapter->setTitle("Chapter " + label).ok());
      ASSERT_TRUE(novel->addToChapters(chapter).ok());
      ASSERT_TRUE(context.save().ok()) << label;
      EXPECT_TRUE(context.isConsistent()) << label;
    }
  }
  stores.clear();
  EXPECT_EQ(integrityCheck(path), "ok");
  EXPECT_EQ(brokenLinks(path), std::vector<std::string>{});
  auto store = openLibrary(path);
  auto authors = fetchAll<Author>(store->viewContext());
  ASSERT_EQ(authors.size(), 6u);
  for (Author* writer : authors) {
    const std::string label = writer->name()->substr(std::string("Author ").size());
    ASSERT_EQ(writer->books().size(), 1u) << label;
    Book* novel = writer->books().front();
    EXPECT_EQ(novel->title(), "Book " + label);
    ASSERT_EQ(novel->chapters().size(), 1u) << label;
    EXPECT_EQ(novel->chapters().front()->title(), "Chapter " + label);
  }
}

// A save of many changes may leave the copying of its log into the file to a checkpoint of its own:
// what it stored is stored at once, for every connection, and the file takes it at the checkpoint
// (made beside the saving thread), or else at the next save, as after any save.
TEST(PersistentContainerTest, ASaveThatLeavesItsCheckpointStoresAtOnceAndTheFileTakesItLater) {
  // More pages of log (some 1,250) than SQLite lets grow before it copies them itself (1,000).
  constexpr int kTags = 5000;
  const std::uintmax_t written = kTags * std::uintmax_t{1000};
  for (const bool checkpointed : {true, false}) {
    SCOPED_TRACE(checkpointed ? "then the checkpoint" : "then the next save");
    TemporaryFolder folder;
    const std::string path = folder.file("library.sqlite");
    auto store = openLibrary(path);
    // Its reading of the file as it was opened would hold back any checkpoint while it lasts.
    ASSERT_TRUE(store->checkWholeFile().ok());
    ObjectContext& context = store->viewContext();
    for (int index = 0; index < kTags; ++index)
      EXPECT_TRUE(context.insert<Tag>()->setName(std::to_string(index) + std::string(1000, 'x')).ok());
    const std::uintmax_t before = std::filesystem::file_size(path);
    ASSERT_TRUE(context.save(ObjectContext::Checkpoint::later).ok());
    EXPECT_LT(std::filesystem::file_size(path), before + written) << "the file waits for the checkpoint";
    EXPECT_EQ(fetchAll<Tag>(openLibrary(path)->viewContext()).size(), static_cast<std::size_t>(kTags));

    if (checkpointed) {
      store->checkpointInBackground();
      store->awaitCheckpoints();
    } else {
      EXPECT_TRUE(context.insert<Tag>()->setName("one more").ok());
      ASSERT_TRUE(context.save().ok());
    }
    EXPECT_GE(std::filesystem::file_size(path), before + written);
    EXPECT_EQ(integrityCheck(path), "ok");
  }
}

// The copy of a long log into the file runs beside the saving thread (slowly here, as on a slow
// disk): saves made meanwhile neither wait for it nor get lost, whether the copy ends first or the
// store closes during it; the closing leaves a sound file without a log, and nothing writes to it
// afterwards.
TEST(PersistentContainerTest, SavesWhileTheLogIsCopiedBesideThemAreKeptAndClosingEndsTheCopy) {
  FaultVfs& faults = FaultVfs::instance();
  constexpr int kTags = 5000; // some 1,250 pages of log
  constexpr int kLaterSaves = 3;
  for (const bool copyEnds : {true, false}) {
    SCOPED_TRACE(copyEnds ? "the copy ends, then the store closes" : "the store closes during the copy");
    TemporaryFolder folder;
    const std::string path = folder.file("library.sqlite");
    {
      auto store = openLibrary(path, FaultVfs::kName);
      ASSERT_TRUE(store->checkWholeFile().ok());
      ObjectContext& context = store->viewContext();
      for (int index = 0; index < kTags; ++index)
        EXPECT_TRUE(context.insert<Tag>()->setName(std::to_string(index) + std::string(1000, 'x')).ok());
      ASSERT_TRUE(context.save(ObjectContext::Checkpoint::later).ok());
      faults.countStoreFileWrites();
      faults.slowWritesElsewhere(std::chrono::milliseconds(2));
      store->checkpointInBackground();
      const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
      while (faults.storeFileWritesElsewhere() == 0 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
      ASSERT_GT(faults.storeFileWritesElsewhere(), 0) << "the copy never began";
      for (int index = 0; index < kLaterSaves; ++index) {
        EXPECT_TRUE(context.insert<Author>()->setName("Later " + std::to_string(index)).ok());
        ASSERT_TRUE(context.save().ok());
      }
      EXPECT_EQ(faults.storeFileWritesHere(), 0) << "a save copied the log itself";
      if (copyEnds) {
        faults.slowWritesElsewhere({});
        store->awaitCheckpoints();
      }
    }
    const int written = faults.storeFileWritesElsewhere();
    EXPECT_FALSE(std::filesystem::exists(path + "-wal")) << "the log was left for the next opening";
    EXPECT_EQ(integrityCheck(path), "ok");
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(faults.storeFileWritesElsewhere(), written) << "the copy went on after the store closed";
    faults.reset();
    auto reopened = openLibrary(path);
    EXPECT_EQ(fetchAll<Tag>(reopened->viewContext()).size(), static_cast<std::size_t>(kTags));
    EXPECT_EQ(fetchAll<Author>(reopened->viewContext()).size(), static_cast<std::size_t>(kLaterSaves));
  }
}

// A copy asked for takes the log before it begins (its thread has not had the processor yet): a
// save meanwhile copies nothing into the file itself, and the copy then copies it all rather than
// fail on the lock of a copy the save made (its thread gets the processor as soon as the save
// writes the file). Only saves that write as much log again as SQLite lets grow before it copies
// (1,000 pages) copy it themselves, so that the log stays bounded.
TEST(PersistentContainerTest, SavesLeaveTheLogToACopyAskedForUntilTheyWriteAsMuchAgain) {
  FaultVfs& faults = FaultVfs::instance();
  constexpr int kTags = 5000; // some 1,250 pages of log
  const std::uintmax_t written = kTags * std::uintmax_t{1000};
  struct Case {
    const char* name;
    int tagsMeanwhile;
    bool saveCopies;
  };
  const Case cases[] = {{"a small save meanwhile", 1, false},
                        {"a save of as long a log meanwhile", kTags, true}};
  for (const Case& testCase : cases) {
    SCOPED_TRACE(testCase.name);
    TemporaryFolder folder;
    const std::string path = folder.file("library.sqlite");
    foundation::LogCapture log;
    auto store = openLibrary(path, FaultVfs::kName);
    // Let go before the store closes, which waits for the copy's thread.
    struct LetGo {
      FaultVfs& vfs;
      ~LetGo() { vfs.reset(); }
    } letGo{faults};
    ASSERT_TRUE(store->checkWholeFile().ok());
    ObjectContext& context = store->viewContext();
    for (int index = 0; index < kTags; ++index)
      EXPECT_TRUE(context.insert<Tag>()->setName(std::to_string(index) + std::string(1000, 'x')).ok());
    ASSERT_TRUE(context.save(ObjectContext::Checkpoint::later).ok());
    const std::uintmax_t before = std::filesystem::file_size(path);
    faults.countStoreFileWrites();
    faults.holdOpensElsewhere(true);
    store->checkpointInBackground();
    if (!testCase.saveCopies)
      faults.atNextWriteHere([&] {
        faults.holdOpensElsewhere(false);
        store->awaitCheckpoints();
      });
    for (int index = 0; index < testCase.tagsMeanwhile; ++index)
      EXPECT_TRUE(
          context.insert<Tag>()->setName("Later " + std::to_string(index) + std::string(1000, 'x')).ok());
    ASSERT_TRUE(context.save().ok());
    faults.atNextWriteHere({});
    EXPECT_EQ(faults.storeFileWritesHere() > 0, testCase.saveCopies);

    faults.holdOpensElsewhere(false);
    store->awaitCheckpoints();
    EXPECT_EQ(faults.storeFileWritesElsewhere() > 0, !testCase.saveCopies) << "the copy found the log copied";
    EXPECT_GE(std::filesystem::file_size(path), before + written);
    for (const std::string& line : log.lines())
      EXPECT_FALSE(line.starts_with("The saved changes stay in the write-ahead log")) << line;
    EXPECT_EQ(integrityCheck(path), "ok");
  }
}

// How the store's file leaves its path while it is open, and the files of that: the store's,
// another store (of one author, "Other") that may be renamed over it, and where a moved one goes.
struct FileLeaving {
  const char* name;
  bool replaced; ///< else moved away
};
constexpr FileLeaving kFileLeavings[] = {{"another store renamed over it", true}, {"moved away", false}};
constexpr int kLoggedTags = 5000; // some 1,250 pages of log

struct LeavingFiles {
  LeavingFiles() {
    auto copy = openLibrary(other);
    EXPECT_TRUE(copy->viewContext().insert<Author>()->setName("Other").ok());
    EXPECT_TRUE(copy->viewContext().save().ok());
  }
  void leave(const FileLeaving& leaving) const {
    std::filesystem::rename(leaving.replaced ? other : path, leaving.replaced ? path : moved);
  }
  /// The file now at the path is whole and holds the other store alone; a moved one, every tag.
  void expectEachFileItsOwn(const FileLeaving& leaving) const {
    if (leaving.replaced) {
      EXPECT_EQ(integrityCheck(path), "ok");
      auto replacement = openLibrary(path);
      std::vector<std::optional<std::string>> authors;
      for (const Author* author : fetchAll<Author>(replacement->viewContext()))
        authors.push_back(author->name());
      EXPECT_EQ(authors, std::vector<std::optional<std::string>>{"Other"}) << "the store's log went into it";
      EXPECT_TRUE(fetchAll<Tag>(replacement->viewContext()).empty());
    } else {
      EXPECT_FALSE(std::filesystem::exists(path));
      EXPECT_EQ(integrityCheck(moved), "ok");
      EXPECT_EQ(fetchAll<Tag>(openLibrary(moved)->viewContext()).size(),
                static_cast<std::size_t>(kLoggedTags));
    }
  }

  TemporaryFolder folder;
  const std::string path = folder.file("library.sqlite");
  const std::string other = folder.file("other.sqlite");
  const std::string moved = folder.file("moved.sqlite");
};

/// Inserts the tags whose save leaves its log uncopied.
bool saveLoggedTags(ObjectContext& context) {
  for (int index = 0; index < kLoggedTags; ++index)
    if (!context.insert<Tag>()->setName(std::to_string(index) + std::string(1000, 'x')).ok()) return false;
  return context.save(ObjectContext::Checkpoint::later).ok();
}

// Another store renamed over the store's path while it is open (a backup put back, a file-syncing
// tool's copy), or the file moved away, while a copy of its log is asked for: nothing opens the path
// again (the copy, a read ahead, the check of the whole file), so the store's shared memory and log
// stay its own and the file now at the path is left as it was; saves fail, keeping their changes,
// reads go on from the store's own file, and the store tells it once.
TEST(PersistentContainerTest, AFileMovedOrReplacedWhileOpenIsNeitherOpenedAgainNorWritten) {
  FaultVfs& faults = FaultVfs::instance();
  for (const FileLeaving& testCase : kFileLeavings) {
    SCOPED_TRACE(testCase.name);
    const LeavingFiles files;
    const std::string& path = files.path;
    foundation::LogCapture log;
    std::atomic<int> told = 0;
    {
      PersistentContainer::Options options;
      options.vfs = FaultVfs::kName;
      options.checkWholeFileLater = true;
      auto store = openLibrary(path, options);
      struct LetGo {
        FaultVfs& vfs;
        ~LetGo() { vfs.reset(); }
      } letGo{faults};
      store->whenFileMoved([&] { ++told; });
      ObjectContext& context = store->viewContext();
      ASSERT_TRUE(saveLoggedTags(context));
      faults.countStoreFileWrites();
      faults.holdOpensElsewhere(true);
      store->checkpointInBackground();
      files.leave(testCase);
      const std::string otherBytes = testCase.replaced ? fileText(path) : std::string();
      faults.holdOpensElsewhere(false);

      EXPECT_TRUE(context.insert<Author>()->setName("Kept").ok());
      EXPECT_FALSE(context.save().ok());
      EXPECT_EQ(context.lastSaveFault(), ObjectContext::SaveFault::moved);
      EXPECT_TRUE(ObjectContext::stopsEverySave(context.lastSaveFault()));
      EXPECT_TRUE(context.hasChanges());
      store->awaitCheckpoints();
      store->readAhead({FetchRequest("Tag")});
      EXPECT_EQ(fetchAll<Tag>(context).size(), static_cast<std::size_t>(kLoggedTags));
      EXPECT_TRUE(store->checkWholeFile().ok());
      EXPECT_FALSE(context.save().ok());
      EXPECT_TRUE(context.hasChanges());
      EXPECT_EQ(told, 1);
      EXPECT_EQ(faults.storeFileWritesElsewhere(), 0);
      if (testCase.replaced) EXPECT_TRUE(fileText(path) == otherBytes) << "the file at the path was written";
      EXPECT_TRUE(log.contains("Unresolved error " + StoreFileWatch::movedError().message));
    }
    EXPECT_EQ(told, 1);
    files.expectEachFileItsOwn(testCase);
  }
}

// A program that found its store's file replaced while open (another store renamed over its path)
// or moved away, with the log of a large save not yet copied into the file, then killed: the log
// went into the store's own file as the move was found, so the path's log is empty, the file now at
// the path opens as itself, whole, and the moved file holds every save.
TEST(PersistentContainerTest, AProgramKilledOnceItsFileWasReplacedLeavesNoLogForTheFileNowThere) {
  for (const FileLeaving& testCase : kFileLeavings) {
    SCOPED_TRACE(testCase.name);
    const LeavingFiles files;
    const std::string& path = files.path;
    int toChild[2];
    int toParent[2];
    ASSERT_EQ(::pipe(toChild), 0);
    ASSERT_EQ(::pipe(toParent), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // The program: it saves, and goes on running until it is killed.
      char step = 0;
      auto store = openLibrary(path);
      if (!saveLoggedTags(store->viewContext())) ::_exit(1);
      if (::write(toParent[1], "s", 1) != 1 || ::read(toChild[0], &step, 1) != 1) ::_exit(1);
      if (store->fileInPlace()) ::_exit(1);
      if (::write(toParent[1], "f", 1) != 1) ::_exit(1);
      while (true)
        ::pause();
    }
    char step = 0;
    ASSERT_EQ(::read(toParent[0], &step, 1), 1);
    EXPECT_GT(std::filesystem::file_size(path + "-wal"), 0u) << "the save left no log to take back";
    files.leave(testCase);
    ASSERT_EQ(::write(toChild[1], "r", 1), 1);
    const bool found = ::read(toParent[0], &step, 1) == 1 && step == 'f';
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    for (const int end : {toChild[0], toChild[1], toParent[0], toParent[1]})
      ::close(end);
    ASSERT_TRUE(found) << "the program did not find its file moved";
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(std::filesystem::file_size(path + "-wal"), 0u) << "the moved file's log stays at the path";
    files.expectEachFileItsOwn(testCase);
  }
}

// The other copy saved after this one last read its keys: an object inserted while this store
// already holds its write transaction still takes a key past the other copy's rows, so the save
// succeeds the first time.
TEST(PersistentContainerTest, AnObjectInsertedDuringTheWriteTransactionTakesAFreeKey) {
  TemporaryFolder folder;
  std::string path = folder.file("library.sqlite");
  auto mine = openLibrary(path);
  auto other = openLibrary(path);
  EXPECT_TRUE(other->viewContext().insert<Author>()->setName("Other").ok());
  ASSERT_TRUE(other->viewContext().save().ok());
  ObjectContext& context = mine->viewContext();
  EXPECT_TRUE(context.insert<Tag>()->setName("opens the transaction").ok());
  EXPECT_EQ(fetchAll<Tag>(context).size(), 1u); // written into the write transaction
  auto* added = context.insert<Author>();
  EXPECT_TRUE(added->setName("Mine").ok());
  ASSERT_TRUE(context.save().ok());
  std::set<std::string> names;
  for (Author* author : fetchAll<Author>(context))
    names.insert(*author->name());
  EXPECT_EQ(names, (std::set<std::string>{"Mine", "Other"}));
}

TEST(SqliteDatabaseTest, DoubleQuotedTextIsNeverAString) {
  auto database = SqliteDatabase::open(":memory:", {});
  ASSERT_TRUE(database.ok());
  ASSERT_TRUE((*database)->execute("CREATE TABLE t (a TEXT)").ok());
  EXPECT_FALSE((*database)->query("SELECT a FROM t WHERE a = \"a misspelt column\"", {}).ok());
  EXPECT_FALSE((*database)->execute("CREATE INDEX i ON t (\"no such column\")").ok());
}

// The SQLite way: fail the Nth file write for N = 1, 2, 3 ... until the changes and their save run
// without a fault, once with only that write failing and once with every later write failing too.
// The fault is armed before the changes are made. After each failure the file must pass the
// integrity check and hold exactly the old state; a second save must then write exactly the new
// state.
class FailedWriteTest : public FaultTest, public ::testing::WithParamInterface<bool> {};

TEST_P(FailedWriteTest, LeavesTheOldStateAndTheRetryWritesTheNewOne) {
  TemporaryFolder folder;
  std::string base = folder.file("base.sqlite");
  {
    auto store = openLibrary(base);
    ObjectContext& context = store->viewContext();
    auto* ada = context.insert<Author>();
    EXPECT_TRUE(ada->setName("Ada").ok());
    for (int i = 0; i < 30; ++i) {
      auto* novel = context.insert<Book>();
      EXPECT_TRUE(novel->setTitle("Book " + std::to_string(i)).ok());
      EXPECT_TRUE(novel->setAuthor(ada).ok());
      auto* chapter = context.insert<Chapter>();
      EXPECT_TRUE(novel->addToChapters(chapter).ok());
    }
    ASSERT_TRUE(context.save().ok());
  }
  const std::string oldState = dumpStore(base);
  std::string newState;
  // Every change must be accepted while writes fail: none of them needs a write. The fetch in the
  // middle writes what came before it, and under a fault fails without losing anything.
  auto change = [](ObjectContext& context) {
    auto books = fetchAll<Book>(context);
    auto* bea = context.insert<Author>();
    EXPECT_TRUE(bea->setName("Bea").ok());
    EXPECT_TRUE(bea->setBiography(RichText{std::string(5000, 'x')}).ok()); // spans pages
    bool accepted = true;
    for (std::size_t i = 0; i < books.size(); i += 2)
      accepted = books[i]->setAuthor(bea).ok() && accepted;
    (void)context.fetch(FetchRequest{"Author"});
    accepted = context.deleteObject(books[1]).ok() && accepted;
    auto* tag = context.insert<Tag>();
    for (std::size_t i = 3; i < books.size(); i += 3)
      accepted = tag->addToBooks(books[i]).ok() && accepted;
    // An ordered set built with a fetch after each addition, so that its rows are written a few
    // at a time, then one member taken from the middle.
    auto* shelf = context.insert<Shelf>();
    for (std::size_t i = 6; i < 12; ++i) {
      accepted = shelf->addToBooks(books[i]).ok() && accepted;
      (void)context.fetch(FetchRequest{"Shelf"});
    }
    accepted = shelf->removeFromBooks(books[8]).ok() && accepted;
    accepted = shelf->addToBooks(books[13]).ok() && accepted;
    std::vector<Chapter*> moved = books[5]->chapters();
    return accepted && moved.size() == 1 && books[4]->addToChapters(moved.front()).ok();
  };
  bool completed = false;
  for (int failAt = 1; failAt < 500 && !completed; ++failAt) {
    std::string path = folder.file("store-" + std::to_string(failAt) + ".sqlite");
    std::filesystem::copy_file(base, path);
    auto store = openLibrary(path, faultyOptions());
    ObjectContext& context = store->viewContext();
    foundation::LogCapture log;
    faults.failWrite(failAt, GetParam());
    ASSERT_TRUE(change(context)) << "fault at write " << failAt;
    foundation::Status saved = context.save();
    bool fired = faults.fired();
    faults.reset();
    ASSERT_EQ(integrityCheck(path), "ok") << "fault at write " << failAt;
    std::string state = dumpStore(path);
    if (!fired) {
      ASSERT_TRUE(saved.ok());
      newState = state;
      completed = true;
      break;
    }
    if (saved.ok()) {
      // The fault came after the commit point: the new state must be complete.
      EXPECT_NE(state, oldState) << "fault at write " << failAt;
    } else {
      EXPECT_EQ(state, oldState) << "fault at write " << failAt;
      EXPECT_TRUE(context.hasChanges());
      EXPECT_TRUE(log.contains("Unresolved error " + saved.error().message));
      ASSERT_TRUE(context.save().ok()) << "retry after a fault at write " << failAt;
    }
    EXPECT_TRUE(context.isConsistent());
    EXPECT_FALSE(context.hasChanges());
    store.reset();
    ASSERT_EQ(integrityCheck(path), "ok");
    if (newState.empty()) newState = dumpStore(path);
    EXPECT_EQ(dumpStore(path), newState) << "fault at write " << failAt;
  }
  EXPECT_TRUE(completed);
  EXPECT_NE(newState, oldState);
}

TEST_F(FaultTest, AFailedSchemaGrowthLeavesTheOldStoreAndOpensNextTime) {
  TemporaryFolder folder;
  std::string path = folder.file("library.sqlite");
  {
    auto store = openLibrary(path);
    EXPECT_TRUE(store->viewContext().insert<Author>()->setName("Ada").ok());
    ASSERT_TRUE(store->viewContext().save().ok());
  }
  const std::string oldState = dumpStore(path);
  bool opened = false;
  for (int failAt = 1; failAt < 100 && !opened; ++failAt) {
    faults.failWrite(failAt, true);
    auto store = PersistentContainer::open(path, *ManagedObjectModel::make(grownEntities()), faultyOptions());
    bool fired = faults.fired();
    faults.reset();
    ASSERT_EQ(integrityCheck(path), "ok") << "fault at write " << failAt;
    if (!store.ok()) {
      EXPECT_TRUE(fired);
      EXPECT_EQ(dumpStore(path), oldState) << "fault at write " << failAt;
      continue;
    }
    opened = !fired;
  }
  EXPECT_TRUE(opened);
  auto store = PersistentContainer::open(path, *ManagedObjectModel::make(grownEntities()));
  ASSERT_TRUE(store.ok());
  EXPECT_EQ(fetchAll<Author>((*store)->viewContext()).front()->name(), "Ada");
}

// One suite per kind of fault, so that the two sweeps, the longest store tests, run side by side.
INSTANTIATE_TEST_SUITE_P(SingleFault, FailedWriteTest, ::testing::Values(false));
INSTANTIATE_TEST_SUITE_P(PersistentFault, FailedWriteTest, ::testing::Values(true));

} // namespace
} // namespace platform::store
