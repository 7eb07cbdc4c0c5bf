#pragma once

// One piece of equipment of any of the four kinds: the type selects which payload is read.

#include "app/universal/equipment/uvl_armor.h"
#include "app/universal/equipment/uvl_item.h"
#include "app/universal/equipment/uvl_magic_item.h"
#include "app/universal/equipment/uvl_weapon.h"
#include "framework/data/equipment/dnd_equipment_type.h"

#include <optional>

namespace velmora {

struct UVLEquipment {
  quorin::DnDEquipmentType type = quorin::DnDEquipmentType::item;
  std::optional<UVLWeapon> weapon;
  std::optional<UVLArmor> armor;
  std::optional<UVLItem> item;
  std::optional<UVLMagicItem> magicItem;
};

} // namespace velmora
