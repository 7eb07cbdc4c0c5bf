// The class creator's weapon groups: a press keeps exactly the categories the user chose, and the
// rows show exactly those.

#include "app/creators/class_creator/class_weapon_groups.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace velmora {
namespace {

using quorin::DnDWeaponComplexity;
using quorin::DnDWeaponRange;
using quorin::VLWeaponCombination;

const VLWeaponCombination kSimpleMelee{DnDWeaponComplexity::simple, DnDWeaponRange::melee};
const VLWeaponCombination kSimpleRanged{DnDWeaponComplexity::simple, DnDWeaponRange::ranged};
const VLWeaponCombination kMartialMelee{DnDWeaponComplexity::martial, DnDWeaponRange::melee};
const VLWeaponCombination kMartialRanged{DnDWeaponComplexity::martial, DnDWeaponRange::ranged};
const VLWeaponCombination kFirearmRanged{DnDWeaponComplexity::firearm, DnDWeaponRange::ranged};
// Belongs to no row, which makes it the probe for categories the page can't show.
const VLWeaponCombination kFirearmMelee{DnDWeaponComplexity::firearm, DnDWeaponRange::melee};

// Row 0 is the leftmost character, so "0010000" means that only row 2 is on.
std::string shownRows(const std::vector<VLWeaponCombination>& chosen) {
  std::string rows;
  for (const bool on : classWeaponGroupFlags(chosen))
    rows += on ? '1' : '0';
  return rows;
}

// `presses` are row indexes applied in turn to an empty list; `kept` is the list expected
// afterwards, order included.
struct PressCase {
  const char* what;
  std::vector<std::size_t> presses;
  std::vector<VLWeaponCombination> kept;
  const char* rows;
};

TEST(ClassWeaponGroups, PressesKeepWhatTheUserChoseAndTheRowsShowIt) {
  const std::vector<PressCase> cases{
      {"all simple shows both its halves", {0}, {kSimpleMelee, kSimpleRanged}, "1011000"},
      {"all simple, then its melee half off", {0, 3}, {kSimpleRanged}, "0010000"},
      {"both simple halves make all simple", {2, 3}, {kSimpleRanged, kSimpleMelee}, "1011000"},
      {"firearms beside everything else",
       {0, 1, 6},
       {kSimpleMelee, kSimpleRanged, kMartialMelee, kMartialRanged, kFirearmRanged},
       "1111111"},
      {"a second press gives the group up", {1, 1}, {}, "0000000"},
      {"a press of a shown half removes only it", {1, 4}, {kMartialMelee}, "0000010"},
  };
  for (const PressCase& pressed : cases) {
    std::vector<VLWeaponCombination> chosen;
    for (const std::size_t row : pressed.presses)
      toggleClassWeaponGroup(chosen, row);
    // Vector equality also checks order: pressing 2 and then 3 leaves ranged before melee, while a
    // single press on 0 leaves melee first.
    EXPECT_EQ(chosen, pressed.kept) << pressed.what;
    EXPECT_EQ(shownRows(chosen), pressed.rows) << pressed.what;
  }
}

TEST(ClassWeaponGroups, CategoriesOfNoRowSurviveEveryPress) {
  std::vector<VLWeaponCombination> chosen{kFirearmMelee, kMartialMelee, kMartialRanged};
  // Rows 1, 4 and 5 are on from the two martial categories; firearm melee lights none.
  EXPECT_EQ(shownRows(chosen), "0100110");
  toggleClassWeaponGroup(chosen, 6);
  // Row 7 is one past the last index, so this press has to leave the list as it was.
  toggleClassWeaponGroup(chosen, 7);
  EXPECT_EQ(chosen,
            (std::vector<VLWeaponCombination>{kFirearmMelee, kMartialMelee, kMartialRanged, kFirearmRanged}));
}

// The round trip holds only for categories that belong to a row, so firearm melee has no place in
// these lists.
TEST(ClassWeaponGroups, ShownRowsGiveBackTheirCategories) {
  // The last list turns on rows 0, 2, 3 and 4, where the simple categories are each covered twice;
  // without the duplicate check the rebuilt list would hold five entries instead of three.
  for (const std::vector<VLWeaponCombination>& chosen : {std::vector<VLWeaponCombination>{},
                                                         {kSimpleRanged, kMartialMelee, kFirearmRanged},
                                                         {kSimpleMelee, kSimpleRanged, kMartialRanged}}) {
    const auto rebuilt = classWeaponCombinations(classWeaponGroupFlags(chosen));
    // Equal size together with every chosen category being found proves the same set, as the
    // inputs hold no duplicates. Order is left out of the comparison because the rebuilt list
    // follows the rows, not the order of choosing.
    EXPECT_EQ(rebuilt.size(), chosen.size());
    for (const VLWeaponCombination& pair : chosen)
      EXPECT_NE(std::ranges::find(rebuilt, pair), rebuilt.end());
  }
}

} // namespace
} // namespace velmora
