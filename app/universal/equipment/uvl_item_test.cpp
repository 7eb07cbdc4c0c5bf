/*
 * Checks UVLItem's readers, tags and lists for stored and built-in items alike. Builders wrap an
 * entity or a case in a value, and others fill a ScopedStore with entities and dice. The list test
 * also drives the main queue by hand, because one of the two lists arrives on a later turn.
 */
#include "app/universal/equipment/uvl_item.h"

#include "app/store/testing/names_of.h"
#include "app/store/testing/scoped_store.h"
#include "app/store/velmora_model.h"
#include "app/universal/tags/uvl_tag.h"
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
using testing::ScopedStore;

// Takes a case of any kind, which lets the fallback test pass a weapon and an armor.
UVLItem builtInItem(DnDEquipment item) {
  return UVLItem{false, item, nullptr};
}

UVLItem customItem(CustomPItem* entity) {
  return UVLItem{true, std::nullopt, entity};
}

CustomPItem* storeCustomItem(ScopedStore& store, const std::optional<std::string>& name) {
  auto* item = store.context().insert<CustomPItem>();
  if (name) {
    EXPECT_TRUE(item->setName(*name).ok());
  }
  return item;
}

// The texts expected below are built from the count, faces and type: 1, 12 and "Fire" read as
// "1d12 Fire Damage".
void addDice(ScopedStore& store, CustomPItem* item, std::int64_t num, std::int64_t faces,
             const std::string& type) {
  auto* dice = store.context().insert<VLCDDice>();
  EXPECT_TRUE(dice->setNum(num).ok());
  EXPECT_TRUE(dice->setType(faces).ok());
  EXPECT_TRUE(dice->setBase(-32768).ok());
  EXPECT_TRUE(dice->setDamageType(type).ok());
  EXPECT_TRUE(item->addToDamageDice(dice).ok());
}

using velmora::testing::namesOf;

// Compares rolls by their text, since comparing the shared pointers would compare addresses.
std::vector<std::string> rollTexts(const UVLItem& item) {
  std::vector<std::string> texts;
  for (const auto& roll : item.damageDice())
    texts.push_back(roll->readable());
  return texts;
}

TEST(UVLItemTest, StoredDiceComeLargestMaximumFirstAndJoinIntoTheDamageText) {
  ScopedStore store;
  CustomPItem* item = storeCustomItem(store, "Alchemy Jug");
  // Added as 4, 12, 6, so neither insertion order nor its reverse could pass for the expected 12,
  // 6, 4.
  addDice(store, item, 1, 4, "Acid");
  addDice(store, item, 1, 12, "Fire");
  addDice(store, item, 1, 6, "Cold");
  EXPECT_EQ(rollTexts(customItem(item)),
            (std::vector<std::string>{"1d12 Fire Damage", "1d6 Cold Damage", "1d4 Acid Damage"}));
  EXPECT_EQ(customItem(item).damageText(), "1d12 Fire Damage + 1d6 Cold Damage + 1d4 Acid Damage");

  // No dice must give none, not an empty text.
  EXPECT_EQ(customItem(storeCustomItem(store, "Rope")).damageText(), std::nullopt);
  EXPECT_EQ(builtInItem(DnDEquipment::acidVial).damageText(), "2d6 Acid Damage");
  EXPECT_EQ(builtInItem(DnDEquipment::abacus).damageText(), std::nullopt);
}

TEST(UVLItemTest, CostCurrencyWeightAndPropertiesFromEitherSource) {
  ScopedStore store;
  CustomPItem* priced = storeCustomItem(store, "Lantern");
  EXPECT_TRUE(priced->setCostValue(12).ok());
  EXPECT_TRUE(priced->setCostType("sp").ok());
  EXPECT_TRUE(priced->setWeight(1.5).ok());
  EXPECT_TRUE(priced->setProperties("Sheds light.").ok());
  EXPECT_TRUE(priced->setIsTool(true).ok());
  EXPECT_EQ(customItem(priced).costValue(), 12);
  EXPECT_EQ(customItem(priced).costCurrency(), DnDCurrency::silver);
  EXPECT_EQ(customItem(priced).weight(), 1.5);
  EXPECT_EQ(customItem(priced).properties(), "Sheds light.");
  EXPECT_TRUE(customItem(priced).isTool());

  // An unknown coin text and no coin text at all must both read as copper.
  for (const std::optional<std::string>& costType :
       {std::optional<std::string>("shells"), std::optional<std::string>()}) {
    CustomPItem* unpriced = storeCustomItem(store, "Shell");
    EXPECT_TRUE(unpriced->setCostType(costType).ok());
    EXPECT_EQ(customItem(unpriced).costCurrency(), DnDCurrency::copper) << costType.value_or("<none>");
    EXPECT_EQ(customItem(unpriced).properties(), "");
  }

  const UVLItem abacus = builtInItem(DnDEquipment::abacus);
  EXPECT_EQ(abacus.costValue(), 2);
  EXPECT_EQ(abacus.costCurrency(), DnDCurrency::gold);
  EXPECT_EQ(abacus.weight(), 2);
  EXPECT_FALSE(abacus.isTool());
  EXPECT_TRUE(builtInItem(DnDEquipment::thievesTools).isTool());
  EXPECT_EQ(builtInItem(DnDEquipment::landVehicles).costValue(), 0);
  // Searches for a fragment, so the rest of the description may change without failing the test.
  EXPECT_NE(builtInItem(DnDEquipment::acidVial).properties().find("splash the contents"), std::string::npos);
}

TEST(UVLItemTest, MissingDeletedOrForeignSourcesGiveTheFallbacks) {
  ScopedStore store;
  CustomPItem* deleted = storeCustomItem(store, "Gone");
  // The flag, cost, text and dice set here all differ from the fallbacks, so a reader that still
  // reached the deleted entity would be caught.
  EXPECT_TRUE(deleted->setIsTool(true).ok());
  EXPECT_TRUE(deleted->setCostValue(5).ok());
  EXPECT_TRUE(deleted->setProperties("Text").ok());
  addDice(store, deleted, 1, 6, "Fire");
  ASSERT_TRUE(store.context().deleteObject(deleted).ok());
  // In order: no entity, a deleted entity, no case, and two cases whose records are a weapon and
  // an armor instead of an item.
  const UVLItem cases[] = {customItem(nullptr), customItem(deleted), UVLItem{false, std::nullopt, nullptr},
                           builtInItem(DnDEquipment::longsword), builtInItem(DnDEquipment::plate)};
  for (const UVLItem& item : cases) {
    EXPECT_FALSE(item.isTool());
    EXPECT_TRUE(item.damageDice().empty());
    EXPECT_EQ(item.costValue(), 0);
    EXPECT_EQ(item.costCurrency(), DnDCurrency::copper);
    EXPECT_EQ(item.weight(), 0);
    EXPECT_EQ(item.properties(), "");
    EXPECT_TRUE(item.tags().empty());
    EXPECT_EQ(item.damageText(), std::nullopt);
  }
}

TEST(UVLItemTest, TagsEndWithTheKindTags) {
  ScopedStore store;
  CustomPItem* plain = storeCustomItem(store, "Plain");
  // An empty tag text adds no tag of its own, so the kind tag stands alone; a built-in item
  // carries its origin tag ahead of it.
  EXPECT_TRUE(plain->setTags("").ok());
  EXPECT_EQ(namesOf(customItem(plain).tags()), std::vector<std::string>{"Type: Item"});
  EXPECT_EQ(namesOf(builtInItem(DnDEquipment::abacus).tags()),
            (std::vector<std::string>{"Hardcoded Content", "Type: Item"}));
}

TEST(UVLItemTest, ListsHoldEveryBuiltInItemAndTheStoredOnesSortedWithTheirOwnTieOrder) {
  ScopedStore store;
  // Taken while the store is still empty, so it counts built-in items alone and serves as the
  // baseline for the sizes below.
  const std::size_t builtInCount = UVLItem::allItems().size();
  EXPECT_EQ(builtInCount, 201u);
  CustomPItem* abacus = storeCustomItem(store, "Abacus");
  storeCustomItem(store, "zither");

  const auto all = UVLItem::allItems();
  ASSERT_EQ(all.size(), builtInCount + 2);
  EXPECT_EQ(all.back().name(), "zither");
  // Compares names as plain strings, in which lower-case letters follow upper-case ones; "zither"
  // therefore closes the list.
  EXPECT_TRUE(std::ranges::is_sorted(all, {}, &UVLItem::name));
  // find stops at the first of the two equal names, which must be the built-in one, with the
  // stored one directly after it.
  const auto firstAbacus = std::ranges::find(all, "Abacus", &UVLItem::name);
  EXPECT_FALSE(firstAbacus->isCustom);
  EXPECT_EQ(std::next(firstAbacus)->customItem, abacus);

  std::vector<std::vector<UVLItem>> delivered;
  // The callback captures delivered by reference, so the vector has to outlive the queue run
  // below.
  UVLItem::getCustomItem([&](std::vector<UVLItem> items) { delivered.push_back(std::move(items)); });
  // Still empty after the call returns: the delivery must wait for the queue even though the items
  // are already fetched.
  EXPECT_TRUE(delivered.empty());
  platform::services::MainQueue::main().runDueTasks();
  ASSERT_EQ(delivered.size(), 1u);
  ASSERT_EQ(delivered[0].size(), all.size());
  // The tie order is the reverse of allItems(): here the first "Abacus" is the stored one.
  EXPECT_EQ(std::ranges::find(delivered[0], "Abacus", &UVLItem::name)->customItem, abacus);
}

} // namespace
} // namespace velmora
