#pragma once

// The framework's name for its build of the collection item that hosts a tile (kit/tiles).

#include "framework/kit/tiles/tile_collection_cell.h"
#include "framework/ui/tiles/vl_tile_view.h"

namespace quorin {

using CVLTileCell = TileCollectionCell;

} // namespace quorin
