/*
 * Runs the compendium filter against a temporary store and checks that choices read back, that a
 * refused save changes nothing, that a replacement is one save and that attaching makes records
 * only when asked. The store is opened first in each test, because the filter reaches it through
 * the shared context and not through an argument. Tests that need an attached record from the
 * start get their filter from `bound`.
 */
#include "app/services/filters/vl_filter_compendium.h"

#include "app/services/filters/filter_option_lists.h"
#include "app/services/filters/testing/chosen_flags.h"
#include "app/store/core_data_stack.h"
#include "app/store/testing/hidden_table.h"
#include "app/store/testing/scoped_store.h"
#include "app/store/testing/write_lock.h"
#include "app/store/velmora_model.h"
#include "app/universal/object/uvl_object.h"
#include "app/universal/spells/uvl_spell.h"
#include "platform/foundation/log.h"
#include "platform/services/main_queue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

namespace velmora {
namespace {

using quorin::DnDBooks;
using testing::HiddenTable;
using testing::ScopedStore;

using velmora::testing::only;
// Applies the filter to an empty list just for its side effect of attaching `saved`, making the
// default records if needed. Draining the queue keeps the pending answer from running in the
// middle of a later step.
VLFilterCompendium bound() {
  VLFilterCompendium filter;
  filter.apply({}, [](const UVLObjectList&) {});
  platform::services::MainQueue::main().runUntilIdle();
  return filter;
}

TEST(VLFilterCompendiumTest, EveryKindFlagReadsBackAsItsKindAndLabel) {
  ScopedStore store;
  VLFilterCompendium filter = bound();
  ASSERT_NE(filter.saved, nullptr);
  for (std::size_t position = 0; position < 16; ++position) {
    // Sets one kind at a time, so a flag paired with the wrong kind or label fails at its own
    // position. Each save rewrites all 16 flags and thereby clears the one from the round before.
    filter.saveCompendiumFilter({only(16, position), std::vector<bool>(4), std::vector<bool>(36), true});
    const auto selected = filter.selectedKinds();
    ASSERT_TRUE(selected.has_value());
    EXPECT_EQ(selected->kinds, std::vector<UVLType>{filterCompendiumTypes()[position]}) << position;
    EXPECT_EQ(selected->labels,
              std::vector<std::string>{compendiumKindLabel(filterCompendiumTypes()[position])});
    EXPECT_TRUE(filter.isActive());
  }
  EXPECT_EQ(compendiumKindLabel(UVLType::feature), "Features/Feats");
  EXPECT_EQ(compendiumKindLabel(UVLType::rollTable), "Roll Tables");
}

TEST(VLFilterCompendiumTest, AShortLetterListStillSavesKindsAndSources) {
  ScopedStore store;
  {
    VLFilterCompendium filter = bound();
    // Position 14 is Monsters and position 2 is Homebrew. The 35 letters are one short of the 36
    // required, so neither they nor the descending order is written.
    filter.saveCompendiumFilter({only(16, 14), only(4, 2), std::vector<bool>(35, true), false});
  }
  // The first filter is gone by now, so no pointer into the old context is used, and the values
  // below come from the store.
  store.reopen();
  VLFilterCompendium filter = bound();
  EXPECT_EQ(filter.selectedKinds()->labels, std::vector<std::string>{"Monsters"});
  EXPECT_EQ(filter.selectedSources()->labels, std::vector<std::string>{"Homebrew"});
  EXPECT_TRUE(filter.selectedAlphabet()->characters.empty());
  EXPECT_TRUE(filter.selectedAlphabet()->forward);
}

TEST(VLFilterCompendiumTest, AMissingLetterRecordRefusesTheWholeSave) {
  ScopedStore store;
  VLFilterCompendium filter = bound();
  // Saving the deletion at once leaves the context without changes, so `hasChanges` below can only
  // be reporting on the refused save.
  ASSERT_TRUE(store.context().deleteObject(filter.saved->alphabetical()).ok());
  ASSERT_TRUE(CoreDataStack::saveContext());
  platform::foundation::LogCapture log;
  // All three lists are long enough to be written, so the one missing record has to hold back the
  // kinds and origins as well.
  filter.saveCompendiumFilter({only(16, 0), only(4, 0), only(36, 0), true});
  EXPECT_EQ(log.lines(), std::vector<std::string>{"no compendium alpha filter exists"});
  EXPECT_FALSE(store.context().hasChanges());
  EXPECT_TRUE(filter.selectedKinds()->kinds.empty());
}

TEST(VLFilterCompendiumTest, ReplacingTheBooksSavesOnceAndCountsAgainstTheStandardList) {
  // The short busy timeout lets the save against the write lock below fail quickly instead of
  // waiting for the lock.
  ScopedStore store(
      platform::store::PersistentContainer::Options{.vfs = {}, .busyTimeout = std::chrono::milliseconds(10)});
  VLFilterCompendium filter = bound();
  const std::vector<DnDBooks>& standard = DnDBooks::constants::standard();
  filter.setBooks({standard[0], standard[1], standard[2]});
  EXPECT_EQ(filter.books().size(), 3U);
  EXPECT_TRUE(filter.isActive());

  int failedSaves = 0;
  CoreDataStack::setFailureReporter(
      [&failedSaves](CoreDataStack::Failure, const std::string&) { ++failedSaves; });
  {
    // Each save attempted under the lock fails and is reported, so the number of failures is the
    // number of saves.
    testing::WriteLock lock(store.path());
    ASSERT_TRUE(lock.isHeld());
    platform::foundation::LogCapture log;
    filter.setBooks({standard[3]});
  }
  CoreDataStack::setFailureReporter(nullptr);
  // Three deletions and one insertion reach the store in one save.
  EXPECT_EQ(failedSaves, 1);
  // The refused changes are still pending in the context; once the lock is released, a plain save
  // stores them without a second `setBooks`.
  ASSERT_TRUE(CoreDataStack::saveContext());
  store.reopen();
  VLFilterCompendium again = bound();
  EXPECT_EQ(again.books(), std::vector<DnDBooks>{standard[3]});

  // The full standard list and the empty list both count as no restriction, while one book short
  // of the full list is a restriction.
  again.setBooks(standard);
  EXPECT_FALSE(again.isActive());
  std::vector<DnDBooks> allButOne(standard.begin() + 1, standard.end());
  again.setBooks(allButOne);
  EXPECT_TRUE(again.isActive());
  again.setBooks({});
  EXPECT_TRUE(again.books().empty());
  EXPECT_FALSE(again.isActive());
}

TEST(VLFilterCompendiumTest, ApplyingAnswersOnALaterTurnSortedByName) {
  ScopedStore store;
  UVLObjectList objects;
  for (const quorin::DnDSpells spell :
       {quorin::DnDSpells::shield, quorin::DnDSpells::aid, quorin::DnDSpells::fireball})
    objects.push_back(UVLSpell{false, spell, nullptr}.asObject());
  objects.push_back(std::make_shared<UVLObject>(UVLType::rollTable));

  VLFilterCompendium filter;
  std::vector<std::string> names;
  bool answered = false;
  filter.apply(objects, [&](const UVLObjectList& result) {
    answered = true;
    for (const UVLObjectPtr& object : result)
      names.push_back(object->name());
  });
  // The answer must not arrive inside the call, only once the queue gets its turn.
  EXPECT_FALSE(answered);
  platform::services::MainQueue::main().runUntilIdle();
  ASSERT_TRUE(answered);
  // Nothing in force: the list comes back as it was.
  EXPECT_EQ(names.size(), 4U);

  // Position 9 is Spells, which drops the roll table, and the false at the end asks for descending
  // order.
  filter.saveCompendiumFilter({only(16, 9), std::vector<bool>(4), std::vector<bool>(36), false});
  names.clear();
  for (const UVLObjectPtr& object : filter.applyFilter(objects))
    names.push_back(object->name());
  EXPECT_EQ(names, (std::vector<std::string>{"Shield", "Fireball", "Aid"}));

  // Only the letter A is chosen and the order is ascending again; of the four names just "Aid"
  // begins with it.
  std::vector<bool> letters(36);
  letters[0] = true;
  filter.saveCompendiumFilter({std::vector<bool>(16), std::vector<bool>(4), letters, true});
  names.clear();
  for (const UVLObjectPtr& object : filter.applyFilter(objects))
    names.push_back(object->name());
  EXPECT_EQ(names, std::vector<std::string>{"Aid"});

  filter.saveCompendiumFilter({std::vector<bool>(16), only(4, 2), std::vector<bool>(36), true});
  // Built-in spells are canon; the tile without an origin passes any origin choice.
  const UVLObjectList homebrew = filter.applyFilter(objects);
  ASSERT_EQ(homebrew.size(), 1U);
  EXPECT_EQ(homebrew.front()->type, UVLType::rollTable);
}

// Counts the stored managers through a fresh fetch; a failed fetch counts as 0 too.
std::size_t storedManagers(ScopedStore& store) {
  auto fetched = store.context().fetch<VLCDFilterManager>(
      platform::store::FetchRequest{std::string(VLCDFilterManager::entityName())});
  return fetched.ok() ? fetched->size() : 0;
}

// Attaching without making: nothing is made in a store without the main manager, the stored filter
// is found once it exists, and a failed read attaches nothing and makes no second manager.
TEST(VLFilterCompendiumTest, AttachingWithoutMakingMakesNothingAndFindsWhatIsStored) {
  ScopedStore store;
  VLFilterCompendium first;
  // False tells the caller that a manager is still to be made.
  EXPECT_FALSE(first.attachStoredFilter());
  EXPECT_EQ(first.saved, nullptr);
  EXPECT_EQ(storedManagers(store), 0U);
  EXPECT_FALSE(store.context().hasChanges());

  first.attachOrMakeStoredFilter();
  ASSERT_NE(first.saved, nullptr);
  EXPECT_EQ(storedManagers(store), 1U);

  VLFilterCompendium second;
  EXPECT_TRUE(second.attachStoredFilter());
  // The same pointer shows that the second filter found the existing record and did not insert
  // another.
  EXPECT_EQ(second.saved, first.saved);

  // Hiding the table makes the fetch fail, which must not be mistaken for an empty store.
  const HiddenTable hidden(store.path(), "VLCDFilterManager");
  ASSERT_TRUE(hidden.isHidden());
  platform::foundation::LogCapture log;
  VLFilterCompendium third;
  EXPECT_TRUE(third.attachStoredFilter());
  // Relies on the true answer for a failed read to stop before a manager is made.
  third.attachOrMakeStoredFilter();
  EXPECT_EQ(third.saved, nullptr);
  EXPECT_FALSE(store.context().hasChanges());
  EXPECT_NE(std::ranges::find(log.lines(), "error getting main screen"), log.lines().end());
}

} // namespace
} // namespace velmora
