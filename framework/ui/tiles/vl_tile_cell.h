#pragma once

// The framework's name for its build of the table row that hosts a tile (kit/tiles).

#include "framework/kit/tiles/tile_table_cell.h"
#include "framework/ui/tiles/vl_tile_view.h"

namespace quorin {

using VLTileCell = TileTableCell;

} // namespace quorin
