/*
 * Evaluates a formula of optional terms and writes it as text. Both evaluations go through
 * terms(), which turns the fields and a character's inputs into labelled integers;
 * calculateWithReadable keeps the labels and leaves the total as summed, while calculate sums and
 * applies the minimum. readableEquation works from the fields alone, so its rules for leaving a
 * piece out differ from those for a term. Rounding happens per term, before the sum.
 */
#include "framework/effects/vlse_modifier.h"

#include "framework/support/saturating_math.h"
#include "framework/support/text_helpers.h"
#include "platform/foundation/decimal_text.h"
#include "platform/foundation/log.h"
#include "platform/foundation/text.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace quorin {

namespace foundation = platform::foundation;

// One rounded summand. The kind decides how calculateWithReadable treats it: whether a zero is
// listed and whether the value enters the total.
struct VLSEModifier::Term {
  enum class Kind { base, level, ability, dice };
  Kind kind;
  std::int64_t value;
  std::string label;
};

namespace {

// A double holds 2 to the power 63 exactly but not the largest 64-bit integer, which would round
// up to this same number. That is why the upper test is >= and the lower one a strict <.
constexpr double kTwoToThe63 = 9223372036854775808.0;

/// A rounded product outside the 64-bit range stops at its end; a product that is not a number
/// (an infinite multiplier times 0) counts as 0.
std::int64_t clampedToInt64(double value) {
  // Tested first: comparisons with NaN are false, so it would otherwise reach the cast, which is
  // undefined for it.
  if (std::isnan(value)) return 0;
  if (value >= kTwoToThe63) return std::numeric_limits<std::int64_t>::max();
  if (value < -kTwoToThe63) return std::numeric_limits<std::int64_t>::min();
  return static_cast<std::int64_t>(value);
}

bool isOne(std::optional<double> multiplier) {
  return !multiplier || *multiplier == 1.0;
}

/// multiplier x input, rounded down or up. A multiplier of 1 keeps the input exact, since a double
/// cannot hold every 64-bit integer.
std::int64_t roundedTerm(std::optional<double> multiplier, std::int64_t input, bool roundUp) {
  if (isOne(multiplier)) return input;
  const double product = *multiplier * static_cast<double>(input);
  // Rounding goes by direction, not by size: 0.5 x 5 = 2.5 gives 2 down and 3 up, while -0.5 x 3 =
  // -1.5 gives -2 down and -1 up.
  return clampedToInt64(roundUp ? std::ceil(product) : std::floor(product));
}

/// "(CLASS LVL)" or "(0.5X CLASS LVL)".
std::string termLabel(std::optional<double> multiplier, std::string_view subject) {
  if (isOne(multiplier)) return "(" + std::string(subject) + ")";
  // Unlike equationPiece, this writes a multiplier of 0 or below as well, as in "(-1.0X PROF.
  // BONUS)".
  return "(" + foundation::decimalText(*multiplier) + "X " + std::string(subject) + ")";
}

/// "CLASS LVL", "2.0X CLASS LVL", or nothing when the multiplier takes the term away.
std::optional<std::string> equationPiece(std::optional<double> multiplier, std::string_view plain,
                                         std::string_view multiplied) {
  if (isOne(multiplier)) return std::string(plain);
  // isOne has already caught an absent multiplier, so the dereference is valid. NaN fails this
  // test and is dropped like 0 and negatives.
  if (*multiplier > 0) return foundation::decimalText(*multiplier) + "X " + std::string(multiplied);
  return std::nullopt;
}

std::string abilityShortName(DnDStats ability) {
  return foundation::uppercased(ability.short_());
}

bool isOn(std::optional<bool> flag) {
  return flag.value_or(false);
}

} // namespace

VLSEModifier::VLSEModifier(Fields fields) : fields_(std::move(fields)) {}

std::vector<VLSEModifier::Term>
VLSEModifier::terms(std::optional<std::int64_t> characterLevel, std::optional<std::int64_t> parentLevel,
                    const std::optional<std::vector<std::int64_t>>& statModifiers,
                    std::optional<std::int64_t> proficiencyBonus, bool shouldRoll,
                    foundation::RandomSource& source) const {
  const bool up = fields_.shouldRoundUp;
  std::vector<Term> found;
  // Pushed even without a base, as a 0 with an empty label, so the list has at least this term.
  // The callers decide whether a zero is shown.
  found.push_back(
      {Term::Kind::base, roundedTerm(fields_.multiplier, fields_.base.value_or(0), up), std::string()});

  const auto addLevelTerm = [&](std::optional<bool> flag, std::optional<std::int64_t> input,
                                std::optional<double> multiplier, std::string_view subject,
                                std::string_view missingLine) {
    // The flag is tested before the input, so a term that is off reports nothing when its input is
    // absent.
    if (!isOn(flag)) return;
    if (!input) {
      foundation::log(missingLine);
      return;
    }
    found.push_back({Term::Kind::level, roundedTerm(multiplier, *input, up), termLabel(multiplier, subject)});
  };
  // The order of these calls is the order of the parts and of the log lines.
  addLevelTerm(fields_.characterLevel, characterLevel, fields_.characterLevelMultiplier, "CHARACTER LVL",
               "calculate characterLevel VLSEModifier: need character level!");
  addLevelTerm(fields_.classLevel, parentLevel, fields_.classLevelMultiplier, "CLASS LVL",
               "calculate VLSEModifier: need classLevel!");
  addLevelTerm(fields_.proficiencyBonus, proficiencyBonus, fields_.proficiencyBonusMultiplier, "PROF. BONUS",
               "calculate VLSEModifier: need proficiencyBonus!");

  // An absent or empty ability list needs no input and logs nothing. With abilities present, a
  // missing modifier list or multiplier list drops all ability terms under a single log line.
  if (fields_.abilityScoreStats && !fields_.abilityScoreStats->empty()) {
    if (!statModifiers || !fields_.abilityScoreModifiers) {
      foundation::log("calculate VLSEModifier: need ability scores!");
    } else {
      const std::vector<DnDStats>& abilities = *fields_.abilityScoreStats;
      const std::vector<double>& multipliers = *fields_.abilityScoreModifiers;
      // An ability without a multiplier adds nothing; `any` and a short modifier list read as a
      // modifier of 0.
      const std::size_t count = std::min(abilities.size(), multipliers.size());
      for (std::size_t position = 0; position < count; ++position) {
        const std::int64_t index = abilities[position].index();
        const bool known = index >= 0 && static_cast<std::size_t>(index) < statModifiers->size();
        const std::int64_t modifier = known ? (*statModifiers)[static_cast<std::size_t>(index)] : 0;
        const double multiplier = multipliers[position];
        // Each position gives a term of its own, so an ability named twice counts twice.
        found.push_back({Term::Kind::ability, roundedTerm(multiplier, modifier, up),
                         termLabel(multiplier, abilityShortName(abilities[position]) + " Mod")});
      }
    }
  }

  if (fields_.dice) {
    for (const auto& roll : *fields_.dice) {
      if (!roll) continue;
      std::int64_t value = kUnrolledDiceMarker;
      // The random source is used only when rolling. A roll without dice is then worth 0 but still
      // makes a term, whereas a null roll above makes none.
      if (shouldRoll) value = roll->dice ? roll->dice->roll(source) : 0;
      found.push_back({Term::Kind::dice, value, "(" + roll->readable() + ")"});
    }
  }
  return found;
}

VLSEModifier::Calculation VLSEModifier::calculateWithReadable(
    std::optional<std::int64_t> characterLevel, std::optional<std::int64_t> parentLevel,
    const std::optional<std::vector<std::int64_t>>& statModifiers,
    std::optional<std::int64_t> proficiencyBonus, bool shouldRoll, foundation::RandomSource& source) const {
  Calculation result;
  result.caption = fields_.name.value_or(std::string());
  // Must come before terms(): an unlimited formula then rolls nothing and logs nothing. The
  // caption is already set, the parts stay absent and the total stays 0.
  if (fields_.isUnlimited) {
    result.isUnlimited = true;
    return result;
  }
  std::int64_t total = 0;
  std::vector<std::pair<std::int64_t, std::string>> parts;
  for (const Term& term :
       terms(characterLevel, parentLevel, statModifiers, proficiencyBonus, shouldRoll, source)) {
    // Zero-valued base and level terms are left out of the parts; ability and dice terms never are.
    const bool listsWhenZero = term.kind == Term::Kind::ability || term.kind == Term::Kind::dice;
    if (term.value != 0 || listsWhenZero) parts.emplace_back(term.value, term.label);
    // The marker must stay out of the sum: with a base of 1 and one unrolled roll the total is 1,
    // not -32767.
    if (term.kind != Term::Kind::dice || shouldRoll) total = saturatingAdd(total, term.value);
  }
  result.parts = std::move(parts);
  // The minimum is only reported here. A base of 2 with a minimum of 5 keeps the total 2 and gets
  // "(min 5)", where calculate returns 5.
  if (fields_.minimumTotalValue && *fields_.minimumTotalValue != 0) {
    result.minimumText = "(min " + std::to_string(*fields_.minimumTotalValue) + ")";
  }
  result.total = static_cast<double>(total);
  return result;
}

std::optional<std::int64_t>
VLSEModifier::calculate(std::optional<std::int64_t> characterLevel, std::optional<std::int64_t> parentLevel,
                        const std::optional<std::vector<std::int64_t>>& statModifiers,
                        std::optional<std::int64_t> proficiencyBonus,
                        foundation::RandomSource& source) const {
  if (fields_.isUnlimited) return std::nullopt;
  std::int64_t total = 0;
  // Rolling is fixed to true, so the marker cannot enter this sum, and each call draws the dice
  // again.
  for (const Term& term : terms(characterLevel, parentLevel, statModifiers, proficiencyBonus, true, source)) {
    total = saturatingAdd(total, term.value);
  }
  // Without a minimum the lower bound is 0, so a sum of -3 comes out as 0; a minimum of -5 lets
  // the -3 through.
  return std::max(total, fields_.minimumTotalValue.value_or(0));
}

std::string VLSEModifier::readableEquation() const {
  std::vector<std::string> pieces;
  // Only the base itself is tested for 0, not its product: a base of 5 with a multiplier of 0 is
  // written "(0.0 X 5)" although its term is worth 0.
  if (fields_.base && *fields_.base != 0) {
    const std::string base = std::to_string(*fields_.base);
    pieces.push_back(isOne(fields_.multiplier)
                         ? base
                         : "(" + foundation::decimalText(*fields_.multiplier) + " X " + base + ")");
  }
  const auto addPiece = [&pieces](std::optional<bool> flag, std::optional<double> multiplier,
                                  std::string_view plain, std::string_view multiplied) {
    if (!isOn(flag)) return;
    if (auto piece = equationPiece(multiplier, plain, multiplied)) pieces.push_back(std::move(*piece));
  };
  // The text names the class level before the character level.
  addPiece(fields_.classLevel, fields_.classLevelMultiplier, "CLASS LVL", "CLASS LVL");
  // The plain wording differs from the multiplied one here, which is why equationPiece takes both.
  addPiece(fields_.characterLevel, fields_.characterLevelMultiplier, "CHARACTER LEVEL", "CHARACTER LVL");
  addPiece(fields_.proficiencyBonus, fields_.proficiencyBonusMultiplier, "PROF. BONUS", "PROF. BONUS");

  if (fields_.abilityScoreStats && fields_.abilityScoreModifiers) {
    std::vector<std::string> abilities;
    const std::size_t count =
        std::min(fields_.abilityScoreStats->size(), fields_.abilityScoreModifiers->size());
    for (std::size_t position = 0; position < count; ++position) {
      const double multiplier = (*fields_.abilityScoreModifiers)[position];
      // The negated form also skips NaN, for which a test for <= 0 would be false. Skipped
      // abilities still make terms when the formula is evaluated.
      if (!(multiplier > 0)) continue;
      const std::string prefix =
          multiplier == 1.0 ? std::string() : foundation::decimalText(multiplier) + "X ";
      abilities.push_back(prefix + abilityShortName((*fields_.abilityScoreStats)[position]) + " Mod");
    }
    if (!abilities.empty()) pieces.push_back(joinedText(abilities, " + "));
  }

  if (fields_.dice && !fields_.dice->empty()) {
    std::vector<std::string> rolls;
    for (const auto& roll : *fields_.dice) {
      if (roll) rolls.push_back(roll->readable());
    }
    if (!rolls.empty()) pieces.push_back(joinedText(rolls, " + "));
  }

  // The notes on the minimum and on rounding are added after the join, so they also follow a bare
  // "0", as in "0 (min 2)".
  std::string text = pieces.empty() ? std::string("0") : joinedText(pieces, " + ");
  if (fields_.minimumTotalValue && *fields_.minimumTotalValue != 0) {
    text += " (min " + std::to_string(*fields_.minimumTotalValue) + ")";
  }
  if (fields_.shouldRoundUp) text += " (round up)";
  return text;
}

} // namespace quorin
