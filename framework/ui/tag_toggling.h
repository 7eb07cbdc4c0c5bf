#pragma once

// What the two toggle-tag lists share: the on colour of a tag and the rules a tap follows.

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/graphics/color.h"

namespace quorin {

/// `baseColor` when set; else entry `index` of `colors` when there is one; else the orange red.
platform::graphics::Color tagOnColor(const std::optional<platform::graphics::Color>& baseColor,
                                     const std::optional<std::vector<platform::graphics::Color>>& colors,
                                     std::int64_t index);

struct TagTapRules {
  bool singleToggle = false;
  bool canToggleSingleOff = false;
  bool shouldChangeState = true;
};

/// A tap on tag `index` (inside `states`): single selection makes it the only one on (or turns it
/// off with `canToggleSingleOff`); multiple selection flips it when states may change.
void applyTagTap(std::vector<bool>& states, std::size_t index, const TagTapRules& rules);

} // namespace quorin
