/*
 * Holds the table that ties each effect kind to the functions for building, checking, refilling
 * and handing over its effect. Typed function pointers go into a template that hides the model
 * class behind callables working on one variant, so callers can treat all kinds alike. Control
 * normally starts with a lookup by kind, after which the row's functions are used; refill and
 * handover confirm that the variant holds the row's own class before they touch it. The readable
 * text and the level need no row, as they are read straight from the variant.
 */
#include "app/creators/special_effects/special_effect_kinds.h"

#include "app/creators/special_effects/special_effect_builders.h"
#include "app/creators/special_effects/special_effect_checks.h"
#include "app/creators/special_effects/special_effect_refills.h"

#include <algorithm>

namespace velmora {

namespace {

// The three aliases spell out the pointer types that a row's functions must have, so a builder,
// refill or operation for the wrong model fails to compile.
template <class Model>
using Builder = std::shared_ptr<Model> (*)(const SpecialEffectValues&);
template <class Model, class Stored>
using Refill = void (*)(const Stored&, SpecialEffectValues&);
// A pointer to a member function: it has no object of its own and gets its receiver at handover.
template <class Model>
using Operation = void (SpecialEffectsCreationDelegate::*)(std::shared_ptr<Model>);

/// The row of a kind whose effects are `Model`s: its builder, check, refill and receiver operation.
/// `Stored` is the class the refill reads, `Model` or a base it shares with its siblings.
template <class Model, class Stored = Model>
SpecialEffectKindRow kindRow(CFPages kind, Builder<Model> build, effect_checks::Check check,
                             Refill<Model, Stored> refill, Operation<Model> operation) {
  // Initialisation goes by member position, so the check must stay third; the three empty
  // callables are assigned below.
  SpecialEffectKindRow row{kind, {}, check, {}, {}};
  // The function pointer is captured by value because the parameter is gone once the row is
  // returned. The same holds for the other two lambdas.
  row.build = [build](const SpecialEffectValues& values) -> std::optional<SpecialEffectModel> {
    // Turns an empty pointer into an empty optional, so a model that comes out of a row's build is
    // never null.
    if (auto effect = build(values)) return SpecialEffectModel(std::move(effect));
    return std::nullopt;
  };
  row.refill = [refill](const SpecialEffectModel& effect, SpecialEffectValues& values) {
    // get_if gives a null pointer when the variant holds another class, so a mismatched effect
    // ends in false instead of an exception.
    const auto* held = std::get_if<std::shared_ptr<Model>>(&effect);
    // Two separate tests: the variant may hold a different class, or the right class with an empty
    // pointer. Either way the values stay as they were.
    if (held == nullptr || !*held) return false;
    // Converts to the base class where Stored is a base, which is how one refill serves several
    // sibling models.
    refill(**held, values);
    return true;
  };
  row.handOver = [operation](SpecialEffectsCreationDelegate& receiver, const SpecialEffectModel& effect) {
    // Same guard as in the refill: false means the receiver was not called.
    const auto* held = std::get_if<std::shared_ptr<Model>>(&effect);
    if (held == nullptr || !*held) return false;
    (receiver.*operation)(*held);
    return true;
  };
  return row;
}

using D = SpecialEffectsCreationDelegate;
namespace build = effect_builders;
namespace check = effect_checks;
namespace refill = effect_refills;

} // namespace

// Rows that share a refill through a base class name both template arguments; the rest let them be
// deduced. Armor, tool and weapon proficiency share a model class, as do damage and to-hit, so the
// kind cannot be told from the model alone and must be known to choose a row.
const std::vector<SpecialEffectKindRow>& specialEffectKindRows() {
  using quorin::VLSEPassiveScore;
  using quorin::VLSESpecialSavingThrow;
  using quorin::VLSESpellBonus;
  // Built once, on the first call, and constant afterwards. Each kind appears in one row; with a
  // duplicate, the lookup would find only the first.
  static const std::vector<SpecialEffectKindRow> rows = {
      kindRow(CFPages::abilityScores, &build::abilityScore, &check::abilityScores, &refill::abilityScore,
              &D::addAbilityScoreEffect),
      kindRow(CFPages::armorClass, &build::armorClass, &check::none, &refill::armorClass,
              &D::addArmorClassEffect),
      kindRow(CFPages::armorProficiency, &build::equipmentProficiency, &check::equipmentProficiency,
              &refill::equipmentProficiency, &D::addEquipmentProficiencyEffect),
      kindRow(CFPages::charges, &build::charges, &check::none, &refill::charges, &D::addChargesEffect),
      kindRow<quorin::VLSEConcentration, VLSESpecialSavingThrow>(
          CFPages::concentration, &build::concentration, &check::concentration, &refill::specialSavingThrow,
          &D::addConcentrationEffect),
      kindRow(CFPages::conditions, &build::conditions, &check::conditions, &refill::conditions,
              &D::addConditionsEffect),
      kindRow(CFPages::damage, &build::attack, &check::attack, &refill::attack, &D::addDamageEffect),
      kindRow<quorin::VLSEDeathSavingThrows, VLSESpecialSavingThrow>(
          CFPages::deathSavingThrows, &build::deathSavingThrows, &check::none, &refill::specialSavingThrow,
          &D::addDeathSavingThrowEffect),
      kindRow(CFPages::equations, &build::equation, &check::equation, &refill::equation,
              &D::addEquationEffect),
      kindRow(CFPages::features, &build::feature, &check::feature, &refill::feature, &D::addFeatureEffect),
      kindRow(CFPages::hitpoints, &build::hitpoints, &check::none, &refill::hitpoints,
              &D::addHitpointsEffect),
      kindRow(CFPages::initiative, &build::initiative, &check::none, &refill::initiative,
              &D::addInitiativeEffect),
      kindRow(CFPages::languages, &build::language, &check::languages, &refill::language,
              &D::addLanguageEffect),
      kindRow<quorin::VLSEPassiveInsight, VLSEPassiveScore>(CFPages::passiveInsight, &build::passiveInsight,
                                                            &check::none, &refill::passive,
                                                            &D::addPassiveInsightEffect),
      kindRow<quorin::VLSEPassiveInvestigation, VLSEPassiveScore>(
          CFPages::passiveInvestigation, &build::passiveInvestigation, &check::none, &refill::passive,
          &D::addPassiveInvestigationEffect),
      kindRow<quorin::VLSEPassivePerception, VLSEPassiveScore>(
          CFPages::passivePerception, &build::passivePerception, &check::none, &refill::passive,
          &D::addPassivePerceptionEffect),
      kindRow(CFPages::prerequisite, &build::prerequisite, &check::prerequisite, &refill::prerequisite,
              &D::addPrerequisiteEffect),
      kindRow(CFPages::savingThrows, &build::savingThrow, &check::savingThrows, &refill::savingThrow,
              &D::addSavingThrowEffect),
      kindRow(CFPages::selectionGroup, &build::selectionGroup, &check::selectionGroup,
              &refill::selectionGroup, &D::addSelectionGroupEffect),
      kindRow(CFPages::skills, &build::skill, &check::skills, &refill::skill, &D::addSkillEffect),
      kindRow(CFPages::speed, &build::speed, &check::speed, &refill::speed, &D::addSpeedEffect),
      kindRow(CFPages::spells, &build::spells, &check::spells, &refill::spells, &D::addSpellsEffect),
      kindRow<quorin::VLSESpellAttackBonus, VLSESpellBonus>(
          CFPages::spellAttackBonus, &build::spellAttackBonus, &check::none, &refill::spellBonus,
          &D::addSpellAttackBonusEffect),
      kindRow<quorin::VLSESpellSaveDC, VLSESpellBonus>(CFPages::spellSaveDC, &build::spellSaveDC,
                                                       &check::none, &refill::spellBonus,
                                                       &D::addSpellSaveDCEffect),
      kindRow(CFPages::toolProficiency, &build::equipmentProficiency, &check::equipmentProficiency,
              &refill::equipmentProficiency, &D::addEquipmentProficiencyEffect),
      kindRow(CFPages::toHit, &build::attack, &check::attack, &refill::attack, &D::addToHitEffect),
      kindRow(CFPages::weaponProficiency, &build::equipmentProficiency, &check::equipmentProficiency,
              &refill::equipmentProficiency, &D::addEquipmentProficiencyEffect),
      kindRow(CFPages::featSelection, &build::featSelection, &check::featSelection, &refill::featSelection,
              &D::addFeatSelectionEffect),
  };
  return rows;
}

// Returns null for a kind without a row, so callers must test the result. A pointer that is found
// stays valid, because it refers to an element of the static table and not to a copy.
const SpecialEffectKindRow* specialEffectKindRow(CFPages kind) {
  const auto& rows = specialEffectKindRows();
  const auto found =
      std::find_if(rows.begin(), rows.end(), [kind](const auto& row) { return row.kind == kind; });
  return found != rows.end() ? &*found : nullptr;
}

// The generic lambda is compiled for every class in the variant, so each needs a readable()
// method. An empty pointer gives the text "error".
std::string specialEffectReadable(const SpecialEffectModel& effect) {
  return std::visit([](const auto& held) { return held ? held->readable() : std::string("error"); }, effect);
}

// Empty both when the pointer is null and when the effect itself has no level, so the two cases
// look the same to the caller.
std::optional<std::int64_t> specialEffectLevel(const SpecialEffectModel& effect) {
  return std::visit([](const auto& held) { return held ? held->level : std::nullopt; }, effect);
}

} // namespace velmora
