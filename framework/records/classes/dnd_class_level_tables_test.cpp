/*
 * Compares the level tables that classTableRows builds for each class with expected tables typed
 * out here by hand. featureLists and secondBlocks hold the expected data, small helpers expand it
 * into columns of twenty texts, and expectBlock walks a block column by column against the real
 * rows. The tests share one row layout: row 0 is a header and rows 1 to 20 are the levels; in the
 * longer tables rows 21 and 22 are spacers, row 23 a title, row 24 a second header and rows 25 to
 * 44 the levels again. A change to that layout has to be carried into the fixed indices of several
 * tests.
 */
#include "framework/data/classes/dnd_classes.h"

#include "framework/data/classes/dnd_levels.h"
#include "framework/models/vl_row.h"
#include "platform/foundation/text.h"

#include <gtest/gtest.h>

#include <map>

namespace quorin {
namespace {

using C = DnDClasses;
using TableSize = VLTableSize;

// A feature text and the levels that show it, as the rules tables list them.
struct ListedLevels {
  // Class levels counted from 1; featureTexts turns each into a slot index, so values must stay
  // within 1 to 20.
  std::vector<std::int64_t> levels;
  // Compared with the cell character for character, so differences in case such as "improvement"
  // and "Improvement" matter.
  std::string text;
};

// Serves both as a whole cell text and as the substring that ImprovementLevelsMatchTheClass
// searches for, so it has to match the wording inside combined texts such as "Ability Score
// Improvement, Slow Fall".
const std::string kAsi = "Ability Score Improvement";
// Only for classes whose cells at all five levels hold nothing but the improvement. Where one of
// them has a second feature the levels are split up: the druid lists 4 and 8 with Wild Shape
// Improvement and keeps 12, 16 and 19 apart.
const std::vector<std::int64_t> kStandardAsi{4, 8, 12, 16, 19};

// Keyed by the raw value of the class. The level lists of one class must together cover 1 to 20
// exactly once, in any order, which featureTexts checks; levels that gain nothing are therefore
// listed too, with "-" as their text.
const std::map<std::string, std::vector<ListedLevels>>& featureLists() {
  // Built on the first call and kept for the whole run, so the returned reference stays valid and
  // later calls cost only a lookup.
  static const std::map<std::string, std::vector<ListedLevels>> lists{
      {"barbarian",
       {{{1}, "Rage, Unarmored Defense"},
        {{2}, "Reckless Attack, Danger Sense"},
        {{3}, "Primal Path"},
        {{5}, "Extra Attack, Fast Movement"},
        {{6, 10, 14}, "Path feature"},
        {{7}, "Feral Instinct"},
        {{9, 13, 17}, "Brutal Critical"},
        {{11}, "Relentless Rage"},
        {{15}, "Persistent Rage"},
        {{18}, "Indomitable Might"},
        {{20}, "Primal Champion"},
        {kStandardAsi, kAsi}}},
      {"bard",
       {{{1}, "Spellcasting, Bardic Inspiration (d6)"},
        {{2}, "Jack of All Trades, Song of Rest (d6)"},
        {{3}, "Bard College, Expertise"},
        {{5}, "Bardic Inspiration (d8), Font of Inspiration"},
        {{6}, "Countercharm, Bard College feature"},
        {{9}, "Song of Rest (d8)"},
        {{10}, "Bardic Inspiration (d10), Expertise, Magical Secrets"},
        {{13}, "Song of Rest (d10)"},
        {{14}, "Magical Secrets, Bard College feature"},
        {{15}, "Bardic Inspiration (d12)"},
        {{17}, "Song of Rest (d12)"},
        {{18}, "Magical Secrets"},
        {{20}, "Superior Inspiration"},
        {kStandardAsi, kAsi},
        {{7, 11}, "-"}}},
      {"druid",
       {{{1}, "Spellcasting, Druidic"},
        {{2}, "Wild Shape, Druid Circle"},
        {{4, 8}, "Wild Shape Improvement, Ability Score Improvement"},
        {{6, 10, 14}, "Druid Circle feature"},
        {{18}, "Timeless Body, Beast Spells"},
        {{20}, "Archdruid"},
        {{12, 16, 19}, kAsi},
        {{3, 5, 7, 9, 11, 13, 15, 17}, "-"}}},
      {"cleric",
       {{{1}, "Spellcasting, Divine Domain"},
        {{2}, "Channel Divinity (1/rest), Divine Domain feature"},
        {{5}, "Destroy Undead (CR 1/2)"},
        {{6}, "Channel Divinity (2/rest), Divine Domain feature"},
        {{8}, "Ability Score Improvement, Destroy Undead (CR 1), Divine Domain feature"},
        {{10}, "Divine Intervention"},
        {{11}, "Destroy Undead (CR 2)"},
        {{14}, "Destroy Undead (CR 3)"},
        {{17}, "Destroy Undead (CR 4), Divine Domain feature"},
        {{18}, "Channel Divinity (3/rest)"},
        {{20}, "Divine Intervention Improvement"},
        {{4, 12, 16, 19}, kAsi},
        {{3, 7, 9, 13, 15}, "-"}}},
      {"paladin",
       {{{1}, "Divine Sense, Lay on Hands"},
        {{2}, "Fighting Style, Spellcasting, Divine Smite"},
        {{3}, "Divine Health, Sacred Oath"},
        {{5}, "Extra Attack"},
        {{6}, "Aura of Protection"},
        {{7, 15, 20}, "Sacred Oath feature"},
        {{10}, "Aura of Courage"},
        {{11}, "Improved Divine Smite"},
        {{14}, "Cleansing Touch"},
        {{18}, "Aura improvements"},
        {kStandardAsi, kAsi},
        {{9, 13, 17}, "-"}}},
      {"rogue",
       {{{1}, "Expertise, Sneak Attack, Thieves' Cant"},
        {{2}, "Cunning Action"},
        {{3}, "Roguish Archetype"},
        {{5}, "Uncanny Dodge"},
        {{6}, "Expertise"},
        {{7}, "Evasion"},
        {{9, 13, 17}, "Roguish Archetype feature"},
        {{11}, "Reliable Talent"},
        {{14}, "Blindsense"},
        {{15}, "Slippery Mind"},
        {{18}, "Elusive"},
        {{20}, "Stroke of Luck"},
        {{4, 8, 10, 12, 16, 19}, kAsi}}},
      {"ranger",
       {{{1}, "Favored Enemy, Natural Explorer"},
        {{2}, "Fighting Style, Spellcasting"},
        {{3}, "Ranger Archetype, Primeval Awareness"},
        {{5}, "Extra Attack"},
        {{6}, "Favored Enemy Improvements, Natural Explorer Improvements"},
        {{7, 11, 15}, "Ranger Archetype feature"},
        {{8}, "Ability Score Improvement, Land's Stride"},
        {{10}, "Natural Explorer improvement, Hide in Plain Sight"},
        {{14}, "Favored enemy improvement, Vanish"},
        {{18}, "Feral Senses"},
        {{20}, "Foe Slayer"},
        {{4, 12, 16, 19}, kAsi},
        {{9, 13, 17}, "-"}}},
      {"warlock",
       {{{1}, "Otherworldly Patron, Pact Magic"},
        {{2}, "Eldritch Invocations"},
        {{3}, "Pact Boon"},
        {{6, 10}, "Otherworldly Patron feature"},
        {{11}, "Mystic Arcanum (6th level)"},
        {{13}, "Mystic Arcanum (7th level)"},
        {{14}, "Otherworldly Patron feature"},
        {{15}, "Mystic Arcanum (8th level)"},
        {{17}, "Mystic Arcanum (9th level)"},
        {{20}, "Eldritch Master"},
        {kStandardAsi, kAsi},
        {{5, 7, 9, 18}, "-"}}},
      {"wizard",
       {{{1}, "Spellcasting, Arcane Recovery"},
        {{2}, "Arcane Tradition"},
        {{6, 10, 14}, "Arcane Tradition feature"},
        {{13}, ""},
        {{18}, "Spell Mastery"},
        {{20}, "Signature Spells"},
        {kStandardAsi, kAsi},
        {{3, 5, 7, 9, 11, 15, 17}, "-"}}},
      {"sorcerer",
       {{{1}, "Spellcasting, Sorcerous Origin"},
        {{2}, "Font of Magic"},
        {{3, 10, 17}, "Metamagic"},
        {{6, 14, 18}, "Sorcerous Origin feature"},
        {{20}, "Sorcerous Restoration"},
        {kStandardAsi, kAsi},
        {{5, 7, 9, 11, 13, 15}, "-"}}},
      {"fighter",
       {{{1}, "Fighting Style, Second Wind"},
        {{2}, "Action Surge (1x)"},
        {{3}, "Martial Archetype"},
        {{5}, "Extra Attack (x1)"},
        {{7, 10, 15}, "Martial Archetype feature"},
        {{9}, "Indomitable (x1)"},
        {{11}, "Extra Attack (x2)"},
        {{13}, "Indomitable (x2)"},
        {{17}, "Action Surge (x2), Indomitable (x3)"},
        {{18}, "Martial Archetype Improvement"},
        {{20}, "Extra Attack (x3)"},
        {{4, 6, 8, 12, 14, 16, 19}, kAsi}}},
      {"monk",
       {{{1}, "Unarmored Defense, Martial Arts"},
        {{2}, "Ki, Unarmored Movement"},
        {{3}, "Monastic Tradition, Deflect Missiles"},
        {{4}, "Ability Score Improvement, Slow Fall"},
        {{5}, "Extra Attack, Stunning Strike"},
        {{6}, "Ki-Empowered Strikes, Monastic Tradition feature"},
        {{7}, "Evasion, Stillness of Mind"},
        {{9}, "Unarmored Movement improvement"},
        {{10}, "Purity of Body"},
        {{11, 17}, "Monastic Tradition feature"},
        {{13}, "Tongue of the Sun and Moon"},
        {{14}, "Diamond Soul"},
        {{15}, "Timeless Body"},
        {{18}, "Empty Body"},
        {{20}, "Perfect Self"},
        {{8, 12, 16, 19}, kAsi}}},
  };
  // A class that has no key here makes the at() call in featureTexts throw, so a new class needs
  // its entry before the feature test can run.
  return lists;
}

// The twenty texts of a class; fails the test when a level is listed twice or not at all.
std::vector<std::string> featureTexts(C item) {
  // The optional keeps "never listed" apart from "listed with an empty text", which a plain string
  // could not do.
  std::vector<std::optional<std::string>> byLevel(20);
  for (const ListedLevels& listed : featureLists().at(item.rawValue())) {
    for (std::int64_t level : listed.levels) {
      // Level 1 goes to slot 0 and level 20 to slot 19. The index is not range checked, so a level
      // of 0 or 21 in the lists would reach outside the vector.
      auto& slot = byLevel[static_cast<std::size_t>(level - 1)];
      // These checks are EXPECT and not ASSERT because the fatal macros only compile in functions
      // that return void. After a duplicate the later text simply replaces the earlier one.
      EXPECT_FALSE(slot.has_value()) << item.rawValue() << " level " << level << " listed twice";
      slot = listed.text;
    }
  }
  std::vector<std::string> texts;
  for (std::size_t index = 0; index < byLevel.size(); ++index) {
    EXPECT_TRUE(byLevel[index].has_value()) << item.rawValue() << " level " << index + 1 << " not listed";
    // The placeholder keeps the list at twenty texts when a level is missing, so the later texts
    // do not shift up and the comparison still reports the right levels.
    texts.push_back(byLevel[index].value_or("?"));
  }
  return texts;
}

using Texts = std::vector<std::string>;

// A column of a block: its title, width and twenty texts.
struct Column {
  // Expected text of the header cell at the top of the column.
  std::string title;
  // Width expected of the header cell and of all twenty level cells below it. The sizes of a
  // block's columns should add up to twelve.
  TableSize size;
  // Position 0 belongs to class level 1. expectBlock stops if there are not exactly twenty.
  Texts values;
};

// "a,b,c" as a list.
Texts csv(const std::string& values) {
  // A text that itself contains a comma would be cut in two, so this suits counts and ordinals but
  // not the feature texts.
  return platform::foundation::split(values, ",");
}

// Both ends are included, so numbers(1, 20) gives twenty texts and numbers(2, 20) nineteen. If
// from is above to, the list is empty.
Texts numbers(std::int64_t from, std::int64_t to) {
  Texts texts;
  for (std::int64_t number = from; number <= to; ++number)
    texts.push_back(std::to_string(number));
  return texts;
}

// Level column of the ranger and monk second blocks, which print "1st" where the other classes
// print "1".
Texts ordinals() {
  return csv("1st,2nd,3rd,4th,5th,6th,7th,8th,9th,10th,11th,12th,13th,14th,15th,16th,17th,18th,19th,20th");
}

// Each text repeated: {{"2", 3}, {"3", 6}} gives 2, 2, 2, 3, 3, 3, 3, 3, 3.
Texts bands(const std::vector<std::pair<std::string, int>>& runs) {
  // The counts of a full column must add up to 20, as in 3 + 6 + 11 for most cantrip columns. A
  // count must not be negative, since the cast to size_t would turn it into a huge number.
  Texts texts;
  for (const auto& [value, count] : runs)
    texts.insert(texts.end(), static_cast<std::size_t>(count), value);
  return texts;
}

// Adds one text in front for a level without a value: numbers(2, 20) has nineteen texts and
// becomes a full column whose level 1 shows "-". The parameter is a copy, so the caller's list is
// left alone.
Texts withDash(Texts texts) {
  texts.insert(texts.begin(), "-");
  return texts;
}

// Nine columns of width 1 fill nine twelfths, which leaves three for the leading columns: the bard
// spends them as 1 + 1 + 1, the druid as 1 + 2.
std::vector<Column> fullCasterSlots() {
  // Each string is one slot level read down the class levels, not one class level read across. The
  // third string starts with four dashes and then 2, so third-level slots begin at class level 5.
  const std::vector<std::string> values{
      "2,3,4,4,4,4,4,4,4,4,4,4,4,4,4,4,4,4,4,4", "-,-,2,3,3,3,3,3,3,3,3,3,3,3,3,3,3,3,3,3",
      "-,-,-,-,2,3,3,3,3,3,3,3,3,3,3,3,3,3,3,3", "-,-,-,-,-,-,1,2,3,3,3,3,3,3,3,3,3,3,3,3",
      "-,-,-,-,-,-,-,-,1,2,2,2,2,2,2,2,2,3,3,3", "-,-,-,-,-,-,-,-,-,-,1,1,1,1,1,1,1,1,2,2",
      "-,-,-,-,-,-,-,-,-,-,-,-,1,1,1,1,1,1,1,2", "-,-,-,-,-,-,-,-,-,-,-,-,-,-,1,1,1,1,1,1",
      "-,-,-,-,-,-,-,-,-,-,-,-,-,-,-,-,1,1,1,1"};
  const std::vector<std::string> titles{"1st", "2nd", "3rd", "4th", "5th", "6th", "7th", "8th", "9th"};
  std::vector<Column> columns;
  // Titles and values are paired by position, so both lists need the same length and order.
  for (std::size_t index = 0; index < titles.size(); ++index)
    columns.push_back({titles[index], TableSize::VL1, csv(values[index])});
  return columns;
}

// The width is a parameter because the two users have different room left: the paladin has 2 + 5 x
// 2 = 12, the ranger 3 + 4 + 5 x 1 = 12.
std::vector<Column> halfCasterSlots(TableSize size) {
  return {{"1st", size, csv("-,2,3,3,4,4,4,4,4,4,4,4,4,4,4,4,4,4,4,4")},
          {"2nd", size, csv("-,-,-,-,2,2,3,3,3,3,3,3,3,3,3,3,3,3,3,3")},
          {"3rd", size, csv("-,-,-,-,-,-,-,-,2,2,3,3,3,3,3,3,3,3,3,3")},
          {"4th", size, csv("-,-,-,-,-,-,-,-,-,-,-,-,1,1,2,2,3,3,3,3")},
          {"5th", size, csv("-,-,-,-,-,-,-,-,-,-,-,-,-,-,-,-,1,1,2,2")}};
}

// Takes the leading columns by value and appends to that copy. The order counts, because
// expectBlock matches columns by position.
std::vector<Column> withSlots(std::vector<Column> leading, const std::vector<Column>& slots) {
  leading.insert(leading.end(), slots.begin(), slots.end());
  return leading;
}

// What follows the spacers in a longer table: the title sits alone in row 23, and the columns
// start with their header in row 24.
struct SecondBlock {
  std::string title;
  std::vector<Column> columns;
};

// The rogue and the fighter are left out on purpose: a missing key is how SecondBlockOfTenClasses
// knows that a table must end after row 20.
std::map<std::string, SecondBlock> secondBlocks() {
  const Texts levels = numbers(1, 20);
  return {
      {"barbarian",
       {"Barbarian Rage",
        {{"Level", TableSize::VL2, levels},
         {"Rages", TableSize::VL5, csv("2,2,3,3,3,4,4,4,4,4,4,5,5,5,5,5,6,6,6,Unlimited")},
         {"Rage Damage", TableSize::VL5, bands({{"+2", 8}, {"+3", 7}, {"+4", 5}})}}}},
      {"bard",
       {"Bard Spells",
        withSlots({{"LVL", TableSize::VL1, levels},
                   {"C.", TableSize::VL1, bands({{"2", 3}, {"3", 6}, {"4", 11}})},
                   {"S.", TableSize::VL1, csv("4,5,6,7,8,9,10,11,12,14,15,15,16,18,19,19,20,22,22,22")}},
                  fullCasterSlots())}},
      {"druid",
       {"Druid Spells", withSlots({{"LVL", TableSize::VL1, levels},
                                   {"Cntrps", TableSize::VL2, bands({{"2", 3}, {"3", 6}, {"4", 11}})}},
                                  fullCasterSlots())}},
      {"cleric",
       {"Cleric Spells", withSlots({{"LVL", TableSize::VL1, levels},
                                    {"Cp.", TableSize::VL2, bands({{"3", 3}, {"4", 6}, {"5", 11}})}},
                                   fullCasterSlots())}},
      {"paladin",
       {"Paladin Spells", withSlots({{"Level", TableSize::VL2, levels}}, halfCasterSlots(TableSize::VL2))}},
      {"ranger",
       {"Ranger Spells",
        withSlots({{"Level", TableSize::VL3, ordinals()},
                   {"Spells Known", TableSize::VL4, csv("-,2,3,3,4,4,5,5,6,6,7,7,8,8,9,9,10,10,11,11")}},
                  halfCasterSlots(TableSize::VL1))}},
      {"warlock",
       {"Warlock Spells",
        {{"Level", TableSize::VL2, levels},
         {"Cantrips", TableSize::VL2, bands({{"2", 3}, {"3", 6}, {"4", 11}})},
         {"Spells", TableSize::VL2, csv("2,3,4,5,6,7,8,9,10,10,11,11,12,12,13,13,14,14,15,15")},
         {"Slots", TableSize::VL2, csv("1,2,2,2,2,2,2,2,2,2,3,3,3,3,3,3,4,4,4,4")},
         {"Slot Level", TableSize::VL2, bands({{"1st", 2}, {"2nd", 2}, {"3rd", 2}, {"4th", 2}, {"5th", 12}})},
         {"Invocations", TableSize::VL2, csv("-,2,2,2,3,3,4,4,5,5,5,6,6,6,7,7,7,8,8,8")}}}},
      {"wizard",
       {"Wizard Spells", withSlots({{"LVL", TableSize::VL1, levels},
                                    {"C.", TableSize::VL2, bands({{"3", 3}, {"4", 6}, {"5", 11}})}},
                                   fullCasterSlots())}},
      {"sorcerer",
       {"Sorcerer Spells",
        withSlots({{"LVL", TableSize::VL1, levels},
                   {"C.", TableSize::VL1, bands({{"4", 3}, {"5", 6}, {"6", 11}})},
                   {"Sp.", TableSize::VL1, csv("2,3,4,5,6,7,8,9,10,11,12,12,13,13,14,14,15,15,15,15")}},
                  fullCasterSlots())}},
      {"monk",
       {"Monk Abilities",
        {{"Level", TableSize::VL2, ordinals()},
         {"Martial Arts", TableSize::VL3, bands({{"1d4", 4}, {"1d6", 6}, {"1d8", 6}, {"1d10", 4}})},
         {"Ki Points", TableSize::VL3, withDash(numbers(2, 20))},
         {"Unarmored Movement", TableSize::VL4,
          bands(
              {{"-", 1}, {"+10 ft.", 4}, {"+15 ft.", 4}, {"+20 ft.", 4}, {"+25 ft.", 4}, {"+30 ft.", 3}})}}}},
  };
}

// Adds the raw values of the sizes, which count twelfths; a row without cells gives 0 and so fails
// the width test.
double widthOf(const VLRow& row) {
  double width = 0;
  for (VLTableSize size : row.sizes())
    width += size.rawValue();
  return width;
}

// Collects the texts in cell order, so comparing the result with a one-element list checks the
// number of cells as well as the text.
std::vector<std::string> cellTexts(const VLRow& row) {
  std::vector<std::string> texts;
  for (const auto& entry : row.entries)
    texts.push_back(entry->value());
  return texts;
}

// Header and twenty level rows starting at `first`, against the expected columns.
void expectBlock(const std::vector<VLRow>& rows, std::size_t first, const std::vector<Column>& columns) {
  // Reads rows first to first + 20, so the caller must have checked the length: 21 rows for first
  // = 0, and 45 for first = 24, because 24 + 21 = 45.
  const VLRow& header = rows[first];
  EXPECT_TRUE(header.isHeader);
  // Fatal because the loops below index the cells by column. It leaves only this function; the
  // calling test goes on with its next class.
  ASSERT_EQ(header.entries.size(), columns.size());
  for (std::size_t column = 0; column < columns.size(); ++column) {
    EXPECT_EQ(header.entries[column]->value(), columns[column].title);
    EXPECT_EQ(header.entries[column]->size(), columns[column].size) << columns[column].title;
  }
  for (std::size_t column = 0; column < columns.size(); ++column) {
    const Texts& values = columns[column].values;
    // Guards against a mistake in the expected data itself, such as a dropped value in a csv
    // string, before values[level] is read.
    ASSERT_EQ(values.size(), 20u) << columns[column].title;
    for (std::size_t level = 0; level < 20; ++level) {
      // Here level counts from 0 and the header takes one row, so class level 5 of the second
      // block is row 24 + 1 + 4 = 29.
      const VLRow& row = rows[first + 1 + level];
      EXPECT_FALSE(row.isHeader);
      // A short row has to stop the check here, or the lookup by column below would read past its
      // cells.
      ASSERT_EQ(row.entries.size(), columns.size());
      EXPECT_EQ(row.entries[column]->value(), values[level])
          << columns[column].title << " at level " << level + 1;
      EXPECT_EQ(row.entries[column]->size(), columns[column].size);
    }
  }
}

// The features are the last column in both shapes, and other tests rely on that by reading
// entries.back().
std::vector<Column> featureBlock(C item) {
  const Texts features = featureTexts(item);
  // Five runs of four levels make twenty, so the bonus first becomes "+3" at level 5.
  const Texts proficiency = bands({{"+2", 4}, {"+3", 4}, {"+4", 4}, {"+5", 4}, {"+6", 4}});
  // The rogue has a fourth column, so the others give up width: 2 + 2 + 2 + 6 = 12, against 2 + 3
  // + 7 = 12 for the other classes.
  if (item == C::rogue) {
    return {{"Level", TableSize::VL2, numbers(1, 20)},
            {"Prof. Bonus", TableSize::VL2, proficiency},
            {"Sneak Attack", TableSize::VL2,
             bands({{"1d6", 2},
                    {"2d6", 2},
                    {"3d6", 2},
                    {"4d6", 2},
                    {"5d6", 2},
                    {"6d6", 2},
                    {"7d6", 2},
                    {"8d6", 2},
                    {"9d6", 2},
                    {"10d6", 2}})},
            {"Features", TableSize::VL6, features}};
  }
  return {{"Level", TableSize::VL2, numbers(1, 20)},
          {"Prof. Bonus", TableSize::VL3, proficiency},
          {"Features", TableSize::VL7, features}};
}

TEST(DnDClassLevelTablesTest, FeatureBlockOfEveryClass) {
  for (C item : C::allCases()) {
    SCOPED_TRACE(item.rawValue());
    const std::vector<VLRow> rows = item.classTableRows();
    // A lower bound only, since tables with a second block are longer; the exact lengths are
    // checked in SecondBlockOfTenClasses.
    ASSERT_GE(rows.size(), 21u);
    expectBlock(rows, 0, featureBlock(item));
  }
}

TEST(DnDClassLevelTablesTest, SecondBlockOfTenClasses) {
  const std::map<std::string, SecondBlock> blocks = secondBlocks();
  for (C item : C::allCases()) {
    SCOPED_TRACE(item.rawValue());
    const std::vector<VLRow> rows = item.classTableRows();
    const auto block = blocks.find(item.rawValue());
    if (block == blocks.end()) {
      // Header and twenty levels, with no spacers or title left over at the end.
      EXPECT_EQ(rows.size(), 21u);
      continue;
    }
    // 21 feature rows, 2 spacers, 1 title, 1 header and 20 levels make 45. It is fatal because the
    // fixed indices below depend on it.
    ASSERT_EQ(rows.size(), 45u);
    for (std::size_t spacer : {21u, 22u}) {
      EXPECT_FALSE(rows[spacer].isHeader);
      EXPECT_EQ(cellTexts(rows[spacer]), (std::vector<std::string>{""}));
      EXPECT_EQ(rows[spacer].entries.front()->size(), TableSize::VL12);
    }
    // The title row counts as a header too, so two header rows follow each other here, 23 and 24.
    EXPECT_TRUE(rows[23].isHeader);
    EXPECT_EQ(cellTexts(rows[23]), (std::vector<std::string>{block->second.title}));
    EXPECT_EQ(rows[23].entries.front()->size(), TableSize::VL12);
    expectBlock(rows, 24, block->second.columns);
  }
}

// Covers spacers and titles as well, whose single cell has to fill the full width alone.
TEST(DnDClassLevelTablesTest, EveryRowIsTwelveTwelfthsWide) {
  for (C item : C::allCases()) {
    for (const VLRow& row : item.classTableRows())
      EXPECT_EQ(widthOf(row), 12.0) << item.rawValue() << ": " << row.readable();
  }
}

TEST(DnDClassLevelTablesTest, OnlyTheWizardsThirteenthLevelIsEmpty) {
  for (C item : C::allCases()) {
    const std::vector<VLRow> rows = item.classTableRows();
    for (std::size_t index = 0; index < rows.size(); ++index) {
      if (index == 21 || index == 22) continue; // spacers
      for (const auto& entry : rows[index].entries) {
        // Row 13 is level 13 because the header is row 0. Comparing the cell pointers picks out
        // the last cell itself, so the level and bonus cells of that row must still have text.
        const bool wizardThirteen = item == C::wizard && index == 13 && entry == rows[index].entries.back();
        // Comparing the two booleans checks both directions: other cells must not be empty, and
        // this one must be.
        EXPECT_EQ(entry->value().empty(), wizardThirteen) << item.rawValue() << " row " << index;
      }
    }
  }
}

// Ties the printed text to levelIncreases, so the two cannot drift apart. The vectors are compared
// in order, which means levelIncreases has to list its levels ascending, as in 4, 8, 10, 12, 16,
// 19 for the rogue.
TEST(DnDClassLevelTablesTest, ImprovementLevelsMatchTheClass) {
  for (C item : C::allCases()) {
    const std::vector<VLRow> rows = item.classTableRows();
    std::vector<DnDLevels> named;
    for (std::int64_t level = 1; level <= 20; ++level) {
      // A substring search, because the improvement can share its cell with other features, as at
      // cleric level 8. The level is the row index, and the last cell holds the features with
      // three columns or four.
      if (rows[static_cast<std::size_t>(level)].entries.back()->value().find(kAsi) != std::string::npos)
        named.push_back(*DnDLevels::actions().getLevelFrom(level));
    }
    EXPECT_EQ(named, item.levelIncreases()) << item.rawValue();
  }
}

TEST(DnDClassLevelTablesTest, CantripColumnsMatchTheCantripCounts) {
  // Position of the cantrip column in the second block; it follows the level column in all six
  // classes, whatever its title.
  const std::map<std::string, std::size_t> cantripColumn{{"bard", 1},    {"druid", 1},  {"cleric", 1},
                                                         {"warlock", 1}, {"wizard", 1}, {"sorcerer", 1}};
  for (const auto& [raw, column] : cantripColumn) {
    const C item = *C::fromRawValue(raw);
    const std::vector<VLRow> rows = item.classTableRows();
    for (std::int64_t level = 1; level <= 20; ++level) {
      // The second header is row 24, so level 1 is read from row 25 and level 20 from row 44.
      EXPECT_EQ(rows[24 + static_cast<std::size_t>(level)].entries[column]->value(),
                std::to_string(item.cantripsAt(level)))
          << raw << " level " << level;
    }
  }
}

TEST(DnDClassLevelTablesTest, EachCallGivesNewCells) {
  std::vector<VLRow> first = C(C::bard).classTableRows();
  const std::vector<VLRow> second = C(C::bard).classTableRows();
  // Compares the pointers, not the texts: both cells read "1" but must be separate objects.
  EXPECT_NE(first[1].entries[0], second[1].entries[0]);
  // Swaps a cell in the first result only. The earlier second result and a fresh third call must
  // both still show "1", so no caller can disturb another's table.
  first[1].entries[0] = std::make_shared<VLEntry>("changed", TableSize::VL2);
  EXPECT_EQ(second[1].entries[0]->value(), "1");
  EXPECT_EQ(C(C::bard).classTableRows()[1].entries[0]->value(), "1");
}

} // namespace
} // namespace quorin
