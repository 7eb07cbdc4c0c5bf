#include "app/universal/effects/vlse_equipment_proficiency.h"

#include "app/content-file/codec/codec.h"
#include "app/universal/equipment/uvl_weapon.h"

#include <gtest/gtest.h>

#include <array>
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

UVLEquipment weapon(DnDEquipment::Case item) {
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
  EXPECT_EQ(effect.condensed(true), "Light Armor, Shield");
}

TEST(VLSEEquipmentProficiency, WeaponGroupsWithAWeaponAndTheShortForm) {
  VLSEEquipmentProficiency effect(DnDSpecialEffectType::weapon, 2);
  effect.weaponCombinations = {{DnDWeaponComplexity::simple, DnDWeaponRange::melee},
                               {DnDWeaponComplexity::simple, DnDWeaponRange::ranged}};
  effect.equipment = {weapon(DnDEquipment::longsword)};
  const std::string listed = "All Simple Weapons, " + weapon(DnDEquipment::longsword).name();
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
    VLSEEquipmentProficiency effect(c.kind, 4);
    SCOPED_TRACE(DnDSpecialEffectType(c.kind).rawValue());
    EXPECT_EQ(effect.isValid(), quorin::VLSEValidity(false, c.validity));
    EXPECT_EQ(effect.readable(), c.readable);
    EXPECT_EQ(effect.condensed(true), c.condensed);
  }
}

TEST(VLSEEquipmentProficiency, ArmorCategoriesDoNotCountForWeapons) {
  VLSEEquipmentProficiency effect(DnDSpecialEffectType::weapon, std::nullopt);
  effect.armorTypeFlags = {DnDArmorType::heavy};
  EXPECT_FALSE(effect.isValid().first);
  effect.equipment = {weapon(DnDEquipment::dagger)};
  EXPECT_TRUE(effect.isValid().first);
  EXPECT_EQ(effect.readable(),
            "This special effect grants you proficiency with all the following weapons : " +
                weapon(DnDEquipment::dagger).name());
}

TEST(VLSEEquipmentProficiency, ExportRecordFlagsEachWeaponGroupInItsOwnSlot) {
  using Groups = std::vector<quorin::VLWeaponCombination>;
  struct Case {
    Groups groups;
    std::array<bool, 5> flags;
  };
  const Case cases[] = {
      {{{DnDWeaponComplexity::martial, DnDWeaponRange::melee},
        {DnDWeaponComplexity::firearm, DnDWeaponRange::melee}},
       {true, false, false, false, false}},
      {{{DnDWeaponComplexity::simple, DnDWeaponRange::ranged},
        {DnDWeaponComplexity::martial, DnDWeaponRange::ranged}},
       {false, true, false, true, false}},
      {{{DnDWeaponComplexity::simple, DnDWeaponRange::melee},
        {DnDWeaponComplexity::firearm, DnDWeaponRange::ranged}},
       {false, false, true, false, true}},
      {{}, {false, false, false, false, false}},
  };
  for (const Case& c : cases) {
    VLSEEquipmentProficiency effect(DnDSpecialEffectType::weapon, std::nullopt);
    effect.weaponCombinations = c.groups;
    effect.armorTypeFlags = {DnDArmorType::heavy};
    const auto record = effect.exportRecord();
    EXPECT_EQ(
        (std::array{record.b1, record.b2, record.b3, record.b4, record.b5}),
        (std::array<std::optional<bool>, 5>{c.flags[0], c.flags[1], c.flags[2], c.flags[3], c.flags[4]}));
    EXPECT_EQ(velmora::record::encode(record),
              velmora::record::encode(velmora::DnDImportEffectsObject{
                  .type = "weapon",
                  .b1 = c.flags[0],
                  .b2 = c.flags[1],
                  .b3 = c.flags[2],
                  .b4 = c.flags[3],
                  .b5 = c.flags[4],
                  .equipment = std::vector<velmora::DnDImportEffectsConnector>{}}))
        << "nothing but the kind, the five groups and an empty equipment list";
  }
}

TEST(VLSEEquipmentProficiency, ExportRecordNamesItsEquipmentAndLevel) {
  VLSEEquipmentProficiency effect(DnDSpecialEffectType::weapon, 3);
  UVLEquipment homeMade;
  homeMade.type = quorin::DnDEquipmentType::weapon;
  homeMade.weapon = velmora::UVLWeapon{true, std::nullopt, nullptr};
  UVLEquipment unwrapped;
  unwrapped.type = quorin::DnDEquipmentType::armor;
  unwrapped.weapon = velmora::UVLWeapon{true, std::nullopt, nullptr};
  effect.equipment = {weapon(DnDEquipment::longsword), homeMade, unwrapped};
  const auto record = effect.exportRecord();
  EXPECT_EQ(record.level, 3);
  ASSERT_TRUE(record.equipment);
  EXPECT_EQ(*record.equipment, (std::vector<velmora::DnDImportEffectsConnector>{
                                   {weapon(DnDEquipment::longsword).name(), "equipment", false},
                                   {homeMade.name(), "equipment", true},
                                   {unwrapped.name(), "equipment", false}}))
      << "home-made only when the wrapper of the entry's own kind says so";
}

} // namespace
