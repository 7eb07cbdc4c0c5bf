#pragma once

// One starting-equipment choice of a class or background. The outer level of each list holds
// alternatives (one of them is taken) and each inner list the items taken together;
// `relatedCount` gives, position for position, how many of each item, free text or coin.
// Mismatched lists never fail: texts leave the alternative out (with a console line), queries
// give none.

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
  /// A weapon group to pick from; a missing complexity or range matches any.
  using WeaponGroup = std::pair<std::optional<DnDWeaponComplexity>, std::optional<DnDWeaponRange>>;

  Alternatives<std::optional<DnDEquipment>> freeEquipment;
  Alternatives<std::int64_t> numSelectEquipment;
  Alternatives<DnDEquipment> selectEquipment;
  std::optional<std::vector<std::optional<WeaponGroup>>> selectWeaponGroups;
  Alternatives<std::optional<DnDCurrency>> relatedCurrency;
  Alternatives<std::optional<std::int64_t>> relatedCount;
  /// Free-text items ("Prayer book").
  Alternatives<std::optional<std::string>> fluff;

  VLStartingEquipmentOption() = default;
  VLStartingEquipmentOption(Alternatives<std::optional<DnDEquipment>> freeEquipment,
                            Alternatives<std::int64_t> numSelectEquipment,
                            Alternatives<DnDEquipment> selectEquipment,
                            std::optional<std::vector<std::optional<WeaponGroup>>> selectWeaponGroups,
                            Alternatives<std::optional<DnDCurrency>> relatedCurrency,
                            Alternatives<std::optional<std::int64_t>> relatedCount,
                            Alternatives<std::optional<std::string>> fluff)
      : freeEquipment(std::move(freeEquipment)), numSelectEquipment(std::move(numSelectEquipment)),
        selectEquipment(std::move(selectEquipment)), selectWeaponGroups(std::move(selectWeaponGroups)),
        relatedCurrency(std::move(relatedCurrency)), relatedCount(std::move(relatedCount)),
        fluff(std::move(fluff)) {}
  VLStartingEquipmentOption(const VLStartingEquipmentOption&) = delete;
  VLStartingEquipmentOption& operator=(const VLStartingEquipmentOption&) = delete;

  /// One text per alternative ("2 Handaxe", "Pick 1 from Any Simple Weapon", "15 gp"); free texts,
  /// when there are any, stand for the whole option.
  std::vector<std::string> selections() const;
  /// The alternatives joined with " or ".
  std::string readable() const;

  // The fixed items and coins of one alternative with their quantities, position by position;
  // positions without an entry or with a quantity below 1 are left out. None for an index outside
  // the alternatives or lists that do not line up.
  std::optional<std::vector<std::int64_t>> getFreeEquipmentQtyAt(std::int64_t index) const;
  std::optional<std::vector<std::int64_t>> getCurrencyQtyAt(std::int64_t index) const;
  std::optional<std::vector<DnDCurrency>> getCurrencyAt(std::int64_t index) const;
  std::optional<std::vector<DnDEquipment>> getFreeEquipmentAt(std::int64_t index) const;
  /// How many to pick; none unless `hasEquipmentSelectionAt(index)`.
  std::optional<std::int64_t> getEquipmentQtyToSelectFromAt(std::int64_t index) const;
  /// The items to pick from; none unless `hasEquipmentSelectionAt(index)`.
  std::optional<std::vector<DnDEquipment>> getEquipmentToSelectFromAt(std::int64_t index) const;
  /// The alternative lets the user pick at least one item from a list.
  bool hasEquipmentSelectionAt(std::int64_t index) const;
  /// Some alternative lets the user pick from a list.
  bool hasEquipmentSelection() const;
};

} // namespace quorin
