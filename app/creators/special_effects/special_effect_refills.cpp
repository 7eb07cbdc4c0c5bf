/*
 * Copies an effect that is being edited back into the creator's working values, with one free
 * function per kind of effect. A function reads the model's numbered slots, fills in a default for
 * many absent ones and writes the matching fields; whatever it does not mention keeps what
 * `values` held before, so starting values must be set before the refill and not after it. The
 * shared helpers take the formula apart in layers: `restoreMultipliedFormula` sets the base and
 * calls `restoreFormula`, which passes the ability modifiers to `restoreModifiers`. Every kind
 * also restores its level.
 */
#include "app/creators/special_effects/special_effect_refills.h"

#include <algorithm>
#include <cstddef>

namespace velmora::effect_refills {

namespace {

using Kind = quorin::DnDSpecialEffectType;

/// The multipliers of the stored modifiers, each in its ability's place; a stored list shorter
/// than its abilities gives only the pairs it has.
void restoreModifiers(const std::vector<quorin::DnDStats>& stats,
                      const std::vector<double>& storedMultipliers, SpecialEffectValues& values) {
  // The list of chosen abilities is emptied but the multiplier table is not: an ability the effect
  // does not name keeps the multiplier it had, 1.0 in fresh values.
  values.modifierStats.clear();
  for (std::size_t position = 0; position < stats.size(); ++position) {
    const std::int64_t index = stats[position].index();
    // An ability without a place in the table is left out altogether, so whatever this puts in
    // `modifierStats` can index `multipliers` directly.
    if (index < 0 || static_cast<std::size_t>(index) >= values.multipliers.size()) continue;
    values.modifierStats.push_back(stats[position]);
    // With two abilities and a stored list of {0.5}, the first gets 0.5; the second is still added
    // but keeps its table entry.
    if (position < storedMultipliers.size())
      values.multipliers[static_cast<std::size_t>(index)] = storedMultipliers[position];
  }
}

// The multiplier is restored even when the term is off. An absent one counts as 1.0, so switching
// the term on later starts from 1X.
void restoreProficiency(bool on, std::optional<double> multiplier, SpecialEffectValues& values) {
  values.proficiencyBonus = on;
  values.proficiencyBonusMultiplier = multiplier.value_or(1.0);
}

/// The parts of the shared formula: level terms, minimum, modifiers and rounding.
void restoreFormula(const quorin::VLSEFormula& formula, SpecialEffectValues& values) {
  // Flag and multiplier of a level term are separate slots, so a term that is switched off still
  // brings its multiplier back.
  values.characterLevel = formula.b2;
  values.characterLevelMultiplier = formula.d2.value_or(1.0);
  values.classLevel = formula.b3;
  values.classLevelMultiplier = formula.d3.value_or(1.0);
  values.minimum = formula.i4.value_or(0);
  values.roundsUp = formula.b7;
  restoreModifiers(formula.stats, formula.m1Arr, values);
}

/// A formula with a base multiplier: the base, its multiplier, the shared parts and the proficiency
/// term, whichever slots the model keeps that term in.
template <class Model>
void restoreMultipliedFormula(const Model& effect, SpecialEffectValues& values) {
  values.points = effect.i1.value_or(0);
  values.baseMultiplier = effect.d1.value_or(1.0);
  restoreFormula(effect, values);
  // The slots are picked at compile time: a model with a `d6` member keeps the term in `b6` and
  // `d6`, another in `b5` and `d5`. It has to be `if constexpr`, because the branch not taken
  // names members the model may not have.
  if constexpr (requires { effect.d6; })
    restoreProficiency(effect.b6, effect.d6, values);
  else
    restoreProficiency(effect.b5, effect.d5, values);
}

} // namespace

void abilityScore(const quorin::VLSEAbilityScore& effect, SpecialEffectValues& values) {
  const Kind kind = effect.type;
  // These sub-kinds carry a number in `i1`. For the others `points` stays as it stood instead of
  // being set to 0.
  if (kind == Kind::flatBonus || kind == Kind::checkBonus || kind == Kind::minimum || kind == Kind::maximum ||
      kind == Kind::distributePoints)
    values.points = effect.i1.value_or(0);
  if (kind == Kind::distributePoints) values.numberOfStats = effect.i2.value_or(0);
  values.stats = effect.stats;
  values.restoreLevel(effect.level);
}

void armorClass(const quorin::VLSEArmorClass& effect, SpecialEffectValues& values) {
  // An absent number becomes 1 here, not the 0 that `restoreMultipliedFormula` uses. The base
  // multiplier is not touched, since this kind goes straight to `restoreFormula`.
  values.points = effect.i1.value_or(1);
  restoreFormula(effect, values);
  restoreProficiency(effect.b6, effect.d6, values);
  values.hasSpecialCircumstances = effect.hasSpecialCircumstances;
  values.specialCircumstancesNote = effect.specialCircumstancesNote;
  values.restoreLevel(effect.level);
}

void equipmentProficiency(const VLSEEquipmentProficiency& effect, SpecialEffectValues& values) {
  values.equipment = effect.equipment;
  values.armorTypes = effect.armorTypeFlags;
  values.weaponCombinations = effect.weaponCombinations;
  values.restoreLevel(effect.level);
}

void charges(const quorin::VLSECharges& effect, SpecialEffectValues& values) {
  // The level comes first because the unlimited case returns early and has to keep its level too.
  values.restoreLevel(effect.level);
  if (effect.isUnlimited) {
    // -1 is the working value for unlimited. The formula and the resting index are skipped and
    // keep their earlier values.
    values.points = -1;
    return;
  }
  restoreMultipliedFormula(effect, values);
  values.restingIndex = effect.i5.value_or(0);
}

void specialSavingThrow(const quorin::VLSESpecialSavingThrow& effect, SpecialEffectValues& values) {
  // Number, minimum, proficiency and rounding are read for a flat bonus alone; the modifiers below
  // come back for every sub-kind.
  if (effect.type == Kind::flatBonus) {
    values.points = effect.i1.value_or(0);
    values.minimum = effect.i2.value_or(0);
    restoreProficiency(effect.b5, effect.d5, values);
    values.roundsUp = effect.b7;
  }
  restoreModifiers(effect.modifierStats, effect.m1Arr, values);
  values.restoreLevel(effect.level);
}

void conditions(const quorin::VLSEConditions& effect, SpecialEffectValues& values) {
  values.conditions = effect.conditions;
  values.damageTypes = effect.damageTypes;
  values.restoreLevel(effect.level);
}

void attack(const VLSEAttack& effect, SpecialEffectValues& values) {
  values.doesReplace = effect.doesReplaceDamage;
  restoreMultipliedFormula(effect, values);
  values.dice = effect.dice;
  values.equipment = effect.equipment;
  values.weaponCombinations = effect.weaponCombinations;
  values.restoreLevel(effect.level);
}

void equation(const quorin::VLSEEquation& effect, SpecialEffectValues& values) {
  values.name = effect.name;
  values.restoreLevel(effect.level);
  // Name and level are already back at this point, so an unlimited equation keeps both, while its
  // formula and dice are left alone.
  if (effect.isUnlimited) {
    values.points = -1;
    return;
  }
  restoreMultipliedFormula(effect, values);
  values.dice = effect.dice;
}

void feature(const VLSEFeatures& effect, SpecialEffectValues& values) {
  values.freeFeature = effect.feature;
  values.restoreLevel(effect.level);
}

void hitpoints(const quorin::VLSEHitpoints& effect, SpecialEffectValues& values) {
  restoreMultipliedFormula(effect, values);
  values.restoreLevel(effect.level);
}

void initiative(const quorin::VLSEInitiative& effect, SpecialEffectValues& values) {
  values.restoreLevel(effect.level);
  // The other sub-kinds bring back their level and nothing else.
  if (effect.type != Kind::flatBonus) return;
  values.points = effect.i1.value_or(0);
  restoreFormula(effect, values);
  restoreProficiency(effect.b5, effect.d5, values);
}

void language(const VLSELanguage& effect, SpecialEffectValues& values) {
  values.languages = effect.languages;
  values.restoreLevel(effect.level);
}

void passive(const quorin::VLSEPassiveScore& effect, SpecialEffectValues& values) {
  values.points = effect.i1.value_or(0);
  restoreFormula(effect, values);
  restoreProficiency(effect.b5, effect.d5, values);
  values.restoreLevel(effect.level);
}

void prerequisite(const VLSEPrerequisite& effect, SpecialEffectValues& values) {
  values.races = effect.races;
  values.subraces = effect.subraces;
  values.restoreLevel(effect.level);
  // The level asked for comes back on the page that chose it.
  if (effect.type == Kind::level && effect.prerequisiteLevel) {
    // This has to follow `restoreLevel`, which would otherwise overwrite the level asked for. With
    // a stored prerequisite of 5, a levelled feature gets `level` 5; any other gets `points` 5 and
    // keeps the level restored above.
    if (values.isLevelled()) values.level = *effect.prerequisiteLevel;
    if (!values.isLevelled()) values.points = *effect.prerequisiteLevel;
  }
}

void savingThrow(const quorin::VLSESavingThrow& effect, SpecialEffectValues& values) {
  // `i1` is read for a select and for a flat bonus, but a select leaves minimum, proficiency and
  // rounding at their earlier values.
  if (effect.type == Kind::select) values.points = effect.i1.value_or(0);
  if (effect.type == Kind::flatBonus) {
    values.points = effect.i1.value_or(0);
    values.minimum = effect.i2.value_or(0);
    restoreProficiency(effect.b5, effect.d5, values);
    values.roundsUp = effect.b7;
  }
  values.stats = effect.stats;
  restoreModifiers(effect.modifierStats, effect.m1Arr, values);
  values.restoreLevel(effect.level);
}

void selectionGroup(const VLSESelectionGroup& effect, SpecialEffectValues& values) {
  values.points = effect.i1.value_or(0);
  values.selectionGroup = effect.group;
  values.canSelectAny = effect.b1;
  values.groupType = effect.type;
  values.restoreLevel(effect.level);
}

void skill(const quorin::VLSESkill& effect, SpecialEffectValues& values) {
  if (effect.type == Kind::flatBonus) {
    values.points = effect.i1.value_or(0);
    // A skill keeps its minimum in `i3`, where the two saving throw kinds use `i2`.
    values.minimum = effect.i3.value_or(0);
    restoreProficiency(effect.b5, effect.d5, values);
    values.roundsUp = effect.b7;
    restoreModifiers(effect.modifierStats, effect.m1Arr, values);
  }
  if (effect.type == Kind::select) values.points = effect.i1.value_or(0);
  if (effect.type == Kind::select || effect.type == Kind::proficiency)
    values.proficiencyIndex = effect.proficiencyIndex.value_or(0);
  values.skills = effect.skills;
  values.restoreLevel(effect.level);
}

void speed(const quorin::VLSESpeed& effect, SpecialEffectValues& values) {
  // The speeds are copied as optionals without a default, so one that was not stored stays empty
  // and is not mistaken for a speed of 0.
  values.baseSpeed = effect.i1;
  values.bonusSpeed = effect.i2;
  values.sameAsSpeed = effect.s1;
  const std::string type = effect.speedType();
  // An effect that names no type leaves the earlier one standing, the base type in fresh values.
  if (!type.empty()) values.speedType = type;
  values.hasSpecialCircumstances = effect.hasSpecialCircumstances;
  values.specialCircumstancesNote = effect.specialCircumstancesNote;
  values.restoreLevel(effect.level);
}

void spells(const VLSESpells& effect, SpecialEffectValues& values) {
  // An absent count becomes 1 here, not 0.
  values.points = effect.i1.value_or(1);
  values.isCreatingCustomSpellList = effect.isCustom;
  values.customSpells = effect.customSpells;
  values.casters = effect.casters;
  values.spellLevels = effect.levels;
  values.schools = effect.schools;
  values.restoreLevel(effect.level);
}

void spellBonus(const quorin::VLSESpellBonus& effect, SpecialEffectValues& values) {
  restoreMultipliedFormula(effect, values);
  values.dice = effect.dice;
  values.restoreLevel(effect.level);
}

void featSelection(const VLSEFeatSelection& effect, SpecialEffectValues& values) {
  values.points = effect.i1.value_or(0);
  values.feats = effect.feats;
  values.isAnyFeat = effect.isAny;
  values.restoreLevel(effect.level);
}

} // namespace velmora::effect_refills
