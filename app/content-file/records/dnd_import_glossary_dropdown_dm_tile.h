#pragma once

// A DM-screen tile of titled entries that each open to show their text, in a content file.

#include "app/content-codec/value.h"
#include "app/content-file/records/dnd_import_table_row.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace velmora {

struct DnDImportGlossaryDropdownDMTile {
  std::string name{};
  std::string additionalInfo{};
  std::int64_t icon = 0;
  std::int64_t color = 0;
  /// One row per entry: title cell, then text cell.
  std::vector<DnDImportTableRow> dropdowns{};

  /// (title, text) of every row with exactly two cells, in row order; other rows are skipped.
  std::vector<std::pair<std::string, std::string>> dropdownEntries() const;

  friend bool operator==(const DnDImportGlossaryDropdownDMTile&,
                         const DnDImportGlossaryDropdownDMTile&) = default;
};

} // namespace velmora

template <>
struct velmora::record::Schema<velmora::DnDImportGlossaryDropdownDMTile> {
  static constexpr auto keys() {
    using R = velmora::DnDImportGlossaryDropdownDMTile;
    return record::Keys{record::key("name", &R::name), record::key("additionalInfo", &R::additionalInfo),
                        record::key("icon", &R::icon), record::key("color", &R::color),
                        record::key("dropdowns", &R::dropdowns)};
  }
};

extern template struct velmora::record::Value<velmora::DnDImportGlossaryDropdownDMTile>;
extern template bool velmora::record::equal(const velmora::DnDImportGlossaryDropdownDMTile&,
                                            const velmora::DnDImportGlossaryDropdownDMTile&);
