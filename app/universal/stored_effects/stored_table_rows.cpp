/*
 * Turns stored table records into `VLRow` values. Both entry points sort the rows, then each row's
 * cells, by `order` and share `rowFrom`, so the two kinds of table treat cells alike. An
 * information table is read flat. A roll table is walked recursively, with one set of open tables
 * and one result vector passed down the calls.
 */
#include "app/universal/stored_effects/stored_table_rows.h"

#include "framework/models/vl_entry.h"
#include "framework/models/vl_table_size.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <set>
#include <utility>

namespace velmora {

namespace {

template <class Record>
std::vector<Record*> tableRowsByOrder(std::vector<Record*> records) {
  // Stable, so records that share an `order` stay in the sequence they were handed over in.
  std::stable_sort(records.begin(), records.end(),
                   [](const Record* lhs, const Record* rhs) { return lhs->order() < rhs->order(); });
  return records;
}

quorin::VLRow rowFrom(const CDMSTableRow& row) {
  std::vector<std::shared_ptr<quorin::VLEntry>> entries;
  for (const CDMSTableRowEntry* entry : tableRowsByOrder(row.entries())) {
    const auto size = quorin::VLTableSize::fromRawValue(entry->size()).value_or(quorin::VLTableSize::VL1);
    entries.push_back(std::make_shared<quorin::VLEntry>(entry->content().value_or(""), size));
  }
  return quorin::VLRow(std::move(entries), row.isHeader());
}

constexpr std::size_t kTableRowsDeepestNesting = 32;

void appendRollTableRows(const CDMSRollTable& table, std::set<const CDMSRollTable*>& open,
                         std::vector<quorin::VLRow>& rows) {
  // `open` holds the path from the root down, so its size is the depth: the root enters at 0, and
  // a table with 32 open above it is skipped. Both refusals leave the set as it was.
  if (open.size() >= kTableRowsDeepestNesting || !open.insert(&table).second) return;
  // A multi-tier table's own rows are not read, and each tier takes up one level of depth.
  if (table.isMultitieredTable()) {
    for (const CDMSRollTable* tier : table.multitierTables())
      if (tier != nullptr && !tier->isDeleted()) appendRollTableRows(*tier, open, rows);
  } else {
    for (const CDMSTableRow* row : tableRowsByOrder(table.rows())) {
      rows.push_back(rowFrom(*row));
      const CDMSRollTable* nested = row->childRollTable();
      if (nested != nullptr && !nested->isDeleted()) appendRollTableRows(*nested, open, rows);
    }
  }
  // Off the path again, so the same table can still appear under a later row.
  open.erase(&table);
}

} // namespace

std::vector<quorin::VLRow> getRollTableRows(const CDMSRollTable& rollTable) {
  std::vector<quorin::VLRow> rows;
  std::set<const CDMSRollTable*> open;
  appendRollTableRows(rollTable, open, rows);
  return rows;
}

std::vector<quorin::VLRow> getEntryRows(const CDMSInformationTable* informationTable) {
  std::vector<quorin::VLRow> rows;
  if (informationTable == nullptr) return rows;
  // A table of a feature's effects holds its rows through `tableRows`, as the effect writer links
  // them; read only through `rows`, such a table would come back empty and be dropped.
  std::vector<CDMSTableRow*> stored = informationTable->rows();
  if (stored.empty()) stored = informationTable->tableRows();
  for (const CDMSTableRow* row : tableRowsByOrder(std::move(stored)))
    rows.push_back(rowFrom(*row));
  return rows;
}

} // namespace velmora
