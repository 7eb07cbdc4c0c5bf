#pragma once

// A weapon's properties with the numbers and texts some of them carry, as detail texts, the
// weapon creator and content files read them from built-in and stored weapons alike.

#include "framework/data/equipment/dnd_weapon_properties.h"
#include "framework/models/vl_dice.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

class CustomPStandardWeaponProperties;

struct WeaponPropertyDetails {
  /// In a fixed order: the stored order for home-made weapons, the record's for built-in ones.
  std::vector<quorin::DnDWeaponProperties> properties;
  /// The two-handed damage die of a versatile weapon.
  std::shared_ptr<quorin::VLDice> versatileDamage;
  /// In feet.
  std::optional<std::int64_t> normalRange;
  std::optional<std::int64_t> maxRange;
  std::optional<std::string> specialDescription;
  /// Shots before reloading.
  std::optional<std::int64_t> reloadMag;
  std::optional<std::string> misfireDescription;
};

/// The details a stored properties record holds: each property whose flag is set, the numbers and
/// texts only of the flagged properties (a stored 0 range or magazine reads as none, a versatile die
/// only when it is a valid one); none without a record.
std::optional<WeaponPropertyDetails> weaponProperties(const CustomPStandardWeaponProperties* stored);

} // namespace velmora
