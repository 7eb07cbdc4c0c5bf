/*
 * Exercises the name-sorted fetches of stored content, the monster fetch with a completion, the
 * start-up batch lookup and the picture lookup. A table pairs each plain fetch with a way to
 * insert one named item, so the empty, ordering and failure tests run over the same rows. The
 * fetches take no store argument, so a test opens its ScopedStore before it calls one. The lock
 * tests share one order: save an object, leave a second one unsaved, start the log capture, take
 * the write lock, then fetch.
 */
#include "app/store/fetches/stored_content_fetches.h"

#include "app/store/core_data_stack.h"
#include "app/store/testing/scoped_store.h"
#include "app/store/testing/write_lock.h"
#include "platform/foundation/log.h"
#include "platform/services/main_queue.h"
#include "platform/ui/bundle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

using namespace velmora;
using velmora::testing::lockedFetchLines;
using velmora::testing::ScopedStore;
using velmora::testing::WriteLock;

using velmora::testing::failingFast;

template <class Entity>
std::vector<std::string> storedNames(const std::vector<Entity*>& objects) {
  std::vector<std::string> names;
  for (const Entity* object : objects)
    names.push_back(object->name().value_or("<none>"));
  return names;
}

// The new object stays unsaved in the context until the caller saves. The setters are checked with
// EXPECT because a fatal ASSERT compiles only in a function that returns void, and this one has to
// hand back the pointer.
QuorinObject* insertReference(ScopedStore& store, const std::string& name, const std::string& type) {
  auto* reference = store.context().insert<QuorinObject>();
  EXPECT_TRUE(reference->setName(name).ok());
  EXPECT_TRUE(reference->setType(type).ok());
  return reference;
}

// One row per plain fetch: how to store one item named so, and the fetch as a list of names.
struct KindFetch {
  std::string operation; ///< named by the failure line "error in <operation>" or "error <operation>"
  std::function<void(ScopedStore&, const std::string&)> insertNamed;
  std::function<std::vector<std::string>()> fetchNames;
  // False when the fetch gives names from last to first; the ordering test then reverses its
  // expected list.
  bool ascending;
};

// Has the signature of insertNamed, so an instantiation can sit in the table directly. It sets
// nothing but the name, which is why the tag row uses insertReference: tags are also chosen by
// their type.
template <class Entity>
void insertEntity(ScopedStore& store, const std::string& name) {
  EXPECT_TRUE(store.context().insert<Entity>()->setName(name).ok());
}

// The fetches return vectors of different entity types, so each row wraps its own in storedNames
// to give them all one signature. The static table is built on the first call and shared by the
// tests that loop over it. A new plain fetch added here is picked up by the empty, ordering and
// failure tests.
const std::vector<KindFetch>& kindFetches() {
  static const std::vector<KindFetch> fetches{
      {"getCustomTags()",
       [](ScopedStore& store, const std::string& name) { insertReference(store, name, "tag"); },
       [] { return storedNames(getCustomTags()); }, true},
      {"getCustomBackgrounds()", insertEntity<CustomPBackground>,
       [] { return storedNames(getCustomBackgrounds()); }, false},
      {"getCustomWeapons()", insertEntity<CustomPWeapon>, [] { return storedNames(getCustomWeapons()); },
       false},
      {"getCustomArmor()", insertEntity<CustomPArmor>, [] { return storedNames(getCustomArmor()); }, false},
      {"getCustomItems()", insertEntity<CustomPItem>, [] { return storedNames(getCustomItems()); }, false},
      {"getCustomMagicItems()", insertEntity<CustomPMagicItem>,
       [] { return storedNames(getCustomMagicItems()); }, false},
      {"getCustomSubclasses()", insertEntity<CustomPSubclass>,
       [] { return storedNames(getCustomSubclasses()); }, false},
      {"getCustomClasses()", insertEntity<CustomPClass>, [] { return storedNames(getCustomClasses()); },
       false},
      {"getCustomRaces()", insertEntity<CustomPRace>, [] { return storedNames(getCustomRaces()); }, false},
      {"getCustomSpells()", insertEntity<CustomPSpell>, [] { return storedNames(getCustomSpells()); }, false},
      {"getCustomEldritchInvocations()", insertEntity<CustomPEldritchInvocation>,
       [] { return storedNames(getCustomEldritchInvocations()); }, true},
      {"getCustomSubraces()", insertEntity<CustomPSubrace>, [] { return storedNames(getCustomSubraces()); },
       false},
      {"getCustomLanguages()", insertEntity<CustomPLanguage>,
       [] { return storedNames(getCustomLanguages()); }, true},
      {"getting monsters", insertEntity<CustomPMonster>, [] { return storedNames(getCustomMonsters()); },
       true},
      {"custom selection group", insertEntity<CustomPSelectionGroup>,
       [] { return storedNames(getCustomSelectionGroups()); }, true},
  };
  return fetches;
}

TEST(StoredContentFetches, EmptyStoreGivesEmptyListsWithoutConsoleLines) {
  ScopedStore store;
  // Capturing starts once the store is open, so what is checked is the output of the fetches
  // alone.
  platform::foundation::LogCapture log;
  for (const KindFetch& fetch : kindFetches())
    EXPECT_TRUE(fetch.fetchNames().empty()) << fetch.operation;
  EXPECT_TRUE(log.lines().empty());
}

TEST(StoredContentFetches, EachKindComesBackInItsOwnNameOrder) {
  for (const KindFetch& fetch : kindFetches()) {
    SCOPED_TRACE(fetch.operation);
    // A new store for each row keeps the items of one kind from reaching the check of the next.
    ScopedStore store;
    for (const std::string name : {"Bow", "axe", "Axe", "Élan", "Crossbow", "Axe"})
      fetch.insertNamed(store, name);
    // Code-point order: capitals before lower case, "É" after every ASCII letter; repeats stay.
    std::vector<std::string> expected{"Axe", "Axe", "Bow", "Crossbow", "axe", "Élan"};
    // A descending row expects Élan, axe, Crossbow, Bow, Axe, Axe.
    if (!fetch.ascending) std::reverse(expected.begin(), expected.end());

    // Compared once while the objects are still unsaved and again after a save and reopen, so the
    // order has to hold for pending objects as well as for those read back from the file.
    EXPECT_EQ(fetch.fetchNames(), expected);
    ASSERT_TRUE(CoreDataStack::saveContext());
    store.reopen();
    EXPECT_EQ(fetch.fetchNames(), expected);
  }
}

TEST(StoredContentFetches, FailedFetchWritesItsLineAndGivesEmptyList) {
  for (const KindFetch& fetch : kindFetches()) {
    SCOPED_TRACE(fetch.operation);
    ScopedStore store(failingFast());
    fetch.insertNamed(store, "Stored");
    ASSERT_TRUE(CoreDataStack::saveContext());
    fetch.insertNamed(store, "Pending"); // must be written before the read, which the lock prevents
    platform::foundation::LogCapture log;
    WriteLock lock(store.path());
    ASSERT_TRUE(lock.isHeld());

    // "Stored" is already in the file, yet it must not come back alone: a failed fetch gives
    // nothing rather than part of the result.
    EXPECT_TRUE(fetch.fetchNames().empty());
    // "getCustomTags()" ends in "()" and so expects "error in getCustomTags()", while "getting
    // monsters" expects "error getting monsters".
    const std::string line = (fetch.operation.ends_with("()") ? "error in " : "error ") + fetch.operation;
    EXPECT_EQ(log.lines(), lockedFetchLines(line));

    lock.release();
    // With the lock gone the same fetch finds both "Stored" and "Pending", so the failed attempt
    // must not have discarded the unsaved object.
    EXPECT_EQ(fetch.fetchNames().size(), 2u);
  }
}

TEST(StoredContentFetches, MonstersWithACompletionArriveOnALaterTurnOfTheMainQueue) {
  ScopedStore store;
  for (const std::string name : {"Ogre", "Bandit"})
    EXPECT_TRUE(store.context().insert<CustomPMonster>()->setName(name).ok());
  // One inner list for each call of the completion, so the final comparison checks the number of
  // calls as well as the names. The completion holds this variable by reference, so it has to
  // outlive the queue run below.
  std::vector<std::vector<std::string>> delivered;
  getCustomMonsters(
      [&](const std::vector<CustomPMonster*>& monsters) { delivered.push_back(storedNames(monsters)); });
  // Still empty straight after the call: the completion must not run inside getCustomMonsters.
  EXPECT_TRUE(delivered.empty());
  EXPECT_TRUE(store.context().insert<CustomPMonster>()->setName("Zombie").ok()); // fetched when the block
                                                                                 // runs, not before

  platform::services::MainQueue::main().runDueTasks();
  // A single delivery that includes "Zombie", inserted after the request, shows that the read
  // happens on the queue's turn and not when it was requested.
  EXPECT_EQ(delivered, (std::vector<std::vector<std::string>>{{"Bandit", "Ogre", "Zombie"}}));
}

TEST(StoredContentFetches, TagsLeaveOutReferencesOfOtherTypes) {
  ScopedStore store;
  insertReference(store, "b", "tag");
  insertReference(store, "a", "tag");
  insertReference(store, "Dwarf", "subrace");
  insertReference(store, "Longsword", "Tag"); // the type is compared exactly
  insertReference(store, "Unnamed type", "");

  // Of the five references only the two typed "tag" remain, and they come back sorted although "b"
  // was inserted first.
  EXPECT_EQ(storedNames(getCustomTags()), (std::vector<std::string>{"a", "b"}));
}

// Each extra object breaks one condition of the fetch: "Darkvision" belongs to the race but has
// another type, "Lightfoot" belongs to another race, "Stout" belongs to none, and "Deep Dwarf" is
// a home-made subrace held in a different relation.
TEST(StoredContentFetches, StdSubracesAreTheRaceOwnSubraceReferencesAToZ) {
  ScopedStore store;
  auto* race = store.context().insert<CustomPRace>();
  auto* otherRace = store.context().insert<CustomPRace>();
  for (const std::string name : {"Mountain Dwarf", "Hill Dwarf"})
    ASSERT_TRUE(race->addToStdSubraces(insertReference(store, name, "subrace")));
  ASSERT_TRUE(race->addToStdSubraces(insertReference(store, "Darkvision", "feature")));
  ASSERT_TRUE(otherRace->addToStdSubraces(insertReference(store, "Lightfoot", "subrace")));
  insertReference(store, "Stout", "subrace"); // attached to no race
  auto* homeMadeSubrace = store.context().insert<CustomPSubrace>();
  EXPECT_TRUE(homeMadeSubrace->setName("Deep Dwarf").ok());
  ASSERT_TRUE(race->addToSubraces(homeMadeSubrace));

  const std::vector<std::string> expected{"Hill Dwarf", "Mountain Dwarf"};
  EXPECT_EQ(storedNames(getStdSubracesFrom(*race)), expected);
  EXPECT_EQ(storedNames(getStdSubracesFrom(*otherRace)), std::vector<std::string>{"Lightfoot"});
  ASSERT_TRUE(CoreDataStack::saveContext());
  // Repeated after the save, so the relation is matched for stored objects as well as for pending
  // ones.
  EXPECT_EQ(storedNames(getStdSubracesFrom(*race)), expected);
}

TEST(StoredContentFetches, StdSubclassesAreTheClassOwnSubclassReferencesAToZ) {
  ScopedStore store;
  auto* customClass = store.context().insert<CustomPClass>();
  auto* otherClass = store.context().insert<CustomPClass>();
  // Inserted against the expected order, so a result in insertion order would fail.
  for (const std::string name : {"thief", "Champion"})
    ASSERT_TRUE(customClass->addToStdSubclasses(insertReference(store, name, "subclass")));
  ASSERT_TRUE(customClass->addToStdSubclasses(insertReference(store, "Rage", "feature")));
  ASSERT_TRUE(otherClass->addToStdSubclasses(insertReference(store, "Lore", "subclass")));

  EXPECT_EQ(storedNames(getStdSubclassesFrom(*customClass)), (std::vector<std::string>{"Champion", "thief"}));
  EXPECT_EQ(storedNames(getStdSubclassesFrom(*otherClass)), std::vector<std::string>{"Lore"});
}

TEST(StoredContentFetches, FailedStdSubraceFetchWritesItsLine) {
  ScopedStore store(failingFast());
  auto* race = store.context().insert<CustomPRace>();
  ASSERT_TRUE(race->addToStdSubraces(insertReference(store, "Hill Dwarf", "subrace")));
  ASSERT_TRUE(CoreDataStack::saveContext());
  // This unsaved reference gives the fetch something to write first, and that write is what the
  // lock blocks.
  ASSERT_TRUE(race->addToStdSubraces(insertReference(store, "Mountain Dwarf", "subrace")));
  platform::foundation::LogCapture log;
  WriteLock lock(store.path());
  ASSERT_TRUE(lock.isHeld());

  EXPECT_TRUE(getStdSubracesFrom(*race).empty());
  // This line has neither "in" nor parentheses, unlike the "()" rows of the table.
  EXPECT_EQ(log.lines(), lockedFetchLines("error getStdSubracesFrom"));
}

TEST(StoredContentFetches, StartUpBatchIsFoundOnlyWhenTheBundleHoldsIt) {
  ScopedStore store; // a fresh temporary folder to serve as the bundle's resources
  auto& bundle = platform::ui::Bundle::main();
  // Bundle::main() is shared by the whole process, so its folder is remembered here and put back
  // at the end. The checks in between are EXPECT, which lets the test go on to that last step
  // after a mismatch.
  const auto previousFolder = bundle.resourceFolder();
  bundle.setResourceFolder(store.folder());

  EXPECT_EQ(getStartUpBatchURL(), std::nullopt);
  std::filesystem::create_directory(store.folder() / "startUp_batch.quorin"); // a folder is no batch
  EXPECT_EQ(getStartUpBatchURL(), std::nullopt);
  // The folder has to go first, since a file cannot be created at a path that a folder occupies.
  std::filesystem::remove(store.folder() / "startUp_batch.quorin");
  // The temporary stream is destroyed at the end of this statement, so the file is written and
  // closed before the lookup.
  std::ofstream(store.folder() / "startUp_batch.quorin") << "{}";
  EXPECT_EQ(getStartUpBatchURL(), store.folder() / "startUp_batch.quorin");

  bundle.setResourceFolder(previousFolder);
}

// The url tells apart pictures that share a name; the object stays unsaved until the caller saves.
Picture* insertPicture(ScopedStore& store, const std::string& name, const std::string& url) {
  auto* picture = store.context().insert<Picture>();
  EXPECT_TRUE(picture->setName(name).ok());
  EXPECT_TRUE(picture->setUrl(url).ok());
  return picture;
}

TEST(StoredContentFetches, PictureIsFoundOnlyByItsExactName) {
  ScopedStore store;
  Picture* first = insertPicture(store, "Ogre", "FIRST");
  insertPicture(store, "Ogre", "SECOND");
  insertPicture(store, "Bandit", "THIRD");
  ASSERT_TRUE(CoreDataStack::saveContext());

  // Two pictures are named "Ogre" and the first one inserted is expected. Pointers are compared,
  // so the fetch has to return the very object the context already holds.
  EXPECT_EQ(fetchPicture("Ogre"), first);
  // Covers a difference in case, a trailing space, a mere prefix and the empty name.
  for (const std::string other : {"ogre", "Ogre ", "Og", ""})
    EXPECT_EQ(fetchPicture(other), nullptr) << other;
}

TEST(StoredContentFetches, FailedPictureFetchWritesItsLineAndFindsNothing) {
  ScopedStore store(failingFast());
  insertPicture(store, "Ogre", "FIRST");
  ASSERT_TRUE(CoreDataStack::saveContext());
  insertPicture(store, "Bandit", "SECOND");
  platform::foundation::LogCapture log;
  WriteLock lock(store.path());
  ASSERT_TRUE(lock.isHeld());

  // "Ogre" was saved and is still known to the context, yet a failed fetch must give null and not
  // fall back on it.
  EXPECT_EQ(fetchPicture("Ogre"), nullptr);
  EXPECT_EQ(log.lines(), lockedFetchLines("error in fetchPicture()"));
}

} // namespace
