#include "app/content-file/records/magic_item_record.h"

#include "app/store/testing/scoped_store.h"
#include "app/universal/equipment/uvl_magic_item.h"
#include "app/universal/features/testing/feature_cache_fixture.h"
#include "app/writers/equipment_writers.h"
#include "framework/data/equipment/dnd_equipment.h"
#include "platform/store/object_context.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velmora {
namespace {

// Writing magic items refreshes the shared feature cache, which must not outlive the store.
class MagicItemRecord : public testing::FeatureCacheTest {};

CustomPMagicItem* magicItemRecord(const std::string& name, quorin::DnDMagicItemType kind,
                                  std::optional<std::vector<UVLEquipment>> baseItems) {
  MagicItemValues values;
  values.name = name;
  values.currency = "silver";
  values.rarity = "uncommon";
  values.magicBonus = 1;
  values.baseKind = kind;
  values.baseItems = std::move(baseItems);
  auto stored = mastermind(nullptr, values);
  EXPECT_TRUE(stored) << stored.error().message;
  return stored ? *stored : nullptr;
}

std::string kindsOf(const DnDImportCustomMagicItem& record) {
  return record.name + " | " + record.type + " | " + record.itemType.value_or("-") + " | " + record.rarity +
         " | " + record.currency + " | " + std::to_string(record.magicBonus) + " | std " +
         std::to_string(record.stdWeapons ? record.stdWeapons->size() : 0) + " | custom " +
         (record.customWeapons ? "yes" : "none");
}

TEST_F(MagicItemRecord, KindsRarityAndCoinGoByDisplayNameAndBuiltInBasesByName) {
  const auto builtInWeapon = getEquipmentFrom(
      quorin::DnDEquipment::actions{}.getAllEquipmentWith(quorin::DnDEquipmentType::weapon).front());
  ASSERT_TRUE(builtInWeapon);
  CustomPMagicItem* wand = magicItemRecord("Wand of Tides", quorin::DnDMagicItemType::wand, std::nullopt);
  CustomPMagicItem* blade = magicItemRecord("Tide Blade", quorin::DnDMagicItemType::weapon,
                                            std::vector<UVLEquipment>{*builtInWeapon});
  CustomPMagicItem* bare = magicItemRecord("Bare Blade", quorin::DnDMagicItemType::weapon, std::nullopt);
  ASSERT_TRUE(wand && blade && bare);

  EXPECT_EQ(kindsOf(magicItemRecord(*wand)),
            "Wand of Tides | Magical Item | Wand | Uncommon | Silver | 1 | std 0 | custom none");
  EXPECT_EQ(kindsOf(magicItemRecord(*blade)),
            "Tide Blade | Weapon |  | Uncommon | Silver | 1 | std 1 | custom none")
      << "the name without its bonus";
  EXPECT_EQ(kindsOf(magicItemRecord(*bare)),
            "Bare Blade | Weapon |  | Uncommon | Silver | 1 | std 0 | custom none");
  EXPECT_EQ(magicItemRecord(*blade).stdWeapons, std::vector<std::string>{builtInWeapon->name()});
}

TEST_F(MagicItemRecord, ARecordOfNoKindOfMagicItemIsRefusedAndNothingIsStored) {
  DnDImportCustomMagicItem record;
  record.name = "Tide Blade";
  record.type = "Boat";
  const auto written = writeMagicItem(record, {}, {}, nullptr);
  ASSERT_FALSE(written);
  EXPECT_NE(written.error().message.find("Boat"), std::string::npos);
  auto stored = store.context().fetch<CustomPMagicItem>(platform::store::FetchRequest("CustomPMagicItem"));
  ASSERT_TRUE(stored);
  EXPECT_TRUE(stored->empty());

  record.type = "Magical Item";
  record.itemType = "Wand";
  const auto wand = writeMagicItem(record, {}, {}, nullptr);
  ASSERT_TRUE(wand) << wand.error().message;
  EXPECT_EQ(magicItemRecord(**wand).itemType, "Wand");
}

quorin::DnDRarity rarityRead(CustomPMagicItem* stored) {
  return UVLMagicItem{true, std::nullopt, stored}.rarity();
}

TEST_F(MagicItemRecord, TheCarriedRarityIsStoredAsTheCreatorStoresItAndOlderSpellingsStillRead) {
  struct Case {
    const char* carried;
    const char* stored;
    quorin::DnDRarity read;
  };
  const std::vector<Case> cases{
      {"Common", "common", quorin::DnDRarity::common},
      {"Very Rare", "veryRare", quorin::DnDRarity::veryRare},
      {" Legendary\n", "legendary", quorin::DnDRarity::legendary},
      {"veryRare", "veryRare", quorin::DnDRarity::veryRare},
      {"Mythic", "Mythic", quorin::DnDRarity::common},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.carried);
    DnDImportCustomMagicItem record;
    record.name = std::string("Tide Charm ") + row.carried;
    record.type = "Magical Item";
    record.rarity = row.carried;
    const auto written = writeMagicItem(record, {}, {}, nullptr);
    ASSERT_TRUE(written) << written.error().message;
    EXPECT_EQ((*written)->rarity(), row.stored);
    EXPECT_EQ(rarityRead(*written), row.read);
  }
  // A magic item an earlier import stored with the display name reads as that rarity.
  CustomPMagicItem* older = magicItemRecord("Old Charm", quorin::DnDMagicItemType::magical, std::nullopt);
  ASSERT_NE(older, nullptr);
  ASSERT_TRUE(older->setRarity(std::string("Very Rare")).ok());
  EXPECT_EQ(rarityRead(older), quorin::DnDRarity::veryRare);
  EXPECT_EQ(magicItemRecord(*older).rarity, "Very Rare");
}

} // namespace
} // namespace velmora
