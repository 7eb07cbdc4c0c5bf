#pragma once

// An item (adventuring gear, tools, containers), built-in or home-made.

#include "app/universal/forward.h"
#include "framework/data/equipment/dnd_currency.h"
#include "framework/data/equipment/dnd_equipment.h"
#include "framework/models/vl_dice_roll.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

struct UVLItem {
  /// Which source is read: the stored entity when true, the built-in case when false.
  bool isCustom = false;
  std::optional<quorin::DnDEquipment> item;
  /// Owned by the store's view context; may be null or deleted, and then every reader falls back.
  CustomPItem* customItem = nullptr;

  // Every reader reads the entity or the case's record afresh. Without a readable source (no
  // entity, no case, or a case whose record is not an item) each gives its fallback.

  /// The sort name: the stored name or the record's display name; the empty text without source.
  std::string name() const;
  bool isTool() const;
  /// Home-made: the stored dice, highest maximum first; built-in: the record's rolls.
  std::vector<std::shared_ptr<quorin::VLDiceRoll>> damageDice() const;
  std::int64_t costValue() const;
  /// Copper whenever no coin can be read.
  quorin::DnDCurrency costCurrency() const;
  double weight() const;
  /// The stored properties or the record's description.
  std::string properties() const;
  std::vector<UVLTag> tags() const;
  /// The texts of `damageDice` joined by " + "; none without dice.
  std::optional<std::string> damageText() const;

  /// Every built-in item, then every stored one, by name; equal names keep the built-in one first.
  static std::vector<UVLItem> allItems();
  /// The same items, fetched now and handed over on a later turn of the main queue, home-made ones
  /// first among equal names.
  static void getCustomItem(std::function<void(std::vector<UVLItem> items)> completion);
};

} // namespace velmora
