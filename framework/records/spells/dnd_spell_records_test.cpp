/*
 * Checks the built-in spell records by building them through object() and comparing them with
 * known totals and with a few spells written out in full. The first tests count over all spells,
 * so they catch a lost or altered row without naming it; the later ones pin fields, rolls and line
 * breaks. The totals support each other: several breakdowns of the same records have to add up to
 * 460 spells or 300 rolls, so a data change usually means updating more than one of them.
 */
#include "framework/data/spells/dnd_spell_records.h"

#include "framework/data/spells/dnd_spells.h"
#include "framework/models/vl_spell.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace quorin {
namespace {

// Builds each record anew in case order. The result owns its records, so a test can keep
// references into it for as long as the vector lives.
std::vector<VLSpell> allRecords() {
  std::vector<VLSpell> records;
  for (DnDSpells spell : DnDSpells::allCases())
    records.push_back(spell.object());
  return records;
}

// Key appears only in the return type and must be named by the caller, while KeyOf is deduced. A
// key that no record yields has no entry, so comparing whole maps also proves that no unexpected
// value occurs.
template <typename Key, typename KeyOf>
std::map<Key, int> countBy(const std::vector<VLSpell>& records, KeyOf keyOf) {
  std::map<Key, int> counts;
  for (const VLSpell& record : records)
    ++counts[keyOf(record)];
  return counts;
}

// Searching backwards from position 0 can match only at the start, which makes this a prefix test
// that doesn't scan the rest of the text.
bool needsConcentration(const VLSpell& record) {
  return record.duration().rfind("Concentration", 0) == 0;
}

// Treats an absent damage list as zero rolls, so callers needn't check first.
std::size_t rollCount(const VLSpell& record) {
  return record.damage() ? record.damage()->size() : 0;
}

// The level, school, class-count and open-content breakdowns each sum to 460, one entry per spell.
// Moving a spell from one level to another changes two numbers, not one.
TEST(DnDSpellRecordsTest, TableHasItsShape) {
  const auto records = allRecords();
  EXPECT_EQ((countBy<std::int64_t>(records, [](const VLSpell& r) { return r.level(); })),
            (std::map<std::int64_t, int>{
                {0, 43}, {1, 72}, {2, 71}, {3, 62}, {4, 45}, {5, 58}, {6, 44}, {7, 24}, {8, 22}, {9, 19}}));
  EXPECT_EQ((countBy<std::string>(records, [](const VLSpell& r) { return r.school().rawValue(); })),
            (std::map<std::string, int>{{"abjuration", 51},
                                        {"conjuration", 80},
                                        {"divination", 32},
                                        {"enchantment", 40},
                                        {"evocation", 98},
                                        {"illusion", 31},
                                        {"necromancy", 35},
                                        {"transmutation", 93}}));
  // A spell is counted once for each of its classes, so these numbers sum to 1097, well above the
  // number of spells.
  std::map<std::string, int> byClass;
  for (const VLSpell& record : records) {
    for (const DnDSpellCastingClasses& caster : record.classes())
      ++byClass[caster.rawValue()];
  }
  EXPECT_EQ(byClass, (std::map<std::string, int>{{"wizard", 296},
                                                 {"sorcerer", 188},
                                                 {"druid", 151},
                                                 {"bard", 131},
                                                 {"warlock", 115},
                                                 {"cleric", 113},
                                                 {"ranger", 55},
                                                 {"paladin", 48}}));
  // Cross-checks the class totals: 131 × 1 + 133 × 2 + 111 × 3 + 65 × 4 + 15 × 5 + 3 × 6 + 2 × 7
  // is again 1097.
  EXPECT_EQ((countBy<std::size_t>(records, [](const VLSpell& r) { return r.classes().size(); })),
            (std::map<std::size_t, int>{{1, 131}, {2, 133}, {3, 111}, {4, 65}, {5, 15}, {6, 3}, {7, 2}}));
  EXPECT_EQ((countBy<bool>(records, [](const VLSpell& r) { return r.ogl(); })),
            (std::map<bool, int>{{true, 319}, {false, 141}}));
  // Indexing the map yields 0 if no record has the flag, so such a loss shows as a failed
  // comparison.
  EXPECT_EQ((countBy<bool>(records, [](const VLSpell& r) { return r.isRitual(); }))[true], 33);
  EXPECT_EQ((countBy<bool>(records, needsConcentration))[true], 204);
}

TEST(DnDSpellRecordsTest, SourcesSpanTheirBooksPages) {
  // The first page starts high and the last page at 0, so the first record of a book replaces
  // both.
  struct Span {
    int count = 0;
    std::int64_t first = 10000;
    std::int64_t last = 0;
  };
  std::map<std::string, Span> books;
  for (const VLSpell& record : allRecords()) {
    // Asserted, not merely expected, because the lines below dereference all three.
    ASSERT_TRUE(record.source() && record.source()->book && record.source()->page);
    Span& span = books[record.source()->book->rawValue()];
    ++span.count;
    span.first = std::min(span.first, *record.source()->page);
    span.last = std::max(span.last, *record.source()->page);
  }
  struct Expected {
    const char* book;
    int count;
    std::int64_t first;
    std::int64_t last;
  };
  // Counts and page ranges are inclusive and cover all spells: 356 + 97 + 4 + 3 makes 460.
  for (const Expected& expected :
       {Expected{"playersHandbook", 356, 211, 289}, Expected{"xanatharsGuideToEverything", 97, 150, 261},
        Expected{"swordCoastAdventurersGuide", 4, 142, 143},
        Expected{"systemReferenceDocument", 3, 159, 180}}) {
    SCOPED_TRACE(expected.book);
    // Looking up a missing book inserts an empty span, so its absence is reported as a count of 0.
    const Span& span = books[expected.book];
    EXPECT_EQ(span.count, expected.count);
    EXPECT_EQ(span.first, expected.first);
    EXPECT_EQ(span.last, expected.last);
  }
  // Rules out a fifth book, which the loop above would not notice.
  EXPECT_EQ(books.size(), 4u);
}

// A spell without such a text has an empty string and is skipped. Level 9 has no entry in the
// expected map, so a text on a level 9 spell fails the test, as there is no higher slot to
// describe.
TEST(DnDSpellRecordsTest, HigherLevelTextsByLevel) {
  std::map<std::int64_t, int> byLevel;
  for (const VLSpell& record : allRecords()) {
    if (record.additionalInfo().empty()) continue;
    ++byLevel[record.level()];
    EXPECT_EQ(record.additionalInfo().rfind("At Higher Levels", 0), 0u) << record.name();
  }
  EXPECT_EQ(byLevel, (std::map<std::int64_t, int>{
                         {0, 22}, {1, 37}, {2, 26}, {3, 25}, {4, 15}, {5, 18}, {6, 12}, {7, 5}, {8, 1}}));
}

// Both breakdowns must give the 300 rolls. By spell: 139 × 1 + 1 × 2 + 20 × 4 + 1 × 5 + 2 × 7 + 1
// × 8 + 4 × 9 + 1 × 16. By faces: 3 + 38 + 109 + 98 + 39 + 13.
TEST(DnDSpellRecordsTest, RollsFollowTheirPatterns) {
  std::map<std::size_t, int> spellsByRollCount;
  std::map<std::int64_t, int> rollsByFaces;
  int rolls = 0;
  for (const VLSpell& record : allRecords()) {
    if (!record.damage()) continue;
    // A spell without rolls must have an absent list, so an engaged but empty one is an error.
    ASSERT_FALSE(record.damage()->empty()) << record.name();
    ++spellsByRollCount[rollCount(record)];
    for (const auto& roll : *record.damage()) {
      ++rolls;
      // The type of a die is its number of faces. Zero faces marks a fixed amount without dice,
      // such as the 70 points of Heal.
      ++rollsByFaces[roll->dice->type];
      EXPECT_FALSE(roll->type == DnDDamageTypes::charges) << record.name();
      // Scaling by character level is reserved for cantrips; spells of level 1 and above may use
      // slot levels instead.
      EXPECT_TRUE(!roll->level || record.level() == 0) << record.name();
      // Fields that the built-in records leave absent. A value here would mean that the arguments
      // of the roll's constructor had shifted.
      EXPECT_FALSE(roll->spellLevel || roll->classLevel || roll->proficiency || roll->mods) << record.name();
    }
  }
  // Control water's 2d8 bludgeoning roll of the open data added one roll, one one-roll spell and one d8.
  EXPECT_EQ(rolls, 300);
  EXPECT_EQ(spellsByRollCount,
            (std::map<std::size_t, int>{{1, 139}, {2, 1}, {4, 20}, {5, 1}, {7, 2}, {8, 1}, {9, 4}, {16, 1}}));
  EXPECT_EQ(rollsByFaces,
            (std::map<std::int64_t, int>{{0, 3}, {4, 38}, {6, 109}, {8, 98}, {10, 39}, {12, 13}}));
}

// Some rolls carry a kind that is no concrete damage type. The lists name the spells affected, in
// case order, so a spell that gains or loses such a kind is visible by name.
TEST(DnDSpellRecordsTest, RollKindsThatAreNotDamageTypes) {
  std::map<std::string, std::vector<std::string>> spellsByKind;
  for (DnDSpells spell : DnDSpells::allCases()) {
    // The types come back without repeats, so Cure Wounds, with nine healing rolls, is listed
    // once.
    for (const DnDDamageTypes& type : DnDSpells::actions{}.getDamageTypesFor(spell)) {
      const std::string kind = type.rawValue();
      if (kind == "healing" || kind == "hitpoints" || kind == "none" || kind == "elemental" ||
          kind == "physical" || kind == "additional")
        spellsByKind[kind].push_back(spell.rawValue());
    }
  }
  using Names = std::vector<std::string>;
  EXPECT_EQ(spellsByKind["healing"],
            (Names{"auraOfVitality", "cureWounds", "heal", "healingSpirit", "healingWord", "massCureWounds",
                   "massHeal", "massHealingWord", "prayerOfHealing", "regenerate"}));
  EXPECT_EQ(spellsByKind["hitpoints"], (Names{"heroesFeast", "sleep"}));
  EXPECT_EQ(spellsByKind["none"], (Names{"summonLesserDemons", "timeStop"}));
  EXPECT_EQ(spellsByKind["physical"], (Names{"alterSelf", "conjureVolley"}));
  EXPECT_EQ(spellsByKind["additional"], (Names{"huntersMark"}));
  EXPECT_EQ(spellsByKind["elemental"].size(), 14u);
}

// An applied index of 2 marks 32 spells and 1 must not occur. The index is independent of the
// rolls, as the last loop shows.
TEST(DnDSpellRecordsTest, AttackRollsAndTheirFlags) {
  std::vector<std::string> byAttack;
  std::vector<std::string> withAttackBonus;
  for (DnDSpells spell : DnDSpells::allCases()) {
    const VLSpell record = spell.object();
    EXPECT_NE(record.appliedDamageIndex(), 1) << record.name();
    if (record.appliedDamageIndex() == 2) byAttack.push_back(spell.rawValue());
    if (!record.damage()) continue;
    for (const auto& roll : *record.damage()) {
      // Tests that the optional is present, not that it is true; the builder sets it only when the
      // row's flag is on. A spell is added once per flagged roll, so the single magicStone entry
      // also means a single flagged roll.
      if (roll->spellAttackBonus) withAttackBonus.push_back(spell.rawValue());
    }
  }
  EXPECT_EQ(byAttack.size(), 32u);
  EXPECT_EQ(withAttackBonus, std::vector<std::string>{"magicStone"});
  // These five have the index 2 without any damage, so code must not take the index as proof that
  // a roll exists.
  for (DnDSpells spell : {DnDSpells::contagion, DnDSpells::dispelEvilAndGood, DnDSpells::planeShift,
                          DnDSpells::rayOfEnfeeblement, DnDSpells::wrathOfNature}) {
    const VLSpell record = spell.object();
    EXPECT_EQ(record.appliedDamageIndex(), 2) << record.name();
    EXPECT_FALSE(record.damage().has_value()) << record.name();
  }
}

TEST(DnDSpellRecordsTest, EveryRecordIsComplete) {
  for (DnDSpells spell : DnDSpells::allCases()) {
    const VLSpell record = spell.object();
    SCOPED_TRACE(spell.rawValue());
    EXPECT_EQ(record.name(), spell.recordName());
    EXPECT_FALSE(record.isHomebrew());
    EXPECT_FALSE(record.officialDescription().empty());
    // Descriptions are plain text, and a single asterisk anywhere fails the check.
    EXPECT_EQ(record.officialDescription().find('*'), std::string::npos);
    EXPECT_FALSE(record.castingTime().empty() || record.range().empty() || record.components().empty() ||
                 record.duration().empty());
    const auto& classes = record.classes();
    EXPECT_FALSE(classes.empty());
    // A set drops repeats, so equal sizes prove that no class is listed twice for a spell.
    std::set<std::string> distinct;
    for (const DnDSpellCastingClasses& caster : classes)
      distinct.insert(caster.rawValue());
    EXPECT_EQ(distinct.size(), classes.size());
    ASSERT_TRUE(record.source());
    // Built-in sources carry just a book and a page.
    EXPECT_FALSE(record.source()->customName || record.source()->link || record.source()->endPage ||
                 record.source()->sourceType);
  }
}

// The flag in the record and the open list are held separately, and queries use the list while
// readers of a record see the flag. Comparing sets of names shows which spell differs and ignores
// order.
TEST(DnDSpellRecordsTest, OpenContentFlagMatchesTheOpenList) {
  std::set<std::string> flagged;
  for (DnDSpells spell : DnDSpells::allCases()) {
    if (spell.object().ogl()) flagged.insert(spell.rawValue());
  }
  std::set<std::string> listed;
  for (DnDSpells spell : DnDSpells::constants::ogl())
    listed.insert(spell.rawValue());
  EXPECT_EQ(flagged, listed);
  EXPECT_EQ(listed.size(), 319u);
}

// Filled by position in the brace lists below, so the order of the fields matters: count, faces,
// flat base, type, character level, slot level. A fixed amount has count and faces 0 and its value
// in the base.
struct ExpectedSpellRoll {
  std::int64_t num;
  std::int64_t faces;
  std::optional<std::int64_t> base;
  const char* type;
  std::optional<std::int64_t> level;
  std::optional<std::int64_t> slotLevel;
};

// Compares rolls position by position, since their order carries the scaling. A failed ASSERT
// leaves just this helper, so the calling test goes on with its next spell.
void expectSpellRolls(const VLSpell& record, const std::vector<ExpectedSpellRoll>& expected) {
  ASSERT_TRUE(record.damage());
  // Equal sizes are required before the loop indexes both lists with the same counter.
  ASSERT_EQ(record.damage()->size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(i);
    const VLDiceRoll& roll = *(*record.damage())[i];
    EXPECT_EQ(roll.dice->num, expected[i].num);
    EXPECT_EQ(roll.dice->type, expected[i].faces);
    EXPECT_EQ(roll.dice->base, expected[i].base);
    EXPECT_EQ(roll.type.rawValue(), expected[i].type);
    EXPECT_EQ(roll.level, expected[i].level);
    EXPECT_EQ(roll.slotLevel, expected[i].slotLevel);
  }
}

// Lists the rolls of a spell that gains one die per slot level, up to slot 9. With first 3, count
// 8 and 6 faces it gives 8d6 at slot 3, 9d6 at slot 4 and finally 14d6 at slot 9, seven rolls in
// all.
std::vector<ExpectedSpellRoll> slotTiers(std::int64_t first, std::int64_t firstCount, std::int64_t faces,
                                         const char* type, bool markFirst) {
  std::vector<ExpectedSpellRoll> rolls;
  for (std::int64_t slot = first; slot <= 9; ++slot) {
    // The data is not uniform in whether the lowest tier names its slot: Fireball's does, Cure
    // Wounds' doesn't. Later tiers carry theirs in both cases.
    const bool marked = markFirst || slot != first;
    rolls.push_back({firstCount + slot - first, faces, std::nullopt, type, std::nullopt,
                     marked ? std::optional<std::int64_t>(slot) : std::nullopt});
  }
  return rolls;
}

TEST(DnDSpellRecordsTest, TellingRows) {
  // One spell written out by hand and filled by position. The last flag says only whether a text
  // for higher levels exists, not what it says.
  struct Row {
    DnDSpells spell;
    const char* name;
    std::int64_t level;
    const char* school;
    std::vector<std::string> classes;
    const char* castingTime;
    const char* range;
    const char* components;
    const char* duration;
    bool ritual;
    bool ogl;
    const char* book;
    std::int64_t page;
    std::int64_t applied;
    bool higherLevels;
  };
  // The rows differ in book, open-content flag, ritual flag, applied index and class count, so
  // fields that were mixed up in the builder are likely to show. Texts are compared byte for byte,
  // including the curly apostrophe in the Abi-Dalzim name.
  const Row rows[] = {
      {DnDSpells::fireball,
       "Fireball",
       3,
       "evocation",
       {"sorcerer", "wizard"},
       "1 action",
       "150 ft.",
       "V, S, M (a tiny ball of bat guano and sulfur)",
       "Instantaneous",
       false,
       true,
       "playersHandbook",
       241,
       0,
       true},
      {DnDSpells::fireBolt,
       "Fire Bolt",
       0,
       "evocation",
       {"sorcerer", "wizard"},
       "1 action",
       "120 ft.",
       "V, S",
       "Instantaneous",
       false,
       true,
       "playersHandbook",
       242,
       2,
       true},
      {DnDSpells::cureWounds,
       "Cure Wounds",
       1,
       "evocation",
       {"bard", "cleric", "druid", "paladin", "ranger"},
       "1 action",
       "Touch",
       "V, S",
       "Instantaneous",
       false,
       true,
       "playersHandbook",
       230,
       0,
       true},
      {DnDSpells::melfsAcidArrow,
       "Acid Arrow",
       2,
       "evocation",
       {"wizard"},
       "1 action",
       "90 ft.",
       "V, S, M (powdered rhubarb leaf and an adder's stomach)",
       "Instantaneous",
       false,
       true,
       "playersHandbook",
       259,
       2,
       true},
      {DnDSpells::magicStone,
       "Magic Stone",
       0,
       "transmutation",
       {"druid", "warlock"},
       "1 bonus action",
       "Touch",
       "V, S",
       "1 minute",
       false,
       false,
       "xanatharsGuideToEverything",
       160,
       2,
       false},
      {DnDSpells::heal,
       "Heal",
       6,
       "evocation",
       {"cleric", "druid"},
       "1 action",
       "60 ft.",
       "V, S",
       "Instantaneous",
       false,
       true,
       "playersHandbook",
       250,
       0,
       true},
      {DnDSpells::alarm,
       "Alarm",
       1,
       "abjuration",
       {"ranger", "wizard"},
       "1 minute",
       "30 ft.",
       "V, S, M (a tiny bell and a piece of fine silver wire)",
       "8 hours",
       true,
       true,
       "playersHandbook",
       211,
       0,
       false},
      {DnDSpells::abiDalzimsHorridWilting,
       "Abi-Dalzim’s Horrid Wilting",
       8,
       "necromancy",
       {"sorcerer", "wizard"},
       "1 action",
       "150 ft.",
       "V, S, M(a bit of sponge)",
       "Instantaneous",
       false,
       false,
       "xanatharsGuideToEverything",
       150,
       0,
       false},
      {DnDSpells::chaosBolt,
       "Chaos Bolt",
       1,
       "evocation",
       {"sorcerer"},
       "1 action",
       "120 ft.",
       "V, S",
       "Instantaneous",
       false,
       false,
       "xanatharsGuideToEverything",
       151,
       2,
       true},
  };
  for (const Row& row : rows) {
    const VLSpell record = row.spell.object();
    SCOPED_TRACE(row.name);
    EXPECT_EQ(record.name(), row.name);
    EXPECT_EQ(record.level(), row.level);
    EXPECT_EQ(record.school().rawValue(), row.school);
    // Turned into raw strings for a readable failure. The order of the classes counts, because
    // vectors are compared.
    std::vector<std::string> classes;
    for (const DnDSpellCastingClasses& caster : record.classes())
      classes.push_back(caster.rawValue());
    EXPECT_EQ(classes, row.classes);
    EXPECT_EQ(record.castingTime(), row.castingTime);
    EXPECT_EQ(record.range(), row.range);
    EXPECT_EQ(record.components(), row.components);
    EXPECT_EQ(record.duration(), row.duration);
    EXPECT_EQ(record.isRitual(), row.ritual);
    EXPECT_EQ(record.ogl(), row.ogl);
    EXPECT_EQ(record.source()->book->rawValue(), row.book);
    // Compares the optional directly, so an absent page fails the check instead of being
    // dereferenced.
    EXPECT_EQ(record.source()->page, row.page);
    EXPECT_EQ(record.appliedDamageIndex(), row.applied);
    EXPECT_EQ(!record.additionalInfo().empty(), row.higherLevels);
  }
}

TEST(DnDSpellRecordsTest, RollsOfTellingRows) {
  // Slots 3 to 9 with every tier marked, against slots 1 to 9 and 5 to 9 with an unmarked first
  // tier in the two healing spells.
  expectSpellRolls(DnDSpells(DnDSpells::fireball).object(), slotTiers(3, 8, 6, "fire", true));
  expectSpellRolls(DnDSpells(DnDSpells::cureWounds).object(), slotTiers(1, 1, 8, "healing", false));
  expectSpellRolls(DnDSpells(DnDSpells::massCureWounds).object(), slotTiers(5, 3, 8, "healing", false));
  // A cantrip scales with the character: one more die at levels 5, 11 and 17, and no level on the
  // first roll.
  expectSpellRolls(DnDSpells(DnDSpells::fireBolt).object(),
                   {{1, 10, std::nullopt, "fire", std::nullopt, std::nullopt},
                    {2, 10, std::nullopt, "fire", 5, std::nullopt},
                    {3, 10, std::nullopt, "fire", 11, std::nullopt},
                    {4, 10, std::nullopt, "fire", 17, std::nullopt}});
  // Each slot contributes two rolls, first the larger and then the smaller one. Slot 2 gives 4d4
  // and 2d4, slot 9 gives 11d4 and 9d4, which makes 16 rolls.
  std::vector<ExpectedSpellRoll> acidArrow;
  for (std::int64_t slot = 2; slot <= 9; ++slot) {
    acidArrow.push_back({slot + 2, 4, std::nullopt, "acid", std::nullopt, slot});
    acidArrow.push_back({slot, 4, std::nullopt, "acid", std::nullopt, slot});
  }
  expectSpellRolls(DnDSpells(DnDSpells::melfsAcidArrow).object(), acidArrow);
  expectSpellRolls(DnDSpells(DnDSpells::heal).object(), {{0, 0, 70, "healing", std::nullopt, std::nullopt}});
  expectSpellRolls(DnDSpells(DnDSpells::armorOfAgathys).object(),
                   {{0, 0, 5, "cold", std::nullopt, std::nullopt}});
  expectSpellRolls(DnDSpells(DnDSpells::magicMissile).object(),
                   {{1, 4, 1, "force", std::nullopt, std::nullopt}});
  // A single roll may still name its slot, here slot 1.
  expectSpellRolls(DnDSpells(DnDSpells::wrathfulSmite).object(),
                   {{1, 6, std::nullopt, "psychic", std::nullopt, 1}});
  // Neither roll has a level, so they belong together as one result and are not two tiers of
  // scaling.
  expectSpellRolls(DnDSpells(DnDSpells::chaosBolt).object(),
                   {{2, 8, std::nullopt, "elemental", std::nullopt, std::nullopt},
                    {1, 6, std::nullopt, "elemental", std::nullopt, std::nullopt}});
  expectSpellRolls(DnDSpells(DnDSpells::controlWater).object(),
                   {{2, 8, std::nullopt, "bludgeoning", std::nullopt, std::nullopt}});
  // The counterpart without rolls or higher-level text: the list is absent, while the text is an
  // empty string.
  const VLSpell alarm = DnDSpells(DnDSpells::alarm).object();
  EXPECT_FALSE(alarm.damage().has_value());
  EXPECT_EQ(alarm.additionalInfo(), "");
  EXPECT_EQ(DnDSpells(DnDSpells::bigbysHand).object().name(), "Arcane Hand");
}

// Each read builds its own rolls and source, so a change to one record must not reach another or
// the table behind them.
TEST(DnDSpellRecordsTest, TwoReadsShareNothing) {
  const VLSpell first = DnDSpells(DnDSpells::fireball).object();
  const VLSpell second = DnDSpells(DnDSpells::fireball).object();
  ASSERT_TRUE(first.damage() && second.damage());
  // Compares the pointers, not the contents, which are equal here.
  EXPECT_NE(first.source(), second.source());
  (*first.damage())[0]->dice->num = 99;
  // The write above goes through a shared pointer, which the const record doesn't prevent. The
  // second record must still show the 8 dice of Fireball's first tier.
  EXPECT_EQ((*second.damage())[0]->dice->num, 8);
  EXPECT_EQ(first.officialDescription(), second.officialDescription());
}

TEST(DnDSpellRecordsTest, TextsUseTheRecordLineBreaks) {
  const VLSpell record = DnDSpells(DnDSpells::prismaticSpray).object();
  // A blank line between paragraphs is stored as two carriage return and line feed pairs.
  EXPECT_NE(record.officialDescription().find("\r\n\r\n"), std::string::npos);
  for (DnDSpells spell : DnDSpells::allCases()) {
    const VLSpell read = spell.object();
    // The record is held in a local variable so that this reference into it stays valid during the
    // search.
    const std::string& text = read.officialDescription();
    // Visits each line feed and requires a carriage return right before it. The test for position
    // 0 comes first, so a text that begins with a line feed fails without reading before its
    // start.
    for (std::size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 1))
      ASSERT_TRUE(at > 0 && text[at - 1] == '\r') << read.name();
  }
}

} // namespace
} // namespace quorin
