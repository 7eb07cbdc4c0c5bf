/*
 * Exercises the spell table through two sample casters and a number of small tables built inside
 * the tests. The samples go through the public setters, so the tests that use them also depend on
 * the forward carrying. Other tests write to level objects directly when they need drops, gaps or
 * missing slot records that the setters would not leave behind. Texts and rows are compared
 * literally, so a change in wording, line breaks or cell order shows up here. Range checks,
 * rounding and the precedence of the caster flags are covered by case tables.
 */
#include "framework/models/vl_spell_table.h"

#include "platform/foundation/log.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace quorin {
namespace {

using platform::foundation::LogCapture;
using Count = std::optional<std::int64_t>;
using Slots = std::array<std::int64_t, 9>;
// A typed absent count, so it can be compared with optionals and also passed to the setters as the
// value that clears.
constexpr Count noTableCount = std::nullopt;

// The full caster's slots at character levels 1 to 20.
const std::array<Slots, 20> kFullCasterSlots{{
    {2},
    {3},
    {4, 2},
    {4, 3},
    {4, 3, 2},
    {4, 3, 3},
    {4, 3, 3, 1},
    {4, 3, 3, 2},
    {4, 3, 3, 3, 1},
    {4, 3, 3, 3, 2},
    {4, 3, 3, 3, 2, 1},
    {4, 3, 3, 3, 2, 1},
    {4, 3, 3, 3, 2, 1, 1},
    {4, 3, 3, 3, 2, 1, 1},
    {4, 3, 3, 3, 2, 1, 1, 1},
    {4, 3, 3, 3, 2, 1, 1, 1},
    {4, 3, 3, 3, 2, 1, 1, 1, 1},
    {4, 3, 3, 3, 3, 1, 1, 1, 1},
    {4, 3, 3, 3, 3, 2, 1, 1, 1},
    {4, 3, 3, 3, 3, 2, 2, 1, 1},
}};

/// A wizard-like table, filled the way the class creator fills it: only the changes, level by level.
std::shared_ptr<VLSpellTable> fullCaster() {
  auto table = std::make_shared<VLSpellTable>();
  table->castingAbility = DnDStats::intelligence;
  table->isPreparedCaster = true;
  table->casterLists = {DnDSpellCastingClasses::wizard};
  // Three calls fill all twenty levels: 3 cantrips at levels 1 to 3, 4 at levels 4 to 9 and 5 from
  // level 10 on.
  table->setCantrips(1, 3);
  table->setCantrips(4, 4);
  table->setCantrips(10, 5);
  struct Change {
    std::int64_t level;
    std::int64_t slotLevel;
    std::int64_t num;
  };
  // Each entry is character level, spell level and count. Levels 12, 14 and 16 have no entry
  // because they take over everything from the level before; {18, 5, 3} raises the fifth spell
  // level from 2 to 3 for levels 18 to 20.
  const std::vector<Change> changes{
      {1, 1, 2},  {2, 1, 3},  {3, 1, 4},  {3, 2, 2},  {4, 2, 3},  {5, 3, 2},  {6, 3, 3},
      {7, 4, 1},  {8, 4, 2},  {9, 4, 3},  {9, 5, 1},  {10, 5, 2}, {11, 6, 1}, {13, 7, 1},
      {15, 8, 1}, {17, 9, 1}, {18, 5, 3}, {19, 6, 2}, {20, 7, 2},
  };
  for (const Change& change : changes)
    table->setSlotLevel(change.level, change.slotLevel, change.num);
  return table;
}

/// A sorcerer-like fixed caster with known counts and cantrips only.
std::shared_ptr<VLSpellTable> fixedCaster() {
  auto table = std::make_shared<VLSpellTable>();
  table->castingAbility = DnDStats::charisma;
  // Each call in the loop sets its own level exactly and lifts the later ones only for the moment,
  // so the table ends up with this list. The flag for prepared casters keeps its default, which
  // makes the caster a fixed one.
  const std::array<std::int64_t, 20> known{2,  3,  4,  5,  6,  7,  8,  9,  10, 11,
                                           12, 12, 13, 13, 14, 14, 15, 15, 15, 15};
  for (std::int64_t level = 1; level <= 20; ++level)
    table->setKnown(level, known[static_cast<std::size_t>(level - 1)]);
  table->setCantrips(1, 4);
  table->setCantrips(4, 5);
  table->setCantrips(10, 6);
  // One call gives two first-level slots to all twenty levels, which is why every content text of
  // this caster ends in "L1 (2)".
  table->setSlotLevel(1, 1, 2);
  return table;
}

std::vector<std::string> tableCellsOf(const VLRow& row) {
  std::vector<std::string> cells;
  for (const auto& entry : row.entries)
    cells.push_back(entry->value());
  return cells;
}

std::vector<Count> cantripsOf(const VLSpellTable& table) {
  std::vector<Count> counts;
  for (const auto& level : table.levels())
    counts.push_back(level->cantrips);
  return counts;
}

TEST(VLSpellTableTest, NewTableIsEmpty) {
  const VLSpellTable table;
  const auto levels = table.levels();
  // Stops the test here if the size is wrong, because the checks below index the vector up to 19.
  ASSERT_EQ(levels.size(), 20u);
  for (std::size_t position = 0; position < levels.size(); ++position) {
    EXPECT_EQ(levels[position]->level, static_cast<std::int64_t>(position + 1));
    EXPECT_EQ(levels[position]->cantrips, noTableCount);
    EXPECT_EQ(levels[position]->known, noTableCount);
    // A new level has a slot record that is present but empty, which is different from the null
    // record that other tests set on purpose.
    ASSERT_NE(levels[position]->slots, nullptr);
    EXPECT_EQ(levels[position]->slots->readable(), "");
  }
  // Compares pointers: the list must share the objects of the fields, from the first to the last.
  EXPECT_EQ(levels[0], table.one);
  EXPECT_EQ(levels[19], table.twenty);
  EXPECT_FALSE(table.castingAbility || table.isPreparedCaster || table.isHalfCaster || table.isThirdCaster ||
               table.shouldRoundUp || table.hasShortRestSlots);
  EXPECT_TRUE(table.spells.empty());
  EXPECT_TRUE(table.casterLists.empty());

  std::string expected =
      "❌ Casting Ability : None\r\n\r\nFixed Caster\r\n\r\n❌ Spells from : None\r\n\r\nSlots : ";
  for (int level = 1; level <= 20; ++level)
    expected += "\r\nLevel " + std::to_string(level) + " - None";
  EXPECT_EQ(table.readable(), expected);

  // Without an ability the heading says "None", while both formulas fall back to the general words
  // "spellcasting ability mod".
  EXPECT_EQ(
      table.characteristicsString(),
      "Spellcasting Ability : None\r\n\r\nCaster Type : Fixed, Full\r\n\r\nSpell Save DC = 8 + proficiency "
      "bonus + spellcasting ability mod\r\n\r\nSpell Attack Bonus = proficiency bonus + spellcasting "
      "ability mod");
}

TEST(VLSpellTableTest, RowsOfANewTableAreAHeaderAndTwentyDashedRows) {
  // The table is a temporary and is gone after this statement; the rows are returned by value and
  // can still be read.
  const auto rows = VLSpellTable().rows();
  ASSERT_EQ(rows.size(), 21u);
  EXPECT_TRUE(rows[0].isHeader);
  EXPECT_EQ(tableCellsOf(rows[0]),
            (std::vector<std::string>{"L", "C", "Sp", "1", "2", "3", "4", "5", "6", "7", "8", "9"}));
  for (std::size_t position = 1; position < rows.size(); ++position) {
    EXPECT_FALSE(rows[position].isHeader);
    // Starts from twelve dashes and replaces only the first cell. Row 0 is the header, so the
    // position equals the character level.
    std::vector<std::string> expected(12, "-");
    expected[0] = std::to_string(position);
    EXPECT_EQ(tableCellsOf(rows[position]), expected);
  }
  for (const VLRow& row : rows)
    EXPECT_EQ(row.sizes(), std::vector<VLTableSize>(12, VLTableSize::VL1));
}

TEST(VLSpellTableTest, LevelObjectsAreTheTablesOwn) {
  VLSpellTable table;
  // Element 4 is character level 5. The write goes through a copied pointer and still has to reach
  // the table.
  table.levels()[4]->cantrips = 3;
  table.seven->slots->one = 2;
  EXPECT_EQ(table.cantripsAt(5), 3);
  // Level 7 has two slots of spell level 1 and nothing higher, so the answer is the spell level 1,
  // not the count 2.
  EXPECT_EQ(table.maxSlotLevelAt(7), 1);
}

TEST(VLSpellTableTest, SettingCarriesForwardAndClearingClearsLaterLevels) {
  VLSpellTable table;
  table.setCantrips(3, 2);
  std::vector<Count> expected(20, 2);
  // Levels 1 and 2 come before the level that was set and must stay without a count; nothing is
  // carried backwards.
  expected[0] = expected[1] = noTableCount;
  EXPECT_EQ(cantripsOf(table), expected);

  // A smaller count changes only its own level; later levels keep their larger count.
  table.setCantrips(10, 1);
  expected[9] = 1;
  EXPECT_EQ(cantripsOf(table), expected);

  // A larger count lifts every later level.
  table.setCantrips(12, 4);
  for (std::size_t position = 11; position < 20; ++position)
    expected[position] = 4;
  EXPECT_EQ(cantripsOf(table), expected);

  // Clearing is not limited by larger counts: levels 5 to 20 lose theirs, whether 1, 2 or 4, while
  // levels 3 and 4 keep their 2.
  table.setCantrips(5, noTableCount);
  for (std::size_t position = 4; position < 20; ++position)
    expected[position] = noTableCount;
  EXPECT_EQ(cantripsOf(table), expected);

  table.setKnown(20, 7);
  EXPECT_EQ(table.knownAt(20), 7);
  EXPECT_EQ(table.knownAt(19), noTableCount);
  // A carried 0 is a real value: it fills the absent counts of levels 1 to 19, but level 20 keeps
  // 7 because that is larger.
  table.setKnown(1, 0);
  EXPECT_EQ(table.knownAt(1), 0);
  EXPECT_EQ(table.knownAt(19), 0);
  EXPECT_EQ(table.knownAt(20), 7);
}

TEST(VLSpellTableTest, SettingOutOfRangeChangesNothing) {
  // Level 21 is one past the end and allowed; the others are caller mistakes that must not write.
  for (std::int64_t level : {21, 0, -1, 22}) {
    SCOPED_TRACE(level);
    auto table = fullCaster();
    const std::string before = table->readable();
    // Tries both kinds of write. 9 is larger than the cantrip and slot counts in the table, so the
    // maximum rule could not hide it, and an absent value would clear.
    for (const Count& value : {Count(9), noTableCount}) {
      table->setCantrips(level, value);
      table->setKnown(level, value);
      table->setSlotLevel(level, 1, value);
    }
    EXPECT_EQ(table->readable(), before);
  }
  // Here the character level is valid and only the spell level is not, so the second range check
  // is on trial.
  for (std::int64_t slotLevel : {0, 10, -1}) {
    SCOPED_TRACE(slotLevel);
    auto table = fullCaster();
    const std::string before = table->readable();
    table->setSlotLevel(1, slotLevel, 9);
    table->setSlotLevel(1, slotLevel, noTableCount);
    EXPECT_EQ(table->readable(), before);
  }
}

TEST(VLSpellTableTest, SlotsSkipLevelsWithoutASlotRecord) {
  VLSpellTable table;
  // Removes two records that are not next to each other, to show that the walk goes on behind each
  // gap.
  table.five->slots = nullptr;
  table.seven->slots = nullptr;
  LogCapture capture;
  table.setSlotLevel(3, 2, 2);
  // One note for level 5 and one for level 7, yet both name 3, the level the caller set.
  EXPECT_EQ(capture.lines(), (std::vector<std::string>{"no spells for 3", "no spells for 3"}));
  for (std::int64_t level : {3, 4, 6, 8, 20})
    EXPECT_EQ(table.levels()[static_cast<std::size_t>(level - 1)]->slots->two, 2);
  // Level 2 lies before the level that was set and is not touched.
  EXPECT_EQ(table.two->slots->two, noTableCount);

  capture.clear();
  // This time the level being set has no record itself. It is skipped with a note, level 7 adds
  // the second one, and level 6 between them still gets the count.
  table.setSlotLevel(5, 1, 1);
  EXPECT_EQ(capture.lines(), (std::vector<std::string>{"no spells for 5", "no spells for 5"}));
  EXPECT_EQ(table.six->slots->one, 1);

  // The rows show a level without a slot record as dashes.
  EXPECT_EQ(tableCellsOf(table.rows()[5]),
            (std::vector<std::string>{"5", "-", "-", "-", "-", "-", "-", "-", "-", "-", "-", "-"}));
}

TEST(VLSpellTableTest, FullCasterFilledLevelByLevel) {
  const auto table = fullCaster();
  const auto rows = table->rows();
  // What the three cantrip calls of the sample must spread to, with the steps at levels 4 and 10.
  const std::array<std::int64_t, 20> cantrips{3, 3, 3, 4, 4, 4, 4, 4, 4, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5};
  // The highest spell level rises by one at every odd character level until it reaches 9 at level
  // 17.
  const std::array<std::int64_t, 20> highest{1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8, 9, 9, 9, 9};
  for (std::int64_t level = 1; level <= 20; ++level) {
    SCOPED_TRACE(level);
    const auto position = static_cast<std::size_t>(level - 1);
    const Slots& slots = kFullCasterSlots[position];
    EXPECT_EQ(table->levels()[position]->slots->array(), slots);

    // The known column is a dash because this caster prepares its spells.
    std::vector<std::string> expected{std::to_string(level), std::to_string(cantrips[position]), "-"};
    // A 0 in the expected list stands for a count that was never set, which the rows show as a
    // dash. A count explicitly set to 0 would show as "0".
    for (std::int64_t count : slots)
      expected.push_back(count == 0 ? "-" : std::to_string(count));
    // The header takes row 0, so the row of a level is one further than its position in the other
    // lists.
    EXPECT_EQ(tableCellsOf(rows[position + 1]), expected);

    EXPECT_EQ(table->cantripsAt(level), cantrips[position]);
    EXPECT_EQ(table->maxSlotLevelAt(level), highest[position]);
  }
  for (std::int64_t slotLevel = 1; slotLevel <= 9; ++slotLevel)
    EXPECT_FALSE(table->isEmptyAtSlot(slotLevel));
  // The intelligence modifier sits at position 3 of the list. At level 1 it gives -3 + 1 = -2,
  // which is lifted to the minimum of 1; at level 20 it gives 5 + 20 = 25.
  EXPECT_EQ(table->preparedAt(1, {0, 0, 0, -3, 0, 0}, true), 1);
  EXPECT_EQ(table->preparedAt(20, {0, 0, 0, 5, 0, 0}, true), 25);

  const std::string text = table->readable();
  // `rfind` with start position 0 can match only at the beginning, so a result of 0 means that the
  // text starts with this string.
  EXPECT_EQ(
      text.rfind("Casting Ability : Intelligence\r\n\r\nFull Prepared Caster\r\n\r\nSpells from : WIZ\r\n\r\n"
                 "Slots : \r\nLevel 1 - Ctrp - 3\r\nSlots - L1 (2)\r\n",
                 0),
      0u);
  EXPECT_NE(text.find("\r\nLevel 3 - Ctrp - 3\r\nSlots - L1 (4), L2 (2)\r\n"), std::string::npos);
  const std::string lastLine = "\r\nLevel 20 - Ctrp - 5\r\nSlots - L1 (4), L2 (3), L3 (3), L4 (3), L5 (3), "
                               "L6 (2), L7 (2), L8 (1), L9 (1)";
  // Guards the subtraction below: with a shorter text the unsigned difference would wrap round and
  // `substr` would throw.
  ASSERT_GT(text.size(), lastLine.size());
  // Comparing the very end also shows that no line break follows the last level.
  EXPECT_EQ(text.substr(text.size() - lastLine.size()), lastLine);
}

TEST(VLSpellTableTest, FixedCasterShowsAndReportsKnownCounts) {
  auto table = fixedCaster();
  // Row 4 is character level 4 because of the header. The cells hold 5 cantrips, 5 known spells
  // and 2 first-level slots.
  EXPECT_EQ(tableCellsOf(table->rows()[4]),
            (std::vector<std::string>{"4", "5", "5", "2", "-", "-", "-", "-", "-", "-", "-", "-"}));
  EXPECT_EQ(table->knownAt(11), 12);
  EXPECT_NE(table->readable().find("\r\nLevel 4 - Ctrp - 5, Sp - 5\r\nSlots - L1 (2)"), std::string::npos);
  EXPECT_EQ(table->getContentReadableForLevel(4, false), "Ctrp - 5, Sp - 5, Slots - L1 (2)");
  // The table is still a fixed caster here; the argument alone removes the known spells from the
  // text.
  EXPECT_EQ(table->getContentReadableForLevel(4, true), "Ctrp - 5, Slots - L1 (2)");
  EXPECT_EQ(table->getContentReadableForIndex(3, false), "Ctrp - 5, Sp - 5, Slots - L1 (2)");

  // Known counts are hidden and not reported once the class prepares, but the differences still
  // read them.
  table->isPreparedCaster = true;
  EXPECT_EQ(tableCellsOf(table->rows()[4])[2], "-");
  EXPECT_EQ(table->knownAt(11), noTableCount);
  // The stored counts are 2 at level 1 and 15 at level 20, so the gain is 13 even though `knownAt`
  // now reports nothing.
  EXPECT_EQ(table->knownDifferenceBetween(1, 20), 13);
  EXPECT_EQ(table->readable().find("Sp - "), std::string::npos);
}

TEST(VLSpellTableTest, ZeroCountsAreShownButGrantNothing) {
  VLSpellTable table;
  // All three zeros are carried to every level, since absent counts take any value.
  table.setSlotLevel(1, 1, 0);
  table.setCantrips(1, 0);
  table.setKnown(1, 0);
  // The same 0 shows in two ways: the cantrip and known columns turn it into a dash, while the
  // slot column keeps "0".
  EXPECT_EQ(tableCellsOf(table.rows()[1]),
            (std::vector<std::string>{"1", "-", "-", "0", "-", "-", "-", "-", "-", "-", "-", "-"}));
  EXPECT_EQ(table.one->slots->readable(), "L1 (0)");
  EXPECT_FALSE(table.one->slots->states()[0]);
  // Unlike the rows, the text prints zero cantrips and zero known spells as numbers.
  EXPECT_NE(table.readable().find("\r\nLevel 1 - Ctrp - 0, Sp - 0\r\nSlots - L1 (0)\r\n"), std::string::npos);
  EXPECT_TRUE(table.isEmptyAtSlot(1));
  EXPECT_EQ(table.maxSlotLevelAt(1), noTableCount);

  table.castingAbility = DnDStats::wisdom;
  table.isPreparedCaster = true;
  // Modifier 5 plus level 1 would give 6, but a level whose slots add up to 0 prepares nothing.
  EXPECT_EQ(table.preparedAt(1, {0, 0, 0, 0, 5, 0}, false), 0);

  // Written straight into level 20, so no other level is affected. A negative count does not make
  // the column non-empty, but the 1 that follows does.
  table.twenty->slots->three = -2;
  EXPECT_TRUE(table.isEmptyAtSlot(3));
  table.twenty->slots->three = 1;
  EXPECT_FALSE(table.isEmptyAtSlot(3));
}

TEST(VLSpellTableTest, ReadableHeadingNamesAbilityCasterKindAndLists) {
  struct Case {
    std::optional<DnDStats> ability;
    bool prepared;
    bool half;
    bool third;
    std::vector<DnDSpellCastingClasses> lists;
    std::string heading;
  };
  // The fourth case sets both fraction flags and must read "1/2". The fifth and sixth are fixed
  // casters, where neither flag shows. `any` counts as an ability and is named, unlike a missing
  // one.
  const std::vector<Case> cases{
      {DnDStats::wisdom,
       true,
       false,
       false,
       {DnDSpellCastingClasses::cleric},
       "Casting Ability : Wisdom\r\n\r\nFull Prepared Caster\r\n\r\nSpells from : CLER"},
      {DnDStats::charisma,
       true,
       true,
       false,
       {DnDSpellCastingClasses::paladin},
       "Casting Ability : Charisma\r\n\r\n1/2 Prepared Caster\r\n\r\nSpells from : PAL"},
      {DnDStats::intelligence,
       true,
       false,
       true,
       {DnDSpellCastingClasses::wizard, DnDSpellCastingClasses::cleric},
       "Casting Ability : Intelligence\r\n\r\n1/3 Prepared Caster\r\n\r\nSpells from : WIZ, CLER"},
      {DnDStats::any,
       true,
       true,
       true,
       {},
       "Casting Ability : Any\r\n\r\n1/2 Prepared Caster\r\n\r\n❌ Spells from : None"},
      {DnDStats::wisdom,
       false,
       true,
       false,
       {DnDSpellCastingClasses::ranger},
       "Casting Ability : Wisdom\r\n\r\nFixed Caster\r\n\r\nSpells from : RANG"},
      {std::nullopt,
       false,
       false,
       true,
       {},
       "❌ Casting Ability : None\r\n\r\nFixed Caster\r\n\r\n❌ Spells from : None"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.heading);
    VLSpellTable table;
    table.castingAbility = c.ability;
    table.isPreparedCaster = c.prepared;
    table.isHalfCaster = c.half;
    table.isThirdCaster = c.third;
    table.casterLists = c.lists;
    // Checks only the beginning of the text, up to the first level line, which reads "None"
    // because these tables have no counts.
    EXPECT_EQ(table.readable().rfind(c.heading + "\r\n\r\nSlots : \r\nLevel 1 - None\r\n", 0), 0u);
  }
}

TEST(VLSpellTableTest, CharacteristicsNameTheCasterType) {
  struct Case {
    std::optional<DnDStats> ability;
    bool prepared;
    bool half;
    bool third;
    std::string expected;
  };
  // The end that all the wisdom cases share: save and attack formulas depend on the ability, not
  // on the caster type.
  const std::string wisdomTail =
      "\r\n\r\nSpell Save DC = 8 + proficiency bonus + Wisdom mod\r\n\r\nSpell Attack Bonus "
      "= proficiency bonus + Wisdom mod";
  // In contrast to `readable`, fixed casters name their fraction here. Only prepared casters get
  // the line on prepared spells, and with both flags set the half wins again.
  const std::vector<Case> cases{
      {DnDStats::wisdom, true, false, false,
       "Spellcasting Ability : Wisdom\r\n\r\nCaster Type : Prepared, Full\r\n# Prepared Spells : Wisdom mod "
       "+ "
       "class level\r\n\r\nSpell Save DC = 8 + proficiency bonus + Wisdom mod\r\n\r\nSpell Attack Bonus = "
       "proficiency bonus + Wisdom mod"},
      {DnDStats::wisdom, true, true, false,
       "Spellcasting Ability : Wisdom\r\n\r\nCaster Type : Prepared, Half\r\n# Prepared Spells : Wisdom mod "
       "+ "
       "class level x 1/2" +
           wisdomTail},
      {DnDStats::wisdom, true, false, true,
       "Spellcasting Ability : Wisdom\r\n\r\nCaster Type : Prepared, 1/3rd\r\n# Prepared Spells : Wisdom mod "
       "+ "
       "class level x 1/3" +
           wisdomTail},
      {DnDStats::wisdom, true, true, true,
       "Spellcasting Ability : Wisdom\r\n\r\nCaster Type : Prepared, Half\r\n# Prepared Spells : Wisdom mod "
       "+ "
       "class level x 1/2" +
           wisdomTail},
      {DnDStats::wisdom, false, true, false,
       "Spellcasting Ability : Wisdom\r\n\r\nCaster Type : Fixed, Half" + wisdomTail},
      {DnDStats::wisdom, false, false, true,
       "Spellcasting Ability : Wisdom\r\n\r\nCaster Type : Fixed, Third" + wisdomTail},
      {DnDStats::wisdom, false, false, false,
       "Spellcasting Ability : Wisdom\r\n\r\nCaster Type : Fixed, Full" + wisdomTail},
      {std::nullopt, true, false, true,
       "Spellcasting Ability : None\r\n\r\nCaster Type : Prepared, 1/3rd\r\n# Prepared Spells : spellcasting "
       "ability mod + class level x 1/3\r\n\r\nSpell Save DC = 8 + proficiency bonus + spellcasting ability "
       "mod\r\n\r\nSpell Attack Bonus = proficiency bonus + spellcasting ability mod"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    VLSpellTable table;
    table.castingAbility = c.ability;
    table.isPreparedCaster = c.prepared;
    table.isHalfCaster = c.half;
    table.isThirdCaster = c.third;
    EXPECT_EQ(table.characteristicsString(), c.expected);
  }
}

TEST(VLSpellTableTest, SpellcastingStartsByCasterFraction) {
  struct Case {
    bool half;
    bool third;
    bool roundUp;
    std::int64_t expected;
  };
  // Each entry is half, third, round up and the expected level. The last two set both flags and
  // expect 3 and 2, the values of a third caster, because this method tests the third first.
  const std::vector<Case> cases{
      {false, false, false, 1}, {false, false, true, 1}, {true, false, false, 2}, {true, false, true, 1},
      {false, true, false, 3},  {false, true, true, 2},  {true, true, false, 3},  {true, true, true, 2},
  };
  for (const Case& c : cases) {
    VLSpellTable table;
    table.isHalfCaster = c.half;
    table.isThirdCaster = c.third;
    table.shouldRoundUp = c.roundUp;
    // Appends the three flags to a failure message, so that the failing case can be told apart.
    EXPECT_EQ(table.spellcastingStartLevel(), c.expected) << c.half << c.third << c.roundUp;
  }
}

TEST(VLSpellTableTest, PreparedSpellsAddModifierAndCountingShare) {
  struct Case {
    std::string name;
    std::optional<DnDStats> ability;
    bool prepared;
    bool half;
    bool third;
    bool roundUp;
    std::int64_t level;
    std::vector<std::int64_t> mods;
    std::int64_t expected;
  };
  // Wisdom is at position 4 of the six modifiers, where the 3 stands.
  const std::vector<std::int64_t> wis3{0, 0, 0, 0, 3, 0};
  // A full caster at level 5 gets 3 + 5 = 8. A third caster at level 7 has 2.33, so 3 + 2 = 5, or
  // 3 + 3 = 6 when rounding up. With both flags level 9 counts half, 4.5 cut to 4, and gives 7; a
  // third would give 6. The strength case expects 2 + 5 = 7 and would yield 8 if the wisdom entry
  // were read.
  const std::vector<Case> cases{
      {"full caster", DnDStats::wisdom, true, false, false, false, 5, wis3, 8},
      {"reads the casting ability's modifier",
       DnDStats::strength,
       true,
       false,
       false,
       false,
       5,
       {2, 0, 0, 0, 3, 0},
       7},
      {"at least one", DnDStats::wisdom, true, false, false, false, 2, {0, 0, 0, 0, -3, 0}, 1},
      {"half caster", DnDStats::wisdom, true, true, false, false, 5, wis3, 5},
      {"half caster rounding up", DnDStats::wisdom, true, true, false, true, 5, wis3, 6},
      {"third caster", DnDStats::wisdom, true, false, true, false, 7, wis3, 5},
      {"third caster rounding up", DnDStats::wisdom, true, false, true, true, 7, wis3, 6},
      {"both fractions go by half", DnDStats::wisdom, true, true, true, false, 9, wis3, 7},
      {"not prepared", DnDStats::wisdom, false, false, false, false, 5, wis3, 0},
      {"no ability", std::nullopt, true, false, false, false, 5, wis3, 0},
      {"any ability", DnDStats::any, true, false, false, false, 5, wis3, 0},
      {"five modifiers", DnDStats::wisdom, true, false, false, false, 5, {0, 0, 0, 0, 3}, 0},
      {"seven modifiers", DnDStats::wisdom, true, false, false, false, 5, {0, 0, 0, 0, 3, 0, 0}, 0},
      {"no slots yet", DnDStats::wisdom, true, true, false, false, 1, wis3, 0},
      {"level 0", DnDStats::wisdom, true, false, false, false, 0, wis3, 0},
      {"level 21", DnDStats::wisdom, true, false, false, false, 21, wis3, 0},
      {"negative level", DnDStats::wisdom, true, false, false, false, -4, wis3, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    VLSpellTable table;
    table.castingAbility = c.ability;
    table.isPreparedCaster = c.prepared;
    table.isHalfCaster = c.half;
    table.isThirdCaster = c.third;
    table.shouldRoundUp = c.roundUp;
    table.setSlotLevel(2, 1, 2); // level 1 has an empty slot record
    // The same result is expected for both values of the last argument, which the method does not
    // use.
    EXPECT_EQ(table.preparedAt(c.level, c.mods, false), c.expected);
    EXPECT_EQ(table.preparedAt(c.level, c.mods, true), c.expected);
  }

  VLSpellTable withoutRecord;
  withoutRecord.castingAbility = DnDStats::wisdom;
  withoutRecord.isPreparedCaster = true;
  // A missing record must count as having no slots, just like the empty one, and must not be
  // dereferenced.
  withoutRecord.three->slots = nullptr;
  EXPECT_EQ(withoutRecord.preparedAt(3, wis3, false), 0);
}

TEST(VLSpellTableTest, DifferencesCountOnlyGains) {
  VLSpellTable table;
  // Cantrips: none at 1, 2 at 2 to 4, 3 at 5, 1 at 6 (a drop), none from 7 on.
  table.setCantrips(2, 2);
  table.setCantrips(5, 3);
  // Written directly, because a setter would lift or clear the levels behind it. The loop below
  // clears the rest the same way.
  table.six->cantrips = 1;
  for (std::int64_t level = 7; level <= 20; ++level)
    table.levels()[static_cast<std::size_t>(level - 1)]->cantrips = noTableCount;
  // Known counts exist only at levels 1 and 2, so a comparison that ends at a later level gains
  // nothing.
  table.one->known = 4;
  table.two->known = 6;

  struct Between {
    std::int64_t level1;
    std::int64_t level2;
    std::int64_t cantrips;
    std::int64_t known;
  };
  // From level 2 to 5 cantrips go from 2 to 3, a gain of 1; from level 1 to 5 they go from absent
  // to 3, a gain of 3. The drop from 5 to 6 gives 0, and so do equal, reversed and out-of-range
  // pairs.
  const std::vector<Between> between{
      {1, 2, 2, 2}, {2, 5, 1, 0}, {1, 5, 3, 0},  {5, 6, 0, 0},  {6, 7, 0, 0},  {5, 4, 0, 0},
      {3, 3, 0, 0}, {0, 5, 0, 0}, {-1, 2, 0, 0}, {2, 21, 0, 0}, {1, 20, 0, 0},
  };
  for (const Between& c : between) {
    // Packs both levels into one number for the failure message: levels 2 and 5 show as 205.
    SCOPED_TRACE(c.level1 * 100 + c.level2);
    EXPECT_EQ(table.cantripDifferenceBetween(c.level1, c.level2), c.cantrips);
    EXPECT_EQ(table.knownDifferenceBetween(c.level1, c.level2), c.known);
  }

  struct Next {
    std::int64_t level;
    std::int64_t cantrips;
    std::int64_t known;
  };
  // Level 0 gives the full count of level 1: no cantrips are set there, so 0, and 4 known spells.
  // Level 19 is the last with a successor; 20, 25 and -1 must give 0.
  const std::vector<Next> next{
      {0, 0, 4}, {1, 2, 2},  {2, 0, 0},  {4, 1, 0},  {5, 0, 0},
      {6, 0, 0}, {19, 0, 0}, {20, 0, 0}, {-1, 0, 0}, {25, 0, 0},
  };
  for (const Next& c : next) {
    SCOPED_TRACE(c.level);
    EXPECT_EQ(table.cantripDifferenceWithNextAfter(c.level), c.cantrips);
    EXPECT_EQ(table.knownDifferenceWithNextAfter(c.level), c.known);
  }

  // Setting level 1 lifts every level below 3 and fills the empty ones.
  table.setCantrips(1, 3);
  EXPECT_EQ(table.cantripDifferenceWithNextAfter(0), 3);
  // Level 6 rises from 1 to 3 and the cleared levels take 3, so both ends hold 3 and nothing is
  // gained.
  EXPECT_EQ(table.cantripDifferenceBetween(1, 20), 0);
  table.twenty->cantrips = 9;
  // Only level 20 was raised by hand, so the step from 19 to 20 is 9 - 3 = 6.
  EXPECT_EQ(table.cantripDifferenceWithNextAfter(19), 6);
}

TEST(VLSpellTableTest, LevelQueriesOutOfRangeGiveTheEmptyAnswer) {
  // The fixed caster has cantrips, known spells and slots at every level, so an empty answer below
  // can come only from the range check.
  const auto table = fixedCaster();
  for (std::int64_t level : {-1, 0, 21, 100}) {
    SCOPED_TRACE(level);
    EXPECT_EQ(table->cantripsAt(level), noTableCount);
    EXPECT_EQ(table->knownAt(level), noTableCount);
    EXPECT_EQ(table->maxSlotLevelAt(level), noTableCount);
    EXPECT_EQ(table->getContentReadableForLevel(level, false), "None");
    EXPECT_EQ(table->getContentReadableForLevel(level, true), "None");
  }
  // Indexes count from 0, so 20 is already out of range although level 20 exists.
  for (std::int64_t index : {-1, 20, 21}) {
    EXPECT_EQ(table->getContentReadableForIndex(index, false), "None");
  }
  EXPECT_EQ(table->getContentReadableForIndex(0, false), "Ctrp - 4, Sp - 2, Slots - L1 (2)");
  // Index 19 is level 20, with the 6 cantrips set at level 10 and carried on; asking for the
  // prepared form leaves the known spells out.
  EXPECT_EQ(table->getContentReadableForIndex(19, true), "Ctrp - 6, Slots - L1 (2)");
  for (std::int64_t slotLevel : {-1, 0, 10})
    EXPECT_TRUE(table->isEmptyAtSlot(slotLevel));
  EXPECT_FALSE(table->isEmptyAtSlot(1));
  // Spell level 2 is in range, but no level of this caster has such slots.
  EXPECT_TRUE(table->isEmptyAtSlot(2));
}

TEST(VLSpellTableTest, MemberwiseTableKeepsEveryArgument) {
  std::vector<VLSpellTable::Level> given;
  for (std::int64_t level = 1; level <= 20; ++level)
    given.push_back(std::make_shared<VLSpellLevel>(level, level, noTableCount, nullptr));
  given[6] = nullptr; // becomes an empty level 7
  const VLSpellTable table(
      DnDStats::charisma, true, true, false, true, true, {DnDSpells::acidSplash, DnDSpells::absorbElements},
      {DnDSpellCastingClasses::paladin}, given[0], given[1], given[2], given[3], given[4], given[5], given[6],
      given[7], given[8], given[9], given[10], given[11], given[12], given[13], given[14], given[15],
      given[16], given[17], given[18], given[19]);
  EXPECT_EQ(table.castingAbility, DnDStats::charisma);
  EXPECT_TRUE(table.isPreparedCaster && table.isHalfCaster && table.shouldRoundUp && table.hasShortRestSlots);
  EXPECT_FALSE(table.isThirdCaster);
  EXPECT_EQ(table.spells, (std::vector<DnDSpells>{DnDSpells::acidSplash, DnDSpells::absorbElements}));
  EXPECT_EQ(table.casterLists, std::vector<DnDSpellCastingClasses>{DnDSpellCastingClasses::paladin});
  const auto levels = table.levels();
  for (std::size_t position = 0; position < 20; ++position) {
    if (position == 6) continue;
    // Pointer equality: the table must keep the very objects it was given, not copies of them.
    EXPECT_EQ(levels[position], given[position]);
  }
  // Has to hold before the next lines dereference the level that replaced the null argument.
  ASSERT_NE(levels[6], nullptr);
  EXPECT_EQ(levels[6]->level, 7);
  EXPECT_EQ(levels[6]->cantrips, noTableCount);
  EXPECT_EQ(table.cantripsAt(20), 20);
  // Level 3 shows its 3 cantrips. The known column is a dash since the table prepares, and the
  // slot columns are dashes since the constructor leaves a null slot record inside a given level
  // as it is.
  EXPECT_EQ(tableCellsOf(table.rows()[3]),
            (std::vector<std::string>{"3", "3", "-", "-", "-", "-", "-", "-", "-", "-", "-", "-"}));
}

} // namespace
} // namespace quorin
