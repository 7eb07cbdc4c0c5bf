#pragma once

// A weapon, built-in or home-made.

#include "app/universal/forward.h"
#include "framework/data/equipment/dnd_equipment.h"

#include <optional>

namespace velmora {

struct UVLWeapon {
  /// Which source is read: the stored entity when true, the built-in case when false.
  bool isCustom = false;
  std::optional<quorin::DnDEquipment> weapon;
  /// Owned by the store's view context; may be null or deleted, and then every reader falls back.
  CustomPWeapon* customWeapon = nullptr;
};

} // namespace velmora
