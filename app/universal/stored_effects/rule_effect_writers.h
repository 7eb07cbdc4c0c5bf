#pragma once

// Converters of the rule effects (numbers, flags and rules vocabulary) into new generic effect
// records on the view context, laid out by stored_effect_slots.h. A converter that refuses an
// effect returns null and makes no record; nothing is linked or saved here.

#include "app/store/velmora_model.h"
#include "framework/effects/dnd_special_effect_type.h"
#include "framework/effects/vlse_ability_score.h"
#include "framework/effects/vlse_armor_class.h"
#include "framework/effects/vlse_charges.h"
#include "framework/effects/vlse_conditions.h"
#include "framework/effects/vlse_equation.h"
#include "framework/effects/vlse_hitpoints.h"
#include "framework/effects/vlse_initiative.h"
#include "framework/effects/vlse_passive_score.h"
#include "framework/effects/vlse_saving_throw.h"
#include "framework/effects/vlse_skill.h"
#include "framework/effects/vlse_special_saving_throw.h"
#include "framework/effects/vlse_speed.h"
#include "framework/effects/vlse_spell_bonus.h"

#include <vector>

namespace velmora {

/// Refused for a kind other than flatBonus, checkBonus, proficiency, distributePoints, advantage,
/// disadvantage, minimum and maximum.
CustomPNSpecialEffectObject* storedEffect(const quorin::VLSEAbilityScore& abilityScore);
/// Refused for a kind other than flatBonus, proficiency, advantage, disadvantage and select.
CustomPNSpecialEffectObject* storedEffect(const quorin::VLSESavingThrow& savingThrow);
/// Refused for a kind other than flatBonus, select, proficiency, advantage, disadvantage and
/// jackOfAllTrades.
CustomPNSpecialEffectObject* storedEffect(const quorin::VLSESkill& skill);
/// Concentration and death saving throws; refused for a kind not in `allowedTypes`.
CustomPNSpecialEffectObject* storedEffect(const quorin::VLSESpecialSavingThrow& checkBonus,
                                          const std::vector<quorin::DnDSpecialEffectType>& allowedTypes);
CustomPNSpecialEffectObject* storedEffect(const quorin::VLSEArmorClass& armorClass);
CustomPNSpecialEffectObject* storedEffect(const quorin::VLSECharges& charges);
CustomPNSpecialEffectObject* storedEffect(const quorin::VLSEEquation& equation);
CustomPNSpecialEffectObject* storedEffect(const quorin::VLSEHitpoints& hitpoints);
CustomPNSpecialEffectObject* storedEffect(const quorin::VLSEInitiative& initiative);
/// Passive insight, investigation and perception.
CustomPNSpecialEffectObject* storedEffect(const quorin::VLSEPassiveScore& passive);
/// Spell attack bonus and spell save DC.
CustomPNSpecialEffectObject* storedEffect(const quorin::VLSESpellBonus& spellBonus);
CustomPNSpecialEffectObject* storedEffect(const quorin::VLSESpeed& speed);
CustomPNSpecialEffectObject* storedEffect(const quorin::VLSEConditions& conditions);

} // namespace velmora
