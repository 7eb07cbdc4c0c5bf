#pragma once

// Home-made features for tests of the feature containers: inserted into the view context of the
// test's store and left unsaved.

#include "app/store/velmora_model.h"

#include <cstdint>
#include <optional>
#include <string>

namespace velmora::testing {

/// A stored feature of `type` (a raw value or any other text; none leaves it unset).
CustomPFeature* insertFeature(const std::optional<std::string>& name, const std::optional<std::string>& type,
                              std::int64_t level = 0);

} // namespace velmora::testing
