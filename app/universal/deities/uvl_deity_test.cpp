/*
 * Checks the deity readers, the merged list and the look-ups by name against a scoped store. The
 * helpers make a stored entity or wrap either kind of source in a `UVLDeity`, and cases with a
 * deleted, null or absent source pin the fallback values. Completions run only when a test drives
 * the main queue by hand, so the tests can show that nothing arrives during the call and count the
 * turns a result takes.
 */
#include "app/universal/deities/uvl_deity.h"

#include "app/store/core_data_stack.h"
#include "app/store/testing/names_of.h"
#include "app/store/testing/scoped_store.h"
#include "app/store/testing/write_lock.h"
#include "app/store/velmora_model.h"
#include "app/universal/object/uvl_object.h"
#include "platform/foundation/log.h"
#include "platform/services/main_queue.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

namespace velmora {
namespace {

using quorin::DnDDeity;
using testing::ScopedStore;

// The entity belongs to the store's context, so the pointer is usable only while the `ScopedStore`
// lives. Without a name the field stays unset, which is how the error name of a live entity is
// tested.
CustomPDeity* storeDeity(ScopedStore& store, const std::optional<std::string>& name) {
  auto* deity = store.context().insert<CustomPDeity>();
  if (name) {
    EXPECT_TRUE(deity->setName(*name).ok());
  }
  return deity;
}

UVLDeity custom(CustomPDeity* entity) {
  return UVLDeity{true, std::nullopt, entity};
}

UVLDeity builtInDeity(DnDDeity deity) {
  return UVLDeity{false, deity, nullptr};
}

using velmora::testing::namesOf;

// Runs the main queue one turn at a time until `done`; gives the number of turns.
int turnsUntil(const bool& done) {
  int turns = 0;
  // `done` is a reference, so a change made by a completion during a turn ends the loop. The limit
  // of 10 turns makes a completion that never comes fail the expected count instead of hanging the
  // test.
  while (!done && turns < 10) {
    platform::services::MainQueue::main().runDueTasks();
    ++turns;
  }
  return turns;
}

// Goes through every built-in case, so a ruler flag added to or lost from any deity changes the
// list. The expected order is the case order.
TEST(UVLDeityTest, OnlyTheThreeRulersEndTheirTitleAsRulers) {
  std::vector<DnDDeity> rulers;
  for (const DnDDeity deity : DnDDeity::allCases()) {
    if (builtInDeity(deity).godOfDescription().ends_with(", ruler of the gods")) rulers.push_back(deity);
  }
  EXPECT_EQ(rulers, (std::vector<DnDDeity>{DnDDeity::theDaghdha, DnDDeity::zeus, DnDDeity::rehorakhty}));
}

TEST(UVLDeityTest, TitleLinesReadGodOrGoddessOfWhatTheyRule) {
  ScopedStore store;
  CustomPDeity* twoThings = storeDeity(store, "Ana");
  EXPECT_TRUE(twoThings->setIsGoddess(true).ok());
  EXPECT_TRUE(twoThings->setGodOf("rivers#####rain").ok());
  CustomPDeity* nothing = storeDeity(store, "Bel");
  CustomPDeity* rulerOfNothing = storeDeity(store, "Cad");
  EXPECT_TRUE(rulerOfNothing->setIsRuler(true).ok());
  EXPECT_TRUE(rulerOfNothing->setGodOf("  ").ok());
  // Marked as a goddess before being deleted, so the expected "god" proves that the flag of a
  // deleted entity is no longer read.
  CustomPDeity* deleted = storeDeity(store, "Dan");
  EXPECT_TRUE(deleted->setIsGoddess(true).ok());
  ASSERT_TRUE(store.context().deleteObject(deleted));

  // The rows cover one, two and three entries and none: two are joined by "and" alone, three also
  // take commas. The blank text of `rulerOfNothing` counts as none, yet the ruler's ending still
  // follows.
  const struct {
    UVLDeity deity;
    std::string title;
  } cases[] = {
      {builtInDeity(DnDDeity::brigantia), "goddess of rivers and livestock"},
      {builtInDeity(DnDDeity::hathor), "goddess of love, music, and motherhood"},
      {builtInDeity(DnDDeity::theDaghdha), "god of weather and crops, ruler of the gods"},
      {custom(twoThings), "goddess of rivers and rain"},
      {custom(nothing), "god"},
      {custom(rulerOfNothing), "god, ruler of the gods"},
      {custom(deleted), "god"},
      {custom(nullptr), "god"},
      {UVLDeity{false, std::nullopt, nullptr}, "god"},
  };
  for (const auto& [deity, title] : cases)
    EXPECT_EQ(deity.godOfDescription(), title) << deity.name();
}

TEST(UVLDeityTest, MissingSourcesAnswerTheirFallbacks) {
  ScopedStore store;
  CustomPDeity* deleted = storeDeity(store, "Gone");
  // Pantheon and alignment are filled in first, so the empty answers below come from the deletion
  // and not from unset fields.
  EXPECT_TRUE(deleted->setPantheon("Lost").ok());
  EXPECT_TRUE(deleted->setAlignment("chaotic good").ok());
  ASSERT_TRUE(store.context().deleteObject(deleted));
  for (const UVLDeity& deity : {custom(deleted), custom(nullptr)}) {
    EXPECT_EQ(deity.name(), "error - custom deity");
    EXPECT_EQ(deity.pantheon(), "");
    EXPECT_EQ(deity.alignment(), std::nullopt);
    EXPECT_TRUE(deity.tags().empty());
  }
  const UVLDeity noCase{false, std::nullopt, nullptr};
  EXPECT_EQ(noCase.name(), "error - standard deity");
  EXPECT_TRUE(noCase.tags().empty());
  // This entity is alive but has no name, and it answers with the same error text as a missing
  // one.
  EXPECT_EQ(custom(storeDeity(store, std::nullopt)).name(), "error - custom deity");
}

TEST(UVLDeityTest, ReadsAlignmentPantheonAndTagsOfEitherSource) {
  ScopedStore store;
  CustomPDeity* stored = storeDeity(store, "Ana");
  EXPECT_TRUE(stored->setAlignment("Chaotic Good").ok());
  EXPECT_TRUE(stored->setPantheon("River folk").ok());
  // The separator splits this into two tags. "unknown" matches no tag and is dropped, so only
  // "Darkvision" and the added kind tag are expected below.
  EXPECT_TRUE(stored->setTags("Darkvision#####unknown").ok());
  CustomPDeity* unreadable = storeDeity(store, "Bel");
  EXPECT_TRUE(unreadable->setAlignment("sideways").ok());

  EXPECT_EQ(custom(stored).alignment(), quorin::DnDAlignment::actions{}.getAlignmentFrom("Chaotic Good"));
  // The comparison above would also hold if both sides were empty; this line rules that out.
  EXPECT_TRUE(custom(stored).alignment().has_value());
  EXPECT_EQ(custom(unreadable).alignment(), std::nullopt);
  EXPECT_EQ(custom(unreadable).pantheon(), "");
  EXPECT_EQ(custom(stored).pantheon(), "River folk");
  EXPECT_EQ(builtInDeity(DnDDeity::zeus).pantheon(), "Greek");
  EXPECT_EQ(builtInDeity(DnDDeity::zeus).alignment(), DnDDeity(DnDDeity::zeus).alignment());

  EXPECT_EQ(namesOf(custom(stored).tags()), (std::vector<std::string>{"Darkvision", "Type: Deity"}));
  // No tags were stored for this deity, so the kind tag stands alone.
  EXPECT_EQ(namesOf(custom(unreadable).tags()), std::vector<std::string>{"Type: Deity"});
  EXPECT_EQ(namesOf(builtInDeity(DnDDeity::zeus).tags()),
            (std::vector<std::string>{"Hardcoded Content", "Type: Deity"}));
}

// Hash containers need equal values to have equal hashes, not the reverse. "zeus" equals the
// built-in "Zeus" and must share its hash; "Zeus " shares the hash but stays unequal.
TEST(UVLDeityTest, EqualityIgnoresCaseButNotBlanksWhileHashesIgnoreBoth) {
  ScopedStore store;
  const UVLDeity trailing = custom(storeDeity(store, "Zeus "));
  const UVLDeity lower = custom(storeDeity(store, "zeus"));
  EXPECT_EQ(lower, builtInDeity(DnDDeity::zeus));
  EXPECT_NE(trailing, builtInDeity(DnDDeity::zeus));
  const std::hash<UVLDeity> hash;
  EXPECT_EQ(hash(trailing), hash(builtInDeity(DnDDeity::zeus)));
  EXPECT_EQ(hash(lower), hash(builtInDeity(DnDDeity::zeus)));
}

TEST(UVLDeityTest, AllDeitiesMergeBuiltInAndStoredByName) {
  ScopedStore store;
  storeDeity(store, "Zeus");
  storeDeity(store, "aaron");
  const std::vector<UVLDeity> deities = allDeities();
  ASSERT_EQ(deities.size(), DnDDeity::allCases().size() + 2);
  // The order is case-sensitive: the small "a" sorts after every capital letter, which puts
  // "aaron" behind "Zeus".
  EXPECT_EQ(deities.back().name(), "aaron");
  const std::vector<std::string> names = namesOf(deities);
  EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
  // Finds the first of two equal names; the stored one must be its direct neighbour, since nothing
  // can sort between them.
  const auto zeus = std::find(names.begin(), names.end(), "Zeus");
  ASSERT_NE(zeus, names.end());
  EXPECT_FALSE(deities[zeus - names.begin()].isCustom); // stable: built-in first
  EXPECT_TRUE(deities[zeus - names.begin() + 1].isCustom);
}

TEST(UVLDeityTest, FailedFetchStillGivesTheBuiltInDeities) {
  platform::store::PersistentContainer::Options options;
  // With no waiting time, a fetch blocked by the lock fails at once instead of holding up the
  // test.
  options.busyTimeout = std::chrono::milliseconds(0);
  ScopedStore store(options);
  storeDeity(store, "Stored");
  ASSERT_TRUE(CoreDataStack::saveContext());
  // One deity is saved and one is still pending when the lock is taken. The count below shows that
  // neither reaches the list once the fetch fails.
  storeDeity(store, "Pending");
  platform::foundation::LogCapture log;
  testing::WriteLock lock(store.path());
  ASSERT_TRUE(lock.isHeld());
  EXPECT_EQ(allDeities().size(), DnDDeity::allCases().size());
  EXPECT_EQ(log.lines(), testing::lockedFetchLines("error in getCustomDeities()"));
}

TEST(UVLDeityTest, ListsWithACompletionArriveOnALaterTurn) {
  ScopedStore store;
  storeDeity(store, "Ana");
  std::optional<std::vector<UVLDeity>> delivered;
  getCustomDeities([&](const std::vector<UVLDeity>& deities) { delivered = deities; });
  // Still empty after the call: the completion must not run before the queue gets its turn.
  EXPECT_FALSE(delivered);
  platform::services::MainQueue::main().runDueTasks();
  ASSERT_TRUE(delivered);
  EXPECT_EQ(namesOf(*delivered), namesOf(allDeities()));

  std::optional<std::vector<UVLDeity>> picked;
  // " ZEUS " and "zeus" fold to one key and pick Zeus once, and "nobody" picks nothing. The result
  // follows the order of the deities, so Ana comes first although "ana" was asked for second.
  getDeities(*delivered, {" ZEUS ", "ana", "zeus", "nobody"},
             [&](const std::vector<UVLDeity>& deities) { picked = deities; });
  EXPECT_FALSE(picked);
  platform::services::MainQueue::main().runDueTasks();
  ASSERT_TRUE(picked);
  EXPECT_EQ(namesOf(*picked), (std::vector<std::string>{"Ana", "Zeus"}));
}

// The three turns are the list's delivery, the search and the handing over of the object. An empty
// name skips the first two and needs one turn.
TEST(UVLDeityTest, LookUpByNameIgnoresCaseAndBlanksAndTakesThreeTurns) {
  ScopedStore store;
  storeDeity(store, "River Mother");
  const struct {
    std::string name;
    std::optional<std::string> found;
    int turns;
  } cases[] = {
      {"  river mother\n", "River Mother", 3},
      {"zeus", "Zeus", 3},
      {"nobody", std::nullopt, 3},
      {"   ", std::nullopt, 3}, // blanks are a name, not an empty one
      {"", std::nullopt, 1},
  };
  for (const auto& [name, found, turns] : cases) {
    bool done = false;
    UVLObjectPtr object;
    getDeity(name, [&](const UVLObjectPtr& delivered) {
      object = delivered;
      // Set apart from `object`, because a look-up without a match delivers null and would
      // otherwise look as if it had not arrived.
      done = true;
    });
    EXPECT_FALSE(done);
    EXPECT_EQ(turnsUntil(done), turns) << name;
    if (found) {
      ASSERT_NE(object, nullptr) << name;
      EXPECT_EQ(object->type, UVLType::deity);
      ASSERT_TRUE(object->deity);
      EXPECT_EQ(object->deity->name(), *found);
    } else {
      EXPECT_EQ(object, nullptr) << name;
    }
  }
}

// The other content fields must stay empty, so that the object's kind and its one filled field
// agree.
TEST(UVLDeityTest, AsObjectHoldsOnlyTheDeity) {
  const UVLObjectPtr object = builtInDeity(DnDDeity::zeus).asObject();
  EXPECT_EQ(object->type, UVLType::deity);
  EXPECT_EQ(object->deity->deity, DnDDeity::zeus);
  EXPECT_FALSE(object->spell);
  EXPECT_FALSE(object->dmScreen);
  EXPECT_FALSE(object->cacheSubtitle);
}

} // namespace
} // namespace velmora
