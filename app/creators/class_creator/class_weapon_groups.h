#pragma once

// The weapon groups of the class creator's weapon page: seven rows, each a set of weapon
// categories (a complexity with a range). The chosen categories are the truth; a row shows on
// exactly when every category of its group is chosen, so what the user chose is what is kept
// and what the rows show, firearm categories included.

#include "framework/effects/weapon_combinations.h"

#include <array>
#include <cstddef>
#include <string>
#include <vector>

namespace velmora {

struct ClassWeaponGroup {
  const char* text;
  std::vector<quorin::VLWeaponCombination> pairs;
};

inline constexpr std::size_t kClassWeaponGroupCount = 7;

/// "All Simple Weapons", "All Martial Weapons", then the four simple and martial groups of one
/// range and "Firearm Ranged Weapons".
const std::array<ClassWeaponGroup, kClassWeaponGroupCount>& classWeaponGroups();

/// Row i on when every category of group i is in `chosen`.
std::array<bool, kClassWeaponGroupCount>
classWeaponGroupFlags(const std::vector<quorin::VLWeaponCombination>& chosen);

/// A press on row `row`: a row that shows on gives up its categories, any other adds the ones
/// missing at the end. Categories of no row (a firearm melee category from a file) stay.
void toggleClassWeaponGroup(std::vector<quorin::VLWeaponCombination>& chosen, std::size_t row);

/// The categories of the rows that are on, each once, in row order (a kept state's flags).
std::vector<quorin::VLWeaponCombination>
classWeaponCombinations(const std::array<bool, kClassWeaponGroupCount>& flags);

} // namespace velmora
