/*
 * Rebuilds a feature's effects record from a block of models. replaceSpecialEffects puts a fresh
 * record on the feature and looks up each listed page in a table, whose writers copy that page's
 * part of the block into the record. List pages go through shared helpers that empty the list,
 * convert each model and link the result. Some of them first number the models by level group,
 * while choices and tables have helpers of their own. A converter answers null for a model it
 * refuses, and the helpers then skip that model.
 */
#include "app/universal/stored_effects/feature_special_effects.h"

#include "app/store/core_data_stack.h"
#include "app/store/stored_numbers.h"
#include "app/store/view_context.h"
#include "app/universal/stored_effects/linked_effect_writers.h"
#include "app/universal/stored_effects/rule_effect_writers.h"
#include "platform/store/object_context.h"

#include <algorithm>
#include <iterator>

namespace velmora {

using quorin::DnDSpecialEffectType;

namespace {

using SpecialEffectsBlock = FeatureEffectBlock;
using StoredList = std::vector<CustomPNSpecialEffectObject*> (CustomPEffects::*)() const;
using AddToList = platform::foundation::Status (CustomPEffects::*)(CustomPNSpecialEffectObject*);

template <class Stored>
void specialEffectsDeleteAll(const std::vector<Stored*>& records) {
  // The getters behind StoredList return their vector by value, so deleting a record does not
  // change the vector being walked, even if the relationship it came from shrinks.
  for (Stored* record : records)
    platform::foundation::checkSucceeded(viewContext().deleteObject(record), "dropping a new effect record");
}

/// Converts the models in order and links what comes back; a refused model is skipped.
template <class Effect, class Convert>
void writeModels(CustomPEffects& effects, AddToList add, const SharedEffects<Effect>& models,
                 Convert convert) {
  // A model is left out in two cases: its pointer is null, or the converter returns null. The rest
  // are linked in the order of the list.
  for (const auto& model : models)
    if (model)
      if (CustomPNSpecialEffectObject* record = convert(*model))
        platform::foundation::checkSucceeded((effects.*add)(record),
                                             "a clamped value or link of a new effect record");
}

/// The page's list starts afresh: what an earlier mention of the same page wrote goes.
template <class Effect, class Convert>
void replaceList(CustomPEffects& effects, StoredList list, AddToList add, const SharedEffects<Effect>& models,
                 Convert convert) {
  // For pages hitpoints, toggle, hitpoints the second visit deletes the records of the first and
  // writes them again, so one model ends as one record and not two.
  specialEffectsDeleteAll((effects.*list)());
  writeModels(effects, add, models, convert);
}

/// Numbers each model by the position of its level among the levels present (no level counts as
/// 0), then writes them group after group.
template <class Effect, class Convert>
void replaceNumberedList(CustomPEffects& effects, StoredList list, AddToList add,
                         const SharedEffects<Effect>& models, std::optional<std::int64_t> Effect::*number,
                         Convert convert) {
  specialEffectsDeleteAll((effects.*list)());
  std::int64_t group = 0;
  // Models at levels 4, none and 1 fall into the groups 0, 1 and 4, which get the numbers 0, 1 and
  // 2. The number is the position of the level, so level 4 is stored with 2 here.
  for (auto& [level, members] : quorin::groupSpecialEffectsByLevel(models)) {
    // The number must be on the model before writeModels runs, because the converter is handed
    // nothing but the model. The models are shared, so the caller sees the number as well, even on
    // a model that is then refused.
    for (const auto& model : members)
      if (model) (*model).*number = group;
    writeModels(effects, add, members, convert);
    // The count moves on for each group, including one whose models were all refused, so the
    // stored numbers match the ones left on the models.
    ++group;
  }
}

// A choice without a level sorts together with level 0, ahead of level 1.
std::int64_t specialEffectsLevelKey(const VLSESelectionGroup& selection) {
  return selection.level.value_or(0);
}

/// Choices sorted by the display name of their kind, each run of one kind by level, and numbered
/// by their position within the run.
void replaceSelections(CustomPEffects& effects, const SharedEffects<VLSESelectionGroup>& models) {
  specialEffectsDeleteAll(effects.selections());
  SharedEffects<VLSESelectionGroup> sorted;
  // Null pointers are dropped before sorting because the comparisons below dereference the models.
  // The pointers are copied, so the caller's list keeps its own order.
  std::copy_if(models.begin(), models.end(), std::back_inserter(sorted),
               [](const auto& model) { return model; });
  // Sorting by display name brings the choices of one kind next to each other, which the cutting
  // into runs below depends on.
  std::stable_sort(sorted.begin(), sorted.end(),
                   [](const auto& lhs, const auto& rhs) { return lhs->type.proper() < rhs->type.proper(); });
  for (auto run = sorted.begin(); run != sorted.end();) {
    // A run ends at the first choice of a different kind, or at the end of the list.
    const auto end =
        std::find_if(run, sorted.end(), [&](const auto& model) { return model->type != (*run)->type; });
    // The sort is stable, so choices of the same kind and level stay in the order the caller gave
    // them.
    std::stable_sort(run, end, [](const auto& lhs, const auto& rhs) {
      return specialEffectsLevelKey(*lhs) < specialEffectsLevelKey(*rhs);
    });
    // The count starts again for each run. Choices of one kind at levels 2, 1 and none are stored
    // with the positions 2, 1 and 0, and the first choice of the next kind gets 0 again.
    std::int64_t position = 0;
    for (auto member = run; member != end; ++member) {
      CustomPNSpecialEffectObject* record = storedEffect(**member);
      // A refused choice is skipped before the count moves, so the positions within a run have no
      // gaps.
      if (record == nullptr) continue;
      // The position is set on the record after conversion, so it replaces whatever the converter
      // left in i2. Unlike the numbered lists, the caller's model is not changed.
      platform::foundation::checkSucceeded(record->setI2(position++),
                                           "a clamped value or link of a new effect record");
      platform::foundation::checkSucceeded(effects.addToSelections(record),
                                           "a clamped value or link of a new effect record");
    }
    run = end;
  }
}

// Tables are kept as CDMSInformationTable records and not as generic effect records, so the member
// pointer types used by replaceList do not fit them.
void replaceTables(CustomPEffects& effects, const SharedEffects<quorin::VLSETable>& models) {
  specialEffectsDeleteAll(effects.tables());
  for (const auto& model : models)
    if (model)
      if (CDMSInformationTable* table = storedTable(*model))
        platform::foundation::checkSucceeded(effects.addToTables(table),
                                             "a clamped value or link of a new effect record");
}

// storedEffect is overloaded, and an overloaded name cannot be passed as a template argument by
// itself. The generic lambda lets the overload be chosen by the model type of each list.
const auto kStored = [](const auto& model) { return storedEffect(model); };
// Serves both the concentration and the death saving throw page, whose models both convert to this
// parameter type, and passes the three effect kinds on to storedEffect.
const auto kCheckBonus = [](const quorin::VLSESpecialSavingThrow& model) {
  return storedEffect(model, {DnDSpecialEffectType::flatBonus, DnDSpecialEffectType::advantage,
                              DnDSpecialEffectType::disadvantage});
};

using E = CustomPEffects;
using WritePage = void (*)(E&, const SpecialEffectsBlock&);

// Pairs a page with its writer. The lambdas in the table capture nothing, so they convert to plain
// function pointers and the table can be constexpr.
struct PageWriter {
  CFPages::Case page;
  WritePage write;
};

// One row per page that acts; every other page of the creator is skipped.
constexpr PageWriter kPageWriters[] = {
    {CFPages::abilityScores,
     [](E& e, const SpecialEffectsBlock& b) {
       // The member pointer names the field that receives the group number. It is i3 for ability
       // scores and saving throws, and i2 for features, skills and spells.
       replaceNumberedList(e, &E::abilityScores, &E::addToAbilityScores, b.abilityScores,
                           &quorin::VLSEAbilityScore::i3, kStored);
     }},
    {CFPages::armorClass,
     [](E& e, const SpecialEffectsBlock& b) {
       replaceList(e, &E::armorClasses, &E::addToArmorClasses, b.armorClasses, kStored);
     }},
    {CFPages::armorProficiency,
     [](E& e, const SpecialEffectsBlock& b) {
       // Armor, tool and weapon proficiencies share one model type, so overload resolution could
       // not tell them apart and each row names its converter. The damage and to-hit rows do the
       // same for their shared attack model.
       replaceList(e, &E::armorProficiencies, &E::addToArmorProficiencies, b.armorProficiencies,
                   storedEffectArmorProficiency);
     }},
    {CFPages::charges,
     [](E& e, const SpecialEffectsBlock& b) {
       replaceList(e, &E::charges, &E::addToCharges, b.charges, kStored);
     }},
    {CFPages::concentration,
     [](E& e, const SpecialEffectsBlock& b) {
       replaceList(e, &E::concentrations, &E::addToConcentrations, b.concentrations, kCheckBonus);
     }},
    {CFPages::conditions,
     [](E& e, const SpecialEffectsBlock& b) {
       // The conditions page fills the record's resistances list, so a reader has to look for its
       // effects there.
       replaceList(e, &E::resistances, &E::addToResistances, b.conditions, kStored);
     }},
    {CFPages::damage,
     [](E& e, const SpecialEffectsBlock& b) {
       replaceList(e, &E::damage, &E::addToDamage, b.damage, storedEffectDamage);
     }},
    {CFPages::deathSavingThrows,
     [](E& e, const SpecialEffectsBlock& b) {
       replaceList(e, &E::deathSavingThrows, &E::addToDeathSavingThrows, b.deathSavingThrows, kCheckBonus);
     }},
    {CFPages::duration,
     [](E& e, const SpecialEffectsBlock& b) {
       // This is a single attribute and not a list, so there is nothing to delete first and a
       // repeated page sets the same value again. A duration of 40000 does not fit 16 bits and is
       // stored as 0.
       platform::foundation::checkSucceeded(e.setDuration(storedInt16(b.duration)),
                                            "a clamped value or link of a new effect record");
     }},
    {CFPages::equations,
     [](E& e, const SpecialEffectsBlock& b) {
       replaceList(e, &E::equations, &E::addToEquations, b.equations, kStored);
     }},
    {CFPages::featSelection,
     [](E& e, const SpecialEffectsBlock& b) {
       replaceList(e, &E::featSelections, &E::addToFeatSelections, b.featSelections, kStored);
     }},
    {CFPages::features,
     [](E& e, const SpecialEffectsBlock& b) {
       replaceNumberedList(e, &E::freeFeatures, &E::addToFreeFeatures, b.freeFeatures, &VLSEFeatures::i2,
                           kStored);
     }},
    {CFPages::hitpoints,
     [](E& e, const SpecialEffectsBlock& b) {
       replaceList(e, &E::hitpoints, &E::addToHitpoints, b.hitpoints, kStored);
     }},
    {CFPages::initiative,
     [](E& e, const SpecialEffectsBlock& b) {
       replaceList(e, &E::initiatives, &E::addToInitiatives, b.initiatives, kStored);
     }},
    {CFPages::languages,
     [](E& e, const SpecialEffectsBlock& b) {
       replaceList(e, &E::languages, &E::addToLanguages, b.languages, kStored);
     }},
    {CFPages::passiveInsight,
     [](E& e, const SpecialEffectsBlock& b) {
       replaceList(e, &E::passiveInsights, &E::addToPassiveInsights, b.passiveInsights, kStored);
     }},
    {CFPages::passiveInvestigation,
     [](E& e, const SpecialEffectsBlock& b) {
       replaceList(e, &E::passiveInvestigations, &E::addToPassiveInvestigations, b.passiveInvestigations,
                   kStored);
     }},
    {CFPages::passivePerception,
     [](E& e, const SpecialEffectsBlock& b) {
       replaceList(e, &E::passivePerceptions, &E::addToPassivePerceptions, b.passivePerceptions, kStored);
     }},
    {CFPages::prerequisite,
     [](E& e, const SpecialEffectsBlock& b) {
       replaceList(e, &E::prerequisites, &E::addToPrerequisites, b.prerequisites, kStored);
     }},
    {CFPages::savingThrows,
     [](E& e, const SpecialEffectsBlock& b) {
       replaceNumberedList(e, &E::savingThrows, &E::addToSavingThrows, b.savingThrows,
                           &quorin::VLSESavingThrow::i3, kStored);
     }},
    {CFPages::selectionGroup,
     [](E& e, const SpecialEffectsBlock& b) { replaceSelections(e, b.selectionGroups); }},
    {CFPages::skills,
     [](E& e, const SpecialEffectsBlock& b) {
       replaceNumberedList(e, &E::skills, &E::addToSkills, b.skills, &quorin::VLSESkill::i2, kStored);
     }},
    {CFPages::speed,
     [](E& e, const SpecialEffectsBlock& b) {
       replaceList(e, &E::speed, &E::addToSpeed, b.speeds, kStored);
     }},
    {CFPages::spells,
     [](E& e, const SpecialEffectsBlock& b) {
       replaceNumberedList(e, &E::spells, &E::addToSpells, b.spells, &VLSESpells::i2, kStored);
     }},
    {CFPages::spellAttackBonus,
     [](E& e, const SpecialEffectsBlock& b) {
       replaceList(e, &E::spellAttackBonuses, &E::addToSpellAttackBonuses, b.spellAttackBonuses, kStored);
     }},
    {CFPages::spellSaveDC,
     [](E& e, const SpecialEffectsBlock& b) {
       replaceList(e, &E::spellSaveDCs, &E::addToSpellSaveDCs, b.spellSaveDCs, kStored);
     }},
    {CFPages::table, [](E& e, const SpecialEffectsBlock& b) { replaceTables(e, b.tables); }},
    {CFPages::textbox,
     [](E& e, const SpecialEffectsBlock& b) {
       // Both attributes belong to the one page. When it is not listed, neither is written and the
       // new record keeps its defaults.
       platform::foundation::checkSucceeded(e.setContent(b.content),
                                            "a clamped value or link of a new effect record");
       platform::foundation::checkSucceeded(e.setHasCustomContent(b.hasCustomContent),
                                            "a clamped value or link of a new effect record");
     }},
    {CFPages::toggle,
     [](E& e, const SpecialEffectsBlock& b) {
       platform::foundation::checkSucceeded(e.setToggleable(b.toggleable),
                                            "a clamped value or link of a new effect record");
     }},
    {CFPages::toolProficiency,
     [](E& e, const SpecialEffectsBlock& b) {
       replaceList(e, &E::toolProficiencies, &E::addToToolProficiencies, b.toolProficiencies,
                   storedEffectToolProficiency);
     }},
    {CFPages::toHit,
     [](E& e, const SpecialEffectsBlock& b) {
       replaceList(e, &E::toHit, &E::addToToHit, b.toHit, storedEffectToHit);
     }},
    {CFPages::weaponProficiency,
     [](E& e, const SpecialEffectsBlock& b) {
       replaceList(e, &E::weaponProficiencies, &E::addToWeaponProficiencies, b.weaponProficiencies,
                   storedEffectWeaponProficiency);
     }},
};

// Returns null for a page without a row, which the caller takes as nothing to write.
WritePage writerOf(CFPages page) {
  for (const PageWriter& writer : kPageWriters)
    if (writer.page == page.value()) return writer.write;
  return nullptr;
}

} // namespace

// Works in a fixed order: delete the old record, insert and link the new one, then write the
// pages. Since the new record is linked before any page is written, a refused link leaves no
// effects half written.
platform::foundation::Status replaceSpecialEffects(CustomPFeature& feature, const FeatureEffectBlock& block) {
  // A feature that has no effects record yet skips this step. If the delete is refused, the
  // function returns before a new record is inserted.
  if (CustomPEffects* previous = feature.effects())
    if (auto deleted = viewContext().deleteObject(previous); !deleted) return deleted;
  auto* effects = viewContext().insert<CustomPEffects>();
  // The old record has already been deleted at this point, so a failed status from here does not
  // mean that the feature is as it was.
  if (auto linked = feature.setEffects(effects); !linked) return linked;
  // The page list decides what is stored. A list of the block that holds models is ignored when
  // its page is not named here.
  for (const CFPages page : block.pages)
    if (const WritePage write = writerOf(page)) write(*effects, block);
  return {};
}

} // namespace velmora
