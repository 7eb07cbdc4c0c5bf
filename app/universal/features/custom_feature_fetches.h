#pragma once

// Stored features fetched by kind and handed to the feature-container builders, which join them
// with the built-in ones. Every completion runs on a later turn of the main queue.

#include "app/universal/features/uvl_feature_container.h"

namespace velmora {

void getFightingStyles(UVLFeatureContainer::Completion completion);
void getMetamagicAugments(UVLFeatureContainer::Completion completion);
void getPactBoons(UVLFeatureContainer::Completion completion);
void getFeats(UVLFeatureContainer::Completion completion);
/// Fetches every kind now (feats whatever `includeFeats` says) and delivers the raw list of every
/// feature.
void getAllCustomFeatures(bool includeFeats, UVLFeatureContainer::Completion completion);

} // namespace velmora
