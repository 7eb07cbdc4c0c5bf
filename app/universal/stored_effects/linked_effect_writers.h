#pragma once

// Converters of the effects that name other content (equipment, languages, spells, classes, granted
// features) or carry a table into new records on the view context. Content is named through
// connectors; slot positions come from stored_effect_slots.h. A converter that refuses a model
// returns null and makes nothing; a whole number that does not fit its 16-bit slot refuses the
// model rather than being stored as another number. Only the table converter saves.

#include "app/store/velmora_model.h"
#include "app/universal/effects/vlse_attack.h"
#include "app/universal/effects/vlse_equipment_proficiency.h"
#include "app/universal/effects/vlse_feat_selection.h"
#include "app/universal/effects/vlse_features.h"
#include "app/universal/effects/vlse_language.h"
#include "app/universal/effects/vlse_prerequisite.h"
#include "app/universal/effects/vlse_selection_group.h"
#include "app/universal/effects/vlse_spells.h"
#include "framework/effects/vlse_table.h"

namespace velmora {

/// Refused when the model is not valid. The record's `type` is not set.
CustomPNSpecialEffectObject* storedEffectWeaponProficiency(const VLSEEquipmentProficiency& weaponProficiency);
CustomPNSpecialEffectObject* storedEffectToolProficiency(const VLSEEquipmentProficiency& toolProficiency);
CustomPNSpecialEffectObject* storedEffectArmorProficiency(const VLSEEquipmentProficiency& armorProficiency);
/// Refused when the model is not valid; the kind stored is "toHit" or "damage" whatever the model's.
CustomPNSpecialEffectObject* storedEffectToHit(const VLSEAttack& toHit);
CustomPNSpecialEffectObject* storedEffectDamage(const VLSEAttack& damage);
/// Refused without languages.
CustomPNSpecialEffectObject* storedEffect(const VLSELanguage& language);
/// Refused for a kind other than unarmored, unarmoredBesidesShield, unarmed, raceSubrace and
/// level, and for a race prerequisite without races and subraces. Classes and subclasses are not
/// stored.
CustomPNSpecialEffectObject* storedEffect(const VLSEPrerequisite& prerequisite);
/// A fixed list (`isCustom`) keeps only its spells; a choice by parameters its schools, caster
/// classes and levels 0 to 9.
CustomPNSpecialEffectObject* storedEffect(const VLSESpells& spells);
/// A choice from a selection group: the kind's raw value and `i1`; a kind that may choose from
/// all its options keeps `b1`, and links no group when it does. Only a home-made group is linked.
/// The caller numbers the record's `i2`.
CustomPNSpecialEffectObject* storedEffect(const VLSESelectionGroup& selection);
/// Refused without a feature; a home-made feature is linked as well as named.
CustomPNSpecialEffectObject* storedEffect(const VLSEFeatures& freeFeature);
/// The count in `i1`, any feat in `b1` and the feats named by connectors ("feat"), in order.
CustomPNSpecialEffectObject* storedEffect(const VLSEFeatSelection& featSelection);
/// A new information table with its rows and cells in order, saved; null for more rows or cells
/// than a 16-bit order can number.
CDMSInformationTable* storedTable(const quorin::VLSETable& table);

} // namespace velmora
