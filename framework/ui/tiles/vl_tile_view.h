#pragma once

// The framework's names for its build of the tile view (kit/tiles).

#include "framework/ui/tiles/vl_tile_icon_view.h"
#include "kit/tiles/tile_view.h"

namespace quorin {

using VLTileView = TileView;
using VLCardState = TileState;

} // namespace quorin
