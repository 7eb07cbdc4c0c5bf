#pragma once

// The paged form's name for its build of the collection item that hosts a tile (kit/tiles).

#include "pages/kit/tiles/tile_collection_cell.h"
#include "pages/vlo_tile_view.h"

namespace vlo {

using CVLOTileCell = TileCollectionCell;

} // namespace vlo
