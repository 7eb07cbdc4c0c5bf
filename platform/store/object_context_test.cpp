/*
 * Drives an object context through a small library model and checks that the objects in memory,
 * the results of fetches and the SQLite file tell the same story. A test typically inserts or
 * changes objects, looks at both sides of a relationship, saves, and where storage matters opens
 * the file again in a new container to see what was written. One fixture runs on an in-memory
 * store, one deletes a single object out of a fully linked graph, and one puts failing reads or
 * another connection's write lock under the store. Tests hold plain pointers handed out by a
 * context, so after reopening they fetch their objects again.
 */
#include "platform/store/object_context.h"

#include "platform/foundation/log.h"
#include "platform/store/persistent_container.h"
#include "platform/store/testing/fault_vfs.h"
#include "platform/store/testing/library_model.h"
#include "platform/store/testing/write_lock.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <map>
#include <set>
#include <thread>
#include <tuple>

namespace platform::store {
namespace {

using namespace testing;

// GoogleTest builds a new fixture object for each test, so each starts with an empty store of its
// own. Tests that need a file open a second container beside this one and leave this one unused.
class ObjectContextTest : public ::testing::Test {
protected:
  // Must stay declared before the context below: members are initialised in order of declaration,
  // and the context is a reference taken from this container.
  std::unique_ptr<PersistentContainer> container = openLibrary(":memory:");
  ObjectContext& context = container->viewContext();

  // Covers the fixture's own context alone. A test that works on another container has to call
  // isConsistent() on that one itself.
  void TearDown() override { EXPECT_TRUE(context.isConsistent()); }

  // A failed fetch is recorded as a test failure and then answered with an empty list, because a
  // fatal assertion cannot be used in a function that returns a value. Callers that go on to use
  // front() count on a match being there.
  template <class T>
  std::vector<T*> fetchAll(std::optional<Predicate> predicate = std::nullopt) {
    FetchRequest request{std::string(T::entityName())};
    request.predicate = std::move(predicate);
    auto result = context.fetch<T>(request);
    EXPECT_TRUE(result.ok()) << (result.ok() ? "" : result.error().message);
    return result.ok() ? *result : std::vector<T*>{};
  }

  // The author is left unsaved, so a test decides for itself when the insert reaches the store.
  Author* author(const std::string& name) {
    auto* made = context.insert<Author>();
    EXPECT_TRUE(made->setName(name).ok());
    return made;
  }
  // Without an author this still calls setAuthor(nullptr), so clearing a relationship that was
  // empty anyway has to succeed as well.
  Book* book(const std::string& title, Author* by = nullptr) {
    auto* made = context.insert<Book>();
    EXPECT_TRUE(made->setTitle(title).ok());
    EXPECT_TRUE(made->setAuthor(by).ok());
    return made;
  }
};

// Order and duplicates are lost in the set, so this suits unordered results whose titles differ:
// two untitled books would both show as a single "-".
template <class T>
std::set<std::string> titles(const std::vector<T*>& objects) {
  std::set<std::string> result;
  for (auto* object : objects)
    result.insert(object->title().value_or("-"));
  return result;
}

// Keeps order and duplicates, for ordered relationships, where a wrong position or a repeated
// member must show.
template <class T>
std::vector<std::string> orderedTitles(const std::vector<T*>& objects) {
  std::vector<std::string> result;
  for (auto* object : objects)
    result.push_back(object->title().value_or("-"));
  return result;
}

TEST_F(ObjectContextTest, NewObjectsHaveTheModelDefaults) {
  auto* made = context.insert<Author>();
  // Runs twice, on the object before it is saved and on the one the fetch returns afterwards, so a
  // default that exists in memory but is lost or altered by the save would be noticed.
  auto check = [](Author* a) {
    EXPECT_EQ(a->name(), std::nullopt);
    EXPECT_FALSE(a->isActive());
    EXPECT_EQ(a->order_(), 0);
    EXPECT_EQ(a->index(), 0);
    EXPECT_EQ(a->int_(), 0);
    EXPECT_EQ(a->rating(), 0.0);
    EXPECT_EQ(a->born(), std::nullopt);
    EXPECT_EQ(a->photo(), std::nullopt);
    EXPECT_EQ(a->biography(), std::nullopt);
    EXPECT_TRUE(a->isListed()); // declared with a default of its own
    EXPECT_EQ(a->publisher(), nullptr);
    EXPECT_TRUE(a->books().empty());
  };
  check(made);
  ASSERT_TRUE(context.save().ok());
  // Defaults are stored values, so predicates on them match.
  auto found = fetchAll<Author>(
      Predicate::format("isActive == NO AND order == 0 AND rating == 0 AND isListed == YES"));
  // Fatal, because front() on an empty vector is undefined.
  ASSERT_EQ(found.size(), 1u);
  check(found.front());
}

TEST_F(ObjectContextTest, TheIdentityMapGivesOneObjectPerRow) {
  auto* writer = author("Ada");
  book("One", writer);
  ASSERT_TRUE(context.save().ok());
  // The two fetches are compared by pointer, not by value: equal copies of the row would fail
  // here.
  auto first = fetchAll<Author>();
  auto second = fetchAll<Author>();
  ASSERT_EQ(first.size(), 1u);
  EXPECT_EQ(first.front(), writer);
  EXPECT_EQ(second.front(), writer);
  // The same rule seen through a relationship: following the book's author leads to the object
  // that was inserted, not to a second one for the same row.
  EXPECT_EQ(fetchAll<Book>().front()->author(), writer);
}

TEST_F(ObjectContextTest, FetchSeesUnsavedInsertsChangesAndDeletions) {
  auto* kept = book("Kept");
  auto* renamed = book("Before");
  auto* removed = book("Removed");
  // The save gives the later edits a stored row to differ from. Without it the three books would
  // all be plain inserts and the test would say nothing about changed or deleted rows.
  ASSERT_TRUE(context.save().ok());

  book("Inserted");
  EXPECT_TRUE(renamed->setTitle("After").ok());
  ASSERT_TRUE(context.deleteObject(removed).ok());
  EXPECT_EQ(titles(fetchAll<Book>()), (std::set<std::string>{"Kept", "After", "Inserted"}));
  auto titled = [](const char* title) {
    return Predicate::compare(Book::Key::title, Predicate::Comparison::equal, title);
  };
  // The predicate has to match the new, unsaved title and still resolve to the object already in
  // memory.
  EXPECT_EQ(fetchAll<Book>(titled("After")).front(), renamed);
  EXPECT_TRUE(fetchAll<Book>(titled("Removed")).empty());
  // The row was saved as "Before", so a match here would mean the predicate was tested against the
  // saved value instead of the current one.
  EXPECT_TRUE(fetchAll<Book>(titled("Before")).empty());
  // Changes made after a fetch are seen by the next one.
  EXPECT_TRUE(kept->setTitle("Kept 2").ok());
  EXPECT_EQ(titles(fetchAll<Book>()), (std::set<std::string>{"Kept 2", "After", "Inserted"}));
}

// A fetch in parts, each after the last one's key, gives what one fetch gives, in the order of the
// keys, unsaved inserts and deletions included, with or without a predicate (whose "or" the key's
// condition does not split).
TEST_F(ObjectContextTest, AFetchInPartsAfterTheLastKeyGivesWhatOneFetchGives) {
  // Gives "Odd 0", "Odd 3" and "Odd 6", with "Book 1", "Book 2", "Book 4" and "Book 5" between
  // them, so the matches of the second case have gaps in their keys.
  for (int n = 0; n < 7; ++n)
    book(n % 3 == 0 ? "Odd " + std::to_string(n) : "Book " + std::to_string(n));
  ASSERT_TRUE(context.save().ok());
  std::vector<Book*> stored = fetchAll<Book>();
  // Leaves six stored books, and the unsaved one below makes seven. Without a predicate the parts
  // then hold 2, 2, 2 and 1 books. The deletion sits among the keys, where a part must step over
  // it without coming up short.
  ASSERT_TRUE(context.deleteObject(stored[1]).ok());
  book("Unsaved");
  const auto titled = [](const char* title) {
    return Predicate::compare(Book::Key::title, Predicate::Comparison::contains, title);
  };
  const struct Case {
    const char* name;
    std::optional<Predicate> predicate;
  } cases[] = {
      {"every book", std::nullopt},
      {"an either-or", titled("Odd") || titled("Unsaved")},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    std::vector<Book*> inParts;
    // Relies on keys being greater than 0, so that the first part starts at the lowest one.
    for (std::int64_t after = 0;;) {
      FetchRequest part{"Book"};
      part.predicate = test.predicate;
      part.fetchLimit = 2;
      part.keysAfter = after;
      auto read = context.fetch<Book>(part);
      ASSERT_TRUE(read.ok());
      inParts.insert(inParts.end(), read->begin(), read->end());
      // A part below the limit is the last. When the total is a multiple of the limit, one more
      // read comes back empty: four matches are read as 2, 2 and 0.
      if (read->size() < 2) break;
      // Has to follow the check above, since back() needs at least one book, and an empty part
      // ends the loop there.
      after = read->back()->primaryKey();
    }
    std::vector<Book*> whole = fetchAll<Book>(test.predicate);
    // The whole fetch asks for no order, so it is put in key order here before the comparison.
    // Comparing pointers works because both ways of fetching return the same object for a row.
    std::ranges::sort(whole, {}, &Book::primaryKey);
    EXPECT_EQ(inParts, whole);
    EXPECT_TRUE(std::ranges::is_sorted(inParts, {}, &Book::primaryKey));
  }
}

TEST_F(ObjectContextTest, ToOneAndToManySidesStayInStep) {
  auto* ada = author("Ada");
  auto* bea = author("Bea");
  auto* novel = book("Novel", ada);
  EXPECT_EQ(ada->books(), std::vector<Book*>{novel});

  // A to-one side holds a single owner, so one call has to update three places: the book, Bea's
  // set and Ada's set.
  EXPECT_TRUE(novel->setAuthor(bea).ok()); // reassigning removes it from the old owner
  EXPECT_TRUE(ada->books().empty());
  EXPECT_EQ(bea->books(), std::vector<Book*>{novel});

  // The second call finds the book already a member and must succeed without listing it twice.
  EXPECT_TRUE(ada->addToBooks(novel).ok()); // adding from the set side moves it too, and only once
  EXPECT_TRUE(ada->addToBooks(novel).ok());
  EXPECT_EQ(novel->author(), ada);
  EXPECT_EQ(ada->books(), std::vector<Book*>{novel});
  EXPECT_TRUE(bea->books().empty());

  // Removing from the set side has to clear the book's own reference too, as the next check shows.
  EXPECT_TRUE(ada->removeFromBooks(novel).ok());
  EXPECT_EQ(novel->author(), nullptr);
  EXPECT_TRUE(ada->books().empty());
  EXPECT_TRUE(context.isConsistent());
}

// Covers one-to-one (profile), many-to-one (author) and many-to-many (tags) in a single graph.
TEST_F(ObjectContextTest, RelationshipSidesAgreeAfterReloadingFromTheFile) {
  TemporaryFolder folder;
  std::string path = folder.file("library.sqlite");
  {
    auto store = openLibrary(path);
    auto& files = store->viewContext();
    auto* ada = files.insert<Author>();
    EXPECT_TRUE(ada->setName("Ada").ok());
    auto* profile = files.insert<Profile>();
    EXPECT_TRUE(profile->setHandle("@ada").ok());
    EXPECT_TRUE(ada->setProfile(profile).ok());
    auto* novel = files.insert<Book>();
    EXPECT_TRUE(novel->setTitle("Novel").ok());
    EXPECT_TRUE(novel->setAuthor(ada).ok());
    auto* tag = files.insert<Tag>();
    EXPECT_TRUE(tag->setName("fiction").ok());
    EXPECT_TRUE(novel->addToTags(tag).ok());
    ASSERT_TRUE(files.save().ok());
  }
  // The first container was destroyed with the block above, so the answers below can come from the
  // file alone and not from objects still in memory.
  auto store = openLibrary(path);
  auto& files = store->viewContext();
  FetchRequest request{"Tag"};
  auto tags = files.fetch<Tag>(request);
  ASSERT_TRUE(tags.ok());
  ASSERT_EQ(tags->size(), 1u);
  // The walk starts at the tag and reaches the book, author and profile through relationships, so
  // those are loaded by following links and not by fetches of their own.
  Tag* tag = tags->front();
  ASSERT_EQ(tag->books().size(), 1u);
  Book* novel = tag->books().front();
  EXPECT_EQ(novel->tags(), std::vector<Tag*>{tag});
  // Fatal, as the following lines dereference the author.
  ASSERT_NE(novel->author(), nullptr);
  EXPECT_EQ(novel->author()->name(), "Ada");
  EXPECT_EQ(novel->author()->books(), std::vector<Book*>{novel});
  ASSERT_NE(novel->author()->profile(), nullptr);
  // Goes from author to profile and back. Both ends of the one-to-one link must agree and lead to
  // the same author object.
  EXPECT_EQ(novel->author()->profile()->author(), novel->author());
  EXPECT_TRUE(files.isConsistent());
}

TEST_F(ObjectContextTest, UnloadedSidesReadFromTheFileSeeUnsavedChanges) {
  TemporaryFolder folder;
  std::string path = folder.file("library.sqlite");
  {
    auto store = openLibrary(path);
    auto& files = store->viewContext();
    auto* ada = files.insert<Author>();
    EXPECT_TRUE(ada->setName("Ada").ok());
    EXPECT_TRUE(files.insert<Author>()->setName("Bea").ok());
    for (const auto* title : {"One", "Two", "Three"}) {
      auto* made = files.insert<Book>();
      EXPECT_TRUE(made->setTitle(std::string(title)).ok());
      EXPECT_TRUE(made->setAuthor(ada).ok());
    }
    EXPECT_TRUE(files.insert<Tag>()->setName("fiction").ok());
    ASSERT_TRUE(files.save().ok());
  }
  auto store = openLibrary(path);
  auto& files = store->viewContext();
  // The pointer argument exists to let T be deduced, which is why callers pass a cast null
  // pointer; its value is unused. The result is null both when the fetch fails and when nothing
  // matches.
  auto first = [&]<class T>(T*, const char* format) {
    FetchRequest request{std::string(T::entityName())};
    request.predicate = Predicate::format(format);
    auto fetched = files.fetch<T>(request);
    return fetched.ok() && !fetched->empty() ? fetched->front() : nullptr;
  };
  Book* one = first(static_cast<Book*>(nullptr), "title == 'One'");
  Author* bea = first(static_cast<Author*>(nullptr), "name == 'Bea'");
  ASSERT_TRUE(one && bea);
  EXPECT_TRUE(one->setAuthor(bea).ok()); // neither author's set has been read yet
  Tag* tag = first(static_cast<Tag*>(nullptr), "TRUEPREDICATE");
  ASSERT_NE(tag, nullptr);
  // The tag's set is also unread here, so the addition has to be combined with whatever the file
  // holds when the set is first loaded.
  EXPECT_TRUE(tag->addToBooks(one).ok());
  Author* ada = first(static_cast<Author*>(nullptr), "name == 'Ada'");
  ASSERT_NE(ada, nullptr);
  // The file still lists One, Two and Three under Ada. Reading her set now must take out the book
  // moved in memory, leaving two, while Bea's stored set is empty and must gain it.
  EXPECT_EQ(titles(ada->books()), (std::set<std::string>{"Two", "Three"}));
  EXPECT_EQ(titles(bea->books()), std::set<std::string>{"One"});
  EXPECT_EQ(one->tags(), std::vector<Tag*>{tag});
  EXPECT_TRUE(files.isConsistent());
}

TEST_F(ObjectContextTest, ManyToManyAndOneToOneKeepBothSides) {
  auto* novel = book("Novel");
  auto* essay = book("Essay");
  auto* tag = context.insert<Tag>();
  // The first link is made from the book's side and the next from the tag's, since both directions
  // have to end in the same membership.
  EXPECT_TRUE(novel->addToTags(tag).ok());
  EXPECT_TRUE(tag->addToBooks(essay).ok());
  EXPECT_TRUE(tag->addToBooks(essay).ok());
  EXPECT_EQ(titles(tag->books()), (std::set<std::string>{"Novel", "Essay"}));
  EXPECT_EQ(essay->tags(), std::vector<Tag*>{tag});
  EXPECT_TRUE(tag->removeFromBooks(novel).ok());
  EXPECT_TRUE(novel->tags().empty());

  auto* ada = author("Ada");
  auto* bea = author("Bea");
  auto* profile = context.insert<Profile>();
  EXPECT_TRUE(ada->setProfile(profile).ok());
  EXPECT_TRUE(bea->setProfile(profile).ok()); // a one-to-one partner leaves its previous partner
  EXPECT_EQ(ada->profile(), nullptr);
  EXPECT_EQ(profile->author(), bea);
  // The same takeover started from the other end: the profile leaves Bea, and both authors' sides
  // follow.
  EXPECT_TRUE(profile->setAuthor(ada).ok());
  EXPECT_EQ(bea->profile(), nullptr);
  EXPECT_EQ(ada->profile(), profile);
  ASSERT_TRUE(context.save().ok());
}

TEST_F(ObjectContextTest, OrderedToManyKeepsInsertionOrderThroughSaveAndReopen) {
  TemporaryFolder folder;
  std::string path = folder.file("library.sqlite");
  // Not alphabetical, so a list that came back sorted by title would not pass.
  std::vector<std::string> expected{"C", "A", "D", "B"};
  {
    auto store = openLibrary(path);
    auto& files = store->viewContext();
    auto* novel = files.insert<Book>();
    EXPECT_TRUE(novel->setTitle("Novel").ok());
    auto* other = files.insert<Book>();
    EXPECT_TRUE(other->setTitle("Other").ok());
    for (const auto* title : {"C", "A", "X", "D", "B"}) {
      auto* chapter = files.insert<Chapter>();
      EXPECT_TRUE(chapter->setTitle(std::string(title)).ok());
      EXPECT_TRUE(novel->addToChapters(chapter).ok());
    }
    // Index 2 is "X", added third. Taking it from the middle checks that the remaining four close
    // up in their old order.
    Chapter* moved = novel->chapters()[2];
    EXPECT_TRUE(moved->setBook(other).ok()); // leaves the middle of the old list
    EXPECT_EQ(orderedTitles(novel->chapters()), expected);
    EXPECT_EQ(orderedTitles(other->chapters()), std::vector<std::string>{"X"});

    auto* shelf = files.insert<Shelf>();
    // The shelf gets "Other" first although "Novel" was created first. A list rebuilt in order of
    // creation or of key would come back as Novel, Other and fail after the reopen.
    EXPECT_TRUE(shelf->addToBooks(other).ok());
    EXPECT_TRUE(shelf->addToBooks(novel).ok());
    ASSERT_TRUE(files.save().ok());
  }
  auto store = openLibrary(path);
  auto& files = store->viewContext();
  auto books = files.fetch<Book>(FetchRequest{"Book"});
  ASSERT_TRUE(books.ok());
  // The fetch names no order, so either of the two books may come first and the title decides.
  Book* novel = books->at(0)->title() == "Novel" ? books->at(0) : books->at(1);
  EXPECT_EQ(orderedTitles(novel->chapters()), expected);
  auto shelves = files.fetch<Shelf>(FetchRequest{"Shelf"});
  ASSERT_TRUE(shelves.ok());
  EXPECT_EQ(orderedTitles(shelves->front()->books()), (std::vector<std::string>{"Other", "Novel"}));
  EXPECT_TRUE(files.isConsistent());
}

TEST_F(ObjectContextTest, SettingAWholeSetReplacesItsMembersOnBothSides) {
  auto* novel = book("Novel");
  auto* other = book("Other");
  std::vector<Chapter*> chapters;
  for (const auto* title : {"A", "B", "C", "D"}) {
    chapters.push_back(context.insert<Chapter>());
    EXPECT_TRUE(chapters.back()->setTitle(std::string(title)).ok());
  }
  // "D" starts out in another book, so setting the whole list below has to take a member from its
  // present owner.
  EXPECT_TRUE(other->addToChapters(chapters[3]).ok());
  EXPECT_TRUE(
      novel->setChapters({chapters[2], chapters[0], chapters[3], chapters[0]}).ok()); // duplicates count once
  EXPECT_EQ(orderedTitles(novel->chapters()), (std::vector<std::string>{"C", "A", "D"}));
  EXPECT_TRUE(other->chapters().empty()); // "D" moved over
  // Swaps the list C, A, D for B, C: "B" joins, "A" and "D" leave, and "C" stays but moves from
  // first place to second.
  EXPECT_TRUE(novel->setChapters({chapters[1], chapters[2]}).ok());
  EXPECT_EQ(orderedTitles(novel->chapters()), (std::vector<std::string>{"B", "C"}));
  EXPECT_EQ(chapters[0]->book(), nullptr);
  EXPECT_EQ(chapters[1]->book(), novel);

  auto* fiction = context.insert<Tag>();
  auto* poetry = context.insert<Tag>();
  EXPECT_TRUE(novel->setTags({fiction, poetry}).ok());
  // Replacing a many-to-many set has to drop this book from the removed tag's side, while the tag
  // that stays keeps one entry and not two.
  EXPECT_TRUE(novel->setTags({poetry}).ok());
  EXPECT_EQ(novel->tags(), std::vector<Tag*>{poetry});
  EXPECT_TRUE(fiction->books().empty());
  EXPECT_EQ(poetry->books(), std::vector<Book*>{novel});
  // An empty list is a valid new value and clears the relationship on both sides.
  EXPECT_TRUE(novel->setTags({}).ok());
  EXPECT_TRUE(poetry->books().empty());
  ASSERT_TRUE(context.save().ok());
}

TEST_F(ObjectContextTest, DeletedHandlesAnswerEmptyValues) {
  auto* ada = author("Ada");
  // Set away from the default so that reading 0 after the deletion, further down, shows the value
  // is gone and not merely untouched.
  EXPECT_TRUE(ada->setOrder(7).ok());
  auto* novel = book("Novel", ada);
  auto* publisher = context.insert<Publisher>();
  ASSERT_TRUE(context.save().ok());
  ASSERT_TRUE(context.deleteObject(novel).ok());
  // The first pass sees the deletion before it is saved, the second after, when the row has left
  // the store. The handle must answer alike both times.
  for (int pass = 0; pass < 2; ++pass) {
    EXPECT_TRUE(novel->isDeleted());
    EXPECT_EQ(novel->title(), std::nullopt);
    // The answer for a deleted book's edition is 1 and not 0, so an empty value is not simply zero
    // for this attribute.
    EXPECT_EQ(novel->edition(), 1);
    EXPECT_EQ(novel->author(), nullptr);
    EXPECT_TRUE(novel->chapters().empty());
    EXPECT_TRUE(novel->setTitle("ignored").ok()); // writes to a deleted object change nothing
    EXPECT_TRUE(novel->setAuthor(ada).ok());
    // Here the living object is the one written to. Adding a deleted book must leave its set
    // empty, or a save would store a link to a row that is gone.
    EXPECT_TRUE(ada->addToBooks(novel).ok());
    EXPECT_TRUE(ada->books().empty());
    ASSERT_TRUE(context.save().ok()); // and the handle stays usable after the save
  }
  // As with the order above: set to false first, so the true read after the deletion cannot be a
  // leftover of the stored value.
  EXPECT_TRUE(ada->setIsListed(false).ok());
  ASSERT_TRUE(context.deleteObject(ada).ok());
  EXPECT_EQ(ada->order_(), 0);
  EXPECT_TRUE(ada->isListed());
  // A write through a deleted object reports success but must not reach the living object at the
  // other end.
  EXPECT_TRUE(ada->setPublisher(publisher).ok());
  EXPECT_TRUE(publisher->authors().empty());
  EXPECT_TRUE(context.deleteObject(ada).ok()); // deleting twice is harmless
}

// Surviving objects can be named by their entity because the graph holds exactly one object of
// each.
struct DeleteCase {
  const char* deleted;
  // A refused deletion must leave the graph whole, so such a case lists every entity as remaining.
  bool refused;
  std::set<std::string> remaining; // the objects that survive, by entity name
};

// One object of every entity, linked by every relationship of the model; deleted either while the
// objects are in memory or after a reopen, when the related sets must first be read from the file.
class DeleteRuleTest : public ::testing::TestWithParam<std::tuple<DeleteCase, bool>> {
protected:
  void SetUp() override {
    {
      auto store = openLibrary(path);
      ObjectContext& context = store->viewContext();
      auto* publisher = context.insert<Publisher>();
      auto* ada = context.insert<Author>();
      EXPECT_TRUE(ada->setPublisher(publisher).ok());
      EXPECT_TRUE(ada->setProfile(context.insert<Profile>()).ok());
      auto* novel = context.insert<Book>();
      EXPECT_TRUE(novel->setAuthor(ada).ok());
      EXPECT_TRUE(novel->addToChapters(context.insert<Chapter>()).ok());
      EXPECT_TRUE(novel->addToTags(context.insert<Tag>()).ok());
      EXPECT_TRUE(context.insert<Shelf>()->addToBooks(novel).ok());
      ASSERT_TRUE(context.save().ok());
      // The second parameter picks the state of memory. When it is false the store outlives the
      // block and its loaded objects stay. When it is true the store is destroyed at the end of
      // the block and the graph is opened afresh from the file.
      if (!std::get<1>(GetParam())) {
        container = std::move(store);
        for (const auto* entity : kEntities)
          objects[entity] = only(entity);
        return;
      }
    }
    // Fetching one object per entity here loads the objects, while their related sets are left for
    // the delete rules to read.
    container = openLibrary(path);
    for (const auto* entity : kEntities)
      objects[entity] = only(entity);
  }

  // Checks that there is exactly one row as well as finding it, since the test identifies objects
  // by entity name alone.
  ManagedObject* only(const std::string& entity) {
    auto fetched = container->viewContext().fetch(FetchRequest{entity});
    EXPECT_TRUE(fetched.ok() && fetched->size() == 1) << entity;
    return fetched.ok() && !fetched->empty() ? fetched->front() : nullptr;
  }

  // Asks through fetches, so before a save it shows what the context believes and, after a reopen,
  // what the file holds. The test uses it for both.
  std::set<std::string> storedEntities() {
    std::set<std::string> stored;
    for (const auto* entity : kEntities) {
      auto fetched = container->viewContext().fetch(FetchRequest{entity});
      EXPECT_TRUE(fetched.ok());
      if (fetched.ok() && !fetched->empty()) stored.insert(entity);
    }
    return stored;
  }

  // Setup and the stored check both walk this list, so an entity added to the model goes unchecked
  // until it is named here and in the cases.
  static constexpr const char* kEntities[] = {"Publisher", "Author", "Profile", "Book",
                                              "Chapter",   "Tag",    "Shelf"};
  TemporaryFolder folder;
  // Initialised from the folder, which therefore has to be declared first.
  std::string path = folder.file("library.sqlite");
  // Declared after the folder and so destroyed before it, which closes the store while the folder
  // object still exists.
  std::unique_ptr<PersistentContainer> container;
  // These belong to the context of the present container and are not used once the test has put
  // another container in its place.
  std::map<std::string, ManagedObject*> objects;
};

TEST_P(DeleteRuleTest, AppliesTheRulesAtDeleteTime) {
  const DeleteCase& testCase = std::get<0>(GetParam());
  ObjectContext& context = container->viewContext();
  foundation::Status status = context.deleteObject(objects.at(testCase.deleted));
  EXPECT_EQ(!status.ok(), testCase.refused);
  std::set<std::string> remaining;
  // Reads the flag through handles of objects that were just deleted, which the context keeps
  // valid.
  for (const auto& [name, object] : objects) {
    if (!object->isDeleted()) remaining.insert(name);
  }
  EXPECT_EQ(remaining, testCase.remaining);
  // Survivors no longer point at deleted objects.
  auto* ada = static_cast<Author*>(objects["Author"]);
  auto* novel = static_cast<Book*>(objects["Book"]);
  // A relationship of a surviving object must be empty exactly when the object at its other end
  // was deleted. Comparing the two catches both a link left dangling and one cut without need.
  auto gone = [&](const char* entity) { return objects[entity]->isDeleted(); };
  // For example, deleting the tag must leave the novel with no tags but with its author, shelf and
  // chapter. When the publisher's deletion is refused, nothing is gone and all four links must
  // still be there.
  if (!novel->isDeleted()) {
    EXPECT_EQ(novel->author() == nullptr, gone("Author"));
    EXPECT_EQ(novel->tags().empty(), gone("Tag"));
    EXPECT_EQ(novel->shelves().empty(), gone("Shelf"));
    EXPECT_EQ(novel->chapters().empty(), gone("Chapter"));
  }
  if (!ada->isDeleted()) {
    EXPECT_EQ(ada->books().empty(), gone("Book"));
    EXPECT_EQ(ada->profile() == nullptr, gone("Profile"));
    EXPECT_EQ(ada->publisher() == nullptr, gone("Publisher"));
  }
  if (!gone("Tag")) {
    EXPECT_EQ(static_cast<Tag*>(objects["Tag"])->books().empty(), gone("Book"));
  }
  if (!gone("Shelf")) {
    EXPECT_EQ(static_cast<Shelf*>(objects["Shelf"])->books().empty(), gone("Book"));
  }
  EXPECT_TRUE(context.isConsistent());
  // The deletion is not saved yet, so this fails if the context marks objects deleted while its
  // fetches still return their rows.
  EXPECT_EQ(storedEntities(), testCase.remaining); // fetches agree before the save
  ASSERT_TRUE(context.save().ok());
  // The new container is opened before the assignment destroys the old one. From here the context
  // reference and the pointers in objects belong to a container that no longer exists.
  container = openLibrary(path);
  EXPECT_EQ(storedEntities(), testCase.remaining); // and the file after it
  EXPECT_EQ(integrityCheck(path), "ok");
}

// Seven deletions, each with both memory states, give 14 tests.
INSTANTIATE_TEST_SUITE_P(
    Rules, DeleteRuleTest,
    ::testing::Combine(
        ::testing::Values(
            // deny: refused while the publisher has authors, and nothing changes
            DeleteCase{
                "Publisher", true, {"Publisher", "Author", "Profile", "Book", "Chapter", "Tag", "Shelf"}},
            // cascade to the books, their chapters and the one-to-one profile
            DeleteCase{"Author", false, {"Publisher", "Tag", "Shelf"}},
            // cascade to the ordered chapters, nullify in the author, tags and shelves
            DeleteCase{"Book", false, {"Publisher", "Author", "Profile", "Tag", "Shelf"}},
            DeleteCase{"Profile", false, {"Publisher", "Author", "Book", "Chapter", "Tag", "Shelf"}},
            DeleteCase{"Chapter", false, {"Publisher", "Author", "Profile", "Book", "Tag", "Shelf"}},
            DeleteCase{"Tag", false, {"Publisher", "Author", "Profile", "Book", "Chapter", "Shelf"}},
            DeleteCase{"Shelf", false, {"Publisher", "Author", "Profile", "Book", "Chapter", "Tag"}}),
        ::testing::Bool()),
    [](const auto& info) {
      // GoogleTest needs unique names made of letters, digits and underscores. The author's case
      // with true becomes "AuthorAfterReopen".
      return std::string(std::get<0>(info.param).deleted) +
             (std::get<1>(info.param) ? "AfterReopen" : "InMemory");
    });

TEST_F(ObjectContextTest, DenyAllowsTheDeletionOnceEmpty) {
  auto* publisher = context.insert<Publisher>();
  auto* ada = author("Ada");
  EXPECT_TRUE(ada->setPublisher(publisher).ok());
  // Nothing has been saved at this point, so the rule is applied to the relationship as it stands
  // in memory and not to stored rows.
  EXPECT_FALSE(context.deleteObject(publisher).ok());
  // Clearing the author's side empties the publisher's set, and that alone is enough to let the
  // same deletion through.
  EXPECT_TRUE(ada->setPublisher(nullptr).ok());
  EXPECT_TRUE(context.deleteObject(publisher).ok());
  ASSERT_TRUE(context.save().ok());
}

TEST_F(ObjectContextTest, HasChangesFollowsEditsAndSaves) {
  EXPECT_FALSE(context.hasChanges());
  EXPECT_TRUE(context.save().ok()); // nothing to save is not an error
  auto* ada = author("Ada");
  EXPECT_TRUE(context.hasChanges());
  ASSERT_TRUE(context.save().ok());
  EXPECT_FALSE(context.hasChanges());
  // Saving turns an insert into a stored object, so a later edit of it counts as a change to an
  // existing row.
  EXPECT_FALSE(ada->isInserted());
  EXPECT_TRUE(ada->setName("Ada").ok()); // the same value is no change
  EXPECT_FALSE(context.hasChanges());
  EXPECT_TRUE(ada->setName("Bea").ok());
  EXPECT_TRUE(context.hasChanges());
  ASSERT_TRUE(context.save().ok());
  // The edits were saved just before, so the pending deletion is the sole thing that can make
  // hasChanges() true here.
  ASSERT_TRUE(context.deleteObject(ada).ok());
  EXPECT_TRUE(context.hasChanges());
}

TEST_F(ObjectContextTest, TheChangeStampMovesWithEveryChangeAndOnlyThen) {
  auto* ada = author("Ada");
  auto* dune = book("Dune");
  ASSERT_TRUE(context.save().ok());
  std::uint64_t stamp = context.changeStamp();
  // Compares with the last stamp seen and then moves that mark forward, so the next step is
  // measured from this one and not from the start of the test.
  const auto moved = [&](const char* what) {
    SCOPED_TRACE(what);
    const std::uint64_t now = context.changeStamp();
    EXPECT_NE(now, stamp);
    stamp = now;
  };
  // Reads, a save of nothing and a value set to what it was change nothing.
  (void)fetchAll<Author>();
  (void)ada->books();
  EXPECT_TRUE(context.save().ok());
  EXPECT_TRUE(ada->setName("Ada").ok());
  EXPECT_EQ(context.changeStamp(), stamp);
  // A different value from the stored "Ada", unlike the call two lines up that had to leave the
  // stamp as it was.
  EXPECT_TRUE(ada->setName("Bea").ok());
  moved("a value");
  ASSERT_TRUE(context.save().ok());
  EXPECT_EQ(context.changeStamp(), stamp); // the save writes what was already counted
  EXPECT_TRUE(dune->setAuthor(ada).ok());
  moved("a relationship");
  (void)author("Cy");
  moved("an insert");
  ASSERT_TRUE(context.deleteObject(dune).ok());
  moved("a deletion");
  const auto other = openLibrary(":memory:");
  // A new context must not begin at a value this one has already given out, or a stamp kept from
  // the old context could pass for a current one.
  EXPECT_NE(other->viewContext().changeStamp(), stamp);
}

TEST_F(ObjectContextTest, EachEntityKeepsTheStampOfItsOwnLastChange) {
  auto* ada = author("Ada");
  auto* dune = book("Dune");
  ASSERT_TRUE(context.save().ok());
  // Stamps are asked for by model entity, so the three descriptions are looked up once and reused
  // in each step.
  const ModelEntity& authors = *context.model().entityNamed(Author::entityName());
  const ModelEntity& books = *context.model().entityNamed(Book::entityName());
  const ModelEntity& publishers = *context.model().entityNamed(Publisher::entityName());
  // What changes, and whether each entity's stamp then moves: authors, books, publishers.
  const struct {
    const char* what;
    std::function<void()> change;
    // There is no flag for publishers, because no step may move their stamp, and the loop checks
    // that each time.
    bool authorsMove, booksMove;
  } cases[] = {
      {"a read", [&] { (void)fetchAll<Book>(); }, false, false},
      {"a book's title", [&] { EXPECT_TRUE(dune->setTitle("Emma").ok()); }, false, true},
      {"an author's name", [&] { EXPECT_TRUE(ada->setName("Bea").ok()); }, true, false},
      {"a value set to what it was", [&] { EXPECT_TRUE(ada->setName("Bea").ok()); }, false, false},
      {"an inserted author", [&] { (void)author("Cy"); }, true, false},
      {"a deleted book", [&] { EXPECT_TRUE(context.deleteObject(dune).ok()); }, false, true},
  };
  // The steps run in order and build on each other. "Bea" counts as no change in the fourth step
  // because the third has set it, and the book is deleted last because the second still renames
  // it.
  for (const auto& step : cases) {
    SCOPED_TRACE(step.what);
    // The stamps are read again before each step, so the comparisons measure that step alone.
    const std::uint64_t authorStamp = context.changeStamp(authors);
    const std::uint64_t bookStamp = context.changeStamp(books);
    const std::uint64_t publisherStamp = context.changeStamp(publishers);
    step.change();
    EXPECT_EQ(context.changeStamp(authors) != authorStamp, step.authorsMove);
    EXPECT_EQ(context.changeStamp(books) != bookStamp, step.booksMove);
    // Publishers are untouched throughout. A stamp kept per context instead of per entity would
    // move here with the first change.
    EXPECT_EQ(context.changeStamp(publishers), publisherStamp);
    // The context's own stamp is always the latest of them.
    EXPECT_GE(context.changeStamp(), std::max(context.changeStamp(authors), context.changeStamp(books)));
  }
  // A new context repeats no stamp of this one, for any entity.
  const auto other = openLibrary(":memory:");
  // Strictly greater, although the new context has changed no publisher: its stamps start beyond
  // the latest one of this context.
  EXPECT_GT(other->viewContext().changeStamp(publishers), context.changeStamp());
}

/// Ada and Bea, the tag "fiction" and books of `titles` by Ada, made in `files` and not saved.
struct SmallLibrary {
  Author* ada;
  Author* bea;
  Tag* fiction;
  // Keyed by the title a book was made with. The key does not follow later renames, so "One" still
  // finds the book once its title is something else.
  std::map<std::string, Book*> books;
};
SmallLibrary smallLibrary(ObjectContext& files, std::initializer_list<const char*> titles) {
  // A braced initialiser is evaluated from left to right, so Ada is inserted before Bea, and Bea
  // before the tag.
  SmallLibrary made{files.insert<Author>(), files.insert<Author>(), files.insert<Tag>(), {}};
  EXPECT_TRUE(made.ada->setName("Ada").ok());
  EXPECT_TRUE(made.bea->setName("Bea").ok());
  EXPECT_TRUE(made.fiction->setName("fiction").ok());
  for (const char* title : titles) {
    auto* book = files.insert<Book>();
    EXPECT_TRUE(book->setTitle(title).ok());
    EXPECT_TRUE(book->setAuthor(made.ada).ok());
    // Titles have to differ: a repeated one would insert two books but keep a pointer to the
    // second alone.
    made.books[title] = book;
  }
  return made;
}

// Separate work and other work take turns changing the store; dropping the separate work leaves
// every change of the other work, in memory and at the next save, and none of its own. An object is
// changed by the work that changed it first: the other work's change to one of the separate work's is
// refused, and one the separate work took from the other work gets back what the other work left.
/// The names of the authors the file at `path` holds, read by a connection of the test's own.
std::set<std::string> authorsInTheFile(const std::string& path) {
  // A separate read-only connection sees committed data and nothing of the context's open
  // transaction, which is what lets a test tell "written" from "stored".
  sqlite3* db = nullptr;
  EXPECT_EQ(sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
  sqlite3_stmt* names = nullptr;
  EXPECT_EQ(sqlite3_prepare_v2(db, "SELECT \"name\" FROM \"Author\"", -1, &names, nullptr), SQLITE_OK);
  // Each name is copied into the set at once, because SQLite's text pointer is valid only until
  // the next step. The authors need a name, since a NULL column gives a null pointer.
  std::set<std::string> found;
  while (sqlite3_step(names) == SQLITE_ROW)
    found.insert(reinterpret_cast<const char*>(sqlite3_column_text(names, 0)));
  // The statement goes first, as sqlite3_close() refuses to close a connection that still has one.
  sqlite3_finalize(names);
  sqlite3_close(db);
  return found;
}

// A save prepared for a commit on another thread stores nothing until that commit runs. Whatever
// uses the context before it (a fetch, a change) ends the save first, running the commit itself,
// so that a change made then is never half in it; a drop of the separate work (or of every change)
// before the commit has begun drops the commit, and the work's changes alone go.
TEST_F(ObjectContextTest, APreparedSaveIsStoredByItsCommitAloneOrDroppedBeforeIt) {
  using Names = std::set<std::string>;
  const struct Case {
    const char* meanwhile;
    std::function<void(ObjectContext&)> act;
    // Whether the prepared save reaches the file in the end. It also decides what endSave() must
    // report.
    bool committed;
    // The names in the file after one more ordinary save, so it includes changes made while the
    // first save was under way.
    Names stored;
  } cases[] = {
      {"nothing", {}, true, {"Imp", "Other"}},
      {"a fetch",
       [](ObjectContext& files) { EXPECT_TRUE(files.fetch(FetchRequest{"Book"}).ok()); },
       true,
       {"Imp", "Other"}},
      {"a change",
       [](ObjectContext& files) { EXPECT_TRUE(files.insert<Author>()->setName("Late").ok()); },
       true,
       {"Imp", "Late", "Other"}},
      {"a drop of the separate work",
       [](ObjectContext& files) { EXPECT_TRUE(files.dropSeparateWork().ok()); },
       false,
       {"Other"}},
      {"a drop of every change", [](ObjectContext& files) { EXPECT_TRUE(files.rollback().ok()); }, false, {}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.meanwhile);
    TemporaryFolder folder;
    const std::string path = folder.file("library.sqlite");
    auto store = openLibrary(path);
    ObjectContext& files = store->viewContext();
    bool separateTurn = true;
    // The callback tells the context whose turn it is. It captures the flag by reference, so the
    // flag has to live until the separate work ends. "Imp" is made in the separate turn and
    // "Other" outside it.
    files.beginSeparateWork([&separateTurn] { return separateTurn; });
    ASSERT_TRUE(files.insert<Author>()->setName("Imp").ok());
    separateTurn = false;
    ASSERT_TRUE(files.insert<Author>()->setName("Other").ok());
    separateTurn = true;
    auto commit = files.prepareSave();
    ASSERT_TRUE(commit.ok());
    // The result carries a callable, and this checks that it is not empty: there was something to
    // commit.
    ASSERT_TRUE(*commit);
    EXPECT_TRUE(files.saveUnderWay());
    EXPECT_EQ(authorsInTheFile(path), Names{}) << "stored before its commit";
    // What happens meanwhile belongs to the other work, so the author "Late" is not lost with the
    // separate work.
    separateTurn = false;
    if (test.act) test.act(files);
    const Names committed = test.committed ? Names{"Imp", "Other"} : Names{};
    // The context has been used before the thread runs. After a fetch or a change both names are
    // already stored, after a drop neither is, and with nothing done the file is still empty.
    // "Late" is absent, since that change came after the save.
    EXPECT_EQ(authorsInTheFile(path), test.act ? committed : Names{}) << "as the thread beside waits";
    // The thread gets its own copy of the callable and is joined at once. Where the save was
    // already ended or dropped, running it now must not store anything more, as the later look at
    // the file confirms.
    std::thread(*commit).join(); // the thread beside, late: it commits only what is still to commit
    // A dropped save is reported as a failure, so a caller can tell it from a stored one.
    EXPECT_EQ(files.endSave().ok(), test.committed);
    EXPECT_TRUE(files.endSave().ok()) << "a save's result is given once";
    EXPECT_FALSE(files.saveUnderWay());
    EXPECT_EQ(authorsInTheFile(path), committed);
    files.endSeparateWork();
    // Stores what was pending after the first save. Dropping the separate work leaves "Other",
    // which now reaches the file, while a rollback leaves nothing.
    ASSERT_TRUE(files.save().ok());
    EXPECT_EQ(authorsInTheFile(path), test.stored) << "after the next save";
    EXPECT_TRUE(files.isConsistent());
  }
}

TEST_F(ObjectContextTest, DroppingSeparateWorkKeepsEveryChangeOfTheOtherWork) {
  TemporaryFolder folder;
  const std::string path = folder.file("library.sqlite");
  auto store = openLibrary(path);
  auto& files = store->viewContext();
  // The baseline both kinds of work start from: four books by Ada, with "Four" tagged as fiction.
  SmallLibrary library = smallLibrary(files, {"One", "Two", "Three", "Four"});
  Author* ada = library.ada;
  Author* bea = library.bea;
  Tag* fiction = library.fiction;
  std::map<std::string, Book*>& stored = library.books;
  ASSERT_TRUE(fiction->addToBooks(stored["Four"]).ok());
  ASSERT_TRUE(files.save().ok());

  bool separateTurn = false;
  // The text given here must come back in the message of each refused change, which the loop over
  // the refusals checks.
  files.beginSeparateWork([&separateTurn] { return separateTurn; }, "it waits");
  // A failed fatal assertion inside the work returns from that inner lambda alone, so the flag is
  // still set back afterwards.
  const auto separately = [&](const std::function<void()>& work) {
    separateTurn = true;
    work();
    separateTurn = false;
  };
  // The other work first: what the separate work then takes over.
  ASSERT_TRUE(bea->setName("Beatrice").ok());
  auto* early = files.insert<Tag>();
  ASSERT_TRUE(early->setName("early").ok());
  ASSERT_TRUE(early->addToBooks(stored["Four"]).ok());
  Author* imported = nullptr;
  Book* importedBook = nullptr;
  separately([&] {
    imported = files.insert<Author>();
    ASSERT_TRUE(imported->setName("Imp").ok());
    importedBook = files.insert<Book>();
    ASSERT_TRUE(importedBook->setTitle("Imported").ok());
    ASSERT_TRUE(importedBook->setAuthor(ada).ok());
    ASSERT_TRUE(fiction->addToBooks(importedBook).ok());
    ASSERT_TRUE(stored["One"]->setTitle("One, imported").ok());
    ASSERT_TRUE(stored["Two"]->setPages(99).ok());
    ASSERT_TRUE(bea->setName("Bea, imported").ok());
    ASSERT_TRUE(early->setName("early, imported").ok());
    ASSERT_TRUE(early->addToBooks(importedBook).ok());
    // Deletes a book carrying two tags, one of them added by the other work and not yet saved. The
    // drop has to restore the book together with both links.
    ASSERT_TRUE(files.deleteObject(stored["Four"]).ok());
    // Asked during the separate turn, so it is false here and true when asked again outside it.
    EXPECT_FALSE(files.inOtherWork());
  });
  // The other work, between the separate work's turns: some of it on objects the separate work made.
  auto* other = files.insert<Tag>();
  ASSERT_TRUE(other->setName("other").ok());
  ASSERT_TRUE(other->addToBooks(stored["Three"]).ok());
  auto* kept = files.insert<Book>();
  ASSERT_TRUE(kept->setTitle("Kept").ok());
  // This is accepted although the author belongs to the separate work. Once that author is
  // dropped, the book must survive with no author.
  ASSERT_TRUE(kept->setAuthor(imported).ok());
  // The separate work has already changed this book's pages, yet the deletion is accepted, and it
  // has to outlast the drop.
  ASSERT_TRUE(files.deleteObject(stored["Two"]).ok());
  // The separate work's objects wait for it: nothing of these is made.
  const struct {
    const char* what;
    std::function<platform::foundation::Status()> change;
  } refused[] = {
      {"a value", [&] { return stored["One"]->setPages(12); }},
      {"a set", [&] { return other->addToBooks(importedBook); }},
      {"the other side of a set", [&] { return fiction->addToBooks(stored["Three"]); }},
      {"a value taken over", [&] { return bea->setName("Bee"); }},
  };
  // Each change touches something the separate work changed first: a book it renamed, a book it
  // made, a tag whose set it changed, and an author it took over.
  for (const auto& change : refused) {
    SCOPED_TRACE(change.what);
    const platform::foundation::Status made = change.change();
    ASSERT_FALSE(made.ok());
    EXPECT_NE(made.error().message.find("it waits"), std::string::npos) << made.error().message;
  }
  // Read after the refusals, to show that a refused change left nothing behind on either side of a
  // relationship.
  EXPECT_EQ(stored["One"]->pages(), 0);
  EXPECT_EQ(titles(other->books()), std::set<std::string>{"Three"});
  // "Four" was deleted, "Imported" was added and "Three" was refused, which leaves one book.
  EXPECT_EQ(titles(fiction->books()), (std::set<std::string>{"Imported"}));
  EXPECT_EQ(bea->name(), "Bea, imported");
  EXPECT_TRUE(files.inOtherWork());
  // Four stored books plus "Imported" and "Kept" make six, and the deletions of "Two" and "Four"
  // bring that to four. Fetching here also puts both kinds of work into the one transaction the
  // drop must then sort out.
  ASSERT_EQ(files.fetch<Book>(FetchRequest{"Book"})->size(), 4u); // all of it in the transaction

  ASSERT_TRUE(files.dropSeparateWork().ok());
  files.endSeparateWork();
  EXPECT_TRUE(files.isConsistent());
  EXPECT_TRUE(imported->isDeleted());
  EXPECT_TRUE(importedBook->isDeleted());
  // The title goes back to the stored one, because the other work had not changed this book.
  EXPECT_EQ(stored["One"]->title(), "One");
  EXPECT_EQ(stored["One"]->pages(), 0);
  EXPECT_TRUE(stored["Two"]->isDeleted()) << "the other work's deletion stands";
  EXPECT_FALSE(stored["Four"]->isDeleted());
  EXPECT_EQ(bea->name(), "Beatrice") << "what the other work left, given back";
  EXPECT_FALSE(early->isDeleted()) << "the other work's new tag, given back";
  EXPECT_EQ(early->name(), "early");
  // The tag was not saved before the separate work added to it. It keeps the link the other work
  // made and loses the one to the imported book.
  EXPECT_EQ(titles(early->books()), std::set<std::string>{"Four"});
  EXPECT_EQ(kept->author(), nullptr);
  EXPECT_EQ(titles(other->books()), std::set<std::string>{"Three"});
  EXPECT_EQ(titles(fiction->books()), std::set<std::string>{"Four"});
  ASSERT_TRUE(files.save().ok());
  // Closes the store, so that the checks below rest on the file alone.
  store.reset();

  auto reopened = openLibrary(path);
  auto& file = reopened->viewContext();
  EXPECT_EQ(titles(*file.fetch<Book>(FetchRequest{"Book"})),
            (std::set<std::string>{"One", "Three", "Four", "Kept"}));
  std::set<std::string> authors;
  for (Author* author : *file.fetch<Author>(FetchRequest{"Author"}))
    authors.insert(author->name().value_or("-"));
  EXPECT_EQ(authors, (std::set<std::string>{"Ada", "Beatrice"}));
  std::map<std::string, std::set<std::string>> tagged;
  for (Tag* tag : *file.fetch<Tag>(FetchRequest{"Tag"}))
    tagged[tag->name().value_or("-")] = titles(tag->books());
  // Compares names together with links, so a book stored under the wrong tag, or a link to a
  // dropped book, would show.
  EXPECT_EQ(tagged, (std::map<std::string, std::set<std::string>>{
                        {"fiction", {"Four"}}, {"other", {"Three"}}, {"early", {"Four"}}}));
  EXPECT_TRUE(file.isConsistent());
}

// A savepoint drops the changes made since it opened and keeps those before it, an object changed on
// both sides of it given what it held when the savepoint opened.
TEST_F(ObjectContextTest, DroppingToASavepointKeepsTheChangesBeforeIt) {
  TemporaryFolder folder;
  const std::string path = folder.file("library.sqlite");
  auto store = openLibrary(path);
  auto& files = store->viewContext();
  SmallLibrary library = smallLibrary(files, {"One", "Two"});
  ASSERT_TRUE(files.save().ok());
  // Pending but not saved when the savepoint opens. Book "One" now has a stored title, this title
  // and soon a third, and the drop must return to this middle one.
  ASSERT_TRUE(library.books["One"]->setTitle("One, before").ok());
  auto* before = files.insert<Tag>();
  ASSERT_TRUE(before->setName("before").ok());
  ASSERT_TRUE(before->addToBooks(library.books["One"]).ok());

  // The changes above have to be kept from here on and those below forgotten, though none of them
  // has been saved.
  files.openSavepoint();
  ASSERT_TRUE(library.books["One"]->setTitle("One, after").ok());
  ASSERT_TRUE(library.books["Two"]->setPages(7).ok());
  // The tag is itself unsaved and gains a second book after the savepoint. The drop must shrink
  // its set to one book without losing the tag.
  ASSERT_TRUE(before->addToBooks(library.books["Two"]).ok());
  auto* after = files.insert<Book>();
  ASSERT_TRUE(after->setTitle("After").ok());
  ASSERT_TRUE(files.deleteObject(library.bea).ok());
  ASSERT_TRUE(files.dropToSavepoint().ok());

  EXPECT_TRUE(files.isConsistent());
  EXPECT_EQ(library.books["One"]->title(), "One, before");
  EXPECT_EQ(library.books["Two"]->pages(), 0);
  // The title read through the tag is the one set before the savepoint, so link and value are
  // restored together.
  EXPECT_EQ(titles(before->books()), std::set<std::string>{"One, before"});
  EXPECT_TRUE(after->isDeleted());
  EXPECT_FALSE(library.bea->isDeleted());
  ASSERT_TRUE(files.save().ok());
  store.reset();

  auto reopened = openLibrary(path);
  auto& file = reopened->viewContext();
  EXPECT_EQ(titles(*file.fetch<Book>(FetchRequest{"Book"})), (std::set<std::string>{"One, before", "Two"}));
  std::map<std::string, std::set<std::string>> tagged;
  for (Tag* tag : *file.fetch<Tag>(FetchRequest{"Tag"}))
    tagged[tag->name().value_or("-")] = titles(tag->books());
  EXPECT_EQ(tagged,
            (std::map<std::string, std::set<std::string>>{{"fiction", {}}, {"before", {"One, before"}}}));
  // Both authors are stored, so the dropped deletion of Bea did not come back with the save.
  EXPECT_EQ(file.fetch<Author>(FetchRequest{"Author"})->size(), 2u);
  EXPECT_TRUE(file.isConsistent());
}

TEST_F(ObjectContextTest, ARollbackDropsEveryUnsavedChangeAndTheNextSaveWritesNoneOfThem) {
  TemporaryFolder folder;
  const std::string path = folder.file("library.sqlite");
  auto store = openLibrary(path);
  auto& files = store->viewContext();
  SmallLibrary library = smallLibrary(files, {"One", "Two"});
  Author* ada = library.ada;
  Author* bea = library.bea;
  Tag* tag = library.fiction;
  std::map<std::string, Book*>& stored = library.books;
  // Gives "One" a stored link, so that undoing its deletion has to bring back a relationship and
  // not just a row.
  ASSERT_TRUE(stored["One"]->addToTags(tag).ok());
  ASSERT_TRUE(files.save().ok());

  // Changes of every kind, some written into the open transaction by a fetch and some not.
  auto* added = files.insert<Book>();
  ASSERT_TRUE(added->setTitle("Added").ok());
  ASSERT_TRUE(added->setAuthor(ada).ok());
  ASSERT_TRUE(tag->addToBooks(added).ok());
  ASSERT_TRUE(stored["Two"]->setTitle("Renamed").ok());
  ASSERT_TRUE(stored["Two"]->setAuthor(bea).ok());
  ASSERT_TRUE(files.deleteObject(stored["One"]).ok());
  FetchRequest books{"Book"};
  // Besides checking the pending state, this fetch writes the changes so far into the open
  // transaction. The edits that follow stay in memory, and the rollback has to undo both groups.
  ASSERT_EQ(titles(*files.fetch<Book>(books)), (std::set<std::string>{"Added", "Renamed"}));
  ASSERT_TRUE(bea->setName("Beatrice").ok());
  auto* later = files.insert<Author>();
  ASSERT_TRUE(later->setName("Cy").ok());
  ASSERT_TRUE(files.hasChanges());

  const std::uint64_t stamp = files.changeStamp();
  ASSERT_TRUE(files.rollback().ok());
  EXPECT_FALSE(files.hasChanges());
  // Undoing changes is itself a change to what readers see, so the stamp must move on.
  EXPECT_NE(files.changeStamp(), stamp);
  EXPECT_TRUE(added->isDeleted());
  EXPECT_TRUE(later->isDeleted());
  // Used for the live context and later for the reopened file, so both are held to the same state.
  // The extra names are authors that are expected to have no books.
  auto expectStoredState = [](ObjectContext& context, std::set<std::string> otherAuthors) {
    auto fetchedBooks = context.fetch<Book>(FetchRequest{"Book"});
    ASSERT_TRUE(fetchedBooks.ok());
    EXPECT_EQ(titles(*fetchedBooks), (std::set<std::string>{"One", "Two"}));
    auto fetchedAuthors = context.fetch<Author>(FetchRequest{"Author"});
    ASSERT_TRUE(fetchedAuthors.ok());
    std::map<std::string, std::set<std::string>> written;
    // Gathers each author's books under the name, so one comparison finds both a wrong name and a
    // link left by the dropped changes.
    for (Author* author : *fetchedAuthors)
      written[author->name().value_or("-")] = titles(author->books());
    std::map<std::string, std::set<std::string>> expected{{"Ada", {"One", "Two"}}, {"Bea", {}}};
    for (const std::string& other : otherAuthors)
      expected[other] = {};
    EXPECT_EQ(written, expected);
    auto fetchedTags = context.fetch<Tag>(FetchRequest{"Tag"});
    ASSERT_TRUE(fetchedTags.ok());
    ASSERT_EQ(fetchedTags->size(), 1u);
    EXPECT_EQ(titles(fetchedTags->front()->books()), std::set<std::string>{"One"});
    for (Book* book : *fetchedBooks) {
      ASSERT_NE(book->author(), nullptr);
      EXPECT_EQ(book->author()->name(), "Ada");
      EXPECT_EQ(book->tags().size(), book->title() == "One" ? 1u : 0u) << book->title().value_or("-");
    }
    EXPECT_TRUE(context.isConsistent());
  };
  expectStoredState(files, {});
  // The handles kept from before the rollback are checked too, since a fetch could be right while
  // an old pointer still showed the dropped values.
  EXPECT_FALSE(stored["One"]->isDeleted());
  EXPECT_EQ(stored["Two"]->title(), "Two");
  EXPECT_EQ(bea->name(), "Bea");

  // The next save writes only what came after.
  ASSERT_TRUE(files.insert<Author>()->setName("Dee").ok());
  ASSERT_TRUE(files.save().ok());
  store.reset();
  auto reopened = openLibrary(path);
  // "Dee" is the one addition to the stored state. Any of the dropped names or links turning up
  // here would mean the rollback had cleaned memory but left work for the next save.
  expectStoredState(reopened->viewContext(), {"Dee"});
}

// ---- Relationships while the file cannot be written or read ------------------------------------

// A second connection holds the write lock, or reads of the file fail. Loading a relationship must
// not need a write, and a change that needs an unreadable relationship is refused, never applied to
// an empty answer.
class BlockedFileTest : public ::testing::Test {
protected:
  // The fault layer is one shared instance, so a fault left switched on would carry over into the
  // next test.
  void TearDown() override { FaultVfs::instance().reset(); }

  // Opens through the fault layer, with a short busy timeout so that a write against a held lock
  // gives up after about 20 milliseconds.
  std::unique_ptr<PersistentContainer> reopen() {
    PersistentContainer::Options options;
    options.vfs = FaultVfs::kName;
    options.busyTimeout = std::chrono::milliseconds(20);
    return openLibrary(path, options);
  }
  /// Reopens, as above, a copy of the store at `base` made for one case.
  std::unique_ptr<PersistentContainer> reopenCopy(const std::string& base, const std::string& name) {
    // Reassigns the fixture's path, so touchFile(), the integrity checks and later reopens work on
    // the copy. Callers close the base store first, and each case starts from the same content.
    path = folder.file(name + ".sqlite");
    std::filesystem::copy_file(base, path);
    return reopen();
  }

  // The default format matches each row of the entity. As in the other fixture, a failed fetch is
  // recorded and answered with an empty list.
  template <class T>
  static std::vector<T*> all(ObjectContext& context, const char* format = "TRUEPREDICATE") {
    FetchRequest request{std::string(T::entityName())};
    request.predicate = Predicate::format(format);
    auto fetched = context.fetch<T>(request);
    EXPECT_TRUE(fetched.ok()) << (fetched.ok() ? "" : fetched.error().message);
    return fetched.ok() ? *fetched : std::vector<T*>{};
  }
  // The fetch names no order, so this picks a particular object only when the store or the format
  // leaves one match.
  template <class T>
  static T* first(ObjectContext& context, const char* format = "TRUEPREDICATE") {
    auto found = all<T>(context, format);
    return found.empty() ? nullptr : found.front();
  }

  /// A commit by another connection, after which this one reads every page from the file again.
  void touchFile() {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, "PRAGMA user_version = 7", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
  }

  TemporaryFolder folder;
  std::string path = folder.file("library.sqlite");
  FaultVfs& faults = FaultVfs::instance();
};

TEST_F(BlockedFileTest, AnAdditionToAnOrderedSetWhileAnotherWriterHoldsTheLockIsSaved) {
  {
    auto store = openLibrary(path);
    ObjectContext& context = store->viewContext();
    auto* novel = context.insert<Book>();
    EXPECT_TRUE(novel->setTitle("Novel").ok());
    auto* one = context.insert<Chapter>();
    EXPECT_TRUE(one->setTitle("One").ok());
    ASSERT_TRUE(novel->addToChapters(one).ok());
    ASSERT_TRUE(context.save().ok());
  }
  // A new container starts with the chapters unread, so adding to them below has to load the
  // stored list while the lock is held.
  auto store = reopen();
  ObjectContext& context = store->viewContext();
  Book* novel = first<Book>(context);
  ASSERT_NE(novel, nullptr);
  auto* two = context.insert<Chapter>(); // waits to be written while the file is locked
  EXPECT_TRUE(two->setTitle("Two").ok());
  WriteLock lock(path);
  // The stored list must be read without first writing the pending chapter, as a write would fail
  // against the lock. An addition made to an unread list could lose "One" or its place.
  ASSERT_TRUE(novel->addToChapters(two).ok());
  EXPECT_EQ(orderedTitles(novel->chapters()), (std::vector<std::string>{"One", "Two"}));
  {
    foundation::LogCapture log;
    EXPECT_FALSE(context.save().ok()); // the lock outlasts the busy timeout
  }
  // A failed save keeps the changes pending, so the same call works once the lock is gone.
  EXPECT_TRUE(context.hasChanges());
  lock.release();
  ASSERT_TRUE(context.save().ok());
  EXPECT_TRUE(context.isConsistent());
  store = openLibrary(path);
  Book* stored = first<Book>(store->viewContext());
  ASSERT_NE(stored, nullptr);
  EXPECT_EQ(orderedTitles(stored->chapters()), (std::vector<std::string>{"One", "Two"}));
}

TEST_F(BlockedFileTest, DeletionsWhileAnotherWriterHoldsTheLockApplyEveryRule) {
  {
    auto store = openLibrary(path);
    ObjectContext& context = store->viewContext();
    auto* house = context.insert<Publisher>();
    for (const auto* name : {"Ada", "Bea"}) {
      auto* writer = context.insert<Author>();
      EXPECT_TRUE(writer->setName(std::string(name)).ok());
      ASSERT_TRUE(writer->setPublisher(house).ok());
    }
    // Found by a fetch on the context that has just inserted her, before the save.
    Author* ada = first<Author>(context, "name == 'Ada'");
    for (int i = 0; i < 3; ++i)
      ASSERT_TRUE(context.insert<Book>()->setAuthor(ada).ok());
    ASSERT_TRUE(context.save().ok());
  }
  auto store = reopen();
  ObjectContext& context = store->viewContext();
  Publisher* house = first<Publisher>(context);
  Author* ada = first<Author>(context, "name == 'Ada'");
  // Fetched before the lock and kept, so that the test can look at the handles after the cascade
  // has run.
  std::vector<Book*> books = all<Book>(context);
  ASSERT_TRUE(house && ada && books.size() == 3);
  EXPECT_TRUE(context.insert<Tag>()->setName("waiting").ok()); // a change that cannot be written while locked
  WriteLock lock(path);
  {
    foundation::LogCapture log;
    // The deny rule needs the publisher's authors, which are still unread. If the locked file were
    // taken for an empty set, the deletion would go through.
    EXPECT_FALSE(context.deleteObject(house).ok()); // deny: the publisher still has authors
  }
  EXPECT_FALSE(house->isDeleted());
  ASSERT_TRUE(context.deleteObject(ada).ok());
  for (Book* book : books)
    EXPECT_TRUE(book->isDeleted()); // the cascade reached every book
  // Ada has left the publisher's set through the deletion and Bea remains, although neither change
  // is in the file yet.
  ASSERT_EQ(house->authors().size(), 1u);
  EXPECT_EQ(house->authors().front()->name(), "Bea");
  EXPECT_TRUE(context.isConsistent());
  lock.release();
  ASSERT_TRUE(context.save().ok());

  store = openLibrary(path);
  ObjectContext& reopened = store->viewContext();
  EXPECT_TRUE(all<Book>(reopened).empty());
  auto authors = all<Author>(reopened);
  ASSERT_EQ(authors.size(), 1u);
  // The publisher was not deleted, so Bea's stored link must still lead to it.
  EXPECT_NE(authors.front()->publisher(), nullptr);
  EXPECT_EQ(integrityCheck(path), "ok");
}

TEST_F(BlockedFileTest, AChangeThatNeedsARelationshipThatCannotBeReadIsRefused) {
  {
    auto store = openLibrary(path);
    ObjectContext& context = store->viewContext();
    auto* novel = context.insert<Book>();
    EXPECT_TRUE(novel->setTitle("Novel").ok());
    ASSERT_TRUE(novel->addToChapters(context.insert<Chapter>()).ok());
    EXPECT_TRUE(context.insert<Author>()->setName("Ada").ok());
    ASSERT_TRUE(context.save().ok());
  }
  auto store = reopen();
  ObjectContext& context = store->viewContext();
  Book* novel = first<Book>(context);
  Author* ada = first<Author>(context);
  ASSERT_TRUE(novel && ada);
  touchFile(); // so that the link table's pages are read from the file, not from memory
  // An edit unrelated to the failing relationship. It is in the transaction when the read fails,
  // and the check after the reopen shows it was not lost.
  EXPECT_TRUE(ada->setName("Ada Lovelace").ok());
  ASSERT_TRUE(context.fetch(FetchRequest{"Tag"}).ok()); // written into the open transaction
  auto* added = context.insert<Chapter>();

  faults.failReads(true);
  foundation::LogCapture log;
  foundation::Status refused = novel->addToChapters(added);
  ASSERT_FALSE(refused.ok());
  // The message has to name the relationship that could not be read, and the log must carry the
  // same text.
  EXPECT_NE(refused.error().message.find("\"chapters\""), std::string::npos) << refused.error().message;
  EXPECT_TRUE(log.contains(refused.error().message));
  // The refusal leaves both sides alone: the new chapter must not point at a book whose list never
  // took it.
  EXPECT_EQ(added->book(), nullptr);
  foundation::Status deleted = context.deleteObject(novel); // its cascade set cannot be read
  EXPECT_FALSE(deleted.ok());
  EXPECT_FALSE(novel->isDeleted());
  EXPECT_TRUE(context.isConsistent());

  faults.failReads(false);
  // The very call that was refused now succeeds, so the failed read was not remembered as an empty
  // list. One stored chapter and the new one make two.
  ASSERT_TRUE(novel->addToChapters(added).ok());
  EXPECT_EQ(novel->chapters().size(), 2u);
  ASSERT_TRUE(context.save().ok());
  store = openLibrary(path);
  EXPECT_EQ(first<Author>(store->viewContext())->name(), "Ada Lovelace");
  EXPECT_EQ(first<Book>(store->viewContext())->chapters().size(), 2u);
  EXPECT_EQ(integrityCheck(path), "ok");
}

TEST_F(BlockedFileTest, FailedReadsAreCountedAndGoodOnesAreNot) {
  {
    auto store = openLibrary(path);
    ObjectContext& context = store->viewContext();
    auto* novel = context.insert<Book>();
    EXPECT_TRUE(novel->setTitle("Novel").ok());
    ASSERT_TRUE(novel->addToChapters(context.insert<Chapter>()).ok());
    ASSERT_TRUE(context.save().ok());
  }
  auto store = reopen();
  ObjectContext& context = store->viewContext();
  Book* novel = first<Book>(context);
  ASSERT_NE(novel, nullptr);
  EXPECT_EQ(context.failedReadCount(), 0u);
  touchFile(); // so that reads go to the file, not to memory
  faults.failReads(true);
  foundation::LogCapture log;
  EXPECT_FALSE(context.fetch(FetchRequest{"Author"}).ok());
  const std::uint64_t afterFetch = context.failedReadCount();
  EXPECT_GT(afterFetch, 0u);
  // The getter has no way to return an error, so a failed read looks like an empty list. The
  // counter is what tells the two apart.
  EXPECT_TRUE(novel->chapters().empty()); // the relationship's first read fails: no chapters
  EXPECT_GT(context.failedReadCount(), afterFetch);
  faults.failReads(false);
  const std::uint64_t failed = context.failedReadCount();
  EXPECT_TRUE(context.fetch(FetchRequest{"Author"}).ok());
  // Read again from the file and not from the earlier empty answer: the stored chapter is back,
  // and the count stays where it was.
  EXPECT_EQ(novel->chapters().size(), 1u);
  EXPECT_EQ(context.failedReadCount(), failed);
}

// SQLite ends the whole open transaction when a read in it fails (an I/O error, a full temporary
// folder). The changes already written into it still count: the cascade reaches the book written
// before the failure, the deny rule sees the author written before it, and the save stores a file
// where every link holds.
TEST_F(BlockedFileTest, AReadThatEndsTheTransactionLosesNoChange) {
  struct Case {
    const char* name;
    // Each of these switches on its own fault, and the loop switches it off again afterwards.
    std::function<bool(ObjectContext&, Book&)> failingRead; ///< true when the read failed
  };
  FetchRequest sortedTags{"Tag"};
  sortedTags.sortDescriptors = {{Tag::Key::name}};
  sortedTags.fetchLimit = 3000; // limited, so that SQLite itself sorts the rows
  const std::vector<Case> cases{
      {"a fetch",
       [&](ObjectContext& context, Book&) {
         faults.failReads(true);
         return !context.fetch(FetchRequest{"Tag"}).ok();
       }},
      {"a relationship",
       [&](ObjectContext&, Book& stored) {
         faults.failReads(true);
         foundation::LogCapture log;
         // The book has a stored tag, so an empty answer can come only from a failed read. The log
         // line is required as well.
         return stored.tags().empty() && !log.lines().empty();
       }},
      {"a sort in a full temporary folder",
       [&](ObjectContext& context, Book&) {
         faults.failTemporaryWrites(true); // the sort spills several megabytes
         return !context.fetch(sortedTags).ok();
       }},
  };
  const std::string base = folder.file("base.sqlite");
  {
    auto store = openLibrary(base);
    ObjectContext& context = store->viewContext();
    EXPECT_TRUE(context.insert<Publisher>()->setName("House").ok());
    auto* ada = context.insert<Author>();
    EXPECT_TRUE(ada->setName("Ada").ok());
    auto* old = context.insert<Book>();
    EXPECT_TRUE(old->setTitle("Old").ok());
    ASSERT_TRUE(old->setAuthor(ada).ok());
    // 3000 names of about 2000 characters come to roughly 6 MB, too much to sort without temporary
    // files. The number in front repeats from 0 to 96, so the rows are not stored in sorted order.
    for (int i = 0; i < 3000; ++i) {
      auto* tag = context.insert<Tag>();
      EXPECT_TRUE(tag->setName(std::to_string(i % 97) + std::string(2000, 't')).ok());
      // One link is enough to make the relationship case tell a failed read from a set that is
      // really empty.
      if (i == 0) {
        ASSERT_TRUE(old->addToTags(tag).ok());
      }
    }
    ASSERT_TRUE(context.save().ok());
  }
  for (const auto& testCase : cases) {
    SCOPED_TRACE(testCase.name);
    auto store = reopenCopy(base, testCase.name);
    ObjectContext& context = store->viewContext();
    Publisher* house = first<Publisher>(context);
    Author* ada = first<Author>(context);
    Book* old = first<Book>(context);
    ASSERT_TRUE(house && ada && old);
    touchFile(); // so that the reads below go to the file
    auto* added = context.insert<Book>();
    EXPECT_TRUE(added->setTitle("New").ok());
    ASSERT_TRUE(added->setAuthor(ada).ok());
    auto* bea = context.insert<Author>();
    EXPECT_TRUE(bea->setName("Bea").ok());
    ASSERT_TRUE(bea->setPublisher(house).ok());
    // Fetching another entity forces the pending book and author into the transaction that the
    // failing read is about to end.
    ASSERT_TRUE(context.fetch(FetchRequest{"Profile"}).ok()); // both are written into the transaction

    ASSERT_TRUE(testCase.failingRead(context, *old));
    // Faults go off before the deletions, whose rules have to read related sets properly.
    faults.reset();

    // Ada has one book from the file and one that existed only in the lost transaction. The
    // cascade must find both.
    ASSERT_TRUE(context.deleteObject(ada).ok());
    EXPECT_TRUE(old->isDeleted());
    EXPECT_TRUE(added->isDeleted());
    {
      foundation::LogCapture log;
      // Bea is the publisher's sole author and was also written before the failure. If she had
      // been lost, the deletion would be allowed.
      EXPECT_FALSE(context.deleteObject(house).ok());
    }
    EXPECT_FALSE(house->isDeleted());
    EXPECT_TRUE(context.isConsistent());
    ASSERT_TRUE(context.save().ok());
    store.reset();
    EXPECT_EQ(integrityCheck(path), "ok");
    // A file can be intact for SQLite and still hold links to rows that are gone, so the links are
    // checked on their own.
    EXPECT_EQ(brokenLinks(path), std::vector<std::string>{});
    store = openLibrary(path);
    EXPECT_TRUE(all<Book>(store->viewContext()).empty());
    Author* saved = first<Author>(store->viewContext());
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(saved->name(), "Bea");
    EXPECT_NE(saved->publisher(), nullptr);
  }
}

// A stored ordered set changed in a transaction that a failing read then ends: whether its rows
// were already written into that transaction or not, the save leaves exactly its members, in
// order, each with one row.
TEST_F(BlockedFileTest, AStoredOrderedSetChangedAroundALostTransactionIsSavedExactly) {
  struct Case {
    const char* name;
    // Decides whether the set is changed before or after the fetch that writes pending changes,
    // and so whether its rows are lost with the transaction.
    bool writtenBeforeTheLoss;
  };
  const std::vector<Case> cases{{"written into the lost transaction", true},
                                {"changed after the transaction's last write", false}};
  const std::string base = folder.file("base.sqlite");
  {
    auto store = openLibrary(base);
    ObjectContext& context = store->viewContext();
    auto* novel = context.insert<Book>();
    EXPECT_TRUE(novel->setTitle("Novel").ok());
    ASSERT_TRUE(novel->addToTags(context.insert<Tag>()).ok());
    for (int i = 1; i <= 6; ++i) {
      auto* chapter = context.insert<Chapter>();
      EXPECT_TRUE(chapter->setTitle(std::to_string(i)).ok());
      ASSERT_TRUE(novel->addToChapters(chapter).ok());
    }
    ASSERT_TRUE(context.save().ok());
  }
  for (const auto& testCase : cases) {
    SCOPED_TRACE(testCase.name);
    auto store = reopenCopy(base, testCase.name);
    ObjectContext& context = store->viewContext();
    Book* novel = first<Book>(context);
    ASSERT_NE(novel, nullptr);
    // A copy of the list, so the indexes below keep meaning the same chapters while the
    // relationship shrinks.
    std::vector<Chapter*> chapters = novel->chapters();
    ASSERT_EQ(chapters.size(), 6u);
    touchFile(); // so that the failing read below goes to the file
    // Turns 1, 2, 3, 4, 5, 6 into 1, 3, 4, 6, 7: two chapters leave from inside the list and a new
    // one joins at the end.
    auto changeTheSet = [&] {
      ASSERT_TRUE(novel->removeFromChapters(chapters[1]).ok());
      ASSERT_TRUE(novel->removeFromChapters(chapters[4]).ok());
      auto* added = context.insert<Chapter>();
      EXPECT_TRUE(added->setTitle("7").ok());
      ASSERT_TRUE(novel->addToChapters(added).ok());
    };
    if (testCase.writtenBeforeTheLoss) changeTheSet();
    // Gives the fetch below something to write in both cases, so there is an open transaction to
    // lose even when the set has not been changed yet.
    EXPECT_TRUE(context.insert<Profile>()->setHandle("opens the transaction").ok());
    ASSERT_TRUE(context.fetch(FetchRequest{"Profile"}).ok());
    if (!testCase.writtenBeforeTheLoss) changeTheSet();

    faults.failReads(true);
    {
      foundation::LogCapture log;
      // The book has a stored tag, so an empty answer together with a log line shows that the read
      // failed.
      EXPECT_TRUE(novel->tags().empty());
      EXPECT_FALSE(log.lines().empty());
    }
    faults.reset();

    // One more change after the loss, on top of those made around it. Removing "1" leaves 3, 4, 6,
    // 7.
    ASSERT_TRUE(novel->removeFromChapters(chapters[0]).ok());
    EXPECT_EQ(orderedTitles(novel->chapters()), (std::vector<std::string>{"3", "4", "6", "7"}));
    ASSERT_TRUE(context.save().ok());
    EXPECT_TRUE(context.isConsistent());
    store.reset();
    EXPECT_EQ(integrityCheck(path), "ok");
    EXPECT_EQ(brokenLinks(path), std::vector<std::string>{});
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    sqlite3_stmt* rows = nullptr;
    // Counts the rows of the link table directly, since a duplicate or leftover row might not show
    // through the context. Four members must mean four rows.
    ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT count(*) FROM \"Z_Book_chapters\"", -1, &rows, nullptr),
              SQLITE_OK);
    ASSERT_EQ(sqlite3_step(rows), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int(rows, 0), 4);
    sqlite3_finalize(rows);
    sqlite3_close(db);
    store = openLibrary(path);
    Book* saved = first<Book>(store->viewContext());
    ASSERT_NE(saved, nullptr);
    // Checked on a new container, so the order comes from the stored positions and not from the
    // list in memory.
    EXPECT_EQ(orderedTitles(saved->chapters()), (std::vector<std::string>{"3", "4", "6", "7"}));
  }
}

} // namespace
} // namespace platform::store
