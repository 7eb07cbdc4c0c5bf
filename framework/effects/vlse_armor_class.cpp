/*
 * Builds an armor class effect, puts it into words, checks it against its neighbours and works out
 * its value. Both factories go through one helper that fills the formula fields, and setters may
 * change them afterwards. The text and the number are both drawn from a modifier put together from
 * the current fields at the time of the call, so they follow the same formula. Validity is a
 * separate question: neither evaluation nor construction checks the kind.
 */
#include "framework/effects/vlse_armor_class.h"

#include "framework/effects/vlse_formula_setters.h"
#include "platform/foundation/log.h"

#include <algorithm>
#include <utility>

namespace quorin {

namespace {

bool isArmorClassKind(DnDSpecialEffectType kind) {
  return kind == DnDSpecialEffectType::flatBonus || kind == DnDSpecialEffectType::unarmoredDefense;
}

// The kind has to go in through the constructor because `type` is const; the other values are
// assigned afterwards. The two lists may differ in length, as nothing here compares them.
std::shared_ptr<VLSEArmorClass>
madeArmorClass(DnDSpecialEffectType kind, std::int64_t base, const std::vector<DnDStats>& modifiers,
               const std::vector<double>& multipliers, std::optional<std::int64_t> level,
               bool hasSpecialCircumstances, std::optional<std::string> note) {
  auto effect = std::make_shared<VLSEArmorClass>(kind);
  effect->i1 = base;
  effect->stats = modifiers;
  effect->m1Arr = multipliers;
  effect->level = level;
  effect->hasSpecialCircumstances = hasSpecialCircumstances;
  effect->specialCircumstancesNote = std::move(note);
  return effect;
}

} // namespace

VLSEArmorClass::VLSEArmorClass(DnDSpecialEffectType type) : type(type) {}

std::shared_ptr<VLSEArmorClass>
VLSEArmorClass::base(std::int64_t base, const std::vector<DnDStats>& modifiers,
                     const std::vector<double>& multipliers, std::optional<std::int64_t> level,
                     bool hasSpecialCircumstances, std::optional<std::string> note) {
  return madeArmorClass(DnDSpecialEffectType::unarmoredDefense, base, modifiers, multipliers, level,
                        hasSpecialCircumstances, std::move(note));
}

std::shared_ptr<VLSEArmorClass>
VLSEArmorClass::bonus(std::int64_t bonus, const std::vector<DnDStats>& modifiers,
                      const std::vector<double>& multipliers, std::optional<std::int64_t> level,
                      bool hasSpecialCircumstances, std::optional<std::string> note) {
  return madeArmorClass(DnDSpecialEffectType::flatBonus, bonus, modifiers, multipliers, level,
                        hasSpecialCircumstances, std::move(note));
}

void VLSEArmorClass::setProficiencyBonus(bool proficiencyBonus, std::optional<double> multiplier) {
  // Flag and multiplier are set together, so switching the term off also drops its multiplier:
  // (false, 2.0) leaves `d6` empty.
  formula::setTerm(b6, d6, proficiencyBonus, multiplier);
}

VLSEModifier VLSEArmorClass::modifier() const {
  // Designated initializers must follow the declaration order of the fields, so a new entry has to
  // go in at its matching place.
  return VLSEModifier({.base = i1,
                       .multiplier = 1.0,
                       .classLevel = b3,
                       .classLevelMultiplier = d3,
                       .characterLevel = b2,
                       .characterLevelMultiplier = d2,
                       .proficiencyBonus = b6,
                       .proficiencyBonusMultiplier = d6,
                       .abilityScoreStats = stats,
                       .abilityScoreModifiers = m1Arr,
                       .minimumTotalValue = i4,
                       .shouldRoundUp = b7});
}

std::string VLSEArmorClass::readable() const {
  std::string text;
  if (type == DnDSpecialEffectType::flatBonus) {
    text = "This special effect will grant you a bonus armor class value of ";
  } else if (type == DnDSpecialEffectType::unarmoredDefense) {
    text = "When unarmored, you will have a base armor class of ";
  } else {
    return "error - readable armor class special effect";
  }
  // The level comes after the formula and before the circumstances, as in "1 @ level 2 (if special
  // circumstances ...)".
  text += modifier().readableEquation() + levelSuffix(level);
  if (hasSpecialCircumstances)
    text += " (if special circumstances specified in the feature description are met)";
  return text;
}

VLSEValidity VLSEArmorClass::isValid() const {
  if (isArmorClassKind(type)) return {true, std::nullopt};
  return {false, "error - invalid armor class type"};
}

VLSEValidity VLSEArmorClass::isValidWith(const std::vector<std::shared_ptr<VLSEArmorClass>>& others) const {
  // Logged before the list is looked at, so an effect without a level writes this line even when
  // `others` is empty.
  if (!level) platform::foundation::log("unleveled, can't have one of the same type");
  // Without a level the kind may stand only once; with one, once per level.
  const bool clashes = std::any_of(others.begin(), others.end(), [this](const auto& other) {
    // Null entries are skipped. Identity isn't compared, so a list that contains this very effect
    // reports a clash with itself; callers have to leave it out.
    if (!other || other->type != type) return false;
    // The asking effect's level decides. Without one, a flat bonus clashes with a flat bonus at 4;
    // at level 5, it accepts one that has no level, since an empty optional never equals 5.
    return !level || other->level == level;
  });
  if (!clashes) return {true, std::nullopt};
  if (!level)
    return {false, "You already have a special effect of that type. Try adjusting the one you have."};
  return {false, "You already have a special effect of that type and level. Try adjusting the one you have."};
}

std::optional<std::int64_t>
VLSEArmorClass::flatBonusUsing(std::optional<std::int64_t> characterLevel,
                               std::optional<std::int64_t> parentLevel,
                               const std::optional<std::vector<std::int64_t>>& statModifiers,
                               std::optional<std::int64_t> profBonus) const {
  // Serves both kinds: for an unarmored defense the result is the whole armor class, such as 10 +
  // 3 + 2 = 15, and not an amount to add.
  return modifier().calculate(characterLevel, parentLevel, statModifiers, profBonus);
}

} // namespace quorin
