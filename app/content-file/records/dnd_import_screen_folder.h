/*
 * Describes a folder with its own tile options and maps it to content-file keys. The screen record
 * holds a list of these folders, and the options use the same record type as the screen's own.
 */
#pragma once

// A folder of a DM screen in a content file.

#include "app/content-codec/value.h"
#include "app/content-file/records/dnd_import_screen_option.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

struct DnDImportScreenFolder {
  std::int64_t color = 0;
  std::int64_t index = 0;
  std::string name;
  std::int64_t order = 0;
  // Unset and empty are different states: a missing or null key reads as unset and is not written
  // back, while [] stays an empty list.
  std::optional<std::vector<DnDImportScreenOption>> options;

  friend bool operator==(const DnDImportScreenFolder&, const DnDImportScreenFolder&) = default;
};

} // namespace velmora

template <>
struct velmora::record::Schema<velmora::DnDImportScreenFolder> {
  static constexpr auto keys() {
    using R = velmora::DnDImportScreenFolder;
    return record::Keys{record::key("color", &R::color), record::key("index", &R::index),
                        record::key("name", &R::name), record::key("order", &R::order),
                        record::key("options", &R::options)};
  }
};

extern template struct velmora::record::Value<velmora::DnDImportScreenFolder>;
extern template bool velmora::record::equal(const velmora::DnDImportScreenFolder&,
                                            const velmora::DnDImportScreenFolder&);
