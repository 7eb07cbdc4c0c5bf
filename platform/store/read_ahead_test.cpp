#include "platform/store/read_ahead.h"

#include "platform/foundation/log.h"
#include "platform/foundation/testing/short_turn_clock.h"
#include "platform/foundation/thread_priority.h"
#include "platform/store/persistent_container.h"
#include "platform/store/testing/fault_vfs.h"
#include "platform/store/testing/library_model.h"
#include "platform/store/testing/sleeping_thread.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace platform::store {
namespace {

using namespace testing;

// Authors of every kind of value: missing and equal names, data, reals, dates, rich text, some with a
// publisher; publishers with and without authors; books with and without an author, with tags
// shared between them and linked in differing orders.
void fillLibrary(const std::string& path) {
  auto store = openLibrary(path);
  ObjectContext& context = store->viewContext();
  std::vector<Publisher*> publishers;
  for (const char* name : {"Quire", "Folio", "Octavo"}) {
    publishers.push_back(context.insert<Publisher>());
    ASSERT_TRUE(publishers.back()->setName(std::string(name)).ok());
  }
  std::vector<Author*> authors;
  for (int index = 0; index < 40; ++index) {
    auto* author = authors.emplace_back(context.insert<Author>());
    if (index % 7 != 0) ASSERT_TRUE(author->setName("Author " + std::to_string(index % 13)).ok());
    ASSERT_TRUE(author->setIndex(index % 5).ok());
    ASSERT_TRUE(author->setRating(index * 0.25).ok());
    ASSERT_TRUE(author->setType(index % 2 == 0 ? "poet" : "novelist").ok());
    if (index % 3 == 0) ASSERT_TRUE(author->setPhoto(Data{1, 0, static_cast<std::uint8_t>(index)}).ok());
    if (index % 4 == 0)
      ASSERT_TRUE(author->setBiography(RichText{"<b>" + std::to_string(index) + "</b>"}).ok());
    if (index % 5 != 0) ASSERT_TRUE(author->setPublisher(publishers[index % 2]).ok());
  }
  std::vector<Tag*> tags;
  for (const char* name : {"verse", "war", "sea", "home"}) {
    tags.push_back(context.insert<Tag>());
    ASSERT_TRUE(tags.back()->setName(std::string(name)).ok());
  }
  for (int index = 0; index < 24; ++index) {
    auto* book = context.insert<Book>();
    ASSERT_TRUE(book->setTitle("Book " + std::to_string(index % 9)).ok());
    if (index % 6 != 5) ASSERT_TRUE(book->setAuthor(authors[(index * 7) % 40]).ok());
    if (index % 3 == 0) continue;
    ASSERT_TRUE(book->addToTags(tags[(index + 1) % 4]).ok());
    ASSERT_TRUE(book->addToTags(tags[index % 4]).ok());
  }
  ASSERT_TRUE(context.save().ok());
}

void commitFromAnotherConnection(const std::string& path, const std::string& sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  sqlite3_close(db);
}

FetchRequest authorsByName(bool ascending) {
  FetchRequest request{"Author"};
  request.sortDescriptors = {{Author::Key::name, ascending}, {Author::Key::rating}};
  return request;
}

FetchRequest authorsWithBooks() {
  FetchRequest request = authorsByName(false);
  request.prefetchedRelationships = {Author::Key::books};
  return request;
}

FetchRequest booksWithTags() {
  FetchRequest request{"Book"};
  request.sortDescriptors = {{Book::Key::title}};
  request.prefetchedRelationships = {Book::Key::tags};
  return request;
}

FetchRequest poets() {
  FetchRequest request = authorsByName(false);
  request.predicate =
      Predicate::compare(Author::Key::type, Predicate::Comparison::equal, std::string("poet"));
  return request;
}

// What a fetch gave: whether it failed, the objects in order with every column and related
// publisher's key, and how many reads failed.
struct Outcome {
  bool failed = false;
  std::vector<std::vector<SqlValue>> objects;
  std::uint64_t failedReads = 0;
  friend bool operator==(const Outcome&, const Outcome&) = default;
};

Outcome outcomeOf(ObjectContext& context, const FetchRequest& request) {
  const std::uint64_t failedBefore = context.failedReadCount();
  auto fetched = context.fetch<Author>(request);
  Outcome outcome{.failed = !fetched.ok()};
  for (Author* author : fetched.ok() ? *fetched : std::vector<Author*>{}) {
    std::vector<SqlValue> values{author->primaryKey()};
    for (std::size_t property = 0; property < author->entity().properties.size(); ++property) {
      if (!author->entity().properties[property].description.isToMany())
        values.push_back(author->columnValue(property));
    }
    Publisher* publisher = author->publisher();
    values.emplace_back(publisher ? SqlValue(publisher->primaryKey()) : SqlValue{});
    if (publisher) {
      values.emplace_back(publisher->name() ? SqlValue(*publisher->name()) : SqlValue{});
      std::vector<std::int64_t> colleagues;
      for (const Author* colleague : publisher->authors())
        colleagues.push_back(colleague->primaryKey());
      std::ranges::sort(colleagues);
      values.insert(values.end(), colleagues.begin(), colleagues.end());
    }
    // In the order the sets give them.
    for (const Book* book : author->books()) {
      values.emplace_back(book->primaryKey());
      values.emplace_back(book->title() ? SqlValue(*book->title()) : SqlValue{});
      for (const Tag* tag : book->tags())
        values.emplace_back(tag->primaryKey());
    }
    outcome.objects.push_back(std::move(values));
  }
  outcome.failedReads = context.failedReadCount() - failedBefore;
  EXPECT_TRUE(context.isConsistent());
  return outcome;
}

// A worker that opens its connection only once let through: one that is late.
struct Gate {
  std::promise<void> opening;
  std::shared_future<void> opened = opening.get_future().share();
};

struct Case {
  const char* name;
  FetchRequest fetch = authorsByName(false);
  /// Opens the worker's connection (the file's path given); none: the container's own.
  std::function<ReadAhead::Opener(const std::string& path, Gate& gate)> opener;
  /// Before the read ahead begins, and between its end and the fetch.
  std::function<void(ObjectContext&)> before;
  std::function<void(ObjectContext&, const std::string& path)> between;
  /// How many fetches and prefetches take rows read ahead.
  std::uint64_t served = 0;
  bool late = false; ///< the worker waits for the gate, which opens after the fetch
};

// A fetch that takes rows read ahead gives exactly what it gives reading them itself: the same objects,
// values, order and related objects, and the same failure; and it takes them only while the file and
// the context are as they were when the read began, the request is the same and reads every row, and
// the worker had read them. A prefetch of related objects takes them from the rows read ahead for
// it (a set kept in its members' column: those that name an owner; a link table: every link with
// its member) or from every row of their entity.
TEST(ReadAheadTest, AFetchGivesWhatItWouldReadWhetherOrNotItTakesRowsReadAhead) {
  FaultVfs::instance().reset(); // registers it
  TemporaryFolder folder;
  const std::string pristine = folder.file("pristine.sqlite");
  fillLibrary(pristine);
  const std::vector<FetchRequest> readAhead{authorsByName(false),      poets(),
                                            FetchRequest{"Publisher"}, FetchRequest{"Author"},
                                            authorsWithBooks(),        booksWithTags()};
  const auto failingOpen = [](const std::string&, Gate&) -> ReadAhead::Opener {
    return [] { return foundation::Expected<std::unique_ptr<SqliteDatabase>>(foundation::Error{"no file"}); };
  };
  const auto openWithoutTables = [&folder](const std::string&, Gate&) -> ReadAhead::Opener {
    const std::string empty = folder.file("empty.sqlite");
    commitFromAnotherConnection(empty, "CREATE TABLE IF NOT EXISTS Other (x)");
    return [empty] { return SqliteDatabase::openReadOnly(empty); };
  };
  // A copy whose table of authors is overwritten: the worker's statements prepare, its steps fail.
  const auto openDamaged = [&folder](const std::string& path, Gate&) -> ReadAhead::Opener {
    const std::string damaged = folder.file("damaged.sqlite");
    std::filesystem::remove(damaged);
    std::int64_t root = 0;
    {
      auto source = SqliteDatabase::openReadOnly(path);
      EXPECT_TRUE(source.ok() && (*source)->execute("VACUUM INTO '" + damaged + "'").ok());
      auto rows = (*source)->query("SELECT rootpage FROM sqlite_schema WHERE name = 'Author'", {});
      EXPECT_TRUE(rows.ok() && rows->size() == 1);
      if (rows.ok() && rows->size() == 1) root = std::get<std::int64_t>(rows->front().front());
    }
    std::fstream file(damaged, std::ios::binary | std::ios::in | std::ios::out);
    const std::string garbage(4096, '\x5a');
    file.seekp((root - 1) * 4096);
    file.write(garbage.data(), static_cast<std::streamsize>(garbage.size()));
    return [damaged] { return SqliteDatabase::openReadOnly(damaged); };
  };
  const auto lateOpen = [](const std::string& path, Gate& gate) -> ReadAhead::Opener {
    return [path, opened = gate.opened] {
      opened.wait();
      return SqliteDatabase::openReadOnly(path);
    };
  };
  std::vector<Case> cases{
      {.name = "nothing changed", .served = 1},
      {.name = "the same filter", .fetch = poets(), .served = 1},
      {.name = "with its publishers prefetched",
       .fetch =
           [] {
             FetchRequest request = authorsByName(false);
             request.prefetchedRelationships = {Author::Key::publisher};
             return request;
           }(),
       .served = 2},
      {.name = "after the publishers with their authors",
       .between =
           [](ObjectContext& context, const std::string&) {
             FetchRequest publishers{"Publisher"};
             publishers.prefetchedRelationships = {Publisher::Key::authors};
             ASSERT_EQ(context.fetch(publishers)->size(), 3u);
           },
       .served = 3},
      {.name = "with its books prefetched", .fetch = authorsWithBooks(), .served = 2},
      {.name = "after the books with their tags",
       .between = [](ObjectContext& context,
                     const std::string&) { ASSERT_EQ(context.fetch(booksWithTags())->size(), 24u); },
       .served = 3},
      {.name = "another order", .fetch = authorsByName(true)},
      {.name = "another filter",
       .fetch =
           [] {
             FetchRequest request = poets();
             request.predicate =
                 Predicate::compare(Author::Key::type, Predicate::Comparison::equal, std::string("novelist"));
             return request;
           }()},
      {.name = "a limited fetch",
       .fetch =
           [] {
             FetchRequest request = authorsByName(false);
             request.fetchLimit = 50;
             return request;
           }()},
      {.name = "an author in memory",
       .before =
           [](ObjectContext& context) {
             FetchRequest one = authorsByName(true);
             one.fetchLimit = 1;
             ASSERT_EQ(context.fetch(one)->size(), 1u);
           },
       .served = 1},
      {.name = "a save between",
       .between =
           [](ObjectContext& context, const std::string&) {
             FetchRequest all{"Publisher"};
             for (ManagedObject* publisher : *context.fetch(all))
               ASSERT_TRUE(static_cast<Publisher*>(publisher)->setName(std::string("Renamed")).ok());
             ASSERT_TRUE(context.save().ok());
           },
       .served = 1},
      {.name = "an unsaved insert",
       .between =
           [](ObjectContext& context, const std::string&) {
             ASSERT_TRUE(context.insert<Author>()->setName(std::string("Author 5")).ok());
           }},
      {.name = "an unsaved change to a publisher",
       .between =
           [](ObjectContext& context, const std::string&) {
             FetchRequest all{"Publisher"};
             ASSERT_TRUE(
                 static_cast<Publisher*>(context.fetch(all)->front())->setName(std::string("New")).ok());
           },
       .served = 1},
      {.name = "another connection's commit",
       .between =
           [](ObjectContext&, const std::string& path) {
             commitFromAnotherConnection(path, "UPDATE Author SET name = 'Zed' WHERE Z_PK % 4 = 1");
           }},
      {.name = "every read failing", .before = [](ObjectContext&) { FaultVfs::instance().failReads(true); }},
      {.name = "a worker reading a damaged file", .opener = openDamaged},
      {.name = "a worker that cannot open the file", .opener = failingOpen},
      {.name = "a worker whose reads fail", .opener = openWithoutTables},
      {.name = "a late worker", .opener = lateOpen, .late = true},
  };
  for (const Case& c : cases) {
    std::vector<Outcome> outcomes;
    for (const bool ahead : {false, true}) {
      const std::string path = folder.file(std::string(ahead ? "ahead-" : "direct-") + c.name + ".sqlite");
      std::filesystem::copy_file(pristine, path);
      Gate gate;
      {
        foundation::LogCapture log;
        auto store = openLibrary(path, FaultVfs::kName);
        ObjectContext& context = store->viewContext();
        if (c.before) c.before(context);
        if (ahead && c.opener) {
          context.readAhead(readAhead, c.opener(path, gate));
        } else if (ahead) {
          store->readAhead(readAhead);
        }
        if (!c.late) context.awaitReadAhead();
        if (c.between) c.between(context, path);
        outcomes.push_back(outcomeOf(context, c.fetch));
        EXPECT_EQ(context.readAheadFetchCount(), ahead ? c.served : 0u) << c.name;
        FaultVfs::instance().reset();
        gate.opening.set_value();
      }
    }
    EXPECT_EQ(outcomes[1], outcomes[0]) << c.name;
    EXPECT_FALSE(outcomes[0].objects.empty() && !outcomes[0].failed) << c.name;
  }
}

// Work that must not hold the main thread asks whether a fetch would wait for rows still read ahead:
// it is told so at once, or after the bounded wait it asked for, never held longer; once the worker
// has read them the fetch takes them. A fetch that would not take rows read ahead never waits.
TEST(ReadAheadTest, AFetchWhoseRowsAreStillReadAheadIsToldSoWithoutWaitingForThem) {
  TemporaryFolder folder;
  const std::string path = folder.file("library.sqlite");
  fillLibrary(path);
  FetchRequest limited = authorsByName(false);
  limited.fetchLimit = 3;
  struct Ask {
    const char* name;
    FetchRequest fetch;
    bool waits; ///< while the worker has not read its rows
  };
  const std::vector<Ask> asks{
      {"a fetch read ahead", authorsByName(false), true},
      {"its prefetch read ahead too", authorsWithBooks(), true},
      {"a fetch read ahead later on", booksWithTags(), true},
      {"another order", authorsByName(true), false},
      {"a limited fetch", limited, false},
      {"an entity not read ahead", FetchRequest{"Tag"}, false},
  };
  constexpr std::chrono::milliseconds kAskedWait{30};
  Gate gate;
  auto store = openLibrary(path);
  ObjectContext& context = store->viewContext();
  context.readAhead({authorsWithBooks(), booksWithTags()}, [path, opened = gate.opened] {
    opened.wait();
    return SqliteDatabase::openReadOnly(path);
  });
  for (const Ask& ask : asks) {
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(context.awaitRowsReadAhead(ask.fetch, std::chrono::microseconds{0}), !ask.waits) << ask.name;
    EXPECT_EQ(context.awaitRowsReadAhead(ask.fetch, kAskedWait), !ask.waits) << ask.name;
    EXPECT_LT(std::chrono::steady_clock::now() - start, 20 * kAskedWait) << ask.name;
  }
  gate.opening.set_value();
  for (const Ask& ask : asks)
    EXPECT_TRUE(context.awaitRowsReadAhead(ask.fetch, std::chrono::seconds{60})) << ask.name;
  const Outcome ahead = outcomeOf(context, authorsWithBooks());
  EXPECT_EQ(context.readAheadFetchCount(), 2u);
  auto direct = openLibrary(path);
  EXPECT_EQ(ahead, outcomeOf(direct->viewContext(), authorsWithBooks()));
}

// The rows are read at the share of the thread that asked for them, which may wait for them: at a
// lower one, a busy program on the same core would have the processor all the while it waits.
TEST(ReadAheadTest, RowsAreReadAtTheShareOfTheThreadThatMayWaitForThem) {
  TemporaryFolder folder;
  const std::string path = folder.file("library.sqlite");
  fillLibrary(path);
  const auto priorityOfThisThread = [] { return getpriority(PRIO_PROCESS, static_cast<id_t>(gettid())); };
  const int asking = priorityOfThisThread();
  std::promise<int> reading;
  auto store = openLibrary(path);
  ObjectContext& context = store->viewContext();
  context.readAhead({authorsByName(false)}, [path, &reading, &priorityOfThisThread] {
    reading.set_value(priorityOfThisThread());
    return SqliteDatabase::openReadOnly(path);
  });
  EXPECT_EQ(reading.get_future().get(), asking);
  context.awaitReadAhead();
  EXPECT_EQ(priorityOfThisThread(), asking);
}

// A change in memory makes the rows read ahead answer no more: nothing is waited for.
TEST(ReadAheadTest, AFetchAfterAnUnsavedChangeDoesNotWaitForRowsReadAhead) {
  TemporaryFolder folder;
  const std::string path = folder.file("library.sqlite");
  fillLibrary(path);
  Gate gate;
  auto store = openLibrary(path);
  ObjectContext& context = store->viewContext();
  context.readAhead({authorsByName(false)}, [path, opened = gate.opened] {
    opened.wait();
    return SqliteDatabase::openReadOnly(path);
  });
  EXPECT_FALSE(context.awaitRowsReadAhead(authorsByName(false), std::chrono::microseconds{0}));
  ASSERT_TRUE(context.insert<Author>()->setName(std::string("Author 99")).ok());
  EXPECT_TRUE(context.awaitRowsReadAhead(authorsByName(false), std::chrono::microseconds{0}));
  gate.opening.set_value();
}

/// A read ahead of numbers, each through the SQL function `watched`, watched from its reading
/// thread: at the first number it waits, when the program's thread is to wait for the rows, until
/// that thread sleeps in its wait; from then to the last number every look at the reading thread's
/// turn finds it over, by the clock the test runs, and the turns it gives back are counted.
struct WatchedRead {
  static constexpr int kNumbers = 3000;

  const pid_t program = gettid();
  bool programWaits = true;
  std::atomic<bool> reading{false};
  std::atomic<bool> turnsOver{false};
  std::atomic<bool> lastRead{false};
  std::chrono::steady_clock::time_point overSince;
  std::atomic<std::int64_t> ticks{0};
  std::uint64_t givenBackBefore = 0;
  std::atomic<std::uint64_t> givenBack{0};
};

WatchedRead* watchedRead = nullptr;

void watchNumber(sqlite3_context* result, int, sqlite3_value** values) {
  const std::int64_t number = sqlite3_value_int64(values[0]);
  WatchedRead& watched = *watchedRead;
  if (number == 1) {
    watched.reading = true;
    if (watched.programWaits)
      while (!threadSleeps(watched.program))
        std::this_thread::yield();
    watched.givenBackBefore = foundation::turnsGivenBack();
    watched.overSince = std::chrono::steady_clock::now();
    watched.turnsOver = true;
  }
  if (number == WatchedRead::kNumbers) {
    watched.turnsOver = false;
    watched.givenBack = foundation::turnsGivenBack() - watched.givenBackBefore;
    watched.lastRead = true;
  }
  sqlite3_result_int64(result, number);
}

/// Each reading a second after the one before once the turns are to be over: every look finds the
/// turn over.
std::chrono::steady_clock::time_point watchedClock() {
  WatchedRead* watched = watchedRead;
  if (watched == nullptr || !watched->turnsOver) return std::chrono::steady_clock::now();
  return watched->overSince + std::chrono::seconds{++watched->ticks};
}

// While the program's thread waits for rows read ahead (taking them, awaiting their read or every
// read), the reading thread keeps the processor at the end of each short turn: giving it back would
// hand it to whatever else is ready on its core while the program waits. When the program does not
// wait, it gives the processor back.
TEST(ReadAheadTest, TheReadingThreadKeepsTheProcessorWhileTheProgramWaitsForItsRows) {
  struct Wait {
    const char* name;
    /// None: the program does not wait while the rows are read.
    std::function<void(ReadAhead&)> wait;
  };
  const std::vector<Wait> waits{
      {"taking the rows", [](ReadAhead& ahead) { EXPECT_TRUE(ahead.take(0)); }},
      {"awaiting their read",
       [](ReadAhead& ahead) { EXPECT_TRUE(ahead.awaitRead(0, std::chrono::hours{1})); }},
      {"awaiting every read", [](ReadAhead& ahead) { ahead.awaitReads(); }},
      {"not waiting", nullptr},
  };
  const ReadAhead::Read numbers{
      .sql = "WITH RECURSIVE n(k) AS (SELECT 1 UNION ALL SELECT k + 1 FROM n WHERE k < " +
             std::to_string(WatchedRead::kNumbers) + ") SELECT k, watched(k) FROM n",
      .shape = {.properties = 1, .targets = {{.property = 0}}}};
  for (const Wait& each : waits) {
    SCOPED_TRACE(each.name);
    WatchedRead watched;
    watched.programWaits = static_cast<bool>(each.wait);
    watchedRead = &watched;
    foundation::testing::setShortTurnClock(watchedClock);
    {
      ReadAhead ahead(
          [] {
            auto database = SqliteDatabase::open(":memory:", {});
            if (database)
              sqlite3_create_function((*database)->handle(), "watched", 1, SQLITE_UTF8, nullptr, watchNumber,
                                      nullptr, nullptr);
            return database;
          },
          {numbers});
      // The program's thread stays ready until it waits: it sleeps nowhere else.
      while (!watched.reading)
        std::this_thread::yield();
      if (each.wait) {
        each.wait(ahead);
      } else {
        while (!watched.lastRead)
          std::this_thread::yield();
      }
      ahead.awaitReads();
    }
    foundation::testing::setShortTurnClock(nullptr);
    watchedRead = nullptr;
    ASSERT_TRUE(watched.lastRead);
    if (each.wait)
      EXPECT_EQ(watched.givenBack, 0u);
    else
      EXPECT_GT(watched.givenBack, 0u);
  }
}

} // namespace
} // namespace platform::store
