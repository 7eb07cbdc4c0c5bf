#pragma once

// The paged form's name for its build of the table row that hosts a tile (kit/tiles).

#include "pages/kit/tiles/tile_table_cell.h"
#include "pages/vlo_tile_view.h"

namespace vlo {

using VLOTileCell = TileTableCell;

} // namespace vlo
