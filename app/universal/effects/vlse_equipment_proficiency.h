#pragma once

// Proficiency with weapons (by group or single weapon), armor (by category or single item) or
// tools, naming equipment through universal wrappers so home-made equipment can be chosen.

#include "app/universal/equipment/uvl_equipment.h"
#include "framework/effects/dnd_special_effect_type.h"
#include "framework/effects/vlse_protocol.h"
#include "framework/effects/weapon_combinations.h"
#include "framework/rules/dnd_armor_type.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

class VLSEEquipmentProficiency : public quorin::VLSEProtocol {
public:
  /// `weapon`, `armor` or `tool`; any other kind is invalid.
  quorin::DnDSpecialEffectType type;
  std::vector<UVLEquipment> equipment;
  /// Weapon groups (kind `weapon`).
  std::vector<quorin::VLWeaponCombination> weaponCombinations;
  /// Armor categories (kind `armor`).
  std::vector<quorin::DnDArmorType> armorTypeFlags;

  /// Empty lists.
  VLSEEquipmentProficiency(quorin::DnDSpecialEffectType type, std::optional<std::int64_t> level);

  /// The weapon groups in words, as the attack effect gives them.
  std::string weaponGroupText() const;
  quorin::VLSEValidity isValid() const;
  /// "This special effect grants you proficiency with the following armor group(s) : Light Armor,
  /// Shield @ level 2", or a message beginning with "❌".
  std::string readable() const override;
  /// The listed groups and equipment alone, for class descriptions.
  std::string condensed(bool includeLevel) const;

private:
  /// The category or group names of the kind, then the equipment names.
  std::vector<std::string> groupsThenEquipment() const;
};

} // namespace velmora
