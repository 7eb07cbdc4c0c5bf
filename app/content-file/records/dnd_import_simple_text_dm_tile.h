/*
 * Pairs a plain four-field record with the Schema that ties each member to its JSON key.
 */
#pragma once

// A DM-screen tile that shows one text, in a content file.

#include "app/content-codec/value.h"
#include <cstdint>
#include <string>

namespace velmora {

// No field is optional, so a record always holds all four values; the numbers start at 0.
struct DnDImportSimpleTextDMTile {
  std::string name{};
  std::string content{};
  std::int64_t icon = 0;
  std::int64_t color = 0;

  friend bool operator==(const DnDImportSimpleTextDMTile&, const DnDImportSimpleTextDMTile&) = default;
};

} // namespace velmora

template <>
struct velmora::record::Schema<velmora::DnDImportSimpleTextDMTile> {
  static constexpr auto keys() {
    using R = velmora::DnDImportSimpleTextDMTile;
    return record::Keys{record::key("name", &R::name), record::key("content", &R::content),
                        record::key("icon", &R::icon), record::key("color", &R::color)};
  }
};

// Including files do not instantiate these templates; one source file has to define them.
extern template struct velmora::record::Value<velmora::DnDImportSimpleTextDMTile>;
extern template bool velmora::record::equal(const velmora::DnDImportSimpleTextDMTile&,
                                            const velmora::DnDImportSimpleTextDMTile&);
