/*
 * Checks the texts of magic items against a scoped store, for home-made entities as well as
 * built-in cases. The fixture's helpers insert entities into that store, and two free functions
 * wrap an entity or a case in the value whose readers are tested. Expected rules texts are mostly
 * read from the framework, while line breaks, headings and sums are spelled out literally. Bases
 * have to be attached to an item before its texts are read, unless the test is about a missing
 * base.
 */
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

// Accepts any equipment case, not only magic ones, which lets a test pass plain plate and expect
// an empty text.
UVLMagicItem builtInMagicItemShown(DnDEquipment item) {
  return UVLMagicItem{false, item, nullptr};
}

UVLMagicItem customMagicItemShown(CustomPMagicItem* entity) {
  return UVLMagicItem{true, std::nullopt, entity};
}

// The test framework builds a new fixture object for each test, so entities stored by one test do
// not reach the next.
class UVLMagicItemTextsTest : public ::testing::Test {
protected:
  // The base type is stored as raw text, so a test can also store a word that names no kind, such
  // as "nothing".
  CustomPMagicItem* storeMagicItem(const std::string& baseType, std::int64_t bonus) {
    auto* item = store.context().insert<CustomPMagicItem>();
    EXPECT_TRUE(item->setName("Relic").ok());
    EXPECT_TRUE(item->setBaseType(baseType).ok());
    EXPECT_TRUE(item->setMagicBonus(bonus).ok());
    return item;
  }

  // Each pair is the number of dice and their faces, so {1, 8} reads as 1d8. An empty list makes a
  // weapon without damage.
  CustomPWeapon* storeWeapon(const std::string& name, std::initializer_list<std::pair<int, int>> dice) {
    auto* weapon = store.context().insert<CustomPWeapon>();
    EXPECT_TRUE(weapon->setName(name).ok());
    for (const auto& [num, faces] : dice) {
      auto* stored = store.context().insert<VLCDDice>();
      EXPECT_TRUE(stored->setNum(num).ok());
      EXPECT_TRUE(stored->setType(faces).ok());
      // The expected damage texts show only dice and damage type; this value leaves no trace in
      // them.
      EXPECT_TRUE(stored->setBase(-32768).ok());
      EXPECT_TRUE(stored->setDamageType("Fire").ok());
      EXPECT_TRUE(weapon->addToDamageDice(stored).ok());
    }
    return weapon;
  }

  // In the cases below, index 0 shows no DEX, 1 shows "+ DEX" and 2 shows "+ DEX (max +2)". With
  // hasBonus set, the text becomes a signed bonus in place of an armor class.
  CustomPArmor* storeArmor(std::int64_t ac, std::int64_t dexIndex, bool hasBonus, std::int64_t bonus) {
    auto* armor = store.context().insert<CustomPArmor>();
    EXPECT_TRUE(armor->setName("Scales").ok());
    EXPECT_TRUE(armor->setAc(ac).ok());
    EXPECT_TRUE(armor->setDexBonusTypeIndex(dexIndex).ok());
    EXPECT_TRUE(armor->setHasBonusAC(hasBonus).ok());
    EXPECT_TRUE(armor->setBonusAC(bonus).ok());
    return armor;
  }

  /// A home-made leveled feature at level 3 and the built-in darkvision, as properties of `item`.
  void addTwoProperties(CustomPMagicItem* item) {
    // The level and the "leveledFeature" type are both needed for the level line to appear in the
    // item's text.
    auto* feature = store.context().insert<CustomPFeature>();
    EXPECT_TRUE(feature->setName("Beacon").ok());
    EXPECT_TRUE(feature->setLevel(3).ok());
    EXPECT_TRUE(feature->setType("leveledFeature").ok());
    EXPECT_TRUE(feature->setFeatureDescription("Shines.").ok());
    EXPECT_TRUE(item->addToCustomProperties(feature).ok());
    // A built-in feature is stored as a reference by name and type, and its description comes from
    // the framework.
    auto* reference = store.context().insert<QuorinObject>();
    EXPECT_TRUE(reference->setName("Darkvision").ok());
    EXPECT_TRUE(reference->setType("feature").ok());
    EXPECT_TRUE(item->addToStdProperties(reference).ok());
  }

  // Read from the framework so that the expectation follows the rules text instead of repeating
  // it.
  static std::string darkvisionText() {
    return quorin::DnDFeatures(quorin::DnDFeatures::darkvision).description();
  }

  ScopedStore store;
};

// Starts from an item without properties to pin the empty text, then checks that the home-made
// feature comes before the built-in one and that only the leveled one gets a level line.
TEST_F(UVLMagicItemTextsTest, PropertySectionsNameEachFeatureAndOnlyLeveledOnesTheirLevel) {
  CustomPMagicItem* item = storeMagicItem("magical", 0);
  EXPECT_EQ(customMagicItemShown(item).propertyFeaturesText(), "");
  addTwoProperties(item);
  EXPECT_EQ(customMagicItemShown(item).propertyFeaturesText(),
            "<medium>Beacon</medium>\r\nCharacter Level 3\r\nLevel 3\r\nShines.\r\n\r\n"
            "<medium>Darkvision</medium>\r\n" +
                darkvisionText());
  // A "magical" item has no weapon or armor block, so its card is exactly the feature text.
  EXPECT_EQ(customMagicItemShown(item).properties(), customMagicItemShown(item).propertyFeaturesText());
}

// Covers the base block alone, the block followed by features, and the cases in which no block may
// appear.
TEST_F(UVLMagicItemTextsTest, HomeMadeItemsShowTheirFirstBaseBeforeTheirFeatures) {
  CustomPMagicItem* sword = storeMagicItem("weapon", 1);
  EXPECT_TRUE(sword->addToBaseWeapons(storeWeapon("Zweihander", {})).ok());
  EXPECT_EQ(customMagicItemShown(sword).baseItemProperties(), "No properties");
  EXPECT_EQ(customMagicItemShown(sword).properties(),
            "<medium>Base Properties (Zweihander)</medium>\r\nNo properties");
  addTwoProperties(sword);
  EXPECT_EQ(customMagicItemShown(sword).properties(),
            "<medium>Base Properties (Zweihander)</medium>\r\nNo properties\r\n\r\n" +
                customMagicItemShown(sword).propertyFeaturesText());

  // The armor's base is a stored reference to built-in plate here, not a home-made entity, and has
  // to produce the same kind of block.
  CustomPMagicItem* mail = storeMagicItem("armor", 1);
  auto* plate = store.context().insert<QuorinObject>();
  EXPECT_TRUE(plate->setName("Plate").ok());
  EXPECT_TRUE(mail->addToStdBaseItems(plate).ok());
  EXPECT_EQ(customMagicItemShown(mail).properties(),
            "<medium>Base Properties (Plate)</medium>\r\n" + DnDEquipment(DnDEquipment::plate).properties());

  // The item has the same plate attached, but the any-variant flag keeps it from counting as a
  // first base, so the heading disappears too.
  CustomPMagicItem* anyArmor = storeMagicItem("armor", 1);
  EXPECT_TRUE(anyArmor->setIsAnyVariant(true).ok());
  EXPECT_TRUE(anyArmor->addToStdBaseItems(plate).ok());
  EXPECT_EQ(customMagicItemShown(anyArmor).properties(), "");
  EXPECT_EQ(customMagicItemShown(anyArmor).baseItemProperties(), std::nullopt);
  // A known kind without a base gives the empty text, while an unknown kind gives no value at all.
  EXPECT_EQ(customMagicItemShown(storeMagicItem("potion", 0)).baseItemProperties(), "");
  EXPECT_EQ(customMagicItemShown(storeMagicItem("nothing", 0)).baseItemProperties(), std::nullopt);
}

// Compares one base with a description, several bases, one base without a description, a case that
// is no magic item, and an item without any source.
TEST_F(UVLMagicItemTextsTest, BuiltInItemsShowTheirOnlyBaseAndTheirDescription) {
  const auto venom =
      std::get<std::shared_ptr<quorin::VLMagicItem>>(DnDEquipment(DnDEquipment::daggerOfVenom).object());
  EXPECT_EQ(builtInMagicItemShown(DnDEquipment::daggerOfVenom).properties(),
            DnDEquipment(DnDEquipment::dagger).readableProperties() + "\r\n\r\n" + venom->itemDescription);
  const auto adamantine =
      std::get<std::shared_ptr<quorin::VLMagicItem>>(DnDEquipment(DnDEquipment::adamantineArmor).object());
  // Makes sure the record really lists several bases; with one, the next expectation would not
  // test that the base is left out.
  ASSERT_GT(adamantine->equipment->size(), 1u);
  EXPECT_EQ(builtInMagicItemShown(DnDEquipment::adamantineArmor).properties(), adamantine->itemDescription);
  EXPECT_EQ(builtInMagicItemShown(DnDEquipment::longswordPlusOne).properties(),
            DnDEquipment(DnDEquipment::longsword).readableProperties());
  EXPECT_EQ(builtInMagicItemShown(DnDEquipment::plate).properties(), "");
  EXPECT_EQ(UVLMagicItem{}.properties(), "");
}

// The table runs bonuses 2, -1 and 0 over the same two-roll weapon. A negative bonus keeps the
// plus sign before it, and zero adds nothing.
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
    // A new item for each case keeps the bonuses apart, while all of them share one stored weapon.
    CustomPMagicItem* item = storeMagicItem("weapon", c.bonus);
    EXPECT_TRUE(item->addToBaseWeapons(flaming).ok());
    EXPECT_EQ(customMagicItemShown(item).damageText(std::nullopt), c.text) << c.bonus;
  }
  // This item has no base of its own, so it has damage only when a weapon is passed in.
  CustomPMagicItem* item = storeMagicItem("weapon", 1);
  EXPECT_EQ(customMagicItemShown(item).damageText(std::nullopt), std::nullopt);
  EXPECT_EQ(customMagicItemShown(item).damageText(UVLWeapon{false, DnDEquipment::longsword, nullptr}),
            "1d8 Slashing Damage + 1");
  // A net has no damage roll, and neither does the home-made weapon after it; in both cases the
  // bonus alone must not appear.
  EXPECT_EQ(customMagicItemShown(item).damageText(UVLWeapon{false, DnDEquipment::net, nullptr}),
            std::nullopt);
  EXPECT_EQ(customMagicItemShown(item).damageText(UVLWeapon{true, std::nullopt, storeWeapon("Blank", {})}),
            std::nullopt);
  EXPECT_EQ(builtInMagicItemShown(DnDEquipment::longswordPlusOne).damageText(std::nullopt),
            "1d8 Slashing Damage + 1");
  // A passed longsword does not help an item whose kind is armor.
  EXPECT_EQ(customMagicItemShown(storeMagicItem("armor", 1))
                .damageText(UVLWeapon{false, DnDEquipment::longsword, nullptr}),
            std::nullopt);
}

// The bonus goes into the number itself: 14 and 1 give 15, while an armor that grants a bonus of 2
// shows "+3" with an item bonus of 1.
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
    EXPECT_TRUE(item->addToBaseArmor(c.armor).ok());
    EXPECT_EQ(customMagicItemShown(item).armorClassText(std::nullopt), c.text);
  }
  CustomPMagicItem* item = storeMagicItem("armor", 2);
  // The passed shield supplies 2 and the item adds its own 2.
  EXPECT_EQ(customMagicItemShown(item).armorClassText(UVLArmor{false, DnDEquipment::shield, nullptr}), "+4");
  EXPECT_EQ(builtInMagicItemShown(DnDEquipment::platePlusOne).armorClassText(std::nullopt), "19");
  EXPECT_EQ(builtInMagicItemShown(DnDEquipment::shieldPlusOne).armorClassText(std::nullopt), "+3");
  EXPECT_EQ(customMagicItemShown(storeMagicItem("weapon", 1))
                .armorClassText(UVLArmor{false, DnDEquipment::plate, nullptr}),
            std::nullopt);
  // Without a passed armor the same item has no base, so no text is left.
  EXPECT_EQ(customMagicItemShown(item).armorClassText(std::nullopt), std::nullopt);
}

} // namespace
} // namespace velmora
