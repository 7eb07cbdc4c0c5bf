#pragma once

// The paged form's names for its build of the tile view (kit/tiles): the card of the review and
// card panes.

#include "pages/kit/tiles/tile_view.h"
#include "pages/vlo_tile_icon_view.h"

namespace vlo {

using VLOTileView = TileView;
using VLOCardState = TileState;

} // namespace vlo
