/*
 * Turns a skill effect into a short text, a full sentence, a verdict on its validity and a flat
 * bonus number. The kind in `type` decides which fields count: the two text methods settle an
 * empty skill list first, then map the kind to a local enum and switch over it. `isValid` judges
 * the effect alone, while `isValidWith` sends it to one of three comparisons with other effects.
 * The bonus formula is not worked out here: the fields are packed into a `VLSEModifier`, which
 * supplies both the equation in the texts and the number, so the two rest on the same inputs.
 */
#include "framework/effects/vlse_skill.h"

#include "framework/support/case_subset.h"
#include "platform/foundation/assert.h"

#include "framework/effects/first_shared.h"
#include "framework/effects/level_clash.h"
#include "framework/effects/roll_rivals.h"
#include "framework/effects/vlse_formula_setters.h"
#include "platform/foundation/log.h"
#include "platform/foundation/text.h"

#include <array>
#include <string_view>

namespace quorin {

namespace {

using Kind = DnDSpecialEffectType;

// These are returned in place of a normal text, not thrown, so a caller of the text methods gets a
// plain string in either case. Several are shared with `isValid`, which keeps both wordings the
// same.
constexpr std::string_view kNoSkills = "error - skill special effect - no abilities";
constexpr std::string_view kUnknownSkillKind = "error - skill special effect";
constexpr std::string_view kNoSelectValue = "error - skill special effect - select value";
constexpr std::string_view kNoSkillDegree = "error - skill special effect - prof index value";
constexpr std::string_view kNoSkillFlatBonus = "error - skill special effect - flat bonus value";
constexpr std::string_view kChooseDegree = "❌ Please select a proficiency type";
constexpr std::string_view kChooseCount = "❌ Please select the number of skills you can choose";
constexpr std::string_view kPoolTooSmall =
    "❌ Please select a pool of skills that is less than or equal to the number of skills you have to pick";
constexpr std::string_view kNoSkillsOfItsOwn = "self doesn't have any skills";
constexpr std::string_view kRollsShareSkill =
    "You cannot have an advantage and disadvantage special effect with "
    "the same skill. Try adjusting the effect you already have.";

/// The names of one degree of proficiency.
struct SkillDegree {
  // Both capitalised forms open a condensed text. The plural appears only when the number picked
  // is neither 1 nor the size of the pool.
  std::string_view singular;
  std::string_view plural;
  /// The word inside a sentence.
  std::string_view sentence;
};

// The position of a row is the meaning of `proficiencyIndex`, so rows must not be reordered: index
// 2 has to stay expertise.
constexpr std::array<SkillDegree, 3> kSkillDegrees{{
    {"Half proficiency", "Half proficiencies", "half proficiency"},
    {"Proficiency", "Proficiencies", "proficiency"},
    {"Expertise", "Expertise", "expertise"},
}};

/// The degree at an index; none when unset or outside 0...2.
const SkillDegree* skillDegreeAt(std::optional<std::int64_t> index) {
  // The range is checked while the index is still signed, because -1 cast to `std::size_t` would
  // become a huge position. Index 3 gives null as well. The pointer returned leads into a table
  // that lives as long as the program, so callers may hold on to it.
  if (!index || *index < 0 || *index >= static_cast<std::int64_t>(kSkillDegrees.size())) return nullptr;
  return &kSkillDegrees[static_cast<std::size_t>(*index)];
}

/// The kinds a skill effect switches over (jack of all trades stands apart: it names no skills).
enum class SkillKind { flatBonus, select, proficiency, advantage, disadvantage };
// A kind without a row here is reported as an unknown skill kind. A new `SkillKind` needs a row in
// this table and a case in each of the three switches below; a row without a case would run into
// `unreachable`.
constexpr std::array kSkillKinds{std::pair{Kind(Kind::flatBonus), SkillKind::flatBonus},
                                 std::pair{Kind(Kind::select), SkillKind::select},
                                 std::pair{Kind(Kind::proficiency), SkillKind::proficiency},
                                 std::pair{Kind(Kind::advantage), SkillKind::advantage},
                                 std::pair{Kind(Kind::disadvantage), SkillKind::disadvantage}};

// For these kinds `isValidWith` lets two effects clash through their first skill; jack of all
// trades and the roll kinds have rules of their own.
bool comparesFirstSkill(Kind kind) {
  return kind == Kind::flatBonus || kind == Kind::select || kind == Kind::proficiency;
}

} // namespace

// `type` is const, so the kind is settled here for the life of the effect; the factories below
// therefore choose it before they fill in anything else.
VLSESkill::VLSESkill(DnDSpecialEffectType type) : type(type) {}

// Sets only the base of the formula. Ability modifiers, the proficiency bonus, the minimum and
// rounding keep their defaults until the setters below are called.
std::shared_ptr<VLSESkill> VLSESkill::bonus(std::int64_t bonus, const std::vector<DnDSkills>& skills,
                                            std::optional<std::int64_t> level) {
  auto effect = std::make_shared<VLSESkill>(Kind::flatBonus);
  effect->i1 = bonus;
  effect->skills = skills;
  effect->level = level;
  return effect;
}

// `i1` is the number of skills to pick here, not a base. The first two arguments have the same
// type and are easily swapped: `pick(2, 1, ...)` is two skills with proficiency, `pick(1, 2, ...)`
// one skill with expertise. Neither is checked against the pool; that is left to `isValid`.
std::shared_ptr<VLSESkill> VLSESkill::pick(std::int64_t pick, std::int64_t proficiency,
                                           const std::vector<DnDSkills>& skills,
                                           std::optional<std::int64_t> level) {
  auto effect = std::make_shared<VLSESkill>(Kind::select);
  effect->i1 = pick;
  effect->proficiencyIndex = proficiency;
  effect->skills = skills;
  effect->level = level;
  return effect;
}

std::shared_ptr<VLSESkill> VLSESkill::proficiency(std::int64_t proficiency,
                                                  const std::vector<DnDSkills>& skills,
                                                  std::optional<std::int64_t> level) {
  auto effect = std::make_shared<VLSESkill>(Kind::proficiency);
  effect->proficiencyIndex = proficiency;
  effect->skills = skills;
  effect->level = level;
  return effect;
}

// A factory despite its name: the flag picks the kind, and nothing is asked about an existing
// effect.
std::shared_ptr<VLSESkill> VLSESkill::isAdvantage(bool isAdvantage, const std::vector<DnDSkills>& skills,
                                                  std::optional<std::int64_t> level) {
  auto effect = std::make_shared<VLSESkill>(isAdvantage ? Kind::advantage : Kind::disadvantage);
  effect->skills = skills;
  effect->level = level;
  return effect;
}

void VLSESkill::setProficiencyBonus(bool proficiencyBonus, std::optional<double> multiplier) {
  formula::setTerm(b5, d5, proficiencyBonus, multiplier);
}

void VLSESkill::setMinimum(std::int64_t minimum) {
  i3 = minimum;
}

void VLSESkill::setShouldRoundUp(bool shouldRoundUp) {
  b7 = shouldRoundUp;
}

// The two lists are read as pairs, one multiplier for each ability, so they are handed over
// together. Changing one of the fields alone can put them out of step.
void VLSESkill::setModifiers(const std::vector<DnDStats>& modifiers, const std::vector<double>& multipliers) {
  formula::setModifiersByAbility(modifierStats, m1Arr, modifiers, multipliers);
}

// Built anew on each call, so a change to any field shows at once in the texts and the number.
// `type` is not consulted: the result has meaning for `flatBonus`, since in a `select` effect `i1`
// is a count of picks and would enter as the base.
VLSEModifier VLSESkill::modifier() const {
  return VLSEModifier({.base = i1,
                       .proficiencyBonus = b5,
                       .proficiencyBonusMultiplier = d5,
                       .abilityScoreStats = modifierStats,
                       .abilityScoreModifiers = m1Arr,
                       .minimumTotalValue = i3,
                       .shouldRoundUp = b7});
}

// The kind is checked because `i1` is shared: a flat bonus of 3 must give 0 here, not three picks.
std::int64_t VLSESkill::selectionCount() const {
  if (type != Kind::select || !i1) return 0;
  return *i1;
}

std::string VLSESkill::condensedSelect(const std::string& names, const std::string& suffix) const {
  const SkillDegree* degree = skillDegreeAt(proficiencyIndex);
  if (!i1 || !degree) return std::string(kNoSelectValue);
  // Picking as many skills as the pool holds leaves no choice, so "Pick" is dropped. This comes
  // before the test for 1, so a single pick from a single skill reads "Proficiency with ..." and
  // not "Pick 1 ...". With a pool of four, a count of 2 gives "Pick (2) Proficiencies from ...".
  if (*i1 == static_cast<std::int64_t>(skills.size()))
    return std::string(degree->singular) + " with " + names + suffix;
  if (*i1 == 1) return "Pick 1 " + std::string(degree->singular) + " from " + names + suffix;
  return "Pick (" + std::to_string(*i1) + ") " + std::string(degree->plural) + " from " + names + suffix;
}

std::string VLSESkill::condensed(bool includeLevel) const {
  const std::string suffix = includeLevel ? levelSuffix(level) : std::string();
  // The empty list is settled before the kind because jack of all trades names no skills and has
  // no row in `kSkillKinds`. Such an effect must keep its list empty to get its own text.
  if (skills.empty()) {
    if (type == Kind::jackOfAllTrades)
      return "0.5X PB in all ability checks that don't already use your PB" + suffix;
    return std::string(kNoSkills);
  }
  const std::string names = stringFromSkillsArray(skills);
  const auto kind = caseWithin(type, kSkillKinds);
  if (!kind) return std::string(kUnknownSkillKind);
  switch (*kind) {
  case SkillKind::flatBonus:
    return modifier().readableEquation() + " to " + names + " skill(s)" + suffix;
  case SkillKind::select:
    return condensedSelect(names, suffix);
  case SkillKind::proficiency: {
    const SkillDegree* degree = skillDegreeAt(proficiencyIndex);
    if (!degree) return std::string(kNoSkillDegree);
    return std::string(degree->singular) + " on " + names + " dice checks" + suffix;
  }
  case SkillKind::advantage:
  case SkillKind::disadvantage:
    // The raw value of the kind doubles as the word shown, so altering that value would alter this
    // text.
    return platform::foundation::capitalized(type.rawValue()) + " on " + names + " dice checks" + suffix;
  }
  platform::foundation::unreachable("a skill kind without a case");
}

std::string VLSESkill::readableSelect(const std::string& names, const std::string& suffix) const {
  const SkillDegree* degree = skillDegreeAt(proficiencyIndex);
  // Degree, count and pool size are asked for one at a time, in the same order as in `isValid`, so
  // the text and the verdict point to the same missing piece.
  if (!degree) return std::string(kChooseDegree);
  if (!i1) return std::string(kChooseCount);
  // Converted to signed so that the comparison holds for a negative count, which would otherwise
  // turn into a huge unsigned number.
  const auto poolSize = static_cast<std::int64_t>(skills.size());
  if (poolSize < *i1) return std::string(kPoolTooSmall);
  // Two picks from a pool of four read "2 of your choice from ..."; four from four leave the
  // phrase out, since every skill is granted.
  const std::string choice = *i1 == poolSize ? std::string() : std::to_string(*i1) + " of your choice from ";
  return "This feature will give you " + std::string(degree->sentence) + " in " + choice + names + suffix;
}

std::string VLSESkill::readable() const {
  // Unlike `condensed`, the full sentence has no switch for leaving the level out.
  const std::string suffix = levelSuffix(level);
  if (skills.empty()) {
    if (type == Kind::jackOfAllTrades) {
      return "This feature will add half proficiency to any ability check that doesn't already use your "
             "proficiency bonus (ability check/skill check/initiative roll)." +
             suffix;
    }
    return std::string(kNoSkills);
  }
  const std::string names = stringFromSkillsArray(skills);
  const auto kind = caseWithin(type, kSkillKinds);
  if (!kind) return std::string(kUnknownSkillKind);
  switch (*kind) {
  case SkillKind::flatBonus:
    return "This feature will add a flat bonus of " + modifier().readableEquation() + " to your " + names +
           " skill(s)" + suffix;
  case SkillKind::select:
    return readableSelect(names, suffix);
  case SkillKind::proficiency: {
    const SkillDegree* degree = skillDegreeAt(proficiencyIndex);
    if (!degree) return std::string(kNoSkillDegree);
    return "This feature will give you " + std::string(degree->sentence) + " in " + names + suffix;
  }
  case SkillKind::advantage:
  case SkillKind::disadvantage:
    return "This feature will give you " + type.rawValue() + " on " + names + " dice checks" + suffix;
  }
  platform::foundation::unreachable("a skill kind without a case");
}

VLSEValidity VLSESkill::isValid() const {
  const VLSEValidity valid{true, std::nullopt};
  // Has to come before the lookup and the skill check, as this kind would fail both. Below, the
  // kind is tested before the skills, the reverse of the text methods: an unknown kind without
  // skills is reported here as an unknown kind, there as having no skills.
  if (type == Kind::jackOfAllTrades) return valid;
  const auto kind = caseWithin(type, kSkillKinds);
  if (!kind) return {false, std::string(kUnknownSkillKind)};
  if (skills.empty()) return {false, std::string(kNoSkills)};
  switch (*kind) {
  case SkillKind::flatBonus:
    // A base of 0 counts; modifiers do not stand in for a missing base.
    if (!i1) return {false, std::string(kNoSkillFlatBonus)};
    return valid;
  case SkillKind::select:
    if (!proficiencyIndex) return {false, std::string(kChooseDegree)};
    if (!i1) return {false, std::string(kChooseCount)};
    // A count equal to the pool is allowed and grants the whole pool; three picks from two skills
    // are refused.
    if (static_cast<std::int64_t>(skills.size()) < *i1) return {false, std::string(kPoolTooSmall)};
    return valid;
  case SkillKind::proficiency:
    if (!proficiencyIndex) return {false, std::string(kNoSkillDegree)};
    return valid;
  case SkillKind::advantage:
  case SkillKind::disadvantage:
    return valid;
  }
  platform::foundation::unreachable("a skill kind without a case");
}

// The comparisons with rivals and jacks skip effects of other kinds, so `others` may be a mixed
// list. Neither of them skips this effect itself, so the caller should leave it out of the list.
VLSEValidity VLSESkill::isValidWith(const std::vector<std::shared_ptr<VLSESkill>>& others) const {
  if (comparesFirstSkill(type)) return isValidBesideRivals(others);
  if (type == Kind::jackOfAllTrades) return isValidBesideJacks(others);
  if (isRollKind(type)) return isValidBesideRolls(others);
  return {false, std::nullopt};
}

VLSEValidity VLSESkill::isValidBesideRivals(const std::vector<std::shared_ptr<VLSESkill>>& others) const {
  // The loop calls `front()` on this list, which is undefined for an empty vector; entries of
  // `others` get the same test before theirs is read.
  if (skills.empty()) return {false, std::string(kNoSkillsOfItsOwn)};
  // The last branch can assume proficiency because `isValidWith` lets only these three kinds
  // through.
  const std::string sort = type == Kind::flatBonus ? "flat bonus"
                           : type == Kind::select  ? "select"
                                                   : "proficiency";
  const std::string stem = "You cannot have two " + sort + " special effects with the same skill";
  const std::string withoutLevel = stem + std::string(kTryAdjusting);
  const std::string atSameLevel = stem + " and level" + std::string(kTryAdjusting);
  for (const auto& other : others) {
    // Only the first skill of each effect is compared; the degree plays no part.
    if (!other || other->type != type || other->skills.empty() || other->skills.front() != skills.front())
      continue;
    // Bonuses on Stealth and Arcana and on Stealth alone share their first skill, so their levels
    // are compared; Arcana and Stealth beside Stealth alone would be passed over. The levels then
    // decide which of the two messages applies, if any, and the first clash found ends the search.
    if (auto message = clashMessage(levelClash(level, other->level), withoutLevel, atSameLevel))
      return {false, std::move(message)};
  }
  return {true, std::nullopt};
}

VLSEValidity VLSESkill::isValidBesideJacks(const std::vector<std::shared_ptr<VLSESkill>>& others) const {
  for (const auto& other : others) {
    // With no skills to compare, the kind and the level alone decide whether two of these clash.
    if (!other || other->type != Kind::jackOfAllTrades) continue;
    if (auto message = clashMessage(
            levelClash(level, other->level), "You cannot have two jack of all trades special effects",
            "You cannot have two jack of all trades special effects at the same level."))
      return {false, std::move(message)};
  }
  return {true, std::nullopt};
}

VLSEValidity VLSESkill::isValidBesideRolls(const std::vector<std::shared_ptr<VLSESkill>>& others) const {
  // The pointer to the `skills` member tells the shared helper which list to compare, so the rule
  // for rolls is not repeated here.
  return rollRivalsValidity(*this, others, &VLSESkill::skills, "compare skills", kRollsShareSkill);
}

std::optional<std::int64_t>
VLSESkill::flatBonusUsing(std::optional<std::int64_t> characterLevel, std::optional<std::int64_t> parentLevel,
                          const std::optional<std::vector<std::int64_t>>& statModifiers,
                          std::optional<std::int64_t> profBonus) const {
  // The inputs go on unchanged, unset ones included, and an empty result is handed back as it is,
  // so the caller has to allow for no number. Like `modifier()`, this does not check the kind
  // first.
  return modifier().calculate(characterLevel, parentLevel, statModifiers, profBonus);
}

} // namespace quorin
