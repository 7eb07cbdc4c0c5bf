#pragma once

// The armour categories a class is proficient with: four required flags, in the file's own order
// (heavy before medium).

#include "app/content-codec/value.h"
#include "framework/rules/dnd_armor_type.h"

#include <vector>

namespace velmora {

struct DnDImportArmorProficiencies {
  bool light = false;
  bool heavy = false;
  bool medium = false;
  bool shield = false;

  /// The set categories in key order: light, heavy, medium, shield.
  std::vector<quorin::DnDArmorType> toArmorTypes() const;
  static DnDImportArmorProficiencies fromArmorTypes(const std::vector<quorin::DnDArmorType>& armorTypes);

  friend bool operator==(const DnDImportArmorProficiencies&, const DnDImportArmorProficiencies&) = default;
};

} // namespace velmora

template <>
struct velmora::record::Schema<velmora::DnDImportArmorProficiencies> {
  static constexpr auto keys() {
    using R = DnDImportArmorProficiencies;
    return record::Keys{key("light", &R::light), key("heavy", &R::heavy), key("medium", &R::medium),
                        key("shield", &R::shield)};
  }
};

extern template struct velmora::record::Value<velmora::DnDImportArmorProficiencies>;
extern template bool velmora::record::equal(const velmora::DnDImportArmorProficiencies&,
                                            const velmora::DnDImportArmorProficiencies&);
