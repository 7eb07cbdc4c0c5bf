/*
 * Carries a picture tile, with its name, info text, icon, color and image bytes, between a content
 * file and memory. The struct holds the values and its Schema names the key for each.
 */
#pragma once

// A DM-screen tile that shows a picture, in a content file.

#include "app/content-codec/value.h"
#include "platform/foundation/data.h"

#include <cstdint>
#include <string>

namespace velmora {

struct DnDImportScrollableImageDMTile {
  std::string name{};
  std::string additionalInfo{};
  std::int64_t icon = 0;
  std::int64_t color = 0;
  /// The image file's bytes as stored.
  platform::foundation::Data image{};

  // Compares the image along with the other members, so two tiles that differ only in their
  // picture are unequal.
  friend bool operator==(const DnDImportScrollableImageDMTile&,
                         const DnDImportScrollableImageDMTile&) = default;
};

} // namespace velmora

template <>
struct velmora::record::Schema<velmora::DnDImportScrollableImageDMTile> {
  static constexpr auto keys() {
    using R = velmora::DnDImportScrollableImageDMTile;
    // No member is optional, so a file has to supply all of these keys, the image included.
    return record::Keys{record::key("name", &R::name), record::key("additionalInfo", &R::additionalInfo),
                        record::key("icon", &R::icon), record::key("color", &R::color),
                        record::key("image", &R::image)};
  }
};

extern template struct velmora::record::Value<velmora::DnDImportScrollableImageDMTile>;
extern template bool velmora::record::equal(const velmora::DnDImportScrollableImageDMTile&,
                                            const velmora::DnDImportScrollableImageDMTile&);
