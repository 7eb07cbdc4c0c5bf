#pragma once

// Reading the rows of a roll table from a content file into the parts of a user roll table.

#include "app/content-file/records/dnd_import_table_row.h"
#include "app/universal/roll_tables/vl_custom_roll_table.h"
#include "framework/models/vl_dice.h"

#include <memory>
#include <string>
#include <vector>

namespace velmora {

struct RollTableContents {
  /// One die of the table's faces, no flat number.
  std::shared_ptr<quorin::VLDice> dice;
  std::string name;
  std::vector<std::shared_ptr<VLCustomRollTableOption>> options;
};

/// The first row is the header: its first cell names the die as `rollTableDieFaces` reads it, its
/// second the table. Every further row is one option, with the table of its nested record, read
/// the same way, rolled in turn. No rows give a d20 named "Result" with no options. A row with
/// fewer than two cells (which a file may hold) is skipped and logged.
RollTableContents rollTableContents(const std::vector<DnDImportTableRow>& rows);

} // namespace velmora
