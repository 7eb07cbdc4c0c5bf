#pragma once

// Home-made features for tests of the feature containers (inserted into the view context of the
// test's store and left unsaved), and the names of container lists.

#include "app/store/velmora_model.h"
#include "app/universal/forward.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace velmora::testing {

/// A stored feature of `type` (a raw value or any other text; none leaves it unset).
CustomPFeature* insertFeature(const std::optional<std::string>& name, const std::optional<std::string>& type,
                              std::int64_t level = 0);

/// The containers' names, each followed by " (stored)" for a home-made one when `markStored`.
std::vector<std::string> namesOf(const UVLFeatureContainerList& containers, bool markStored = false);

} // namespace velmora::testing
