#pragma once

// One cell of a table row in a content file.

#include "app/content-codec/value.h"
#include <cstdint>
#include <string>

namespace velmora {

struct DnDImportTableRowEntry {
  /// Written from the stored cell; readers take the cells in list order instead.
  std::int64_t order = 0;
  std::string content{};
  /// Width in twelfths of the row: a table width's raw value; any other width reads as 1.
  double size = 0;

  friend bool operator==(const DnDImportTableRowEntry&, const DnDImportTableRowEntry&) = default;
};

} // namespace velmora

template <>
struct velmora::record::Schema<velmora::DnDImportTableRowEntry> {
  static constexpr auto keys() {
    using R = velmora::DnDImportTableRowEntry;
    return record::Keys{record::key("order", &R::order), record::key("content", &R::content),
                        record::key("size", &R::size)};
  }
};

extern template struct velmora::record::Value<velmora::DnDImportTableRowEntry>;
extern template bool velmora::record::equal(const velmora::DnDImportTableRowEntry&,
                                            const velmora::DnDImportTableRowEntry&);
