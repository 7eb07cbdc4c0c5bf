/*
 * Decides whether the working values may become an effect, returning nothing to accept them or a
 * refusal that carries a message and the way to the page to correct. Some checks read the values
 * directly, some build a trial model and look at whether it exists or ask it for its own verdict,
 * and some do both. Tests run in order and the first failure is returned, so the user sees one
 * problem at a time. No check changes the values or keeps state between calls.
 */
#include "app/creators/special_effects/special_effect_checks.h"

#include "app/creators/special_effects/special_effect_builders.h"
#include "app/universal/races/vl_ability_boost.h"
#include "framework/data/classes/dnd_feature_group_type.h"

namespace velmora::effect_checks {

namespace {

using Kind = quorin::DnDSpecialEffectType;

// Fallback text for when no more precise reason is known: no model was built, or the model is
// invalid but gives no message.
constexpr const char* kSomethingWentWrong = "Something went wrong!";
constexpr const char* kNonZeroFlatBonus = "Please give a non-zero flat bonus!";

// Builds the common refusal with at most one page. The empty third member is the list of labelled
// pages, which only refusals with two possible fixes fill in themselves.
EffectRefusal refusal(std::string message, std::optional<CSEPages> page = std::nullopt) {
  return {std::move(message), page, {}};
}

/// A flat bonus that adds nothing: no points, no modifier and no proficiency bonus.
bool isZeroFlatBonus(const SpecialEffectValues& values) {
  // All four conditions must hold: 0 points with one modifier stat still counts as a bonus, and so
  // does 0 points with the proficiency bonus on. A negative value is not zero, so a penalty
  // passes.
  return values.subKind == Kind::flatBonus && values.points == 0 && values.modifierStats.empty() &&
         !values.proficiencyBonus;
}

// An unset sub-kind equals no listed kind, so the result is then false.
bool isOneOf(const SpecialEffectValues& values, std::initializer_list<Kind> kinds) {
  for (const Kind kind : kinds)
    if (values.subKind == kind) return true;
  return false;
}

/// The model's own check: its message, or "Something went wrong!" without one.
template <class Model>
std::optional<EffectRefusal> modelCheck(const std::shared_ptr<Model>& model) {
  // The null test must come first, because the next step calls into the model.
  if (!model) return refusal(kSomethingWentWrong);
  const auto [valid, message] = model->isValid();
  if (valid) return std::nullopt;
  return refusal(message.value_or(kSomethingWentWrong));
}

} // namespace

// Accepts everything. It gives kinds without rules of their own a real function for their row, so
// the check pointer there is never null.
std::optional<EffectRefusal> none(const SpecialEffectValues&) {
  return std::nullopt;
}

// The trial effect may be empty, so each later use tests it first. A missing ability is reported
// before missing points.
std::optional<EffectRefusal> abilityScores(const SpecialEffectValues& values) {
  const auto effect = effect_builders::abilityScore(values);
  if (values.stats.empty()) return refusal("Please select an ability score.", CSEPages::abilityScores);
  // Rolls and proficiency take no points, and their forms have no points page to fix them on.
  const bool takesNoPoints =
      effect && (effect->type == Kind::advantage || effect->type == Kind::disadvantage ||
                 effect->type == Kind::proficiency);
  // An empty effect counts as one that takes points, so 0 points is refused even when nothing
  // could be built.
  if (values.points == 0 && !takesNoPoints)
    return refusal("Please select a non zero points value.", CSEPages::points);
  // With an ability and points chosen, an empty effect is accepted here; the kind row's build then
  // reports that there is no model.
  if (!effect) return std::nullopt;
  // Distributed points need a second test, since a non-zero total alone does not make the boost
  // valid. Values that convert to no boost are let through.
  if (effect->type == Kind::distributePoints) {
    const auto boost = VLAbilityBoost::fromAbilityScore(*effect);
    if (boost && !boost->isValid())
      return refusal("Please select a non zero points value.", CSEPages::points);
  }
  return std::nullopt;
}

// Used for armor, tools and weapons alike; the verdict and its message come from the model, so no
// page is named.
std::optional<EffectRefusal> equipmentProficiency(const SpecialEffectValues& values) {
  return modelCheck(effect_builders::equipmentProficiency(values));
}

std::optional<EffectRefusal> attack(const SpecialEffectValues& values) {
  return modelCheck(effect_builders::attack(values));
}

std::optional<EffectRefusal> concentration(const SpecialEffectValues& values) {
  if (isZeroFlatBonus(values)) return refusal(kNonZeroFlatBonus, CSEPages::points);
  return std::nullopt;
}

std::optional<EffectRefusal> conditions(const SpecialEffectValues& values) {
  // These three sub-kinds act on damage types, every other one on conditions. Only the list that
  // matters is tested, so leftovers in the other list neither help nor block.
  if (isOneOf(values, {Kind::resistance, Kind::vulnerability, Kind::immunity})) {
    if (values.damageTypes.empty()) return refusal("Please select some damage types!", CSEPages::damageTypes);
    return std::nullopt;
  }
  if (values.conditions.empty()) return refusal("Please select some conditions!", CSEPages::conditions);
  return std::nullopt;
}

std::optional<EffectRefusal> equation(const SpecialEffectValues& values) {
  if (values.name.empty()) return refusal("Please give your equation/constant a name!", CSEPages::name);
  return std::nullopt;
}

std::optional<EffectRefusal> feature(const SpecialEffectValues& values) {
  if (!values.freeFeature) return refusal("Please select a feature!");
  return std::nullopt;
}

std::optional<EffectRefusal> languages(const SpecialEffectValues& values) {
  if (values.languages.empty()) return refusal("Please select a language or two.", CSEPages::languages);
  return std::nullopt;
}

std::optional<EffectRefusal> prerequisite(const SpecialEffectValues& values) {
  // One race or one subrace is enough. This branch returns before the builder is consulted, so its
  // own message is the one shown.
  if (values.subKind == Kind::raceSubrace) {
    if (values.races.empty() && values.subraces.empty())
      return refusal("Please select at least 1 race or subrace for this prerequisite!");
    return std::nullopt;
  }
  // The builder gives nothing for an unusable level. The number comes from the level page for
  // levelled features and from the points page otherwise, so the refusal points to the page that
  // was read.
  if (values.subKind == Kind::level && !effect_builders::prerequisite(values))
    return refusal("Please choose a level from 1 to 20 for this prerequisite!",
                   values.isLevelled() ? CSEPages::level : CSEPages::points);
  // Remaining sub-kinds have no specific message, so an empty build gets the general one.
  if (!effect_builders::prerequisite(values)) return refusal(kSomethingWentWrong);
  return std::nullopt;
}

std::optional<EffectRefusal> savingThrows(const SpecialEffectValues& values) {
  if (values.stats.empty()) return refusal("Please select a saving throw.", CSEPages::abilityScores);
  // Without a sub-kind there is no bonus or choice to test, so the selected saving throws are
  // enough.
  if (!values.subKind) return std::nullopt;
  if (isZeroFlatBonus(values)) return refusal(kNonZeroFlatBonus, CSEPages::points);
  // For a choice, points is the number to pick: 2 picks from 1 saving throw is refused (1 < 2),
  // while 2 from 2 passes.
  if (values.subKind == Kind::select && std::ssize(values.stats) < values.points)
    return refusal("Please increase the number of saving throws you can pick from or decrease the number of "
                   "saving throws you have to choose.",
                   CSEPages::points);
  return std::nullopt;
}

std::optional<EffectRefusal> selectionGroup(const SpecialEffectValues& values) {
  // Only the custom type needs a group picked by the user. It is tested before the build so that a
  // missing group is not reported as a problem with the counts.
  if (values.groupType == quorin::DnDFeatureGroupType::custom && !values.selectionGroup)
    return refusal("Please pick a selection group.", CSEPages::selectionGroup);
  if (!effect_builders::selectionGroup(values))
    return refusal(
        "Please make sure that the number of selections is less than or equal to the total options "
        "you have to choose from.");
  return std::nullopt;
}

std::optional<EffectRefusal> skills(const SpecialEffectValues& values) {
  // The skill list is tested first and applies to every sub-kind, including an unset one.
  if (values.skills.empty()) return refusal("Please select a skill.", CSEPages::skills);
  if (!values.subKind) return std::nullopt;
  if (isZeroFlatBonus(values)) return refusal(kNonZeroFlatBonus, CSEPages::points);
  // A choice of skills needs its degree as much as a proficiency does: without one the builder
  // makes nothing.
  if (isOneOf(values, {Kind::proficiency, Kind::select}) && !values.proficiencyIndex)
    return refusal("Please select a proficiency multiplier.", CSEPages::proficiency);
  return std::nullopt;
}

std::optional<EffectRefusal> speed(const SpecialEffectValues& values) {
  // An unset bonus and a bonus of 0 are treated alike through value_or(0); a negative bonus
  // passes. The base speed below follows the same rule.
  if (values.speedType == kBonusSpeed && values.bonusSpeed.value_or(0) == 0)
    return refusal("Please enter a valid bonus speed!", CSEPages::bonusSpeed);
  if (values.speedType == kBaseSpeed && values.baseSpeed.value_or(0) == 0)
    return refusal("Please enter a valid base speed!", CSEPages::baseSpeed);
  if (values.speedType == kSameAsSpeed && !values.sameAsSpeed)
    return refusal("Please choose the speed this one is the same as!", CSEPages::sameAsSpeed);
  return std::nullopt;
}

std::optional<EffectRefusal> spells(const SpecialEffectValues& values) {
  // True when the spells come from the user's own list: always for an expanded spell list, but for
  // a choice only while a custom list is being made.
  const bool ownList = values.subKind == Kind::expandedSpellList ||
                       (values.subKind == Kind::select && values.isCreatingCustomSpellList);
  if (ownList && values.customSpells.empty())
    return refusal("Please select some spells.", CSEPages::customSpellList);
  // Three spells with four choices is refused (3 < 4), three with three passes. Either number can
  // be changed to fix it, so the refusal names no single page and offers two labelled ones.
  if (values.subKind == Kind::select && values.isCreatingCustomSpellList &&
      std::ssize(values.customSpells) < values.points)
    return EffectRefusal{
        "The number of spell choices has to be less than or equal to the number of spells you can "
        "pick from.\r\n\r\n1. Increase the number of spells you can pick from\r\n2. Decrease the "
        "number of spells choices you have",
        std::nullopt,
        {{"Spells", CSEPages::customSpellList}, {"Num. Choices", CSEPages::points}}};
  // Runs last, so the specific list messages win over this general one.
  if (!effect_builders::spells(values))
    return refusal("Please make this a choice from a spell list or an expanded spell list.");
  return std::nullopt;
}

std::optional<EffectRefusal> featSelection(const SpecialEffectValues& values) {
  // With any feat allowed the custom list is ignored. Otherwise 2 listed feats cannot satisfy 3
  // picks, and both pages are offered because either side can be changed.
  if (!values.isAnyFeat && std::ssize(values.feats) < values.points)
    return EffectRefusal{
        "Please enter a number of choices.\r\n1. Increase the number of feats on your custom "
        "list\r\n2. Decrease the number of feats that you need to pick",
        std::nullopt,
        {{"Choices", CSEPages::points}, {"Feat List", CSEPages::customFeatsList}}};
  return std::nullopt;
}

} // namespace velmora::effect_checks
