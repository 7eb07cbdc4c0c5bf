#pragma once

// The race name tables of the DM screens: which name lists of the name generator fill which column
// of each race's table, and which generator gives its random names.

#include "app/universal/reference_tables/dnd_dm_screen_roll_table_tiles.h"

#include <optional>
#include <string>
#include <vector>

namespace velmora::race_name_tables {

/// Whether the table is one of the race name tables.
bool isRaceNameTable(DnDDMScreenRollTableTiles table);
/// Whether the race's names are asked for with a gender.
bool namesByGender(DnDDMScreenRollTableTiles table);
/// The header row, then row i holding the i-th name of each column's list, empty where a list is
/// shorter than the longest.
std::vector<quorin::VLRow> rows(DnDDMScreenRollTableTiles table);
/// A name from the race's generator; "error" for a table that is no race table, for a gender given
/// to a race without genders and for none given to a race with them.
std::string randomName(DnDDMScreenRollTableTiles table, std::optional<quorin::DnDGender> gender,
                       std::optional<quorin::DnDGenasiType> genasiType,
                       platform::foundation::RandomSource& random);

} // namespace velmora::race_name_tables
