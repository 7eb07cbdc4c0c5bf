/*
 * Declares one refill function per kind of special effect, each writing a stored effect into the
 * same `SpecialEffectValues` that the creator's pages work on. The functions return nothing and
 * report nothing: a slot the effect lacks either gets a default or leaves the earlier value in
 * place.
 */
#pragma once

// Copying an effect being edited back into the creator's working values: the inverse of each
// kind's builder, so that saving without a change builds the same effect again.

#include "app/creators/special_effects/special_effect_values.h"
#include "app/ui/special_effects_receiver.h"

namespace velmora::effect_refills {

// The effect is read through a const reference, and `values` is written in place without being
// cleared first. Hand in values whose starting state is already set; restoring the level also
// reads `baseLevel`, so that has to be there before the call.
void abilityScore(const quorin::VLSEAbilityScore& effect, SpecialEffectValues& values);
void armorClass(const quorin::VLSEArmorClass& effect, SpecialEffectValues& values);
void equipmentProficiency(const VLSEEquipmentProficiency& effect, SpecialEffectValues& values);
void charges(const quorin::VLSECharges& effect, SpecialEffectValues& values);
void specialSavingThrow(const quorin::VLSESpecialSavingThrow& effect, SpecialEffectValues& values);
void conditions(const quorin::VLSEConditions& effect, SpecialEffectValues& values);
void attack(const VLSEAttack& effect, SpecialEffectValues& values);
void equation(const quorin::VLSEEquation& effect, SpecialEffectValues& values);
void feature(const VLSEFeatures& effect, SpecialEffectValues& values);
void hitpoints(const quorin::VLSEHitpoints& effect, SpecialEffectValues& values);
void initiative(const quorin::VLSEInitiative& effect, SpecialEffectValues& values);
void language(const VLSELanguage& effect, SpecialEffectValues& values);
void passive(const quorin::VLSEPassiveScore& effect, SpecialEffectValues& values);
void prerequisite(const VLSEPrerequisite& effect, SpecialEffectValues& values);
void savingThrow(const quorin::VLSESavingThrow& effect, SpecialEffectValues& values);
void selectionGroup(const VLSESelectionGroup& effect, SpecialEffectValues& values);
void skill(const quorin::VLSESkill& effect, SpecialEffectValues& values);
void speed(const quorin::VLSESpeed& effect, SpecialEffectValues& values);
void spells(const VLSESpells& effect, SpecialEffectValues& values);
void spellBonus(const quorin::VLSESpellBonus& effect, SpecialEffectValues& values);
void featSelection(const VLSEFeatSelection& effect, SpecialEffectValues& values);

} // namespace velmora::effect_refills
