/*
 * Turns one SpecialEffectValues, the choices made in the effect form, into a newly created effect
 * model. A builder picks its model by sub-kind or page, or has just one to make, then passes the
 * chosen values in. Formula effects share the template helpers, which call setters of the same
 * names on unrelated model types. Nothing is kept between calls, and the input is only read. A
 * null result means that a needed choice is missing or does not fit the effect, so callers must
 * test for it.
 */
#include "app/creators/special_effects/special_effect_builders.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <utility>

namespace velmora::effect_builders {

namespace {

using quorin::DnDFeatureGroupType;
using Kind = quorin::DnDSpecialEffectType;

// False when no sub-kind is chosen, because an empty optional equals no value; callers can compare
// without testing for presence first.
bool isSubKind(const SpecialEffectValues& values, Kind kind) {
  return values.subKind == kind;
}

// The steps of the shared formula; each model keeps its own setter names for the same parts.

template <class Model>
void setLevelTerms(Model& model, const SpecialEffectValues& values) {
  model.setClassLevel(values.classLevel, values.classLevelMultiplier);
  model.setCharacterLevel(values.characterLevel, values.characterLevelMultiplier);
}

// The branch is settled at compile time by whether the model has a modifierStats member, so a
// model needs only the setModifiers overload that its own branch calls. With two abilities chosen,
// the second branch hands over two multipliers, the first the whole table.
template <class Model>
void setModifiers(Model& model, const SpecialEffectValues& values) {
  // Effects that read six multipliers as a table by ability get the table, so that six chosen
  // abilities in any order keep their own multipliers; the others get one per chosen ability.
  if constexpr (requires { model.modifierStats; })
    model.setModifiers(values.modifierStats, values.multipliers);
  else
    model.setModifiers(values.modifierStats, values.modifierMultipliers());
}

template <class Model>
void setProficiencyAndRounding(Model& model, const SpecialEffectValues& values) {
  model.setProficiencyBonus(values.proficiencyBonus, values.proficiencyBonusMultiplier);
  model.setShouldRoundUp(values.roundsUp);
}

/// Modifiers, minimum, proficiency and rounding: what every formula after its base shares.
template <class Model>
void setFormulaTail(Model& model, const SpecialEffectValues& values) {
  setModifiers(model, values);
  model.setMinimum(values.minimum);
  setProficiencyAndRounding(model, values);
}

/// Base with multiplier, both level terms and the tail.
template <class Model>
std::shared_ptr<Model> withWholeFormula(std::shared_ptr<Model> model, const SpecialEffectValues& values) {
  model->setBase(values.points, values.baseMultiplier);
  setLevelTerms(*model, values);
  setFormulaTail(*model, values);
  return model;
}

/// A base without multiplier, both level terms and the tail.
template <class Model>
std::shared_ptr<Model> withPlainBase(std::shared_ptr<Model> model, const SpecialEffectValues& values) {
  model->setBase(values.points);
  setLevelTerms(*model, values);
  setFormulaTail(*model, values);
  return model;
}

/// The builder of the sub-kind from a table of sub-kinds; none for a sub-kind the table lacks.
template <class Model, std::size_t Count>
std::shared_ptr<Model>
bySubKind(const SpecialEffectValues& values,
          const std::array<std::pair<Kind::Case, std::shared_ptr<Model> (*)(const SpecialEffectValues&)>,
                           Count>& rows) {
  if (!values.subKind) return nullptr;
  // The first matching row wins and its result is returned as it stands, so a row may still answer
  // null: in skill, select without a proficiency index finds its row and yields nullptr.
  for (const auto& [kind, make] : rows)
    if (values.subKind->value() == kind) return make(values);
  return nullptr;
}

// A plain function pointer, so rows can be constexpr and hold functions or lambdas without
// captures; the rows therefore take the values as a parameter.
template <class Model>
using Maker = std::shared_ptr<Model> (*)(const SpecialEffectValues&);

// Serves advantage and disadvantage alike by handing the chosen sub-kind to the model. It
// dereferences the sub-kind unchecked, so it relies on being reached through bySubKind, which
// returns early when there is none. Points and formula parts are not read for a roll.
template <class Model>
std::shared_ptr<Model> rollOf(const SpecialEffectValues& values) {
  auto model = std::make_shared<Model>(*values.subKind);
  model->level = values.effectLevel();
  return model;
}

// The points go straight into i1 rather than through setBase, and the level terms are not passed
// on; only the tail follows.
template <class Model>
std::shared_ptr<Model> flatBonusOf(const SpecialEffectValues& values) {
  auto model = std::make_shared<Model>(Kind(Kind::flatBonus));
  model->level = values.effectLevel();
  model->i1 = values.points;
  setFormulaTail(*model, values);
  return model;
}

/// Concentration and death saving throws.
template <class Model>
std::shared_ptr<Model> specialSavingThrow(const SpecialEffectValues& values) {
  // Model and Count are written out because the nested braces give the compiler nothing to deduce
  // them from; a further row needs the 3 raised with it, or the call does not compile.
  return bySubKind<Model, 3>(values, {{{Kind::advantage, &rollOf<Model>},
                                       {Kind::disadvantage, &rollOf<Model>},
                                       {Kind::flatBonus, &flatBonusOf<Model>}}});
}

} // namespace

std::shared_ptr<quorin::VLSEHitpoints> hitpoints(const SpecialEffectValues& values) {
  return withWholeFormula(std::make_shared<quorin::VLSEHitpoints>(values.effectLevel()), values);
}

std::shared_ptr<quorin::VLSESpellAttackBonus> spellAttackBonus(const SpecialEffectValues& values) {
  return withWholeFormula(std::make_shared<quorin::VLSESpellAttackBonus>(values.effectLevel()), values);
}

std::shared_ptr<quorin::VLSESpellSaveDC> spellSaveDC(const SpecialEffectValues& values) {
  return withWholeFormula(std::make_shared<quorin::VLSESpellSaveDC>(values.effectLevel()), values);
}

std::shared_ptr<quorin::VLSECharges> charges(const SpecialEffectValues& values) {
  auto model = std::make_shared<quorin::VLSECharges>(values.effectLevel());
  // Points of -1 stand for unlimited and are caught before setBase, so they never enter the
  // formula as a number. The early return also skips level terms, modifiers, minimum, proficiency,
  // resting index and rounding, whatever the form holds. Points of 0 are an ordinary base and go
  // on to setBase.
  if (values.points == -1) {
    model->unlimited();
    return model;
  }
  model->setBase(values.points, values.baseMultiplier);
  setLevelTerms(*model, values);
  setModifiers(*model, values);
  model->setMinimum(values.minimum);
  model->setProficiencyBonus(values.proficiencyBonus, values.proficiencyBonusMultiplier);
  model->setRestingIndex(values.restingIndex);
  model->setShouldRoundUp(values.roundsUp);
  return model;
}

std::shared_ptr<quorin::VLSEEquation> equation(const SpecialEffectValues& values) {
  auto model = std::make_shared<quorin::VLSEEquation>(values.name, values.effectLevel());
  // As in charges, -1 leaves early. Name and level are already in place through the constructor,
  // but chosen dice are not passed on, since setDice comes after the return.
  if (values.points == -1) {
    model->unlimited();
    return model;
  }
  model->setBase(values.points, values.baseMultiplier);
  model->setDice(values.dice);
  setLevelTerms(*model, values);
  setFormulaTail(*model, values);
  return model;
}

// The passive scores take the base without a multiplier, so a baseMultiplier in the values has no
// effect on them.
std::shared_ptr<quorin::VLSEPassiveInsight> passiveInsight(const SpecialEffectValues& values) {
  return withPlainBase(std::make_shared<quorin::VLSEPassiveInsight>(values.effectLevel()), values);
}

std::shared_ptr<quorin::VLSEPassiveInvestigation> passiveInvestigation(const SpecialEffectValues& values) {
  return withPlainBase(std::make_shared<quorin::VLSEPassiveInvestigation>(values.effectLevel()), values);
}

std::shared_ptr<quorin::VLSEPassivePerception> passivePerception(const SpecialEffectValues& values) {
  return withPlainBase(std::make_shared<quorin::VLSEPassivePerception>(values.effectLevel()), values);
}

std::shared_ptr<quorin::VLSEInitiative> initiative(const SpecialEffectValues& values) {
  auto model = std::make_shared<quorin::VLSEInitiative>(values.effectLevel());
  // A roll sub-kind ends here, before any formula step, so points or modifiers left over in the
  // form do not reach the model.
  if (isSubKind(values, Kind::advantage)) {
    model->setAdvantage();
    return model;
  }
  if (isSubKind(values, Kind::disadvantage)) {
    model->setDisadvantage();
    return model;
  }
  if (!isSubKind(values, Kind::flatBonus)) return nullptr;
  model->setFlatBonus();
  return withPlainBase(model, values);
}

// Both factories already receive the modifiers, with one multiplier per chosen ability. The steps
// afterwards therefore add only level terms, minimum, proficiency and rounding; setFormulaTail
// would pass the modifiers a second time.
std::shared_ptr<quorin::VLSEArmorClass> armorClass(const SpecialEffectValues& values) {
  std::shared_ptr<quorin::VLSEArmorClass> model;
  if (isSubKind(values, Kind::unarmoredDefense))
    model = quorin::VLSEArmorClass::base(values.points, values.modifierStats, values.modifierMultipliers(),
                                         values.effectLevel(), values.hasSpecialCircumstances,
                                         values.specialCircumstancesNote);
  if (isSubKind(values, Kind::flatBonus))
    model = quorin::VLSEArmorClass::bonus(values.points, values.modifierStats, values.modifierMultipliers(),
                                          values.effectLevel(), values.hasSpecialCircumstances,
                                          values.specialCircumstancesNote);
  // Still empty when the sub-kind is absent or neither of the two; without this return the next
  // call would dereference a null pointer.
  if (!model) return nullptr;
  setLevelTerms(*model, values);
  model->setMinimum(values.minimum);
  setProficiencyAndRounding(*model, values);
  return model;
}

std::shared_ptr<quorin::VLSEConcentration> concentration(const SpecialEffectValues& values) {
  return specialSavingThrow<quorin::VLSEConcentration>(values);
}

std::shared_ptr<quorin::VLSEDeathSavingThrows> deathSavingThrows(const SpecialEffectValues& values) {
  return specialSavingThrow<quorin::VLSEDeathSavingThrows>(values);
}

std::shared_ptr<quorin::VLSESavingThrow> savingThrow(const SpecialEffectValues& chosen) {
  using Save = quorin::VLSESavingThrow;
  // Only the flat bonus row goes on to the formula tail, and it leaves out the level terms. Select
  // also reads points, but hands them to its factory alone; the last three rows do not read points
  // at all.
  constexpr auto rows = std::to_array<std::pair<Kind::Case, Maker<Save>>>({
      {Kind::flatBonus,
       [](const SpecialEffectValues& values) {
         auto model = Save::bonus(values.points, values.stats, values.effectLevel());
         setFormulaTail(*model, values);
         return model;
       }},
      {Kind::select,
       [](const SpecialEffectValues& values) {
         return Save::pick(values.points, values.stats, values.effectLevel());
       }},
      {Kind::proficiency,
       [](const SpecialEffectValues& values) {
         return Save::proficiencyStats(values.stats, values.effectLevel());
       }},
      {Kind::advantage,
       [](const SpecialEffectValues& values) {
         return Save::isAdvantage(true, values.stats, values.effectLevel());
       }},
      {Kind::disadvantage,
       [](const SpecialEffectValues&
              values) { return Save::isAdvantage(false, values.stats, values.effectLevel()); }},
  });
  return bySubKind(chosen, rows);
}

std::shared_ptr<quorin::VLSESkill> skill(const SpecialEffectValues& chosen) {
  using Skill = quorin::VLSESkill;
  constexpr auto rows = std::to_array<std::pair<Kind::Case, Maker<Skill>>>({
      {Kind::flatBonus,
       [](const SpecialEffectValues& values) {
         auto model = Skill::bonus(values.points, values.skills, values.effectLevel());
         setFormulaTail(*model, values);
         return model;
       }},
      {Kind::select,
       [](const SpecialEffectValues& values) -> std::shared_ptr<Skill> {
         // The index is dereferenced in the next line, so its absence has to end the row here. The
         // lambda's return type is spelled out because nullptr and a shared_ptr would otherwise
         // deduce to two different types.
         if (!values.proficiencyIndex) return nullptr;
         return Skill::pick(values.points, *values.proficiencyIndex, values.skills, values.effectLevel());
       }},
      {Kind::proficiency,
       [](const SpecialEffectValues& values) -> std::
                                                 shared_ptr<Skill> {
                                                   if (!values.proficiencyIndex) return nullptr;
                                                   return Skill::proficiency(*values.proficiencyIndex,
                                                                             values.skills,
                                                                             values.effectLevel());
                                                 }},
      {Kind::advantage,
       [](const SpecialEffectValues&
              values) { return Skill::isAdvantage(true, values.skills, values.effectLevel()); }},
      {Kind::disadvantage,
       [](const SpecialEffectValues&
              values) { return Skill::isAdvantage(false, values.skills, values.effectLevel()); }},
  });
  return bySubKind(chosen, rows);
}

std::shared_ptr<quorin::VLSEAbilityScore> abilityScore(const SpecialEffectValues& chosen) {
  using Score = quorin::VLSEAbilityScore;
  // No row runs a formula step, so modifiers, level terms, proficiency and rounding are not read.
  // The minimum and maximum rows take their number from points, not from the minimum field: points
  // 20 under maximum goes to maximumScore as 20.
  constexpr auto rows = std::to_array<std::pair<Kind::Case, Maker<Score>>>({
      {Kind::flatBonus,
       [](const SpecialEffectValues& values) {
         return Score::bonus(values.points, values.stats, values.effectLevel());
       }},
      {Kind::checkBonus,
       [](const SpecialEffectValues& values) {
         return Score::checkBonus(values.points, values.stats, values.effectLevel());
       }},
      {Kind::proficiency,
       [](const SpecialEffectValues& values) {
         // The first argument is a constant 1, so the points in the values have no influence on
         // this row.
         return Score::proficiency(1, values.stats, values.effectLevel());
       }},
      {Kind::distributePoints,
       [](const SpecialEffectValues& values) {
         return Score::distributePoints(values.points, values.stats, values.numberOfStats,
                                        values.effectLevel());
       }},
      {Kind::advantage,
       [](const SpecialEffectValues&
              values) { return Score::isAdvantage(true, values.stats, values.effectLevel()); }},
      {Kind::disadvantage,
       [](const SpecialEffectValues&
              values) { return Score::isAdvantage(false, values.stats, values.effectLevel()); }},
      {Kind::minimum,
       [](const SpecialEffectValues&
              values) { return Score::minimumScore(values.points, values.stats, values.effectLevel()); }},
      {Kind::maximum,
       [](const SpecialEffectValues&
              values) { return Score::maximumScore(values.points, values.stats, values.effectLevel()); }},
  });
  return bySubKind(chosen, rows);
}

std::shared_ptr<quorin::VLSEConditions> conditions(const SpecialEffectValues& chosen) {
  using Effect = quorin::VLSEConditions;
  // The row decides which list is read: the first five, up to conditionImmunity, pass conditions,
  // while resistance, vulnerability and immunity pass damageTypes. Keep the two immunities apart,
  // since conditions selected under immunity are ignored.
  constexpr auto rows = std::to_array<std::pair<Kind::Case, Maker<Effect>>>({
      {Kind::advantage,
       [](const SpecialEffectValues& values) {
         return Effect::advantageAgainst(values.conditions, values.effectLevel());
       }},
      {Kind::disadvantage,
       [](const SpecialEffectValues& values) {
         return Effect::disadvantageAgainst(values.conditions, values.effectLevel());
       }},
      {Kind::apply,
       [](const SpecialEffectValues& values) {
         return Effect::apply(values.conditions, values.effectLevel());
       }},
      {Kind::remove,
       [](const SpecialEffectValues& values) {
         return Effect::remove(values.conditions, values.effectLevel());
       }},
      {Kind::conditionImmunity,
       [](const SpecialEffectValues&
              values) { return Effect::conditionImmunity(values.conditions, values.effectLevel()); }},
      {Kind::resistance,
       [](const SpecialEffectValues&
              values) { return Effect::damageResistance(values.damageTypes, values.effectLevel()); }},
      {Kind::vulnerability,
       [](const SpecialEffectValues&
              values) { return Effect::damageVulnerability(values.damageTypes, values.effectLevel()); }},
      {Kind::immunity,
       [](const SpecialEffectValues&
              values) { return Effect::damageImmunity(values.damageTypes, values.effectLevel()); }},
  });
  return bySubKind(chosen, rows);
}

std::shared_ptr<quorin::VLSESpeed> speed(const SpecialEffectValues& values) {
  if (!values.subKind) return nullptr;
  // When sameAsSpeed is set it takes precedence, and baseSpeed and bonusSpeed are not read. This
  // path takes any sub-kind, while the table below accepts only its six.
  if (values.sameAsSpeed)
    return std::make_shared<quorin::VLSESpeed>(*values.subKind, *values.sameAsSpeed, values.effectLevel(),
                                               values.hasSpecialCircumstances,
                                               values.specialCircumstancesNote);
  using Speed = quorin::VLSESpeed;
  using Factory = std::shared_ptr<Speed> (*)(std::optional<std::int64_t>, std::optional<std::int64_t>,
                                             std::optional<std::int64_t>, bool, std::optional<std::string>);
  // These factories take five separate arguments instead of the values, so bySubKind cannot use
  // the table and the loop below repeats its first-match search. Sub-kind fly with a base of 60
  // calls Speed::fly with 60 first.
  constexpr auto rows = std::to_array<std::pair<Kind::Case, Factory>>({
      {Kind::speed, &Speed::speed},
      {Kind::swim, &Speed::swim},
      {Kind::fly, &Speed::fly},
      {Kind::burrow, &Speed::burrow},
      {Kind::climb, &Speed::climb},
      {Kind::hover, &Speed::hover},
  });
  for (const auto& [kind, make] : rows)
    if (values.subKind->value() == kind)
      return make(values.baseSpeed, values.bonusSpeed, values.effectLevel(), values.hasSpecialCircumstances,
                  values.specialCircumstancesNote);
  return nullptr;
}

std::shared_ptr<VLSELanguage> language(const SpecialEffectValues& values) {
  return std::make_shared<VLSELanguage>(values.effectLevel(), values.languages);
}

std::shared_ptr<VLSEFeatures> feature(const SpecialEffectValues& values) {
  if (!values.freeFeature) return nullptr;
  return std::make_shared<VLSEFeatures>(values.effectLevel(), values.freeFeature, std::nullopt);
}

std::shared_ptr<VLSESpells> spells(const SpecialEffectValues& values) {
  const bool expanded = isSubKind(values, Kind::expandedSpellList);
  if (!expanded && !isSubKind(values, Kind::select)) return nullptr;
  // Expanded works from customSpells and leaves i1 unset. Select sets i1 and reads either
  // customSpells or the three filters, never both: with points 2 and no custom list, the model
  // gets casters, schools, levels and i1 = 2.
  const bool fromOwnList = expanded || values.isCreatingCustomSpellList;
  auto model = std::make_shared<VLSESpells>(fromOwnList);
  model->type = values.subKind;
  model->level = values.effectLevel();
  if (fromOwnList) model->customSpells = values.customSpells;
  if (!fromOwnList) {
    model->casters = values.casters;
    model->schools = values.schools;
    model->levels = values.spellLevels;
  }
  if (!expanded) model->i1 = values.points;
  return model;
}

// For a level prerequisite, a levelled feature with level 5 and points 3 gives prerequisiteLevel
// 5; for any other feature the same values give 3.
std::shared_ptr<VLSEPrerequisite> prerequisite(const SpecialEffectValues& values) {
  if (!values.subKind) return nullptr;
  auto model = std::make_shared<VLSEPrerequisite>(*values.subKind, values.effectLevel());
  model->races = values.races;
  model->subraces = values.subraces;
  // The level asked for is the one the form offers for it: the level page of a levelled feature,
  // the points page of any other.
  if (isSubKind(values, Kind::level))
    model->prerequisiteLevel = values.isLevelled() ? values.level : values.points;
  // Asked last, once races, subraces and level are filled in; a model that fails is dropped and
  // the caller gets null.
  return model->isValid() ? model : nullptr;
}

std::shared_ptr<VLSESelectionGroup> selectionGroup(const SpecialEffectValues& values) {
  const DnDFeatureGroupType type = values.groupType;
  const auto level = values.effectLevel();
  std::shared_ptr<VLSESelectionGroup> model;
  // Custom and simple groups cannot be built without a group, and b1 is true for them whatever
  // canSelectAny says.
  if (type == DnDFeatureGroupType::custom || type == DnDFeatureGroupType::simple) {
    if (!values.selectionGroup) return nullptr;
    model = std::make_shared<VLSESelectionGroup>(type, level);
    model->b1 = true;
    model->group = values.selectionGroup;
  } else if (VLSESelectionGroup::choosesFromAllOrGroup(type)) {
    model = std::make_shared<VLSESelectionGroup>(type, level);
    // Here canSelectAny decides. When true, the group is left out even if the values hold one;
    // when false, it is assigned without a presence test, and hasEnoughOptions has the last word.
    model->b1 = values.canSelectAny;
    if (!values.canSelectAny) model->group = values.selectionGroup;
  } else {
    return nullptr;
  }
  // Filled in before hasEnoughOptions is asked, so that the check sees the complete model.
  model->i1 = values.points;
  return model->hasEnoughOptions() ? model : nullptr;
}

std::shared_ptr<VLSEEquipmentProficiency> equipmentProficiency(const SpecialEffectValues& values) {
  if (!values.kind) return nullptr;
  std::shared_ptr<VLSEEquipmentProficiency> model;
  const auto level = values.effectLevel();
  if (*values.kind == CFPages::armorProficiency) {
    model = std::make_shared<VLSEEquipmentProficiency>(Kind(Kind::armor), level);
    model->armorTypeFlags = values.armorTypes;
  } else if (*values.kind == CFPages::weaponProficiency) {
    model = std::make_shared<VLSEEquipmentProficiency>(Kind(Kind::weapon), level);
    model->weaponCombinations = values.weaponCombinations;
  } else if (*values.kind == CFPages::toolProficiency) {
    // The tool page adds nothing of its own; the equipment set below for all three pages is what
    // it passes on.
    model = std::make_shared<VLSEEquipmentProficiency>(Kind(Kind::tool), level);
  } else {
    return nullptr;
  }
  model->equipment = values.equipment;
  return model;
}

std::shared_ptr<VLSEAttack> attack(const SpecialEffectValues& values) {
  if (!values.kind) return nullptr;
  std::shared_ptr<VLSEAttack> model;
  if (*values.kind == CFPages::damage) {
    model = VLSEAttack::damage(values.effectLevel());
    model->doesReplaceDamage = values.doesReplace;
  } else if (*values.kind == CFPages::toHit) {
    model = VLSEAttack::toHit(values.effectLevel());
  } else {
    return nullptr;
  }
  model->weaponCombinations = values.weaponCombinations;
  model->equipment = values.equipment;
  // Negative points mean no base: i1 and d1 then stay as the factory left them. Points 0 count as
  // a base and store i1 = 0 together with baseMultiplier. Dice, level terms and the rest follow in
  // both cases.
  if (values.points >= 0) {
    model->i1 = values.points;
    model->d1 = values.baseMultiplier;
  }
  model->dice = values.dice;
  setLevelTerms(*model, values);
  model->setModifiers(values.modifierStats, values.modifierMultipliers());
  model->setMinimum(values.minimum);
  model->b7 = values.roundsUp;
  model->b5 = values.proficiencyBonus;
  // The multiplier is stored only with the bonus switched on: a multiplier of 2 with
  // proficiencyBonus false leaves d5 empty.
  model->d5 = values.proficiencyBonus ? std::optional(values.proficiencyBonusMultiplier) : std::nullopt;
  return model;
}

// Checks no choice and never returns null; the feats are passed on even when isAnyFeat is true.
std::shared_ptr<VLSEFeatSelection> featSelection(const SpecialEffectValues& values) {
  return std::make_shared<VLSEFeatSelection>(values.effectLevel(), values.points, values.feats,
                                             values.isAnyFeat);
}

} // namespace velmora::effect_builders
