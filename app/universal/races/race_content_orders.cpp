/*
 * Sorts the creators' feature and subrace lists in place. Features are compared by a level derived
 * from their kind, with the name deciding ties.
 */
#include "app/universal/races/race_content_orders.h"

#include "app/universal/features/uvl_feature_container.h"

#include <algorithm>
#include <cstdint>

namespace velmora {

namespace {

// A null entry, a kind other than leveled and a leveled feature without a level all give 0.
std::int64_t orderingLevel(const UVLFeatureContainer* feature) {
  if (feature == nullptr || feature->type != quorin::DnDFeatureType::leveledFeature) return 0;
  return feature->level().value_or(0);
}

} // namespace

void sortFeaturesByLevelThenName(UVLFeatureContainerList& features) {
  std::ranges::stable_sort(features, [](const auto& lhs, const auto& rhs) {
    const std::int64_t left = orderingLevel(lhs.get());
    const std::int64_t right = orderingLevel(rhs.get());
    if (left != right) return left < right;
    // A null entry compares as an empty name, so it leads the entries of level 0.
    return (lhs ? lhs->name() : "") < (rhs ? rhs->name() : "");
  });
}

void sortSubracesByName(std::vector<UVLSubrace>& subraces) {
  std::ranges::stable_sort(
      subraces, [](const UVLSubrace& lhs, const UVLSubrace& rhs) { return lhs.name() < rhs.name(); });
}

} // namespace velmora
