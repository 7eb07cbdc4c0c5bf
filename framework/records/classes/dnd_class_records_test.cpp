/*
 * Checks the weapon proficiencies of each class in both forms, and that no class has a source. The
 * effect object keeps weapon groups and individually named weapons apart, while
 * weaponProficiencies expands the groups into a single list with the named weapons added after
 * them.
 */
#include "framework/data/classes/dnd_classes.h"

#include "framework/data/testing/catalogue_checks.h"
#include "framework/effects/vlse_equipment_proficiency_std.h"
#include "framework/models/vl_source.h"

#include <gtest/gtest.h>

namespace quorin {
namespace {

using C = DnDClasses;

TEST(DnDClassRecordsTest, WeaponProficiencyEffectOfEveryClass) {
  for (C item : C::allCases()) {
    SCOPED_TRACE(item.rawValue());
    const auto effect = item.weaponProficiencyObject();
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->type, DnDSpecialEffectType::weapon);
    EXPECT_FALSE(effect->level.has_value());
    EXPECT_EQ(testing::rawValuesOf(effect->equipment), testing::rawValuesOf(item.otherWeaponProficiencies()));
    EXPECT_EQ(effect->weaponCombinations, item.weaponProficienciesCombinations());
    EXPECT_TRUE(effect->armorTypeFlags.empty());
    // A second call must return a different object, so a caller that edits its effect leaves the
    // others unchanged.
    EXPECT_NE(effect, item.weaponProficiencyObject());
  }
  // The two extremes: the wizard has five named weapons and no group, the fighter all four groups
  // and no named weapon.
  EXPECT_EQ(C(C::wizard).weaponProficiencyObject()->equipment.size(), 5u);
  EXPECT_TRUE(C(C::wizard).weaponProficiencyObject()->weaponCombinations.empty());
  EXPECT_EQ(C(C::fighter).weaponProficiencyObject()->weaponCombinations.size(), 4u);
  EXPECT_TRUE(C(C::fighter).weaponProficiencyObject()->equipment.empty());
}

TEST(DnDClassRecordsTest, WeaponProficienciesSpellOutTheGroups) {
  using E = DnDEquipment;
  const auto all = E::actions().getWeaponsFor(std::nullopt, std::nullopt);
  const auto simple = E::actions().getWeaponsFor(DnDWeaponComplexity::simple, std::nullopt);
  // Takes its first list by value, so simple can be reused for several rows.
  const auto followedBy = [](std::vector<DnDEquipment> list, const std::vector<DnDEquipment>& more) {
    add(list, more);
    return list;
  };
  const std::vector<std::pair<C, std::vector<DnDEquipment>>> rows = {
      {C::barbarian, all},
      {C::bard, followedBy(simple, {E::handCrossbow, E::longsword, E::rapier, E::shortsword})},
      {C::druid,
       {E::club, E::dagger, E::dart, E::javelin, E::mace, E::quarterstaff, E::scimitar, E::sickle, E::sling,
        E::spear}},
      {C::cleric, simple},
      {C::paladin, all},
      {C::rogue, followedBy(simple, {E::handCrossbow, E::longsword, E::rapier, E::shortsword})},
      {C::ranger, all},
      {C::warlock, simple},
      {C::wizard, {E::dagger, E::dart, E::sling, E::quarterstaff, E::lightCrossbow}},
      {C::sorcerer, {E::dagger, E::dart, E::sling, E::quarterstaff, E::lightCrossbow}},
      {C::fighter, all},
      {C::monk, followedBy(simple, {E::shortsword})},
  };
  // Makes a class without a row fail instead of going unchecked.
  ASSERT_EQ(rows.size(), C::allCases().size());
  for (const auto& [item, weapons] : rows)
    EXPECT_EQ(testing::rawValuesOf(item.weaponProficiencies()), testing::rawValuesOf(weapons))
        << item.rawValue();
  // The expected lists come from the same query that weaponProficiencies uses, so a query
  // returning too little would agree with itself; the fixed sizes catch that.
  EXPECT_EQ(all.size(), 37u);
  EXPECT_EQ(simple.size(), 14u);
}

TEST(DnDClassRecordsTest, NoSource) {
  for (C item : C::allCases())
    EXPECT_EQ(item.source(), nullptr) << item.rawValue();
}

} // namespace
} // namespace quorin
