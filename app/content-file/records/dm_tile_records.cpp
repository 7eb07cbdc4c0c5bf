/*
 * Builds tile records by reading stored tiles and their rows. Rows and roll tables call each
 * other: a table converts its rows, a row converts its child table, and a table also converts its
 * tiers. One TablePath is passed by reference through that whole descent and stops loops and too
 * deep nesting. Each public function that can reach a roll table starts with an empty path of its
 * own.
 */
#include "app/content-file/records/dm_tile_records.h"

#include "app/universal/dm_tiles/stored_roll_table.h"

#include <algorithm>
#include <memory>
#include <set>
#include <string>

namespace velmora {
namespace {

// Counts the tables on the current path. The outermost is read at size 0 and the 32nd at size 31;
// the 33rd meets size 32 and is cut off.
constexpr std::size_t kDeepestNesting = 32;
constexpr const char* kMissingName = "error";

/// The roll tables on the way from the exported tile to the one being read.
using TablePath = std::set<const CDMSRollTable*>;

// Sorts its own copy of the pointer list, so the caller's list keeps its order. Rows with equal
// order stay in the sequence they came in. Every pointer is dereferenced, so none may be null.
std::vector<CDMSTableRow*> byOrder(std::vector<CDMSTableRow*> rows) {
  std::ranges::stable_sort(rows, {}, [](const CDMSTableRow* row) { return row->order(); });
  return rows;
}

// Declared ahead because rollTableRecord and rowRecords reach each other.
std::vector<DnDImportTableRow> rowRecords(const std::vector<CDMSTableRow*>& rows, TablePath& path);

DnDImportRollTableDMTile rollTableRecord(const CDMSRollTable& table, TablePath& path) {
  // Filled before the path is checked, so a table that is cut off still has its name, icon, colour
  // and flag. The tier list is present even when it stays empty.
  DnDImportRollTableDMTile record{.name = table.name().value_or(kMissingName),
                                  .additionalInfo = table.tableDescription().value_or(""),
                                  .icon = table.iconIndex(),
                                  .color = table.colorIndex(),
                                  .rollTables = {},
                                  .isCombinationTable = table.isMultitieredTable(),
                                  .combinationTables = std::vector<DnDImportRollTableDMTile>{}};
  // A failed insert means the table is already being read further out, as in Outer, Inner, Outer.
  // This exit must not erase: the entry belongs to the outer call, which removes it itself. The
  // single empty row list gives the cut table the same shape as a table without rows.
  if (path.size() >= kDeepestNesting || !path.insert(&table).second) {
    record.rollTables.emplace_back();
    return record;
  }
  record.rollTables.push_back(rowRecords(byOrder(table.rows()), path));
  // Tiers are followed whatever isMultitieredTable says; null ones are skipped.
  for (const CDMSRollTable* tier : table.multitierTables())
    if (tier != nullptr) record.combinationTables->push_back(rollTableRecord(*tier, path));
  // Leaving the path lets the same table appear again beside this one, for example as the child of
  // two rows, and be written in full both times.
  path.erase(&table);
  return record;
}

// The row's own stored order is replaced by its position, while its probabilities are taken over
// as stored.
DnDImportTableRow rowRecord(const CDMSTableRow& row, std::int64_t position, TablePath& path) {
  DnDImportTableRow record{.isHeader = row.isHeader(),
                           .order = position,
                           .startProb = row.startProbability(),
                           .endProb = row.endProbability(),
                           .entries = {},
                           .rollTable = nullptr};
  for (const CDMSTableRowEntry* entry : sortEntriesByOrder(row.entries()))
    record.entries.push_back(
        {.order = entry->order(), .content = entry->content().value_or(""), .size = entry->size()});
  // Without a child table the pointer stays null.
  if (const CDMSRollTable* child = row.childRollTable())
    record.rollTable = std::make_shared<DnDImportRollTableDMTile>(rollTableRecord(*child, path));
  return record;
}

std::vector<DnDImportTableRow> rowRecords(const std::vector<CDMSTableRow*>& rows, TablePath& path) {
  std::vector<DnDImportTableRow> records;
  for (const CDMSTableRow* row : rows)
    records.push_back(rowRecord(*row, static_cast<std::int64_t>(records.size()), path));
  return records;
}

} // namespace

std::vector<DnDImportTableRow> tableRowRecords(const std::vector<CDMSTableRow*>& rows) {
  // The rows' owner is not put on the path, so only roll tables nested in the rows count towards
  // the depth.
  TablePath path;
  return rowRecords(rows, path);
}

DnDImportGlossaryDropdownDMTile glossaryDropdownRecord(const CDMSGlossaryDropdown& glossary) {
  return {.name = glossary.name().value_or(kMissingName),
          .additionalInfo = glossary.glossaryDescription().value_or(""),
          .icon = glossary.iconIndex(),
          .color = glossary.colorIndex(),
          .dropdowns = tableRowRecords(getTableRows(glossary))};
}

DnDImportInformationTableDMTile informationTableRecord(const CDMSInformationTable& table) {
  return {.name = table.name().value_or(kMissingName),
          .additionalInfo = table.tableDescription().value_or(""),
          .icon = table.iconIndex(),
          .color = table.colorIndex(),
          .tables = {tableRowRecords(byOrder(table.rows()))}};
}

DnDImportRollTableDMTile rollTableRecord(const CDMSRollTable& table) {
  TablePath path;
  return rollTableRecord(table, path);
}

std::optional<DnDImportScrollableImageDMTile> scrollableImageRecord(const CDMSScrollableImage& image) {
  // Checked before anything else is read. The local copy is moved into the record below, so the
  // picture's bytes are not copied a second time.
  auto data = image.imageData();
  if (!data) return std::nullopt;
  return DnDImportScrollableImageDMTile{.name = image.name().value_or(kMissingName),
                                        .additionalInfo = image.imageDescription().value_or(""),
                                        .icon = image.iconIndex(),
                                        .color = image.colorIndex(),
                                        .image = std::move(*data)};
}

DnDImportSimpleTextDMTile simpleTextRecord(const CDMSSimpleText& text) {
  return {.name = text.name().value_or(kMissingName),
          .content = text.content().value_or(""),
          .icon = text.iconIndex(),
          .color = text.colorIndex()};
}

} // namespace velmora
