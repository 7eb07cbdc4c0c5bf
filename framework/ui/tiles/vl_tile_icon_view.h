#pragma once

// The framework's names for its build of the tile icon view (kit/tiles).

#include "framework/kit/tiles/tile_icon_view.h"

namespace quorin {

using VLTileIconView = TileIconView;
using VLCardIconState = TileIconArrangement;

} // namespace quorin
