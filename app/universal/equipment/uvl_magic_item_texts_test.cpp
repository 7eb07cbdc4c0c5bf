#include "app/universal/equipment/uvl_magic_item.h"

#include "app/store/testing/scoped_store.h"
#include "app/store/velmora_model.h"
#include "app/universal/equipment/uvl_equipment.h"
#include "app/universal/features/uvl_feature_container.h"
#include "framework/models/vl_equipment.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace velmora {
namespace {

using quorin::DnDEquipment;
using testing::ScopedStore;

UVLMagicItem builtIn(DnDEquipment item) {
  return UVLMagicItem{false, item, nullptr};
}

UVLMagicItem custom(CustomPMagicItem* entity) {
  return UVLMagicItem{true, std::nullopt, entity};
}

class UVLMagicItemTextsTest : public ::testing::Test {
protected:
  CustomPMagicItem* storeMagicItem(const std::string& baseType, std::int64_t bonus) {
    auto* item = store.context().insert<CustomPMagicItem>();
    item->setName("Relic");
    item->setBaseType(baseType);
    item->setMagicBonus(bonus);
    return item;
  }

  CustomPWeapon* storeWeapon(const std::string& name, std::initializer_list<std::pair<int, int>> dice) {
    auto* weapon = store.context().insert<CustomPWeapon>();
    weapon->setName(name);
    for (const auto& [num, faces] : dice) {
      auto* stored = store.context().insert<VLCDDice>();
      stored->setNum(num);
      stored->setType(faces);
      stored->setBase(-32768);
      stored->setDamageType("Fire");
      weapon->addToDamageDice(stored);
    }
    return weapon;
  }

  CustomPArmor* storeArmor(std::int64_t ac, std::int64_t dexIndex, bool hasBonus, std::int64_t bonus) {
    auto* armor = store.context().insert<CustomPArmor>();
    armor->setName("Scales");
    armor->setAc(ac);
    armor->setDexBonusTypeIndex(dexIndex);
    armor->setHasBonusAC(hasBonus);
    armor->setBonusAC(bonus);
    return armor;
  }

  ScopedStore store;
};

TEST_F(UVLMagicItemTextsTest, DamageAddsTheBonusToTheBaseWeaponsRolls) {
  CustomPWeapon* flaming = storeWeapon("Flamberge", {{1, 8}, {1, 6}});
  const struct {
    std::int64_t bonus;
    std::optional<std::string> text;
  } cases[] = {
      {2, "1d8 Fire Damage + 1d6 Fire Damage + 2"},
      {-1, "1d8 Fire Damage + 1d6 Fire Damage + -1"},
      {0, "1d8 Fire Damage + 1d6 Fire Damage"},
  };
  for (const auto& c : cases) {
    CustomPMagicItem* item = storeMagicItem("weapon", c.bonus);
    item->addToBaseWeapons(flaming);
    EXPECT_EQ(custom(item).damageText(std::nullopt), c.text) << c.bonus;
  }
  CustomPMagicItem* item = storeMagicItem("weapon", 1);
  EXPECT_EQ(custom(item).damageText(std::nullopt), std::nullopt);
  EXPECT_EQ(custom(item).damageText(UVLWeapon{false, DnDEquipment::longsword, nullptr}),
            "1d8 Slashing Damage + 1");
  EXPECT_EQ(custom(item).damageText(UVLWeapon{false, DnDEquipment::net, nullptr}), std::nullopt);
  EXPECT_EQ(custom(item).damageText(UVLWeapon{true, std::nullopt, storeWeapon("Blank", {})}), std::nullopt);
  EXPECT_EQ(builtIn(DnDEquipment::longswordPlusOne).damageText(std::nullopt), "1d8 Slashing Damage + 1");
  EXPECT_EQ(custom(storeMagicItem("armor", 1)).damageText(UVLWeapon{false, DnDEquipment::longsword, nullptr}),
            std::nullopt);
}

TEST_F(UVLMagicItemTextsTest, ArmourClassAddsTheBonusToTheBaseArmor) {
  const struct {
    CustomPArmor* armor;
    std::int64_t bonus;
    std::optional<std::string> text;
  } cases[] = {
      {storeArmor(14, 2, false, 0), 1, "15 + DEX (max +2)"},
      {storeArmor(14, 1, false, 0), 2, "16 + DEX"},
      {storeArmor(14, 0, true, 2), 1, "+3"},
      {storeArmor(14, 0, false, 0), 0, "14"},
  };
  for (const auto& c : cases) {
    CustomPMagicItem* item = storeMagicItem("armor", c.bonus);
    item->addToBaseArmor(c.armor);
    EXPECT_EQ(custom(item).armorClassText(std::nullopt), c.text);
  }
  CustomPMagicItem* item = storeMagicItem("armor", 2);
  EXPECT_EQ(custom(item).armorClassText(UVLArmor{false, DnDEquipment::shield, nullptr}), "+4");
  EXPECT_EQ(builtIn(DnDEquipment::platePlusOne).armorClassText(std::nullopt), "19");
  EXPECT_EQ(builtIn(DnDEquipment::shieldPlusOne).armorClassText(std::nullopt), "+3");
  EXPECT_EQ(custom(storeMagicItem("weapon", 1)).armorClassText(UVLArmor{false, DnDEquipment::plate, nullptr}),
            std::nullopt);
  EXPECT_EQ(custom(item).armorClassText(std::nullopt), std::nullopt);
}

} // namespace
} // namespace velmora
