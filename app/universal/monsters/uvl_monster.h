#pragma once

// A monster, built-in or home-made.
// Shared by reference (std::shared_ptr).

#include "app/universal/forward.h"
#include "framework/data/monsters/dnd_monster.h"

#include <optional>

namespace velmora {

class UVLMonster {
public:
  /// Which source is read: the stored entity when true, the built-in case when false.
  bool isCustom = false;
  std::optional<quorin::DnDMonster> monster;
  /// Owned by the store's view context; may be null or deleted, and then every reader falls back.
  CustomPMonster* customMonster = nullptr;
};

} // namespace velmora
