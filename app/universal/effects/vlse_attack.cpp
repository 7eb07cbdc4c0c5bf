/*
 * Puts an attack effect into a sentence and decides whether enough has been chosen for it. The
 * formula fields go through modifier() into the framework's equation text, and readable() sets
 * that text between an opening and the names of the weapons. Checks come first and return a
 * message, so the sentence code below them can count on a type and on at least one chosen weapon
 * or group.
 */
#include "app/universal/effects/vlse_attack.h"

#include "app/universal/effects/equipment_names.h"
#include "framework/support/text_helpers.h"

#include <string_view>
#include <utility>

namespace velmora {

using quorin::DnDSpecialEffectType;

namespace {

constexpr std::string_view kNothingChosen = "❌ Please select some weapon categories or some equipment.";
constexpr std::string_view kNoReplacedWeapon = "❌ Please select a weapon to replace the damage of.";

std::string joinedWithSpaces(const std::vector<std::string>& phrases) {
  return quorin::joinedText(phrases, " ");
}

} // namespace

VLSEAttack::VLSEAttack(std::optional<DnDSpecialEffectType> type, std::optional<std::int64_t> level)
    : VLSEProtocol(level), type(type) {}

std::shared_ptr<VLSEAttack> VLSEAttack::toHit(std::optional<std::int64_t> level) {
  return std::make_shared<VLSEAttack>(DnDSpecialEffectType::toHit, level);
}

std::shared_ptr<VLSEAttack> VLSEAttack::damage(std::optional<std::int64_t> level) {
  return std::make_shared<VLSEAttack>(DnDSpecialEffectType::damage, level);
}

quorin::VLSEValidity VLSEAttack::isValid() const {
  if (!weaponCombinations.empty() || !equipment.empty()) return {true, std::nullopt};
  return {false, std::string(kNothingChosen)};
}

std::string VLSEAttack::weaponGroupText() const {
  return quorin::weaponCombinationsReadable(weaponCombinations);
}

// Gathers the formula fields under the names the framework uses. The result has a lower limit, i4,
// but no upper one, and its name stays empty while no type is chosen.
quorin::VLSEModifier VLSEAttack::modifier() const {
  // The class-level terms read b3/d3 and the character-level terms b2/d2.
  return quorin::VLSEModifier({
      .base = i1,
      .multiplier = d1,
      .classLevel = b3,
      .classLevelMultiplier = d3,
      .characterLevel = b2,
      .characterLevelMultiplier = d2,
      .proficiencyBonus = b5,
      .proficiencyBonusMultiplier = d5,
      .abilityScoreStats = stats,
      .abilityScoreModifiers = m1Arr,
      .minimumTotalValue = i4,
      .maximumTotalValue = std::nullopt,
      .dice = dice,
      .name = type ? std::optional<std::string>(type->proper()) : std::nullopt,
      .isUnlimited = false,
      .shouldRoundUp = b7,
  });
}

std::string VLSEAttack::readable() const {
  if (!type) return "❌ No VLSEAttack type";
  // A replacement needs a concrete weapon, so groups alone do not suffice; they only decide which
  // message appears. Passing this check is also what allows equipment.front() below.
  if (doesReplaceDamage && equipment.empty())
    return std::string(weaponCombinations.empty() ? kNothingChosen : kNoReplacedWeapon);
  if (!doesReplaceDamage && weaponCombinations.empty() && equipment.empty())
    return std::string(kNothingChosen);

  // The level belongs to the formula text, so it stands before the weapons: "2 @ level 3 with the
  // following ...".
  const std::string formula = modifier().readableEquation() + quorin::levelSuffix(level);
  if (doesReplaceDamage)
    return joinedWithSpaces(
        {"This special effect replaces the damage of " + equipment.front().name() + " with", formula});

  std::string weapons;
  if (weaponCombinations.empty()) {
    weapons = "with all the following weapons : " + quorin::joinedText(equipmentNames(equipment), ", ");
  } else if (equipment.empty()) {
    weapons = "with the following weapon group(s) : " + weaponGroupText();
  } else {
    std::vector<std::string> items{weaponGroupText()};
    // equipmentNames returns fresh strings, so moving them out leaves the chosen equipment
    // untouched.
    for (std::string& name : equipmentNames(equipment))
      items.push_back(std::move(name));
    weapons = "with the following equipment : " + quorin::joinedText(items, ", ");
  }
  return joinedWithSpaces(
      {"This special effect grants you a " + type->proper() + " bonus of", formula, weapons});
}

} // namespace velmora
