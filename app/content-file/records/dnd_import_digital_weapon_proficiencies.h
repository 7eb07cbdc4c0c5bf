/*
 * Keeps the weapon categories as flags and single weapons as an optional list, with a key table
 * that ties both to the file.
 */
#pragma once

// A character's weapon proficiencies by category, plus single weapons. Carried unchanged.

#include "app/content-codec/value.h"
#include "app/content-file/records/dnd_import_proficiency_object.h"

#include <optional>
#include <vector>

namespace velmora {

struct DnDImportDigitalWeaponProficiencies {
  bool simpleMelee = false;
  bool simpleRanged = false;
  bool martialMelee = false;
  bool martialRanged = false;
  // Three states: unset, false and true. Testing the optional itself asks only whether the key was
  // there, so a present false passes that test; read the inner value for the answer.
  std::optional<bool> firearmRanged;
  std::optional<std::vector<DnDImportProficiencyObject>> equipment;

  friend bool operator==(const DnDImportDigitalWeaponProficiencies&,
                         const DnDImportDigitalWeaponProficiencies&) = default;
};

} // namespace velmora

template <>
struct velmora::record::Schema<velmora::DnDImportDigitalWeaponProficiencies> {
  static constexpr auto keys() {
    using R = velmora::DnDImportDigitalWeaponProficiencies;
    return record::Keys{
        record::key("simpleMelee", &R::simpleMelee),     record::key("simpleRanged", &R::simpleRanged),
        record::key("martialMelee", &R::martialMelee),   record::key("martialRanged", &R::martialRanged),
        record::key("firearmRanged", &R::firearmRanged), record::key("equipment", &R::equipment)};
  }
};

// Stops each including source file from instantiating the codec itself, so one source file must
// hold the matching explicit instantiation.
extern template struct velmora::record::Value<velmora::DnDImportDigitalWeaponProficiencies>;
extern template bool velmora::record::equal(const velmora::DnDImportDigitalWeaponProficiencies&,
                                            const velmora::DnDImportDigitalWeaponProficiencies&);
