#pragma once

// One row of a table in a content file: its cells, the range of rolls that picks it in a roll
// table, and the table rolled in turn when it comes up.

#include "app/content-codec/value.h"
#include "app/content-file/records/dnd_import_table_row_entry.h"
#include "framework/models/vl_row.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace velmora {

struct DnDImportRollTableDMTile;

struct DnDImportTableRow {
  bool isHeader = false;
  /// Written from the stored row; readers take the rows in list order instead.
  std::int64_t order = 0;
  std::int64_t startProb = 0;
  std::int64_t endProb = 0;
  /// Left to right. A file may hold fewer cells than a table needs.
  std::vector<DnDImportTableRowEntry> entries{};
  /// Null when the row has no nested table.
  std::shared_ptr<DnDImportRollTableDMTile> rollTable{};

  /// The rows as table-model rows, in list order: each cell keeps its text, and a width that is no
  /// table width becomes one twelfth.
  static std::vector<quorin::VLRow> toEntryRows(const std::vector<DnDImportTableRow>& rows);

  /// Nested tables compare by contents.
  friend bool operator==(const DnDImportTableRow& lhs, const DnDImportTableRow& rhs);
};

} // namespace velmora

template <>
struct velmora::record::Schema<velmora::DnDImportTableRow> {
  static constexpr auto keys() {
    using R = velmora::DnDImportTableRow;
    return record::Keys{record::key("isHeader", &R::isHeader),   record::key("order", &R::order),
                        record::key("startProb", &R::startProb), record::key("endProb", &R::endProb),
                        record::key("entries", &R::entries),     record::key("rollTable", &R::rollTable)};
  }
};

extern template struct velmora::record::Value<velmora::DnDImportTableRow>;
extern template bool velmora::record::equal(const velmora::DnDImportTableRow&,
                                            const velmora::DnDImportTableRow&);

#include "app/content-file/records/dnd_import_roll_table_dm_tile.h" // the nested table's keys
