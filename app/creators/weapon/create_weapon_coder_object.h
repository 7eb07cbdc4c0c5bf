#pragma once

// The lists of an unfinished weapon that the kept state holds as one JSON record:
// {"damage": [dice records], "toHit": {ability flags}, "properties": {property flags and their
// details}}, the records of the content file; a record without one of the three is refused.

#include "app/content-codec/value.h"
#include "app/content-file/records/dnd_import_dice.h"
#include "app/content-file/records/dnd_import_standard_weapon_properties.h"
#include "app/content-file/records/dnd_import_stats.h"
#include "app/writers/equipment_writers.h"

#include <optional>
#include <string>
#include <vector>

namespace velmora {

struct CreateWeaponCoderObject {
  std::vector<DnDImportDice> damage;
  DnDImportStats toHit;
  DnDImportStandardWeaponProperties properties;

  /// From the weapon's damage rolls, to-hit abilities and standard properties.
  static CreateWeaponCoderObject from(const WeaponValues& values);
  /// Puts the lists back into `values`; its other values stay.
  void restore(WeaponValues& values) const;

  std::string restorationText() const;
  /// None, with one console line, for text that is not such a record.
  static std::optional<CreateWeaponCoderObject> parse(const std::string& text);

  friend bool operator==(const CreateWeaponCoderObject&, const CreateWeaponCoderObject&) = default;
};

} // namespace velmora

template <>
struct velmora::record::Schema<velmora::CreateWeaponCoderObject> {
  static constexpr auto keys() {
    using R = velmora::CreateWeaponCoderObject;
    return record::Keys{record::key("damage", &R::damage), record::key("toHit", &R::toHit),
                        record::key("properties", &R::properties)};
  }
};
