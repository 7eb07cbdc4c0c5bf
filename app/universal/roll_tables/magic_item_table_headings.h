#pragma once

// The headings shared by the nine built-in magic-item roll tables of the DM screens.

#include "framework/models/vl_row.h"

#include <string>
#include <vector>

namespace velmora {

/// "Roll", "Item"; built once and shared.
const std::vector<std::string>& magicItemTableHeadings();
/// A header row of "Roll" at three twelfths and "Item" at nine, the split of the tables' item rows;
/// built once and shared by all nine tables.
const quorin::VLRow& magicItemTableHeaderRow();

} // namespace velmora
