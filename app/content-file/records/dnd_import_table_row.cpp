/*
 * Turns imported table rows into table-model rows, where a cell keeps only its text and width and
 * a row only its cells and header flag, and compares imported rows through the record codec.
 */
#include "app/content-file/records/dnd_import_table_row.h"

#include "app/content-file/records/dnd_import_roll_table_dm_tile.h"
#include "framework/models/vl_entry.h"

namespace velmora {

namespace {

quorin::VLRow toEntryRow(const DnDImportTableRow& row) {
  std::vector<std::shared_ptr<quorin::VLEntry>> cells;
  cells.reserve(row.entries.size());
  for (const DnDImportTableRowEntry& entry : row.entries) {
    // A number that matches no table width gives no value here, so 2.5 falls back to VL1 while 4.5
    // stays VL4_5.
    const quorin::VLTableSize size =
        quorin::VLTableSize::fromRawValue(entry.size).value_or(quorin::VLTableSize::VL1);
    cells.push_back(std::make_shared<quorin::VLEntry>(entry.content, size));
  }
  return quorin::VLRow(std::move(cells), row.isHeader);
}

} // namespace

std::vector<quorin::VLRow> DnDImportTableRow::toEntryRows(const std::vector<DnDImportTableRow>& rows) {
  std::vector<quorin::VLRow> converted;
  converted.reserve(rows.size());
  for (const DnDImportTableRow& row : rows)
    converted.push_back(toEntryRow(row));
  return converted;
}

bool operator==(const DnDImportTableRow& lhs, const DnDImportTableRow& rhs) {
  // A defaulted comparison would compare the rollTable pointers, not the tables they point to.
  return record::equal(lhs, rhs);
}

} // namespace velmora
