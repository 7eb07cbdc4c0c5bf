#pragma once

// The paged form's names for its build of the tile icon view (kit/tiles).

#include "pages/kit/tiles/tile_icon_view.h"

namespace vlo {

using VLOTileIconView = TileIconView;
using VLCardIconState = TileIconArrangement;

} // namespace vlo
