/*
 * Checks the spell table functions in both directions. `modelTable` builds a model to be written
 * by `customSpellTable`, while `handWrittenTable` builds records directly, which allows row
 * counts, orders and abilities that the writer would not produce. The tests then read through
 * `convert` or `getSpellLevels` and compare values, console lines or pending changes. Each opens
 * its own `ScopedStore` first, because the code under test works on the shared view context.
 */
#include "app/universal/stored/stored_spell_table.h"

#include "app/store/core_data_stack.h"
#include "app/store/testing/scoped_store.h"
#include "platform/foundation/log.h"
#include "platform/store/fetch_request.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <numeric>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace quorin;
using velmora::CustomPSpellLevel;
using velmora::CustomPSpellTable;
using velmora::testing::ScopedStore;

// A stored table written by hand: one row per given level, in the given order, with
// slotOne = level and cantrips = level + 1.
CustomPSpellTable* handWrittenTable(ScopedStore& store, std::optional<std::string> ability,
                                    const std::vector<std::int64_t>& rowLevels) {
  // No spell-list record is made, and `known` and the slots above the first are left at their
  // stored defaults. Tests on the result rely on this: the caster lists read as empty and `known`
  // as 0.
  auto* table = store.context().insert<CustomPSpellTable>();
  EXPECT_TRUE(table->setCastingAbility(std::move(ability)).ok());
  for (const std::int64_t level : rowLevels) {
    auto* row = store.context().insert<CustomPSpellLevel>();
    EXPECT_TRUE(row->setLevel(level).ok());
    EXPECT_TRUE(row->setCantrips(level + 1).ok());
    EXPECT_TRUE(row->setSlotOne(level).ok());
    EXPECT_TRUE(row->setParentSpellTable(table).ok());
  }
  return table;
}

std::vector<std::int64_t> levelsOneToTwenty() {
  // Gives 1, 2, ... 20, the smallest valid set of rows. Tests drop, add or reorder entries to get
  // their variants.
  std::vector<std::int64_t> levels(20);
  std::iota(levels.begin(), levels.end(), 1);
  return levels;
}

// A wizard-like table: prepared, with the wizard and sorcerer lists, cantrips from level 1 and
// first-level slots only; the cantrips of level 3 are left absent.
std::shared_ptr<VLSpellTable> modelTable(DnDStats ability) {
  auto table = std::make_shared<VLSpellTable>();
  table->castingAbility = ability;
  table->isPreparedCaster = true;
  table->shouldRoundUp = true;
  table->hasShortRestSlots = true;
  table->casterLists = {DnDSpellCastingClasses::wizard, DnDSpellCastingClasses::sorcerer};
  // Present only to be lost: the store keeps no spells, so a table read back must have an empty
  // list.
  table->spells = {DnDSpells::allCases().front()};
  // A new table already has its twenty numbered levels, each with a slots object, so only the
  // counts are filled in here.
  for (const auto& level : table->levels()) {
    level->cantrips = level->level == 3 ? std::nullopt : std::optional<std::int64_t>(3);
    level->known = level->level;
    level->slots->one = 4;
    // An explicit 0, unlike the other slot counts, which stay as the model starts them. It must
    // read back as absent.
    level->slots->three = 0;
  }
  return table;
}

TEST(StoredSpellTable, AWrittenTableReadsBackAfterReopening) {
  ScopedStore store;
  auto* stored = velmora::customSpellTable(*modelTable(DnDStats::intelligence), false);
  ASSERT_NE(stored, nullptr);
  ASSERT_TRUE(store.context().save().ok());
  // Reopening makes the test read what was really saved. `stored` belongs to the time before it,
  // so the table is fetched again and not reached through that pointer.
  store.reopen();

  platform::store::FetchRequest request{std::string(CustomPSpellTable::entityName())};
  auto tables = store.context().fetch<CustomPSpellTable>(request);
  ASSERT_TRUE(tables.ok());
  ASSERT_EQ(tables->size(), 1u);
  const auto back = velmora::convert(tables->front());
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->castingAbility, DnDStats::intelligence);
  EXPECT_TRUE(back->isPreparedCaster);
  EXPECT_FALSE(back->isHalfCaster);
  EXPECT_FALSE(back->isThirdCaster);
  EXPECT_TRUE(back->shouldRoundUp);
  EXPECT_TRUE(back->hasShortRestSlots);
  EXPECT_TRUE(back->spells.empty());
  // Reading order of the spell lists, not the order written.
  EXPECT_EQ(back->casterLists, (std::vector<DnDSpellCastingClasses>{DnDSpellCastingClasses::sorcerer,
                                                                    DnDSpellCastingClasses::wizard}));
  const auto levels = back->levels();
  ASSERT_EQ(levels.size(), 20u);
  for (std::size_t index = 0; index < levels.size(); ++index) {
    SCOPED_TRACE(index);
    EXPECT_EQ(levels[index]->level, static_cast<std::int64_t>(index) + 1);
    EXPECT_EQ(levels[index]->known, levels[index]->level);
    // Index 2 is level 3, the one level whose cantrips the model leaves absent.
    EXPECT_EQ(levels[index]->cantrips, index == 2 ? 0 : 3); // absent is stored and read as 0
    ASSERT_NE(levels[index]->slots, nullptr);
    EXPECT_EQ(levels[index]->slots->one, 4);
    EXPECT_EQ(levels[index]->slots->three, std::nullopt); // a zero count reads as absent
  }
}

// "any" is not one of the six abilities and needs the separate fallback in the reader. The table
// is converted unsaved, so the test also covers reading pending records.
TEST(StoredSpellTable, TablesWrittenWithAnyAbilityReadBack) {
  ScopedStore store;
  auto* stored = velmora::customSpellTable(*modelTable(DnDStats::any), false);
  ASSERT_NE(stored, nullptr);
  EXPECT_EQ(stored->castingAbility(), std::optional<std::string>("any"));
  const auto back = velmora::convert(stored);
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->castingAbility, DnDStats::any);
}

// The two ability cases have a full set of rows and the three row cases a valid ability, so each
// table fails for one reason and the console line shows which check stopped it.
TEST(StoredSpellTable, TablesThatDoNotConvert) {
  ScopedStore store;
  struct Case {
    const char* name;
    std::optional<std::string> ability;
    std::vector<std::int64_t> rowLevels;
    const char* line;
  };
  auto nineteen = levelsOneToTwenty();
  nineteen.pop_back();
  auto twentyOne = levelsOneToTwenty();
  twentyOne.push_back(21);
  const std::vector<Case> cases{
      {"no ability", std::nullopt, levelsOneToTwenty(), "casting ability is nil"},
      {"unknown ability", "luck", levelsOneToTwenty(), "casting ability is nil"},
      {"nineteen rows", "wisdom", nineteen, "doesnt have 20 levels"},
      {"twenty-one rows", "wisdom", twentyOne, "doesnt have 20 levels"},
      {"no rows", "wisdom", {}, "doesnt have 20 levels"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto* table = handWrittenTable(store, c.ability, c.rowLevels);
    // Capturing starts after the table is written and anew for each case, so a line from an
    // earlier case cannot satisfy the check below.
    platform::foundation::LogCapture log;
    EXPECT_EQ(velmora::convert(table), nullptr);
    EXPECT_TRUE(log.contains(c.line));
  }
  // The cast picks the overload that takes a table. It runs outside the loop because a null table
  // has no console line to check.
  EXPECT_EQ(velmora::convert(static_cast<const CustomPSpellTable*>(nullptr)), nullptr);
}

TEST(StoredSpellTable, RowsTakeTheirPlaceByStoredLevel) {
  ScopedStore store;
  auto shuffled = levelsOneToTwenty();
  // Reversing gives 20 to 1, and rotating by 7 then gives 13 down to 1 followed by 20 down to 14.
  // The insertion order is therefore neither ascending nor descending, and only sorting by stored
  // level can put the rows right.
  std::reverse(shuffled.begin(), shuffled.end());
  std::rotate(shuffled.begin(), shuffled.begin() + 7, shuffled.end());
  // Ability names are read trimmed and in any case.
  const auto back = velmora::convert(handWrittenTable(store, " Charisma ", shuffled));
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->castingAbility, DnDStats::charisma);
  EXPECT_TRUE(back->casterLists.empty()); // no spell-list record
  const auto levels = back->levels();
  for (std::size_t index = 0; index < levels.size(); ++index) {
    EXPECT_EQ(levels[index]->level, static_cast<std::int64_t>(index) + 1);
    // Cantrips and first-level slots were derived from the level, so these checks show that whole
    // rows moved into place and not just their level numbers.
    EXPECT_EQ(levels[index]->cantrips, levels[index]->level + 1);
    EXPECT_EQ(levels[index]->slots->one, levels[index]->level);
    EXPECT_EQ(levels[index]->known, 0);
  }
}

TEST(StoredSpellTable, WithoutCasterListsEveryListFlagIsCleared) {
  ScopedStore store;
  // The model lists wizard and sorcerer, so those two flags would be set if the `true` argument
  // were ignored.
  auto* stored = velmora::customSpellTable(*modelTable(DnDStats::wisdom), true);
  ASSERT_NE(stored, nullptr);
  const auto* lists = stored->casterLists();
  // The record must exist with its flags off; an absent record would give an empty list as well,
  // and the check on `convert` alone could not tell the two apart.
  ASSERT_NE(lists, nullptr);
  EXPECT_FALSE(lists->wizard() || lists->sorcerer() || lists->bard() || lists->cleric() || lists->druid() ||
               lists->paladin() || lists->ranger() || lists->warlock());
  EXPECT_TRUE(velmora::convert(stored)->casterLists.empty());
}

TEST(StoredSpellTable, ATableWithoutAbilityCreatesNothing) {
  ScopedStore store;
  VLSpellTable table;
  EXPECT_EQ(velmora::customSpellTable(table, false), nullptr);
  // A null result alone would not show that nothing was inserted; the context having no pending
  // changes does.
  EXPECT_FALSE(store.context().hasChanges());
}

TEST(StoredSpellTable, ADeletedTableDoesNotConvert) {
  ScopedStore store;
  auto* stored = velmora::customSpellTable(*modelTable(DnDStats::wisdom), false);
  ASSERT_TRUE(store.context().save().ok());
  // The deletion is not saved, and the old pointer is passed on purpose: a deleted table must give
  // no model.
  ASSERT_TRUE(store.context().deleteObject(stored).ok());
  EXPECT_EQ(velmora::convert(stored), nullptr);
}

TEST(StoredSpellTable, RowsWithoutSlotsKeepTheStoredDefaults) {
  ScopedStore store;
  auto table = modelTable(DnDStats::wisdom);
  // Only level 5 loses its slots. It is `rows[4]`, and its neighbour `rows[5]` with 4 first-level
  // slots shows that the other rows were still written.
  table->five->slots = nullptr;
  auto* stored = velmora::customSpellTable(*table, false);
  const auto rows = velmora::getSpellLevels(*stored);
  ASSERT_EQ(rows.size(), 20u);
  EXPECT_EQ(rows[4]->slotOne(), 0);
  EXPECT_EQ(rows[5]->slotOne(), 4);
  const auto row = velmora::convert(*rows[4]);
  EXPECT_EQ(row->slots->one, std::nullopt);
}

} // namespace
