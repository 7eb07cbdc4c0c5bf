#pragma once

// The record of a piece of mundane gear: adventuring gear, tools, packs, mounts, vehicles and
// trade goods.

#include "framework/data/equipment/dnd_currency.h"
#include "framework/data/equipment/dnd_equipment.h"
#include "framework/data/equipment/dnd_rarity.h"
#include "framework/models/vl_dice_roll.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace quorin {

/// A shared reference object: hold it by `std::shared_ptr`. The first ten fields are fixed at
/// creation; the tool and container flags and the starting contents may change afterwards.
class VLItem {
public:
  /// A count and the item it counts.
  using ContainerEntry = std::pair<std::int64_t, DnDEquipment>;

  VLItem(std::string proper, std::string itemDescription, DnDRarity rarity, std::optional<double> weight,
         std::optional<std::int64_t> cost, std::optional<DnDCurrency> currency,
         std::optional<std::vector<std::shared_ptr<VLDiceRoll>>> roll, std::optional<double> speed,
         std::optional<std::string> speedUnit, std::optional<std::int64_t> carryingCapacity);
  VLItem(const VLItem&) = delete;
  VLItem& operator=(const VLItem&) = delete;

  const std::string proper;
  const std::string itemDescription;
  const DnDRarity rarity;
  /// In pounds.
  const std::optional<double> weight;
  const std::optional<std::int64_t> cost;
  const std::optional<DnDCurrency> currency;
  const std::optional<std::vector<std::shared_ptr<VLDiceRoll>>> roll;
  /// Of a mount or vehicle, in `speedUnit`.
  const std::optional<double> speed;
  const std::optional<std::string> speedUnit;
  /// In pounds.
  const std::optional<std::int64_t> carryingCapacity;
  bool isTool = false;
  bool isContainer = false;
  std::optional<std::vector<ContainerEntry>> startingContainerItems;

  /// "{proper: …, rarity: common, …}" over the present fields in declaration order.
  std::string description() const;
};

} // namespace quorin
