#pragma once

// The fixed colours the program's screens share, and their look in light and dark mode.

#include "platform/graphics/color.h"

namespace velmora::screen_colors {

inline constexpr platform::graphics::Color kAppPurple = platform::graphics::Color::fromRgb255(175, 104, 192);
/// The dark surface, and the tint of controls in light mode.
inline constexpr platform::graphics::Color kDarkSurface = platform::graphics::Color::fromRgb255(53, 65, 71);
/// The light field and list colour.
inline constexpr platform::graphics::Color kLightSurface =
    platform::graphics::Color::fromRgb255(241, 242, 246);
/// The colour of delete buttons.
inline constexpr platform::graphics::Color kDeleteRed = platform::graphics::Color::fromRgb255(195, 62, 55);

/// Whether the program shows its dark look.
bool isDark();
/// White, or the dark surface in dark mode.
platform::graphics::Color surface();
/// Black, or white in dark mode.
platform::graphics::Color textColor();

} // namespace velmora::screen_colors
