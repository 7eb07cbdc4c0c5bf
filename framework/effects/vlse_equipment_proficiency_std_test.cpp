/*
 * Pins the exact sentences that an equipment proficiency effect shows for weapon, armor and
 * unsupported kinds. A small factory builds and fills an effect within one expression, so a table
 * can hold ready effects beside their expected texts, and a loop compares them whole. That fixes
 * the order of groups and items, the separators and the level suffix. The weapon group wording is
 * also checked by itself, including the case where nothing is selected.
 */
#include "framework/effects/vlse_equipment_proficiency_std.h"

#include <gtest/gtest.h>

#include <functional>

namespace quorin {
namespace {

using Proficiency = std::shared_ptr<VLSEEquipmentProficiencySTD>;
using Kind = DnDSpecialEffectType;

// The callback fills the fields before the shared pointer is returned, so a table row can create
// and configure its effect in place.
Proficiency proficiency(Kind kind, const std::function<void(VLSEEquipmentProficiencySTD&)>& setUp) {
  auto made = std::make_shared<VLSEEquipmentProficiencySTD>(kind);
  setUp(*made);
  return made;
}

// Melee and ranged together make up both simple groups, which is why the expected texts merge them
// into "All Simple Weapons".
const std::vector<VLWeaponCombination> kSimpleGroups{{DnDWeaponComplexity::simple, DnDWeaponRange::melee},
                                                     {DnDWeaponComplexity::simple, DnDWeaponRange::ranged}};

// The table cases below set just the fields they need and count on the others starting out like
// this.
TEST(VLSEEquipmentProficiencySTDTest, StartsEmpty) {
  const VLSEEquipmentProficiencySTD made(Kind::armor);
  EXPECT_EQ(made.type, Kind::armor);
  EXPECT_EQ(made.level, std::nullopt);
  EXPECT_TRUE(made.equipment.empty());
  EXPECT_TRUE(made.weaponCombinations.empty());
  EXPECT_TRUE(made.armorTypeFlags.empty());
}

TEST(VLSEEquipmentProficiencySTDTest, ReadableTexts) {
  struct TextCase {
    std::string what;
    Proficiency effect;
    std::string text;
  };
  // Adjacent string literals are joined by the language, so a text split over several lines is one
  // sentence and must carry its own spaces inside the quotes.
  const std::vector<TextCase> cases{
      {"rogue weapons",
       proficiency(Kind::weapon,
                   [](auto& p) {
                     // With groups and items both set, the groups come first in the list and the
                     // wording changes to "equipment".
                     p.weaponCombinations = kSimpleGroups;
                     p.equipment = {DnDEquipment::handCrossbow, DnDEquipment::longsword, DnDEquipment::rapier,
                                    DnDEquipment::shortsword};
                   }),
       "This special effect grants you proficiency with the following equipment : All Simple Weapons, Hand "
       "Crossbow, Longsword, Rapier, Shortsword"},
      {"weapon groups at a level",
       proficiency(Kind::weapon,
                   [](auto& p) {
                     // A single group has no partner to merge with, so its complexity and range
                     // are both spelled out.
                     p.weaponCombinations = {{DnDWeaponComplexity::martial, DnDWeaponRange::melee}};
                     p.level = 1;
                   }),
       "This special effect grants you proficiency with the following weapon group(s) : Martial Melee "
       "Weapons @ "
       "level 1"},
      {"weapons only",
       proficiency(Kind::weapon,
                   [](auto& p) {
                     p.equipment = {DnDEquipment::longsword, DnDEquipment::shortsword};
                   }),
       "This special effect grants you proficiency with all the following weapons : Longsword, Shortsword"},
      {"no weapons",
       proficiency(Kind::weapon,
                   [](auto& p) {
                     // Neither a level nor an armor group counts as a weapon choice, so the prompt
                     // is expected, without "@ level 3" behind it.
                     p.level = 3;
                     p.armorTypeFlags = {DnDArmorType::light};
                   }),
       "❌ Please select some weapon categories or some equipment."},
      {"armor groups",
       proficiency(Kind::armor,
                   [](auto& p) {
                     p.armorTypeFlags = {DnDArmorType::light, DnDArmorType::shield};
                   }),
       "This special effect grants you proficiency with the following armor group(s) : Light Armor, Shield"},
      {"armor groups and items at a level",
       proficiency(Kind::armor,
                   [](auto& p) {
                     p.armorTypeFlags = {DnDArmorType::heavy};
                     // The item is listed as it stands: a weapon in an armor effect still appears
                     // in the sentence, after the armor groups.
                     p.equipment = {DnDEquipment::shortsword};
                     p.level = 4;
                   }),
       "This special effect grants you proficiency with the following equipment : Heavy Armor, Shortsword @ "
       "level "
       "4"},
      {"armor items only", proficiency(Kind::armor, [](auto& p) { p.equipment = {DnDEquipment::rapier}; }),
       "This special effect grants you proficiency with all the following armor : Rapier"},
      {"no armor, level dropped",
       proficiency(Kind::armor,
                   [](auto& p) {
                     // A level alone is no selection, and weapon groups do not count for an armor
                     // effect.
                     p.level = 2;
                     p.weaponCombinations = kSimpleGroups;
                   }),
       "❌ Please select some armor categories or some equipment."},
      {"tools have no text",
       proficiency(Kind::tool,
                   [](auto& p) {
                     // The kind decides before the selection does, so an item and a level make no
                     // difference here.
                     p.equipment = {DnDEquipment::thievesTools};
                     p.level = 1;
                   }),
       "❌ Error - invalid equipment proficiency type"},
      {"another kind", proficiency(Kind::speed, [](auto&) {}),
       "❌ Error - invalid equipment proficiency type"},
  };
  for (const TextCase& example : cases) {
    SCOPED_TRACE(example.what);
    EXPECT_EQ(example.effect->readable(), example.text);
  }
}

TEST(VLSEEquipmentProficiencySTDTest, CombinationsReadableFollowsTheWeaponGroupRule) {
  const Proficiency effect = proficiency(Kind::weapon, [](auto& p) { p.weaponCombinations = kSimpleGroups; });
  EXPECT_EQ(effect->combinationsReadable(), "All Simple Weapons");
  // An empty selection gives an empty string here, not the prompt that readable() returns for a
  // weapon effect with nothing chosen.
  EXPECT_EQ(proficiency(Kind::weapon, [](auto&) {})->combinationsReadable(), "");
}

} // namespace
} // namespace quorin
