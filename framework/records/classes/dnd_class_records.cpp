// The records that the built-in classes hand out: their proficiency effect and their (absent)
// source.

#include "framework/data/classes/dnd_classes.h"

#include "framework/effects/vlse_equipment_proficiency_std.h"
#include "framework/models/vl_source.h"

namespace quorin {

std::shared_ptr<VLSource> DnDClasses::source() const {
  return nullptr;
}

std::shared_ptr<VLSEEquipmentProficiencySTD> DnDClasses::weaponProficiencyObject() const {
  auto effect = std::make_shared<VLSEEquipmentProficiencySTD>(DnDSpecialEffectType::weapon);
  effect->equipment = otherWeaponProficiencies();
  effect->weaponCombinations = weaponProficienciesCombinations();
  return effect;
}

} // namespace quorin
