/*
 * Covers the equipment proficiency effect for the choices a user can make: categories only, groups
 * with a weapon, a single weapon, and nothing at all. Most cases compare the full sentence with
 * the short form, because both list the same items but differ in their opening, in the level and
 * in some messages.
 */
#include "app/universal/effects/vlse_equipment_proficiency.h"

#include "app/universal/equipment/uvl_weapon.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using quorin::DnDArmorType;
using quorin::DnDEquipment;
using quorin::DnDSpecialEffectType;
using quorin::DnDWeaponComplexity;
using quorin::DnDWeaponRange;
using velmora::UVLEquipment;
using velmora::VLSEEquipmentProficiency;

// Sets the kind as well as the weapon, as a filled-in wrapper would have them.
UVLEquipment proficientWeapon(DnDEquipment::Case item) {
  UVLEquipment equipment;
  equipment.type = quorin::DnDEquipmentType::weapon;
  equipment.weapon = velmora::UVLWeapon{false, DnDEquipment(item), nullptr};
  return equipment;
}

TEST(VLSEEquipmentProficiency, ArmorCategoriesAlone) {
  VLSEEquipmentProficiency effect(DnDSpecialEffectType::armor, std::nullopt);
  effect.armorTypeFlags = {DnDArmorType::light, DnDArmorType::shield};
  EXPECT_EQ(effect.readable(),
            "This special effect grants you proficiency with the following armor group(s) : "
            "Light Armor, Shield");
  // The level is asked for, yet the effect has none, so no suffix follows.
  EXPECT_EQ(effect.condensed(true), "Light Armor, Shield");
}

TEST(VLSEEquipmentProficiency, WeaponGroupsWithAWeaponAndTheShortForm) {
  VLSEEquipmentProficiency effect(DnDSpecialEffectType::weapon, 2);
  effect.weaponCombinations = {{DnDWeaponComplexity::simple, DnDWeaponRange::melee},
                               {DnDWeaponComplexity::simple, DnDWeaponRange::ranged}};
  effect.equipment = {proficientWeapon(DnDEquipment::longsword)};
  // The two simple groups cover both ranges and merge into one phrase; the weapon follows it. The
  // same text must then appear in both forms.
  const std::string listed = "All Simple Weapons, " + proficientWeapon(DnDEquipment::longsword).name();
  EXPECT_EQ(effect.readable(), "This special effect grants you proficiency with the following equipment : " +
                                   listed + " @ level 2");
  EXPECT_EQ(effect.condensed(false), listed);
  EXPECT_EQ(effect.condensed(true), listed + " @ level 2");
}

TEST(VLSEEquipmentProficiency, MessagesDifferBetweenTheTwoForms) {
  struct Case {
    DnDSpecialEffectType::Case kind;
    std::string validity;
    std::string readable;
    std::string condensed;
  };
  // Each row leaves every list empty and differs only in the type. Armor and weapon have a shorter
  // message in the condensed form, tool uses one message throughout, and the last row takes a type
  // outside the three accepted ones, where validity and the texts word the error differently.
  const std::vector<Case> cases{
      {DnDSpecialEffectType::armor, "❌ Please select some armor categories or some equipment.",
       "❌ Please select some armor categories or some equipment.", "❌ No armor categories or equipment."},
      {DnDSpecialEffectType::weapon, "❌ Please select some weapon categories or some equipment.",
       "❌ Please select some weapon categories or some equipment.", "❌ No weapon categories or equipment."},
      {DnDSpecialEffectType::tool, "❌ Please select some tools.", "❌ Please select some tools.",
       "❌ Please select some tools."},
      {DnDSpecialEffectType::proficiency, "❌ Invalid equipment proficiency category",
       "❌ Error - invalid equipment proficiency type", "❌ Error - invalid equipment proficiency type"},
  };
  for (const Case& c : cases) {
    // A level is set so that the comparisons also prove that no message gets a level suffix.
    VLSEEquipmentProficiency effect(c.kind, 4);
    SCOPED_TRACE(DnDSpecialEffectType(c.kind).rawValue());
    EXPECT_EQ(effect.isValid(), quorin::VLSEValidity(false, c.validity));
    EXPECT_EQ(effect.readable(), c.readable);
    EXPECT_EQ(effect.condensed(true), c.condensed);
  }
}

TEST(VLSEEquipmentProficiency, ArmorCategoriesDoNotCountForWeapons) {
  VLSEEquipmentProficiency effect(DnDSpecialEffectType::weapon, std::nullopt);
  // The wrong list for this type: it must neither make the effect valid nor, once a weapon is
  // added below, show up in the sentence.
  effect.armorTypeFlags = {DnDArmorType::heavy};
  EXPECT_FALSE(effect.isValid().first);
  effect.equipment = {proficientWeapon(DnDEquipment::dagger)};
  EXPECT_TRUE(effect.isValid().first);
  EXPECT_EQ(effect.readable(),
            "This special effect grants you proficiency with all the following weapons : " +
                proficientWeapon(DnDEquipment::dagger).name());
}

} // namespace
