/*
 * Checks the attack effect through its public texts: group wording, the bonus sentence in its
 * three forms, the replacement sentence, the messages and the formula flags. Most tests fill the
 * fields of one effect step by step and read it again after a change, which works because
 * readable() computes its text anew on each call. Expected equipment names come from the wrapper
 * itself, so the tests do not depend on how an item is spelled.
 */
#include "app/universal/effects/vlse_attack.h"

#include "app/universal/equipment/uvl_weapon.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using quorin::DnDEquipment;
using quorin::DnDWeaponComplexity;
using quorin::DnDWeaponRange;
using quorin::VLWeaponCombination;
using velmora::UVLEquipment;
using velmora::VLSEAttack;

constexpr VLWeaponCombination kMartialMelee{DnDWeaponComplexity::martial, DnDWeaponRange::melee};
constexpr VLWeaponCombination kMartialRanged{DnDWeaponComplexity::martial, DnDWeaponRange::ranged};
constexpr VLWeaponCombination kSimpleMelee{DnDWeaponComplexity::simple, DnDWeaponRange::melee};
constexpr VLWeaponCombination kSimpleRanged{DnDWeaponComplexity::simple, DnDWeaponRange::ranged};
constexpr VLWeaponCombination kFirearmRanged{DnDWeaponComplexity::firearm, DnDWeaponRange::ranged};

// Wraps a built-in item the way the effects expect it: the kind is set beside the weapon. The null
// last member means that this wrapper points to no further object.
UVLEquipment weapon(DnDEquipment::Case item) {
  UVLEquipment equipment;
  equipment.type = quorin::DnDEquipmentType::weapon;
  equipment.weapon = velmora::UVLWeapon{false, DnDEquipment(item), nullptr};
  return equipment;
}

// Goes through the same wrapper as the effect, so both sides of a comparison get their name from
// one place.
std::string name(DnDEquipment::Case item) {
  return weapon(item).name();
}

TEST(VLSEAttack, WeaponGroupText) {
  // Melee and ranged of one complexity merge into "All Martial Weapons", while a lone simple melee
  // group keeps its own phrase. With both ranges of simple and martial the two phrases merge once
  // more. No groups give an empty text, which readable() never prints, since it looks for empty
  // groups before asking.
  const std::vector<std::pair<std::vector<VLWeaponCombination>, std::string>> cases{
      {{}, ""},
      {{kMartialMelee, kMartialRanged, kSimpleMelee}, "All Martial Weapons, Simple Melee Weapons"},
      {{kMartialMelee, kMartialRanged, kSimpleMelee, kSimpleRanged}, "All Simple and Martial Weapons"},
      {{kMartialMelee, kMartialRanged, kFirearmRanged}, "All Martial Weapons"},
      {{kFirearmRanged}, "Firearm Ranged Weapons"},
      {{kSimpleMelee, kSimpleMelee}, "All Simple Weapons"},
  };
  for (const auto& [groups, text] : cases) {
    VLSEAttack effect(quorin::DnDSpecialEffectType::toHit, std::nullopt);
    effect.weaponCombinations = groups;
    EXPECT_EQ(effect.weaponGroupText(), text);
  }
}

TEST(VLSEAttack, TheLevelStandsInTheMiddleOfABonusSentence) {
  auto effect = VLSEAttack::toHit(3);
  effect->i1 = 2;
  effect->weaponCombinations = {kMartialMelee};
  // The formula "2" and the suffix " @ level 3" form one part, and a single space joins it to the
  // parts around it.
  EXPECT_EQ(
      effect->readable(),
      "This special effect grants you a To-Hit bonus of 2 @ level 3 with the following weapon group(s) : "
      "Martial Melee Weapons");
  // Without a level the suffix vanishes completely, leaving no double space behind.
  effect->level = std::nullopt;
  EXPECT_EQ(effect->readable(),
            "This special effect grants you a To-Hit bonus of 2 with the following weapon "
            "group(s) : Martial Melee Weapons");
}

TEST(VLSEAttack, NamesGroupsThenEquipmentOrEquipmentAlone) {
  auto effect = VLSEAttack::damage(std::nullopt);
  effect->i1 = 1;
  effect->equipment = {weapon(DnDEquipment::longsword), weapon(DnDEquipment::dagger)};
  EXPECT_EQ(effect->readable(),
            "This special effect grants you a Damage bonus of 1 with all the following weapons : " +
                name(DnDEquipment::longsword) + ", " + name(DnDEquipment::dagger));
  // Adding a group to the same effect changes the opening from "all the following weapons" to "the
  // following equipment" and puts the group ahead of the two items.
  effect->weaponCombinations = {kSimpleMelee};
  EXPECT_EQ(effect->readable(),
            "This special effect grants you a Damage bonus of 1 with the following equipment : "
            "Simple Melee Weapons, " +
                name(DnDEquipment::longsword) + ", " + name(DnDEquipment::dagger));
}

TEST(VLSEAttack, AReplacementNamesOnlyTheFirstWeapon) {
  auto effect = VLSEAttack::damage(2);
  effect->doesReplaceDamage = true;
  effect->i1 = 4;
  // A group is chosen but no weapon, so the message asks for the weapon to replace and not for
  // categories or equipment.
  effect->weaponCombinations = {kSimpleMelee};
  EXPECT_EQ(effect->readable(), "❌ Please select a weapon to replace the damage of.");
  // The dagger comes first and is the one named; the longsword and the group do not appear in the
  // sentence.
  effect->equipment = {weapon(DnDEquipment::dagger), weapon(DnDEquipment::longsword)};
  EXPECT_EQ(effect->readable(),
            "This special effect replaces the damage of " + name(DnDEquipment::dagger) + " with 4 @ level 2");
}

TEST(VLSEAttack, MessagesAndValidity) {
  // Both lists are filled, so the missing type is the only thing left to report. readable() tests
  // the type before anything else, whereas isValid() does not look at it.
  VLSEAttack untyped(std::nullopt, std::nullopt);
  untyped.weaponCombinations = {kSimpleMelee};
  untyped.equipment = {weapon(DnDEquipment::dagger)};
  EXPECT_EQ(untyped.readable(), "❌ No VLSEAttack type");
  EXPECT_TRUE(untyped.isValid().first);

  const auto empty = VLSEAttack::toHit(1);
  EXPECT_EQ(empty->readable(), "❌ Please select some weapon categories or some equipment.");
  EXPECT_EQ(empty->isValid(),
            quorin::VLSEValidity(false, "❌ Please select some weapon categories or some equipment."));
}

// Guards against swapping the two level flags in modifier(): b3 must bring up the class level term
// and b2 the character level term. Only a fragment is searched for, which leaves the rest of the
// equation wording free to change.
TEST(VLSEAttack, ClassAndCharacterLevelTermsReadTheirOwnFlags) {
  auto classLevel = VLSEAttack::toHit(std::nullopt);
  classLevel->b3 = true;
  classLevel->weaponCombinations = {kSimpleMelee};
  auto characterLevel = VLSEAttack::toHit(std::nullopt);
  characterLevel->b2 = true;
  characterLevel->weaponCombinations = {kSimpleMelee};
  EXPECT_NE(classLevel->readable().find("CLASS LVL"), std::string::npos) << classLevel->readable();
  EXPECT_NE(characterLevel->readable().find("CHARACTER LEVEL"), std::string::npos)
      << characterLevel->readable();
}

} // namespace
