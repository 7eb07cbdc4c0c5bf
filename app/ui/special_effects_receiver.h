#pragma once

// What a feature's creator and the special-effect creator hand each other, without knowing each
// other's class (features do not include each other): the order that opens the creator for one
// effect kind (and the effect to edit, if any) and the receiver that takes the built effect back,
// one operation per kind. The segues that lead there are in dnd_segue.def.

#include "app/universal/creator_pages/cf_pages.h"
#include "app/universal/effects/vlse_attack.h"
#include "app/universal/effects/vlse_equipment_proficiency.h"
#include "app/universal/effects/vlse_feat_selection.h"
#include "app/universal/effects/vlse_features.h"
#include "app/universal/effects/vlse_language.h"
#include "app/universal/effects/vlse_prerequisite.h"
#include "app/universal/effects/vlse_selection_group.h"
#include "app/universal/effects/vlse_spells.h"
#include "framework/data/classes/dnd_feature_type.h"
#include "framework/effects/dnd_special_effect_type.h"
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
#include <variant>

namespace velmora {

/// One effect of any kind the special-effect creator makes; to-hit and damage share the attack
/// class, the three equipment proficiencies theirs, so the kind beside it tells them apart.
using SpecialEffectModel =
    std::variant<std::shared_ptr<quorin::VLSEAbilityScore>, std::shared_ptr<quorin::VLSEArmorClass>,
                 std::shared_ptr<VLSEEquipmentProficiency>, std::shared_ptr<quorin::VLSECharges>,
                 std::shared_ptr<quorin::VLSEConcentration>, std::shared_ptr<quorin::VLSEConditions>,
                 std::shared_ptr<VLSEAttack>, std::shared_ptr<quorin::VLSEDeathSavingThrows>,
                 std::shared_ptr<quorin::VLSEEquation>, std::shared_ptr<VLSEFeatures>,
                 std::shared_ptr<quorin::VLSEHitpoints>, std::shared_ptr<quorin::VLSEInitiative>,
                 std::shared_ptr<VLSELanguage>, std::shared_ptr<quorin::VLSEPassiveInsight>,
                 std::shared_ptr<quorin::VLSEPassiveInvestigation>,
                 std::shared_ptr<quorin::VLSEPassivePerception>, std::shared_ptr<VLSEPrerequisite>,
                 std::shared_ptr<quorin::VLSESavingThrow>, std::shared_ptr<VLSESelectionGroup>,
                 std::shared_ptr<quorin::VLSESkill>, std::shared_ptr<quorin::VLSESpeed>,
                 std::shared_ptr<VLSESpells>, std::shared_ptr<quorin::VLSESpellAttackBonus>,
                 std::shared_ptr<quorin::VLSESpellSaveDC>, std::shared_ptr<VLSEFeatSelection>>;

/// Takes the one effect the special-effect creator built; each operation adds the effect to the
/// feature's list of its kind, or puts it in the place of the effect being edited.
class SpecialEffectsCreationDelegate {
public:
  virtual ~SpecialEffectsCreationDelegate() = default;
  virtual void addAbilityScoreEffect(std::shared_ptr<quorin::VLSEAbilityScore> effect) = 0;
  virtual void addArmorClassEffect(std::shared_ptr<quorin::VLSEArmorClass> effect) = 0;
  /// Armor, tool and weapon proficiencies.
  virtual void addEquipmentProficiencyEffect(std::shared_ptr<VLSEEquipmentProficiency> effect) = 0;
  virtual void addChargesEffect(std::shared_ptr<quorin::VLSECharges> effect) = 0;
  virtual void addConcentrationEffect(std::shared_ptr<quorin::VLSEConcentration> effect) = 0;
  virtual void addConditionsEffect(std::shared_ptr<quorin::VLSEConditions> effect) = 0;
  virtual void addDamageEffect(std::shared_ptr<VLSEAttack> effect) = 0;
  virtual void addDeathSavingThrowEffect(std::shared_ptr<quorin::VLSEDeathSavingThrows> effect) = 0;
  virtual void addEquationEffect(std::shared_ptr<quorin::VLSEEquation> effect) = 0;
  virtual void addFeatureEffect(std::shared_ptr<VLSEFeatures> effect) = 0;
  virtual void addHitpointsEffect(std::shared_ptr<quorin::VLSEHitpoints> effect) = 0;
  virtual void addInitiativeEffect(std::shared_ptr<quorin::VLSEInitiative> effect) = 0;
  virtual void addLanguageEffect(std::shared_ptr<VLSELanguage> effect) = 0;
  virtual void addPassiveInsightEffect(std::shared_ptr<quorin::VLSEPassiveInsight> effect) = 0;
  virtual void addPassiveInvestigationEffect(std::shared_ptr<quorin::VLSEPassiveInvestigation> effect) = 0;
  virtual void addPassivePerceptionEffect(std::shared_ptr<quorin::VLSEPassivePerception> effect) = 0;
  virtual void addPrerequisiteEffect(std::shared_ptr<VLSEPrerequisite> effect) = 0;
  virtual void addSavingThrowEffect(std::shared_ptr<quorin::VLSESavingThrow> effect) = 0;
  virtual void addSelectionGroupEffect(std::shared_ptr<VLSESelectionGroup> effect) = 0;
  virtual void addSkillEffect(std::shared_ptr<quorin::VLSESkill> effect) = 0;
  virtual void addSpeedEffect(std::shared_ptr<quorin::VLSESpeed> effect) = 0;
  virtual void addSpellsEffect(std::shared_ptr<VLSESpells> effect) = 0;
  virtual void addSpellAttackBonusEffect(std::shared_ptr<quorin::VLSESpellAttackBonus> effect) = 0;
  virtual void addSpellSaveDCEffect(std::shared_ptr<quorin::VLSESpellSaveDC> effect) = 0;
  virtual void addToHitEffect(std::shared_ptr<VLSEAttack> effect) = 0;
  virtual void addFeatSelectionEffect(std::shared_ptr<VLSEFeatSelection> effect) = 0;
};

/// What the opener tells the special-effect creator before it loads.
struct SpecialEffectOrder {
  /// The effect kind, one of the feature creator's effect pages.
  std::optional<CFPages> kind;
  /// Its sub-kind, chosen in the feature creator.
  std::optional<quorin::DnDSpecialEffectType> subKind;
  /// The kind and level of the feature that will carry the effect.
  std::optional<quorin::DnDFeatureType> featureType;
  std::optional<std::int64_t> baseLevel;
  /// Hears of the built effect; held weakly, the opener outlives the creator it opened.
  std::weak_ptr<SpecialEffectsCreationDelegate> delegate;
  /// The effect being edited; none for a new one.
  std::optional<SpecialEffectModel> previous;
};

class SpecialEffectOrderReceiver {
public:
  virtual ~SpecialEffectOrderReceiver() = default;
  /// Called before the screen loads.
  virtual void receive(SpecialEffectOrder order) = 0;
};

} // namespace velmora
