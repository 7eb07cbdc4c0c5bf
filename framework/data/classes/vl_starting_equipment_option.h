#pragma once

// One starting-equipment choice of a class or background. The outer level of each list holds
// alternatives (one of them is taken) and each inner list the items taken together;
// `relatedCount` gives, position for position, how many of each item, free text or coin.

#include "framework/data/equipment/dnd_currency.h"
#include "framework/data/equipment/dnd_equipment.h"
#include "framework/rules/dnd_weapon_complexity.h"
#include "framework/rules/dnd_weapon_range.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace quorin {

/// A shared reference object: hold it by `std::shared_ptr`. Every field is stored as given.
class VLStartingEquipmentOption {
public:
  template <typename Item>
  using Alternatives = std::optional<std::vector<std::vector<Item>>>;

  Alternatives<std::optional<DnDEquipment>> freeEquipment;
  Alternatives<std::int64_t> numSelectEquipment;
  Alternatives<DnDEquipment> selectEquipment;
  std::optional<std::vector<std::pair<std::optional<DnDWeaponComplexity>, std::optional<DnDWeaponRange>>>>
      selectWeaponGroups;
  Alternatives<std::optional<DnDCurrency>> relatedCurrency;
  Alternatives<std::optional<std::int64_t>> relatedCount;
  /// Free-text items ("Prayer book").
  Alternatives<std::optional<std::string>> fluff;

  VLStartingEquipmentOption() = default;
  VLStartingEquipmentOption(
      Alternatives<std::optional<DnDEquipment>> freeEquipment, Alternatives<std::int64_t> numSelectEquipment,
      Alternatives<DnDEquipment> selectEquipment,
      std::optional<std::vector<std::pair<std::optional<DnDWeaponComplexity>, std::optional<DnDWeaponRange>>>>
          selectWeaponGroups,
      Alternatives<std::optional<DnDCurrency>> relatedCurrency,
      Alternatives<std::optional<std::int64_t>> relatedCount, Alternatives<std::optional<std::string>> fluff)
      : freeEquipment(std::move(freeEquipment)), numSelectEquipment(std::move(numSelectEquipment)),
        selectEquipment(std::move(selectEquipment)), selectWeaponGroups(std::move(selectWeaponGroups)),
        relatedCurrency(std::move(relatedCurrency)), relatedCount(std::move(relatedCount)),
        fluff(std::move(fluff)) {}
  VLStartingEquipmentOption(const VLStartingEquipmentOption&) = delete;
  VLStartingEquipmentOption& operator=(const VLStartingEquipmentOption&) = delete;
};

} // namespace quorin
