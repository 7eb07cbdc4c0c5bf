#pragma once

// Stored flag records of home-made content and their lists: the skills a class, race, subrace or
// background grants or offers, the abilities of a class, race or weapon, and the spell lists a
// spell table or spell draws from. Creating a record inserts it into the view context without
// saving it or linking it to its owner.

#include "app/store/stored_ability_flags.h"
#include "app/store/velmora_model.h"
#include "framework/data/spells/dnd_spell_casting_classes.h"
#include "framework/rules/dnd_armor_type.h"
#include "framework/rules/dnd_skills.h"
#include "framework/rules/dnd_stats.h"

#include <vector>

namespace velmora {

/// The flagged skills, in reading order (athletics before arcana); empty without a record.
std::vector<quorin::DnDSkills> getSkillsFrom(const CustomPSpecialEffectSkills* skillsEffect);

/// A new record flagging `skills`, or none (and nothing created) for an empty list. `any` flags
/// every skill and ends the list.
CustomPSpecialEffectSkills* createCDSkillsEffect(const std::vector<quorin::DnDSkills>& skills);

/// The flagged skills of a monster's or a campaign character's record, in the skills' own order
/// (arcana before athletics); empty without a record. Never `any`.
std::vector<quorin::DnDSkills> toSkills(const VLCDSkills* skills);
/// A new record flagging `skills`, also for an empty list; `any` flags every skill. Repeats and
/// order make no difference; unlisted flags keep their defaults.
VLCDSkills* createVLCDSkills(const std::vector<quorin::DnDSkills>& skills);

/// A new record flagging `stats`, always created; an empty list clears all six flags and `any`
/// flags all six and ends the list.
CustomPSpecialEffectStats* createCDStatsEffect(const std::vector<quorin::DnDStats>& stats);

/// The flagged spell lists, bard, cleric, druid, paladin, ranger, sorcerer, warlock, wizard;
/// empty without a record.
std::vector<quorin::DnDSpellCastingClasses>
getSpellCastingClasses(const CustomPSpecialEffectSpellClasses* casterLists);

/// The flagged armour kinds of a home-made class or race, always light, medium, heavy, shield;
/// empty without a record.
std::vector<quorin::DnDArmorType> armorTypes(const CustomPSpecialEffectArmor* record);
/// A new record flagging `types` (repeats flag once), or none (and nothing created) for an empty
/// list. The caller links it to its class or race and saves.
CustomPSpecialEffectArmor* makeArmorProficiencyRecord(const std::vector<quorin::DnDArmorType>& types);

} // namespace velmora
