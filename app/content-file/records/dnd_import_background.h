/*
 * Holds a character's reference to a background and ties its three JSON keys to the struct's
 * fields in a Schema specialisation, which the record codec uses to read and write it.
 */
#pragma once

// A character's background in a content file: a built-in one by name, or a home-made one, whole.

#include "app/content-codec/value.h"
#include "app/content-file/records/dnd_import_custom_background.h"

#include <optional>
#include <string>

namespace velmora {

struct DnDImportBackground {
  bool isCustom = false;
  std::string name;
  // Nothing in the struct ties this to isCustom, so code that wants the full record must check
  // that it is set.
  std::optional<DnDImportCustomBackground> customBackground;

  friend bool operator==(const DnDImportBackground&, const DnDImportBackground&) = default;
};

} // namespace velmora

template <>
struct velmora::record::Schema<velmora::DnDImportBackground> {
  static constexpr auto keys() {
    using R = velmora::DnDImportBackground;
    return record::Keys{record::key("isCustom", &R::isCustom), record::key("name", &R::name),
                        record::key("customBackground", &R::customBackground)};
  }
};

extern template struct velmora::record::Value<velmora::DnDImportBackground>;
extern template bool velmora::record::equal(const velmora::DnDImportBackground&,
                                            const velmora::DnDImportBackground&);
