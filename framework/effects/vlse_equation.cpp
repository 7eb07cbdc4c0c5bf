/*
 * Describes and evaluates a named formula by gathering its fields into a VLSEModifier. The setters
 * change only the equation's own fields, and both the text and the evaluation build a fresh
 * modifier from them, so an edit shows in the next call without any refresh. An empty name stops
 * the text and the validity check, but not the evaluation.
 */
#include "framework/effects/vlse_equation.h"

#include "framework/effects/vlse_formula_setters.h"

#include <utility>

namespace quorin {

namespace {

constexpr std::string_view kNoNameMessage = "❌ Please give your equation a name!";

} // namespace

VLSEEquation::VLSEEquation(std::string name, std::optional<std::int64_t> level)
    : VLSEProtocol(level), name(std::move(name)) {}

void VLSEEquation::setBase(std::int64_t base, std::optional<double> multiplier) {
  formula::setBaseKeepingMultiplier(i1, d1, base, multiplier);
}

void VLSEEquation::setDice(const std::vector<std::shared_ptr<VLDiceRoll>>& newDice) {
  // Copies the pointers, not the rolls, so a roll changed later through the caller's pointer
  // changes in this equation too.
  dice = newDice;
}

void VLSEEquation::add(const std::vector<std::shared_ptr<VLDiceRoll>>& moreDice) {
  dice.insert(dice.end(), moreDice.begin(), moreDice.end());
}

void VLSEEquation::addSingle(const std::shared_ptr<VLDiceRoll>& roll) {
  dice.push_back(roll);
}

void VLSEEquation::setProficiencyBonus(bool proficiencyBonus, std::optional<double> multiplier) {
  formula::setTerm(b5, d5, proficiencyBonus, multiplier);
}

void VLSEEquation::unlimited() {
  // Base, dice and other terms stay stored; readable just stops showing them.
  isUnlimited = true;
}

VLSEModifier VLSEEquation::modifier() const {
  // Designated initialisers must follow the order in which the target struct declares its members,
  // so a new term has to be inserted at its matching place.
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
                       .name = name,
                       .isUnlimited = isUnlimited,
                       .shouldRoundUp = b7});
}

std::string VLSEEquation::readable() const {
  // The error text stands alone, without a level. Only an empty name counts as missing; a single
  // space passes.
  if (name.empty()) return std::string(kNoNameMessage);
  const std::string body = isUnlimited ? std::string("unlimited") : modifier().readableEquation();
  return name + " : " + body + levelSuffix(level);
}

VLSEValidity VLSEEquation::isValid() const {
  if (name.empty()) return {false, std::string(kNoNameMessage)};
  return {true, std::nullopt};
}

VLSEValidity VLSEEquation::isValidWith(const std::vector<std::shared_ptr<VLSEEquation>>& /*others*/) const {
  return {true, std::nullopt};
}

VLSEModifier::Calculation VLSEEquation::equationConstantsUsing(
    std::optional<std::int64_t> characterLevel, std::optional<std::int64_t> parentLevel,
    const std::optional<std::vector<std::int64_t>>& statModifiers, std::optional<std::int64_t> profBonus,
    bool shouldRoll, platform::foundation::RandomSource& source) const {
  return modifier().calculateWithReadable(characterLevel, parentLevel, statModifiers, profBonus, shouldRoll,
                                          source);
}

} // namespace quorin
