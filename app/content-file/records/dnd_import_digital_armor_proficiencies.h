#pragma once

// A character's armour proficiencies by category, plus single items. Carried unchanged; the keys
// run light, medium, heavy, shield here, unlike the armour flag set of class records.

#include "app/content-codec/value.h"
#include "app/content-file/records/dnd_import_proficiency_object.h"

#include <optional>
#include <vector>

namespace velmora {

struct DnDImportDigitalArmorProficiencies {
  bool light = false;
  bool medium = false;
  bool heavy = false;
  bool shield = false;
  std::optional<std::vector<DnDImportProficiencyObject>> equipment;

  friend bool operator==(const DnDImportDigitalArmorProficiencies&,
                         const DnDImportDigitalArmorProficiencies&) = default;
};

} // namespace velmora

template <>
struct velmora::record::Schema<velmora::DnDImportDigitalArmorProficiencies> {
  static constexpr auto keys() {
    using R = velmora::DnDImportDigitalArmorProficiencies;
    return record::Keys{record::key("light", &R::light), record::key("medium", &R::medium),
                        record::key("heavy", &R::heavy), record::key("shield", &R::shield),
                        record::key("equipment", &R::equipment)};
  }
};

extern template struct velmora::record::Value<velmora::DnDImportDigitalArmorProficiencies>;
extern template bool velmora::record::equal(const velmora::DnDImportDigitalArmorProficiencies&,
                                            const velmora::DnDImportDigitalArmorProficiencies&);
