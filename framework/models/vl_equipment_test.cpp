/*
 * Checks that the four kinds of equipment record answer alike through VLEquipment and that items
 * describe themselves field by field. The first test wraps two plain values and two shared
 * pointers in the same variant type and reads name and weight back without testing which kind is
 * held. The second compares whole description texts, so the field order and the set of printed
 * fields are both fixed.
 */
#include "framework/models/vl_equipment.h"

#include <gtest/gtest.h>

namespace quorin {
namespace {

TEST(VLEquipmentTest, EveryKindAnswersWithItsNameAndWeight) {
  VLArmor armor;
  armor.proper = "Plate";
  armor.weight = 65;
  VLWeapon weapon;
  weapon.proper = "Unarmed Strike";
  const auto item = std::make_shared<VLItem>("Sack", "", DnDRarity::common, 0.5, 1, DnDCurrency::copper,
                                             std::nullopt, std::nullopt, std::nullopt, std::nullopt);
  const auto magic = std::make_shared<VLMagicItem>(
      DnDMagicItemType::potion, "Potion Of Healing", "Red.", false, DnDRarity::common, false, 0.5, 50,
      DnDCurrency::gold, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt);
  // The weapon's weight was never set, so it must come back absent and not as 0.
  const std::pair<VLEquipment, std::pair<std::string, std::optional<double>>> cases[] = {
      {armor, {"Plate", 65.0}},
      {weapon, {"Unarmed Strike", std::nullopt}},
      {item, {"Sack", 0.5}},
      {magic, {"Potion Of Healing", 0.5}},
  };
  for (const auto& [record, expected] : cases) {
    EXPECT_EQ(record.proper(), expected.first);
    EXPECT_EQ(record.weight(), expected.second);
  }
}

TEST(VLEquipmentTest, DescriptionsListThePresentFieldsInOrder) {
  auto pack =
      std::make_shared<VLItem>("Pack", "Gear.", DnDRarity::common, std::nullopt, 10, DnDCurrency::gold,
                               std::nullopt, std::nullopt, std::nullopt, std::nullopt);
  pack->isContainer = true;
  pack->startingContainerItems =
      std::vector<VLItem::ContainerEntry>{{1, DnDEquipment::backpack}, {10, DnDEquipment::torch}};
  // The weight is absent and so left out, while isTool is printed even when false.
  EXPECT_EQ(pack->description(),
            "{proper: Pack, itemDescription: Gear., rarity: common, cost: 10, currency: gold, "
            "isTool: false, isContainer: true, startingContainerItems: [(1, backpack), (10, "
            "torch)]}");

  const VLMagicItem shield(DnDMagicItemType::armor, "Shield +1", "", false, DnDRarity::rare, false,
                           std::nullopt, std::nullopt, std::nullopt, std::nullopt,
                           std::vector<DnDEquipment>{DnDEquipment::shield}, 1, std::nullopt, std::nullopt);
  // The absent weight and cost are left out, while the false flags are printed.
  EXPECT_EQ(shield.description(),
            "{type: armor, proper: Shield +1, itemDescription: , attunement: false, rarity: rare, "
            "wondrous: false, equipment: [shield], magicBonus: 1}");
}

} // namespace
} // namespace quorin
