#pragma once

// A magic item, built-in or home-made; every reader reads the record or the entity afresh.

#include "app/universal/forward.h"
#include "framework/data/equipment/dnd_equipment.h"

#include <optional>

namespace velmora {

struct UVLMagicItem {
  /// Which source is read: the stored entity when true, the built-in case when false.
  bool isCustom = false;
  std::optional<quorin::DnDEquipment> magicItem;
  /// Owned by the store's view context; may be null or deleted, and then every reader falls back.
  CustomPMagicItem* customMagicItem = nullptr;
};

} // namespace velmora
