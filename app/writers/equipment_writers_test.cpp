/*
 * Drives the weapon, armor, item and magic item writers against real stored records. Values go in
 * through `mastermind`, where null makes a new record and an earlier result is rewritten in place,
 * and the outcome is read from the records themselves or through the universal wrappers. `glaive`
 * supplies the weapon input, which tests alter before writing. Each test sets up a `ScopedStore`
 * before its first write, so record counts start from that test's own content. Refusals are
 * checked both by the field named in the message and by the old record staying as it was.
 */
#include "app/writers/equipment_writers.h"

#include "app/store/testing/scoped_store.h"
#include "app/store/testing/stored_records.h"
#include "app/universal/equipment/uvl_armor.h"
#include "app/universal/equipment/uvl_item.h"
#include "app/universal/equipment/uvl_magic_item.h"
#include "app/universal/equipment/uvl_weapon.h"
#include "app/universal/features/uvl_feature_container.h"
#include "app/writers/testing/writer_inputs.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace velmora;
using quorin::DnDDamageTypes;
using quorin::DnDEquipment;
using quorin::DnDMagicItemType;
using quorin::DnDStats;
using quorin::DnDWeaponProperties;
using quorin::VLDice;
using quorin::VLDiceRoll;
using quorin::VLSource;
using velmora::testing::damageRoll;
using velmora::testing::homeMadeFeature;
using velmora::testing::insertNamed;
using velmora::testing::referenceNames;
using velmora::testing::ScopedStore;
using velmora::testing::storedCount;
using velmora::testing::storedRecords;
using Names = std::vector<std::string>;

// Looks a built-in up by its exact name and wraps it for use as a base item. An unknown name fails
// the test but does not stop it: the caller gets an empty `UVLEquipment`, because dereferencing an
// empty result would be undefined.
UVLEquipment builtInEquipmentNamed(const std::string& name) {
  auto equipment = getEquipmentFrom(DnDEquipment::actions().getEquipmentFrom(name));
  EXPECT_TRUE(equipment) << name;
  return equipment ? *equipment : UVLEquipment{};
}

// A valid weapon whose texts carry stray spaces, so a test can tell trimmed fields from those
// stored as given. Misfire and versatile come with the values they need; heavy and reach need
// none. Callers get a fresh copy and may change it freely.
WeaponValues glaive() {
  WeaponValues values;
  values.name = " Moon Glaive ";
  values.complexity = " martial ";
  values.range = "melee ";
  values.costCurrency = " gp";
  values.cost = 20;
  values.propertiesText = " Shines. ";
  values.weight = 6.5;
  values.rarity = " rare ";
  values.damageDice = {damageRoll(1, 10, DnDDamageTypes::slashing)};
  values.toHitAbilities = {DnDStats::strength, DnDStats::dexterity};
  values.standardProperties.properties = {DnDWeaponProperties::heavy, DnDWeaponProperties::reach,
                                          DnDWeaponProperties::misfire, DnDWeaponProperties::versatile};
  values.standardProperties.misfireDescription = "  Jams on a 1. ";
  values.standardProperties.versatileDice = std::make_shared<VLDice>(1, 12, std::nullopt);
  // The kind tag is dropped on writing and only the rest is stored, so these two names read back
  // as "Lunar".
  values.tagNames = Names{"Type: Weapon", "Lunar"};
  return values;
}

TEST(WeaponWriter, WhatGoesInComesBackAndPropertiesNeedTheirValues) {
  ScopedStore store;
  ASSERT_TRUE(mastermind(nullptr, glaive()));
  // The records are fetched again after the reopening, not kept from the write, so the checks
  // below see what was saved.
  store.reopen();

  const auto weapons = storedRecords<CustomPWeapon>();
  ASSERT_EQ(weapons.size(), 1u);
  const UVLWeapon weapon{true, std::nullopt, weapons[0]};
  EXPECT_EQ(weapon.name(), "Moon Glaive");
  // 6.5 has an exact binary form, so comparing doubles for equality is sound here; a weight such
  // as 0.1 would hold only if no step narrowed it.
  EXPECT_EQ(weapon.weight(), 6.5);
  EXPECT_EQ(weapon.toHitAbilities(), (std::vector<DnDStats>{DnDStats::strength, DnDStats::dexterity}));
  ASSERT_EQ(weapon.damageDice().size(), 1u);
  EXPECT_EQ(weapon.damageDice()[0]->dice->type, 10);
  const CustomPWeapon& stored = *weapons[0];
  // Of these texts only the rarity keeps its outer spaces. `value_or` turns an absent field into
  // an empty string, which would then differ from the expected text.
  EXPECT_EQ(
      Names({stored.complexity().value_or(""), stored.range().value_or(""), stored.costType().value_or(""),
             stored.properties().value_or(""), stored.rarity().value_or(""), stored.tags().value_or("")}),
      (Names{"martial", "melee", "gp", "Shines.", " rare ", "Lunar"}));
  EXPECT_EQ(stored.costValue(), 20);

  const CustomPStandardWeaponProperties& properties = *stored.weaponProperties();
  EXPECT_TRUE(properties.heavy());
  EXPECT_TRUE(properties.reach());
  EXPECT_FALSE(properties.finesse());
  EXPECT_TRUE(properties.misfire());
  EXPECT_EQ(properties.misfireDescription(), "Jams on a 1.");
  EXPECT_FALSE(properties.special()) << "not listed";
  EXPECT_TRUE(properties.versatile());
  // The dice were given as 1d12 with no base, and the missing base is stored as 0.
  EXPECT_EQ(std::vector<std::int64_t>(
                {properties.versatileNum(), properties.versatileType(), properties.versatileBase()}),
            std::vector<std::int64_t>({1, 12, 0}));
}

// Listing a property is not enough: range, reload and special are all listed here, but each lacks
// a value it needs, so their flags stay false.
TEST(WeaponWriter, ARangeWithoutItsMaximumOrAReloadWithoutAMagazineIsStoredAsAbsent) {
  ScopedStore store;
  WeaponValues values = glaive();
  values.standardProperties = {};
  values.standardProperties.properties = {DnDWeaponProperties::range, DnDWeaponProperties::reload,
                                          DnDWeaponProperties::special};
  values.standardProperties.normalRange = 30;
  values.standardProperties.maxRange = 40000; // never checked: the property is stored as absent
  // With no maximum the range counts as incomplete, and the normal range of 30 is dropped with it:
  // both numbers read back as 0.
  values.standardProperties.maxRange.reset();
  const CustomPWeapon* weapon = *mastermind(nullptr, values);
  const CustomPStandardWeaponProperties& properties = *weapon->weaponProperties();
  EXPECT_FALSE(properties.range());
  EXPECT_EQ(properties.normalRange(), 0);
  EXPECT_EQ(properties.maxRange(), 0);
  EXPECT_FALSE(properties.reload());
  EXPECT_FALSE(properties.special());
  EXPECT_FALSE(properties.specialDescription().has_value());
}

// Writes the same weapon twice with different children and then counts the records in the store. A
// child left behind by the first write would show up as a count that is too high.
TEST(WeaponWriter, RewritingReplacesEveryChildRecordOnce) {
  ScopedStore store;
  // `WeaponValues` holds only a plain pointer to the source, so this object has to outlive both
  // writes.
  const VLSource source(std::nullopt, 9, "Armoury", std::nullopt);
  WeaponValues values = glaive();
  values.source = &source;
  CustomPWeapon* weapon = *mastermind(nullptr, values);
  // The first write stored two to-hit abilities; an empty list must remove them, which the count
  // of 0 below confirms.
  values.toHitAbilities.clear();
  values.damageDice = {damageRoll(1, 4, DnDDamageTypes::slashing),
                       damageRoll(1, 6, DnDDamageTypes::slashing)};
  values.standardProperties = {};
  weapon = *mastermind(weapon, values);

  EXPECT_EQ(storedCount<CustomPWeapon>(), 1u);
  EXPECT_EQ(storedCount<CustomPStandardWeaponProperties>(), 1u);
  EXPECT_FALSE(weapon->weaponProperties()->heavy()) << "an empty list clears every flag";
  EXPECT_EQ(storedCount<CustomPSpecialEffectStats>(), 0u);
  // One roll was written first and two afterwards. Adding without deleting would leave three dice.
  EXPECT_EQ(storedCount<VLCDDice>(), 2u);
  // The same source is given both times, so a count of 2 would mean the old record had outlived
  // its replacement.
  EXPECT_EQ(storedCount<VLCDSource>(), 1u);
}

// Spoils one number at a time, and expects the refusal to name that field and the stored record to
// keep its old values.
TEST(EquipmentWriters, EachNumberOutsideItsFieldRefusesTheWholeWrite) {
  struct Case {
    const char* field;
    std::function<void(WeaponValues&)> spoil;
  };
  // The cost is 2147483648, one more than a signed 32-bit field holds. The others pass the signed
  // 16-bit limits of -32768 and 32767: 40000 and 65536 lie above, -40000 below.
  const Case cases[] = {
      {"costValue", [](WeaponValues& v) { v.cost = 1LL << 31; }},
      {"damageDice.num",
       [](WeaponValues& v) { v.damageDice.push_back(damageRoll(40000, 6, DnDDamageTypes::slashing)); }},
      {"normalRange",
       [](WeaponValues& v) {
         // The range is listed and has a valid maximum of 120, so it counts as complete and only
         // the normal range of 40000 can cause the refusal.
         v.standardProperties.properties.push_back(DnDWeaponProperties::range);
         v.standardProperties.normalRange = 40000;
         v.standardProperties.maxRange = 120;
       }},
      {"reloadMag",
       [](WeaponValues& v) {
         v.standardProperties.properties.push_back(DnDWeaponProperties::reload);
         v.standardProperties.reloadMagazine = -40000;
       }},
      {"versatile.type",
       [](WeaponValues& v) { v.standardProperties.versatileDice = std::make_shared<VLDice>(1, 1 << 16, 0); }},
  };
  for (const Case& testCase : cases) {
    SCOPED_TRACE(testCase.field);
    // A new store for every case keeps one case's weapon from affecting the next.
    ScopedStore store;
    CustomPWeapon* weapon = *mastermind(nullptr, glaive());
    WeaponValues values = glaive();
    values.name = "Renamed";
    values.standardProperties.properties.clear();
    // Versatile stays listed so that the case spoiling its dice is reached; elsewhere the valid
    // 1d12 passes. Heavy is left out on purpose for the check after the refusal.
    values.standardProperties.properties = {DnDWeaponProperties::versatile};
    testCase.spoil(values);

    const auto refused = mastermind(weapon, values);
    ASSERT_FALSE(refused);
    // The search includes the quotation marks, so a longer field name that merely contains this
    // one does not match.
    EXPECT_NE(refused.error().message.find("\"" + std::string(testCase.field) + "\""), std::string::npos)
        << refused.error().message;
    // The refused values carried another name and no heavy flag. Finding both old values shows
    // that neither the record nor its properties were partly rewritten.
    EXPECT_EQ(weapon->name(), "Moon Glaive");
    EXPECT_TRUE(weapon->weaponProperties()->heavy());
  }

  ScopedStore store;
  ArmorValues shell;
  shell.name = "Shell";
  shell.armorClass = 14;
  CustomPArmor* armor = *mastermind(nullptr, shell);
  shell.name = "Other";
  // One above the 16-bit maximum of 32767. `hasStrengthRequirement` is still false, yet the number
  // is checked all the same.
  shell.strengthRequirement = 32768;
  const auto refused = mastermind(armor, shell);
  ASSERT_FALSE(refused);
  EXPECT_NE(refused.error().message.find("\"strengthRequirement\""), std::string::npos);
  EXPECT_EQ(armor->name(), "Shell");
}

TEST(ArmorWriter, WhatGoesInComesBackThroughTheUniversalArmor) {
  ScopedStore store;
  // The values are given by position and must follow the field order of `ArmorValues`. Swapping
  // two neighbouring fields of the same type there would compile and silently change what is
  // tested.
  ArmorValues values{" Scale of the Deep ",
                     " medium ",
                     14,
                     "gp ",
                     50,
                     " Wet. ",
                     45,
                     " uncommon ",
                     true,
                     1,
                     2,
                     true,
                     13,
                     true,
                     nullptr,
                     Names{"Type: Armor"}};
  ASSERT_TRUE(mastermind(nullptr, values));
  store.reopen();
  const auto stored = storedRecords<CustomPArmor>();
  ASSERT_EQ(stored.size(), 1u);
  const UVLArmor armor{true, std::nullopt, stored[0]};
  EXPECT_EQ(armor.name(), "Scale of the Deep");
  EXPECT_TRUE(armor.hasStealthDisadvantage());
  EXPECT_EQ(stored[0]->properties(), "Wet.");
  EXPECT_EQ(stored[0]->rarity(), "uncommon") << "an armor's rarity is trimmed";
  EXPECT_EQ(stored[0]->type(), "medium");
  EXPECT_EQ(std::vector<std::int64_t>({stored[0]->ac(), stored[0]->costValue(), stored[0]->bonusAC(),
                                       stored[0]->dexBonusTypeIndex(), stored[0]->strengthRequirement()}),
            std::vector<std::int64_t>({14, 50, 1, 2, 13}));
  // The kind tag was the only one given, so what remains is an empty text.
  EXPECT_EQ(stored[0]->tags(), "");
}

TEST(ItemWriter, WhatGoesInComesBackAndTheCurrencyKeepsItsSpaces) {
  ScopedStore store;
  // Also filled by position. The closing empty braces leave `tagNames` without a value, which is
  // different from an empty list of names.
  ItemValues values{" Lantern ", " sp ",     5,    " Lights. ",
                    2,           " common ", true, {damageRoll(1, 4, DnDDamageTypes::slashing)},
                    nullptr,     true,       {}};
  ASSERT_TRUE(mastermind(nullptr, values));
  store.reopen();
  const auto stored = storedRecords<CustomPItem>();
  ASSERT_EQ(stored.size(), 1u);
  const UVLItem item{true, std::nullopt, stored[0]};
  EXPECT_EQ(item.name(), "Lantern");
  EXPECT_TRUE(item.isTool());
  EXPECT_EQ(item.properties(), "Lights.");
  EXPECT_EQ(item.damageDice().size(), 1u);
  EXPECT_EQ(stored[0]->costType(), " sp ");
  // An item's rarity is trimmed although its currency is not; weapons and magic items keep the
  // spaces in their rarity.
  EXPECT_EQ(stored[0]->rarity(), "common");
  EXPECT_TRUE(stored[0]->isContainer());
}

// Writes an armor-based magic item, then rewrites it as a potion, to show which links and
// references each kind keeps and what happens to the records behind them.
TEST(MagicItemWriter, BaseItemsFollowTheKindAndAreReplacedOnRewrite) {
  ScopedStore store;
  auto* homeMadeArmor = insertNamed<CustomPArmor>("Bark Mail");
  UVLEquipment homeMade;
  homeMade.type = quorin::DnDEquipmentType::armor;
  homeMade.armor = UVLArmor{true, std::nullopt, homeMadeArmor};
  auto* property = insertNamed<CustomPFeature>("Glows");

  MagicItemValues values;
  values.name = " Warden's Mail ";
  values.currency = " gp ";
  values.cost = 5000;
  values.rarity = " very rare ";
  values.requiresAttunement = true;
  values.magicBonus = 2;
  values.propertyFeatures = {homeMadeFeature(property)};
  values.baseKind = DnDMagicItemType::armor;
  // A mix of built-in armor, home-made armor and a weapon. For the armor kind the first is stored
  // as a reference, the second as a link, and the third is skipped, giving two base items.
  values.baseItems =
      std::vector<UVLEquipment>{builtInEquipmentNamed("Plate"), homeMade, builtInEquipmentNamed("Longsword")};
  CustomPMagicItem* magicItem = *mastermind(nullptr, values);

  const UVLMagicItem read{true, std::nullopt, magicItem};
  EXPECT_EQ(read.name(), "Warden's Mail +2") << "the bonus is part of the shown name";
  EXPECT_TRUE(read.requiresAttunement());
  EXPECT_EQ(read.baseType(), DnDMagicItemType(DnDMagicItemType::armor));
  ASSERT_TRUE(read.baseArmorItems());
  EXPECT_EQ(read.baseArmorItems()->size(), 2u) << "the longsword is no armor";
  EXPECT_EQ(referenceNames("armor"), Names{"Plate"});
  EXPECT_EQ(magicItem->customProperties(), std::vector<CustomPFeature*>{property});
  EXPECT_EQ(magicItem->currency(), " gp ");
  EXPECT_EQ(magicItem->rarity(), " very rare ");

  // `baseItems` still holds the armor from before. A potion takes no base items, so the old link
  // and reference go and the list is ignored.
  values.baseKind = DnDMagicItemType::potion;
  values.propertyFeatures.clear();
  magicItem = *mastermind(magicItem, values);
  EXPECT_EQ(magicItem->baseType(), "magical");
  EXPECT_EQ(magicItem->baseItemType(), "potion");
  EXPECT_TRUE(magicItem->baseArmor().empty());
  EXPECT_TRUE(referenceNames("armor").empty());
  EXPECT_TRUE(magicItem->customProperties().empty());
  EXPECT_EQ(storedCount<CustomPArmor>(), 1u) << "a home-made base is only unlinked";
  EXPECT_EQ(storedCount<CustomPFeature>(), 1u);
}

} // namespace
