/*
 * Words a weapon or armor proficiency as one sentence. The groups of the effect's kind are turned
 * into names and passed with the single items to a shared helper, which picks the wording by which
 * of the two lists is filled and adds the level. Other kinds get an error text without reaching
 * that helper.
 */
#include "framework/effects/vlse_equipment_proficiency_std.h"

#include "framework/support/text_helpers.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace quorin {

namespace {

/// What the sentence says for each combination of groups and items of one kind.
struct ProficiencyTexts {
  std::string_view groupsOnly;
  std::string_view itemsOnly;
  // Returned without the level suffix, unlike the sentences.
  std::string_view nothing;
};

constexpr ProficiencyTexts kWeaponTexts{
    "This special effect grants you proficiency with the following weapon group(s) : ",
    "This special effect grants you proficiency with all the following weapons : ",
    "❌ Please select some weapon categories or some equipment.",
};
constexpr ProficiencyTexts kArmorTexts{
    "This special effect grants you proficiency with the following armor group(s) : ",
    "This special effect grants you proficiency with all the following armor : ",
    "❌ Please select some armor categories or some equipment.",
};
// Kept out of the table because its wording fits both kinds.
constexpr std::string_view kGroupsAndItems =
    "This special effect grants you proficiency with the following equipment : ";

/// The sentence with the level suffix, or the error text when nothing is chosen.
std::string sentence(const ProficiencyTexts& texts, const std::vector<std::string>& groups,
                     const std::vector<DnDEquipment>& items, std::optional<std::int64_t> level) {
  std::vector<std::string> itemNames;
  for (const DnDEquipment& item : items)
    itemNames.push_back(item.proper());
  // Has to come first: the checks below look at one list each and would drop the other from the
  // sentence. Groups are named before items.
  if (!groups.empty() && !itemNames.empty()) {
    std::vector<std::string> names = groups;
    names.insert(names.end(), itemNames.begin(), itemNames.end());
    return std::string(kGroupsAndItems) + joinedText(names, ", ") + levelSuffix(level);
  }
  if (!groups.empty()) return std::string(texts.groupsOnly) + joinedText(groups, ", ") + levelSuffix(level);
  if (!itemNames.empty())
    return std::string(texts.itemsOnly) + joinedText(itemNames, ", ") + levelSuffix(level);
  return std::string(texts.nothing);
}

} // namespace

VLSEEquipmentProficiencySTD::VLSEEquipmentProficiencySTD(DnDSpecialEffectType type) : type(type) {}

std::string VLSEEquipmentProficiencySTD::combinationsReadable() const {
  return weaponCombinationsReadable(weaponCombinations);
}

std::string VLSEEquipmentProficiencySTD::readable() const {
  if (type == DnDSpecialEffectType::weapon) {
    std::vector<std::string> groups;
    // All weapon groups become one entry, already joined as text. Without the check, an empty list
    // would still add an entry, and the message for nothing chosen could not appear.
    if (!weaponCombinations.empty()) groups.push_back(combinationsReadable());
    return sentence(kWeaponTexts, groups, equipment, level);
  }
  if (type == DnDSpecialEffectType::armor) {
    // Armor categories are separate entries, so the helper joins them: two of them read as "Light
    // Armor, Shield".
    std::vector<std::string> groups;
    for (const DnDArmorType& category : armorTypeFlags)
      groups.push_back(category.proper());
    return sentence(kArmorTexts, groups, equipment, level);
  }
  return "❌ Error - invalid equipment proficiency type";
}

} // namespace quorin
