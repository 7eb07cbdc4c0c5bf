/*
 * Wraps built-in and custom features in shared containers that carry their parent's name and type,
 * and puts such lists in order. Both list builders fill the containers first and then stamp the
 * parent on all of them; they keep the input order, so a caller who wants level order runs
 * sortByFeatureOrder afterwards.
 */
#include "app/universal/classes/class_feature_list.h"

#include "platform/foundation/log.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <tuple>
#include <utility>

namespace velmora {

using quorin::DnDFeatures;
using quorin::DnDFeatureType;

namespace {

// A missing level, 0 and a negative one all count as no level; 1 is the lowest that does not.
DnDFeatureType kindForLevel(std::optional<std::int64_t> level) {
  return level && *level >= 1 ? DnDFeatureType::leveledFeature : DnDFeatureType::noLevelFeature;
}

std::shared_ptr<UVLFeatureContainer> builtInContainer(DnDFeatures feature) {
  return std::make_shared<UVLFeatureContainer>(kindForLevel(feature.level()), false, nullptr, feature,
                                               std::nullopt);
}

void setParent(UVLFeatureContainerList& containers, const std::string& parentName, UVLType parentType) {
  for (auto& container : containers) {
    container->parentName = parentName;
    container->parentType = parentType;
  }
}

} // namespace

UVLFeatureContainerList storedFeatureList(const std::vector<QuorinObject*>& stdFeatures,
                                          const std::vector<CustomPFeature*>& features,
                                          const std::string& parentName, UVLType parentType) {
  UVLFeatureContainerList containers;
  for (const QuorinObject* reference : stdFeatures) {
    const auto feature = DnDFeatures::actions().getFeatureFrom(reference->name());
    // An unknown name is logged and skipped, so the result can be shorter than the two inputs
    // together.
    if (!feature) {
      platform::foundation::log("failed to find");
      continue;
    }
    containers.push_back(builtInContainer(*feature));
  }
  for (CustomPFeature* feature : features)
    containers.push_back(std::make_shared<UVLFeatureContainer>(kindForLevel(feature->level()), true, feature,
                                                               std::nullopt, std::nullopt));
  setParent(containers, parentName, parentType);
  return containers;
}

UVLFeatureContainerList builtInFeatureList(const std::vector<DnDFeatures>& features,
                                           const std::string& parentName, UVLType parentType) {
  UVLFeatureContainerList containers;
  for (const DnDFeatures feature : features)
    containers.push_back(builtInContainer(feature));
  setParent(containers, parentName, parentType);
  return containers;
}

// Features without a level get 0 and so sort ahead of level 1.
std::int64_t featureOrderLevel(const UVLFeatureContainer& container) {
  if (container.type != DnDFeatureType::leveledFeature) return 0;
  return container.level().value_or(0);
}

void sortByFeatureOrder(UVLFeatureContainerList& containers) {
  // Each key is read once: a name or level read may go to the store.
  using Key = std::tuple<std::int64_t, std::string, std::size_t>;
  std::vector<Key> keys;
  keys.reserve(containers.size());
  for (std::size_t position = 0; position < containers.size(); ++position)
    keys.emplace_back(featureOrderLevel(*containers[position]), containers[position]->name(), position);
  // Compares level, then name byte by byte, so ASCII capitals precede small letters. Position is
  // left out; the stable sort keeps equal keys in their incoming order. (3, Rage, 0), (1, Zeal,
  // 1), (1, Aura, 2) come out as positions 2, 1, 0.
  std::ranges::stable_sort(keys, [](const Key& lhs, const Key& rhs) {
    return std::tie(std::get<0>(lhs), std::get<1>(lhs)) < std::tie(std::get<0>(rhs), std::get<1>(rhs));
  });
  UVLFeatureContainerList sorted;
  sorted.reserve(containers.size());
  // Each position occurs once, so no container is moved twice; the old list holds null pointers
  // until it is replaced.
  for (const Key& key : keys)
    sorted.push_back(std::move(containers[std::get<2>(key)]));
  containers = std::move(sorted);
}

} // namespace velmora
