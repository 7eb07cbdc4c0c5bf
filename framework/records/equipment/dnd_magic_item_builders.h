#pragma once

// The builders of the magic item records: the +1/+2/+3 weapons, the +1/+2/+3 armour and shields,
// and every other magic item of the rules. `DnDEquipment::object()` hands each magic case to the
// builder of its block.

#include "framework/data/equipment/dnd_equipment.h"
#include "framework/models/vl_equipment.h"

#include <optional>
#include <string>

namespace quorin {

/// The record of a +1/+2/+3 weapon; none for every other case.
std::optional<VLEquipment> magicWeaponObject(DnDEquipment item);
/// The record of a +1/+2/+3 armour or shield; none for every other case.
std::optional<VLEquipment> magicArmorObject(DnDEquipment item);
/// The record of a magic item of the rules, from `adamantineArmor` to `wingsOfFlying`; none for
/// every other case.
std::optional<VLEquipment> magicItemObject(DnDEquipment item);

/// The name the case's record carries, `object().proper()`, without building the record: lists
/// read it for every built-in item they sort.
std::string equipmentRecordName(DnDEquipment item);

} // namespace quorin
