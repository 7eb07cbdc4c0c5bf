#include "app/universal/equipment/uvl_weapon.h"

#include "app/store/testing/scoped_store.h"
#include "app/store/velmora_model.h"
#include "app/universal/tags/uvl_tag.h"
#include "platform/foundation/log.h"
#include "platform/ui/main_queue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace velmora {
namespace {

using quorin::DnDCurrency;
using quorin::DnDEquipment;
using quorin::DnDWeaponProperties;
using testing::ScopedStore;

UVLWeapon builtIn(DnDEquipment weapon) {
  return UVLWeapon{false, weapon, nullptr};
}

UVLWeapon custom(CustomPWeapon* entity) {
  return UVLWeapon{true, std::nullopt, entity};
}

CustomPWeapon* storeWeapon(ScopedStore& store, const std::optional<std::string>& name) {
  auto* weapon = store.context().insert<CustomPWeapon>();
  if (name) weapon->setName(*name);
  return weapon;
}

CustomPStandardWeaponProperties* storeProperties(ScopedStore& store, CustomPWeapon* weapon) {
  auto* properties = store.context().insert<CustomPStandardWeaponProperties>();
  properties->setVersatileBase(-32768);
  weapon->setWeaponProperties(properties);
  return properties;
}

std::string rules(DnDWeaponProperties property) {
  return property.description();
}

std::vector<std::string> namesOf(const std::vector<UVLTag>& tags) {
  std::vector<std::string> names;
  for (const UVLTag& tag : tags)
    names.push_back(tag.name());
  return names;
}

TEST(UVLWeaponTest, HomeMadePropertyParagraphsCarryTheirNumbersOrMarkWhatIsMissing) {
  ScopedStore store;
  CustomPWeapon* none = storeWeapon(store, "Bare");
  EXPECT_EQ(custom(none).propertiesText(), "No properties");
  EXPECT_EQ(custom(none).customPropertiesText(), std::nullopt);
  storeProperties(store, none);
  EXPECT_EQ(custom(none).customPropertiesText(), "");
  EXPECT_EQ(custom(none).propertiesText(), "No properties");

  CustomPWeapon* thrown = storeWeapon(store, "Boomerang");
  auto* thrownProperties = storeProperties(store, thrown);
  thrownProperties->setRange(true);
  thrownProperties->setThrown(true);
  thrownProperties->setNormalRange(20);
  thrownProperties->setMaxRange(0);
  EXPECT_EQ(custom(thrown).propertiesText(), "Range (❌ ft./ ❌ ft.)\r\n" + rules(DnDWeaponProperties::range) +
                                                 "\r\n\r\nThrown\r\n" + rules(DnDWeaponProperties::thrown));
  thrownProperties->setMaxRange(60);
  EXPECT_EQ(custom(thrown).propertyDetails()->maxRange, 60);
  EXPECT_TRUE(custom(thrown).propertiesText().starts_with("Range (20 ft./ 60 ft.)\r\n"));

  CustomPWeapon* gun = storeWeapon(store, "Musket");
  auto* gunProperties = storeProperties(store, gun);
  gunProperties->setMisfire(true);
  gunProperties->setMisfireDescription("  \r\n ");
  gunProperties->setReload(true);
  gunProperties->setReloadMag(6);
  gunProperties->setSpecial(true);
  gunProperties->setSpecialDescription("Loud.");
  gunProperties->setVersatile(true);
  gunProperties->setVersatileNum(1);
  gunProperties->setVersatileType(10);
  gunProperties->setTwoHanded(true);
  EXPECT_EQ(custom(gun).propertiesText(),
            "Special\r\n" + rules(DnDWeaponProperties::special) + "\r\nLoud.\r\n\r\n" + "Misfire\r\n" +
                rules(DnDWeaponProperties::misfire) + "\r\n❌ Missing Misfire Description\r\n\r\n" +
                "Reload (6)\r\n" + rules(DnDWeaponProperties::reload) + "\r\n\r\n" + "Two-Handed\r\n" +
                rules(DnDWeaponProperties::twoHanded) + "\r\n\r\n" + "Versatile (1d10)\r\n" +
                rules(DnDWeaponProperties::versatile));

  gunProperties->setReloadMag(0);
  gunProperties->setVersatileType(0);
  gunProperties->setSpecialDescription(std::nullopt);
  const std::string missing = custom(gun).propertiesText();
  EXPECT_NE(missing.find("Reload (❌)\r\n"), std::string::npos);
  EXPECT_NE(missing.find("Versatile (❌ 🎲)\r\n"), std::string::npos);
  EXPECT_NE(missing.find("\r\n❌ Missing Special Ability Description"), std::string::npos);
}

TEST(UVLWeaponTest, StoredPropertyDetailsKeepOnlyWhatTheFlagsAllow) {
  ScopedStore store;
  CustomPWeapon* weapon = storeWeapon(store, "Odd");
  auto* stored = storeProperties(store, weapon);
  stored->setNormalRange(30);
  stored->setMaxRange(90);
  stored->setReloadMag(4);
  stored->setSpecialDescription("Unflagged");
  stored->setVersatileNum(1);
  stored->setVersatileType(8);
  stored->setVex(true);
  stored->setAmmunition(true);
  const auto details = custom(weapon).propertyDetails();
  ASSERT_TRUE(details);
  EXPECT_EQ(details->properties,
            (std::vector<DnDWeaponProperties>{DnDWeaponProperties::ammunition, DnDWeaponProperties::vex}));
  EXPECT_EQ(details->normalRange, std::nullopt);
  EXPECT_EQ(details->reloadMag, std::nullopt);
  EXPECT_EQ(details->specialDescription, std::nullopt);
  EXPECT_EQ(details->versatileDamage, nullptr);
}

TEST(UVLWeaponTest, BuiltInPropertyDetailsTakeRangesAndSpecialTextsByCase) {
  const auto javelin = builtIn(DnDEquipment::javelin).propertyDetails();
  ASSERT_TRUE(javelin);
  EXPECT_EQ(javelin->normalRange, 30);
  EXPECT_EQ(javelin->maxRange, 120);
  EXPECT_EQ(javelin->specialDescription, std::nullopt);
  const auto longbow = builtIn(DnDEquipment::longbow).propertyDetails();
  EXPECT_EQ(longbow->normalRange, std::nullopt);
  EXPECT_EQ(longbow->maxRange, std::nullopt);
  const auto net = builtIn(DnDEquipment::net).propertyDetails();
  EXPECT_EQ(net->normalRange, 5);
  EXPECT_EQ(net->maxRange, 15);
  EXPECT_TRUE(net->specialDescription->starts_with("A Large or smaller creature hit by a net is Restrained"));
  EXPECT_TRUE(builtIn(DnDEquipment::lance)
                  .propertyDetails()
                  ->specialDescription->ends_with("when you aren't mounted."));
  EXPECT_EQ(builtIn(DnDEquipment::longsword).propertyDetails()->versatileDamage->readable(), "1d10");
  EXPECT_EQ(builtIn(DnDEquipment::longsword).customPropertiesText(), std::nullopt);
  EXPECT_EQ(builtIn(DnDEquipment::longsword).propertiesText(),
            DnDEquipment(DnDEquipment::longsword).readableProperties());
  EXPECT_EQ(builtIn(DnDEquipment::abacus).propertyDetails(), std::nullopt);
}

TEST(UVLWeaponTest, DamageDiceAndAbilitiesFromEitherSource) {
  ScopedStore store;
  CustomPWeapon* weapon = storeWeapon(store, "Triple");
  for (const auto& [num, faces] : {std::pair{1, 4}, std::pair{2, 6}, std::pair{1, 8}}) {
    auto* dice = store.context().insert<VLCDDice>();
    dice->setNum(num);
    dice->setType(faces);
    dice->setBase(-32768);
    dice->setDamageType("Piercing");
    weapon->addToDamageDice(dice);
  }
  EXPECT_EQ(custom(weapon).damageText(), "2d6 Piercing Damage + 1d8 Piercing Damage + 1d4 Piercing Damage");
  EXPECT_EQ(custom(weapon).toHitAbilitiesText(), "None");
  auto* abilities = store.context().insert<CustomPSpecialEffectStats>();
  abilities->setDexterity(true);
  abilities->setStrength(true);
  weapon->setToHitAbilities(abilities);
  EXPECT_EQ(custom(weapon).toHitAbilitiesText(), "STR/DEX");

  EXPECT_EQ(builtIn(DnDEquipment::longsword).damageText(), "1d8 Slashing Damage");
  EXPECT_EQ(builtIn(DnDEquipment::net).damageText(), std::nullopt);
  EXPECT_EQ(builtIn(DnDEquipment::dagger).toHitAbilitiesText(), "STR/DEX");
  EXPECT_EQ(UVLWeapon{}.toHitAbilitiesText(), "");
}

TEST(UVLWeaponTest, StoredTextsThatNameNothingFallBack) {
  ScopedStore store;
  CustomPWeapon* weapon = storeWeapon(store, "Oddity");
  weapon->setComplexity("exotic");
  weapon->setRange("far");
  weapon->setRarity("mythic");
  weapon->setCostType("buttons");
  EXPECT_EQ(custom(weapon).complexity(), std::nullopt);
  EXPECT_EQ(custom(weapon).range(), std::nullopt);
  EXPECT_EQ(custom(weapon).rarity(), quorin::DnDRarity::common);
  EXPECT_EQ(custom(weapon).costCurrency(), DnDCurrency::copper);
  weapon->setComplexity("Martial");
  weapon->setRange("ranged");
  weapon->setRarity("rare");
  weapon->setCostType("ep");
  EXPECT_EQ(custom(weapon).complexity(), quorin::DnDWeaponComplexity::martial);
  EXPECT_EQ(custom(weapon).range(), quorin::DnDWeaponRange::ranged);
  EXPECT_EQ(custom(weapon).rarity(), quorin::DnDRarity::rare);
  EXPECT_EQ(custom(weapon).costCurrency(), DnDCurrency::electrum);
}

TEST(UVLWeaponTest, MissingOrDeletedWeaponsGiveTheFallbacks) {
  ScopedStore store;
  CustomPWeapon* deleted = storeWeapon(store, "Gone");
  deleted->setWeight(3);
  deleted->setRange("melee");
  storeProperties(store, deleted)->setFinesse(true);
  ASSERT_TRUE(store.context().deleteObject(deleted).ok());
  for (const UVLWeapon& weapon : {custom(nullptr), custom(deleted), UVLWeapon{}}) {
    EXPECT_EQ(weapon.name(), "");
    EXPECT_TRUE(weapon.tags().empty());
    EXPECT_EQ(weapon.range(), std::nullopt);
    EXPECT_EQ(weapon.rarity(), quorin::DnDRarity::common);
    EXPECT_EQ(weapon.weight(), 0);
    EXPECT_EQ(weapon.costValue(), 0);
    EXPECT_EQ(weapon.costCurrency(), DnDCurrency::copper);
    EXPECT_TRUE(weapon.damageDice().empty());
    EXPECT_EQ(weapon.damageText(), std::nullopt);
    EXPECT_EQ(weapon.propertyDetails(), std::nullopt);
    EXPECT_EQ(weapon.propertiesText(), "No properties");
  }
}

TEST(UVLWeaponTest, BuiltInWeaponsAreCommonAndTaggedAsHardcodedWeapons) {
  ScopedStore store;
  const UVLWeapon dagger = builtIn(DnDEquipment::dagger);
  EXPECT_EQ(dagger.rarity(), quorin::DnDRarity::common);
  EXPECT_EQ(namesOf(dagger.tags()), (std::vector<std::string>{"Hardcoded Content", "Type: Weapon"}));
  EXPECT_EQ(namesOf(custom(storeWeapon(store, "Plain")).tags()), std::vector<std::string>{"Type: Weapon"});
  EXPECT_EQ(dagger.costValue(), 2);
  EXPECT_EQ(dagger.costCurrency(), DnDCurrency::gold);
  EXPECT_EQ(dagger.weight(), 1);
}

TEST(UVLWeaponTest, ListsHoldTheUnarmedStrikeAndOrderEqualNamesByHowTheyWereGathered) {
  ScopedStore store;
  CustomPWeapon* dagger = storeWeapon(store, "Dagger");
  const auto all = UVLWeapon::allWeapons();
  EXPECT_EQ(all.size(), 39u);
  EXPECT_NE(std::ranges::find(all, "Unarmed Strike", &UVLWeapon::name), all.end());
  const auto firstDagger = std::ranges::find(all, "Dagger", &UVLWeapon::name);
  EXPECT_FALSE(firstDagger->isCustom);
  EXPECT_EQ(std::next(firstDagger)->customWeapon, dagger);

  std::vector<std::vector<UVLWeapon>> delivered;
  UVLWeapon::getAllWeapons([&](std::vector<UVLWeapon> weapons) { delivered.push_back(std::move(weapons)); });
  EXPECT_TRUE(delivered.empty());
  platform::ui::MainQueue::main().runDueTasks();
  ASSERT_EQ(delivered.size(), 1u);
  EXPECT_EQ(delivered[0].size(), all.size());
  EXPECT_EQ(std::ranges::find(delivered[0], "Dagger", &UVLWeapon::name)->customWeapon, dagger);
}

} // namespace
} // namespace velmora
