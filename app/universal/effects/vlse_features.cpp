/*
 * Shows a granted feature as its name plus the level suffix, or as a request to select one while
 * the pointer is null.
 */
#include "app/universal/effects/vlse_features.h"

#include "app/universal/features/uvl_feature_container.h"

#include <utility>

namespace velmora {

VLSEFeatures::VLSEFeatures(std::optional<std::int64_t> level, std::shared_ptr<UVLFeatureContainer> feature,
                           std::optional<std::int64_t> i2)
    : VLSEProtocol(level), feature(std::move(feature)), i2(i2) {}

std::string VLSEFeatures::readable() const {
  // Has to come first, since the next line dereferences the pointer.
  if (!feature) return "❌ Please select a feature";
  return feature->name() + quorin::levelSuffix(level);
}

} // namespace velmora
