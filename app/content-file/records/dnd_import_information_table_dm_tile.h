#pragma once

// A DM-screen tile of text laid out as a table, in a content file.

#include "app/content-codec/value.h"
#include "app/content-file/records/dnd_import_table_row.h"

#include <cstdint>
#include <string>
#include <vector>

namespace velmora {

struct DnDImportInformationTableDMTile {
  std::string name{};
  std::string additionalInfo{};
  std::int64_t icon = 0;
  std::int64_t color = 0;
  /// Written as exactly one table, header rows included; readers use the first.
  std::vector<std::vector<DnDImportTableRow>> tables{};

  /// The rows of the first table; none when the file holds no table.
  const std::vector<DnDImportTableRow>& rows() const {
    static const std::vector<DnDImportTableRow> kNoRows;
    return tables.empty() ? kNoRows : tables.front();
  }

  friend bool operator==(const DnDImportInformationTableDMTile&,
                         const DnDImportInformationTableDMTile&) = default;
};

} // namespace velmora

template <>
struct velmora::record::Schema<velmora::DnDImportInformationTableDMTile> {
  static constexpr auto keys() {
    using R = velmora::DnDImportInformationTableDMTile;
    return record::Keys{record::key("name", &R::name), record::key("additionalInfo", &R::additionalInfo),
                        record::key("icon", &R::icon), record::key("color", &R::color),
                        record::key("tables", &R::tables)};
  }
};

extern template struct velmora::record::Value<velmora::DnDImportInformationTableDMTile>;
extern template bool velmora::record::equal(const velmora::DnDImportInformationTableDMTile&,
                                            const velmora::DnDImportInformationTableDMTile&);
