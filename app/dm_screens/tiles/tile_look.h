#pragma once

// How a tile option looks on the grid: the colour of its title and its icon.

#include "app/universal/content_kind/dnd_dm_screen_tile_type.h"
#include "app/universal/dm_tiles/uvl_dm_screen_option.h"
#include "platform/graphics/color.h"
#include "platform/graphics/image.h"

#include <optional>

namespace velmora {

/// Black on the light tiles (a user tile in elf silver, app locations, the program's own DM
/// content), white on every other.
platform::graphics::Color tileTextColor(const UVLDMScreenOption& option);
/// A user tile's chosen icon; a built-in tile's kind icon; none when neither can be told.
std::optional<platform::graphics::Image> tileIcon(const UVLDMScreenOption& option);
/// The icon every tile of the kind shows.
platform::graphics::Image tileKindIcon(DnDDMScreenTileType kind);

} // namespace velmora
