/*
 * Lists weapon groups as text, shortening a complexity to "All ..." once it has two entries. The
 * entries are counted per complexity first; the counts pick one of four forms, and the chosen
 * names are joined with commas.
 */
#include "framework/effects/weapon_combinations.h"

#include "framework/support/text_helpers.h"

#include <algorithm>
#include <cstddef>

namespace quorin {

namespace {

std::string groupName(const VLWeaponCombination& combination) {
  return combination.first.proper() + " " + combination.second.proper() + " Weapons";
}

std::size_t countOf(const std::vector<VLWeaponCombination>& combinations, DnDWeaponComplexity complexity) {
  return static_cast<std::size_t>(
      std::count_if(combinations.begin(), combinations.end(),
                    [complexity](const auto& entry) { return entry.first == complexity; }));
}

/// The head for the complexity that covers all its groups, then each entry of the other one.
std::vector<std::string> headThenEntriesOf(const std::vector<VLWeaponCombination>& combinations,
                                           std::string head, DnDWeaponComplexity listed) {
  std::vector<std::string> names{std::move(head)};
  for (const auto& entry : combinations) {
    // Entries of the head's own complexity are already covered by it, and firearms match neither
    // side, so both are skipped.
    if (entry.first == listed) names.push_back(groupName(entry));
  }
  return names;
}

} // namespace

std::string weaponCombinationsReadable(const std::vector<VLWeaponCombination>& combinations) {
  if (combinations.empty()) return {};
  // Two entries stand for melee plus ranged. Simple melee, firearm ranged, simple ranged and
  // martial ranged count one martial and two simple, giving "All Simple Weapons, Martial Ranged
  // Weapons".
  const bool allMartial = countOf(combinations, DnDWeaponComplexity::martial) >= 2;
  const bool allSimple = countOf(combinations, DnDWeaponComplexity::simple) >= 2;
  if (allMartial && allSimple) return "All Simple and Martial Weapons";

  std::vector<std::string> names;
  if (allMartial) {
    names = headThenEntriesOf(combinations, "All Martial Weapons", DnDWeaponComplexity::simple);
  } else if (allSimple) {
    names = headThenEntriesOf(combinations, "All Simple Weapons", DnDWeaponComplexity::martial);
  } else {
    // Without a head every entry is named in the given order, firearms included.
    for (const auto& entry : combinations)
      names.push_back(groupName(entry));
  }
  return joinedText(names, ", ");
}

} // namespace quorin
