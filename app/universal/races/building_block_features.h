#pragma once

// What races, subraces and backgrounds do alike with their features.

#include "app/universal/forward.h"
#include "app/universal/object/uvl_type.h"

#include <string>

namespace velmora {

/// Stamps each container with the parent (no parent level), for a list builder's cache.
UVLFeatureContainerList preparedForCache(const UVLFeatureContainerList& containers,
                                         const std::string& parentName, UVLType parentType);

} // namespace velmora
