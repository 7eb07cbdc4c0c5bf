#pragma once

// A selection group, built-in or home-made.
// Shared by reference (std::shared_ptr).

#include "app/universal/forward.h"
#include "framework/data/classes/dnd_selection_group.h"

#include <optional>

namespace velmora {

class UVLSelectionGroup {
public:
  /// Which source is read: the stored entity when true, the built-in case when false.
  bool isCustom = false;
  std::optional<quorin::DnDSelectionGroup> selectionGroup;
  /// Owned by the store's view context; may be null or deleted, and then every reader falls back.
  CustomPSelectionGroup* customSelectionGroup = nullptr;
};

} // namespace velmora
