// The experience table of the character levels.

#include "framework/data/classes/dnd_levels.h"

#include "framework/models/vl_row.h"

namespace quorin {

// Builds the header row with its flag true, then appends one row per level in allCases() order
// with the same two widths.
std::vector<VLRow> DnDLevels::actions::getTableRows() const {
  std::vector<VLRow> rows{VLRow({std::make_shared<VLEntry>("Level", VLTableSize::VL5),
                                 std::make_shared<VLEntry>("Experience Points", VLTableSize::VL7)},
                                true)};
  for (DnDLevels level : allCases()) {
    // The vector type is spelled out because emplace_back cannot deduce a type from a braced list.
    rows.emplace_back(
        std::vector<std::shared_ptr<VLEntry>>{
            std::make_shared<VLEntry>(std::to_string(level.value()), VLTableSize::VL5),
            std::make_shared<VLEntry>(std::to_string(level.expThreshold()), VLTableSize::VL7)},
        false);
  }
  return rows;
}

} // namespace quorin
