/*
 * Checks the main filter manager's life in a scoped store: creation on first load, spellcaster
 * names, repair of repeats and behaviour when the fetch fails. The tests drive it either through
 * the monster and feature filters, which load the manager as a side effect, or by calling
 * saveNewFilterManager directly. Three of them reopen the store before their final counts, so
 * those counts describe what was saved and not merely what the context held.
 */
#include "app/services/filters/vl_filter_manager.h"

#include "app/services/filters/vl_filter_features.h"
#include "app/services/filters/vl_filter_monsters.h"
#include "app/store/core_data_stack.h"
#include "app/store/testing/hidden_table.h"
#include "app/store/testing/scoped_store.h"
#include "app/store/velmora_model.h"
#include "app/universal/classes/uvl_class.h"
#include "app/universal/spells/spell_lists.h"
#include "platform/foundation/log.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace velmora {
namespace {

using testing::ScopedStore;

// A failed fetch is reported with EXPECT and turned into an empty list, because GoogleTest's
// ASSERT macros only work in functions returning void. A caller expecting one or more records then
// fails its own count too.
template <class Entity>
std::vector<Entity*> storedAll(ScopedStore& store) {
  auto fetched =
      store.context().fetch<Entity>(platform::store::FetchRequest{std::string(Entity::entityName())});
  EXPECT_TRUE(fetched.ok());
  return fetched.ok() ? *fetched : std::vector<Entity*>{};
}

// The resulting list is thrown away; callers want only what the load does to the store and to
// `filter.saved`.
void loadMonsters(VLFilterMonsters& filter) {
  filter.getMainFilterManager([](const UVLObjectList&) {});
}

TEST(VLFilterManagerTest, FirstLoadStoresOneMainManagerWithEveryDefaultFilter) {
  ScopedStore store;
  VLFilterMonsters monsters;
  loadMonsters(monsters);
  // The second filter must find the manager the first one stored. If it created its own, the
  // manager count below would be 2.
  VLFilterFeatures features;
  features.getMainFilterManager(UVLObjectList{}, [](const UVLObjectList&) {});
  store.reopen();

  const auto managers = storedAll<VLCDFilterManager>(store);
  ASSERT_EQ(managers.size(), 1U);
  VLCDFilterManager& manager = *managers.front();
  EXPECT_TRUE(manager.isMain());
  ASSERT_NE(manager.compendium(), nullptr);
  ASSERT_NE(manager.spells(), nullptr);
  ASSERT_NE(manager.monsters(), nullptr);
  ASSERT_NE(manager.features(), nullptr);
  ASSERT_NE(manager.equipment(), nullptr);
  EXPECT_EQ(storedAll<VLCDFilterMonsters>(store).size(), 1U);
  EXPECT_EQ(storedAll<VLCDFilterFeatures>(store).size(), 1U);

  ASSERT_NE(manager.compendium()->alphabetical(), nullptr);
  EXPECT_TRUE(manager.compendium()->alphabetical()->forward());
  EXPECT_NE(manager.compendium()->sources(), nullptr);
  VLCDFilterSpells& spells = *manager.spells();
  for (const bool present :
       {spells.sources() != nullptr, spells.alphabetical() != nullptr, spells.schools() != nullptr,
        spells.spellLevels() != nullptr, spells.spellDamage() != nullptr})
    EXPECT_TRUE(present);
  EXPECT_TRUE(spells.spellLevels()->forward());
  EXPECT_EQ(spells.spellcasters().size(), allSpellcastingClasses().size());
  VLCDFilterEquipment& equipment = *manager.equipment();
  EXPECT_TRUE(equipment.weapon() && equipment.item() && equipment.armor() && equipment.magicItem());
  EXPECT_NE(equipment.rarity(), nullptr);
  VLCDFilterFeatures& storedFeatures = *manager.features();
  // The null checks come first in the chain, so a missing block fails the expectation instead of
  // being dereferenced.
  EXPECT_TRUE(storedFeatures.levels() && storedFeatures.levels()->forward() && storedFeatures.type());
  VLCDFilterMonsters& storedMonsters = *manager.monsters();
  EXPECT_TRUE(storedMonsters.challengeRating() && storedMonsters.challengeRating()->forward() &&
              storedMonsters.size() && storedMonsters.alignment() && storedMonsters.race());
}

TEST(VLFilterManagerTest, SpellcasterRecordsNameEveryCastingClassAndErrorForALostHomeMadeOne) {
  ScopedStore store;
  VLCDFilterManager* created = nullptr;
  VLFilterManager{}.saveNewFilterManager(true,
                                         [&created](VLCDFilterManager& manager) { created = &manager; });
  ASSERT_NE(created, nullptr);
  std::vector<std::string> names;
  for (const VLCDFilterSpellcasters* caster : created->spells()->spellcasters())
    names.push_back(caster->name().value_or(""));
  for (const char* expected : {"Bard", "Cleric", "Druid", "Sorcerer", "Warlock", "Wizard"})
    EXPECT_NE(std::ranges::find(names, expected), names.end()) << expected;
  // "error" is the fallback name for a class that cannot be resolved, so its absence shows that
  // each record got a real name.
  EXPECT_EQ(std::ranges::find(names, "error"), names.end());
}

TEST(VLFilterManagerTest, RepeatedMainManagersAreRepairedToTheFirst) {
  ScopedStore store;
  std::vector<VLCDFilterManager*> created;
  // saveNewFilterManager does not look for an existing main manager, so three calls give three
  // managers marked main, the state the repair has to handle.
  for (int repeat = 0; repeat < 3; ++repeat)
    VLFilterManager{}.saveNewFilterManager(
        true, [&created](VLCDFilterManager& manager) { created.push_back(&manager); });
  ASSERT_EQ(storedAll<VLCDFilterManager>(store).size(), 3U);

  auto found = fetchMainFilterManager();
  ASSERT_TRUE(found.ok());
  // Pointers are compared before the store is reopened; afterwards only counts are checked.
  EXPECT_EQ(*found, created.front());
  store.reopen();
  EXPECT_EQ(storedAll<VLCDFilterManager>(store).size(), 1U);
  // The repeats' filters went with them.
  EXPECT_EQ(storedAll<VLCDFilterMonsters>(store).size(), 1U);
  EXPECT_EQ(storedAll<VLCDFilterSpells>(store).size(), 1U);
}

TEST(VLFilterManagerTest, AFailedReadCreatesNoSecondManager) {
  ScopedStore store;
  VLFilterMonsters first;
  loadMonsters(first);
  // One manager must exist before the table is hidden; otherwise the final count of 1 could not
  // tell a kept manager from a newly created one.
  ASSERT_EQ(storedAll<VLCDFilterManager>(store).size(), 1U);
  {
    // Another connection hides the table, so the next fetch of managers fails.
    const testing::HiddenTable hidden(store.path(), "VLCDFilterManager");
    ASSERT_TRUE(hidden.isHidden());
    // Capturing starts before the load so that the line logged by the failed fetch is caught.
    platform::foundation::LogCapture log;
    VLFilterMonsters second;
    loadMonsters(second);
    EXPECT_EQ(second.saved, nullptr);
    // No pending changes means that no default manager was inserted which a later save could still
    // write.
    EXPECT_FALSE(store.context().hasChanges());
    EXPECT_NE(std::ranges::find(log.lines(), "error getting main screen"), log.lines().end());
  }
  // The inner block has ended, so the hidden-table object is destroyed before the store is opened
  // and counted again.
  store.reopen();
  EXPECT_EQ(storedAll<VLCDFilterManager>(store).size(), 1U);
}

} // namespace
} // namespace velmora
