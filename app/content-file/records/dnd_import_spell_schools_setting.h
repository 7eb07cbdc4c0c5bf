/*
 * Declares one plain flag per school of magic and the schema that binds each flag to its file key.
 */
#pragma once

// A school filter of a character sheet's spell list, carried unchanged.

#include "app/content-codec/value.h"

namespace velmora {

struct DnDImportSpellSchoolsSetting {
  bool abjuration = false;
  bool conjuration = false;
  bool divination = false;
  bool enchantment = false;
  bool evocation = false;
  bool illusion = false;
  bool necromancy = false;
  bool transmutation = false;

  friend bool operator==(const DnDImportSpellSchoolsSetting&, const DnDImportSpellSchoolsSetting&) = default;
};

} // namespace velmora

template <>
struct velmora::record::Schema<velmora::DnDImportSpellSchoolsSetting> {
  // The short names `key` and `DnDImportSpellSchoolsSetting` resolve here because the members of
  // this specialization are looked up in velmora::record and then in velmora, even though it is
  // written at global scope.
  static constexpr auto keys() {
    using R = DnDImportSpellSchoolsSetting;
    return record::Keys{key("abjuration", &R::abjuration), key("conjuration", &R::conjuration),
                        key("divination", &R::divination), key("enchantment", &R::enchantment),
                        key("evocation", &R::evocation),   key("illusion", &R::illusion),
                        key("necromancy", &R::necromancy), key("transmutation", &R::transmutation)};
  }
};

// Keeps including sources from instantiating these templates implicitly; the program needs one
// explicit instantiation of each to link.
extern template struct velmora::record::Value<velmora::DnDImportSpellSchoolsSetting>;
extern template bool velmora::record::equal(const velmora::DnDImportSpellSchoolsSetting&,
                                            const velmora::DnDImportSpellSchoolsSetting&);
