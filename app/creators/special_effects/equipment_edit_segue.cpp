/*
 * Maps a piece of equipment to the segue that opens its creator, by its type and the custom flag
 * of the part of that type, or to nullopt.
 */
#include "app/creators/special_effects/equipment_edit_segue.h"

namespace velmora {

std::optional<DnDSegue> equipmentEditSegue(const UVLEquipment& equipment) {
  switch (equipment.type.value()) {
  case quorin::DnDEquipmentType::weapon:
    // Type and part are separate fields, so the part's presence is tested before isCustom.
    if (equipment.weapon && equipment.weapon->isCustom)
      return DnDSegue::toCreateWeaponFromCreateSpecialEffect;
    return std::nullopt;
  case quorin::DnDEquipmentType::armor:
    if (equipment.armor && equipment.armor->isCustom) return DnDSegue::toCreateArmorFromCreateSpecialEffect;
    return std::nullopt;
  case quorin::DnDEquipmentType::item:
    if (equipment.item && equipment.item->isCustom) return DnDSegue::toCreateItemFromCreateSpecialEffect;
    return std::nullopt;
  case quorin::DnDEquipmentType::magicItem:
    return std::nullopt;
  }
  return std::nullopt;
}

} // namespace velmora
