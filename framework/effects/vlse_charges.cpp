/*
 * Turns a stored charge formula into a sentence, a number of charges or a verdict on its
 * neighbours. Setters write the fields, and `modifier` gathers them afresh on each call for both
 * the text and the count, so the two rest on the same formula. The unlimited flag outranks the
 * formula, and the resting index affects the text alone.
 */
#include "framework/effects/vlse_charges.h"

#include "framework/effects/vlse_formula_setters.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace quorin {

namespace {

// Indexed by the resting index.
constexpr std::array<std::string_view, 4> kResetSentences{{
    "\r\n\r\nThese charges reset after a short or long rest.",
    "\r\n\r\nThese charges reset after a long rest.",
    "\r\n\r\nThese charges do not reset or have special circumstances.",
    "\r\n\r\nThese charges reset at the next dawn.",
}};

// The range is tested before the cast, because -1 would become a huge index. Index 3 gives the
// dawn sentence; 4, -1 or none gives an empty view, so the caller appends nothing.
std::string_view resetSentence(std::optional<std::int64_t> restingIndex) {
  if (!restingIndex || *restingIndex < 0 ||
      *restingIndex >= static_cast<std::int64_t>(kResetSentences.size())) {
    return {};
  }
  return kResetSentences[static_cast<std::size_t>(*restingIndex)];
}

} // namespace

VLSECharges::VLSECharges(std::optional<std::int64_t> level) : VLSEProtocol(level) {}

void VLSECharges::setBase(std::int64_t base, std::optional<double> multiplier) {
  formula::setBaseKeepingMultiplier(i1, d1, base, multiplier);
}

void VLSECharges::setProficiencyBonus(bool proficiencyBonus, std::optional<double> multiplier) {
  formula::setTerm(b6, d6, proficiencyBonus, multiplier);
}

void VLSECharges::setRestingIndex(std::int64_t restingIndex) {
  i5 = restingIndex;
}

void VLSECharges::unlimited() {
  isUnlimited = true;
}

// Designated initialisers have to follow the member order of the options struct, so a new entry
// cannot go just anywhere.
VLSEModifier VLSECharges::modifier() const {
  return VLSEModifier({.base = i1,
                       .multiplier = d1,
                       .classLevel = b3,
                       .classLevelMultiplier = d3,
                       .characterLevel = b2,
                       .characterLevelMultiplier = d2,
                       .proficiencyBonus = b6,
                       .proficiencyBonusMultiplier = d6,
                       .abilityScoreStats = stats,
                       .abilityScoreModifiers = m1Arr,
                       .minimumTotalValue = i4,
                       .isUnlimited = isUnlimited,
                       .shouldRoundUp = b7});
}

std::string VLSECharges::readable() const {
  std::string text = "This special effect grants you ";
  text += isUnlimited ? "unlimited charges" : modifier().readableEquation() + " charge(s)";
  text += levelSuffix(level);
  if (!isUnlimited) text += resetSentence(i5);
  return text;
}

// `others` must leave out this effect, or it would clash with itself. The check is one-sided: an
// effect without a level is refused beside one at level 7, while level 3 beside an effect without
// a level passes, because an empty level does not equal 3.
VLSEValidity VLSECharges::isValidWith(const std::vector<std::shared_ptr<VLSECharges>>& others) const {
  if (!level) {
    if (others.empty()) return {true, std::nullopt};
    return {false, "You already have a special effect. Try adjusting the one you have."};
  }
  const bool clashes = std::any_of(others.begin(), others.end(),
                                   [this](const auto& other) { return other && other->level == level; });
  if (clashes)
    return {false, "You already have a special effect at that level. Try adjusting the one you have."};
  return {true, std::nullopt};
}

std::optional<std::int64_t>
VLSECharges::getMaximumChargesFrom(std::optional<std::int64_t> characterLevel,
                                   std::optional<std::int64_t> parentLevel,
                                   const std::optional<std::vector<std::int64_t>>& statModifiers,
                                   std::optional<std::int64_t> proficiencyBonus) const {
  return modifier().calculate(characterLevel, parentLevel, statModifiers, proficiencyBonus);
}

} // namespace quorin
