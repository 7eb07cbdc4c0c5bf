// The records that the built-in classes hand out: their weapons, their proficiency effect and their
// (absent) source.

#include "framework/data/classes/dnd_classes.h"

#include "framework/data/equipment/dnd_equipment.h"
#include "framework/effects/vlse_equipment_proficiency_std.h"
#include "framework/models/vl_source.h"

namespace quorin {

std::shared_ptr<VLSource> DnDClasses::source() const {
  return nullptr;
}

std::vector<DnDEquipment> DnDClasses::weaponProficiencies() const {
  const std::vector<std::pair<DnDWeaponComplexity, DnDWeaponRange>> groups =
      weaponProficienciesCombinations();
  std::vector<DnDEquipment> weapons;
  // Classes name either all four groups or only the two simple ones.
  if (groups.size() == 4) {
    weapons = DnDEquipment::actions().getWeaponsFor(std::nullopt, std::nullopt);
  } else if (!groups.empty()) {
    weapons = DnDEquipment::actions().getWeaponsFor(DnDWeaponComplexity::simple, std::nullopt);
  }
  add(weapons, otherWeaponProficiencies());
  return weapons;
}

std::shared_ptr<VLSEEquipmentProficiencySTD> DnDClasses::weaponProficiencyObject() const {
  auto effect = std::make_shared<VLSEEquipmentProficiencySTD>(DnDSpecialEffectType::weapon);
  effect->equipment = otherWeaponProficiencies();
  effect->weaponCombinations = weaponProficienciesCombinations();
  return effect;
}

} // namespace quorin
