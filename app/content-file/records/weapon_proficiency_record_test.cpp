/*
 * Pins the record that weaponProficiencyRecord builds from an effect. One test runs a table of
 * weapon groups and compares the flags, then the whole encoded record; the other checks the level
 * and how equipment of different origins is referenced.
 */
#include "app/content-file/records/weapon_proficiency_record.h"

#include "app/content-codec/codec.h"
#include "app/universal/equipment/uvl_weapon.h"
#include "app/universal/stored_effects/testing/effect_models.h"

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
using velmora::testing::builtInEquipment;

TEST(WeaponProficiencyRecord, FlagsEachWeaponGroupInItsOwnSlot) {
  using Groups = std::vector<quorin::VLWeaponCombination>;
  struct Case {
    Groups groups;
    std::array<bool, 5> flags;
  };
  // The first case pairs martial melee, which sets b1, with firearm melee, which has no slot and
  // so sets nothing. The second lists simple ranged before martial ranged, yet expects b2 and b4:
  // the slot follows from the group, not from its position in the effect.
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
    // No level is given, so the expected record below leaves its level unset too.
    VLSEEquipmentProficiency effect(DnDSpecialEffectType::weapon, std::nullopt);
    effect.weaponCombinations = c.groups;
    // Set so that the encoded comparison fails if an armor category finds its way into the record.
    effect.armorTypeFlags = {DnDArmorType::heavy};
    const auto record = velmora::weaponProficiencyRecord(effect);
    // An empty optional does not equal one holding false, so this also demands that absent groups
    // are written out.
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

TEST(WeaponProficiencyRecord, NamesItsEquipmentAndLevel) {
  VLSEEquipmentProficiency effect(DnDSpecialEffectType::weapon, 3);
  UVLEquipment homeMade;
  homeMade.type = quorin::DnDEquipmentType::weapon;
  homeMade.weapon = velmora::UVLWeapon{true, std::nullopt, nullptr};
  // Its kind is armor but only its weapon wrapper is filled, so the mark in that wrapper must not
  // count and the last field is expected to be false.
  UVLEquipment unwrapped;
  unwrapped.type = quorin::DnDEquipmentType::armor;
  unwrapped.weapon = velmora::UVLWeapon{true, std::nullopt, nullptr};
  effect.equipment = {builtInEquipment(DnDEquipment::longsword), homeMade, unwrapped};
  const auto record = velmora::weaponProficiencyRecord(effect);
  EXPECT_EQ(record.level, 3);
  // Stops the test here if the list is missing, since the next check dereferences it.
  ASSERT_TRUE(record.equipment);
  EXPECT_EQ(*record.equipment, (std::vector<velmora::DnDImportEffectsConnector>{
                                   {builtInEquipment(DnDEquipment::longsword).name(), "equipment", false},
                                   {homeMade.name(), "equipment", true},
                                   {unwrapped.name(), "equipment", false}}))
      << "home-made only when the wrapper of the entry's own kind says so";
}

} // namespace
