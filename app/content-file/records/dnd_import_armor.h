#pragma once

// A home-made armor or shield in a content file: the top-level record of an armor file, an entry
// of a batch, a character's equipment or a magic item's base armors.

#include "app/content-codec/value.h"
#include "app/content-file/records/dnd_import_source.h"
#include "app/universal/forward.h"
#include "platform/foundation/expected.h"

#include <cstdint>
#include <optional>
#include <string>

namespace velmora {

struct DnDImportArmor {
  std::int64_t ac = 0;
  /// A capitalised currency raw value ("Gold"); "" when none is stored.
  std::string costType;
  /// Whole coins; the store keeps 32 bits.
  double costValue = 0;
  bool stealthDisadvantage = false;
  bool strengthRequirement = false;
  std::string name;
  /// The creator's additional information, not property flags.
  std::string properties;
  /// Kept even when `strengthRequirement` is false.
  std::int64_t strengthRequirementValue = 0;
  /// A `DnDArmorType` raw value, any case.
  std::string type;
  double weight = 0;
  /// A `DnDRarity` raw value.
  std::string rarity;
  /// 0 none, 1 the full Dexterity modifier, 2 at most +2; anything else counts as 0.
  std::optional<std::int64_t> dexBonusTypeIndex;
  /// Present exactly for a bonus item (shield-like), whose bonus replaces `ac`.
  std::optional<std::int64_t> bonusAC;
  std::optional<DnDImportSource> source;
  std::optional<bool> isStandard;
  /// Tag names joined with "#####".
  std::optional<std::string> tags;

  friend bool operator==(const DnDImportArmor&, const DnDImportArmor&) = default;
};

/// The record of a stored armor; none without a name or an armor type.
std::optional<DnDImportArmor> armorRecord(const CustomPArmor& armor);
/// Hands the record to the armor writer: a new armor, or `previous` updated. A number that does not
/// fit its stored field refuses the whole write.
platform::foundation::Expected<CustomPArmor*> writeArmor(const DnDImportArmor& record,
                                                         CustomPArmor* previous);

} // namespace velmora

template <>
struct velmora::record::Schema<velmora::DnDImportArmor> {
  static constexpr auto keys() {
    using R = velmora::DnDImportArmor;
    return record::Keys{record::key("ac", &R::ac),
                        record::key("costType", &R::costType),
                        record::key("costValue", &R::costValue),
                        record::key("stealthDisadvantage", &R::stealthDisadvantage),
                        record::key("strengthRequirement", &R::strengthRequirement),
                        record::key("name", &R::name),
                        record::key("properties", &R::properties),
                        record::key("strengthRequirementValue", &R::strengthRequirementValue),
                        record::key("type", &R::type),
                        record::key("weight", &R::weight),
                        record::key("rarity", &R::rarity),
                        record::key("dexBonusTypeIndex", &R::dexBonusTypeIndex),
                        record::key("bonusAC", &R::bonusAC),
                        record::key("source", &R::source),
                        record::key("isStandard", &R::isStandard),
                        record::key("tags", &R::tags)};
  }
};

extern template struct velmora::record::Value<velmora::DnDImportArmor>;
extern template bool velmora::record::equal(const velmora::DnDImportArmor&, const velmora::DnDImportArmor&);
