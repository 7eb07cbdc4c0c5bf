#pragma once

// Home-made features read back by kind: `CustomPFeature` entities whose `type` is the raw value of
// one `DnDFeatureType`, by `name` ascending (repeated names both come back). A failed fetch writes
// one console line and gives an empty list; handlers are always called, before the call returns.

#include "app/store/velmora_model.h"
#include "framework/data/classes/dnd_feature_type.h"

#include <functional>
#include <string>
#include <vector>

namespace velmora {

using CustomFeaturesHandler = std::function<void(const std::vector<CustomPFeature*>& features)>;

/// The features whose `type` is `typeRaw`; on failure logs `failureMessage`.
std::vector<CustomPFeature*> fetchCustomFeatures(const std::string& typeRaw,
                                                 const std::string& failureMessage);

std::vector<CustomPFeature*> getCustomLeveledFeatures();
std::vector<CustomPFeature*> getCustomNoLevelFeatures();
std::vector<CustomPFeature*> getCustomFeats();
std::vector<CustomPFeature*> getCustomFightingStyles();
/// Its failure line is "error getting metamagic augment features".
std::vector<CustomPFeature*> getCustomMetamagicAugments();
std::vector<CustomPFeature*> getCustomPactBoons();

/// The features of `type`, handed to `handler`; the failure line is "error getting <raw value>
/// features" for every kind.
void getCustomFeatures(quorin::DnDFeatureType type, const CustomFeaturesHandler& handler);
void getCustomFeats(const CustomFeaturesHandler& handler);

} // namespace velmora
