#include "app/writers/testing/writer_inputs.h"

namespace velmora::testing {

std::shared_ptr<UVLFeatureContainer> builtInFeature(quorin::DnDFeatures feature) {
  return std::make_shared<UVLFeatureContainer>(quorin::DnDFeatureType::noLevelFeature, false, nullptr,
                                               feature, std::nullopt);
}

std::shared_ptr<UVLFeatureContainer> homeMadeFeature(CustomPFeature* feature) {
  return std::make_shared<UVLFeatureContainer>(quorin::DnDFeatureType::noLevelFeature, true, feature,
                                               std::nullopt, std::nullopt);
}

} // namespace velmora::testing
