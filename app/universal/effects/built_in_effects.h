#pragma once

// The effects of built-in features in the program's own effect classes, for the five kinds whose
// classes name content through universal wrappers. Each conversion keeps the order of the
// framework's list.

#include "app/universal/features/uvl_feature_container.h"
#include "framework/effects/vlse_attack_std.h"
#include "framework/effects/vlse_equipment_proficiency_std.h"
#include "framework/effects/vlse_language_std.h"
#include "framework/effects/vlse_selection_std.h"
#include "framework/effects/vlse_spells_std.h"

#include <memory>
#include <vector>

namespace velmora {

/// Options of a kind that cannot be a selection effect are dropped, one "not implemented" line each.
EffectList<VLSESelectionGroup> selectionEffects(const EffectList<quorin::VLSESelectionSTD>& options);
EffectList<VLSEAttack> toHitEffects(const EffectList<quorin::VLSEAttackSTD>& options);
EffectList<VLSEAttack> damageEffects(const EffectList<quorin::VLSEAttackSTD>& options);
EffectList<VLSEEquipmentProficiency>
weaponProficiencyEffects(const EffectList<quorin::VLSEEquipmentProficiencySTD>& options);
EffectList<VLSEEquipmentProficiency>
armorProficiencyEffects(const EffectList<quorin::VLSEEquipmentProficiencySTD>& options);
EffectList<VLSELanguage> languageEffects(const EffectList<quorin::VLSELanguageSTD>& options);
EffectList<VLSESpells> spellEffects(const EffectList<quorin::VLSESpellsSTD>& options);

} // namespace velmora
