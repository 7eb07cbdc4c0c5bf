#pragma once

// The framework's name for its build of the table row that hosts a tile (kit/tiles).

#include "framework/ui/tiles/vl_tile_view.h"
#include "kit/tiles/tile_table_cell.h"

namespace quorin {

using VLTileCell = TileTableCell;

} // namespace quorin
