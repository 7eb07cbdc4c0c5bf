#pragma once

// The record of a built-in or home-made armour or shield, with the texts that detail cards show
// for it.

#include "framework/data/equipment/dnd_currency.h"
#include "framework/rules/dnd_armor_type.h"

#include <cstdint>
#include <optional>
#include <string>

namespace quorin {

/// A plain value, built field by field in this order; nothing checks the fields against each other.
struct VLArmor {
  std::string proper;
  DnDArmorType armorType = DnDArmorType::light;
  std::int64_t cost = 0;
  DnDCurrency currency = DnDCurrency::gold;
  bool hasStealthDisadvantage = false;
  bool hasStrengthRequirement = false;
  std::optional<std::int64_t> strengthRequirement;
  /// The armour class body armour sets.
  std::optional<std::int64_t> baseAC;
  /// The armour class a shield adds.
  std::optional<std::int64_t> bonusAC;
  bool hasDexModBonus = false;
  /// The Dexterity modifier counts at most +2.
  bool hasDexModLimit = false;
  /// In pounds.
  std::optional<double> weight;

  /// The stealth and Strength sentences, a blank line apart, or "No properties". A Strength flag
  /// without a score adds nothing.
  std::string readableProperties() const;
  /// "14 + Dex Mod (Max +2)", "18", "+2" for a shield, or "None"; the base wins over the bonus.
  std::string armorClassString() const;
};

} // namespace quorin
