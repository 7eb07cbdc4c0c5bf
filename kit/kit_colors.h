#pragma once

// The colours the pickers, filters and tag lists share (components of 255, opaque).

#include "platform/graphics/color.h"

namespace VELMORA_KIT_NAMESPACE {

/// Orange red: rows, tags and alerts take it when no colour is given.
inline constexpr platform::graphics::Color kDefaultTagColor =
    platform::graphics::Color::fromRgb255(241, 90, 37);
/// Grey of a tag that is off.
inline constexpr platform::graphics::Color kOffTagColor =
    platform::graphics::Color::fromRgb255(195, 195, 195);
/// Surface of a dark sheet; its panels are this lightened by 30.
inline constexpr platform::graphics::Color kDarkSurfaceColor =
    platform::graphics::Color::fromRgb255(53, 65, 71);
/// Panel on a light sheet.
inline constexpr platform::graphics::Color kLightPanelColor =
    platform::graphics::Color::fromRgb255(241, 242, 246);

/// Panel on a dark sheet: the dark surface lightened by 30, (83, 95, 101).
inline platform::graphics::Color darkPanelColor() {
  return kDarkSurfaceColor.lightened(30);
}

} // namespace VELMORA_KIT_NAMESPACE
