/*
 * Runs built-in and stored weapons through the same readers and pins where the two differ. A
 * stored weapon is inserted into a ScopedStore and then wrapped in a UVLWeapon that points at it,
 * so a setter call on the entity shows in the next text asked for, and the store has to outlive
 * the wrapper. The last test also drives the main queue by hand, since the callback form of the
 * list delivers nothing until that queue runs.
 */
#include "app/universal/equipment/uvl_weapon.h"

#include "app/store/testing/names_of.h"
#include "app/store/testing/scoped_store.h"
#include "app/store/velmora_model.h"
#include "app/universal/tags/uvl_tag.h"
#include "platform/foundation/log.h"
#include "platform/services/main_queue.h"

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

UVLWeapon builtInWeapon(DnDEquipment weapon) {
  return UVLWeapon{false, weapon, nullptr};
}

// Takes null or a deleted entity as well, which is how the fallback test builds its weapons.
UVLWeapon customWeapon(CustomPWeapon* entity) {
  return UVLWeapon{true, std::nullopt, entity};
}

CustomPWeapon* storeWeapon(ScopedStore& store, const std::optional<std::string>& name) {
  auto* weapon = store.context().insert<CustomPWeapon>();
  if (name) {
    EXPECT_TRUE(weapon->setName(*name).ok());
  }
  return weapon;
}

// Attaches a record with no flag set, so a test switches on just the properties it is about. The
// base is filled in up front, and a die later given 1 and 10 reads "1d10" with no bonus behind it.
CustomPStandardWeaponProperties* storeProperties(ScopedStore& store, CustomPWeapon* weapon) {
  auto* properties = store.context().insert<CustomPStandardWeaponProperties>();
  EXPECT_TRUE(properties->setVersatileBase(-32768).ok());
  EXPECT_TRUE(weapon->setWeaponProperties(properties).ok());
  return properties;
}

// Takes the rule text from the framework, so the expectations check how paragraphs are joined and
// not how each rule is worded.
std::string rules(DnDWeaponProperties property) {
  return property.description();
}

using velmora::testing::namesOf;

TEST(UVLWeaponTest, HomeMadePropertyParagraphsCarryTheirNumbersOrMarkWhatIsMissing) {
  ScopedStore store;
  CustomPWeapon* none = storeWeapon(store, "Bare");
  EXPECT_EQ(customWeapon(none).propertiesText(), "No properties");
  EXPECT_EQ(customWeapon(none).customPropertiesText(), std::nullopt);
  // The bare record changes one answer: customPropertiesText goes from none to an empty string,
  // while propertiesText still falls back to "No properties".
  storeProperties(store, none);
  EXPECT_EQ(customWeapon(none).customPropertiesText(), "");
  EXPECT_EQ(customWeapon(none).propertiesText(), "No properties");

  CustomPWeapon* thrown = storeWeapon(store, "Boomerang");
  auto* thrownProperties = storeProperties(store, thrown);
  EXPECT_TRUE(thrownProperties->setRange(true).ok());
  EXPECT_TRUE(thrownProperties->setThrown(true).ok());
  EXPECT_TRUE(thrownProperties->setNormalRange(20).ok());
  // A maximum of 0 counts as missing, and one missing number is enough to mark both: the normal
  // range of 20 is set, yet the heading shows two crosses.
  EXPECT_TRUE(thrownProperties->setMaxRange(0).ok());
  EXPECT_EQ(customWeapon(thrown).propertiesText(),
            "Range (❌ ft./ ❌ ft.)\r\n" + rules(DnDWeaponProperties::range) + "\r\n\r\nThrown\r\n" +
                rules(DnDWeaponProperties::thrown));
  EXPECT_TRUE(thrownProperties->setMaxRange(60).ok());
  EXPECT_EQ(customWeapon(thrown).propertyDetails()->maxRange, 60);
  EXPECT_TRUE(customWeapon(thrown).propertiesText().starts_with("Range (20 ft./ 60 ft.)\r\n"));

  CustomPWeapon* gun = storeWeapon(store, "Musket");
  auto* gunProperties = storeProperties(store, gun);
  EXPECT_TRUE(gunProperties->setMisfire(true).ok());
  // Spaces and a line break alone count as no description, so the paragraph ends with the missing
  // mark.
  EXPECT_TRUE(gunProperties->setMisfireDescription("  \r\n ").ok());
  EXPECT_TRUE(gunProperties->setReload(true).ok());
  EXPECT_TRUE(gunProperties->setReloadMag(6).ok());
  EXPECT_TRUE(gunProperties->setSpecial(true).ok());
  EXPECT_TRUE(gunProperties->setSpecialDescription("Loud.").ok());
  EXPECT_TRUE(gunProperties->setVersatile(true).ok());
  EXPECT_TRUE(gunProperties->setVersatileNum(1).ok());
  EXPECT_TRUE(gunProperties->setVersatileType(10).ok());
  EXPECT_TRUE(gunProperties->setTwoHanded(true).ok());
  // The paragraphs come in the listing order of the stored flags, not in the order of the setters
  // above. A blank line parts them, and a property's own text follows its rule text on a new line.
  EXPECT_EQ(customWeapon(gun).propertiesText(),
            "Special\r\n" + rules(DnDWeaponProperties::special) + "\r\nLoud.\r\n\r\n" + "Misfire\r\n" +
                rules(DnDWeaponProperties::misfire) + "\r\n❌ Missing Misfire Description\r\n\r\n" +
                "Reload (6)\r\n" + rules(DnDWeaponProperties::reload) + "\r\n\r\n" + "Two-Handed\r\n" +
                rules(DnDWeaponProperties::twoHanded) + "\r\n\r\n" + "Versatile (1d10)\r\n" +
                rules(DnDWeaponProperties::versatile));

  // The flags stay on while the values go away, so the headings must remain and carry the mark.
  // The die keeps its count of 1, but 0 faces is enough to make it read as missing.
  EXPECT_TRUE(gunProperties->setReloadMag(0).ok());
  EXPECT_TRUE(gunProperties->setVersatileType(0).ok());
  EXPECT_TRUE(gunProperties->setSpecialDescription(std::nullopt).ok());
  const std::string missing = customWeapon(gun).propertiesText();
  EXPECT_NE(missing.find("Reload (❌)\r\n"), std::string::npos);
  EXPECT_NE(missing.find("Versatile (❌ 🎲)\r\n"), std::string::npos);
  EXPECT_NE(missing.find("\r\n❌ Missing Special Ability Description"), std::string::npos);
}

TEST(UVLWeaponTest, StoredPropertyDetailsKeepOnlyWhatTheFlagsAllow) {
  ScopedStore store;
  CustomPWeapon* weapon = storeWeapon(store, "Odd");
  auto* stored = storeProperties(store, weapon);
  EXPECT_TRUE(stored->setNormalRange(30).ok());
  EXPECT_TRUE(stored->setMaxRange(90).ok());
  EXPECT_TRUE(stored->setReloadMag(4).ok());
  EXPECT_TRUE(stored->setSpecialDescription("Unflagged").ok());
  EXPECT_TRUE(stored->setVersatileNum(1).ok());
  EXPECT_TRUE(stored->setVersatileType(8).ok());
  EXPECT_TRUE(stored->setVex(true).ok());
  EXPECT_TRUE(stored->setAmmunition(true).ok());
  const auto details = customWeapon(weapon).propertyDetails();
  ASSERT_TRUE(details);
  EXPECT_EQ(details->properties,
            (std::vector<DnDWeaponProperties>{DnDWeaponProperties::ammunition, DnDWeaponProperties::vex}));
  EXPECT_EQ(details->normalRange, std::nullopt);
  EXPECT_EQ(details->reloadMag, std::nullopt);
  EXPECT_EQ(details->specialDescription, std::nullopt);
  // The stored 1d8 would be a usable die, so it is the missing versatile flag that keeps it out.
  EXPECT_EQ(details->versatileDamage, nullptr);
}

TEST(UVLWeaponTest, BuiltInPropertyDetailsTakeRangesAndSpecialTextsByCase) {
  const auto javelin = builtInWeapon(DnDEquipment::javelin).propertyDetails();
  ASSERT_TRUE(javelin);
  EXPECT_EQ(javelin->normalRange, 30);
  EXPECT_EQ(javelin->maxRange, 120);
  EXPECT_EQ(javelin->specialDescription, std::nullopt);
  // The longbow gives neither number, so a caller must cope with a built-in weapon whose details
  // exist but hold no range.
  const auto longbow = builtInWeapon(DnDEquipment::longbow).propertyDetails();
  EXPECT_EQ(longbow->normalRange, std::nullopt);
  EXPECT_EQ(longbow->maxRange, std::nullopt);
  const auto net = builtInWeapon(DnDEquipment::net).propertyDetails();
  EXPECT_EQ(net->normalRange, 5);
  EXPECT_EQ(net->maxRange, 15);
  EXPECT_TRUE(net->specialDescription->starts_with("A Large or smaller creature hit by a net is Restrained"));
  EXPECT_TRUE(builtInWeapon(DnDEquipment::lance)
                  .propertyDetails()
                  ->specialDescription->ends_with("when you aren't mounted."));
  // This is the two-handed die; the plain damage of the same longsword is 1d8, as the next test
  // checks.
  EXPECT_EQ(builtInWeapon(DnDEquipment::longsword).propertyDetails()->versatileDamage->readable(), "1d10");
  EXPECT_EQ(builtInWeapon(DnDEquipment::longsword).customPropertiesText(), std::nullopt);
  EXPECT_EQ(builtInWeapon(DnDEquipment::longsword).propertiesText(),
            DnDEquipment(DnDEquipment::longsword).readableProperties());
  // An equipment case that is no weapon has no details at all, which differs from details with an
  // empty list.
  EXPECT_EQ(builtInWeapon(DnDEquipment::abacus).propertyDetails(), std::nullopt);
}

TEST(UVLWeaponTest, DamageDiceAndAbilitiesFromEitherSource) {
  ScopedStore store;
  CustomPWeapon* weapon = storeWeapon(store, "Triple");
  // The dice go in as 1d4, 2d6, 1d8, so the expected 2d6, 1d8, 1d4 matches neither the insertion
  // order nor a sort by faces; the highest totals, 12, 8 and 4, do fall.
  for (const auto& [num, faces] : {std::pair{1, 4}, std::pair{2, 6}, std::pair{1, 8}}) {
    auto* dice = store.context().insert<VLCDDice>();
    EXPECT_TRUE(dice->setNum(num).ok());
    EXPECT_TRUE(dice->setType(faces).ok());
    EXPECT_TRUE(dice->setBase(-32768).ok());
    EXPECT_TRUE(dice->setDamageType("Piercing").ok());
    EXPECT_TRUE(weapon->addToDamageDice(dice).ok());
  }
  EXPECT_EQ(customWeapon(weapon).damageText(),
            "2d6 Piercing Damage + 1d8 Piercing Damage + 1d4 Piercing Damage");
  // A stored weapon without an abilities record says "None", whereas the default weapon at the
  // end, with neither source, gives an empty string.
  EXPECT_EQ(customWeapon(weapon).toHitAbilitiesText(), "None");
  auto* abilities = store.context().insert<CustomPSpecialEffectStats>();
  EXPECT_TRUE(abilities->setDexterity(true).ok());
  EXPECT_TRUE(abilities->setStrength(true).ok());
  EXPECT_TRUE(weapon->setToHitAbilities(abilities).ok());
  EXPECT_EQ(customWeapon(weapon).toHitAbilitiesText(), "STR/DEX");

  EXPECT_EQ(builtInWeapon(DnDEquipment::longsword).damageText(), "1d8 Slashing Damage");
  EXPECT_EQ(builtInWeapon(DnDEquipment::net).damageText(), std::nullopt);
  EXPECT_EQ(builtInWeapon(DnDEquipment::dagger).toHitAbilitiesText(), "STR/DEX");
  EXPECT_EQ(UVLWeapon{}.toHitAbilitiesText(), "");
}

TEST(UVLWeaponTest, StoredTextsThatNameNothingFallBack) {
  ScopedStore store;
  CustomPWeapon* weapon = storeWeapon(store, "Oddity");
  // The setters accept these words, so the reading side has to deal with them: complexity and
  // range become none, rarity becomes common and the currency copper.
  EXPECT_TRUE(weapon->setComplexity("exotic").ok());
  EXPECT_TRUE(weapon->setRange("far").ok());
  EXPECT_TRUE(weapon->setRarity("mythic").ok());
  EXPECT_TRUE(weapon->setCostType("buttons").ok());
  EXPECT_EQ(customWeapon(weapon).complexity(), std::nullopt);
  EXPECT_EQ(customWeapon(weapon).range(), std::nullopt);
  EXPECT_EQ(customWeapon(weapon).rarity(), quorin::DnDRarity::common);
  EXPECT_EQ(customWeapon(weapon).costCurrency(), DnDCurrency::copper);
  EXPECT_TRUE(weapon->setComplexity("Martial").ok());
  EXPECT_TRUE(weapon->setRange("ranged").ok());
  EXPECT_TRUE(weapon->setRarity("rare").ok());
  EXPECT_TRUE(weapon->setCostType("ep").ok());
  EXPECT_EQ(customWeapon(weapon).complexity(), quorin::DnDWeaponComplexity::martial);
  EXPECT_EQ(customWeapon(weapon).range(), quorin::DnDWeaponRange::ranged);
  EXPECT_EQ(customWeapon(weapon).rarity(), quorin::DnDRarity::rare);
  EXPECT_EQ(customWeapon(weapon).costCurrency(), DnDCurrency::electrum);
}

TEST(UVLWeaponTest, MissingOrDeletedWeaponsGiveTheFallbacks) {
  ScopedStore store;
  CustomPWeapon* deleted = storeWeapon(store, "Gone");
  // Values are given before the deletion so that a reader which still used them would show 3,
  // melee or finesse instead of the fallback.
  EXPECT_TRUE(deleted->setWeight(3).ok());
  EXPECT_TRUE(deleted->setRange("melee").ok());
  EXPECT_TRUE(storeProperties(store, deleted)->setFinesse(true).ok());
  // Stops the test on failure, since the loop would otherwise read a live weapon as the deleted
  // one.
  ASSERT_TRUE(store.context().deleteObject(deleted).ok());
  // Null, deleted and default-made weapons must look the same to the readers below.
  for (const UVLWeapon& weapon : {customWeapon(nullptr), customWeapon(deleted), UVLWeapon{}}) {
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
  const UVLWeapon dagger = builtInWeapon(DnDEquipment::dagger);
  EXPECT_EQ(dagger.rarity(), quorin::DnDRarity::common);
  EXPECT_EQ(namesOf(dagger.tags()), (std::vector<std::string>{"Hardcoded Content", "Type: Weapon"}));
  EXPECT_EQ(namesOf(customWeapon(storeWeapon(store, "Plain")).tags()),
            std::vector<std::string>{"Type: Weapon"});
  EXPECT_EQ(dagger.costValue(), 2);
  EXPECT_EQ(dagger.costCurrency(), DnDCurrency::gold);
  EXPECT_EQ(dagger.weight(), 1);
}

TEST(UVLWeaponTest, ListsHoldTheUnarmedStrikeAndOrderEqualNamesByHowTheyWereGathered) {
  ScopedStore store;
  CustomPWeapon* dagger = storeWeapon(store, "Dagger");
  const auto all = UVLWeapon::allWeapons();
  // The stored dagger is one of the 39, so a change to the built-in weapons moves this number.
  EXPECT_EQ(all.size(), 39u);
  EXPECT_NE(std::ranges::find(all, "Unarmed Strike", &UVLWeapon::name), all.end());
  const auto firstDagger = std::ranges::find(all, "Dagger", &UVLWeapon::name);
  EXPECT_FALSE(firstDagger->isCustom);
  // The names tie here, and the built-in dagger comes first with the stored one right behind it.
  EXPECT_EQ(std::next(firstDagger)->customWeapon, dagger);

  std::vector<std::vector<UVLWeapon>> delivered;
  UVLWeapon::getAllWeapons([&](std::vector<UVLWeapon> weapons) { delivered.push_back(std::move(weapons)); });
  EXPECT_TRUE(delivered.empty());
  platform::services::MainQueue::main().runDueTasks();
  ASSERT_EQ(delivered.size(), 1u);
  EXPECT_EQ(delivered[0].size(), all.size());
  // The tie falls the other way in this form: the first "Dagger" is the stored one, so callers
  // cannot count on one order for both.
  EXPECT_EQ(std::ranges::find(delivered[0], "Dagger", &UVLWeapon::name)->customWeapon, dagger);
}

} // namespace
} // namespace velmora
