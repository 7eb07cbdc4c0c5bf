/*
 * Checks that UVLEquipment answers the right value or fallback for absent payloads, stored
 * entities and built-in cases, and that equality and hashing work on the normalised name. The
 * small builders pair a payload with its type, and the tests then read through the public readers.
 * Stored entities live in a ScopedStore's context, so each store is declared before them and stays
 * in scope while they are read. Where a read may write a console line, a LogCapture is opened just
 * ahead of it and the exact lines are compared.
 */
#include "app/universal/equipment/uvl_equipment.h"

#include "app/store/testing/scoped_store.h"
#include "app/store/velmora_model.h"
#include "app/universal/tags/uvl_tag.h"
#include "framework/models/vl_equipment.h"
#include "platform/foundation/log.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

namespace velmora {
namespace {

using quorin::DnDCurrency;
using quorin::DnDEquipment;
using quorin::DnDEquipmentType;
using testing::ScopedStore;

// Sets the type alone, so the type selects a payload that is absent.
UVLEquipment missingPayload(DnDEquipmentType type) {
  UVLEquipment equipment;
  equipment.type = type;
  return equipment;
}

// Leaves the type alone because a fresh value already has the item type; the builders for other
// kinds must set it, or readers would look at the empty item payload.
UVLEquipment storedItem(CustomPItem* entity) {
  UVLEquipment equipment;
  equipment.item = UVLItem{true, std::nullopt, entity};
  return equipment;
}

UVLEquipment magicItemEquipment(CustomPMagicItem* entity) {
  UVLEquipment equipment;
  equipment.type = DnDEquipmentType::magicItem;
  equipment.magicItem = UVLMagicItem{true, std::nullopt, entity};
  return equipment;
}

UVLEquipment storedWeapon(CustomPWeapon* entity) {
  UVLEquipment equipment;
  equipment.type = DnDEquipmentType::weapon;
  equipment.weapon = UVLWeapon{true, std::nullopt, entity};
  return equipment;
}

// Dereferences unchecked: the result is none only for no case, and a case is always passed here.
UVLEquipment standard(DnDEquipment equipment) {
  return *getEquipmentFrom(equipment);
}

TEST(UVLEquipmentTest, AValueWithoutItsPayloadAnswersEveryFallback) {
  const struct {
    DnDEquipmentType type;
    std::string properties;
    std::vector<std::string> currencyLines;
  } cases[] = {
      {DnDEquipmentType::weapon, "No properties", {}},
      {DnDEquipmentType::armor, "", {}},
      {DnDEquipmentType::item, "", {"failed uvl item cast"}},
      {DnDEquipmentType::magicItem, "", {"failed uvl magic item cast"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type.rawValue());
    // A new capture for each case keeps one kind's lines out of the next kind's comparison.
    platform::foundation::LogCapture log;
    const UVLEquipment equipment = missingPayload(c.type);
    EXPECT_EQ(equipment.name(), "error");
    EXPECT_EQ(equipment.properties(), c.properties);
    EXPECT_EQ(equipment.cost(), std::nullopt);
    EXPECT_EQ(equipment.costText(), std::nullopt);
    EXPECT_EQ(equipment.rarity(), std::nullopt);
    EXPECT_EQ(equipment.source(), nullptr);
    EXPECT_EQ(equipment.sourceType(), std::nullopt);
    EXPECT_EQ(equipment.weight(), 0);
    EXPECT_FALSE(equipment.requiresAttunement());
    EXPECT_EQ(equipment.additionalInformation(), "");
    EXPECT_TRUE(equipment.tags().empty());
    // Checked before currency() is called, which pins the console line on that reader. It also
    // shows that costText(), already called above, writes nothing when there is no cost.
    EXPECT_TRUE(log.lines().empty());
    EXPECT_EQ(equipment.currency(), std::nullopt);
    EXPECT_EQ(log.lines(), c.currencyLines);
  }
}

TEST(UVLEquipmentTest, CostTextsNameTheCoinAndCountPieces) {
  ScopedStore store;
  const struct {
    std::int64_t cost;
    std::string coin;
    std::optional<std::string> text;
  } cases[] = {
      {1, "cp", "1 Copper piece"},    {2, "cp", "2 Copper pieces"},   {0, "cp", std::nullopt},
      {-3, "cp", "-3 Copper pieces"}, {1, "Gold", "1 Gold piece"},    {15, "sp", "15 Silver pieces"},
      {7, "ep", "7 Electrum pieces"}, {2, "pp", "2 Platinum pieces"},
  };
  // The singular is for exactly 1, so -3 still reads "-3 Copper pieces", and a cost of 0 gives no
  // text at all. Coins are understood both as short forms such as "cp" and by name, as in "Gold".
  for (const auto& c : cases) {
    auto* item = store.context().insert<CustomPItem>();
    EXPECT_TRUE(item->setCostValue(c.cost).ok());
    EXPECT_TRUE(item->setCostType(c.coin).ok());
    EXPECT_EQ(storedItem(item).costText(), c.text) << c.cost << " " << c.coin;
  }
  EXPECT_EQ(standard(DnDEquipment::longsword).costText(), "15 Gold pieces");
  EXPECT_EQ(standard(DnDEquipment::landVehicles).costText(), std::nullopt);
}

TEST(UVLEquipmentTest, StoredCoinTextsThatNameNoCoinAreReportedForItemsAndMagicItemsOnly) {
  ScopedStore store;
  auto* item = store.context().insert<CustomPItem>();
  EXPECT_TRUE(item->setCostValue(4).ok());
  EXPECT_TRUE(item->setCostType("buttons").ok());
  // Gets a cost but no coin text, which is why its line ends in "empty" where the item's line ends
  // in "buttons".
  auto* magicItem = store.context().insert<CustomPMagicItem>();
  EXPECT_TRUE(magicItem->setCost(4).ok());
  auto* weapon = store.context().insert<CustomPWeapon>();
  EXPECT_TRUE(weapon->setCostValue(4).ok());
  EXPECT_TRUE(weapon->setCostType("buttons").ok());

  // Opened after the setup so that it records just the reads below.
  platform::foundation::LogCapture log;
  EXPECT_EQ(storedItem(item).costText(), std::nullopt);
  EXPECT_EQ(magicItemEquipment(magicItem).currency(), std::nullopt);
  // The same unreadable coin as the item's, yet the expected lines hold "buttons" once: weapons
  // stay silent.
  EXPECT_EQ(storedWeapon(weapon).costText(), std::nullopt);
  EXPECT_EQ(storedItem(nullptr).currency(), std::nullopt);
  EXPECT_EQ(magicItemEquipment(nullptr).costText(), std::nullopt);
  // Lines are compared in call order. The two reads of null entities add a single line between
  // them.
  EXPECT_EQ(log.lines(),
            (std::vector<std::string>{"failed cost type getter : buttons", "failed cost type getter : empty",
                                      "failed custom item cast"}));
}

TEST(UVLEquipmentTest, HomeMadeValuesReadTheirEntityAndDeletedOnesFallBack) {
  ScopedStore store;
  auto* weapon = store.context().insert<CustomPWeapon>();
  EXPECT_TRUE(weapon->setName("  Sun Spear ").ok());
  EXPECT_TRUE(weapon->setWeight(4.5).ok());
  EXPECT_TRUE(weapon->setProperties("Glows.").ok());
  auto* source = store.context().insert<VLCDSource>();
  EXPECT_TRUE(weapon->setSource(source).ok());
  const UVLEquipment equipment = storedWeapon(weapon);
  // name() hands back the stored text with its blanks; trimming belongs to normalizedName().
  EXPECT_EQ(equipment.name(), "  Sun Spear ");
  EXPECT_EQ(equipment.weight(), 4.5);
  EXPECT_EQ(equipment.additionalInformation(), "Glows.");
  EXPECT_EQ(equipment.rarity(), std::nullopt);
  EXPECT_NE(equipment.source(), nullptr);

  // A live entity that was never given a source still answers one; null is left for a missing
  // payload or entity.
  auto* withoutSource = store.context().insert<CustomPWeapon>();
  EXPECT_NE(storedWeapon(withoutSource).source(), nullptr);

  auto* armor = store.context().insert<CustomPArmor>();
  EXPECT_TRUE(armor->setName("Gone").ok());
  EXPECT_TRUE(armor->setWeight(20).ok());
  // Asserted, not merely expected, since the reads below mean nothing unless the deletion worked.
  // The payload keeps its pointer to the deleted entity, and the stored "Gone" and 20 must no
  // longer show through it.
  ASSERT_TRUE(store.context().deleteObject(armor).ok());
  UVLEquipment deleted;
  deleted.type = DnDEquipmentType::armor;
  deleted.armor = UVLArmor{true, std::nullopt, armor};
  // Empty, not "error": the payload is present and only its entity is gone, whereas "error" marks
  // an absent payload.
  EXPECT_EQ(deleted.name(), "");
  EXPECT_EQ(deleted.source(), nullptr);
  EXPECT_EQ(deleted.rarity(), std::nullopt);
  EXPECT_EQ(deleted.weight(), 0);
}

TEST(UVLEquipmentTest, BuiltInValuesComeFromTheReferenceDocument) {
  const UVLEquipment plate = standard(DnDEquipment::plate);
  EXPECT_EQ(plate.rarity(), quorin::DnDRarity::common);
  EXPECT_EQ(plate.cost(), 1500);
  EXPECT_EQ(plate.currency(), DnDCurrency::gold);
  EXPECT_EQ(plate.sourceType(), quorin::DnDSourceType::canon);
  EXPECT_EQ(plate.source()->book, quorin::DnDBooks::systemReferenceDocument);
  EXPECT_EQ(plate.source()->page, std::nullopt);
  EXPECT_EQ(plate.additionalInformation(), "");
  EXPECT_FALSE(plate.requiresAttunement());
  EXPECT_EQ(standard(DnDEquipment::net).properties(), DnDEquipment(DnDEquipment::net).readableProperties());
  // Items answer no property text here, even when their record has a description.
  EXPECT_EQ(standard(DnDEquipment::abacus).properties(), "");
  EXPECT_EQ(standard(DnDEquipment::abacus).weight(), 2);
  EXPECT_TRUE(standard(DnDEquipment::bagOfHolding).rarity());
  EXPECT_FALSE(standard(DnDEquipment::bagOfHolding).additionalInformation().empty());
}

TEST(UVLEquipmentTest, EveryBuiltInCaseBecomesEquipmentOfItsOwnKind) {
  EXPECT_EQ(getEquipmentFrom(std::nullopt), std::nullopt);
  std::map<std::string, int> counts;
  for (const DnDEquipment equipment : DnDEquipment::allCases()) {
    const auto value = getEquipmentFrom(equipment);
    ASSERT_TRUE(value);
    EXPECT_EQ(value->type, equipment.type());
    EXPECT_EQ(value->name(), equipment.object().proper());
    // Each has_value() adds 0 or 1, so a sum of 1 rules out both a missing payload and a stray
    // second one that the readers would never reveal.
    const int payloads = value->weapon.has_value() + value->armor.has_value() + value->item.has_value() +
                         value->magicItem.has_value();
    EXPECT_EQ(payloads, 1) << equipment.rawValue();
    ++counts[equipment.type().rawValue()];
  }
  // These totals pin the built-in catalogue, so adding or removing a case means updating its kind
  // here. The 201 items are also expected by UVLItem's list test.
  EXPECT_EQ(counts,
            (std::map<std::string, int>{{"weapon", 38}, {"armor", 13}, {"item", 201}, {"magicItem", 407}}));
}

TEST(UVLEquipmentTest, EqualityIgnoresCaseBlanksAndOriginButNotKind) {
  ScopedStore store;
  auto* weapon = store.context().insert<CustomPWeapon>();
  // Upper case, a leading space and a trailing line break all vanish in normalisation, leaving
  // "longsword".
  EXPECT_TRUE(weapon->setName(" LONGSWORD\n").ok());
  const UVLEquipment stored = storedWeapon(weapon);
  const UVLEquipment builtIn = standard(DnDEquipment::longsword);
  EXPECT_EQ(stored, builtIn);
  EXPECT_EQ(std::hash<UVLEquipment>{}(stored), std::hash<UVLEquipment>{}(builtIn));

  auto* magicItem = store.context().insert<CustomPMagicItem>();
  EXPECT_TRUE(magicItem->setName("Longsword").ok());
  const UVLEquipment magic = magicItemEquipment(magicItem);
  EXPECT_FALSE(magic == builtIn);
  // The hash leaves the kind out, so these two collide on purpose and equality has to tell them
  // apart. In the set below, stored and builtIn merge while magic stays separate, giving 2.
  EXPECT_EQ(std::hash<UVLEquipment>{}(magic), std::hash<UVLEquipment>{}(builtIn));
  const std::unordered_set<UVLEquipment> set{stored, builtIn, magic};
  EXPECT_EQ(set.size(), 2u);
}

} // namespace
} // namespace velmora
