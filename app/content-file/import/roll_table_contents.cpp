/*
 * Turns imported table rows into a die, a name and options, reading row 0 as the header and
 * walking the rest once. nestedTable calls rollTableContents again for a row's nested record, so
 * the recursion goes as deep as the records nest. Rows too short to read are logged and passed
 * over, and the rows after them are still read.
 */
#include "app/content-file/import/roll_table_contents.h"

#include "app/content-file/records/dnd_import_roll_table_dm_tile.h"
#include "app/universal/roll_tables/roll_table_die.h"
#include "platform/foundation/log.h"

#include <cstdint>
#include <optional>

namespace velmora {

namespace {

constexpr std::int64_t kDefaultFaces = 20;

// The logged number counts from one and includes the header, so position 3 is reported as row 4.
bool hasTwoCells(const DnDImportTableRow& row, std::size_t position) {
  if (row.entries.size() >= 2) return true;
  platform::foundation::log("roll table row " + std::to_string(position + 1) +
                            " has fewer than two cells and is skipped");
  return false;
}

// Null when the row has no nested record or the record holds no tables; of several tables the
// first is read.
std::shared_ptr<VLCustomRollTable> nestedTable(const DnDImportTableRow& row) {
  if (!row.rollTable || row.rollTable->rollTables.empty()) return nullptr;
  RollTableContents nested = rollTableContents(row.rollTable->rollTables.front());
  auto table = std::make_shared<VLCustomRollTable>();
  table->name = row.rollTable->name;
  table->iconIndex = row.rollTable->icon;
  table->colorIndex = row.rollTable->color;
  // Named by its record, titled by its header: both travel on.
  if (nested.name != table->name) table->headerTitle = std::move(nested.name);
  table->type = nested.dice->type;
  table->options = std::move(nested.options);
  return table;
}

} // namespace

RollTableContents rollTableContents(const std::vector<DnDImportTableRow>& rows) {
  RollTableContents contents{std::make_shared<quorin::VLDice>(1, kDefaultFaces, std::nullopt), "Result", {}};
  if (rows.empty()) return contents;
  // A short header leaves the d20 and "Result" from above in place.
  if (const DnDImportTableRow& header = rows.front(); hasTwoCells(header, 0)) {
    contents.dice->type = rollTableDieFaces(header.entries[0].content);
    contents.name = header.entries[1].content;
  }
  for (std::size_t position = 1; position < rows.size(); ++position) {
    const DnDImportTableRow& row = rows[position];
    if (!hasTwoCells(row, position)) continue;
    auto option = std::make_shared<VLCustomRollTableOption>();
    option->lower = row.startProb;
    option->upper = row.endProb;
    option->result = row.entries[1].content;
    option->table = nestedTable(row);
    contents.options.push_back(std::move(option));
  }
  return contents;
}

} // namespace velmora
