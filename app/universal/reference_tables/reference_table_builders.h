#pragma once

// The row builders behind `DnDDMScreenTableTiles::tableRows`, one per kind of table; each takes the
// case it builds and gives the header row first.

#include "app/universal/reference_tables/dnd_dm_screen_table_tiles.h"

#include <vector>

namespace velmora::reference_tables {

/// Tables of fixed texts only.
std::vector<quorin::VLRow> fixedTextRows(DnDDMScreenTableTiles table);
/// Tables whose cells are formed from small records: armour, weapons, objects, distances, prices.
std::vector<quorin::VLRow> recordRows(DnDDMScreenTableTiles table);
/// Tables read from the rules vocabulary: the skills with their abilities and the advancement.
std::vector<quorin::VLRow> rulesRows(DnDDMScreenTableTiles table);
/// The twelve class progressions.
std::vector<quorin::VLRow> classRows(DnDDMScreenTableTiles table);

} // namespace velmora::reference_tables
