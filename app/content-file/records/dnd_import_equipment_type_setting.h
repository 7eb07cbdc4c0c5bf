/*
 * Holds the filter's flags and the key table that carries them through the codec.
 */
#pragma once

// A kind filter of a character sheet's equipment list, carried unchanged.

#include "app/content-codec/value.h"

#include <optional>

namespace velmora {

struct DnDImportEquipmentTypeSetting {
  bool weapon = false;
  bool armor = false;
  bool item = false;
  // Unset is kept apart from false, so a file without this key does not gain one.
  std::optional<bool> magicItem{};

  // An unset `magicItem` and a false one compare unequal.
  friend bool operator==(const DnDImportEquipmentTypeSetting&,
                         const DnDImportEquipmentTypeSetting&) = default;
};

} // namespace velmora

template <>
struct velmora::record::Schema<velmora::DnDImportEquipmentTypeSetting> {
  static constexpr auto keys() {
    using R = DnDImportEquipmentTypeSetting;
    // The unqualified `key` resolves because the specialization belongs to `velmora::record`.
    return record::Keys{key("weapon", &R::weapon), key("armor", &R::armor), key("item", &R::item),
                        key("magicItem", &R::magicItem)};
  }
};

extern template struct velmora::record::Value<velmora::DnDImportEquipmentTypeSetting>;
extern template bool velmora::record::equal(const velmora::DnDImportEquipmentTypeSetting&,
                                            const velmora::DnDImportEquipmentTypeSetting&);
