#pragma once

// A weapon, built-in or home-made.

#include "app/universal/equipment/weapon_property_details.h"
#include "app/universal/forward.h"
#include "framework/data/equipment/dnd_currency.h"
#include "framework/data/equipment/dnd_equipment.h"
#include "framework/data/equipment/dnd_rarity.h"
#include "framework/models/vl_dice_roll.h"
#include "framework/rules/dnd_stats.h"
#include "framework/rules/dnd_weapon_complexity.h"
#include "framework/rules/dnd_weapon_range.h"
#include "platform/graphics/image.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

struct UVLWeapon {
  /// Which source is read: the stored entity when true, the built-in case when false.
  bool isCustom = false;
  std::optional<quorin::DnDEquipment> weapon;
  /// Owned by the store's view context; may be null or deleted, and then every reader falls back.
  CustomPWeapon* customWeapon = nullptr;

  // Every reader reads the entity or the case's record afresh. Without a source (no entity, no
  // case) each gives its fallback; readers of the weapon record also for a case of another kind.

  /// The stored name or the record's display name; the empty text without source.
  std::string name() const;
  std::vector<UVLTag> tags() const;
  std::optional<quorin::DnDWeaponComplexity> complexity() const;
  std::optional<quorin::DnDWeaponRange> range() const;
  /// Common unless a home-made weapon names another rarity.
  quorin::DnDRarity rarity() const;
  double weight() const;
  /// The barbarian's emblem for melee, the ranger's for ranged, the default character without range.
  platform::graphics::Image icon() const;
  std::int64_t costValue() const;
  /// Copper whenever no coin can be read.
  quorin::DnDCurrency costCurrency() const;
  /// Built-in: the record's rolls; home-made: the stored dice, highest maximum first.
  std::vector<std::shared_ptr<quorin::VLDiceRoll>> damageDice() const;
  std::vector<quorin::DnDStats> toHitAbilities() const;
  /// "STR/DEX"; "None" for a home-made weapon without abilities.
  std::string toHitAbilitiesText() const;
  /// Home-made: every roll's text joined by " + "; built-in: the first roll's text.
  std::optional<std::string> damageText() const;
  std::optional<WeaponPropertyDetails> propertyDetails() const;
  /// A home-made weapon's property paragraphs; none for a built-in weapon.
  std::optional<std::string> customPropertiesText() const;
  /// The property text, or "No properties".
  std::string propertiesText() const;

  /// Every built-in weapon (the unarmed strike included), then every stored one, by name; equal
  /// names keep the built-in one first.
  static std::vector<UVLWeapon> allWeapons();
  /// The same weapons, fetched now and handed over on a later turn of the main queue, home-made
  /// ones first among equal names.
  static void getAllWeapons(std::function<void(std::vector<UVLWeapon> weapons)> completion);
};

} // namespace velmora
