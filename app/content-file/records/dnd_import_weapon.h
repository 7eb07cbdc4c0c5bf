#pragma once

// A home-made weapon in a content file: the top-level record of a weapon file, an entry of a batch,
// a character's equipment or a magic item's base weapons.

#include "app/content-codec/value.h"
#include "app/content-file/records/dnd_import_dice.h"
#include "app/content-file/records/dnd_import_source.h"
#include "app/content-file/records/dnd_import_standard_weapon_properties.h"
#include "app/content-file/records/dnd_import_stats.h"
#include "app/universal/forward.h"
#include "platform/foundation/expected.h"

#include <optional>
#include <string>
#include <vector>

namespace velmora {

struct DnDImportWeapon {
  /// A `DnDWeaponComplexity` raw value, any case; "" when none is stored.
  std::string complexity;
  /// A capitalised currency raw value ("Gold"); "" when none is stored.
  std::string costType;
  /// Whole coins; the store keeps 32 bits.
  double costValue = 0;
  std::string name;
  /// The creator's additional information, not the property flags.
  std::string properties;
  /// A `DnDWeaponRange` raw value, any case; "" when none is stored.
  std::string range;
  double weight = 0;
  /// A `DnDRarity` raw value.
  std::string rarity;
  std::optional<DnDImportStandardWeaponProperties> standardProperties;
  /// Written always; its order carries no meaning.
  std::optional<std::vector<DnDImportDice>> diceDamage;
  std::optional<DnDImportSource> source;
  /// Left out when no ability is set.
  std::optional<DnDImportStats> toHitSkills;
  std::optional<bool> isStandard;
  /// Tag names joined with "#####".
  std::optional<std::string> tags;

  friend bool operator==(const DnDImportWeapon&, const DnDImportWeapon&) = default;
};

/// The record of a stored weapon; none without a name.
std::optional<DnDImportWeapon> weaponRecord(const CustomPWeapon& weapon);
/// Hands the record to the weapon writer: a new weapon, or `previous` updated. A number that does
/// not fit its stored field refuses the whole write.
platform::foundation::Expected<CustomPWeapon*> writeWeapon(const DnDImportWeapon& record,
                                                           CustomPWeapon* previous);

} // namespace velmora

template <>
struct velmora::record::Schema<velmora::DnDImportWeapon> {
  static constexpr auto keys() {
    using R = velmora::DnDImportWeapon;
    return record::Keys{record::key("complexity", &R::complexity),
                        record::key("costType", &R::costType),
                        record::key("costValue", &R::costValue),
                        record::key("name", &R::name),
                        record::key("properties", &R::properties),
                        record::key("range", &R::range),
                        record::key("weight", &R::weight),
                        record::key("rarity", &R::rarity),
                        record::key("standardProperties", &R::standardProperties),
                        record::key("diceDamage", &R::diceDamage),
                        record::key("source", &R::source),
                        record::key("toHitSkills", &R::toHitSkills),
                        record::key("isStandard", &R::isStandard),
                        record::key("tags", &R::tags)};
  }
};

extern template struct velmora::record::Value<velmora::DnDImportWeapon>;
extern template bool velmora::record::equal(const velmora::DnDImportWeapon&, const velmora::DnDImportWeapon&);
