#pragma once

// A spell, built-in or home-made.

#include "app/universal/forward.h"
#include "framework/data/spells/dnd_spells.h"

#include <optional>

namespace velmora {

struct UVLSpell {
  /// Which source is read: the stored entity when true, the built-in case when false.
  bool isCustom = false;
  std::optional<quorin::DnDSpells> spell;
  /// Owned by the store's view context; may be null or deleted, and then every reader falls back.
  CustomPSpell* customSpell = nullptr;
};

} // namespace velmora
