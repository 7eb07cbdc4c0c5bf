/*
 * Picks the colour of a tag that is on and applies a tap to the list of tag states, with no state
 * of its own.
 */
#include "framework/ui/tag_toggling.h"

#include <algorithm>

#include "framework/kit/kit_colors.h"

namespace quorin {

platform::graphics::Color tagOnColor(const std::optional<platform::graphics::Color>& baseColor,
                                     const std::optional<std::vector<platform::graphics::Color>>& colors,
                                     std::int64_t index) {
  if (baseColor) return *baseColor;
  // The index is signed, so -1 is rejected here before the cast could turn it into a huge
  // position.
  if (colors && index >= 0 && index < static_cast<std::int64_t>(colors->size()))
    return (*colors)[static_cast<std::size_t>(index)];
  return kDefaultTagColor;
}

void applyTagTap(std::vector<bool>& states, std::size_t index, const TagTapRules& rules) {
  if (rules.singleToggle) {
    // Read before the fill clears it: with {false, true}, a tap on 1 gives {false, false} if
    // switching off is allowed, else {false, true}.
    const bool turnsOff = rules.canToggleSingleOff && states[index];
    std::fill(states.begin(), states.end(), false);
    states[index] = !turnsOff;
    return;
  }
  if (rules.shouldChangeState) states[index] = !states[index];
}

} // namespace quorin
