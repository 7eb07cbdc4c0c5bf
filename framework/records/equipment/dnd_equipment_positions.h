#pragma once

// The blocks of the equipment catalogue. A case's block decides its kind and which builder makes
// its record, so it is read from the case's position alone.

#include "framework/data/equipment/dnd_equipment.h"
#include "framework/data/equipment/dnd_equipment_records.h"
#include "framework/models/vl_dice_roll.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace quorin {

enum class EquipmentBlock { armor, weapon, item, magicItem, magicWeapon, magicArmor };

/// The block of the case: its kind, with the magic items split into the items of the rules and
/// the +1/+2/+3 weapons and armour.
EquipmentBlock equipmentBlockOf(DnDEquipment item);

/// A row's price as the records hold it: both absent when the row has none.
struct EquipmentPrice {
  std::optional<std::int64_t> cost;
  std::optional<DnDCurrency> currency;
};
EquipmentPrice equipmentPrice(bool hasPrice, std::int32_t cost, DnDCurrency currency);

/// A new roll of new dice with every optional field of the roll absent.
std::shared_ptr<VLDiceRoll> equipmentRoll(const EquipmentRollRow& row);

} // namespace quorin
