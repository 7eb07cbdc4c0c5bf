/*
 * Gives the sentence, the value and the conflict check of a flat bonus to one passive score. The
 * setters write the formula fields, and readable() and flatBonusUsing() each build a fresh
 * VLSEModifier from them, so text and number follow the same current state. The conflict check
 * looks only at levels, so the list it gets must already hold effects of one class.
 */
#include "framework/effects/vlse_passive_score.h"

#include "framework/effects/vlse_formula_setters.h"

#include <algorithm>

namespace quorin {

// texts_ holds string views, so the characters passed in must outlive the effect; string literals
// do.
VLSEPassiveScore::VLSEPassiveScore(std::optional<std::int64_t> level, VLSEPassiveScoreTexts texts)
    : VLSEProtocol(level), texts_(texts) {}

void VLSEPassiveScore::setBase(std::int64_t base) {
  i1 = base;
}

void VLSEPassiveScore::setProficiencyBonus(bool proficiencyBonus, std::optional<double> multiplier) {
  formula::setTerm(b5, d5, proficiencyBonus, multiplier);
}

VLSEModifier VLSEPassiveScore::modifier() const {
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
                       .shouldRoundUp = b7});
}

std::string VLSEPassiveScore::readable() const {
  return std::string(texts_.prefix) + modifier().readableEquation() + levelSuffix(level);
}

VLSEValidity
VLSEPassiveScore::isValidBeside(const std::vector<std::shared_ptr<VLSEPassiveScore>>& others) const {
  // Without a level, an entry of any sort in the list is a conflict, even a null one.
  if (!level) {
    if (others.empty()) return {true, std::nullopt};
    return {false, std::string(texts_.generalMessage)};
  }
  // Null entries are skipped. At level 4, others at 2 and at no level compare as 2 and -1 and
  // pass, while a second 4 is refused.
  const bool clashes = std::any_of(others.begin(), others.end(), [this](const auto& other) {
    return other && other->level.value_or(-1) == *level;
  });
  if (clashes) return {false, std::string(texts_.atLevelMessage)};
  return {true, std::nullopt};
}

std::optional<std::int64_t>
VLSEPassiveScore::flatBonusUsing(std::optional<std::int64_t> characterLevel,
                                 std::optional<std::int64_t> parentLevel,
                                 const std::optional<std::vector<std::int64_t>>& statModifiers,
                                 std::optional<std::int64_t> profBonus) const {
  return modifier().calculate(characterLevel, parentLevel, statModifiers, profBonus);
}

} // namespace quorin
