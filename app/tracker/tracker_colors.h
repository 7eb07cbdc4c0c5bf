#pragma once

// The fixed colours the initiative screens share.

#include "platform/graphics/color.h"

namespace velmora::tracker_colors {

inline constexpr platform::graphics::Color kAppPurple = platform::graphics::Color::fromRgb255(175, 104, 192);
/// The dark surface, and the tint of controls in light mode.
inline constexpr platform::graphics::Color kDarkSurface = platform::graphics::Color::fromRgb255(53, 65, 71);
/// The light field and list colour.
inline constexpr platform::graphics::Color kLightSurface =
    platform::graphics::Color::fromRgb255(241, 242, 246);

} // namespace velmora::tracker_colors
