#pragma once

// Every equipment record: armour, weapon, mundane item or magic item. Callers test which one they
// hold (`std::get_if`) and read its fields; all four answer with a display name and a weight.

#include "framework/models/vl_armor.h"
#include "framework/models/vl_item.h"
#include "framework/models/vl_magic_item.h"
#include "framework/models/vl_weapon.h"

#include <memory>
#include <optional>
#include <string>
#include <variant>

namespace quorin {

/// A class rather than an alias so that headers below the models can name it before it is known.
class VLEquipment
    : public std::variant<VLArmor, VLWeapon, std::shared_ptr<VLItem>, std::shared_ptr<VLMagicItem>> {
public:
  using Record = std::variant<VLArmor, VLWeapon, std::shared_ptr<VLItem>, std::shared_ptr<VLMagicItem>>;
  using Record::Record;

  /// The record's display name.
  std::string proper() const;
  /// The record's weight in pounds; absent when not given.
  std::optional<double> weight() const;
};

} // namespace quorin
