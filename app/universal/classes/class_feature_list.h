#pragma once

// The feature lists of classes and subclasses: containers made from a home-made class's or
// subclass's stored references to built-in features and its stored features, or from a built-in
// class's or subclass's rules features, and the order they are shown in.

#include "app/store/velmora_model.h"
#include "app/universal/content_kind/uvl_type.h"
#include "app/universal/features/uvl_feature_container.h"
#include "app/universal/forward.h"
#include "framework/data/classes/dnd_features.h"

#include <cstdint>
#include <string>
#include <vector>

namespace velmora {

/// Containers of the stored references (a name matching no built-in feature is skipped with the
/// console line "failed to find") and of the stored features, each with the given parent.
UVLFeatureContainerList storedFeatureList(const std::vector<QuorinObject*>& stdFeatures,
                                          const std::vector<CustomPFeature*>& features,
                                          const std::string& parentName, UVLType parentType);

/// Containers of built-in features, each with the given parent.
UVLFeatureContainerList builtInFeatureList(const std::vector<quorin::DnDFeatures>& features,
                                           const std::string& parentName, UVLType parentType);

/// The level a container sorts under: its own level when leveled (0 without one), else 0.
std::int64_t featureOrderLevel(const UVLFeatureContainer& container);

/// Lower levels first, equal levels by name (case-sensitive); stable.
void sortByFeatureOrder(UVLFeatureContainerList& containers);

} // namespace velmora
