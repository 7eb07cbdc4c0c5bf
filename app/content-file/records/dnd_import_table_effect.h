#pragma once

// A table that a feature grants, in a content file.

#include "app/content-codec/value.h"
#include "app/content-file/records/dnd_import_table_row.h"

#include <string>
#include <vector>

namespace velmora {

struct DnDImportTableEffect {
  std::string name{};
  std::string additionalInfo{};
  /// Written as exactly one table; readers use the first.
  std::vector<std::vector<DnDImportTableRow>> tables{};

  /// The rows of the first table; null when there is no table or it has no rows, and the effect is
  /// then dropped.
  const std::vector<DnDImportTableRow>* rows() const {
    return tables.empty() || tables.front().empty() ? nullptr : &tables.front();
  }

  friend bool operator==(const DnDImportTableEffect&, const DnDImportTableEffect&) = default;
};

} // namespace velmora

template <>
struct velmora::record::Schema<velmora::DnDImportTableEffect> {
  static constexpr auto keys() {
    using R = velmora::DnDImportTableEffect;
    return record::Keys{record::key("name", &R::name), record::key("additionalInfo", &R::additionalInfo),
                        record::key("tables", &R::tables)};
  }
};

extern template struct velmora::record::Value<velmora::DnDImportTableEffect>;
extern template bool velmora::record::equal(const velmora::DnDImportTableEffect&,
                                            const velmora::DnDImportTableEffect&);
