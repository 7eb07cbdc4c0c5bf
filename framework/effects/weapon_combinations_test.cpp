/*
 * Compares the text for sets of weapon groups with the exact wording expected, from an empty list
 * to all four simple and martial groups with a firearm added.
 */
#include "framework/effects/weapon_combinations.h"

#include <gtest/gtest.h>

namespace quorin {
namespace {

constexpr VLWeaponCombination kMartialMelee{DnDWeaponComplexity::martial, DnDWeaponRange::melee};
constexpr VLWeaponCombination kMartialRanged{DnDWeaponComplexity::martial, DnDWeaponRange::ranged};
constexpr VLWeaponCombination kSimpleMelee{DnDWeaponComplexity::simple, DnDWeaponRange::melee};
constexpr VLWeaponCombination kSimpleRanged{DnDWeaponComplexity::simple, DnDWeaponRange::ranged};
// The firearm entry shows where a third complexity is named and where it is dropped.
constexpr VLWeaponCombination kFirearmRanged{DnDWeaponComplexity::firearm, DnDWeaponRange::ranged};

TEST(WeaponCombinationsTest, Readable) {
  struct TextCase {
    std::string what;
    std::vector<VLWeaponCombination> combinations;
    std::string text;
  };
  // Firearms appear only when neither martial nor simple reaches two entries, as in the archery
  // case, which also keeps the order given. Once one side reaches two, its head comes first
  // wherever its entries stood: in "all simple hides firearms" the simple entries are first and
  // third, and the martial one follows the head.
  const std::vector<TextCase> cases{
      {"none", {}, ""},
      {"all martial and one simple",
       {kMartialMelee, kMartialRanged, kSimpleMelee},
       "All Martial Weapons, Simple Melee Weapons"},
      {"all four",
       {kSimpleMelee, kSimpleRanged, kMartialMelee, kMartialRanged},
       "All Simple and Martial Weapons"},
      {"all four and a firearm",
       {kSimpleMelee, kSimpleRanged, kMartialMelee, kMartialRanged, kFirearmRanged},
       "All Simple and Martial Weapons"},
      {"one of each", {kMartialRanged, kSimpleRanged}, "Martial Ranged Weapons, Simple Ranged Weapons"},
      {"archery groups",
       {kFirearmRanged, kMartialRanged, kSimpleRanged},
       "Firearm Ranged Weapons, Martial Ranged Weapons, Simple Ranged Weapons"},
      {"all simple hides firearms",
       {kSimpleMelee, kFirearmRanged, kSimpleRanged, kMartialRanged},
       "All Simple Weapons, Martial Ranged Weapons"},
      {"all martial hides firearms", {kFirearmRanged, kMartialMelee, kMartialRanged}, "All Martial Weapons"},
      // Entries are counted, not distinct pairs.
      {"the same simple pair twice", {kSimpleMelee, kSimpleMelee}, "All Simple Weapons"},
  };
  for (const TextCase& example : cases) {
    // Adds the case's description to a failure, as the loop has one shared assertion.
    SCOPED_TRACE(example.what);
    EXPECT_EQ(weaponCombinationsReadable(example.combinations), example.text);
  }
}

} // namespace
} // namespace quorin
