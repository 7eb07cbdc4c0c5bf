#pragma once

// A subclass, built-in or home-made.
// Shared by reference (std::shared_ptr): list builders fill its feature cache once.

#include "app/universal/forward.h"
#include "framework/data/classes/dnd_subclasses.h"

#include <optional>

namespace velmora {

class UVLSubclass {
public:
  /// Which source is read: the stored entity when true, the built-in case when false.
  bool isCustom = false;
  std::optional<quorin::DnDSubclasses> subclass;
  /// Owned by the store's view context; may be null or deleted, and then every reader falls back.
  CustomPSubclass* customSubclass = nullptr;
  /// Features prepared by a list builder (parents set, effects gathered); empty means not cached.
  UVLFeatureContainerList cacheFeatures;
};

} // namespace velmora
