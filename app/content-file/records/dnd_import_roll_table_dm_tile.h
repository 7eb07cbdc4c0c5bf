#pragma once

// A roll table in a content file, as a tile of a DM screen or nested in a row of another table.

#include "app/content-codec/value.h"
#include "app/content-file/records/dnd_import_table_row.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

struct DnDImportRollTableDMTile {
  std::string name{};
  std::string additionalInfo{};
  std::int64_t icon = 0;
  std::int64_t color = 0;
  /// Written as exactly one table; a file may hold none or several.
  std::vector<std::vector<DnDImportTableRow>> rollTables{};
  std::optional<bool> isCombinationTable{};
  /// Always written, [] without tiers; absent in a file reads as absent.
  std::optional<std::vector<DnDImportRollTableDMTile>> combinationTables{};

  friend bool operator==(const DnDImportRollTableDMTile&, const DnDImportRollTableDMTile&) = default;
};

} // namespace velmora

template <>
struct velmora::record::Schema<velmora::DnDImportRollTableDMTile> {
  static constexpr auto keys() {
    using R = velmora::DnDImportRollTableDMTile;
    return record::Keys{record::key("name", &R::name),
                        record::key("additionalInfo", &R::additionalInfo),
                        record::key("icon", &R::icon),
                        record::key("color", &R::color),
                        record::key("rollTables", &R::rollTables),
                        record::key("isCombinationTable", &R::isCombinationTable),
                        record::key("combinationTables", &R::combinationTables)};
  }
};

extern template struct velmora::record::Value<velmora::DnDImportRollTableDMTile>;
extern template bool velmora::record::equal(const velmora::DnDImportRollTableDMTile&,
                                            const velmora::DnDImportRollTableDMTile&);
