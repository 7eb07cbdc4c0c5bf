/*
 * Turns one shared set of working values into a typed model for each effect kind. The kind rows
 * call these functions through pointers and wrap the result in a variant, while several checks
 * call the same builders just to learn whether a model comes out. A trial build is therefore
 * routine, and an empty pointer has to stay an ordinary answer and not become an error.
 */
#pragma once

// One builder per effect kind: the effect the working values describe, or none while they do not
// describe one. Builders read the values only.

#include "app/creators/special_effects/special_effect_values.h"
#include "app/ui/special_effects_receiver.h"

#include <memory>

namespace velmora::effect_builders {

std::shared_ptr<quorin::VLSEAbilityScore> abilityScore(const SpecialEffectValues& values);
std::shared_ptr<quorin::VLSEArmorClass> armorClass(const SpecialEffectValues& values);
// Shared by the armor, tool and weapon proficiency rows, so a change here reaches all three kinds.
std::shared_ptr<VLSEEquipmentProficiency> equipmentProficiency(const SpecialEffectValues& values);
std::shared_ptr<quorin::VLSECharges> charges(const SpecialEffectValues& values);
std::shared_ptr<quorin::VLSEConcentration> concentration(const SpecialEffectValues& values);
std::shared_ptr<quorin::VLSEDeathSavingThrows> deathSavingThrows(const SpecialEffectValues& values);
std::shared_ptr<quorin::VLSEConditions> conditions(const SpecialEffectValues& values);
// Serves both the damage and the to-hit row; the two differ only in the receiver operation that
// takes the model.
std::shared_ptr<VLSEAttack> attack(const SpecialEffectValues& values);
std::shared_ptr<quorin::VLSEEquation> equation(const SpecialEffectValues& values);
std::shared_ptr<VLSEFeatures> feature(const SpecialEffectValues& values);
std::shared_ptr<quorin::VLSEHitpoints> hitpoints(const SpecialEffectValues& values);
std::shared_ptr<quorin::VLSEInitiative> initiative(const SpecialEffectValues& values);
std::shared_ptr<VLSELanguage> language(const SpecialEffectValues& values);
std::shared_ptr<quorin::VLSEPassiveInsight> passiveInsight(const SpecialEffectValues& values);
std::shared_ptr<quorin::VLSEPassiveInvestigation> passiveInvestigation(const SpecialEffectValues& values);
std::shared_ptr<quorin::VLSEPassivePerception> passivePerception(const SpecialEffectValues& values);
/// A level prerequisite asks for the chosen level (levelled features) or the points (others).
std::shared_ptr<VLSEPrerequisite> prerequisite(const SpecialEffectValues& values);
std::shared_ptr<quorin::VLSESavingThrow> savingThrow(const SpecialEffectValues& values);
// The check reads an empty result as more selections than there are options.
std::shared_ptr<VLSESelectionGroup> selectionGroup(const SpecialEffectValues& values);
// A choice of skills without a proficiency index gives an empty result, which the skills check
// catches beforehand.
std::shared_ptr<quorin::VLSESkill> skill(const SpecialEffectValues& values);
std::shared_ptr<quorin::VLSESpeed> speed(const SpecialEffectValues& values);
std::shared_ptr<VLSESpells> spells(const SpecialEffectValues& values);
std::shared_ptr<quorin::VLSESpellAttackBonus> spellAttackBonus(const SpecialEffectValues& values);
std::shared_ptr<quorin::VLSESpellSaveDC> spellSaveDC(const SpecialEffectValues& values);
std::shared_ptr<VLSEFeatSelection> featSelection(const SpecialEffectValues& values);

} // namespace velmora::effect_builders
