#pragma once

// The blocks of the equipment catalogue. A case's block decides its kind and which builder makes
// its record, so it is read from the case's position alone.

#include "framework/data/equipment/dnd_equipment.h"
#include "framework/data/equipment/dnd_equipment_records.h"
#include "framework/models/vl_dice_roll.h"

#include <memory>

namespace quorin {

enum class EquipmentBlock { armor, weapon, item, magicItem, magicWeapon, magicArmor };

/// The block of the case: its kind, with the magic items split into the items of the rules and
/// the +1/+2/+3 weapons and armour.
EquipmentBlock equipmentBlockOf(DnDEquipment item);

/// A new roll of new dice with every optional field of the roll absent.
std::shared_ptr<VLDiceRoll> equipmentRoll(const EquipmentRollRow& row);

} // namespace quorin
