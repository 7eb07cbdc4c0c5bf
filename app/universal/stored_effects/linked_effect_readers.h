#pragma once

// Readers of the stored effects that name other content through connectors (spells, classes,
// selection groups, equipment, languages, races and subraces), into the program's own effect
// classes. Each gives a new model, or null for no record or a record that lacks what its kind
// needs. Connectors are resolved by name again on every read; one that no longer resolves is left
// out. Reading changes nothing.

#include "app/universal/effects/vlse_attack.h"
#include "app/universal/effects/vlse_equipment_proficiency.h"
#include "app/universal/effects/vlse_feat_selection.h"
#include "app/universal/effects/vlse_language.h"
#include "app/universal/effects/vlse_prerequisite.h"
#include "app/universal/effects/vlse_selection_group.h"
#include "app/universal/effects/vlse_spells.h"
#include "app/universal/stored_effects/rule_effect_readers.h"

#include <memory>

namespace velmora {

/// Null without a kind, and for a choice by parameters without a spell-level record.
std::shared_ptr<VLSESpells> makeSpellsEffect(StoredEffect record);
std::shared_ptr<VLSESpells> readSpellsEffect(const EffectRecordView& record);
/// Null without a handled kind, and for a group choice without a stored group.
std::shared_ptr<VLSESelectionGroup> makeSelectionGroupEffect(StoredEffect record);
/// Weapon proficiency: groups from `b1` to `b5`.
std::shared_ptr<VLSEEquipmentProficiency> makeEquipmentProficiencyEffect(StoredEffect record);
std::shared_ptr<VLSEEquipmentProficiency> readEquipmentProficiencyEffect(const EffectRecordView& record);
/// Armor proficiency: categories from `b1` to `b4`.
std::shared_ptr<VLSEEquipmentProficiency> makeArmorProficiencyEffect(StoredEffect record);
std::shared_ptr<VLSEEquipmentProficiency> readArmorProficiencyEffect(const EffectRecordView& record);
std::shared_ptr<VLSEEquipmentProficiency> makeToolProficiencyEffect(StoredEffect record);
std::shared_ptr<VLSEEquipmentProficiency> readToolProficiencyEffect(const EffectRecordView& record);
std::shared_ptr<VLSEAttack> makeToHitEffect(StoredEffect record);
std::shared_ptr<VLSEAttack> readToHitEffect(const EffectRecordView& record);
/// As the to-hit reader, and `b1` tells whether the damage is replaced.
std::shared_ptr<VLSEAttack> makeDamageEffect(StoredEffect record);
std::shared_ptr<VLSEAttack> readDamageEffect(const EffectRecordView& record);
/// Languages sorted by name.
std::shared_ptr<VLSELanguage> makeLanguageEffect(StoredEffect record);
std::shared_ptr<VLSELanguage> readLanguageEffect(const EffectRecordView& record);
/// Feats that no longer resolve are left out; a record of any feat keeps none.
std::shared_ptr<VLSEFeatSelection> makeFeatSelectionEffect(StoredEffect record);
/// The race or subrace a connector names, looked up afresh: a built-in one by its name, a
/// home-made one among the stored ones by name in any letter case. None without a connector or
/// for a name that matches nothing.
std::shared_ptr<UVLRace> race(const VLCDConnector* connector);
std::shared_ptr<UVLSubrace> getSubraceFrom(const VLCDConnector* connector);
/// Null for a kind that is not a prerequisite; races and subraces that no longer resolve are left
/// out, and a required level below 1 reads as 1.
std::shared_ptr<VLSEPrerequisite> makePrerequisiteEffect(StoredEffect record);
std::shared_ptr<VLSEPrerequisite> readPrerequisiteEffect(const EffectRecordView& record);

} // namespace velmora
