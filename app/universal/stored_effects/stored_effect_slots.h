#pragma once

// Which slot of the generic effect record holds which field, for every effect kind whose content
// is numbers and flags. The writers and the readers of stored effects both take their layout from
// here. Links (ability and skill records, dice) and the few slots that are not plain field copies
// (the kind in `type`, a speed's same-as kind, damage types and conditions) are handled by the
// converters themselves.

#include "app/universal/effects/vlse_attack.h"
#include "app/universal/effects/vlse_features.h"
#include "app/universal/effects/vlse_spells.h"
#include "app/universal/stored_effects/effect_slot.h"
#include "framework/effects/dnd_special_effect_type.h"
#include "framework/effects/vlse_ability_score.h"
#include "framework/effects/vlse_armor_class.h"
#include "framework/effects/vlse_charges.h"
#include "framework/effects/vlse_equation.h"
#include "framework/effects/vlse_formula.h"
#include "framework/effects/vlse_hitpoints.h"
#include "framework/effects/vlse_initiative.h"
#include "framework/effects/vlse_passive_score.h"
#include "framework/effects/vlse_saving_throw.h"
#include "framework/effects/vlse_skill.h"
#include "framework/effects/vlse_special_saving_throw.h"
#include "framework/effects/vlse_speed.h"
#include "framework/effects/vlse_spell_bonus.h"
#include "framework/effects/weapon_combinations.h"
#include "framework/rules/dnd_armor_type.h"

#include <cstdint>
#include <optional>
#include <span>

namespace velmora::effect_slots {

// Kinds whose layout depends on the effect's type: none for a type the list does not store.
std::optional<EffectSlots<quorin::VLSEAbilityScore>> abilityScore(quorin::DnDSpecialEffectType type);
std::optional<EffectSlots<quorin::VLSESavingThrow>> savingThrow(quorin::DnDSpecialEffectType type);
std::optional<EffectSlots<quorin::VLSESkill>> skill(quorin::DnDSpecialEffectType type);
/// Concentration and death saving throws.
std::optional<EffectSlots<quorin::VLSESpecialSavingThrow>>
specialSavingThrow(quorin::DnDSpecialEffectType type);

/// The formula that the formula kinds share; each kind's list below holds what it adds.
EffectSlots<quorin::VLSEFormula> formula();
EffectSlots<quorin::VLSEArmorClass> armorClass();
/// The unlimited flag, always written; the formula only when the charges are limited.
EffectSlots<quorin::VLSECharges> chargesUnlimited();
EffectSlots<quorin::VLSECharges> chargesFormula();
EffectSlots<quorin::VLSEEquation> equationUnlimited();
EffectSlots<quorin::VLSEEquation> equationFormula();
EffectSlots<quorin::VLSEHitpoints> hitpoints();
EffectSlots<quorin::VLSEInitiative> initiative();
EffectSlots<quorin::VLSEPassiveScore> passiveScore();
EffectSlots<quorin::VLSESpellBonus> spellBonus();
EffectSlots<quorin::VLSESpeed> speed();

/// To-hit and damage: what they add to the formula. A negative `i1` reads back as neither `i1` nor
/// `d1`, and `d5` counts only with `b5`.
EffectSlots<VLSEAttack> attack();
/// How many to choose and the group number; not kept for a list expansion.
EffectSlots<VLSESpells> spells();
/// Kept for every kind of spell effect.
EffectSlots<VLSESpells> spellsAlwaysPrepared();
EffectSlots<VLSEFeatures> freeFeature();

/// A weapon group and the slots that name it: a flag in weapon proficiencies, the text "1" in
/// to-hit and damage effects.
struct WeaponGroupSlot {
  quorin::VLWeaponCombination group;
  EffectKey proficiencyFlag;
  EffectKey attackText;
};
std::span<const WeaponGroupSlot> weaponGroups();

struct ArmorTypeSlot {
  quorin::DnDArmorType armorType;
  EffectKey flag;
};
std::span<const ArmorTypeSlot> armorTypes();

/// A spell level (0 for cantrips) and its flag in the spell-level record.
struct SpellLevelSlot {
  std::int64_t level;
  VLCDSpellLevelObject::Key flag;
};
std::span<const SpellLevelSlot> spellLevels();

} // namespace velmora::effect_slots
