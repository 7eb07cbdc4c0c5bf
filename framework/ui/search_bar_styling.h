#pragma once

// How the library's search lists colour a search bar for light or dark mode.

#include <optional>

#include "platform/graphics/color.h"
#include "platform/graphics/font.h"
#include "platform/ui/forward.h"

namespace quorin {

/// The background of the bar's text field.
void setSearchFieldBackgroundColor(platform::ui::SearchBar& bar, const platform::graphics::Color& color);
/// The magnifier drawn as a template in `color`; nothing when it has no image.
void setSearchIconColor(platform::ui::SearchBar& bar, const platform::graphics::Color& color);
/// Font and text colour (black when none) of every search field; without a font it only logs.
void setSearchTextAppearance(const std::optional<platform::graphics::Font>& font,
                             const std::optional<platform::graphics::Color>& color);

} // namespace quorin
