/*
 * Implements the creator's receiver by appending what it is handed to one list, in call order. A
 * macro generates the overrides, each storing its own name beside the model. The name matters
 * because the model's class does not always identify the operation: addDamageEffect and
 * addToHitEffect both take a VLSEAttack.
 */
#pragma once

// A receiver of the special-effect creator that keeps what it was handed, with the name of the
// operation that took it, for the tests.

#include "app/ui/special_effects_receiver.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace velmora::testing {

class RecordingReceiver : public SpecialEffectsCreationDelegate {
public:
  // Nothing here empties the list, so effects from several runs add up unless the test clears it
  // or uses a new receiver. The stored models keep the effects alive.
  std::vector<std::pair<std::string, SpecialEffectModel>> taken;

// The # operator turns the operation's identifier into the recorded text, so addChargesEffect is
// stored as "addChargesEffect". The override keyword makes a signature that differs from the base
// class a compile error.
#define VELMORA_RECORDS(operation, Model)                                                                    \
  void operation(std::shared_ptr<Model> effect) override {                                                   \
    taken.emplace_back(#operation, effect);                                                                  \
  }
  // Each line pairs an operation with the exact model class its base declaration takes.
  VELMORA_RECORDS(addAbilityScoreEffect, quorin::VLSEAbilityScore)
  VELMORA_RECORDS(addArmorClassEffect, quorin::VLSEArmorClass)
  VELMORA_RECORDS(addEquipmentProficiencyEffect, VLSEEquipmentProficiency)
  VELMORA_RECORDS(addChargesEffect, quorin::VLSECharges)
  VELMORA_RECORDS(addConcentrationEffect, quorin::VLSEConcentration)
  VELMORA_RECORDS(addConditionsEffect, quorin::VLSEConditions)
  VELMORA_RECORDS(addDamageEffect, VLSEAttack)
  VELMORA_RECORDS(addDeathSavingThrowEffect, quorin::VLSEDeathSavingThrows)
  VELMORA_RECORDS(addEquationEffect, quorin::VLSEEquation)
  VELMORA_RECORDS(addFeatureEffect, VLSEFeatures)
  VELMORA_RECORDS(addHitpointsEffect, quorin::VLSEHitpoints)
  VELMORA_RECORDS(addInitiativeEffect, quorin::VLSEInitiative)
  VELMORA_RECORDS(addLanguageEffect, VLSELanguage)
  VELMORA_RECORDS(addPassiveInsightEffect, quorin::VLSEPassiveInsight)
  VELMORA_RECORDS(addPassiveInvestigationEffect, quorin::VLSEPassiveInvestigation)
  VELMORA_RECORDS(addPassivePerceptionEffect, quorin::VLSEPassivePerception)
  VELMORA_RECORDS(addPrerequisiteEffect, VLSEPrerequisite)
  VELMORA_RECORDS(addSavingThrowEffect, quorin::VLSESavingThrow)
  VELMORA_RECORDS(addSelectionGroupEffect, VLSESelectionGroup)
  VELMORA_RECORDS(addSkillEffect, quorin::VLSESkill)
  VELMORA_RECORDS(addSpeedEffect, quorin::VLSESpeed)
  VELMORA_RECORDS(addSpellsEffect, VLSESpells)
  VELMORA_RECORDS(addSpellAttackBonusEffect, quorin::VLSESpellAttackBonus)
  VELMORA_RECORDS(addSpellSaveDCEffect, quorin::VLSESpellSaveDC)
  VELMORA_RECORDS(addToHitEffect, VLSEAttack)
  VELMORA_RECORDS(addFeatSelectionEffect, VLSEFeatSelection)
#undef VELMORA_RECORDS
};

} // namespace velmora::testing
