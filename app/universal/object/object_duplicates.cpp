/*
 * Removes or lists repeats while keeping list order; both container functions share one pass over
 * the normalized names and differ only in which half they keep.
 */
#include "app/universal/object/object_duplicates.h"

#include "app/universal/features/uvl_feature_container.h"

#include <algorithm>
#include <string>
#include <unordered_set>

namespace velmora {

namespace {

/// Splits `containers` into first occurrences and repeats of a name.
template <typename Keep>
UVLFeatureContainerList partitionByFirstName(const UVLFeatureContainerList& containers, Keep keepFirst) {
  UVLFeatureContainerList kept;
  std::unordered_set<std::string> seen;
  // Insertion reports true only for a name not seen before. For names a, b, a the results are
  // true, true, false, so keepFirst true keeps a, b and false keeps the last a. Entries must not
  // be null.
  for (const auto& container : containers)
    if (seen.insert(container->normalizedName()).second == keepFirst) kept.push_back(container);
  return kept;
}

} // namespace

UVLFeatureContainerList removeDuplicates(const UVLFeatureContainerList& featureContainers) {
  return partitionByFirstName(featureContainers, true);
}

UVLFeatureContainerList duplicateFeatures(const UVLFeatureContainerList& featureContainers) {
  return partitionByFirstName(featureContainers, false);
}

std::vector<quorin::DnDDamageTypes> removeDuplicates(const std::vector<quorin::DnDDamageTypes>& damageTypes) {
  std::vector<quorin::DnDDamageTypes> unique;
  for (const quorin::DnDDamageTypes type : damageTypes)
    if (std::find(unique.begin(), unique.end(), type) == unique.end()) unique.push_back(type);
  return unique;
}

} // namespace velmora
