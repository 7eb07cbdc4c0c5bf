/*
 * Builds ability-score effects, words them in a short and a long form, and decides whether one is
 * complete and can stand beside others. The factories share one helper that fills the fields. Both
 * text methods reject an empty ability list first, then map the type onto a local enumeration and
 * switch on it. The conflict check picks one of four private checks by kind, and each of those
 * returns the first refusal it meets in list order. The fields apart from the type can be changed
 * after construction, so a value is tested for presence before it is used.
 */
#include "framework/effects/vlse_ability_score.h"

#include "framework/effects/first_shared.h"
#include "framework/effects/level_clash.h"
#include "framework/effects/roll_rivals.h"
#include "framework/support/case_subset.h"
#include "framework/support/text_helpers.h"
#include "platform/foundation/assert.h"
#include "platform/foundation/log.h"
#include "platform/foundation/text.h"

#include <array>
#include <string_view>

namespace quorin {

namespace {

using Kind = DnDSpecialEffectType;

// This text and those down to kNoLimit take the place of a description in condensed and readable,
// so an incomplete effect yields a visible error string.
constexpr std::string_view kNoAbilityScoreAbilities = "error - ability score special effect - no abilities";
constexpr std::string_view kUnknownAbilityScoreKind = "error - ability score special effect";
constexpr std::string_view kNoBonus = "error - ability score special effect - flat bonus value";
constexpr std::string_view kNoAbilityScoreDegree = "error - ability score special effect - prof index value";
constexpr std::string_view kNoPoints = "error - ability score special effect - distribute points value";
constexpr std::string_view kNoLimit = "error - ability score special effect - max/min value";
// Given by isValidWith for an empty list, where isValid answers with kNoAbilityScoreAbilities.
constexpr std::string_view kNoAbilityScoreStats = "self doesn't have any stats";
// Handed whole to rollRivalsValidity, which does not append kTryAdjusting to it, so it carries its
// own closing advice.
constexpr std::string_view kRollsShareAbilityScore =
    "You cannot have an advantage and disadvantage special effect "
    "with the same ability. Try adjusting the effect you already have.";
// Used when a minimum meets a maximum, and when a maximum meets a minimum at the same level; equal
// scores get it too.
constexpr std::string_view kMaximumBelowMinimum =
    "You cannot have a maximum score special effect that is less than a minimum special effects.";
constexpr std::string_view kMaximumAtOrBelowMinimum =
    "You cannot have a maximum score special effect that is less than or equal to a minimum score special "
    "effect.";

/// The names of one degree of proficiency.
struct AbilityDegree {
  std::string_view condensed;
  std::string_view sentence;
};

// The row order matters: i1 of a proficiency effect is an index into this table, so moving a row
// changes the meaning of existing values.
constexpr std::array<AbilityDegree, 3> kAbilityDegrees{{
    {"Half proficiency", "half proficiency"},
    {"Proficiency", "proficiency"},
    {"Expertise", "expertise"},
}};

/// The degree at an index; none outside 0...2.
const AbilityDegree* abilityDegreeAt(std::int64_t index) {
  // The sign is tested before the cast to an unsigned type, which would turn -1 into a huge index.
  // With three rows, 2 is the last index accepted and 3 gives null.
  if (index < 0 || index >= static_cast<std::int64_t>(kAbilityDegrees.size())) return nullptr;
  return &kAbilityDegrees[static_cast<std::size_t>(index)];
}

// Tells the two bonus kinds from proficiency, which shares isValidBesideRivals with them and
// differs there only in the wording.
bool isBonus(Kind kind) {
  return kind == Kind::flatBonus || kind == Kind::checkBonus;
}

bool isLimit(Kind kind) {
  return kind == Kind::minimum || kind == Kind::maximum;
}

/// The kinds an ability-score effect understands.
enum class AbilityScoreKind {
  flatBonus,
  checkBonus,
  proficiency,
  distributePoints,
  advantage,
  disadvantage,
  minimum,
  maximum
};
// A new enumerator needs a row here, or its kind is treated as unknown, and a case in both text
// switches, or they run on into unreachable.
constexpr std::array kAbilityScoreKinds{
    std::pair{Kind(Kind::flatBonus), AbilityScoreKind::flatBonus},
    std::pair{Kind(Kind::checkBonus), AbilityScoreKind::checkBonus},
    std::pair{Kind(Kind::proficiency), AbilityScoreKind::proficiency},
    std::pair{Kind(Kind::distributePoints), AbilityScoreKind::distributePoints},
    std::pair{Kind(Kind::advantage), AbilityScoreKind::advantage},
    std::pair{Kind(Kind::disadvantage), AbilityScoreKind::disadvantage},
    std::pair{Kind(Kind::minimum), AbilityScoreKind::minimum},
    std::pair{Kind(Kind::maximum), AbilityScoreKind::maximum}};

bool isAbilityScoreKind(Kind kind) {
  return caseWithin(kind, kAbilityScoreKinds).has_value();
}

/// " when you reach level 4": the level ending of minimum and maximum scores.
std::string reachSuffix(std::optional<std::int64_t> level) {
  // The empty string lets callers append the result without testing the level themselves.
  if (!level) return {};
  return " when you reach level " + std::to_string(*level);
}

/// The pair of refusals of two effects of one sort on the same first ability.
std::optional<std::string> sameAbilityClash(LevelClash clash, const std::string& sort) {
  // With sort "flat bonus" and equal levels this gives "You cannot have two flat bonus special
  // effects with the same ability and level. Try adjusting the effect you already have"; when a
  // level is absent, " and level" is left out.
  const std::string stem = "You cannot have two " + sort + " special effects with the same ability";
  return clashMessage(clash, stem + std::string(kTryAdjusting),
                      stem + " and level" + std::string(kTryAdjusting));
}

// Nothing is checked here: an empty list is kept and surfaces later as an error text or a refusal.
// i2 stays unset, so a count is present only where distributePoints adds it.
std::shared_ptr<VLSEAbilityScore> madeAbilityScore(Kind kind, std::optional<std::int64_t> value,
                                                   const std::vector<DnDStats>& stats,
                                                   std::optional<std::int64_t> level) {
  auto effect = std::make_shared<VLSEAbilityScore>(kind);
  effect->i1 = value;
  effect->stats = stats;
  effect->level = level;
  return effect;
}

} // namespace

// The type is const and therefore fixed here; the values and the ability list start empty and are
// filled by the caller.
VLSEAbilityScore::VLSEAbilityScore(DnDSpecialEffectType type) : type(type) {}

std::shared_ptr<VLSEAbilityScore> VLSEAbilityScore::bonus(std::int64_t bonus,
                                                          const std::vector<DnDStats>& stats,
                                                          std::optional<std::int64_t> level) {
  return madeAbilityScore(Kind::flatBonus, bonus, stats, level);
}

std::shared_ptr<VLSEAbilityScore> VLSEAbilityScore::checkBonus(std::int64_t checkBonus,
                                                               const std::vector<DnDStats>& stats,
                                                               std::optional<std::int64_t> level) {
  return madeAbilityScore(Kind::checkBonus, checkBonus, stats, level);
}

// The degree is stored as given. A 3 is accepted here and by isValid, and shows only as
// kNoAbilityScoreDegree in the texts.
std::shared_ptr<VLSEAbilityScore> VLSEAbilityScore::proficiency(std::int64_t proficiency,
                                                                const std::vector<DnDStats>& stats,
                                                                std::optional<std::int64_t> level) {
  return madeAbilityScore(Kind::proficiency, proficiency, stats, level);
}

std::shared_ptr<VLSEAbilityScore> VLSEAbilityScore::distributePoints(std::int64_t distributePoints,
                                                                     const std::vector<DnDStats>& stats,
                                                                     std::int64_t toNumberOfStats,
                                                                     std::optional<std::int64_t> level) {
  // The full list is put in before the effect is made, because an empty one would make the texts
  // and isValid report missing abilities.
  auto effect = madeAbilityScore(Kind::distributePoints, distributePoints,
                                 stats.empty() ? DnDStats::constants::all() : stats, level);
  effect->i2 = toNumberOfStats;
  return effect;
}

std::shared_ptr<VLSEAbilityScore> VLSEAbilityScore::isAdvantage(bool isAdvantage,
                                                                const std::vector<DnDStats>& stats,
                                                                std::optional<std::int64_t> level) {
  // A roll carries no number, so i1 stays empty; isValid exempts these two kinds from its value
  // test for that reason.
  return madeAbilityScore(isAdvantage ? Kind::advantage : Kind::disadvantage, std::nullopt, stats, level);
}

std::shared_ptr<VLSEAbilityScore> VLSEAbilityScore::minimumScore(std::int64_t minimumScore,
                                                                 const std::vector<DnDStats>& stats,
                                                                 std::optional<std::int64_t> level) {
  return madeAbilityScore(Kind::minimum, minimumScore, stats, level);
}

std::shared_ptr<VLSEAbilityScore> VLSEAbilityScore::maximumScore(std::int64_t maximumScore,
                                                                 const std::vector<DnDStats>& stats,
                                                                 std::optional<std::int64_t> level) {
  return madeAbilityScore(Kind::maximum, maximumScore, stats, level);
}

std::int64_t VLSEAbilityScore::selectionCount() const {
  // An absent count ends here with 0, whereas a count of 0 goes on to the next line.
  if (!i1 || type != Kind::distributePoints || !i2) return 0;
  // A count of 0 or less falls back to the number of points: 2 points with a count of 0 give 2,
  // and 1 point with a count of 2 also gives 2.
  return *i2 > 0 ? *i2 : *i1;
}

// Reads i1 without a test, so the caller must have made sure it is set, as condensed does.
std::string VLSEAbilityScore::condensedDistribution(const std::string& abilities) const {
  if (!i2 || *i2 == 0) return std::to_string(*i1) + " pts. among " + abilities;
  const std::string points = signedText(*i1);
  // Comes before the test for 1, so a single ability with a count of 1 reads "+2 to STR" and not
  // "+2 to 1 stat among STR".
  if (*i2 == static_cast<std::int64_t>(stats.size())) return points + " to " + abilities;
  if (*i2 == 1) return points + " to 1 stat among " + abilities;
  return points + " to " + std::to_string(*i2) + " different stat(s) among " + abilities;
}

std::string VLSEAbilityScore::condensed(bool includeLevel) const {
  // An empty list takes precedence over an unknown kind, so an effect with both problems reports
  // the missing abilities.
  if (stats.empty()) return std::string(kNoAbilityScoreAbilities);
  const std::string abilities = shortStringFromStatsArray(stats);
  // The minimum and maximum cases do not use this ending; they take theirs from reachSuffix.
  const std::string suffix = includeLevel ? levelSuffix(level) : std::string();
  const auto kind = caseWithin(type, kAbilityScoreKinds);
  if (!kind) return std::string(kUnknownAbilityScoreKind);
  switch (*kind) {
  // Both bonus kinds read alike here, as in "+2 STR"; only readable says whether scores or checks
  // are meant.
  case AbilityScoreKind::flatBonus:
  case AbilityScoreKind::checkBonus:
    if (!i1) return std::string(kNoBonus);
    return signedText(*i1) + " " + abilities + suffix;
  case AbilityScoreKind::proficiency: {
    // A missing value and one outside the table both become null, so one test covers the two.
    const AbilityDegree* degree = i1 ? abilityDegreeAt(*i1) : nullptr;
    if (!degree) return std::string(kNoAbilityScoreDegree);
    return std::string(degree->condensed) + " on " + abilities + " dice checks" + suffix;
  }
  case AbilityScoreKind::distributePoints:
    if (!i1) return std::string(kNoPoints);
    return condensedDistribution(abilities) + suffix;
  case AbilityScoreKind::advantage:
  case AbilityScoreKind::disadvantage:
    return platform::foundation::capitalized(type.rawValue()) + " on " + abilities + " dice checks" + suffix;
  case AbilityScoreKind::minimum:
  case AbilityScoreKind::maximum:
    if (!i1) return std::string(kNoLimit);
    return platform::foundation::capitalized(type.rawValue()) + " " + std::to_string(*i1) + " " + abilities +
           (includeLevel ? reachSuffix(level) : std::string());
  }
  // Unknown kinds have already returned above the switch, so only an enumerator without a case
  // could get here.
  platform::foundation::unreachable("an ability-score kind without a case");
}

// Needs i1 to be set, which readable checks. It has no shortcut for a count equal to the list
// size: 1 point to both STR and DEX still reads "+1 bonus to 2 different stats".
std::string VLSEAbilityScore::readableDistribution(const std::string& abilities) const {
  const std::int64_t count = i2.value_or(0);
  const std::string among = " among the following ability score(s) : " + abilities;
  if (count == 1) return "This feature will give you a " + signedText(*i1) + " bonus to 1 stat" + among;
  if (count == 0) return "This feature will allow you to distribute " + std::to_string(*i1) + " pts." + among;
  return "This feature will give you a " + signedText(*i1) + " bonus to " + std::to_string(count) +
         " different stats" + among;
}

std::string VLSEAbilityScore::readable() const {
  if (stats.empty()) return std::string(kNoAbilityScoreAbilities);
  const std::string abilities = shortStringFromStatsArray(stats);
  // The level is not optional in the long text; levelSuffix adds nothing when there is none.
  const std::string suffix = levelSuffix(level);
  const auto kind = caseWithin(type, kAbilityScoreKinds);
  if (!kind) return std::string(kUnknownAbilityScoreKind);
  switch (*kind) {
  case AbilityScoreKind::flatBonus:
  case AbilityScoreKind::checkBonus: {
    if (!i1) return std::string(kNoBonus);
    // The two bonus kinds share the sentence, and this noun alone separates them.
    const std::string target = type == Kind::flatBonus ? " ability score" : " ability checks";
    return "This feature will add a flat bonus of " + signedText(*i1) + " to your " + abilities + target +
           suffix;
  }
  case AbilityScoreKind::proficiency: {
    const AbilityDegree* degree = i1 ? abilityDegreeAt(*i1) : nullptr;
    if (!degree) return std::string(kNoAbilityScoreDegree);
    return "This feature will give you " + std::string(degree->sentence) + " on " + abilities +
           " ability score dice checks" + suffix;
  }
  case AbilityScoreKind::distributePoints:
    if (!i1) return std::string(kNoPoints);
    return readableDistribution(abilities) + suffix;
  case AbilityScoreKind::advantage:
  case AbilityScoreKind::disadvantage:
    return "This feature will give you " + type.rawValue() + " on " + abilities +
           " ability score dice checks" + suffix;
  case AbilityScoreKind::minimum:
  case AbilityScoreKind::maximum:
    if (!i1) return std::string(kNoLimit);
    return "This feature will set the " + type.rawValue() + " score possible for your " + abilities +
           " ability at " + std::to_string(*i1) + reachSuffix(level);
  }
  platform::foundation::unreachable("an ability-score kind without a case");
}

// Looks at this effect alone and reports the first failure, in the order list, kind, value.
// isValidWith does not call it, so a caller wanting both answers has to ask for both.
VLSEValidity VLSEAbilityScore::isValid() const {
  if (stats.empty()) return {false, std::string(kNoAbilityScoreAbilities)};
  if (!isAbilityScoreKind(type)) return {false, "error - invalid ability score special effect"};
  // Only an absent value fails; a flat bonus of 0 passes.
  if (!isRollKind(type) && !i1) return {false, "error - ability score special effect - i1 value"};
  return {true, std::nullopt};
}

// Only the first entries are compared: {STR} matches {STR, DEX}, but {DEX, STR} does not. The
// emptiness tests protect front(), which is undefined on an empty vector.
bool VLSEAbilityScore::sharesFirstAbility(const VLSEAbilityScore& other) const {
  return !stats.empty() && !other.stats.empty() && other.stats.front() == stats.front();
}

// An entry that is this very effect is not skipped and clashes with itself, so callers have to
// leave it out of the list.
VLSEValidity
VLSEAbilityScore::isValidWith(const std::vector<std::shared_ptr<VLSEAbilityScore>>& others) const {
  if (!isAbilityScoreKind(type)) return {false, std::nullopt};
  // Distributions and rolls are sent off before the test for an empty list, because their checks
  // do without abilities of their own. Moving that test up would refuse an advantage without
  // abilities that is now accepted.
  if (type == Kind::distributePoints) return isValidBesideDistributions(others);
  if (isRollKind(type)) return isValidBesideRolls(others);
  if (stats.empty()) return {false, std::string(kNoAbilityScoreStats)};
  if (isLimit(type)) return isValidBesideLimits(others);
  return isValidBesideRivals(others);
}

// Degrees and bonus sizes play no part: proficiency beside expertise on the same first ability is
// refused as soon as the levels clash.
VLSEValidity
VLSEAbilityScore::isValidBesideRivals(const std::vector<std::shared_ptr<VLSEAbilityScore>>& others) const {
  // A flat bonus and a check bonus share their messages but never meet.
  const std::string sort = isBonus(type) ? "flat bonus" : "proficiency";
  for (const auto& other : others) {
    if (!other || other->type != type || !sharesFirstAbility(*other)) continue;
    if (auto message = sameAbilityClash(levelClash(level, other->level), sort))
      return {false, std::move(message)};
  }
  return {true, std::nullopt};
}

// Abilities are ignored, so points on STR and points on DEX still clash when either has no level;
// at levels 4 and 8 both may stay.
VLSEValidity VLSEAbilityScore::isValidBesideDistributions(
    const std::vector<std::shared_ptr<VLSEAbilityScore>>& others) const {
  for (const auto& other : others) {
    if (!other || other->type != Kind::distributePoints) continue;
    if (auto message =
            clashMessage(levelClash(level, other->level),
                         "You cannot have two distribute points special effects. Try adjusting the "
                         "effect you already have",
                         "You cannot have two distribute points special effects at the same level. Try "
                         "adjusting the effect you already have"))
      return {false, std::move(message)};
  }
  return {true, std::nullopt};
}

// The pointer to stats lets the shared rule compare whole lists, not just first entries: advantage
// on STR is refused beside disadvantage on DEX and STR, even at levels 2 and 7.
VLSEValidity
VLSEAbilityScore::isValidBesideRolls(const std::vector<std::shared_ptr<VLSEAbilityScore>>& others) const {
  return rollRivalsValidity(*this, others, &VLSEAbilityScore::stats, "compare stats",
                            kRollsShareAbilityScore);
}

// Two limits of the same kind clash by ability and level whatever their scores; a minimum and a
// maximum must also contradict each other in value.
VLSEValidity
VLSEAbilityScore::isValidBesideLimits(const std::vector<std::shared_ptr<VLSEAbilityScore>>& others) const {
  const bool isMinimum = type == Kind::minimum;
  const Kind opposite = isMinimum ? Kind::maximum : Kind::minimum;
  for (const auto& other : others) {
    if (!other || !sharesFirstAbility(*other)) continue;
    const LevelClash clash = levelClash(level, other->level);
    if (other->type == type) {
      if (auto message = sameAbilityClash(clash, type.rawValue())) return {false, std::move(message)};
      continue;
    }
    // Limits at different levels are not compared, and a score missing on either side leaves
    // nothing to compare. The tests for i1 must stay ahead of the dereferences below.
    if (other->type != opposite || clash == LevelClash::none || !i1 || !other->i1) continue;
    // Sorting the scores by role lets one comparison serve both directions: 15 and 15 is refused
    // from either side, 15 and 18 passes.
    const std::int64_t minimum = isMinimum ? *i1 : *other->i1;
    const std::int64_t maximum = isMinimum ? *other->i1 : *i1;
    if (minimum < maximum) continue;
    // The two directions word the refusal differently.
    if (isMinimum || clash == LevelClash::atSameLevel) return {false, std::string(kMaximumBelowMinimum)};
    // Left for a maximum meeting a minimum where a level is absent, since different levels were
    // skipped above.
    return {false, std::string(kMaximumAtOrBelowMinimum)};
  }
  return {true, std::nullopt};
}

} // namespace quorin
