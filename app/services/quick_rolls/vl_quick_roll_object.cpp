/*
 * Turns a quick roll component into the text shown for it and the number it adds. Both `label` and
 * `value` switch on the kind and give nothing when a field they need is missing. Whoever builds a
 * component must fill in its numbers first, because nothing here looks up a level or modifier.
 * `label` leaves the random source alone, while `value` may draw from it, so calling `value` twice
 * can give two results.
 */
#include "app/services/quick_rolls/vl_quick_roll_object.h"

#include "framework/support/saturating_math.h"
#include "platform/foundation/decimal_text.h"
#include "platform/foundation/text.h"

#include <cmath>
#include <limits>

namespace velmora {

using quorin::DnDSkills;
using quorin::DnDStats;
using quorin::VLDice;
using quorin::VLDiceRoll;

namespace {

using RollObjectKind = DnDQuickRollTypes;

/// `value` times the multiplier (1 when absent), truncated toward zero; products past the 64-bit
/// range stop at its ends, and a product that is not a number counts as 0.
std::int64_t scaled(std::int64_t value, std::optional<double> multiplier) {
  // A double holds whole numbers exactly only up to 2^53, so larger values may lose their last
  // digits even at a multiplier of 1.
  const double product = static_cast<double>(value) * multiplier.value_or(1.0);
  // This test has to come before the range tests: comparisons with NaN are false, so NaN would
  // pass both and reach the cast, where the result is undefined.
  if (std::isnan(product)) return 0;
  constexpr double kLimit = 9.2233720368547748e18; // 2^63, the first double past the range
  // Converting a double outside the 64-bit range is undefined, so both ends are caught before the
  // cast. The upper end itself is included because 2^63 is already one too many.
  if (product >= kLimit) return std::numeric_limits<std::int64_t>::max();
  if (product <= -kLimit) return std::numeric_limits<std::int64_t>::min();
  return static_cast<std::int64_t>(product);
}

// Keeps "no number" apart from a real 0, which a multiplier of 0 can produce.
std::optional<std::int64_t> scaledOptional(std::optional<std::int64_t> value,
                                           std::optional<double> multiplier) {
  if (!value) return std::nullopt;
  return scaled(*value, multiplier);
}

/// `name` alone at a multiplier of 1, else `name (2.0X)`.
std::string withMultiplier(const std::string& name, double multiplier) {
  if (multiplier == 1.0) return name;
  return name + " (" + multiplierText(multiplier) + ")";
}

// The name is absent when the index had no ability or skill. The suffix goes on before the
// multiplier, so "STR" at 2 reads "STR Mod (2.0X)".
std::optional<std::string> modifierLabel(const std::optional<std::string>& name,
                                         std::optional<double> multiplier, const char* suffix) {
  if (!name || !multiplier) return std::nullopt;
  return withMultiplier(*name + suffix, *multiplier);
}

// Builds new dice and leaves the component's own untouched. 2d6 + 3 becomes 4d6 + 3, and a huge
// count stops at the end of its range instead of overflowing.
std::shared_ptr<VLDice> doubledDice(const VLDice& dice) {
  return std::make_shared<VLDice>(quorin::saturatingMultiply(dice.num, 2), dice.type, dice.base);
}

} // namespace

std::optional<DnDStats> statAtIndex(std::optional<std::int64_t> index) {
  const auto& all = DnDStats::constants::all();
  // The test for negative numbers is needed as well as the upper one: -1 is below the size, and
  // the cast would turn it into a huge position.
  if (!index || *index < 0 || *index >= static_cast<std::int64_t>(all.size())) return std::nullopt;
  return all[static_cast<std::size_t>(*index)];
}

std::optional<DnDSkills> skillAtIndex(std::optional<std::int64_t> index) {
  const auto& all = DnDSkills::constants::all();
  if (!index || *index < 0 || *index >= static_cast<std::int64_t>(all.size())) return std::nullopt;
  return all[static_cast<std::size_t>(*index)];
}

std::string multiplierText(double multiplier) {
  return platform::foundation::decimalText(multiplier) + "X";
}

// The list is created empty before the loop, so `stArr1` can be dereferenced there, and no
// conditions gives a present but empty list.
VLQuickRollObject::VLQuickRollObject(const std::vector<quorin::DnDConditions>& conditions, bool apply)
    : stArr1(std::vector<std::string>{}), b1(apply), type(RollObjectKind::condition) {
  for (const auto& condition : conditions)
    stArr1->push_back(platform::foundation::capitalized(std::string(condition.rawValue())));
}

std::shared_ptr<VLQuickRollObject> VLQuickRollObject::make(DnDQuickRollTypes kind, std::int64_t objIndex) {
  auto component = std::make_shared<VLQuickRollObject>();
  component->type = kind;
  component->objIndex = objIndex;
  return component;
}

std::optional<std::string> VLQuickRollObject::label(bool isCritical) const {
  if (!type) return std::nullopt;
  switch (type->value()) {
  case RollObjectKind::characterLevel:
    // A multiplier is required for the text, although `value` counts an absent one as 1.
    if (!m1) return std::nullopt;
    return withMultiplier("Char. Level", *m1);
  case RollObjectKind::classLevel:
    if (!m1 || !s1) return std::nullopt;
    return withMultiplier(*s1 + " Level", *m1);
  case RollObjectKind::dice: {
    if (!d1) return std::nullopt;
    if (!isCritical) return d1->readable();
    // Only the dice and the damage type are carried into this temporary roll; its other parts are
    // left absent and so cannot show in the text.
    const VLDiceRoll doubled(doubledDice(*d1->dice), d1->type, std::nullopt, std::nullopt, std::nullopt,
                             std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt,
                             std::nullopt, std::nullopt);
    return doubled.readable();
  }
  case RollObjectKind::proficiencyBonus:
    // The one scaled kind whose label does without a multiplier: an absent one counts as 1 and
    // adds no suffix.
    return withMultiplier("Prof. Bonus", m1.value_or(1.0));
  case RollObjectKind::abilityStatModifier: {
    const auto stat = statAtIndex(i1);
    return modifierLabel(stat ? std::optional(stat->short_()) : std::nullopt, m1, " Mod");
  }
  case RollObjectKind::skillModifier: {
    const auto skill = skillAtIndex(i1);
    return modifierLabel(skill ? std::optional(skill->proper()) : std::nullopt, m1, " Mod");
  }
  case RollObjectKind::initiativeModifier:
    if (!m1) return std::nullopt;
    return withMultiplier("Initiative Mod", *m1);
  case RollObjectKind::savingThrowModifier: {
    const auto stat = statAtIndex(i1);
    return modifierLabel(stat ? std::optional(stat->proper()) : std::nullopt, m1, " Save Mod");
  }
  case RollObjectKind::flat:
    // The number is written unscaled and with its own sign, as in "-4".
    if (!i1) return std::nullopt;
    return std::to_string(*i1);
  // These kinds are named instead of caught by a default, so a compiler that checks switches can
  // report a newly added kind.
  case RollObjectKind::spellLevel:
  case RollObjectKind::critical:
  case RollObjectKind::spellDC:
  case RollObjectKind::spellAttackModifier:
  case RollObjectKind::condition:
  case RollObjectKind::currentHitpoints:
  case RollObjectKind::tempHitpoints:
  case RollObjectKind::totalHitpoints:
  case RollObjectKind::advantage:
  case RollObjectKind::disadvantage:
  case RollObjectKind::toHit:
  case RollObjectKind::diceCheck:
  case RollObjectKind::armorClass:
  case RollObjectKind::weapon:
  case RollObjectKind::spell:
    return std::nullopt;
  }
  return std::nullopt;
}

std::optional<std::int64_t> VLQuickRollObject::value(bool isCritical,
                                                     platform::foundation::RandomSource& source) const {
  if (!type) return std::nullopt;
  switch (type->value()) {
  case RollObjectKind::characterLevel:
    // Absent and false both mean that the level adds nothing.
    if (!b1.value_or(false)) return std::nullopt;
    return scaledOptional(i1, m1);
  case RollObjectKind::classLevel:
  case RollObjectKind::proficiencyBonus:
  case RollObjectKind::initiativeModifier:
    return scaledOptional(i1, m1);
  case RollObjectKind::abilityStatModifier:
  case RollObjectKind::skillModifier:
  case RollObjectKind::savingThrowModifier:
    // For these kinds `i1` only says which ability or skill is meant, and the number comes from
    // `i2`. The index is not checked here, so a bad one removes the label but not the number.
    return scaledOptional(i2, m1);
  case RollObjectKind::dice:
    if (!d1) return std::nullopt;
    return isCritical ? d1->dice->critical(source) : d1->dice->roll(source);
  case RollObjectKind::toHit:
  case RollObjectKind::diceCheck:
    // One twenty-sided die, whatever `isCritical` and the multiplier say.
    return VLDice(1, 20).roll(source);
  case RollObjectKind::flat:
    // Not scaled: 7 with a multiplier of 3 stays 7, in line with the label.
    return i1;
  case RollObjectKind::spellLevel:
  case RollObjectKind::critical:
  case RollObjectKind::spellDC:
  case RollObjectKind::spellAttackModifier:
  case RollObjectKind::condition:
  case RollObjectKind::currentHitpoints:
  case RollObjectKind::tempHitpoints:
  case RollObjectKind::totalHitpoints:
  case RollObjectKind::advantage:
  case RollObjectKind::disadvantage:
  case RollObjectKind::armorClass:
  case RollObjectKind::weapon:
  case RollObjectKind::spell:
    return std::nullopt;
  }
  return std::nullopt;
}

} // namespace velmora
