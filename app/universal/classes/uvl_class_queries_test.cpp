/*
 * Tests the class queries for the three situations they must tell apart: a built-in class, a live
 * home-made class, and a class with no usable source. The built-in checks use tables of known
 * values, and the home-made ones write raw texts into a stored class and read them back through
 * UVLClass. The last tests cover tools and weapon proficiency, which pick their source differently
 * from the other queries.
 */
#include "app/universal/classes/uvl_class.h"

#include "app/store/testing/scoped_store.h"
#include "app/store/velmora_model.h"
#include "app/universal/effects/vlse_equipment_proficiency.h"
#include "app/universal/equipment/uvl_equipment.h"
#include "framework/effects/vlse_equipment_proficiency_std.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace velmora;
using quorin::DnDClasses;
using velmora::testing::ScopedStore;

// Inserts a named class without saving it; the queries read the object directly, so only the
// deletion test needs a save.
CustomPClass* queriedClass(ScopedStore& store, const std::string& name) {
  auto* stored = store.context().insert<CustomPClass>();
  EXPECT_TRUE(stored->setName(name).ok());
  return stored;
}

// A class whose stored class is gone, and an object of neither kind, answer every query with its
// default.
TEST(UVLClassQueries, WithoutItsSourceEveryQueryGivesItsDefault) {
  ScopedStore store;
  CustomPClass* gone = queriedClass(store, "Gone");
  // A value that differs from the default, so the empty hitDice expected below shows that the
  // deleted object is no longer read.
  ASSERT_TRUE(gone->setHitDice(10).ok());
  // Saved first, so that the deletion acts on a class the store already holds and not on a pending
  // insert.
  ASSERT_TRUE(store.context().save().ok());
  ASSERT_TRUE(store.context().deleteObject(gone).ok());
  // The two objects reach the defaults by different routes: the first has the flag but no live
  // stored class, the second has no flag and no classSTD.
  const UVLClass cases[] = {UVLClass{true, std::nullopt, gone, {}},
                            UVLClass{false, std::nullopt, nullptr, {}}};
  for (const UVLClass& uvlClass : cases) {
    SCOPED_TRACE(uvlClass.isCustom ? "home-made, deleted" : "neither kind");
    EXPECT_EQ(uvlClass.name(), "error");
    EXPECT_FALSE(uvlClass.hitDice());
    // The "never" value, above every real level; a default of 0 would make the subclass look
    // unlocked from the start.
    EXPECT_EQ(uvlClass.subclassUnlockLevel(), 21);
    EXPECT_TRUE(uvlClass.selectSkills().empty());
    EXPECT_TRUE(uvlClass.savingThrows().empty());
    EXPECT_TRUE(uvlClass.primaryStats().empty());
    EXPECT_TRUE(uvlClass.secondaryStats().empty());
    EXPECT_TRUE(uvlClass.armorProficiencies().empty());
    EXPECT_TRUE(uvlClass.weaponProficiencies().empty());
    EXPECT_EQ(uvlClass.weaponProficiencyEffect(), nullptr);
    EXPECT_TRUE(uvlClass.toolProficiencies().empty());
    EXPECT_TRUE(uvlClass.startingEquipment().empty());
    EXPECT_TRUE(uvlClass.levelIncreases().empty());
    EXPECT_TRUE(uvlClass.tags().empty());
    // Compared with the formatter's own output for empty input, so the test does not depend on its
    // wording.
    EXPECT_EQ(uvlClass.skillsText(), quorin::DnDSkills::actions().getReadableFrom({}, 0, {}));
  }
}

TEST(UVLClassQueries, BuiltInHitDiceAndSubclassLevels) {
  struct Case {
    DnDClasses::Case builtIn;
    std::int64_t hitDie;
    std::int64_t subclassLevel;
  };
  const Case cases[] = {
      {DnDClasses::barbarian, 12, 3}, {DnDClasses::bard, 8, 3},     {DnDClasses::druid, 8, 2},
      {DnDClasses::cleric, 8, 1},     {DnDClasses::paladin, 10, 3}, {DnDClasses::rogue, 8, 3},
      {DnDClasses::ranger, 10, 3},    {DnDClasses::warlock, 8, 1},  {DnDClasses::wizard, 6, 2},
      {DnDClasses::sorcerer, 6, 1},   {DnDClasses::fighter, 10, 3}, {DnDClasses::monk, 8, 3},
  };
  for (const Case& testCase : cases) {
    const UVLClass uvlClass{false, DnDClasses(testCase.builtIn), nullptr, {}};
    SCOPED_TRACE(uvlClass.name());
    EXPECT_EQ(uvlClass.hitDice(), testCase.hitDie);
    EXPECT_EQ(uvlClass.subclassUnlockLevel(), testCase.subclassLevel);
    const auto tags = uvlClass.tags();
    // Must stop the test on failure: with fewer than two tags the unsigned size() - 2 below would
    // wrap around and index outside the list.
    ASSERT_GE(tags.size(), 2u);
    // The last two places are fixed, the built-in marker and then the class tag; tags before them
    // may vary by class.
    EXPECT_EQ(tags[tags.size() - 2].tag, quorin::DnDTags::hardcodedContent);
    EXPECT_EQ(tags.back().tag, quorin::DnDTags::typeClass);
  }
}

TEST(UVLClassQueries, BuiltInClassesOfferTheirNumberOfSkills) {
  struct Case {
    DnDClasses::Case builtIn;
    std::int64_t count;
  };
  for (const Case testCase :
       {Case{DnDClasses::rogue, 4}, Case{DnDClasses::bard, 3}, Case{DnDClasses::ranger, 3},
        Case{DnDClasses::wizard, 2}, Case{DnDClasses::fighter, 2}}) {
    const UVLClass uvlClass{false, DnDClasses(testCase.builtIn), nullptr, {}};
    SCOPED_TRACE(uvlClass.name());
    // The empty first argument is the free skill list, which built-in classes do not fill. Only
    // the count comes from the table; the choices come from the class, so the next check makes
    // sure they are not empty.
    EXPECT_EQ(uvlClass.skillsText(),
              quorin::DnDSkills::actions().getReadableFrom({}, testCase.count, uvlClass.selectSkills()));
    EXPECT_FALSE(uvlClass.selectSkills().empty());
  }
}

TEST(UVLClassQueries, AHomeMadeClassReadsItsStoredTexts) {
  // One scenario: store writes the raw fields, then expect reads them through a UVLClass made for
  // the same stored object.
  struct Case {
    const char* name;
    std::function<void(CustomPClass&)> store;
    std::function<void(const UVLClass&)> expect;
  };
  using quorin::DnDEquipment;
  using quorin::DnDLevels;
  const Case cases[] = {
      {"ability increases in text order",
       [](CustomPClass& c) { ASSERT_TRUE(c.setAbScoreLevels(std::string("12, 4, 8")).ok()); },
       [](const UVLClass& u) {
         // The levels are not sorted: 12 stays first because it is first in the text.
         EXPECT_EQ(u.levelIncreases(),
                   (std::vector<DnDLevels>{DnDLevels::twelve, DnDLevels::four, DnDLevels::eight}));
       }},
      {"a word among the levels gives none",
       [](CustomPClass& c) { ASSERT_TRUE(c.setAbScoreLevels(std::string("4, 8, x")).ok()); },
       [](const UVLClass& u) { EXPECT_TRUE(u.levelIncreases().empty()); }},
      {"a level beyond 20 is dropped",
       [](CustomPClass& c) { ASSERT_TRUE(c.setAbScoreLevels(std::string("4, 25")).ok()); },
       [](const UVLClass& u) { EXPECT_EQ(u.levelIncreases(), std::vector<DnDLevels>{DnDLevels::four}); }},
      {"no subclass level", [](CustomPClass& c) { ASSERT_TRUE(c.setSubclassUnlock(0).ok()); },
       [](const UVLClass& u) { EXPECT_EQ(u.subclassUnlockLevel(), 21); }},
      {"a subclass level", [](CustomPClass& c) { ASSERT_TRUE(c.setSubclassUnlock(2).ok()); },
       [](const UVLClass& u) { EXPECT_EQ(u.subclassUnlockLevel(), 2); }},
      {"simple weapons first; unknown names dropped",
       [](CustomPClass& c) {
         // Martial is stored before simple, yet the result must start with the simple weapons, so
         // the order comes from the query and not from the writes.
         ASSERT_TRUE(c.setMartialWep(std::string("Longsword")).ok());
         ASSERT_TRUE(c.setSimpleWep(std::string("Dagger, Sky Lance, dagger")).ok());
       },
       [](const UVLClass& u) {
         // Names match whatever their case and repeats stay, so "Dagger" and "dagger" give two
         // entries, while "Sky Lance" gives none.
         EXPECT_EQ(u.weaponProficiencies(),
                   (std::vector<DnDEquipment>{DnDEquipment::dagger, DnDEquipment::dagger,
                                              DnDEquipment::longsword}));
       }},
      {"starting equipment by stored list",
       [](CustomPClass& c) { ASSERT_TRUE(c.setStartingEquipment(std::string("A pack##Two daggers")).ok()); },
       [](const UVLClass& u) {
         // "##" separates the entries of a stored list; the spaces inside an entry are kept.
         EXPECT_EQ(u.startingEquipment(), (std::vector<std::string>{"A pack", "Two daggers"}));
       }},
      {"tools are free tools as well",
       [](CustomPClass& c) {
         ASSERT_TRUE(c.setToolProficiencies(std::string("Thieves' Tools, Nothing")).ok());
       },
       [](const UVLClass& u) {
         // "Nothing" names no equipment and is dropped. The size is asserted first because the
         // next line reads element 0.
         ASSERT_EQ(u.toolProficiencies().size(), 1u);
         EXPECT_EQ(u.toolProficiencies()[0].name(), "Thieves' Tools");
         EXPECT_EQ(u.freeToolProficiencies().size(), 1u);
       }},
      {"hit dice and skills to pick",
       [](CustomPClass& c) {
         ASSERT_TRUE(c.setHitDice(10).ok());
         ASSERT_TRUE(c.setNumSkillProf(2).ok());
       },
       [](const UVLClass& u) {
         EXPECT_EQ(u.hitDice(), 10);
         // No skills are stored, so both lists are empty and only the count of 2 reaches the text.
         EXPECT_EQ(u.skillsText(), quorin::DnDSkills::actions().getReadableFrom({}, 2, {}));
       }},
      {"tags then the class tag",
       [](CustomPClass& c) { ASSERT_TRUE(c.setTags(std::string("No Such Tag")).ok()); },
       [](const UVLClass& u) {
         // Only the last place is pinned, so the test makes no claim about what becomes of a tag
         // name that is not known.
         const auto tags = u.tags();
         ASSERT_FALSE(tags.empty());
         EXPECT_EQ(tags.back().tag, quorin::DnDTags::typeClass);
       }},
  };
  for (const Case& testCase : cases) {
    SCOPED_TRACE(testCase.name);
    // A new store for each case keeps the fields written by one scenario out of the next.
    ScopedStore store;
    CustomPClass* stored = queriedClass(store, "Witch");
    // A failed ASSERT inside the callback leaves only the callback, so expect still runs and may
    // report further failures.
    testCase.store(*stored);
    testCase.expect(UVLClass{true, std::nullopt, stored, {}});
  }
}

TEST(UVLClassQueries, ToolsFollowTheBuiltInClassWhateverTheFlagSays) {
  ScopedStore store;
  CustomPClass* stored = queriedClass(store, "Witch");
  ASSERT_TRUE(stored->setToolProficiencies(std::string("Thieves' Tools")).ok());
  // Carries both sources with the flag set. Queries that go through the flag would read the witch;
  // the tool queries must still read the wizard.
  const UVLClass mixed{true, DnDClasses(DnDClasses::wizard), stored, {}};
  const UVLClass wizard{false, DnDClasses(DnDClasses::wizard), nullptr, {}};
  // Sizes are compared, not names, so this relies on the wizard's number of tools differing from
  // the single one stored for the witch.
  EXPECT_EQ(mixed.toolProficiencies().size(), wizard.toolProficiencies().size());
  EXPECT_EQ(mixed.freeToolProficiencies().size(), wizard.freeToolProficiencies().size());
}

TEST(UVLClassQueries, ABuiltInWeaponProficiencyCopiesTheClassGroupsAndWeapons) {
  // Runs over allCases and not just the ogl list, so built-in classes that the normal lists leave
  // out are covered as well.
  for (const DnDClasses builtIn : DnDClasses::allCases()) {
    const UVLClass uvlClass{false, builtIn, nullptr, {}};
    SCOPED_TRACE(uvlClass.name());
    const auto standard = builtIn.weaponProficiencyObject();
    const auto effect = uvlClass.weaponProficiencyEffect();
    // Both must be null or both set; a class without a proficiency object has nothing more to
    // compare.
    ASSERT_EQ(effect != nullptr, standard != nullptr);
    if (!effect) continue;
    EXPECT_EQ(effect->type, quorin::DnDSpecialEffectType::weapon);
    EXPECT_FALSE(effect->level);
    EXPECT_EQ(effect->weaponCombinations, standard->weaponCombinations);
    // Wrapping drops items it cannot convert, so equal sizes show that none was lost and make the
    // comparison by index below valid.
    ASSERT_EQ(effect->equipment.size(), standard->equipment.size());
    for (std::size_t index = 0; index < effect->equipment.size(); ++index)
      EXPECT_EQ(effect->equipment[index].name(),
                UVLEquipment(*getEquipmentFrom(standard->equipment[index])).name());
  }
}

} // namespace
