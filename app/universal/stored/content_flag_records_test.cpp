/*
 * Round-trip tests that write lists through the create functions, read the records back and
 * compare order, repeats, empty lists and null records. The spell list test sets its flags
 * directly on an inserted record, because the tested header declares no function that creates one.
 * Each test opens its own ScopedStore before touching any record. Cases within a test share that
 * store, so records pile up from case to case and counts have to allow for it.
 */
#include "app/universal/stored/content_flag_records.h"

#include "app/store/testing/scoped_store.h"
#include "app/store/testing/stored_records.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace quorin;
using velmora::testing::ScopedStore;

// Builds the list expected when any is written. The swap relies on allCases giving arcana at index
// 2 and athletics at index 3, after acrobatics and animalHandling, with any not standing before
// them.
std::vector<DnDSkills> everySkillInReadingOrder() {
  std::vector<DnDSkills> skills;
  for (const DnDSkills skill : DnDSkills::allCases())
    if (skill != DnDSkills::any) skills.push_back(skill);
  std::swap(skills[2], skills[3]); // athletics before arcana
  return skills;
}

TEST(StoredSkillFlags, ListsComeBackInReadingOrderWithoutRepeats) {
  ScopedStore store;
  struct Case {
    const char* name;
    std::vector<DnDSkills> written;
    std::vector<DnDSkills> read;
  };
  const std::vector<Case> cases{
      {"athletics before arcana",
       {DnDSkills::arcana, DnDSkills::athletics},
       {DnDSkills::athletics, DnDSkills::arcana}},
      {"repeats",
       {DnDSkills::stealth, DnDSkills::acrobatics, DnDSkills::stealth},
       {DnDSkills::acrobatics, DnDSkills::stealth}},
      {"last and first",
       {DnDSkills::survival, DnDSkills::acrobatics},
       {DnDSkills::acrobatics, DnDSkills::survival}},
      {"any ends the list",
       {DnDSkills::history, DnDSkills::any, DnDSkills::history},
       everySkillInReadingOrder()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto* stored = velmora::createCDSkillsEffect(c.written);
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(velmora::getSkillsFrom(stored), c.read);
  }
  // Pins the size of the expected list itself, so a change in the number of skills shows up here
  // too.
  EXPECT_EQ(everySkillInReadingOrder().size(), 18u);
}

TEST(StoredSkillFlags, NoSkillsMakeNoRecord) {
  ScopedStore store;
  EXPECT_EQ(velmora::createCDSkillsEffect({}), nullptr);
  // A null return alone would not show that nothing was inserted, so the context is asked as well.
  EXPECT_FALSE(store.context().hasChanges());
  EXPECT_TRUE(velmora::getSkillsFrom(nullptr).empty());
}

TEST(StoredSkillFlags, CharacterAndMonsterSkillsComeBackInTheSkillsOwnOrder) {
  ScopedStore store;
  std::vector<DnDSkills> everySkill = DnDSkills::allCases();
  // Relies on any being the last entry of allCases. What remains is the eighteen skills in their
  // own order, which is what toSkills must return after any is written.
  everySkill.pop_back(); // any
  struct Case {
    const char* name;
    std::vector<DnDSkills> written;
    std::vector<DnDSkills> read;
  };
  const std::vector<Case> cases{
      {"arcana before athletics",
       {DnDSkills::athletics, DnDSkills::arcana},
       {DnDSkills::arcana, DnDSkills::athletics}},
      {"order and repeats do not count",
       {DnDSkills::stealth, DnDSkills::acrobatics, DnDSkills::stealth},
       {DnDSkills::acrobatics, DnDSkills::stealth}},
      {"any flags all eighteen", {DnDSkills::any}, everySkill},
      {"an empty list still makes a record", {}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const velmora::VLCDSkills* stored = velmora::createVLCDSkills(c.written);
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(velmora::toSkills(stored), c.read);
  }
  // One record for each of the four cases, the empty list included; the repeated stealth adds
  // none.
  EXPECT_EQ(velmora::testing::storedCount<velmora::VLCDSkills>(), 4u);
  EXPECT_TRUE(velmora::toSkills(nullptr).empty());
}

TEST(StoredAbilityFlags, ListsBecomeFlagsAndComeBackStrengthToCharisma) {
  ScopedStore store;
  struct Case {
    const char* name;
    std::vector<DnDStats> written;
    std::vector<DnDStats> read;
  };
  // Writing wisdom before strength and expecting strength first shows that the reading order does
  // not depend on the writing order. The last case puts any after a named ability, to cover a list
  // that does not start with it.
  const std::vector<Case> cases{
      {"empty", {}, {}},
      {"two", {DnDStats::wisdom, DnDStats::strength}, {DnDStats::strength, DnDStats::wisdom}},
      {"any", {DnDStats::charisma, DnDStats::any}, DnDStats::constants::all()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto* stored = velmora::createCDStatsEffect(c.written);
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(velmora::statIndexes(stored), c.read);
  }
  // The cast gives the null pointer a record type, which a bare nullptr does not carry.
  EXPECT_TRUE(velmora::statIndexes(static_cast<const velmora::CustomPSpecialEffectStats*>(nullptr)).empty());
}

TEST(StoredSpellListFlags, FlagsReadBardToWizard) {
  ScopedStore store;
  // The flags are set in the order wizard, bard, paladin, so a result that followed the order of
  // writing would fail the comparison.
  auto* stored = store.context().insert<velmora::CustomPSpecialEffectSpellClasses>();
  EXPECT_TRUE(stored->setWizard(true).ok());
  EXPECT_TRUE(stored->setBard(true).ok());
  EXPECT_TRUE(stored->setPaladin(true).ok());
  const std::vector<DnDSpellCastingClasses> expected{
      DnDSpellCastingClasses::bard, DnDSpellCastingClasses::paladin, DnDSpellCastingClasses::wizard};
  EXPECT_EQ(velmora::getSpellCastingClasses(stored), expected);
  EXPECT_TRUE(velmora::getSpellCastingClasses(nullptr).empty());
}

} // namespace

namespace {

// Written lists come back in the fixed order light, medium, heavy, shield, each kind once, and
// only records that exist are made.
TEST(StoredArmorFlags, ListsComeBackLightToShieldWithoutRepeats) {
  ScopedStore store;
  struct Case {
    const char* name;
    std::vector<DnDArmorType> written;
    std::vector<DnDArmorType> read;
  };
  const std::vector<Case> cases{
      {"shield and light",
       {DnDArmorType::shield, DnDArmorType::light},
       {DnDArmorType::light, DnDArmorType::shield}},
      {"repeats", {DnDArmorType::heavy, DnDArmorType::heavy}, {DnDArmorType::heavy}},
      {"all four",
       {DnDArmorType::shield, DnDArmorType::heavy, DnDArmorType::medium, DnDArmorType::light},
       {DnDArmorType::light, DnDArmorType::medium, DnDArmorType::heavy, DnDArmorType::shield}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Earlier cases leave their records in the same store, so the count is compared with the one
    // taken just before the call: 0 to 1, then 1 to 2, then 2 to 3.
    const std::size_t before = velmora::testing::storedCount<velmora::CustomPSpecialEffectArmor>();
    const auto* stored = velmora::makeArmorProficiencyRecord(c.written);
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(velmora::testing::storedCount<velmora::CustomPSpecialEffectArmor>(), before + 1);
    EXPECT_EQ(velmora::armorTypes(stored), c.read);
  }
  EXPECT_EQ(velmora::makeArmorProficiencyRecord({}), nullptr);
  EXPECT_TRUE(velmora::armorTypes(nullptr).empty());
}

} // namespace
