#pragma once

// The record of a magic item: the items of the rules and the +1, +2 and +3 weapons, armour and
// shields.

#include "framework/data/classes/dnd_features.h"
#include "framework/data/equipment/dnd_currency.h"
#include "framework/data/equipment/dnd_equipment.h"
#include "framework/data/equipment/dnd_magic_item_type.h"
#include "framework/data/equipment/dnd_rarity.h"
#include "framework/models/vl_dice_roll.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quorin {

/// A shared reference object: hold it by `std::shared_ptr`. Every field is fixed at creation.
class VLMagicItem {
public:
  VLMagicItem(DnDMagicItemType type, std::string proper, std::string itemDescription, bool attunement,
              DnDRarity rarity, bool wondrous, std::optional<double> weight, std::optional<std::int64_t> cost,
              std::optional<DnDCurrency> currency,
              std::optional<std::vector<std::shared_ptr<VLDiceRoll>>> roll,
              std::optional<std::vector<DnDEquipment>> equipment, std::optional<std::int64_t> magicBonus,
              std::optional<std::vector<DnDFeatures>> properties, std::optional<bool> isContainer);
  VLMagicItem(const VLMagicItem&) = delete;
  VLMagicItem& operator=(const VLMagicItem&) = delete;

  const DnDMagicItemType type;
  const std::string proper;
  /// Empty for the plain +1/+2/+3 weapons and armour.
  const std::string itemDescription;
  const bool attunement;
  const DnDRarity rarity;
  const bool wondrous;
  /// In pounds.
  const std::optional<double> weight;
  const std::optional<std::int64_t> cost;
  const std::optional<DnDCurrency> currency;
  const std::optional<std::vector<std::shared_ptr<VLDiceRoll>>> roll;
  /// The base items it is made from, or the items it names as related.
  const std::optional<std::vector<DnDEquipment>> equipment;
  /// Added to the armour class of armour and shields, to attack and damage rolls of weapons.
  const std::optional<std::int64_t> magicBonus;
  /// The features the item grants.
  const std::optional<std::vector<DnDFeatures>> properties;
  const std::optional<bool> isContainer;

  /// "{type: …, proper: …, …}" over the present fields in declaration order.
  std::string description() const;
};

} // namespace quorin
