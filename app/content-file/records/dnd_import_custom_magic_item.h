#pragma once

// A magic item in a content file: a magic-item file, an entry of a batch, or the home-made magic item
// of a character's equipment entry. Built-in base weapons and armor go by display name, home-made
// ones as whole records.

#include "app/content-codec/value.h"
#include "app/content-file/records/dnd_import_armor.h"
#include "app/content-file/records/dnd_import_feat.h"
#include "app/content-file/records/dnd_import_source.h"
#include "app/content-file/records/dnd_import_weapon.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

struct DnDImportCustomMagicItem {
  std::string name{};
  /// "Armor", "Weapon", "Magical Item", or "" for no base kind.
  std::string type{};
  /// The kind of an item that is neither armor nor a weapon, as a display name.
  std::optional<std::string> itemType{};
  std::int64_t magicBonus = 0;
  /// A rarity's display name.
  std::string rarity{};
  bool attunement = false;
  /// In units of `currency`.
  std::int64_t cost = 0;
  /// A coin's name with a capital first letter.
  std::string currency{};
  double weight = 0;
  /// May be empty.
  std::vector<DnDImportFeat> properties{};
  std::string additionalInformation{};
  std::optional<DnDImportSource> source{};
  std::optional<bool> isAnyVariant{};
  std::optional<std::vector<std::string>> stdWeapons{};
  std::optional<std::vector<DnDImportWeapon>> customWeapons{};
  std::optional<std::vector<std::string>> stdArmor{};
  std::optional<std::vector<DnDImportArmor>> customArmors{};
  std::optional<bool> isContainer{};
  /// True for a record made from a built-in item.
  std::optional<bool> isStandard{};
  /// Tag names joined with "#####".
  std::optional<std::string> tags{};
};

} // namespace velmora

template <>
struct velmora::record::Schema<velmora::DnDImportCustomMagicItem> {
  static constexpr auto keys() {
    using R = velmora::DnDImportCustomMagicItem;
    return record::Keys{record::key("name", &R::name),
                        record::key("type", &R::type),
                        record::key("itemType", &R::itemType),
                        record::key("magicBonus", &R::magicBonus),
                        record::key("rarity", &R::rarity),
                        record::key("attunement", &R::attunement),
                        record::key("cost", &R::cost),
                        record::key("currency", &R::currency),
                        record::key("weight", &R::weight),
                        record::key("properties", &R::properties),
                        record::key("additionalInformation", &R::additionalInformation),
                        record::key("source", &R::source),
                        record::key("isAnyVariant", &R::isAnyVariant),
                        record::key("stdWeapons", &R::stdWeapons),
                        record::key("customWeapons", &R::customWeapons),
                        record::key("stdArmor", &R::stdArmor),
                        record::key("customArmors", &R::customArmors),
                        record::key("isContainer", &R::isContainer),
                        record::key("isStandard", &R::isStandard),
                        record::key("tags", &R::tags)};
  }
};

extern template struct velmora::record::Value<velmora::DnDImportCustomMagicItem>;
extern template bool velmora::record::equal(const velmora::DnDImportCustomMagicItem&,
                                            const velmora::DnDImportCustomMagicItem&);
