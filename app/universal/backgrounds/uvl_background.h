#pragma once

// A background, built-in or home-made.
// Shared by reference (std::shared_ptr): list builders fill its feature cache once.

#include "app/universal/forward.h"
#include "framework/data/backgrounds/dnd_backgrounds.h"

#include <optional>

namespace velmora {

class UVLBackground {
public:
  /// Which source is read: the stored entity when true, the built-in case when false.
  bool isCustom = false;
  std::optional<quorin::DnDBackgrounds> background;
  /// Owned by the store's view context; may be null or deleted, and then every reader falls back.
  CustomPBackground* customBackground = nullptr;
  /// Features prepared by a list builder (parents set, effects gathered); empty means not cached.
  UVLFeatureContainerList cacheFeatures;
};

} // namespace velmora
