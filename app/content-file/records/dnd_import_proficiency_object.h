#pragma once

// One named weapon, armour item, tool or language in a character's proficiency records. Carried
// through content files unchanged; `type` is kept as written.

#include "app/content-codec/value.h"
#include <string>

namespace velmora {

struct DnDImportProficiencyObject {
  bool isCustom = false;
  std::string name;
  std::string type;

  friend bool operator==(const DnDImportProficiencyObject&, const DnDImportProficiencyObject&) = default;
};

} // namespace velmora

template <>
struct velmora::record::Schema<velmora::DnDImportProficiencyObject> {
  static constexpr auto keys() {
    using R = velmora::DnDImportProficiencyObject;
    return record::Keys{record::key("isCustom", &R::isCustom), record::key("name", &R::name),
                        record::key("type", &R::type)};
  }
};

extern template struct velmora::record::Value<velmora::DnDImportProficiencyObject>;
extern template bool velmora::record::equal(const velmora::DnDImportProficiencyObject&,
                                            const velmora::DnDImportProficiencyObject&);
