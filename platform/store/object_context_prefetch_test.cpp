// Relationships read for many objects at once answer as those read one by one on first use: over a
// stored library, with changes in memory that the file does not hold yet, and with deletions.

#include "platform/store/object_context.h"

#include "platform/store/persistent_container.h"
#include "platform/store/testing/library_model.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace platform::store {
namespace {

using namespace testing;

// An unset text reads as "-", while a missing object reads as "none" in textsOf, so the two cases
// never compare equal by accident.
std::string nameOr(const std::optional<std::string>& text) {
  return text.value_or("-");
}

// Turns objects into comparable texts, with a null pointer giving "none", which lets a to-one
// relationship be passed as a one-element vector. Pass ordered as true where the sequence is part
// of the answer. With false the texts are sorted, so two reads that differ only in order compare
// equal.
template <class T, class Text>
std::vector<std::string> textsOf(const std::vector<T*>& objects, Text text, bool ordered) {
  std::vector<std::string> texts;
  for (T* object : objects)
    texts.push_back(object ? nameOr(text(*object)) : "none");
  if (!ordered) std::sort(texts.begin(), texts.end());
  return texts;
}

// What every relationship of the library answers, read from each entity's objects in key order.
std::vector<std::string> everyAnswer(ObjectContext& context) {
  // The parameter only carries the type: callers pass a null T*, from which T is deduced, and it
  // is never dereferenced. A failed fetch is reported as a test failure and gives an empty list,
  // so the loops below simply record nothing for that entity.
  auto all = [&]<class T>(T*) {
    auto fetched = context.fetch<T>(FetchRequest{std::string(T::entityName())});
    EXPECT_TRUE(fetched.ok());
    return fetched.ok() ? *fetched : std::vector<T*>{};
  };
  auto name = [](const auto& object) { return object.name(); };
  auto title = [](const auto& object) { return object.title(); };
  std::vector<std::string> answers;
  // One line for each owner and relationship, for example "Author 3 books: Book 0.0", or "Author 3
  // books:" when there are none. A test below searches for such a line literally, so the format
  // matters.
  auto record = [&](const std::string& owner, const std::vector<std::string>& texts) {
    std::string line = owner + ":";
    for (const auto& text : texts)
      line += " " + text;
    answers.push_back(line);
  };
  for (Author* author : all(static_cast<Author*>(nullptr))) {
    const std::string owner = nameOr(author->name());
    record(owner + " publisher", textsOf(std::vector<Publisher*>{author->publisher()}, name, true));
    Profile* profile = author->profile();
    record(owner + " profile", {profile ? nameOr(profile->handle()) : "none"});
    record(owner + " books", textsOf(author->books(), title, false));
  }
  for (Book* book : all(static_cast<Book*>(nullptr))) {
    const std::string owner = nameOr(book->title());
    record(owner + " tags", textsOf(book->tags(), name, false));
    record(owner + " shelves", textsOf(book->shelves(), name, false));
    record(owner + " chapters", textsOf(book->chapters(), title, true));
  }
  for (Shelf* shelf : all(static_cast<Shelf*>(nullptr)))
    record(nameOr(shelf->name()) + " books", textsOf(shelf->books(), title, true));
  for (Publisher* publisher : all(static_cast<Publisher*>(nullptr)))
    record(nameOr(publisher->name()) + " authors", textsOf(publisher->authors(), name, false));
  return answers;
}

// Each test gets its own fixture and so its own folder and library file. The tests share nothing
// but that file's path and open their own stores over it, which gives them contexts that have not
// yet read anything.
class ObjectContextPrefetchTest : public ::testing::Test {
protected:
  void SetUp() override {
    auto store = openLibrary(path);
    ObjectContext& context = store->viewContext();
    auto* press = context.insert<Publisher>();
    ASSERT_TRUE(press->setName("Press").ok());
    std::vector<Tag*> tags;
    for (const char* name : {"epic", "short", "old"}) {
      tags.push_back(context.insert<Tag>());
      ASSERT_TRUE(tags.back()->setName(std::string(name)).ok());
    }
    auto* shelf = context.insert<Shelf>();
    ASSERT_TRUE(shelf->setName("Front").ok());
    // Author n gets n + 1 books for n from 0 to 2: Book 0.0, then 1.0 and 1.1, then 2.0 to 2.2.
    // Tests below rely on these titles and on the authors being made in this order.
    for (int index = 0; index < 4; ++index) {
      auto* author = context.insert<Author>();
      ASSERT_TRUE(author->setName("Author " + std::to_string(index)).ok());
      // The last author has no publisher, profile or books.
      if (index == 3) continue;
      ASSERT_TRUE(author->setPublisher(press).ok());
      auto* profile = context.insert<Profile>();
      ASSERT_TRUE(profile->setHandle("@" + std::to_string(index)).ok());
      ASSERT_TRUE(author->setProfile(profile).ok());
      for (int count = 0; count <= index; ++count) {
        auto* book = context.insert<Book>();
        ASSERT_TRUE(book->setTitle("Book " + std::to_string(index) + "." + std::to_string(count)).ok());
        ASSERT_TRUE(book->setAuthor(author).ok());
        // A book gets as many tags as its count: Book 2.0 none, Book 2.1 "epic", Book 2.2 "epic"
        // and "short". The tag "old" stays without books, and "epic" is shared by books of
        // different authors.
        for (int tag = 0; tag < count; ++tag)
          ASSERT_TRUE(book->addToTags(tags[static_cast<std::size_t>(tag)]).ok());
        // Shelved in reverse, so that the shelf's order is not the key order.
        if (count % 2 == 0)
          ASSERT_TRUE(shelf
                          ->setBooks([&] {
                            // Each shelved book goes in front of the earlier ones, which leaves
                            // the shelf as Book 2.2, 2.0, 1.0, 0.0. Reading the books back in key
                            // order would give the opposite sequence and fail the comparison.
                            auto books = shelf->books();
                            books.insert(books.begin(), book);
                            return books;
                          }())
                          .ok());
        // Titles are added downwards: count 0 gives Chapter 3, 2, 1 and count 2 gives Chapter 3
        // alone. Chapters are compared in sequence, so an answer sorted by title would show up.
        for (int chapter = 3; chapter > count; --chapter) {
          auto* made = context.insert<Chapter>();
          ASSERT_TRUE(made->setTitle("Chapter " + std::to_string(chapter)).ok());
          ASSERT_TRUE(book->addToChapters(made).ok());
        }
      }
    }
    ASSERT_TRUE(context.save().ok());
  }

  // Every relationship of every object of the library prefetched, entity by entity.
  static void prefetchEverything(ObjectContext& context) {
    // The fetched objects are dropped here; what matters is what the fetch leaves in the context.
    // A failed assertion returns from this lambda only, so the remaining entities are still
    // prefetched.
    auto prefetched = [&](const char* entity, std::vector<PropertyKey> relationships) {
      FetchRequest request{entity};
      request.prefetchedRelationships = std::move(relationships);
      ASSERT_TRUE(context.fetch(request).ok());
    };
    prefetched("Author", {Author::Key::publisher, Author::Key::profile, Author::Key::books});
    // The author of a book, and the books of a tag below, are prefetched although everyAnswer does
    // not read them back.
    prefetched("Book", {Book::Key::tags, Book::Key::shelves, Book::Key::chapters, Book::Key::author});
    prefetched("Shelf", {Shelf::Key::books});
    prefetched("Publisher", {Publisher::Key::authors});
    prefetched("Tag", {Tag::Key::books});
  }

  // Unsaved changes.
  static void changeInMemory(ObjectContext& context, const std::function<void(ObjectContext&)>& change) {
    // Made in each context alike.
    change(context);
    // An assertion that fails inside a change leaves only that function. This check catches a
    // change that did nothing, which would otherwise let two untouched contexts agree.
    EXPECT_TRUE(context.hasChanges());
  }

  // Must stay declared before path, whose initializer uses it: members are initialized in the
  // order of declaration.
  TemporaryFolder folder;
  std::string path = folder.file("library.sqlite");
};

TEST_F(ObjectContextPrefetchTest, EveryRelationshipReadsAsWhenReadOnFirstUse) {
  auto lazy = openLibrary(path);
  auto eager = openLibrary(path);
  // Has to run before anything reads the relationships of this context, or they would already have
  // been loaded on first use and the comparison would prove nothing.
  prefetchEverything(eager->viewContext());
  const auto expected = everyAnswer(lazy->viewContext());
  EXPECT_EQ(everyAnswer(eager->viewContext()), expected);
  // Guards against two empty results being equal. The library gives 32 lines: 4 authors and 6
  // books with three each, one shelf and one publisher.
  EXPECT_GT(expected.size(), 20u);
  EXPECT_TRUE(eager->viewContext().isConsistent());
}

// Unsaved changes: the prefetching fetches see them as every fetch does.
// The pages a load of every object read are let go once it is done, and what is read after reads
// the same.
TEST_F(ObjectContextPrefetchTest, PagesLetGoAfterAWholeLoadLeaveEveryAnswerAsItWas) {
  auto store = openLibrary(path);
  ObjectContext& context = store->viewContext();
  prefetchEverything(context);
  const std::vector<std::string> answers = everyAnswer(context);
  EXPECT_GT(context.releaseCachedPages(), 0u);
  // Nothing may be read between the two releases, since the second expects to find no pages left.
  EXPECT_EQ(context.releaseCachedPages(), 0u) << "nothing read since";
  // The fetches read their rows through the connection again.
  EXPECT_EQ(everyAnswer(context), answers);
}

TEST_F(ObjectContextPrefetchTest, UnsavedChangesReadTheSame) {
  struct Case {
    const char* name;
    std::function<void(ObjectContext&)> change;
  };
  // Looks the author up in the context it is given, because every store opened has its own objects
  // and a pointer from one must not be used in another. Gives null when the fetch fails or no name
  // matches.
  auto authorNamed = [](ObjectContext& context, const std::string& name) -> Author* {
    auto authors = context.fetch<Author>(FetchRequest{"Author"});
    for (Author* author : authors.ok() ? *authors : std::vector<Author*>{})
      if (author->name() == name) return author;
    return nullptr;
  };
  const std::vector<Case> cases{
      {"a book moved to another author",
       [&](ObjectContext& context) {
         Author* from = authorNamed(context, "Author 2");
         // Author 3 starts without books, so the move also fills a relationship that is empty in
         // the file.
         Author* to = authorNamed(context, "Author 3");
         ASSERT_TRUE(from && to);
         ASSERT_TRUE(from->books().front()->setAuthor(to).ok());
       }},
      {"a new book and a renamed profile",
       [&](ObjectContext& context) {
         Author* author = authorNamed(context, "Author 1");
         ASSERT_TRUE(author);
         auto* book = context.insert<Book>();
         ASSERT_TRUE(book->setTitle("Fresh").ok());
         ASSERT_TRUE(book->setAuthor(author).ok());
         ASSERT_TRUE(author->profile()->setHandle("@renamed").ok());
       }},
      {"a deleted book, tag and profile",
       [&](ObjectContext& context) {
         Author* author = authorNamed(context, "Author 2");
         ASSERT_TRUE(author);
         Book* book = author->books().back();
         // The tag is reached through the book, so it has to be deleted before the book is.
         ASSERT_TRUE(context.deleteObject(book->tags().front()).ok());
         ASSERT_TRUE(context.deleteObject(book).ok());
         ASSERT_TRUE(context.deleteObject(authorNamed(context, "Author 0")->profile()).ok());
       }},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    // One store at a time: a context with changes holds the file's write lock once it fetches.
    std::vector<std::string> expected;
    {
      auto lazy = openLibrary(path);
      changeInMemory(lazy->viewContext(), test.change);
      expected = everyAnswer(lazy->viewContext());
    }
    auto eager = openLibrary(path);
    changeInMemory(eager->viewContext(), test.change);
    // Runs after the change, so that the prefetching itself meets the unsaved state.
    prefetchEverything(eager->viewContext());
    EXPECT_EQ(everyAnswer(eager->viewContext()), expected);
    EXPECT_TRUE(eager->viewContext().isConsistent());
  }
}

// Changes not yet written to the file, prefetched straight through the context (which writes
// nothing first), so that the file's rows lag behind memory.
TEST_F(ObjectContextPrefetchTest, UnwrittenChangesAreNotOverwrittenByTheRowsOfTheFile) {
  // Runs the same steps on a newly opened store, with or without prefetching. Nothing is saved, so
  // the second run starts from the same file as the first.
  auto answers = [&](bool prefetching) {
    auto store = openLibrary(path);
    ObjectContext& context = store->viewContext();
    // All three fetches come before the first change. From then on no fetch runs until
    // everyAnswer, which keeps the changes unwritten while the prefetches read the file.
    auto profiles = context.fetch<Profile>(FetchRequest{"Profile"});
    auto books = context.fetch<Book>(FetchRequest{"Book"});
    auto authors = context.fetch<Author>(FetchRequest{"Author"});
    EXPECT_TRUE(profiles.ok() && books.ok() && authors.ok());
    // The lambda returns a value, so the fatal ASSERT macros cannot be used in it; this return
    // keeps failed results from being dereferenced.
    if (!profiles.ok() || !books.ok() || !authors.ok()) return std::vector<std::string>{};
    EXPECT_TRUE(profiles->front()->setHandle("@changed").ok());
    // Moved, unwritten: the file still names the old author.
    EXPECT_TRUE(books->front()->setAuthor(authors->back()).ok());
    auto* fresh = context.insert<Book>();
    EXPECT_TRUE(fresh->setTitle("Unwritten").ok());
    EXPECT_TRUE(fresh->setAuthor(authors->front()).ok());
    if (prefetching) {
      std::vector<ManagedObject*> owners(authors->begin(), authors->end());
      EXPECT_TRUE(context.prefetch(owners, static_cast<std::size_t>(Author::Key::books)).ok());
      EXPECT_TRUE(context.prefetch(owners, static_cast<std::size_t>(Author::Key::profile)).ok());
      // The file still holds the handle "@0" for this profile, and the prefetch just above must
      // not put it back over the value in memory.
      EXPECT_EQ(profiles->front()->handle(), "@changed");
    }
    auto read = everyAnswer(context);
    EXPECT_TRUE(context.isConsistent());
    return read;
  };
  const auto expected = answers(false);
  EXPECT_EQ(answers(true), expected);
  // Shows that the move really is in the answers: in the file Author 3 has no books and Book 0.0
  // belongs to Author 0. It also fails if both runs returned early with empty lists.
  EXPECT_NE(std::find(expected.begin(), expected.end(), "Author 3 books: Book 0.0"), expected.end());
}

TEST_F(ObjectContextPrefetchTest, DeletedObjectsAndRowsGoneFromTheFileAreLeftOut) {
  auto eager = openLibrary(path);
  ObjectContext& context = eager->viewContext();
  auto authors = context.fetch<Author>(FetchRequest{"Author"});
  ASSERT_TRUE(authors.ok());
  Author* emptied = (*authors)[2];
  FetchRequest bookNamed{"Book"};
  bookNamed.predicate =
      Predicate::compare(Book::Key::title, Predicate::Comparison::equal, std::string("Book 2.1"));
  auto gone = context.fetch(bookNamed);
  ASSERT_TRUE(gone.ok() && gone->size() == 1u);
  // From this deletion until the other connection has saved, this context must not fetch: with
  // changes pending, a fetch would take the file's write lock and the other save could not go
  // through.
  ASSERT_TRUE(context.deleteObject(gone->front()).ok());
  Author* deleted = (*authors)[1];
  ASSERT_TRUE(context.deleteObject(deleted).ok());
  {
    // Another connection removes a profile row this context has not read.
    auto other = openLibrary(path);
    // The first profile is "@0", that of Author 0. This context has fetched only authors and one
    // book so far, so it still expects that row to exist.
    auto profiles = other->viewContext().fetch<Profile>(FetchRequest{"Profile"});
    ASSERT_TRUE(profiles.ok());
    ASSERT_TRUE(other->viewContext().deleteObject(profiles->front()).ok());
    ASSERT_TRUE(other->viewContext().save().ok());
  }
  FetchRequest request{"Author"};
  request.prefetchedRelationships = {Author::Key::books, Author::Key::profile};
  auto fetched = context.fetch<Author>(request);
  ASSERT_TRUE(fetched.ok());
  // Built from the list fetched before the deletion, so the prefetch is handed a deleted owner
  // along with the live ones and must still succeed.
  std::vector<ManagedObject*> all(authors->begin(), authors->end()); // the deleted one too
  EXPECT_TRUE(context.prefetch(all, static_cast<std::size_t>(Author::Key::books)).ok());
  EXPECT_EQ(textsOf(
                emptied->books(), [](const Book& book) { return book.title(); }, false),
            (std::vector<std::string>{"Book 2.0", "Book 2.2"}));
  EXPECT_TRUE(deleted->books().empty());
  EXPECT_EQ(std::find(fetched->begin(), fetched->end(), deleted), fetched->end());
  // Author 0 is first in the result. Its profile row is gone from the file, and the relationship
  // must read as null instead of giving an object without a row.
  EXPECT_EQ(fetched->front()->profile(), nullptr);
  EXPECT_TRUE(context.isConsistent());
}

} // namespace
} // namespace platform::store
