#pragma once

// The look the program's lists give their search bars, in light and dark mode.

#include "platform/graphics/color.h"
#include "platform/ui/forward.h"

namespace velmora {

/// A plain bar (253 grey, or the dark surface), a light grey field (a raised one in dark mode),
/// Montserrat SemiBold 17 in black or white, and a light grey or white magnifier. `lightBarTint`
/// is the bar's tint in light mode; in dark mode it takes the raised field colour.
void styleListSearchBar(platform::ui::SearchBar& bar, platform::graphics::Color lightBarTint);

/// The plain bar's light colour, which a list without its own bar tint also tints it with.
inline constexpr platform::graphics::Color kListSearchBarLight =
    platform::graphics::Color::fromRgb255(253, 253, 253);

} // namespace velmora
