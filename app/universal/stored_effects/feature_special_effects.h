#pragma once

// Storing a home-made feature's whole effect block: the feature's `CustomPEffects` record is thrown
// away and a new one made, and each effect page of the creator writes its models as generic effect
// records through the converters of its kind. Nothing is saved here (a table saves on its own); the
// feature writer's save makes the change permanent.

#include "app/store/velmora_model.h"
#include "app/universal/creator_pages/cf_pages.h"
#include "app/universal/effects/vlse_attack.h"
#include "app/universal/effects/vlse_equipment_proficiency.h"
#include "app/universal/effects/vlse_feat_selection.h"
#include "app/universal/effects/vlse_features.h"
#include "app/universal/effects/vlse_language.h"
#include "app/universal/effects/vlse_prerequisite.h"
#include "app/universal/effects/vlse_selection_group.h"
#include "app/universal/effects/vlse_spells.h"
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
#include "framework/effects/vlse_table.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace velmora {

template <class Effect>
using SharedEffects = std::vector<std::shared_ptr<Effect>>;

/// What the feature creator collected. The models are shared with the creator: storing numbers
/// the effects of ability scores, saving throws, skills, granted features and spells by level group
/// (`i3` or `i2`), and the creator keeps those numbers.
struct FeatureEffectBlock {
  /// Only the effect pages act, in this order; a page listed twice writes its list once.
  std::vector<CFPages> pages;
  bool toggleable = false;
  bool hasCustomContent = false;
  std::string content;
  /// Stored as 0 when it does not fit 16 bits.
  std::int64_t duration = 0;
  SharedEffects<VLSESelectionGroup> selectionGroups;
  SharedEffects<VLSELanguage> languages;
  SharedEffects<quorin::VLSESavingThrow> savingThrows;
  SharedEffects<quorin::VLSETable> tables;
  SharedEffects<VLSEFeatures> freeFeatures;
  SharedEffects<quorin::VLSESpellAttackBonus> spellAttackBonuses;
  SharedEffects<quorin::VLSESpellSaveDC> spellSaveDCs;
  SharedEffects<quorin::VLSEConditions> conditions;
  SharedEffects<VLSEEquipmentProficiency> weaponProficiencies;
  SharedEffects<VLSEEquipmentProficiency> toolProficiencies;
  SharedEffects<VLSEEquipmentProficiency> armorProficiencies;
  SharedEffects<VLSEPrerequisite> prerequisites;
  SharedEffects<quorin::VLSEAbilityScore> abilityScores;
  SharedEffects<quorin::VLSESkill> skills;
  SharedEffects<VLSEAttack> toHit;
  SharedEffects<VLSEAttack> damage;
  SharedEffects<quorin::VLSESpeed> speeds;
  SharedEffects<quorin::VLSEArmorClass> armorClasses;
  SharedEffects<quorin::VLSECharges> charges;
  SharedEffects<quorin::VLSEEquation> equations;
  SharedEffects<quorin::VLSEHitpoints> hitpoints;
  SharedEffects<quorin::VLSEInitiative> initiatives;
  SharedEffects<quorin::VLSEPassivePerception> passivePerceptions;
  SharedEffects<quorin::VLSEPassiveInsight> passiveInsights;
  SharedEffects<quorin::VLSEPassiveInvestigation> passiveInvestigations;
  SharedEffects<VLSESpells> spells;
  SharedEffects<quorin::VLSEConcentration> concentrations;
  SharedEffects<quorin::VLSEDeathSavingThrows> deathSavingThrows;
  SharedEffects<VLSEFeatSelection> featSelections;
};

/// Deletes the feature's effects record and gives it a new one holding the block's effects. A
/// model its converter refuses is skipped without a message. Refused when the store refuses to
/// drop the old record or to link the new one.
platform::foundation::Status replaceSpecialEffects(CustomPFeature& feature, const FeatureEffectBlock& block);

} // namespace velmora
