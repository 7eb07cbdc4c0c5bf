/*
 * Describes and calculates a hit point increase from the shared formula fields plus its own base
 * multiplier and proficiency term. Both the sentence and the number come from a modifier packed
 * anew on each call, so a change made through a setter or directly on a field shows in the next
 * result. A separate check compares levels to decide whether the effect may stand beside others.
 */
#include "framework/effects/vlse_hitpoints.h"

#include "framework/effects/vlse_formula_setters.h"

#include <algorithm>

namespace quorin {

VLSEHitpoints::VLSEHitpoints(std::optional<std::int64_t> level) : VLSEProtocol(level) {}

void VLSEHitpoints::setBase(std::int64_t base, std::optional<double> multiplier) {
  formula::setBaseAndMultiplier(i1, d1, base, multiplier);
}

void VLSEHitpoints::setProficiencyBonus(bool proficiencyBonus, std::optional<double> multiplier) {
  formula::setTerm(b5, d5, proficiencyBonus, multiplier);
}

VLSEModifier VLSEHitpoints::modifier() const {
  // Designated initializers must follow the declaration order of the members they name, so a new
  // entry has to go in at its matching place.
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
                       .shouldRoundUp = b7});
}

std::string VLSEHitpoints::readable() const {
  return "This special effect increases your total hitpoints by " + modifier().readableEquation() +
         levelSuffix(level);
}

VLSEValidity VLSEHitpoints::isValidWith(const std::vector<std::shared_ptr<VLSEHitpoints>>& others) const {
  // Tested before the level, so an effect without a level is accepted as long as it is the only
  // one.
  if (others.empty()) return {true, std::nullopt};
  // Without a level, a list that is not empty is enough for a refusal; its entries are not looked
  // at.
  if (!level) {
    return {false, "You already have a hitpoint special effect. Try adjusting that special effect to get the "
                   "results you're looking for."};
  }
  // The level is known to be set here, so another effect without one compares unequal. Level 3
  // passes beside none and 4, but clashes with another 3. Null entries are skipped.
  const bool clashes = std::any_of(others.begin(), others.end(),
                                   [this](const auto& other) { return other && other->level == level; });
  if (clashes) {
    return {false,
            "You already have a hitpoint special effect at this level. Try adjusting that special effect "
            "to get the results you're looking for."};
  }
  return {true, std::nullopt};
}

std::optional<std::int64_t>
VLSEHitpoints::getBonusHitpointsFrom(std::optional<std::int64_t> characterLevel,
                                     std::optional<std::int64_t> parentLevel,
                                     const std::optional<std::vector<std::int64_t>>& statModifiers,
                                     std::optional<std::int64_t> proficiencyBonus) const {
  return modifier().calculate(characterLevel, parentLevel, statModifiers, proficiencyBonus);
}

} // namespace quorin
