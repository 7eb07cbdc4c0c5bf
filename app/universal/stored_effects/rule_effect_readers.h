#pragma once

// Readers that rebuild rule effects from generic effect records, by the layout of
// stored_effect_slots.h. Each gives a new model owned by the caller, or null for no record, a kind
// the list does not hold, or a record that lacks what the kind needs. Reading changes nothing.
// Each reads a stored record or any view of one (an effect record of a content file).

#include "app/store/velmora_model.h"
#include "app/universal/stored_effects/effect_record_view.h"
#include "framework/effects/vlse_ability_score.h"
#include "framework/effects/vlse_armor_class.h"
#include "framework/effects/vlse_charges.h"
#include "framework/effects/vlse_concentration.h"
#include "framework/effects/vlse_conditions.h"
#include "framework/effects/vlse_death_saving_throws.h"
#include "framework/effects/vlse_equation.h"
#include "framework/effects/vlse_hitpoints.h"
#include "framework/effects/vlse_initiative.h"
#include "framework/effects/vlse_passive_insight.h"
#include "framework/effects/vlse_passive_investigation.h"
#include "framework/effects/vlse_passive_perception.h"
#include "framework/effects/vlse_saving_throw.h"
#include "framework/effects/vlse_skill.h"
#include "framework/effects/vlse_speed.h"
#include "framework/effects/vlse_spell_attack_bonus.h"
#include "framework/effects/vlse_spell_save_dc.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace velmora {

using StoredEffect = const CustomPNSpecialEffectObject*;

/// The kind a record names in `type`, by raw value or display name; none when it names none.
std::optional<quorin::DnDSpecialEffectType> storedKind(const CustomPNSpecialEffectObject& record);
std::optional<quorin::DnDSpecialEffectType> storedKind(const EffectRecordView& record);
/// The record's level; a stored level below 1 means none.
std::optional<std::int64_t> storedLevel(const CustomPNSpecialEffectObject& record);
std::optional<std::int64_t> storedLevel(const EffectRecordView& record);

std::shared_ptr<quorin::VLSEAbilityScore> makeAbilityScoreEffect(StoredEffect record);
std::shared_ptr<quorin::VLSEAbilityScore> readAbilityScoreEffect(const EffectRecordView& record);
std::shared_ptr<quorin::VLSESavingThrow> makeSavingThrowEffect(StoredEffect record);
std::shared_ptr<quorin::VLSESavingThrow> readSavingThrowEffect(const EffectRecordView& record);
/// Kinds other than jackOfAllTrades need a skill record.
std::shared_ptr<quorin::VLSESkill> makeSkillEffect(StoredEffect record);
std::shared_ptr<quorin::VLSESkill> readSkillEffect(const EffectRecordView& record);
std::shared_ptr<quorin::VLSEConcentration> makeConcentrationEffect(StoredEffect record);
std::shared_ptr<quorin::VLSEConcentration> readConcentrationEffect(const EffectRecordView& record);
std::shared_ptr<quorin::VLSEDeathSavingThrows> makeDeathSavingThrowsEffect(StoredEffect record);
std::shared_ptr<quorin::VLSEDeathSavingThrows> readDeathSavingThrowsEffect(const EffectRecordView& record);
std::shared_ptr<quorin::VLSEArmorClass> makeArmorClassEffect(StoredEffect record);
std::shared_ptr<quorin::VLSEArmorClass> readArmorClassEffect(const EffectRecordView& record);
std::shared_ptr<quorin::VLSESpeed> makeSpeedEffect(StoredEffect record);
std::shared_ptr<quorin::VLSESpeed> readSpeedEffect(const EffectRecordView& record);
std::shared_ptr<quorin::VLSECharges> makeChargesEffect(StoredEffect record);
std::shared_ptr<quorin::VLSECharges> readChargesEffect(const EffectRecordView& record);
/// Named "error" when the record keeps no name.
std::shared_ptr<quorin::VLSEEquation> makeEquationEffect(StoredEffect record);
std::shared_ptr<quorin::VLSEEquation> readEquationEffect(const EffectRecordView& record);
std::shared_ptr<quorin::VLSEHitpoints> makeHitpointsEffect(StoredEffect record);
std::shared_ptr<quorin::VLSEHitpoints> readHitpointsEffect(const EffectRecordView& record);
std::shared_ptr<quorin::VLSESpellAttackBonus> makeSpellAttackBonusEffect(StoredEffect record);
std::shared_ptr<quorin::VLSESpellAttackBonus> readSpellAttackBonusEffect(const EffectRecordView& record);
std::shared_ptr<quorin::VLSESpellSaveDC> makeSpellSaveDCEffect(StoredEffect record);
std::shared_ptr<quorin::VLSESpellSaveDC> readSpellSaveDCEffect(const EffectRecordView& record);
std::shared_ptr<quorin::VLSEInitiative> makeInitiativeEffect(StoredEffect record);
std::shared_ptr<quorin::VLSEInitiative> readInitiativeEffect(const EffectRecordView& record);
std::shared_ptr<quorin::VLSEConditions> makeConditionsEffect(StoredEffect record);
std::shared_ptr<quorin::VLSEConditions> readConditionsEffect(const EffectRecordView& record);
std::shared_ptr<quorin::VLSEPassiveInsight> makePassiveInsightEffect(StoredEffect record);
std::shared_ptr<quorin::VLSEPassiveInsight> readPassiveInsightEffect(const EffectRecordView& record);
std::shared_ptr<quorin::VLSEPassiveInvestigation> makePassiveInvestigationEffect(StoredEffect record);
std::shared_ptr<quorin::VLSEPassiveInvestigation>
readPassiveInvestigationEffect(const EffectRecordView& record);
std::shared_ptr<quorin::VLSEPassivePerception> makePassivePerceptionEffect(StoredEffect record);
std::shared_ptr<quorin::VLSEPassivePerception> readPassivePerceptionEffect(const EffectRecordView& record);

} // namespace velmora
