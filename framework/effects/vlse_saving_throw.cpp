/*
 * Describes, checks and computes saving-throw effects of five kinds: a flat bonus, a choice of
 * proficiencies, a fixed proficiency, advantage and disadvantage. The factories fill the fields
 * without checking them; isValid() judges an effect alone and isValidWith() only beside others, so
 * a full check needs both. i1 has two meanings: the bonus for flatBonus, the number to pick for
 * select. The formula is put together in modifier(), which feeds both the texts and the computed
 * value.
 */
#include "framework/effects/vlse_saving_throw.h"

#include "framework/effects/first_shared.h"
#include "framework/effects/level_clash.h"
#include "framework/effects/roll_rivals.h"
#include "framework/effects/vlse_formula_setters.h"
#include "framework/support/case_subset.h"
#include "platform/foundation/assert.h"
#include "platform/foundation/log.h"
#include "platform/foundation/text.h"

#include <array>
#include <optional>
#include <string_view>
#include <utility>

namespace quorin {

namespace {

using Kind = DnDSpecialEffectType;

constexpr std::string_view kNoSavingThrowAbilities = "error - saving throw special effect - no abilities";
constexpr std::string_view kUnknownSavingThrowKind = "error - saving throw special effect";
constexpr std::string_view kNoPick = "❌ Please select a non-zero number of saving throws to pick";
constexpr std::string_view kPickTooMany =
    "❌ Please select a number of saving throws to pick that is less than or "
    "equal to the number of saving throws you can pick from.";
constexpr std::string_view kNoSavingThrowFlatBonus =
    "❌ Please select a non-zero flat bonus value for this special effect.";
constexpr std::string_view kNoSavingThrowStats = "self doesn't have any stats";
constexpr std::string_view kRollsShareSavingThrow =
    "You cannot have an advantage and disadvantage special effect "
    "with the same saving throw. Try adjusting the effect you "
    "already have.";

/// The kinds a saving-throw effect understands.
enum class SavingThrowKind { flatBonus, select, proficiency, advantage, disadvantage };
// A new kind takes a row here and a case in the switches of condensed(), readable() and isValid().
// Kind(...) is spelled out so that the pairs all deduce the same type, which the deduced
// std::array needs.
constexpr std::array kSavingThrowKinds{std::pair{Kind(Kind::flatBonus), SavingThrowKind::flatBonus},
                                       std::pair{Kind(Kind::select), SavingThrowKind::select},
                                       std::pair{Kind(Kind::proficiency), SavingThrowKind::proficiency},
                                       std::pair{Kind(Kind::advantage), SavingThrowKind::advantage},
                                       std::pair{Kind(Kind::disadvantage), SavingThrowKind::disadvantage}};

// None for a type without a row in the table; callers turn that into an error text or a refusal.
std::optional<SavingThrowKind> savingThrowKind(Kind kind) {
  return caseWithin(kind, kSavingThrowKinds);
}

bool isSavingThrowKind(Kind kind) {
  return savingThrowKind(kind).has_value();
}

/// "Advantage" from "advantage".
std::string capitalisedKind(Kind kind) {
  return platform::foundation::capitalized(kind.rawValue());
}

} // namespace

VLSESavingThrow::VLSESavingThrow(DnDSpecialEffectType type) : type(type) {}

// A zero bonus is accepted here; isValid() later refuses it unless setModifiers() has supplied
// ability modifiers.
std::shared_ptr<VLSESavingThrow> VLSESavingThrow::bonus(std::int64_t bonus,
                                                        const std::vector<DnDStats>& stats,
                                                        std::optional<std::int64_t> level) {
  auto effect = std::make_shared<VLSESavingThrow>(Kind::flatBonus);
  effect->i1 = bonus;
  effect->stats = stats;
  effect->level = level;
  return effect;
}

// i1 takes the number to pick, not a bonus. A pick of 2 over three abilities leaves a choice; over
// two abilities it grants both.
std::shared_ptr<VLSESavingThrow> VLSESavingThrow::pick(std::int64_t pick, const std::vector<DnDStats>& stats,
                                                       std::optional<std::int64_t> level) {
  auto effect = std::make_shared<VLSESavingThrow>(Kind::select);
  effect->i1 = pick;
  effect->stats = stats;
  effect->level = level;
  return effect;
}

std::shared_ptr<VLSESavingThrow>
VLSESavingThrow::proficiencyStats(const std::vector<DnDStats>& proficiencyStats,
                                  std::optional<std::int64_t> level) {
  auto effect = std::make_shared<VLSESavingThrow>(Kind::proficiency);
  effect->stats = proficiencyStats;
  effect->level = level;
  return effect;
}

// The flag only chooses the kind: false makes a disadvantage effect, not one without advantage.
std::shared_ptr<VLSESavingThrow> VLSESavingThrow::isAdvantage(bool isAdvantage,
                                                              const std::vector<DnDStats>& stats,
                                                              std::optional<std::int64_t> level) {
  auto effect = std::make_shared<VLSESavingThrow>(isAdvantage ? Kind::advantage : Kind::disadvantage);
  effect->stats = stats;
  effect->level = level;
  return effect;
}

void VLSESavingThrow::setShouldRoundUp(bool shouldRoundUp) {
  b7 = shouldRoundUp;
}

// Fills modifierStats, the abilities whose modifiers go into the bonus. They are separate from
// stats, the saving throws that receive it, so a wisdom modifier can be added to dexterity throws.
void VLSESavingThrow::setModifiers(const std::vector<DnDStats>& modifiers,
                                   const std::vector<double>& multipliers) {
  formula::setModifiersByAbility(modifierStats, m1Arr, modifiers, multipliers);
}

void VLSESavingThrow::setProficiencyBonus(bool proficiencyBonus, std::optional<double> multiplier) {
  formula::setTerm(b5, d5, proficiencyBonus, multiplier);
}

// Stored as given, with no range check.
void VLSESavingThrow::setMinimum(std::int64_t minimum) {
  i2 = minimum;
}

// The class-level and character-level terms are left out and keep their defaults. The ability
// terms must come from modifierStats; stats would bring in the abilities of the saving throws
// themselves.
VLSEModifier VLSESavingThrow::modifier() const {
  return VLSEModifier({.base = i1,
                       .proficiencyBonus = b5,
                       .proficiencyBonusMultiplier = d5,
                       .abilityScoreStats = modifierStats,
                       .abilityScoreModifiers = m1Arr,
                       .minimumTotalValue = i2,
                       .shouldRoundUp = b7});
}

// No problem also means that i1 holds a value, which is why the select branches may read *i1
// straight after this check. With two abilities a pick of 2 passes and a pick of 3 is refused.
std::optional<std::string> VLSESavingThrow::selectProblem() const {
  if (!i1 || *i1 == 0) return std::string(kNoPick);
  // size() is unsigned; the cast keeps the comparison between signed numbers.
  if (static_cast<std::int64_t>(stats.size()) < *i1) return std::string(kPickTooMany);
  return std::nullopt;
}

// The order of the checks decides the message: an effect without abilities reports that even if
// its kind is unknown too. Error texts carry no level suffix, whatever includeLevel says.
std::string VLSESavingThrow::condensed(bool includeLevel) const {
  if (stats.empty()) return std::string(kNoSavingThrowAbilities);
  const std::string abilities = shortStringFromStatsArray(stats);
  const std::string suffix = includeLevel ? levelSuffix(level) : std::string();
  const auto kind = savingThrowKind(type);
  if (!kind) return std::string(kUnknownSavingThrowKind);
  switch (*kind) {
  case SavingThrowKind::flatBonus:
    return modifier().readableEquation() + " to " + abilities + " saving throw(s)" + suffix;
  case SavingThrowKind::select:
    if (const auto problem = selectProblem()) return *problem;
    // Picking everything on offer is no choice, so the abilities stand alone. With two abilities,
    // i1 at 2 lists both, while i1 at 1 gives "Choose 1 from" and the two.
    if (static_cast<std::int64_t>(stats.size()) == *i1) return abilities + suffix;
    return "Choose " + std::to_string(*i1) + " from " + abilities + suffix;
  case SavingThrowKind::proficiency:
    return "Proficiency on " + abilities + " saving throw dice checks" + suffix;
  case SavingThrowKind::advantage:
  case SavingThrowKind::disadvantage:
    return capitalisedKind(type) + " on " + abilities + " saving throw dice checks" + suffix;
  }
  platform::foundation::unreachable("a saving-throw kind without a case");
}

// Takes the same branches as condensed() but in full sentences and with the level suffix always
// asked for, so a change to the branches belongs in both.
std::string VLSESavingThrow::readable() const {
  if (stats.empty()) return std::string(kNoSavingThrowAbilities);
  const std::string abilities = shortStringFromStatsArray(stats);
  const std::string suffix = levelSuffix(level);
  const auto kind = savingThrowKind(type);
  if (!kind) return std::string(kUnknownSavingThrowKind);
  switch (*kind) {
  case SavingThrowKind::flatBonus:
    return "This feature will add a flat bonus of " + modifier().readableEquation() + " to your " +
           abilities + " saving throw(s)" + suffix;
  case SavingThrowKind::select:
    if (const auto problem = selectProblem()) return *problem;
    // With as many picks as abilities the sentence states a plain proficiency and drops the
    // number.
    if (static_cast<std::int64_t>(stats.size()) == *i1) {
      return "This feature will give you proficiency on the following saving throw dice checks : " +
             abilities + suffix;
    }
    return "This feature will grant you the choice of proficiency in " + std::to_string(*i1) +
           " of the following saving throws : " + abilities + suffix;
  case SavingThrowKind::proficiency:
    return "This feature will give you proficiency on " + abilities + " saving throw dice checks" + suffix;
  case SavingThrowKind::advantage:
  case SavingThrowKind::disadvantage:
    // The raw value is printed as it stands, so it is user-visible text; condensed() capitalises
    // it because it opens the line there.
    return "This feature will give you " + type.rawValue() + " on " + abilities +
           " saving throw dice checks" + suffix;
  }
  platform::foundation::unreachable("a saving-throw kind without a case");
}

// Looks only at the effect's own fields and leaves the level unchecked. A zero flat bonus without
// ability modifiers is refused here, though readable() has no error text for it.
VLSEValidity VLSESavingThrow::isValid() const {
  if (stats.empty()) return {false, std::string(kNoSavingThrowAbilities)};
  const auto kind = savingThrowKind(type);
  if (!kind) return {false, std::string(kUnknownSavingThrowKind)};
  switch (*kind) {
  case SavingThrowKind::flatBonus:
    // The proficiency flag alone does not make a bonus.
    if ((i1 && *i1 != 0) || !modifierStats.empty()) return {true, std::nullopt};
    return {false, std::string(kNoSavingThrowFlatBonus)};
  case SavingThrowKind::select:
    // The same check guards both texts, so the verdict and the wording agree.
    if (const auto problem = selectProblem()) return {false, *problem};
    return {true, std::nullopt};
  case SavingThrowKind::proficiency:
  case SavingThrowKind::advantage:
  case SavingThrowKind::disadvantage:
    return {true, std::nullopt};
  }
  platform::foundation::unreachable("a saving-throw kind without a case");
}

VLSEValidity VLSESavingThrow::isValidWith(const std::vector<std::shared_ptr<VLSESavingThrow>>& others) const {
  // Tested first, so an unsupported kind is refused even beside an empty list.
  if (!isSavingThrowKind(type)) return {false, std::nullopt};
  // Rolls have their own path because advantage must also be compared with disadvantage, while the
  // other path compares effects of equal type only.
  if (isRollKind(type)) return isValidBesideRolls(others);
  return isValidBesideRivals(others);
}

VLSEValidity
VLSESavingThrow::isValidBesideRivals(const std::vector<std::shared_ptr<VLSESavingThrow>>& others) const {
  // Needed before stats.front() is read in the loop; it refuses an effect without abilities even
  // when there are no others.
  if (stats.empty()) return {false, std::string(kNoSavingThrowStats)};
  // A choice of proficiency and a proficiency share their messages.
  const std::string sort = type == Kind::flatBonus ? "flat bonus" : "proficiency";
  const std::string stem = "You cannot have two " + sort + " special effects with the same saving throw";
  const std::string withoutLevel = stem + std::string(kTryAdjusting);
  const std::string atSameLevel = stem + " and level" + std::string(kTryAdjusting);
  // A rival must have the same type, so a select does not clash with a proficiency although their
  // messages read alike. Null entries and effects without abilities are passed over.
  for (const auto& other : others) {
    // Only the first ability of each effect is compared.
    if (!other || other->type != type || other->stats.empty() || other->stats.front() != stats.front())
      continue;
    // The first clash in list order ends the search and supplies the message. An empty message
    // means that the two levels do not clash, and the loop goes on.
    if (auto message = clashMessage(levelClash(level, other->level), withoutLevel, atSameLevel))
      return {false, std::move(message)};
  }
  return {true, std::nullopt};
}

VLSEValidity
VLSESavingThrow::isValidBesideRolls(const std::vector<std::shared_ptr<VLSESavingThrow>>& others) const {
  // The member pointer tells the shared roll check which field of each effect to compare, here the
  // saving throws and not modifierStats.
  return rollRivalsValidity(*this, others, &VLSESavingThrow::stats, "compare stats", kRollsShareSavingThrow);
}

// The kind is not looked at, so the result has meaning for flatBonus only: in a select effect i1
// is the number to pick, and it would enter the formula as the base.
std::optional<std::int64_t>
VLSESavingThrow::flatBonusUsing(std::optional<std::int64_t> characterLevel,
                                std::optional<std::int64_t> parentLevel,
                                const std::optional<std::vector<std::int64_t>>& statModifiers,
                                std::optional<std::int64_t> profBonus) const {
  return modifier().calculate(characterLevel, parentLevel, statModifiers, profBonus);
}

} // namespace quorin
