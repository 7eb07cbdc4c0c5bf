#pragma once

// Proficiency with weapons (by group or single weapon), armor (by category or single item) or
// tools, as the built-in classes and features grant it. Filled through its fields.

#include "framework/data/equipment/dnd_equipment.h"
#include "framework/effects/dnd_special_effect_type.h"
#include "framework/effects/vlse_protocol.h"
#include "framework/effects/weapon_combinations.h"
#include "framework/rules/dnd_armor_type.h"

#include <string>
#include <vector>

namespace quorin {

class VLSEEquipmentProficiencySTD : public VLSEProtocol {
public:
  /// `weapon`, `armor` or `tool`.
  DnDSpecialEffectType type;
  /// Single items the proficiency covers.
  std::vector<DnDEquipment> equipment;
  /// Weapon groups (kind `weapon`).
  std::vector<VLWeaponCombination> weaponCombinations;
  /// Armor categories (kind `armor`).
  std::vector<DnDArmorType> armorTypeFlags;

  /// No level and empty lists.
  explicit VLSEEquipmentProficiencySTD(DnDSpecialEffectType type);

  /// The weapon groups as text (see `weaponCombinationsReadable`).
  std::string combinationsReadable() const;
  /// "This special effect grants you proficiency with the following armor group(s) : Light Armor,
  /// Shield"; tool proficiencies have no text and read as an error.
  std::string readable() const override;
};

} // namespace quorin
