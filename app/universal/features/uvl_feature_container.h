#pragma once

// One feature or feat, built-in or home-made, as every class, race, background and feat shows it,
// with the effect lists it grants. Shared by reference (std::shared_ptr): the content that lists it
// sets its parent, and the feature cache keeps it.

#include "app/universal/forward.h"
#include "app/universal/object/uvl_type.h"
#include "framework/data/classes/dnd_feature_type.h"
#include "framework/data/classes/dnd_features.h"
#include "framework/data/feats/dnd_feats.h"

#include <cstdint>
#include <optional>
#include <string>

namespace velmora {

class UVLFeatureContainer {
public:
  quorin::DnDFeatureType type = quorin::DnDFeatureType::leveledFeature;
  bool isCustom = false;
  /// Owned by the store's view context; may be null or deleted, and then every reader falls back.
  CustomPFeature* customFeature = nullptr;
  std::optional<quorin::DnDFeatures> feature;
  std::optional<quorin::DnDFeats> feat;
  /// The content whose feature list produced this container, when it set them.
  std::optional<std::string> parentName;
  std::optional<UVLType> parentType;
  std::optional<std::int64_t> parentLevel;
  NVLCDFeature* trackingFeature = nullptr;
  bool isCached = false;
  UVLFeatureContainerList cachedVariants;
};

} // namespace velmora
