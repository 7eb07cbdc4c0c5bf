#include "app/store/writers/testing/writer_inputs.h"

#include "framework/models/vl_dice.h"

namespace velmora::testing {

std::shared_ptr<quorin::VLDiceRoll> damageRoll(std::int64_t num, std::int64_t type,
                                               quorin::DnDDamageTypes::Case damageType,
                                               std::optional<std::int64_t> base,
                                               std::optional<std::int64_t> standardDamage) {
  return std::make_shared<quorin::VLDiceRoll>(std::make_shared<quorin::VLDice>(num, type, base), damageType,
                                              standardDamage);
}

std::shared_ptr<UVLFeatureContainer> builtInFeature(quorin::DnDFeatures feature) {
  return std::make_shared<UVLFeatureContainer>(quorin::DnDFeatureType::noLevelFeature, false, nullptr,
                                               feature, std::nullopt);
}

std::shared_ptr<UVLFeatureContainer> homeMadeFeature(CustomPFeature* feature) {
  return std::make_shared<UVLFeatureContainer>(quorin::DnDFeatureType::noLevelFeature, true, feature,
                                               std::nullopt, std::nullopt);
}

} // namespace velmora::testing
