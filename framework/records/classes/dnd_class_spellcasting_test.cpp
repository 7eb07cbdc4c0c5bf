/*
 * Compares the spell tables that casting classes build with hand-written expectations: ability,
 * caster flags, spell list and, for levels 1 to 20, cantrips, known spells and slots. The main
 * test walks casterRows() and checks each table against its row and against the per-level queries
 * on the class, so the two ways to read the same numbers can't drift apart. The other tests pin
 * single facts, such as the level at which ninth-level slots open or which classes have no table.
 * Spell tables must be new on every call, while the multiclass slot table is one shared object.
 */
#include "framework/data/classes/dnd_classes.h"

#include "framework/data/spells/dnd_spell_casting_classes.h"
#include "framework/models/vl_row.h"
#include "framework/models/vl_spell_table.h"
#include "framework/rules/dnd_damage_types.h"
#include "framework/rules/dnd_spell_schools.h"

#include <gtest/gtest.h>

namespace quorin {
namespace {

using C = DnDClasses;
using S = DnDStats;
using Known = std::optional<std::array<std::int64_t, 20>>;

// One caster's expected table. The cantrip and slot numbers are not repeated here: hasCantrips
// only says whether a level has a count, and the numbers come from cantripsAt() and
// spellSlotsAt().
struct TableRow {
  C item;
  DnDStats ability;
  bool prepared;
  bool half;
  bool shortRest;
  bool hasCantrips;
  // Indexed by level - 1. Absent for a class whose table gives no known count at any level, such
  // as the paladin.
  Known known;
};

// Known counts as the rules tables print them; 0 stands for no count.
const std::vector<TableRow>& casterRows() {
  static const std::vector<TableRow> rows{
      {C::bard, S::charisma, false, false, false, true,
       std::array<std::int64_t, 20>{4,  5,  6,  7,  8,  9,  10, 11, 12, 14,
                                    15, 15, 16, 18, 19, 19, 20, 22, 22, 22}},
      {C::druid, S::wisdom, true, false, false, true, std::nullopt},
      {C::cleric, S::wisdom, true, false, false, true, std::nullopt},
      {C::paladin, S::charisma, true, true, false, false, std::nullopt},
      {C::ranger, S::wisdom, false, true, false, false,
       std::array<std::int64_t, 20>{0, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11}},
      {C::warlock, S::charisma, false, false, true, true,
       std::array<std::int64_t, 20>{2, 3, 4, 5, 6, 7, 8, 9, 10, 10, 11, 11, 12, 12, 13, 13, 14, 14, 15, 15}},
      {C::wizard, S::intelligence, true, false, false, true, std::nullopt},
      {C::sorcerer, S::charisma, false, false, false, true,
       std::array<std::int64_t, 20>{2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 12, 13, 13, 14, 14, 15, 15, 15, 15}},
  };
  return rows;
}

TEST(DnDClassSpellcastingTest, TablesOfTheCastingClasses) {
  for (const TableRow& row : casterRows()) {
    SCOPED_TRACE(row.item.rawValue());
    const std::shared_ptr<VLSpellTable> table = row.item.spellTable();
    // Stops the test on null, since the lines below go through the pointer.
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->castingAbility, row.ability);
    EXPECT_EQ(table->castingAbility, row.item.spellcastingAbility());
    EXPECT_EQ(table->isPreparedCaster, row.prepared);
    EXPECT_EQ(table->isHalfCaster, row.half);
    EXPECT_EQ(table->hasShortRestSlots, row.shortRest);
    EXPECT_FALSE(table->isThirdCaster);
    EXPECT_FALSE(table->shouldRoundUp);
    // The optional is read unchecked, so a row may only name a class that has a spellcasting
    // class; the barbarian, for one, has none.
    const std::vector<DnDSpellCastingClasses> lists{*row.item.correspondingSpellcastingClass()};
    EXPECT_EQ(table->casterLists, lists);
    EXPECT_EQ(table->spells,
              DnDSpells::actions().getSpellsWith(lists, std::nullopt, std::nullopt, std::nullopt));
    EXPECT_FALSE(table->spells.empty());

    const std::vector<VLSpellTable::Level> levels = table->levels();
    // Guards the indexing by level - 1 in the loop.
    ASSERT_EQ(levels.size(), 20u);
    for (std::int64_t level = 1; level <= 20; ++level) {
      SCOPED_TRACE("level " + std::to_string(level));
      const VLSpellLevel& entry = *levels[static_cast<std::size_t>(level - 1)];
      EXPECT_EQ(entry.level, level);
      // The three forms agree: counts, slots and the table.
      if (row.hasCantrips) {
        EXPECT_EQ(entry.cantrips, row.item.cantripsAt(level));
      } else {
        EXPECT_FALSE(entry.cantrips.has_value());
      }
      // Ranger level 1 reads index 0, which is 0, so the entry must be absent; level 2 reads index
      // 1 and expects 2. A class without an array gets 0 here and so expects absence at every
      // level.
      const std::int64_t known = row.known ? (*row.known)[static_cast<std::size_t>(level - 1)] : 0;
      EXPECT_EQ(entry.known, known == 0 ? std::nullopt : std::optional<std::int64_t>(known));
      // The slot record must exist even at a level without slots; emptiness shows in its counts
      // and not as a null pointer.
      ASSERT_NE(entry.slots, nullptr);
      const std::array<std::int64_t, 9> slots = row.item.spellSlotsAt(level);
      for (std::int64_t slotLevel = 1; slotLevel <= 9; ++slotLevel) {
        const std::int64_t count = slots[static_cast<std::size_t>(slotLevel - 1)];
        // A slot level without slots holds none, never 0.
        EXPECT_EQ(entry.slots->countAt(slotLevel),
                  count == 0 ? std::nullopt : std::optional<std::int64_t>(count));
      }
    }
  }
}

TEST(DnDClassSpellcastingTest, DruidHasNoHighSlotsEarly) {
  const std::shared_ptr<VLSpellTable> table = C(C::druid).spellTable();
  // Pins the level before a slot level opens: no eighth-level slot at 14, no ninth-level slot at
  // 16, then exactly one at 17.
  EXPECT_FALSE(table->fourteen->slots->eight.has_value());
  EXPECT_FALSE(table->sixteen->slots->nine.has_value());
  EXPECT_EQ(table->seventeen->slots->nine, 1);
}

TEST(DnDClassSpellcastingTest, HalfCastersHaveAnEmptySlotRecordAtLevelOne) {
  for (C item : {C(C::paladin), C(C::ranger)}) {
    const std::shared_ptr<VLSpellTable> table = item.spellTable();
    ASSERT_NE(table->one->slots, nullptr);
    EXPECT_EQ(table->one->slots->readable(), "");
    // The array form says the same with nine zeros.
    EXPECT_EQ(item.spellSlotsAt(1), (std::array<std::int64_t, 9>{}));
  }
}

TEST(DnDClassSpellcastingTest, WarlockHasOneSlotLevelAtATime) {
  for (std::int64_t level = 1; level <= 20; ++level) {
    const std::array<std::int64_t, 9> slots = C(C::warlock).spellSlotsAt(level);
    // Counts the slot levels in use, not the slots: four slots of one level still give 1.
    EXPECT_EQ(std::count_if(slots.begin(), slots.end(), [](std::int64_t count) { return count != 0; }), 1)
        << level;
  }
  // Index 4 is slot level 5, so a level 17 warlock has four fifth-level slots.
  EXPECT_EQ(C(C::warlock).spellSlotsAt(17)[4], 4);
}

TEST(DnDClassSpellcastingTest, NonCastersHaveNoTable) {
  for (C item : {C(C::barbarian), C(C::rogue), C(C::fighter), C(C::monk)}) {
    EXPECT_EQ(item.spellTable(), nullptr) << item.rawValue();
    EXPECT_FALSE(item.correspondingSpellcastingClass().has_value());
  }
  // Casting ability without a table.
  EXPECT_EQ(C(C::rogue).spellcastingAbility(), S::intelligence);
  // An ability alone therefore doesn't mark a caster; whether a class casts has to be read from
  // spellTable() or correspondingSpellcastingClass().
  EXPECT_EQ(C(C::monk).spellcastingAbility(), S::wisdom);
}

TEST(DnDClassSpellcastingTest, EachTableIsNew) {
  const std::shared_ptr<VLSpellTable> first = C(C::wizard).spellTable();
  const std::shared_ptr<VLSpellTable> second = C(C::wizard).spellTable();
  // Compares the pointers. With one shared table the writes below would show in both.
  ASSERT_NE(first, second);
  // The writes go to two depths, a count in a nested record and the spell list itself, so a shared
  // sub-record would be noticed too.
  first->one->slots->one = 9;
  first->spells.clear();
  EXPECT_EQ(second->one->slots->one, 2);
  // A third table, built after the writes, shows that they didn't reach the data tables are built
  // from.
  EXPECT_EQ(C(C::wizard).spellTable()->one->slots->one, 2);
  EXPECT_FALSE(second->spells.empty());
}

std::vector<std::string> spellcastingTexts(const VLRow& row) {
  std::vector<std::string> values;
  for (const auto& entry : row.entries)
    values.push_back(entry->value());
  return values;
}

TEST(DnDClassSpellcastingTest, MulticlassSlotTable) {
  const std::vector<VLRow>& rows = C::constants::multiclassingCastingTable();
  // One header and 20 levels, so a row's index is also its character level.
  ASSERT_EQ(rows.size(), 21u);
  EXPECT_TRUE(rows[0].isHeader);
  EXPECT_EQ(spellcastingTexts(rows[0]),
            (std::vector<std::string>{"Level", "1", "2", "3", "4", "5", "6", "7", "8", "9"}));
  for (std::size_t index = 0; index < rows.size(); ++index) {
    double width = 0;
    for (VLTableSize size : rows[index].sizes())
      width += size.rawValue();
    // The cell sizes of a row must add up to exactly 12, header included.
    EXPECT_EQ(width, 12.0) << index;
    EXPECT_EQ(rows[index].entries.front()->size(), VLTableSize::VL3);
    EXPECT_EQ(rows[index].isHeader, index == 0);
  }
  // A slot level without slots is shown as a dash, not as 0.
  EXPECT_EQ(spellcastingTexts(rows[1]),
            (std::vector<std::string>{"1", "2", "-", "-", "-", "-", "-", "-", "-", "-"}));
  EXPECT_EQ(spellcastingTexts(rows[18]),
            (std::vector<std::string>{"18", "4", "3", "3", "3", "3", "1", "1", "1", "1"}));
  // Between level 18 and level 20 the sixth and seventh slot levels each go from 1 to 2.
  EXPECT_EQ(spellcastingTexts(rows[20]),
            (std::vector<std::string>{"20", "4", "3", "3", "3", "3", "2", "2", "1", "1"}));
  // The same address twice: callers share one table, unlike with spellTable().
  EXPECT_EQ(&rows, &C::constants::multiclassingCastingTable());
}

} // namespace
} // namespace quorin
