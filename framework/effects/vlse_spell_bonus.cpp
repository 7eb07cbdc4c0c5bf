/*
 * Turns the stored terms of a spell bonus into a sentence, a plain number or a labelled breakdown.
 * The setters only write fields; the sentence and both evaluations each build a new modifier from
 * those fields when called. A change to a public field, through a setter or not, therefore shows
 * in the next result.
 */
#include "framework/effects/vlse_spell_bonus.h"

#include "framework/effects/vlse_formula_setters.h"

namespace quorin {

// The texts are string views, so the characters behind them must outlive the effect. The derived
// classes pass string literals, which last for the whole program.
VLSESpellBonus::VLSESpellBonus(std::optional<std::int64_t> level, VLSESpellBonusTexts texts)
    : VLSEProtocol(level), texts_(texts) {}

void VLSESpellBonus::setBase(std::int64_t base, std::optional<double> multiplier) {
  formula::setBaseAndMultiplier(i1, d1, base, multiplier);
}

void VLSESpellBonus::setDice(const std::vector<std::shared_ptr<VLDiceRoll>>& newDice) {
  dice = newDice;
}

// Appends the pointers, so the rolls stay shared with the caller. `moreDice` must not be this
// effect's own `dice`, as a vector cannot insert a range of itself.
void VLSESpellBonus::add(const std::vector<std::shared_ptr<VLDiceRoll>>& moreDice) {
  dice.insert(dice.end(), moreDice.begin(), moreDice.end());
}

void VLSESpellBonus::addSingle(const std::shared_ptr<VLDiceRoll>& roll) {
  dice.push_back(roll);
}

void VLSESpellBonus::setProficiencyBonus(bool proficiencyBonus, std::optional<double> multiplier) {
  formula::setTerm(b5, d5, proficiencyBonus, multiplier);
}

// With base 1, base multiplier 3.0 and two dice stored, the formula is still just 1.
VLSEModifier VLSESpellBonus::modifier() const {
  // Neither the base multiplier nor the dice enter these bonuses.
  return VLSEModifier({.base = i1,
                       .classLevel = b3,
                       .classLevelMultiplier = d3,
                       .characterLevel = b2,
                       .characterLevelMultiplier = d2,
                       .proficiencyBonus = b5,
                       .proficiencyBonusMultiplier = d5,
                       .abilityScoreStats = stats,
                       .abilityScoreModifiers = m1Arr,
                       .minimumTotalValue = i4,
                       .name = std::string(texts_.caption),
                       .shouldRoundUp = b7});
}

// A level of 6 ends the sentence with " @ level 6"; no level adds nothing.
std::string VLSESpellBonus::readable() const {
  return std::string(texts_.prefix) + modifier().readableEquation() + levelSuffix(level);
}

std::optional<std::int64_t>
VLSESpellBonus::flatBonusUsing(std::optional<std::int64_t> characterLevel,
                               std::optional<std::int64_t> parentLevel,
                               const std::optional<std::vector<std::int64_t>>& statModifiers,
                               std::optional<std::int64_t> profBonus) const {
  return modifier().calculate(characterLevel, parentLevel, statModifiers, profBonus);
}

VLSEModifier::Calculation
VLSESpellBonus::constantsUsing(std::optional<std::int64_t> characterLevel,
                               std::optional<std::int64_t> parentLevel,
                               const std::optional<std::vector<std::int64_t>>& statModifiers,
                               std::optional<std::int64_t> profBonus, bool shouldRoll) const {
  return modifier().calculateWithReadable(characterLevel, parentLevel, statModifiers, profBonus, shouldRoll);
}

} // namespace quorin
