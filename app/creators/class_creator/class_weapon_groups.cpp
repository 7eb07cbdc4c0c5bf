/*
 * Translates between a list of chosen weapon categories and the on/off rows that stand for groups
 * of them. The caller's list is the only changing state: flags are worked out from it on each call
 * and a press edits it in place. Groups overlap, so one press can change several rows. Table,
 * flags and presses all share the same row index.
 */
#include "app/creators/class_creator/class_weapon_groups.h"

#include <algorithm>

namespace velmora {

namespace {

using quorin::DnDWeaponComplexity;
using quorin::DnDWeaponRange;
using quorin::VLWeaponCombination;

bool holdsClassWeaponPair(const std::vector<VLWeaponCombination>& chosen, const VLWeaponCombination& pair) {
  return std::ranges::find(chosen, pair) != chosen.end();
}

} // namespace

const std::array<ClassWeaponGroup, kClassWeaponGroupCount>& classWeaponGroups() {
  // Built on the first call and shared afterwards, so references into it stay valid between calls.
  // The order here gives the flags their meaning; moving a row would change what an already kept
  // set of flags stands for.
  static const std::array<ClassWeaponGroup, kClassWeaponGroupCount> groups{{
      {"All Simple Weapons",
       {{DnDWeaponComplexity::simple, DnDWeaponRange::melee},
        {DnDWeaponComplexity::simple, DnDWeaponRange::ranged}}},
      {"All Martial Weapons",
       {{DnDWeaponComplexity::martial, DnDWeaponRange::melee},
        {DnDWeaponComplexity::martial, DnDWeaponRange::ranged}}},
      {"Simple Ranged Weapons", {{DnDWeaponComplexity::simple, DnDWeaponRange::ranged}}},
      {"Simple Melee Weapons", {{DnDWeaponComplexity::simple, DnDWeaponRange::melee}}},
      {"Martial Ranged Weapons", {{DnDWeaponComplexity::martial, DnDWeaponRange::ranged}}},
      {"Martial Melee Weapons", {{DnDWeaponComplexity::martial, DnDWeaponRange::melee}}},
      {"Firearm Ranged Weapons", {{DnDWeaponComplexity::firearm, DnDWeaponRange::ranged}}},
  }};
  return groups;
}

std::array<bool, kClassWeaponGroupCount>
classWeaponGroupFlags(const std::vector<VLWeaponCombination>& chosen) {
  std::array<bool, kClassWeaponGroupCount> flags{};
  for (std::size_t row = 0; row < kClassWeaponGroupCount; ++row)
    flags[row] =
        std::ranges::all_of(classWeaponGroups()[row].pairs, [&chosen](const VLWeaponCombination& pair) {
          return holdsClassWeaponPair(chosen, pair);
        });
  return flags;
}

void toggleClassWeaponGroup(std::vector<VLWeaponCombination>& chosen, std::size_t row) {
  if (row >= kClassWeaponGroupCount) return;
  const auto& pairs = classWeaponGroups()[row].pairs;
  // The state is read before anything changes. With both simple categories chosen, a press on row
  // 3 removes simple melee, which turns row 0 off as well and leaves row 2 on.
  if (classWeaponGroupFlags(chosen)[row]) {
    std::erase_if(chosen,
                  [&pairs](const VLWeaponCombination& pair) { return holdsClassWeaponPair(pairs, pair); });
    return;
  }
  // With simple melee already chosen, a press on row 0 appends only simple ranged.
  for (const VLWeaponCombination& pair : pairs)
    if (!holdsClassWeaponPair(chosen, pair)) chosen.push_back(pair);
}

std::vector<VLWeaponCombination>
classWeaponCombinations(const std::array<bool, kClassWeaponGroupCount>& flags) {
  std::vector<VLWeaponCombination> chosen;
  // Overlapping rows need the duplicate check: with rows 0, 2 and 3 on, row 0 adds both simple
  // categories and the other two add nothing.
  for (std::size_t row = 0; row < kClassWeaponGroupCount; ++row)
    if (flags[row])
      for (const VLWeaponCombination& pair : classWeaponGroups()[row].pairs)
        if (!holdsClassWeaponPair(chosen, pair)) chosen.push_back(pair);
  return chosen;
}

} // namespace velmora
