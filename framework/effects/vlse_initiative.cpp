/*
 * Models an initiative effect whose kind selects what the rest of the class does: advantage and
 * disadvantage yield just a sentence, while a flat bonus also uses the formula fields. The
 * sentence, the conflict check and the calculation read the kind first and give an error text, a
 * refusal or no value when it does not fit. The formula is packed into a modifier on demand, so
 * text and number follow the current fields.
 */
#include "framework/effects/vlse_initiative.h"

#include "framework/effects/vlse_formula_setters.h"

#include <algorithm>
#include <string_view>

namespace quorin {

namespace {

// An empty optional compares unequal to a value, so an effect with no kind yet gives false here
// and in the next helper.
bool isAdvantageOrDisadvantage(std::optional<DnDSpecialEffectType> kind) {
  return kind == DnDSpecialEffectType::advantage || kind == DnDSpecialEffectType::disadvantage;
}

bool isFlatBonus(std::optional<DnDSpecialEffectType> kind) {
  return kind == DnDSpecialEffectType::flatBonus;
}

// By group (flat bonus, advantage/disadvantage), then without and with a level.
constexpr std::string_view kClashMessages[2][2] = {
    {"You already have a special effect that gives you a flat bonus to your initiative. Please try adjusting "
     "the special effects that you already have",
     "You already have a special effect that gives you a flat bonus to your initiative at that level. Please "
     "try adjusting the special effects that you already have"},
    {"You already have a special effect that gives you advantage/disadvantage. Please try adjusting the "
     "special "
     "effects that you already have",
     "You already have a special effect that gives you advantage/disadvantage at that level. Please try "
     "adjusting the special effects that you already have"},
};

} // namespace

VLSEInitiative::VLSEInitiative(std::optional<std::int64_t> level) : VLSEProtocol(level) {}

// Changes the kind alone. Formula fields set earlier stay stored and count again once the kind
// returns to a flat bonus.
void VLSEInitiative::setAdvantage() {
  type = DnDSpecialEffectType::advantage;
}

void VLSEInitiative::setDisadvantage() {
  type = DnDSpecialEffectType::disadvantage;
}

void VLSEInitiative::setFlatBonus() {
  type = DnDSpecialEffectType::flatBonus;
}

void VLSEInitiative::setBase(std::int64_t base) {
  // Stored directly, because the shared base setters ignore negative values and would drop a
  // penalty such as -9.
  i1 = base;
}

void VLSEInitiative::setProficiencyBonus(bool proficiencyBonus, std::optional<double> multiplier) {
  formula::setTerm(b5, d5, proficiencyBonus, multiplier);
}

VLSEModifier VLSEInitiative::modifier() const {
  // The base multiplier is left out and keeps its default, since this class has no field for one.
  // The named entries must stay in the order in which the members are declared.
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

std::string VLSEInitiative::readable() const {
  std::string text;
  if (type == DnDSpecialEffectType::disadvantage) {
    text = "This special effect gives you disadvantage on initiative rolls";
  } else if (type == DnDSpecialEffectType::advantage) {
    text = "This special effect gives you advantage on initiative rolls";
  } else if (type == DnDSpecialEffectType::flatBonus) {
    text = "This special effect gives a flat initiative bonus of " + modifier().readableEquation();
  } else {
    // Returns at once so that no level suffix is added to the error text.
    return "error";
  }
  return text + levelSuffix(level);
}

VLSEValidity VLSEInitiative::isValidWith(const std::vector<std::shared_ptr<VLSEInitiative>>& others) const {
  const bool flat = isFlatBonus(type);
  // An unusable kind is refused even when there are no other effects, and without a message. Past
  // this line, flat being false means advantage or disadvantage.
  if (!flat && !isAdvantageOrDisadvantage(type)) return {false, std::nullopt};

  // Advantage and disadvantage count as one group; a flat bonus is a group of its own.
  const auto inGroup = [flat](std::optional<DnDSpecialEffectType> kind) {
    return flat ? isFlatBonus(kind) : isAdvantageOrDisadvantage(kind);
  };
  // Another effect without a level stands at level -1 here.
  const bool clashes = std::any_of(others.begin(), others.end(), [&](const auto& other) {
    // The null test must come first, as the rest reads through the pointer. Without an own level,
    // one effect of the same group at whatever level clashes. With level 5, a disadvantage at 5
    // clashes with an advantage and one at 6 does not. Level 4 passes beside an effect without a
    // level, because 4 is not -1.
    return other && inGroup(other->type) && (!level || other->level.value_or(-1) == *level);
  });
  if (!clashes) return {true, std::nullopt};

  // A flat bonus at level 4 picks entry [0][1], an advantage without a level [1][0]. The string is
  // built explicitly because a string_view does not convert to one by itself.
  return {false, std::string(kClashMessages[flat ? 0 : 1][level ? 1 : 0])};
}

std::optional<std::int64_t>
VLSEInitiative::flatBonusUsing(std::optional<std::int64_t> characterLevel,
                               std::optional<std::int64_t> parentLevel,
                               const std::optional<std::vector<std::int64_t>>& statModifiers,
                               std::optional<std::int64_t> profBonus) const {
  // The kind is tested before the formula, so an advantage effect that still holds base 2 gives no
  // value, neither 2 nor 0.
  if (!isFlatBonus(type)) return std::nullopt;
  return modifier().calculate(characterLevel, parentLevel, statModifiers, profBonus);
}

} // namespace quorin
