/*
 * Builds the inputs and the comparison view for the special-effect creator's tests. A table lists
 * the cases as kind, sub-kind and variant; orderedValues turns one case into what is known when
 * the creator opens, and fullValues starts from that and moves the remaining values away from
 * their defaults. effectFieldsOf works on the other end, reducing a finished model to its fields
 * by name. The functions keep no state between calls, so a test may change the values it gets. The
 * variant is matched as plain text inside fullValues, so the table and that function have to spell
 * it alike.
 */
#pragma once

// Working values with every part of an effect's kind filled, for the tests of the special-effect
// creator: one case per kind and sub-kind, each as far as its pages reach.

#include "app/creators/special_effects/special_effect_values.h"
#include "app/ui/special_effects_receiver.h"
#include "app/universal/stored_effects/testing/effect_models.h"
#include "app/universal/stored_effects/testing/same_effect.h"
#include "framework/data/classes/dnd_classes.h"
#include "framework/data/equipment/dnd_equipment.h"
#include "framework/data/feats/dnd_feats.h"
#include "framework/data/languages/dnd_languages.h"
#include "framework/data/races/dnd_races.h"
#include "framework/data/races/dnd_subraces.h"
#include "framework/data/spells/dnd_spells.h"

#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace velmora::testing {

// All three parts together identify a case. The kind repeats across sub-kinds, and some rows, such
// as the two for charges, differ in the variant alone.
struct EffectCase {
  CFPages kind;
  std::optional<quorin::DnDSpecialEffectType> subKind;
  /// Which of the kind's shapes: an unlimited count, a choice from a list, a speed equal to
  /// another.
  std::string variant;
};

// Joins the parts with underscores and leaves out those that are absent. Charges with no sub-kind
// and the variant "unlimited" gives the kind's raw value followed by "_unlimited", while the plain
// charges case gives the raw value alone, so the two names stay distinct.
inline std::string caseName(const EffectCase& effect) {
  std::string name(effect.kind.rawValue());
  if (effect.subKind) name += "_" + std::string(effect.subKind->rawValue());
  if (!effect.variant.empty()) name += "_" + effect.variant;
  return name;
}

/// Every kind the creator makes, with each sub-kind its pages offer.
inline std::vector<EffectCase> everyEffectCase() {
  using K = quorin::DnDSpecialEffectType;
  // An empty variant means the ordinary shape. The other strings are looked up by fullValues,
  // which reports nothing when a string matches none of its tests, so a renamed variant has to be
  // renamed there too.
  return {
      {CFPages::abilityScores, K::flatBonus, ""},
      {CFPages::abilityScores, K::checkBonus, ""},
      {CFPages::abilityScores, K::proficiency, ""},
      {CFPages::abilityScores, K::distributePoints, ""},
      {CFPages::abilityScores, K::advantage, ""},
      {CFPages::abilityScores, K::disadvantage, ""},
      {CFPages::abilityScores, K::minimum, ""},
      {CFPages::abilityScores, K::maximum, ""},
      {CFPages::armorClass, K::unarmoredDefense, ""},
      {CFPages::armorClass, K::flatBonus, ""},
      {CFPages::armorProficiency, std::nullopt, ""},
      {CFPages::charges, std::nullopt, ""},
      {CFPages::charges, std::nullopt, "unlimited"},
      {CFPages::concentration, K::flatBonus, ""},
      {CFPages::concentration, K::advantage, ""},
      {CFPages::conditions, K::conditionImmunity, ""},
      {CFPages::conditions, K::advantage, ""},
      {CFPages::conditions, K::remove, ""},
      {CFPages::conditions, K::resistance, ""},
      {CFPages::conditions, K::immunity, ""},
      {CFPages::damage, std::nullopt, ""},
      {CFPages::deathSavingThrows, K::flatBonus, ""},
      {CFPages::deathSavingThrows, K::disadvantage, ""},
      {CFPages::equations, std::nullopt, ""},
      {CFPages::equations, std::nullopt, "unlimited"},
      {CFPages::features, std::nullopt, ""},
      {CFPages::hitpoints, std::nullopt, ""},
      {CFPages::initiative, K::flatBonus, ""},
      {CFPages::initiative, K::advantage, ""},
      {CFPages::languages, std::nullopt, ""},
      {CFPages::passiveInsight, std::nullopt, ""},
      {CFPages::passiveInvestigation, std::nullopt, ""},
      {CFPages::passivePerception, std::nullopt, ""},
      {CFPages::prerequisite, K::raceSubrace, ""},
      {CFPages::prerequisite, K::level, ""},
      {CFPages::prerequisite, K::unarmored, ""},
      {CFPages::savingThrows, K::flatBonus, ""},
      {CFPages::savingThrows, K::select, ""},
      {CFPages::savingThrows, K::proficiency, ""},
      {CFPages::savingThrows, K::advantage, ""},
      {CFPages::selectionGroup, std::nullopt, ""},
      {CFPages::skills, K::flatBonus, ""},
      {CFPages::skills, K::select, ""},
      {CFPages::skills, K::proficiency, ""},
      {CFPages::skills, K::disadvantage, ""},
      {CFPages::speed, K::speed, ""},
      {CFPages::speed, K::fly, "bonus"},
      {CFPages::speed, K::swim, "sameAs"},
      {CFPages::spells, K::select, ""},
      {CFPages::spells, K::select, "filtered"},
      {CFPages::spells, K::expandedSpellList, ""},
      {CFPages::spellAttackBonus, std::nullopt, ""},
      {CFPages::spellSaveDC, std::nullopt, ""},
      {CFPages::toolProficiency, std::nullopt, ""},
      {CFPages::toHit, std::nullopt, ""},
      {CFPages::weaponProficiency, std::nullopt, ""},
      {CFPages::featSelection, std::nullopt, ""},
      {CFPages::featSelection, std::nullopt, "any"},
  };
}

/// What the opener sets: the kind, the sub-kind and a levelled feature of level 3.
inline SpecialEffectValues orderedValues(const EffectCase& effect) {
  SpecialEffectValues values;
  values.kind = effect.kind;
  values.subKind = effect.subKind;
  // The feature type and base level are the same for every case. fullValues later sets level to 7
  // and leaves this 3 alone, so the two levels can be told apart in a result.
  values.featureType = quorin::DnDFeatureType::leveledFeature;
  values.baseLevel = 3;
  return values;
}

/// The case's values with every part its pages reach set away from its default.
inline SpecialEffectValues fullValues(const EffectCase& effect) {
  using quorin::DnDStats;
  // Starting from the ordered values keeps kind, sub-kind, feature type and base level as the
  // opener sets them; nothing below assigns those four.
  SpecialEffectValues values = orderedValues(effect);
  values.level = 7;
  // A count of -1 stands for unlimited. The 4 given to the other cases is provisional: feat
  // selection and selection groups replace it further down.
  values.points = effect.variant == "unlimited" ? -1 : 4;
  values.minimum = 2;
  values.restingIndex = 3;
  values.numberOfStats = 2;
  values.baseMultiplier = 1.5;
  values.characterLevel = true;
  values.characterLevelMultiplier = 0.5;
  values.classLevel = true;
  values.classLevelMultiplier = 2.0;
  values.proficiencyBonus = true;
  values.proficiencyBonusMultiplier = 0.75;
  values.modifierStats = {DnDStats::wisdom, DnDStats::dexterity};
  // The multipliers are indexed by the stat's own index and not by its position in modifierStats.
  // Wisdom gets 0.5 and dexterity 1.25 however the two are ordered above, and the other entries
  // keep their defaults.
  values.multipliers[static_cast<std::size_t>(DnDStats(DnDStats::wisdom).index())] = 0.5;
  values.multipliers[static_cast<std::size_t>(DnDStats(DnDStats::dexterity).index())] = 1.25;
  values.roundsUp = true;
  values.dice = {fireRoll()};
  values.name = "Ki Points";
  values.stats = {DnDStats::strength, DnDStats::constitution, DnDStats::charisma, DnDStats::wisdom};
  values.skills = {quorin::DnDSkills::stealth, quorin::DnDSkills::athletics};
  values.proficiencyIndex = 2;
  // Picks entries 1 and 3, so the list of conditions must hold at least four.
  values.conditions = {quorin::DnDConditions::constants::canApply()[1],
                       quorin::DnDConditions::constants::canApply()[3]};
  // Entries 0 and 4 need at least five official damage types.
  values.damageTypes = {quorin::DnDDamageTypes::constants::officialDamageTypes()[0],
                        quorin::DnDDamageTypes::constants::officialDamageTypes()[4]};
  auto race = std::make_shared<UVLRace>();
  // front() requires a list that is not empty; the same holds for the subraces below.
  race->race = quorin::DnDRaces::allCases().front();
  values.races = {race};
  auto subrace = std::make_shared<UVLSubrace>();
  subrace->subrace = quorin::DnDSubraces::allCases().front();
  values.subraces = {subrace};
  // The second standard language comes before the first, so a result that has been sorted differs
  // from one that kept the given order.
  values.languages = {UVLLanguage{false, quorin::DnDLanguages::constants::standard()[1], nullptr},
                      UVLLanguage{false, quorin::DnDLanguages::constants::standard()[0], nullptr}};
  values.freeFeature =
      std::make_shared<UVLFeatureContainer>(quorin::DnDFeatureType::leveledFeature, false, nullptr,
                                            quorin::DnDFeatures::allCases().front(), std::nullopt);
  const auto& spells = quorin::DnDSpells::allCases();
  // The indices 2, 0, 5, 9, 7 are deliberately not ascending, and the highest needs at least ten
  // spells in the list.
  values.customSpells = {UVLSpell{false, spells[2], nullptr}, UVLSpell{false, spells[0], nullptr},
                         UVLSpell{false, spells[5], nullptr}, UVLSpell{false, spells[9], nullptr},
                         UVLSpell{false, spells[7], nullptr}};
  // The custom spells above and the caster, level and school filters below are filled in both
  // cases, so among the spell values this flag alone separates a handmade list from a filtered
  // one.
  values.isCreatingCustomSpellList = effect.variant != "filtered";
  auto wizard = std::make_shared<UVLClass>();
  wizard->classSTD = quorin::DnDClasses::allCases().back();
  values.casters = {wizard};
  // Level 0 is the cantrip level, which puts the lowest level next to an ordinary one.
  values.spellLevels = {0, 3};
  values.schools = {quorin::DnDSpellSchools::allCases()[1]};
  for (const quorin::DnDFeats feat : quorin::DnDFeats::allCases())
    values.feats.push_back(UVLFeat{false, feat, nullptr});
  values.isAnyFeat = effect.variant == "any";
  // Feat selection asks for as many picks as there are feats in the list, replacing the 4 set
  // earlier. It has to come after the loop, because before it the count would be 0.
  if (effect.kind == CFPages::featSelection) values.points = std::ssize(values.feats);
  values.groupType = quorin::DnDFeatureGroupType::fightingStyle;
  values.canSelectAny = true;
  // A selection group allows one pick. Other kinds keep what they have, including the -1 for
  // unlimited and the feat count just set.
  values.points = effect.kind == CFPages::selectionGroup ? 1 : values.points;
  values.equipment = {builtInEquipment(quorin::DnDEquipment::allCases()[1])};
  using C = quorin::DnDWeaponComplexity;
  using R = quorin::DnDWeaponRange;
  // The two pairs differ in both complexity and range, so swapping either half between them
  // changes the result.
  values.weaponCombinations = {{C::martial, R::melee}, {C::simple, R::ranged}};
  values.armorTypes = {quorin::DnDArmorType::constants::all()[2], quorin::DnDArmorType::constants::all()[0]};
  values.doesReplace = true;
  values.speedType = effect.variant.empty() ? kBaseSpeed : effect.variant;
  // These three tests exclude one another, so at most one of base, bonus and same-as speed leaves
  // its default. The bonus is -10, which covers a reduction as well as a signed value.
  if (effect.variant.empty()) values.baseSpeed = 35;
  if (effect.variant == "bonus") values.bonusSpeed = -10;
  if (effect.variant == "sameAs") values.sameAsSpeed = quorin::DnDSpecialEffectType::speed;
  values.hasSpecialCircumstances = true;
  values.specialCircumstancesNote = "In dim light";
  return values;
}

/// The effect's fields by name, whatever its class.
inline EffectFields effectFieldsOf(const SpecialEffectModel& effect) {
  // The visit calls the effectFields overload for the class actually held, so a class without an
  // overload does not compile. The held pointer is dereferenced and must not be null.
  return std::visit([](const auto& held) { return effectFields(*held); }, effect);
}

} // namespace velmora::testing
