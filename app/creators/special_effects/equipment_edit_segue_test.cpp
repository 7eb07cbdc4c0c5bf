// An equipment card offers "Edit" only where a creator opens for it.

#include "app/creators/special_effects/equipment_edit_segue.h"

#include <gtest/gtest.h>

#include <vector>

namespace velmora {
namespace {

UVLEquipment equipmentOf(quorin::DnDEquipmentType type, bool homeMade) {
  UVLEquipment equipment;
  equipment.type = type;
  equipment.weapon = UVLWeapon{};
  equipment.weapon->isCustom = homeMade;
  equipment.armor = UVLArmor{};
  equipment.armor->isCustom = homeMade;
  equipment.item = UVLItem{};
  equipment.item->isCustom = homeMade;
  equipment.magicItem = UVLMagicItem{};
  equipment.magicItem->isCustom = homeMade;
  return equipment;
}

TEST(EquipmentEditSegue, OnlyHomeMadeWeaponsArmorAndItemsAreEdited) {
  using Type = quorin::DnDEquipmentType;
  struct Case {
    Type type;
    bool homeMade;
    std::optional<DnDSegue> segue;
  };
  const std::vector<Case> cases = {
      {Type::weapon, true, DnDSegue::toCreateWeaponFromCreateSpecialEffect},
      {Type::armor, true, DnDSegue::toCreateArmorFromCreateSpecialEffect},
      {Type::item, true, DnDSegue::toCreateItemFromCreateSpecialEffect},
      // A home-made magic item's creator is not opened from here: its card offers no "Edit".
      {Type::magicItem, true, std::nullopt},
      {Type::weapon, false, std::nullopt},
      {Type::armor, false, std::nullopt},
      {Type::item, false, std::nullopt},
      {Type::magicItem, false, std::nullopt},
  };
  for (const Case& each : cases)
    EXPECT_EQ(equipmentEditSegue(equipmentOf(each.type, each.homeMade)), each.segue)
        << each.type.rawValue() << " " << each.homeMade;
}

} // namespace
} // namespace velmora
