/*
 * Moves the name, die type and options parsed from the rows into a new shared table.
 */
#include "app/content-file/import/imported_roll_table.h"

#include "app/content-file/import/roll_table_contents.h"

#include <utility>

namespace velmora {

std::shared_ptr<VLCustomRollTable> customRollTable(const DnDImportRollTableDMTile& tile) {
  // The size test comes first, so front() is not called on an empty list of tables.
  if (tile.rollTables.size() != 1 || tile.rollTables.front().empty()) return nullptr;
  RollTableContents contents = rollTableContents(tile.rollTables.front());
  auto table = std::make_shared<VLCustomRollTable>();
  table->name = std::move(contents.name);
  table->type = contents.dice->type;
  table->options = std::move(contents.options);
  return table;
}

} // namespace velmora
