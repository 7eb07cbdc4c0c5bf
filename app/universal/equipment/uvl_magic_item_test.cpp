/*
 * Checks the readers and lists of magic items against real built-in cases and against entities
 * placed in a store that lives for one test. Small helpers wrap a case or an entity into an item
 * and fill in the stored fields. The tests go from names, kinds, base items and property features
 * to plain values, then to sources that are missing, and end with the two ways of listing all
 * items. The last two run the main queue by hand, since the asynchronous list arrives only on a
 * later turn.
 */
#include "app/universal/equipment/uvl_magic_item.h"

#include "app/store/testing/names_of.h"
#include "app/store/testing/scoped_store.h"
#include "app/store/testing/write_lock.h"
#include "app/store/velmora_model.h"
#include "app/universal/equipment/uvl_equipment.h"
#include "app/universal/features/uvl_feature_container.h"
#include "app/universal/tags/uvl_tag.h"
#include "framework/models/vl_equipment.h"
#include "platform/foundation/log.h"
#include "platform/services/main_queue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace velmora {
namespace {

using quorin::DnDCurrency;
using quorin::DnDEquipment;
using quorin::DnDFeatureType;
using quorin::DnDMagicItemType;
using testing::ScopedStore;

// Fills one source and leaves the other empty; customMagicItem below is the mirror image.
UVLMagicItem builtInMagicItem(DnDEquipment item) {
  return UVLMagicItem{false, item, nullptr};
}

UVLMagicItem customMagicItem(CustomPMagicItem* entity) {
  return UVLMagicItem{true, std::nullopt, entity};
}

CustomPMagicItem* storeMagicItem(ScopedStore& store, const std::optional<std::string>& name,
                                 const std::optional<std::string>& baseType = std::nullopt) {
  auto* item = store.context().insert<CustomPMagicItem>();
  // A missing name is left unset rather than stored as empty text, because the name test tells the
  // two apart once there is a bonus.
  if (name) {
    EXPECT_TRUE(item->setName(*name).ok());
  }
  EXPECT_TRUE(item->setBaseType(baseType).ok());
  return item;
}

// A reference is only a name and a type. Nothing checks here that the name exists, so tests can
// store ones that lead nowhere.
QuorinObject* itemReference(ScopedStore& store, const std::string& name, const std::string& type) {
  auto* object = store.context().insert<QuorinObject>();
  EXPECT_TRUE(object->setName(name).ok());
  EXPECT_TRUE(object->setType(type).ok());
  return object;
}

using velmora::testing::namesOf;

TEST(UVLMagicItemTest, HomeMadeNamesCarryTheMagicBonus) {
  ScopedStore store;
  const struct {
    std::optional<std::string> name;
    std::int64_t bonus;
    std::string shown;
  } cases[] = {
      {"Axe", 3, "Axe +3"},
      {"Axe", -1, "Axe -1"},
      {"Axe", 0, "Axe"},
      {std::nullopt, 0, ""},
      {std::nullopt, 2, "❌ Magic Item Error"},
  };
  // The bonus must come back unchanged from magicBonus even where the name shows no suffix or the
  // error text.
  for (const auto& c : cases) {
    CustomPMagicItem* item = storeMagicItem(store, c.name);
    EXPECT_TRUE(item->setMagicBonus(c.bonus).ok());
    EXPECT_EQ(customMagicItem(item).name(), c.shown);
    EXPECT_EQ(customMagicItem(item).magicBonus(), c.bonus);
  }
  // The built-in name already contains its "+1" and must not get a second one from the record's
  // bonus of 1.
  EXPECT_EQ(builtInMagicItem(DnDEquipment::longswordPlusOne).name(), "Longsword +1");
  EXPECT_EQ(builtInMagicItem(DnDEquipment::longswordPlusOne).magicBonus(), 1);
  // Plate is no magic item, yet it has a name, because a built-in name needs only the case.
  EXPECT_EQ(builtInMagicItem(DnDEquipment::plate).name(), "Plate");
}

TEST(UVLMagicItemTest, KindsNarrowToWeaponArmorOrMagical) {
  ScopedStore store;
  const struct {
    std::optional<std::string> baseType;
    std::optional<std::string> baseItemType;
    std::optional<DnDMagicItemType> kind;
    std::optional<DnDMagicItemType> itemType;
  } cases[] = {
      {"potion", "ring", DnDMagicItemType::magical, DnDMagicItemType::ring},
      {"magical", "Wand", DnDMagicItemType::magical, DnDMagicItemType::wand},
      {"magical", "trinket", DnDMagicItemType::magical, std::nullopt},
      {"weapon", "ring", DnDMagicItemType::weapon, std::nullopt},
      {"armor", std::nullopt, DnDMagicItemType::armor, std::nullopt},
      {std::nullopt, "ring", std::nullopt, std::nullopt},
  };
  // The rows show that the two fields are read apart: "potion" with "ring" is magical and a ring.
  // "Wand" matches despite its capital, "trinket" leaves the item type empty, and a weapon ignores
  // its "ring". Without a base type both answers are none, even though "ring" is readable.
  for (const auto& c : cases) {
    CustomPMagicItem* item = storeMagicItem(store, "Kind", c.baseType);
    EXPECT_TRUE(item->setBaseItemType(c.baseItemType).ok());
    // Every item here is named "Kind", so a failure is told apart by its base type.
    SCOPED_TRACE(c.baseType.value_or("<none>"));
    EXPECT_EQ(customMagicItem(item).baseType(), c.kind);
    EXPECT_EQ(customMagicItem(item).itemType(), c.itemType);
  }
  EXPECT_EQ(builtInMagicItem(DnDEquipment::potionOfHealing).baseType(), DnDMagicItemType::magical);
  EXPECT_EQ(builtInMagicItem(DnDEquipment::potionOfHealing).itemType(), DnDMagicItemType::potion);
  // The same narrowing applies to records: a weapon keeps its kind and therefore has no item type.
  EXPECT_EQ(builtInMagicItem(DnDEquipment::longswordPlusOne).baseType(), DnDMagicItemType::weapon);
  EXPECT_EQ(builtInMagicItem(DnDEquipment::longswordPlusOne).itemType(), std::nullopt);
}

TEST(UVLMagicItemTest, BaseItemsOfAHomeMadeItemAreItsStoredAndNamedBasesByName) {
  ScopedStore store;
  CustomPMagicItem* sword = storeMagicItem(store, "Sunblade", "weapon");
  // The three weights differ, 9 for the item, 7 for Zweihander and 1 for Dagger, so the result
  // tells which source was used.
  EXPECT_TRUE(sword->setWeight(9).ok());
  auto* zweihander = store.context().insert<CustomPWeapon>();
  EXPECT_TRUE(zweihander->setName("Zweihander").ok());
  EXPECT_TRUE(zweihander->setWeight(7).ok());
  EXPECT_TRUE(sword->addToBaseWeapons(zweihander).ok());
  EXPECT_TRUE(sword->addToStdBaseItems(itemReference(store, "Dagger", "weapon")).ok());
  ASSERT_TRUE(customMagicItem(sword).baseWeaponItems());
  EXPECT_EQ(namesOf(*customMagicItem(sword).baseWeaponItems()),
            (std::vector<std::string>{"Dagger", "Zweihander"}));
  EXPECT_EQ(customMagicItem(sword).firstBaseWeapon()->weapon, DnDEquipment(DnDEquipment::dagger));
  // Dagger comes first by name although Zweihander was added first, so the item weighs 1 and not 7
  // or 9.
  EXPECT_EQ(customMagicItem(sword).weight(), 1);
  EXPECT_EQ(customMagicItem(sword).baseArmorItems(), std::nullopt);

  // The bases stay attached, but an any-variant item reports none of them and falls back to its
  // own weight of 9.
  EXPECT_TRUE(sword->setIsAnyVariant(true).ok());
  EXPECT_EQ(customMagicItem(sword).baseWeaponItems(), std::nullopt);
  EXPECT_EQ(customMagicItem(sword).firstBaseWeapon(), std::nullopt);
  EXPECT_EQ(customMagicItem(sword).weight(), 9);

  CustomPMagicItem* mail = storeMagicItem(store, "Mithral", "armor");
  EXPECT_TRUE(mail->addToStdBaseItems(itemReference(store, "Chain Mail", "armor")).ok());
  // This reference names no equipment and the next has no name at all; both must drop out and
  // leave Chain Mail with its weight of 55.
  EXPECT_TRUE(mail->addToStdBaseItems(itemReference(store, "No Such Armor", "armor")).ok());
  EXPECT_TRUE(mail->addToStdBaseItems(store.context().insert<QuorinObject>()).ok());
  ASSERT_TRUE(customMagicItem(mail).baseArmorItems());
  EXPECT_EQ(namesOf(*customMagicItem(mail).baseArmorItems()), std::vector<std::string>{"Chain Mail"});
  EXPECT_EQ(customMagicItem(mail).baseWeaponItems(), std::nullopt);
  EXPECT_EQ(customMagicItem(mail).weight(), 55);

  // Armor without any base gives none instead of an empty list, and its own weight of 4 counts.
  CustomPMagicItem* bare = storeMagicItem(store, "Bare", "armor");
  EXPECT_TRUE(bare->setWeight(4).ok());
  EXPECT_EQ(customMagicItem(bare).baseArmorItems(), std::nullopt);
  EXPECT_EQ(customMagicItem(bare).weight(), 4);
}

TEST(UVLMagicItemTest, BaseItemsOfABuiltInItemComeFromItsRecordByName) {
  // The base list comes from the record alone, so this test needs no store.
  const auto bases = builtInMagicItem(DnDEquipment::longswordPlusOne).baseWeaponItems();
  ASSERT_TRUE(bases);
  EXPECT_EQ(namesOf(*bases), std::vector<std::string>{"Longsword"});
  EXPECT_EQ(builtInMagicItem(DnDEquipment::longswordPlusOne).firstBaseWeapon()->weapon,
            DnDEquipment(DnDEquipment::longsword));
  const auto armor = builtInMagicItem(DnDEquipment::adamantineArmor).baseArmorItems();
  ASSERT_TRUE(armor);
  // Only the order is checked, not which armors the record lists.
  EXPECT_TRUE(std::ranges::is_sorted(namesOf(*armor)));
  EXPECT_EQ(builtInMagicItem(DnDEquipment::potionOfHealing).baseWeaponItems(), std::nullopt);
}

TEST(UVLMagicItemTest, PropertyFeaturesNameTheItemAsTheirParent) {
  ScopedStore store;
  // std::get throws if the case's object is not a magic item, so the test cannot go on with the
  // wrong kind of record.
  const auto record =
      std::get<std::shared_ptr<quorin::VLMagicItem>>(DnDEquipment(DnDEquipment::amuletOfThePlanes).object());
  const auto builtInFeatures = builtInMagicItem(DnDEquipment::amuletOfThePlanes).propertyFeatures();
  // Stops the test on a different size, since the loop below indexes both lists with the same
  // number.
  ASSERT_EQ(builtInFeatures.size(), record->properties->size());
  for (std::size_t index = 0; index < builtInFeatures.size(); ++index) {
    // Compared position by position because built-in properties keep the order of their record.
    EXPECT_EQ(builtInFeatures[index]->feature, (*record->properties)[index]);
    EXPECT_EQ(builtInFeatures[index]->type, DnDFeatureType::noLevelFeature);
    EXPECT_EQ(builtInFeatures[index]->parentName, "Amulet Of The Planes");
    EXPECT_EQ(builtInFeatures[index]->parentType, UVLType::magicItem);
  }
  EXPECT_TRUE(builtInMagicItem(DnDEquipment::longswordPlusOne).propertyFeatures().empty());

  CustomPMagicItem* item = storeMagicItem(store, "Crown");
  // The bonus is set so that the parent name can be told from the stored one: the features must
  // say "Crown +1", not "Crown".
  EXPECT_TRUE(item->setMagicBonus(1).ok());
  EXPECT_TRUE(item->addToStdProperties(itemReference(store, "Rage", "feature")).ok());
  EXPECT_TRUE(item->addToStdProperties(itemReference(store, "Darkvision", "feature")).ok());
  // Matches no feature, so it must cost exactly one log line and leave the other four properties
  // in place.
  EXPECT_TRUE(item->addToStdProperties(itemReference(store, "Not A Feature", "feature")).ok());
  auto* leveled = store.context().insert<CustomPFeature>();
  EXPECT_TRUE(leveled->setName("Beacon").ok());
  EXPECT_TRUE(leveled->setLevel(3).ok());
  // Gets no level, which must make it an unleveled feature, while Beacon with level 3 is leveled.
  auto* unleveled = store.context().insert<CustomPFeature>();
  EXPECT_TRUE(unleveled->setName("aura").ok());
  EXPECT_TRUE(item->addToCustomProperties(leveled).ok());
  EXPECT_TRUE(item->addToCustomProperties(unleveled).ok());
  // Capturing starts just before the call and the lines are compared right after it, before the
  // feature names are read.
  platform::foundation::LogCapture log;
  const auto features = customMagicItem(item).propertyFeatures();
  EXPECT_EQ(log.lines(), std::vector<std::string>{"failed to find"});
  std::vector<std::pair<std::string, DnDFeatureType>> shapes;
  for (const auto& feature : features) {
    shapes.emplace_back(feature->name(), feature->type);
    EXPECT_EQ(feature->parentName, "Crown +1");
  }
  // Built-in and home-made features are mixed by name. Small "aura" comes after "Rage" because
  // capitals sort first, and Rage is leveled while Darkvision is not.
  EXPECT_EQ(shapes, (std::vector<std::pair<std::string, DnDFeatureType>>{
                        {"Beacon", DnDFeatureType::leveledFeature},
                        {"Darkvision", DnDFeatureType::noLevelFeature},
                        {"Rage", DnDFeatureType::leveledFeature},
                        {"aura", DnDFeatureType::noLevelFeature}}));
}

TEST(UVLMagicItemTest, StoredValuesAndTheirFallbacks) {
  ScopedStore store;
  CustomPMagicItem* item = storeMagicItem(store, "Cloak");
  EXPECT_TRUE(item->setCost(300).ok());
  EXPECT_TRUE(item->setCurrency("pp").ok());
  EXPECT_TRUE(item->setAttunement(true).ok());
  EXPECT_TRUE(item->setRarity("Very Rare").ok());
  EXPECT_TRUE(item->setAdditionalInformation("Warm.").ok());
  EXPECT_TRUE(item->setIsContainer(true).ok());
  EXPECT_TRUE(item->setTags("").ok());
  // The stored values differ from the fallbacks of 0, copper, no attunement and common, so a
  // reader that missed its field would show.
  EXPECT_EQ(customMagicItem(item).costValue(), 300);
  EXPECT_EQ(customMagicItem(item).costCurrency(), DnDCurrency::platinum);
  EXPECT_TRUE(customMagicItem(item).requiresAttunement());
  EXPECT_EQ(customMagicItem(item).rarity(), quorin::DnDRarity::veryRare);
  EXPECT_EQ(customMagicItem(item).additionalInformation(), "Warm.");
  EXPECT_TRUE(customMagicItem(item).isContainer());
  EXPECT_EQ(namesOf(customMagicItem(item).tags()), std::vector<std::string>{"Type: Magic Item"});
  // Texts that name no coin and no rarity replace the readable ones, and both readers must drop to
  // their fallbacks.
  EXPECT_TRUE(item->setCurrency("beads").ok());
  EXPECT_TRUE(item->setRarity("legendaryish").ok());
  EXPECT_EQ(customMagicItem(item).costCurrency(), DnDCurrency::copper);
  EXPECT_EQ(customMagicItem(item).rarity(), quorin::DnDRarity::common);

  // A built-in item carries one tag more than the home-made one, marking it as hardcoded.
  EXPECT_EQ(namesOf(builtInMagicItem(DnDEquipment::bagOfHolding).tags()),
            (std::vector<std::string>{"Hardcoded Content", "Type: Magic Item"}));
  EXPECT_TRUE(builtInMagicItem(DnDEquipment::bagOfHolding).isContainer());
  EXPECT_FALSE(builtInMagicItem(DnDEquipment::bagOfHolding).additionalInformation().empty());
}

TEST(UVLMagicItemTest, MissingDeletedOrForeignSourcesGiveTheFallbacks) {
  ScopedStore store;
  // The entity gets a cost, a weight, attunement and a base before it is deleted, so any value
  // still read from it would differ from the fallback.
  CustomPMagicItem* deleted = storeMagicItem(store, "Gone", "weapon");
  EXPECT_TRUE(deleted->setCost(5).ok());
  EXPECT_TRUE(deleted->setWeight(2).ok());
  EXPECT_TRUE(deleted->setAttunement(true).ok());
  EXPECT_TRUE(deleted->addToStdBaseItems(itemReference(store, "Dagger", "weapon")).ok());
  ASSERT_TRUE(store.context().deleteObject(deleted).ok());
  // Four ways to have no source: a null entity, a deleted one, no case at all, and a case whose
  // record is not a magic item.
  const UVLMagicItem cases[] = {customMagicItem(nullptr), customMagicItem(deleted), UVLMagicItem{},
                                builtInMagicItem(DnDEquipment::plate)};
  for (const UVLMagicItem& item : cases) {
    EXPECT_EQ(item.baseType(), std::nullopt);
    EXPECT_EQ(item.itemType(), std::nullopt);
    EXPECT_EQ(item.costValue(), 0);
    EXPECT_EQ(item.costCurrency(), DnDCurrency::copper);
    EXPECT_FALSE(item.requiresAttunement());
    EXPECT_EQ(item.rarity(), quorin::DnDRarity::common);
    EXPECT_EQ(item.additionalInformation(), "");
    EXPECT_EQ(item.magicBonus(), 0);
    EXPECT_FALSE(item.isContainer());
    EXPECT_EQ(item.weight(), 0);
    EXPECT_EQ(item.baseWeaponItems(), std::nullopt);
    EXPECT_EQ(item.firstBaseArmor(), std::nullopt);
    EXPECT_TRUE(item.propertyFeatures().empty());
  }
  // Name and tags are checked outside the loop because Plate has a name of its own even though it
  // is no magic item.
  EXPECT_EQ(customMagicItem(deleted).name(), "");
  EXPECT_TRUE(customMagicItem(deleted).tags().empty());
}

TEST(UVLMagicItemTest, ListsPutEqualNamesInGatheringOrderAndDeliverLater) {
  ScopedStore store;
  // Counted before anything is stored, so the number covers the built-in items alone.
  const std::size_t builtInCount = UVLMagicItem::allMagicItems().size();
  EXPECT_EQ(builtInCount, 407u);
  CustomPMagicItem* bag = storeMagicItem(store, "Bag Of Holding");
  const auto all = UVLMagicItem::allMagicItems();
  const auto firstBag = std::ranges::find(all, "Bag Of Holding", &UVLMagicItem::name);
  ASSERT_NE(firstBag, all.end());
  EXPECT_FALSE(firstBag->isCustom);
  // The stored bag must follow directly after the built-in one, as equal names keep the order in
  // which they were gathered.
  EXPECT_EQ(std::next(firstBag)->customMagicItem, bag);

  std::vector<std::vector<UVLMagicItem>> delivered;
  UVLMagicItem::getAllMagicItems(
      [&](std::vector<UVLMagicItem> items) { delivered.push_back(std::move(items)); });
  // Nothing may arrive during the call itself, even though the fetch has already run.
  EXPECT_TRUE(delivered.empty());
  platform::services::MainQueue::main().runDueTasks();
  ASSERT_EQ(delivered.size(), 1u);
  // Here the order among equal names is reversed: the first match is the home-made bag, because
  // the stored items are gathered first.
  EXPECT_EQ(std::ranges::find(delivered[0], "Bag Of Holding", &UVLMagicItem::name)->customMagicItem, bag);
}

TEST(UVLMagicItemTest, AFailedFetchStillDeliversTheBuiltInItemsLater) {
  platform::store::PersistentContainer::Options options;
  // With no time to wait, the fetch fails at once on the locked store instead of holding up the
  // test.
  options.busyTimeout = std::chrono::milliseconds(0);
  ScopedStore store(options);
  storeMagicItem(store, "Saved");
  ASSERT_TRUE(store.context().save().ok());
  // Left unsaved on purpose, so the context has a pending change when the lock is taken.
  storeMagicItem(store, "Pending");
  velmora::testing::WriteLock lock(store.path());
  // Without the lock the fetch could succeed and the test would prove nothing, so it stops here.
  ASSERT_TRUE(lock.isHeld());
  platform::foundation::LogCapture log;
  std::vector<std::size_t> sizes;
  UVLMagicItem::getAllMagicItems([&](std::vector<UVLMagicItem> items) { sizes.push_back(items.size()); });
  EXPECT_TRUE(sizes.empty());
  platform::services::MainQueue::main().runDueTasks();
  // Only the 407 built-in items arrive, in a single delivery; neither "Saved" nor "Pending" is
  // among them.
  EXPECT_EQ(sizes, std::vector<std::size_t>{407});
  EXPECT_EQ(log.lines(), testing::lockedFetchLines("error in getCustomMagicItem()"));
}

} // namespace
} // namespace velmora
