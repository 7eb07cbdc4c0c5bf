#include "app/universal/stored_effects/stored_table_rows.h"

#include "framework/models/vl_entry.h"
#include "framework/models/vl_table_size.h"

#include <algorithm>
#include <memory>
#include <utility>

namespace velmora {

namespace {

template <class Record>
std::vector<Record*> byOrder(std::vector<Record*> records) {
  std::stable_sort(records.begin(), records.end(),
                   [](const Record* lhs, const Record* rhs) { return lhs->order() < rhs->order(); });
  return records;
}

quorin::VLRow rowFrom(const CDMSTableRow& row) {
  std::vector<std::shared_ptr<quorin::VLEntry>> entries;
  for (const CDMSTableRowEntry* entry : byOrder(row.entries())) {
    const auto size = quorin::VLTableSize::fromRawValue(entry->size()).value_or(quorin::VLTableSize::VL1);
    entries.push_back(std::make_shared<quorin::VLEntry>(entry->content().value_or(""), size));
  }
  return quorin::VLRow(std::move(entries), row.isHeader());
}

} // namespace

std::vector<quorin::VLRow> getEntryRows(const CDMSInformationTable* informationTable) {
  std::vector<quorin::VLRow> rows;
  if (informationTable == nullptr) return rows;
  // A table of a feature's effects holds its rows through `tableRows`, as the effect writer links
  // them; read only through `rows`, such a table would come back empty and be dropped.
  std::vector<CDMSTableRow*> stored = informationTable->rows();
  if (stored.empty()) stored = informationTable->tableRows();
  for (const CDMSTableRow* row : byOrder(std::move(stored)))
    rows.push_back(rowFrom(*row));
  return rows;
}

} // namespace velmora
