/*
 * Checks the class catalogue against expected values written out by hand, so an accidental change
 * to a table row shows up as a failure for the class concerned. Most tests hold one row per class,
 * first confirm that the row count equals the case count, then loop with a trace that names the
 * class. The later tests check the facts that depend on level across levels 1 to 20 and just
 * outside that range. Short aliases for the catalogues are declared partway down and serve the
 * tests after them.
 */
#include "framework/data/classes/dnd_classes.h"

#include "framework/data/classes/dnd_levels.h"
#include "framework/data/classes/dnd_subclasses.h"
#include "framework/data/equipment/dnd_equipment.h"
#include "framework/data/spells/dnd_spell_casting_classes.h"
#include "framework/data/testing/catalogue_checks.h"
#include "framework/look/du_di_vozar.h"
#include "framework/look/zi_vu_zeri.h"
#include "framework/rules/dnd_tags.h"
#include "platform/graphics/color.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace quorin {
namespace {

using testing::rawValuesOf;

// Pins order as well as spelling. Raw values are what stores and content files keep, and the
// position of a case picks its row in the tables.
TEST(DnDClassesTest, PinnedCases) {
  EXPECT_EQ(rawValuesOf(DnDClasses::constants::all()),
            (std::vector<std::string>{"barbarian", "bard", "druid", "cleric", "paladin", "rogue", "ranger",
                                      "warlock", "wizard", "sorcerer", "fighter", "monk"}));
}

// Short labels follow no single rule, as "Rng" and "Fig" show, so each one is spelled out instead
// of being derived from the name.
TEST(DnDClassesTest, NamesAndShortLabels) {
  struct Named {
    DnDClasses item;
    const char* proper;
    const char* short_;
  };
  const Named cases[] = {
      {DnDClasses::barbarian, "Barbarian", "Barb"}, {DnDClasses::bard, "Bard", "Bard"},
      {DnDClasses::druid, "Druid", "Dru"},          {DnDClasses::cleric, "Cleric", "Cler"},
      {DnDClasses::paladin, "Paladin", "Pal"},      {DnDClasses::rogue, "Rogue", "Rog"},
      {DnDClasses::ranger, "Ranger", "Rng"},        {DnDClasses::warlock, "Warlock", "War"},
      {DnDClasses::wizard, "Wizard", "Wiz"},        {DnDClasses::sorcerer, "Sorcerer", "Sorc"},
      {DnDClasses::fighter, "Fighter", "Fig"},      {DnDClasses::monk, "Monk", "Monk"},
  };
  for (const Named& named : cases) {
    EXPECT_EQ(named.item.proper(), named.proper);
    EXPECT_EQ(named.item.short_(), named.short_);
  }
}

// Differs from case order: the cleric comes before the druid here but after it among the cases.
TEST(DnDClassesTest, OpenContentListIsAlphabetical) {
  EXPECT_EQ(DnDClasses::actions().allNames(),
            (std::vector<std::string>{"Barbarian", "Bard", "Cleric", "Druid", "Fighter", "Monk", "Paladin",
                                      "Ranger", "Rogue", "Sorcerer", "Warlock", "Wizard"}));
  // The size shows that the sorted list leaves no class out.
  EXPECT_EQ(DnDClasses::constants::ogl().size(), 12u);
}

TEST(DnDClassesTest, GetClassFromText) {
  struct Parsed {
    std::optional<std::string> text;
    std::optional<DnDClasses> expected;
  };
  // Covers the three letter cases, a space on either side, a longer word, null and empty text. The
  // spaces matter because the lookup doesn't trim.
  const Parsed cases[] = {
      {"bard", DnDClasses::bard},   {"Bard", DnDClasses::bard}, {"BARD", DnDClasses::bard},
      {" bard", std::nullopt},      {"bard ", std::nullopt},    {"bards", std::nullopt},
      {std::nullopt, std::nullopt}, {"", std::nullopt},
  };
  for (const Parsed& parsed : cases) {
    // Text may be null, so the trace needs a printable substitute.
    SCOPED_TRACE(parsed.text.value_or("(none)"));
    EXPECT_EQ(DnDClasses::actions().getClassFrom(parsed.text), parsed.expected);
  }
  // Sets the exact raw value lookup against the tolerant one above: "Bard" finds the bard there
  // but nothing here.
  EXPECT_FALSE(DnDClasses::fromRawValue("Bard").has_value());
}

// Checks both directions of the link, from class to subclass and back to the parent.
TEST(DnDClassesTest, EachClassHasItsOneSubclass) {
  for (DnDClasses item : DnDClasses::allCases()) {
    const auto owned = item.subclasses();
    // An assertion that stops the test, because front() on an empty list would be undefined
    // behaviour.
    ASSERT_EQ(owned.size(), 1u) << item.rawValue();
    EXPECT_EQ(owned.front().parent(), item);
  }
  // The enumerator is a plain Case without methods, so it is wrapped in a DnDClasses before
  // subclasses() can be called. The same wrapping appears in later tests.
  EXPECT_EQ(DnDClasses(DnDClasses::warlock).subclasses().front(), DnDSubclasses::theFiend);
}

using C = DnDClasses;
using S = DnDStats;
using K = DnDSkills;
using Armor = DnDArmorType;
using E = DnDEquipment;

TEST(DnDClassesTest, IdentityAndProgression) {
  struct Row {
    C item;
    std::int64_t hitDice;
    std::int64_t subclassUnlockLevel;
    DuDIvozar colour;
    ZiVUzeri icon;
  };
  const Row rows[] = {
      {C::barbarian, 12, 3, DuDIvozar::barbarianCrimson, ZiVUzeri::barbarian},
      {C::bard, 8, 3, DuDIvozar::bardMaroon, ZiVUzeri::bard},
      {C::druid, 8, 2, DuDIvozar::druidGreen, ZiVUzeri::druid},
      {C::cleric, 8, 1, DuDIvozar::clericPastelBlue, ZiVUzeri::cleric},
      {C::paladin, 10, 3, DuDIvozar::paladinNavyBlue, ZiVUzeri::paladin},
      {C::rogue, 8, 3, DuDIvozar::rogueDarkGray, ZiVUzeri::rogue},
      {C::ranger, 10, 3, DuDIvozar::rangerBrown, ZiVUzeri::ranger},
      {C::warlock, 8, 1, DuDIvozar::warlockPurple, ZiVUzeri::warlock},
      {C::wizard, 6, 2, DuDIvozar::wizardBluePurple, ZiVUzeri::wizard},
      {C::sorcerer, 6, 1, DuDIvozar::sorcererOrange, ZiVUzeri::sorcerer},
      {C::fighter, 10, 3, DuDIvozar::fighterDarkGreenBlue, ZiVUzeri::fighter},
      {C::monk, 8, 3, DuDIvozar::monkYellow, ZiVUzeri::monk},
  };
  // A class added without a row here fails at this point, instead of being passed over by the
  // loop.
  ASSERT_EQ(std::size(rows), C::allCases().size());
  for (const Row& row : rows) {
    SCOPED_TRACE(row.item.rawValue());
    EXPECT_EQ(row.item.hitDice(), row.hitDice);
    EXPECT_EQ(row.item.subclassUnlockLevel(), row.subclassUnlockLevel);
    // The expected side is a named palette entry. A failed lookup would give the black fallback,
    // so this also shows that the palette knows the class's raw value.
    EXPECT_EQ(row.item.color(), row.colour.color());
    // The icon is optional and is compared with a plain value, so an empty result counts as a
    // mismatch.
    EXPECT_EQ(row.item.icon(), row.icon);
    EXPECT_TRUE(row.item.tags().empty());
  }
}

// Order is part of the expectation, since vectors compare element by element. The wizard's
// constitution has to come before dexterity.
TEST(DnDClassesTest, Abilities) {
  struct Row {
    C item;
    std::vector<DnDStats> savingThrows;
    std::vector<DnDStats> primary;
    std::vector<DnDStats> secondary;
  };
  const std::vector<Row> rows = {
      {C::barbarian, {S::strength, S::constitution}, {S::strength}, {S::constitution}},
      {C::bard, {S::dexterity, S::charisma}, {S::charisma}, {S::dexterity}},
      {C::druid, {S::intelligence, S::wisdom}, {S::wisdom}, {S::constitution}},
      {C::cleric, {S::charisma, S::wisdom}, {S::wisdom}, {S::strength, S::constitution}},
      {C::paladin, {S::charisma, S::wisdom}, {S::strength}, {S::charisma}},
      {C::rogue, {S::dexterity, S::intelligence}, {S::dexterity}, {S::intelligence}},
      {C::ranger, {S::strength, S::dexterity}, {S::dexterity}, {S::wisdom}},
      {C::warlock, {S::charisma, S::wisdom}, {S::charisma}, {S::constitution}},
      {C::wizard, {S::intelligence, S::wisdom}, {S::intelligence}, {S::constitution, S::dexterity}},
      {C::sorcerer, {S::charisma, S::constitution}, {S::charisma}, {S::constitution}},
      {C::fighter,
       {S::strength, S::constitution},
       {S::strength, S::dexterity},
       {S::constitution, S::intelligence}},
      {C::monk, {S::strength, S::dexterity}, {S::dexterity}, {S::wisdom}},
  };
  // Stops the test when a class has no row, as the loop visits only the rows listed above.
  ASSERT_EQ(rows.size(), C::allCases().size());
  for (const Row& row : rows) {
    SCOPED_TRACE(row.item.rawValue());
    EXPECT_EQ(row.item.savingThrows(), row.savingThrows);
    EXPECT_EQ(row.item.primaryStats(), row.primary);
    EXPECT_EQ(row.item.secondaryStats(), row.secondary);
    // Builds the expected quick build order from this row's own two lists, so the join is tested
    // apart from the stored values.
    std::vector<DnDStats> quick = row.primary;
    quick.insert(quick.end(), row.secondary.begin(), row.secondary.end());
    EXPECT_EQ(row.item.quickBuildStats(), quick);
  }
  // One result written out in full, so that the join isn't checked only by code that does the same
  // joining.
  EXPECT_EQ(C(C::cleric).quickBuildStats(), (std::vector<DnDStats>{S::wisdom, S::strength, S::constitution}));
}

TEST(DnDClassesTest, Skills) {
  struct Row {
    C item;
    std::int64_t count;
    std::vector<DnDSkills> skills;
  };
  // The number is how many skills may be picked, the list is what they are picked from. The bard's
  // list is the whole skill catalogue.
  const std::vector<Row> rows = {
      {C::barbarian,
       2,
       {K::animalHandling, K::athletics, K::intimidation, K::nature, K::perception, K::survival}},
      {C::bard, 3, K::constants::all()},
      {C::druid,
       2,
       {K::arcana, K::animalHandling, K::insight, K::medicine, K::nature, K::perception, K::religion,
        K::survival}},
      {C::cleric, 2, {K::history, K::insight, K::medicine, K::persuasion, K::religion}},
      {C::paladin, 2, {K::athletics, K::insight, K::intimidation, K::medicine, K::persuasion, K::religion}},
      {C::rogue,
       4,
       {K::acrobatics, K::athletics, K::deception, K::insight, K::intimidation, K::investigation,
        K::perception, K::performance, K::persuasion, K::sleightOfHand, K::stealth}},
      {C::ranger,
       3,
       {K::animalHandling, K::athletics, K::insight, K::investigation, K::nature, K::perception, K::stealth,
        K::survival}},
      {C::warlock,
       2,
       {K::arcana, K::deception, K::history, K::intimidation, K::investigation, K::nature, K::religion}},
      {C::wizard, 2, {K::arcana, K::history, K::insight, K::investigation, K::medicine, K::religion}},
      {C::sorcerer, 2, {K::arcana, K::deception, K::insight, K::intimidation, K::persuasion, K::religion}},
      {C::fighter,
       2,
       {K::acrobatics, K::animalHandling, K::athletics, K::history, K::insight, K::intimidation,
        K::perception, K::survival}},
      {C::monk, 2, {K::acrobatics, K::athletics, K::history, K::insight, K::religion, K::stealth}},
  };
  ASSERT_EQ(rows.size(), C::allCases().size());
  for (const Row& row : rows) {
    SCOPED_TRACE(row.item.rawValue());
    EXPECT_EQ(row.item.numSkills(), row.count);
    EXPECT_EQ(row.item.selectSkills(), row.skills);
  }
  // The bard's row above uses the same catalogue call as the code under test, so both would change
  // together. The fixed size of 18 catches a skill gained or lost.
  EXPECT_EQ(C(C::bard).selectSkills().size(), 18u);
}

TEST(DnDClassesTest, ArmourAndWeapons) {
  using Combination = std::pair<DnDWeaponComplexity, DnDWeaponRange>;
  // Ranged before melee, and below simple before martial: the comparison with the class's groups
  // depends on this order.
  const std::vector<Combination> simple{{DnDWeaponComplexity::simple, DnDWeaponRange::ranged},
                                        {DnDWeaponComplexity::simple, DnDWeaponRange::melee}};
  std::vector<Combination> all = simple;
  all.insert(all.end(), {{DnDWeaponComplexity::martial, DnDWeaponRange::ranged},
                         {DnDWeaponComplexity::martial, DnDWeaponRange::melee}});
  // Shared by the bard and rogue rows, as the next list is by the wizard and sorcerer.
  const std::vector<DnDEquipment> finesse{E::handCrossbow, E::longsword, E::rapier, E::shortsword};
  const std::vector<DnDEquipment> arcane{E::dagger, E::dart, E::sling, E::quarterstaff, E::lightCrossbow};
  struct Row {
    C item;
    std::vector<DnDArmorType> armor;
    // Empty for the druid, wizard and sorcerer, whose weapons all appear one by one in the next
    // field.
    std::vector<Combination> combinations;
    std::vector<DnDEquipment> other;
  };
  const std::vector<Row> rows = {
      {C::barbarian, {Armor::light, Armor::medium, Armor::shield}, all, {}},
      {C::bard, {Armor::light}, simple, finesse},
      {C::druid,
       {Armor::light, Armor::medium, Armor::shield},
       {},
       {E::club, E::dagger, E::dart, E::javelin, E::mace, E::quarterstaff, E::scimitar, E::sickle, E::sling,
        E::spear}},
      {C::cleric, {Armor::light, Armor::medium, Armor::shield}, simple, {}},
      {C::paladin, {Armor::light, Armor::medium, Armor::heavy, Armor::shield}, all, {}},
      {C::rogue, {Armor::light}, simple, finesse},
      {C::ranger, {Armor::light, Armor::medium, Armor::shield}, all, {}},
      {C::warlock, {Armor::light}, simple, {}},
      {C::wizard, {}, {}, arcane},
      {C::sorcerer, {}, {}, arcane},
      {C::fighter, {Armor::light, Armor::medium, Armor::heavy, Armor::shield}, all, {}},
      {C::monk, {}, simple, {E::shortsword}},
  };
  ASSERT_EQ(rows.size(), C::allCases().size());
  for (const Row& row : rows) {
    SCOPED_TRACE(row.item.rawValue());
    EXPECT_EQ(row.item.armorProficiencies(), row.armor);
    EXPECT_EQ(row.item.weaponProficienciesCombinations(), row.combinations);
    // Comparing raw values makes a mismatch print as two lists of names.
    EXPECT_EQ(rawValuesOf(row.item.otherWeaponProficiencies()), rawValuesOf(row.other));
  }
}

TEST(DnDClassesTest, Tools) {
  // Put together in the same order as the class does it, artisan's tools first and then
  // instruments. A copy is extended, so the shared list isn't changed.
  std::vector<DnDEquipment> monkOptions = E::constants::artisansTools();
  add(monkOptions, E::constants::instruments());
  struct Row {
    C item;
    std::int64_t count;
    // Free tools and options are checked separately because they can overlap: the rogue has
    // thieves' tools in both, the bard and the monk have options only.
    std::vector<DnDEquipment> free;
    std::vector<DnDEquipment> options;
  };
  const std::vector<Row> rows = {
      {C::barbarian, 0, {}, {}},
      {C::bard, 3, {}, E::constants::instruments()},
      {C::druid, 1, {E::herbalismKit}, {E::herbalismKit}},
      {C::cleric, 0, {}, {}},
      {C::paladin, 0, {}, {}},
      {C::rogue, 1, {E::thievesTools}, {E::thievesTools}},
      {C::ranger, 0, {}, {}},
      {C::warlock, 0, {}, {}},
      {C::wizard, 0, {}, {}},
      {C::sorcerer, 0, {}, {}},
      {C::fighter, 0, {}, {}},
      {C::monk, 1, {}, monkOptions},
  };
  ASSERT_EQ(rows.size(), C::allCases().size());
  for (const Row& row : rows) {
    SCOPED_TRACE(row.item.rawValue());
    EXPECT_EQ(row.item.numToolProficiencies(), row.count);
    EXPECT_EQ(rawValuesOf(row.item.freeToolProficiencies()), rawValuesOf(row.free));
    EXPECT_EQ(rawValuesOf(row.item.toolProficiencyOptions()), rawValuesOf(row.options));
  }
  // The monk's list is the two lists one after the other, the lute in both halves.
  EXPECT_EQ(C(C::monk).toolProficiencyOptions().size(), 39u);
}

// Checks the form of the texts, not their wording.
TEST(DnDClassesTest, DescriptionsAreOneParagraphEach) {
  for (C item : C::allCases()) {
    SCOPED_TRACE(item.rawValue());
    const std::string text = item.classDescription();
    // Looks for either line break character, so Windows and Unix line ends would both be caught.
    EXPECT_EQ(text.find_first_of("\r\n"), std::string::npos);
    // The bounds of 250 and 700 are in bytes and include both ends. They catch an empty, cut off
    // or joined description.
    EXPECT_GE(text.size(), 250u);
    EXPECT_LE(text.size(), 700u);
  }
  // Compares two texts from different places in the table, so some mix-ups of description rows
  // would fail here although the range check passes.
  EXPECT_GT(C(C::wizard).classDescription().size(), C(C::barbarian).classDescription().size());
}

// Ability and list are separate columns because they don't always go together. The rogue and the
// monk have an ability without a list, while the barbarian and the fighter have neither.
TEST(DnDClassesTest, SpellcastingAbilityAndList) {
  struct Row {
    C item;
    std::optional<DnDStats> ability;
    std::optional<DnDSpellCastingClasses> list;
  };
  using L = DnDSpellCastingClasses;
  const std::vector<Row> rows = {
      {C::barbarian, std::nullopt, std::nullopt},
      {C::bard, S::charisma, L::bard},
      {C::druid, S::wisdom, L::druid},
      {C::cleric, S::wisdom, L::cleric},
      {C::paladin, S::charisma, L::paladin},
      {C::rogue, S::intelligence, std::nullopt},
      {C::ranger, S::wisdom, L::ranger},
      {C::warlock, S::charisma, L::warlock},
      {C::wizard, S::intelligence, L::wizard},
      {C::sorcerer, S::charisma, L::sorcerer},
      {C::fighter, std::nullopt, std::nullopt},
      {C::monk, S::wisdom, std::nullopt},
  };
  ASSERT_EQ(rows.size(), C::allCases().size());
  for (const Row& row : rows) {
    SCOPED_TRACE(row.item.rawValue());
    EXPECT_EQ(row.item.spellcastingAbility(), row.ability);
    EXPECT_EQ(row.item.correspondingSpellcastingClass(), row.list);
  }
  // These are the eight rows above with a list, in alphabetical order rather than in row order.
  EXPECT_EQ(rawValuesOf(C::constants::spellcasters()),
            (std::vector<std::string>{"bard", "cleric", "druid", "paladin", "ranger", "sorcerer", "warlock",
                                      "wizard"}));
}

// Cantrips change only at levels 4 and 10, so three numbers per class describe all twenty levels.
TEST(DnDClassesTest, CantripBands) {
  struct Row {
    C item;
    std::array<std::int64_t, 3> bands; // levels 1-3, 4-9, 10-20
  };
  const Row rows[] = {
      {C::barbarian, {0, 0, 0}}, {C::bard, {2, 3, 4}},     {C::druid, {2, 3, 4}},   {C::cleric, {3, 4, 5}},
      {C::paladin, {0, 0, 0}},   {C::rogue, {0, 0, 0}},    {C::ranger, {0, 0, 0}},  {C::warlock, {2, 3, 4}},
      {C::wizard, {3, 4, 5}},    {C::sorcerer, {4, 5, 6}}, {C::fighter, {0, 0, 0}}, {C::monk, {0, 0, 0}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.item.rawValue());
    for (std::int64_t level = 1; level <= 20; ++level) {
      // Levels 3 and 4 fall in bands 0 and 1, levels 9 and 10 in bands 1 and 2. A cleric therefore
      // goes from 3 to 4 cantrips at level 4 and to 5 at level 10.
      const std::size_t band = level <= 3 ? 0 : level <= 9 ? 1 : 2;
      EXPECT_EQ(row.item.cantripsAt(level), row.bands[band]) << "level " << level;
    }
    // The levels just outside the range must give 0, even for classes that have cantrips at levels
    // 1 and 20.
    EXPECT_EQ(row.item.cantripsAt(0), 0);
    EXPECT_EQ(row.item.cantripsAt(21), 0);
  }
}

// Slot counts by spell level, for character levels 1 to 20, as the rules tables print them.
using Progression = std::array<std::array<std::int64_t, 20>, 9>;
// The row is the spell level and the column the character level, both less one. Reading down the
// column for level 5, index 4, gives 4, 3, 2 and then zeros.
constexpr Progression kFullCaster{{
    {2, 3, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4},
    {0, 0, 2, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3},
    {0, 0, 0, 0, 2, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3},
    {0, 0, 0, 0, 0, 0, 1, 2, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3},
    {0, 0, 0, 0, 0, 0, 0, 0, 1, 2, 2, 2, 2, 2, 2, 2, 2, 3, 3, 3},
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 2, 2},
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 2},
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1},
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1},
}};
// Slots start at character level 2 and stop at spell level 5. Level 5 gives 4 and 2, what a full
// caster has at level 3. The empty rows are filled with zeros.
constexpr Progression kHalfCaster{{
    {0, 2, 3, 3, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4},
    {0, 0, 0, 0, 2, 2, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3},
    {0, 0, 0, 0, 0, 0, 0, 0, 2, 2, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3},
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 2, 2, 3, 3, 3, 3},
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 2, 2},
    {},
    {},
    {},
    {},
}};
// Only one spell level has slots at a time, so a new row replaces the one before it instead of
// adding to it. Level 5 has 2 third-level slots and nothing lower. From level 9 on the slots stay
// at spell level 5 and grow from 2 to 3 at level 11 and 4 at level 17.
constexpr Progression kPact{{
    {1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 2, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 2, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 2, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0, 2, 2, 3, 3, 3, 3, 3, 3, 4, 4, 4, 4},
    {},
    {},
    {},
    {},
}};
// Empty braces set all the counts to zero, for the classes without spell slots.
constexpr Progression kNone{};

TEST(DnDClassesTest, SpellSlotsFollowTheirProgression) {
  // Pointers let classes share a table: five full casters use one and two half casters another,
  // without copying 180 numbers per row.
  const std::pair<C, const Progression*> rows[] = {
      {C::barbarian, &kNone},      {C::bard, &kFullCaster},    {C::druid, &kFullCaster},
      {C::cleric, &kFullCaster},   {C::paladin, &kHalfCaster}, {C::rogue, &kNone},
      {C::ranger, &kHalfCaster},   {C::warlock, &kPact},       {C::wizard, &kFullCaster},
      {C::sorcerer, &kFullCaster}, {C::fighter, &kNone},       {C::monk, &kNone},
  };
  for (const auto& [item, progression] : rows) {
    SCOPED_TRACE(item.rawValue());
    for (std::int64_t level = 1; level <= 20; ++level) {
      // The tables run along character levels, but spellSlotsAt returns the nine spell levels of
      // one character level. The loop below gathers one column into that shape, with level 1 at
      // column 0.
      std::array<std::int64_t, 9> expected{};
      for (std::size_t slot = 0; slot < 9; ++slot)
        expected[slot] = (*progression)[slot][static_cast<std::size_t>(level - 1)];
      EXPECT_EQ(item.spellSlotsAt(level), expected) << "level " << level;
    }
    // Levels 0 and 21 have no column in the tables, so the expected nine zeros are written out
    // here.
    EXPECT_EQ(item.spellSlotsAt(0), (std::array<std::int64_t, 9>{}));
    EXPECT_EQ(item.spellSlotsAt(21), (std::array<std::int64_t, 9>{}));
  }
  // Two rows written out in full, free of the column arithmetic above. Between levels 18 and 20
  // only the sixth and seventh spell levels change, from 1 slot to 2 each.
  EXPECT_EQ(C(C::wizard).spellSlotsAt(18), (std::array<std::int64_t, 9>{4, 3, 3, 3, 3, 1, 1, 1, 1}));
  EXPECT_EQ(C(C::wizard).spellSlotsAt(20), (std::array<std::int64_t, 9>{4, 3, 3, 3, 3, 2, 2, 1, 1}));
}

TEST(DnDClassesTest, AbilityScoreImprovementLevels) {
  // The five levels 4, 8, 12, 16 and 19, shared by ten of the classes.
  const std::vector<DnDLevels> standard{DnDLevels::four, DnDLevels::eight, DnDLevels::twelve,
                                        DnDLevels::sixteen, DnDLevels::nineteen};
  for (C item : C::allCases()) {
    SCOPED_TRACE(item.rawValue());
    // The fighter has two further levels, 6 and 14. They stand at their place in ascending order,
    // because the comparison covers order as well as content.
    if (item == C::fighter) {
      EXPECT_EQ(item.levelIncreases(),
                (std::vector<DnDLevels>{DnDLevels::four, DnDLevels::six, DnDLevels::eight, DnDLevels::twelve,
                                        DnDLevels::fourteen, DnDLevels::sixteen, DnDLevels::nineteen}));
    } else if (item == C::rogue) {
      // The rogue has one further level, 10, between 8 and 12.
      EXPECT_EQ(item.levelIncreases(),
                (std::vector<DnDLevels>{DnDLevels::four, DnDLevels::eight, DnDLevels::ten, DnDLevels::twelve,
                                        DnDLevels::sixteen, DnDLevels::nineteen}));
    } else {
      // A new class would land here and be expected to follow the standard levels until it gets a
      // branch of its own.
      EXPECT_EQ(item.levelIncreases(), standard);
    }
  }
}

} // namespace
} // namespace quorin
