#pragma once

// The user roll table that an imported roll-table tile carries.

#include "app/content-file/records/dnd_import_roll_table_dm_tile.h"
#include "app/universal/roll_tables/vl_custom_roll_table.h"

#include <memory>

namespace velmora {

/// A new table from the tile's one table of rows, named by that table's header; null when the tile
/// holds no table, several tables, or one table without rows. The tile's own name and combination
/// tiers play no part. Changes nothing.
std::shared_ptr<VLCustomRollTable> customRollTable(const DnDImportRollTableDMTile& tile);

} // namespace velmora
