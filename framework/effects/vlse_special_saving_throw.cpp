/*
 * Implements the behaviour shared by effects on one particular saving throw: a flat bonus from a
 * formula, or advantage or disadvantage. The setters fill public fields, and the texts and the
 * calculation read them through a VLSEModifier, while the validity checks look at the fields
 * directly. Each branch depends on the kind, and the wording comes from the texts given at
 * construction.
 */
#include "framework/effects/vlse_special_saving_throw.h"

#include "framework/effects/roll_rivals.h"
#include "framework/effects/vlse_formula_setters.h"
#include "platform/foundation/text.h"

#include <algorithm>

namespace quorin {

namespace {

using Kind = DnDSpecialEffectType;

} // namespace

// The kind is const and stays fixed from here on. The texts are string views, so the characters
// they point to must outlive the effect; string literals do.
VLSESpecialSavingThrow::VLSESpecialSavingThrow(DnDSpecialEffectType type, VLSESpecialSavingThrowTexts texts)
    : type(type), texts_(texts) {}

void VLSESpecialSavingThrow::setShouldRoundUp(bool shouldRoundUp) {
  b7 = shouldRoundUp;
}

void VLSESpecialSavingThrow::setModifiers(const std::vector<DnDStats>& modifiers,
                                          const std::vector<double>& multipliers) {
  // Rewrites modifierStats and m1Arr as a pair. For a mismatch such as one ability and no
  // multipliers, the earlier multipliers stay in place.
  formula::setModifiersByAbility(modifierStats, m1Arr, modifiers, multipliers);
}

void VLSESpecialSavingThrow::setProficiencyBonus(bool proficiencyBonus, std::optional<double> multiplier) {
  formula::setTerm(b5, d5, proficiencyBonus, multiplier);
}

void VLSESpecialSavingThrow::setMinimum(std::int64_t minimum) {
  i2 = minimum;
}

// Built anew on each call, so a field changed directly or by a setter shows in the next text or
// calculation.
VLSEModifier VLSESpecialSavingThrow::modifier() const {
  return VLSEModifier({.base = i1,
                       .proficiencyBonus = b5,
                       .proficiencyBonusMultiplier = d5,
                       .abilityScoreStats = modifierStats,
                       .abilityScoreModifiers = m1Arr,
                       .minimumTotalValue = i2,
                       .dice = dice,
                       .shouldRoundUp = b7});
}

std::string VLSESpecialSavingThrow::condensed(bool includeLevel) const {
  const std::string suffix = includeLevel ? levelSuffix(level) : std::string();
  if (isRollKind(type))
    return platform::foundation::capitalized(type.rawValue()) + std::string(texts_.shortRoll) + suffix;
  if (type == Kind::flatBonus)
    return modifier().readableEquation() + std::string(texts_.shortFlatBonus) + suffix;
  return std::string(texts_.unknownKind);
}

std::string VLSESpecialSavingThrow::readable() const {
  const std::string suffix = levelSuffix(level);
  if (isRollKind(type))
    return "This feature will give you " + type.rawValue() + std::string(texts_.sentenceRoll) + suffix;
  if (type == Kind::flatBonus) {
    return "This feature will add a flat bonus of " + modifier().readableEquation() +
           std::string(texts_.sentenceFlatBonus) + suffix;
  }
  return std::string(texts_.unknownKind);
}

VLSEValidity VLSESpecialSavingThrow::isValid() const {
  // Advantage and disadvantage need nothing more, so the formula fields are ignored for them.
  if (isRollKind(type)) return {true, std::nullopt};
  if (type != Kind::flatBonus) return {false, std::string(texts_.unknownKind)};
  // Dice alone do not make a bonus.
  if ((i1 && *i1 != 0) || !modifierStats.empty()) return {true, std::nullopt};
  return {false, "❌ Please select a non-zero flat bonus value for this special effect."};
}

VLSEValidity VLSESpecialSavingThrow::isValidBeside(
    const std::vector<std::shared_ptr<VLSESpecialSavingThrow>>& others) const {
  if (type == Kind::flatBonus) {
    // Two effects without a level stand at the same level here.
    const bool clashes = std::any_of(others.begin(), others.end(), [this](const auto& other) {
      // Null entries are skipped. Comparing the optionals makes 3 and no level different, so those
      // two bonuses may stand together.
      return other && other->type == Kind::flatBonus && other->level == level;
    });
    if (!clashes) return {true, std::nullopt};
    return {false,
            "You cannot have two flat bonus special effects with the same level. Try adjusting the effect "
            "you already have"};
  }
  if (isRollKind(type)) {
    // The level plays no part: an advantage at 2 clashes with a disadvantage at 7.
    const bool clashes = std::any_of(others.begin(), others.end(),
                                     [](const auto& other) { return other && isRollKind(other->type); });
    if (!clashes) return {true, std::nullopt};
    return {false,
            "You can only have one advantage or one disadvantage special effect. Try adjusting the effect "
            "you already have"};
  }
  // An unknown kind is refused without a reason here, while isValid gives the unknownKind text.
  return {false, std::nullopt};
}

std::optional<std::int64_t> VLSESpecialSavingThrow::flatBonusUsing(
    std::optional<std::int64_t> characterLevel, std::optional<std::int64_t> parentLevel,
    const std::optional<std::vector<std::int64_t>>& statModifiers, std::optional<std::int64_t> profBonus,
    platform::foundation::RandomSource& source) const {
  // With dice present, each call draws from the source, so repeated calls can give different
  // totals.
  return modifier().calculate(characterLevel, parentLevel, statModifiers, profBonus, source);
}

} // namespace quorin
