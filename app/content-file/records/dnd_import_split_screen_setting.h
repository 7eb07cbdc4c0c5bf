/*
 * Holds three layout flags and the list of keys under which they are read and written. The flags
 * are independent values: nothing here stops several from being true at once, or none.
 */
#pragma once

// The layout of one list page of a character sheet, carried unchanged.

#include "app/content-codec/value.h"

namespace velmora {

struct DnDImportSplitScreenSetting {
  bool cards = false;
  bool tiles = false;
  bool split = false;

  friend bool operator==(const DnDImportSplitScreenSetting&, const DnDImportSplitScreenSetting&) = default;
};

} // namespace velmora

template <>
struct velmora::record::Schema<velmora::DnDImportSplitScreenSetting> {
  static constexpr auto keys() {
    using R = DnDImportSplitScreenSetting;
    return record::Keys{key("cards", &R::cards), key("tiles", &R::tiles), key("split", &R::split)};
  }
};

// Keeps including files from instantiating this themselves; one source file has to provide the
// explicit instantiation, or linking fails.
extern template struct velmora::record::Value<velmora::DnDImportSplitScreenSetting>;
extern template bool velmora::record::equal(const velmora::DnDImportSplitScreenSetting&,
                                            const velmora::DnDImportSplitScreenSetting&);
