/*
 * Words an equipment proficiency as a full sentence or as a short list, and tells whether it is
 * complete. All three answers first narrow the broad effect type to one of three kinds, so any
 * other type ends in a message before a list is judged. Which list counts depends on the kind:
 * categories for armor, groups for weapons, and equipment for all three. groupsThenEquipment()
 * applies that rule for both texts, which keeps their items and their order alike.
 */
#include "app/universal/effects/vlse_equipment_proficiency.h"

#include "app/universal/effects/equipment_names.h"
#include "framework/support/case_subset.h"
#include "framework/support/text_helpers.h"
#include "platform/foundation/assert.h"

#include <array>
#include <string_view>
#include <utility>

namespace velmora {

using quorin::DnDSpecialEffectType;

namespace {

constexpr std::string_view kNoTools = "❌ Please select some tools.";
constexpr std::string_view kNoArmor = "❌ Please select some armor categories or some equipment.";
constexpr std::string_view kNoWeapons = "❌ Please select some weapon categories or some equipment.";
constexpr std::string_view kInvalidType = "❌ Error - invalid equipment proficiency type";

/// The kinds an equipment proficiency understands.
enum class EquipmentProficiencyKind { tool, armor, weapon };
// The one place that says which effect types are accepted. A new kind needs a pair here and a case
// in each of the three switches below.
constexpr std::array kEquipmentProficiencyKinds{
    std::pair{DnDSpecialEffectType(DnDSpecialEffectType::tool), EquipmentProficiencyKind::tool},
    std::pair{DnDSpecialEffectType(DnDSpecialEffectType::armor), EquipmentProficiencyKind::armor},
    std::pair{DnDSpecialEffectType(DnDSpecialEffectType::weapon), EquipmentProficiencyKind::weapon}};

std::string listed(const std::vector<std::string>& items) {
  return quorin::joinedText(items, ", ");
}

/// The opening sentences of a kind with categories only and with equipment only; with both, the
/// sentence is the same for every kind.
struct KindSentences {
  std::string_view groupsOnly;
  std::string_view equipmentOnly;
};

constexpr std::string_view kGroupsAndEquipment =
    "This special effect grants you proficiency with the following equipment : ";

} // namespace

VLSEEquipmentProficiency::VLSEEquipmentProficiency(DnDSpecialEffectType type,
                                                   std::optional<std::int64_t> level)
    : VLSEProtocol(level), type(type) {}

std::string VLSEEquipmentProficiency::weaponGroupText() const {
  return quorin::weaponCombinationsReadable(weaponCombinations);
}

// Reads only the list that belongs to the type: armor categories left over in a weapon effect are
// skipped, and a tool effect yields its equipment alone. An empty result therefore means that
// nothing usable is chosen, which condensed() relies on.
std::vector<std::string> VLSEEquipmentProficiency::groupsThenEquipment() const {
  std::vector<std::string> items;
  if (type == DnDSpecialEffectType::armor) {
    for (const quorin::DnDArmorType category : armorTypeFlags)
      items.push_back(category.proper());
  } else if (type == DnDSpecialEffectType::weapon && !weaponCombinations.empty()) {
    // All groups form a single entry, because the framework merges them into one phrase such as
    // "All Simple Weapons". The emptiness test above keeps an empty group text from becoming an
    // entry and leaving a stray comma.
    items.push_back(weaponGroupText());
  }
  for (std::string& name : equipmentNames(equipment))
    items.push_back(std::move(name));
  return items;
}

quorin::VLSEValidity VLSEEquipmentProficiency::isValid() const {
  const auto kind = quorin::caseWithin(type, kEquipmentProficiencyKinds);
  if (!kind) return {false, "❌ Invalid equipment proficiency category"};
  switch (*kind) {
  case EquipmentProficiencyKind::tool:
    if (!equipment.empty()) return {true, std::nullopt};
    return {false, std::string(kNoTools)};
  case EquipmentProficiencyKind::armor:
    if (!armorTypeFlags.empty() || !equipment.empty()) return {true, std::nullopt};
    return {false, std::string(kNoArmor)};
  case EquipmentProficiencyKind::weapon:
    if (!weaponCombinations.empty() || !equipment.empty()) return {true, std::nullopt};
    return {false, std::string(kNoWeapons)};
  }
  // Each kind returns inside the switch, so control gets here only with a kind that has no case.
  platform::foundation::unreachable("an equipment proficiency kind without a case");
}

std::string VLSEEquipmentProficiency::readable() const {
  // Worked out before the kind is known. For a tool the value has no effect, since that case
  // returns without reading it.
  const bool hasGroups =
      type == DnDSpecialEffectType::armor ? !armorTypeFlags.empty() : !weaponCombinations.empty();
  // Filled by the armor and weapon cases only; the tool case and the early returns leave before it
  // is read.
  KindSentences sentences;
  const auto kind = quorin::caseWithin(type, kEquipmentProficiencyKinds);
  if (!kind) return std::string(kInvalidType);
  switch (*kind) {
  case EquipmentProficiencyKind::tool:
    if (equipment.empty()) return std::string(kNoTools);
    return "This special effect grants you proficiency with all the following tools : " +
           listed(equipmentNames(equipment)) + quorin::levelSuffix(level);
  case EquipmentProficiencyKind::armor:
    if (!hasGroups && equipment.empty()) return std::string(kNoArmor);
    sentences = {"This special effect grants you proficiency with the following armor group(s) : ",
                 "This special effect grants you proficiency with all the following armor : "};
    break;
  case EquipmentProficiencyKind::weapon:
    if (!hasGroups && equipment.empty()) return std::string(kNoWeapons);
    sentences = {"This special effect grants you proficiency with the following weapon group(s) : ",
                 "This special effect grants you proficiency with all the following weapons : "};
    break;
  }
  // At least one list is filled by now, so three outcomes remain. Armor with light and shield but
  // no equipment takes groupsOnly; a weapon effect with just a dagger takes equipmentOnly; groups
  // together with a longsword take the shared sentence.
  const std::string_view opening =
      !hasGroups ? sentences.equipmentOnly : (equipment.empty() ? sentences.groupsOnly : kGroupsAndEquipment);
  return std::string(opening) + listed(groupsThenEquipment()) + quorin::levelSuffix(level);
}

// Judges the merged item list instead of the separate fields, and has its own shorter messages for
// armor and weapons. The messages never carry a level, whatever includeLevel says.
std::string VLSEEquipmentProficiency::condensed(bool includeLevel) const {
  const std::vector<std::string> items = groupsThenEquipment();
  const auto kind = quorin::caseWithin(type, kEquipmentProficiencyKinds);
  if (!kind) return std::string(kInvalidType);
  switch (*kind) {
  case EquipmentProficiencyKind::tool:
    if (items.empty()) return std::string(kNoTools);
    break;
  case EquipmentProficiencyKind::armor:
    if (items.empty()) return "❌ No armor categories or equipment.";
    break;
  case EquipmentProficiencyKind::weapon:
    if (items.empty()) return "❌ No weapon categories or equipment.";
    break;
  }
  // Even when the level is wanted, an effect without one adds nothing here.
  return listed(items) + (includeLevel ? quorin::levelSuffix(level) : std::string());
}

} // namespace velmora
