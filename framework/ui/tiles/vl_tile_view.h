#pragma once

// The framework's names for its build of the tile view (kit/tiles).

#include "framework/kit/tiles/tile_view.h"
#include "framework/ui/tiles/vl_tile_icon_view.h"

namespace quorin {

using VLTileView = TileView;
using VLCardState = TileState;

} // namespace quorin
