/*
 * Holds an attack effect, to-hit or damage, together with the weapons it applies to. Setters fill
 * the formula, the dice and two independent selections, weapon groups and single equipment. Text
 * and calculation both start from a modifier built afresh from those fields, while the selections
 * affect only the text and the validity check. Neither the selections nor the replacement flag
 * reach the calculation, so a caller has to read them from the effect itself.
 */
#include "framework/effects/vlse_attack_std.h"

#include "framework/effects/vlse_formula_setters.h"
#include "framework/support/text_helpers.h"

#include <string_view>
#include <utility>

namespace quorin {

namespace {

// Shared by the validity check and the text, so both report an empty selection in the same words.
constexpr std::string_view kNothingChosen = "❌ Please select some weapon categories or some equipment.";

std::vector<std::string> equipmentNames(const std::vector<DnDEquipment>& items) {
  std::vector<std::string> names;
  names.reserve(items.size());
  for (const DnDEquipment& item : items)
    names.push_back(item.proper());
  return names;
}

} // namespace

// The type is optional, and code that reads it has to allow for its absence; the level is handed
// to the base class.
VLSEAttackSTD::VLSEAttackSTD(std::optional<DnDSpecialEffectType> type, std::optional<std::int64_t> level)
    : VLSEProtocol(level), type(type) {}

std::shared_ptr<VLSEAttackSTD> VLSEAttackSTD::toHitLevel(std::optional<std::int64_t> level) {
  return std::make_shared<VLSEAttackSTD>(DnDSpecialEffectType::toHit, level);
}

std::shared_ptr<VLSEAttackSTD> VLSEAttackSTD::damageLevel(std::optional<std::int64_t> level) {
  return std::make_shared<VLSEAttackSTD>(DnDSpecialEffectType::damage, level);
}

void VLSEAttackSTD::setDoesReplaceDamage(bool doesReplaceDamage) {
  this->doesReplaceDamage = doesReplaceDamage;
}

void VLSEAttackSTD::setBase(std::int64_t base, std::optional<double> multiplier) {
  formula::setBaseAndMultiplier(i1, d1, base, multiplier);
}

// Replaces the dice held so far, whereas `add` and `addSingle` append to them. The rolls are
// shared pointers, so a roll changed elsewhere changes here as well.
void VLSEAttackSTD::setDice(const std::vector<std::shared_ptr<VLDiceRoll>>& newDice) {
  dice = newDice;
}

void VLSEAttackSTD::add(const std::vector<std::shared_ptr<VLDiceRoll>>& moreDice) {
  dice.insert(dice.end(), moreDice.begin(), moreDice.end());
}

void VLSEAttackSTD::setWeaponCombinations(const std::vector<VLWeaponCombination>& combinations) {
  weaponCombinations = combinations;
}

void VLSEAttackSTD::setEquipment(const std::vector<DnDEquipment>& items) {
  equipment = items;
}

// Appends without looking for duplicates: an item added twice is also named twice in the text.
void VLSEAttackSTD::addEquipment(const std::vector<DnDEquipment>& items) {
  equipment.insert(equipment.end(), items.begin(), items.end());
}

void VLSEAttackSTD::addSingle(const std::shared_ptr<VLDiceRoll>& roll) {
  dice.push_back(roll);
}

void VLSEAttackSTD::setProficiencyBonus(bool proficiencyBonus, std::optional<double> multiplier) {
  // The proficiency term sits in `b5` and `d5` here, while the armor class effect keeps its own in
  // `b6` and `d6`.
  formula::setTerm(b5, d5, proficiencyBonus, multiplier);
}

VLSEModifier VLSEAttackSTD::modifier() const {
  std::optional<std::string> name;
  // Without a type the name stays empty, so a modifier can still be built and calculated.
  if (type) name = type->proper();
  return VLSEModifier({.base = i1,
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
                       .dice = dice,
                       .name = std::move(name),
                       .shouldRoundUp = b7});
}

VLSEValidity VLSEAttackSTD::isValid() const {
  // One filled list is enough. The type isn't examined, so an effect without one can pass here and
  // still read as an error.
  if (weaponCombinations.empty() && equipment.empty()) return {false, std::string(kNothingChosen)};
  return {true, std::nullopt};
}

std::string VLSEAttackSTD::readable() const {
  // Has to come first, as the closing sentence dereferences the type.
  if (!type) return "❌ No VLSEAttack type";
  const std::string formulaText = modifier().readableEquation() + levelSuffix(level);

  // A replacement names one weapon, the first in the equipment list; further items and weapon
  // groups go unmentioned. The empty check protects the call to `front()`.
  if (doesReplaceDamage) {
    if (equipment.empty()) return "❌ Please select a weapon to replace the damage of.";
    return "This special effect replaces the damage of " + equipment.front().proper() + " with " +
           formulaText;
  }

  std::string weapons;
  // The case with both lists must be tested first, since either single-list branch would also
  // match it and leave the other list out.
  if (!weaponCombinations.empty() && !equipment.empty()) {
    // All weapon groups form one entry at the front, followed by one entry per item, so the groups
    // precede the equipment in the joined text.
    std::vector<std::string> names{combinationsReadable()};
    for (std::string& name : equipmentNames(equipment))
      names.push_back(std::move(name));
    weapons = "with the following equipment : " + joinedText(names, ", ");
  } else if (!weaponCombinations.empty()) {
    weapons = "with the following weapon group(s) : " + combinationsReadable();
  } else if (!equipment.empty()) {
    weapons = "with all the following weapons : " + joinedText(equipmentNames(equipment), ", ");
  } else {
    return std::string(kNothingChosen);
  }
  return "This special effect grants you a " + type->proper() + " bonus of " + formulaText + " " + weapons;
}

// Attack effects may stand side by side without limit, even with equal type and level, unlike
// armor class effects.
VLSEValidity VLSEAttackSTD::isValidWith(const std::vector<std::shared_ptr<VLSEAttackSTD>>& /*others*/) const {
  return {true, std::nullopt};
}

std::string VLSEAttackSTD::combinationsReadable() const {
  return weaponCombinationsReadable(weaponCombinations);
}

VLSEModifier::Calculation VLSEAttackSTD::attackConstantsUsing(
    std::optional<std::int64_t> characterLevel, std::optional<std::int64_t> parentLevel,
    const std::optional<std::vector<std::int64_t>>& statModifiers, std::optional<std::int64_t> profBonus,
    bool shouldRoll, platform::foundation::RandomSource& source) const {
  // The random source is passed by reference, so any rolls draw from the caller's own generator;
  // `shouldRoll` is handed on as given.
  return modifier().calculateWithReadable(characterLevel, parentLevel, statModifiers, profBonus, shouldRoll,
                                          source);
}

} // namespace quorin
