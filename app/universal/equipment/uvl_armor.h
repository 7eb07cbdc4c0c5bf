#pragma once

// Armor or a shield, built-in or home-made.

#include "app/universal/forward.h"
#include "framework/data/equipment/dnd_currency.h"
#include "framework/data/equipment/dnd_equipment.h"
#include "framework/rules/dnd_armor_type.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

struct UVLArmor {
  /// Which source is read: the stored entity when true, the built-in case when false.
  bool isCustom = false;
  std::optional<quorin::DnDEquipment> armor;
  /// Owned by the store's view context; may be null or deleted, and then every reader falls back.
  CustomPArmor* customArmor = nullptr;

  // Every reader reads the entity or the case's record afresh. Without a readable source (no
  // entity, no case, or a case whose record is not armor) each gives its fallback.

  /// The sort name: the stored name or the record's display name; the empty text without source.
  std::string name() const;
  std::int64_t costValue() const;
  /// Copper whenever no coin can be read.
  quorin::DnDCurrency costCurrency() const;
  std::optional<quorin::DnDArmorType> armorType() const;
  /// The armour class body armour sets; none for a shield, a bonus armour or a stored 0.
  std::optional<std::int64_t> baseAC() const;
  /// The armour class a shield or bonus armour adds; none for body armour or a stored 0.
  std::optional<std::int64_t> bonusAC() const;
  /// 0 no Dexterity bonus, 1 the full bonus, 2 a bonus of at most +2.
  std::int64_t dexBonusTypeIndex() const;
  bool hasStealthDisadvantage() const;
  std::optional<std::int64_t> strengthRequirement() const;
  /// Built-in: the case's property text; home-made: the stealth and Strength sentences two line
  /// breaks apart, or "No properties".
  std::string properties() const;
  /// "14 + DEX (max +2)", "11 + DEX", "18", "+2"; none without source.
  std::optional<std::string> armorClassText() const;
  /// The same text with a magic bonus added to the armour class (the shield's +2 included).
  std::optional<std::string> armorClassTextWith(std::int64_t magicBonus) const;
  std::vector<UVLTag> tags() const;

  /// Every built-in armor, then every stored one, by name; equal names keep the built-in one first.
  static std::vector<UVLArmor> allArmor();
  /// The same armor, fetched now and handed over on a later turn of the main queue, home-made ones
  /// first among equal names.
  static void getCustomArmor(std::function<void(std::vector<UVLArmor> armor)> completion);
};

} // namespace velmora
