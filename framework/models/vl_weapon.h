#pragma once

// The record of a built-in or home-made weapon, with the damage texts and the die icon that lists
// and detail cards show for it.

#include "framework/data/equipment/dnd_currency.h"
#include "framework/data/equipment/dnd_weapon_properties.h"
#include "framework/models/vl_dice_roll.h"
#include "framework/rules/dnd_damage_types.h"
#include "framework/rules/dnd_stats.h"
#include "framework/rules/dnd_weapon_complexity.h"
#include "framework/rules/dnd_weapon_range.h"
#include "platform/graphics/image.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quorin {

/// A plain value, built field by field in this order. The damage rolls are shared objects, so a
/// copy of a weapon holds the same rolls.
struct VLWeapon {
  std::string proper;
  DnDWeaponRange range = DnDWeaponRange::melee;
  DnDWeaponComplexity complexity = DnDWeaponComplexity::simple;
  /// In the order the property texts list them.
  std::vector<DnDWeaponProperties> properties;
  /// In pounds.
  std::optional<double> weight;
  std::optional<std::int64_t> cost;
  std::optional<DnDCurrency> currency;
  std::vector<std::shared_ptr<VLDiceRoll>> damage;
  /// The abilities whose modifier an attack may use.
  std::vector<DnDStats> toHitSkill;

  /// The one roll's text, "Has N rolls", or "No damage".
  std::string readableDamage() const;
  /// The damage type of every roll, in order, repeats included.
  std::vector<DnDDamageTypes> damageTypes() const;
  /// "1 d8 Slashing +1" for one roll (no addition when it is absent or 0), "N roll(s)" for
  /// several, empty for none.
  std::string attackDamageReadable() const;
  /// The icon of the first roll's die ("d8"); the empty image without rolls or without such an icon.
  platform::graphics::Image diceIcon() const;
};

} // namespace quorin
