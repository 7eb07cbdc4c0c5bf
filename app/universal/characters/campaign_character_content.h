#pragma once

// What a stored campaign character refers to, as the program's own values: its actions, its
// spells and equipment found by name among all built-in and home-made content, and every content
// item it names (classes, subclasses, race, subrace, background, equipment, spells). Names that
// match nothing are dropped. Main thread only.

#include "app/store/velmora_model.h"
#include "app/universal/equipment/uvl_equipment.h"
#include "app/universal/object/uvl_object.h"
#include "app/universal/spells/uvl_spell.h"
#include "framework/models/vl_monster_action.h"

#include <functional>
#include <vector>

namespace velmora {

/// Every stored action, those without a recognised attack kind as actions without attack, sorted
/// by name (plain text order, stable).
std::vector<quorin::VLMonsterAction> getActions(const CampaignCharacter& character);
/// The actions of `getActions` that carry an attack, in the same order.
std::vector<quorin::VLMonsterAction> attackActions(const CampaignCharacter& character);

/// The stored spell names resolved against all spells, in the order of that list, each once;
/// empty for no character.
std::vector<UVLSpell> getSpells(const CampaignCharacter* character);
/// The stored equipment names resolved against all equipment, in list order, each once; empty for
/// no character.
std::vector<UVLEquipment> getEquipment(const CampaignCharacter* character);

/// Classes (each followed by its subclass), race, subrace, background, equipment and spells; a
/// name compares lower-cased and is matched to the first item of its kind.
UVLObjectList connectedContent(const CampaignCharacter& character);
/// The same list, collected now and handed to `completion` on a later turn of the main queue.
void getConnectedContent(const CampaignCharacter& character, std::function<void(UVLObjectList)> completion);

} // namespace velmora
