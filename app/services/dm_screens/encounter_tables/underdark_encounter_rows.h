#pragma once

// The rows of the Underdark encounter table, written for this program: the terrain list and the
// creature list, each with its nested lists.

#include "app/services/dm_screens/encounter_tables/encounter.h"

#include <vector>

namespace velmora {

/// Twenty rows on a d20; five of them roll a further list.
std::vector<Encounter> underdarkTerrainEncounters();
/// Thirteen rows on a d20; the deepest chain rolls three lists below its row.
std::vector<Encounter> underdarkCreatureEncounters();

} // namespace velmora
