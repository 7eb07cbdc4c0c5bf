#pragma once

// One piece of equipment of any of the four kinds: the type selects which payload is read.
// Two values are equal when their types are equal and their names are equal once lower-cased and
// trimmed; origin and case do not count. The hash is that of the normalised name alone.

#include "app/universal/equipment/uvl_armor.h"
#include "app/universal/equipment/uvl_item.h"
#include "app/universal/equipment/uvl_magic_item.h"
#include "app/universal/equipment/uvl_weapon.h"
#include "framework/data/equipment/dnd_currency.h"
#include "framework/data/equipment/dnd_equipment_type.h"
#include "framework/data/equipment/dnd_rarity.h"
#include "framework/models/vl_source.h"
#include "framework/rules/dnd_source_type.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

struct UVLEquipment {
  quorin::DnDEquipmentType type = quorin::DnDEquipmentType::item;
  std::optional<UVLWeapon> weapon;
  std::optional<UVLArmor> armor;
  std::optional<UVLItem> item;
  std::optional<UVLMagicItem> magicItem;

  // Every reader reads only the payload of `type`; a value without that payload answers each
  // reader's fallback ("error", "", "No properties", 0, false or none).

  std::string name() const;
  /// `name()` lower-cased, then trimmed: what equality and hashing compare.
  std::string normalizedName() const;
  /// The readable property text; always empty for items.
  std::string properties() const;
  std::optional<std::int64_t> cost() const;
  /// None when no coin can be read; for items and magic items some such cases write a console line.
  std::optional<quorin::DnDCurrency> currency() const;
  /// "1 Gold piece", "15 Silver pieces"; none without cost or coin, or for a cost of 0.
  std::optional<std::string> costText() const;
  /// In pounds.
  double weight() const;
  std::optional<quorin::DnDRarity> rarity() const;
  bool requiresAttunement() const;
  /// The free text detail cards show under "Additional Information".
  std::string additionalInformation() const;
  /// Built-in equipment comes from the System Reference Document; home-made equipment from its
  /// stored source. None without payload or stored entity.
  std::shared_ptr<quorin::VLSource> source() const;
  std::optional<quorin::DnDSourceType> sourceType() const;
  std::vector<UVLTag> tags() const;
};

bool operator==(const UVLEquipment& lhs, const UVLEquipment& rhs);

/// The equipment of a built-in case: its own type and a built-in payload of that type alone; none
/// for no case.
std::optional<UVLEquipment> getEquipmentFrom(std::optional<quorin::DnDEquipment> standard);

} // namespace velmora

template <>
struct std::hash<velmora::UVLEquipment> {
  std::size_t operator()(const velmora::UVLEquipment& equipment) const {
    return std::hash<std::string>{}(equipment.normalizedName());
  }
};
