#include "app/universal/races/building_block_features.h"

#include "app/universal/features/uvl_feature_container.h"

namespace velmora {

UVLFeatureContainerList preparedForCache(const UVLFeatureContainerList& containers,
                                         const std::string& parentName, UVLType parentType) {
  for (const auto& container : containers) {
    container->parentName = parentName;
    container->parentType = parentType;
    container->parentLevel = std::nullopt;
  }
  return containers;
}

} // namespace velmora
