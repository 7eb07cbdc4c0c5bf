/*
 * Fetches stored features kind by kind and passes them, together with the caller's completion, to
 * the builder that merges that kind. The four single-kind functions share one shape, while
 * `getAllCustomFeatures` collects five kinds first and reaches the assembling step through
 * `UVLFeat::allFeats`.
 */
#include "app/universal/features/custom_feature_fetches.h"

#include "app/store/fetches/stored_features_by_type.h"
#include "app/universal/feats/uvl_feat.h"

namespace velmora {

using quorin::DnDFeatureType;

void getFightingStyles(UVLFeatureContainer::Completion completion) {
  // The callback borrows `completion` by reference and moves it out, so it has to run at most once
  // and before this function returns. The three functions below rest on the same rule.
  getCustomFeatures(DnDFeatureType::fightingStyle, [&](const std::vector<CustomPFeature*>& features) {
    UVLFeatureContainer::mergeFightingStyles(features, std::move(completion));
  });
}

void getMetamagicAugments(UVLFeatureContainer::Completion completion) {
  getCustomFeatures(DnDFeatureType::metamagicAugment, [&](const std::vector<CustomPFeature*>& features) {
    UVLFeatureContainer::mergeMetamagicAugments(features, std::move(completion));
  });
}

void getPactBoons(UVLFeatureContainer::Completion completion) {
  getCustomFeatures(DnDFeatureType::pactBoon, [&](const std::vector<CustomPFeature*>& features) {
    UVLFeatureContainer::mergePactBoons(features, std::move(completion));
  });
}

void getFeats(UVLFeatureContainer::Completion completion) {
  getCustomFeats([&](const std::vector<CustomPFeature*>& features) {
    UVLFeatureContainer::mergeFeats(features, std::move(completion));
  });
}

void getAllCustomFeatures(bool includeFeats, UVLFeatureContainer::Completion completion) {
  std::vector<CustomPFeature*> leveled = getCustomLeveledFeatures();
  std::vector<CustomPFeature*> noLevel = getCustomNoLevelFeatures();
  std::vector<CustomPFeature*> fightingStyles = getCustomFightingStyles();
  std::vector<CustomPFeature*> metamagicAugments = getCustomMetamagicAugments();
  std::vector<CustomPFeature*> pactBoons = getCustomPactBoons();
  // This callback captures by value, unlike those above, because it may run after the five local
  // lists are gone. The copies hold plain pointers, so the stored features themselves are not
  // duplicated.
  UVLFeat::allFeats(
      getCustomFeats(), [=, completion = std::move(completion)](const std::vector<UVLFeat>& feats) {
        UVLFeatureContainer::assembleAllFeatures(leveled, noLevel, fightingStyles, metamagicAugments,
                                                 pactBoons, includeFeats, feats, completion);
      });
}

} // namespace velmora
