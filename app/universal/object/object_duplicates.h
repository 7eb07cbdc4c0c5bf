#pragma once

// Repeats in lists of universal content: the list once per identity, first occurrence kept in
// place, and the repeats themselves in list order.

#include "app/universal/forward.h"
#include "framework/rules/dnd_damage_types.h"

#include <vector>

namespace velmora {

/// Containers once per name (lower-cased, then trimmed).
UVLFeatureContainerList removeDuplicates(const UVLFeatureContainerList& featureContainers);
/// The containers whose name an earlier container of the list already carries.
UVLFeatureContainerList duplicateFeatures(const UVLFeatureContainerList& featureContainers);
/// Each damage type once, in order of first appearance.
std::vector<quorin::DnDDamageTypes> removeDuplicates(const std::vector<quorin::DnDDamageTypes>& damageTypes);

} // namespace velmora
