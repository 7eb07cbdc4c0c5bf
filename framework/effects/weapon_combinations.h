#pragma once

// Weapon groups as the attack and proficiency effects name them: a complexity with a range
// (simple ranged weapons), and the text that lists a set of groups.

#include "framework/rules/dnd_weapon_complexity.h"
#include "framework/rules/dnd_weapon_range.h"

#include <string>
#include <utility>
#include <vector>

namespace quorin {

using VLWeaponCombination = std::pair<DnDWeaponComplexity, DnDWeaponRange>;

/// "All Simple and Martial Weapons" when at least two martial and two simple entries are listed;
/// "All Martial Weapons" or "All Simple Weapons" followed by the other complexity's entries when
/// only one side reaches two (firearms then go unnamed); otherwise one "Simple Ranged Weapons" per
/// entry. Entries are counted, not distinct pairs. Empty for no entries.
std::string weaponCombinationsReadable(const std::vector<VLWeaponCombination>& combinations);

} // namespace quorin
