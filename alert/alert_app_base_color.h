#pragma once

#include <optional>

#include "platform/graphics/color.h"

namespace quorin_alert {

/// The app colour the user chose, from the integers under "defaultAppColorRed", "…Green" and
/// "…Blue"; none, logging "no base color", when any is missing or not an integer.
std::optional<platform::graphics::Color> alertAppBaseColor();

/// The alert's own orange red, used when no colour is given or stored.
inline constexpr platform::graphics::Color kAlertDefaultColor =
    platform::graphics::Color::fromRgb255(241, 90, 37);

} // namespace quorin_alert
