/*
 * Takes an item record through its three routes: file text to record and back, record to stored
 * item through writeItem, and stored item to record through itemRecord. The tests that write open
 * a ScopedStore first, because writeItem gets no store of its own as an argument. Two samples feed
 * them, a file text that leaves several keys out and a record built in code.
 */
#include "app/content-file/records/dnd_import_item.h"

#include "app/content-codec/testing/record_expectations.h"
#include "app/store/testing/scoped_store.h"
#include "app/store/testing/stored_records.h"
#include "app/store/velmora_model.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace velmora;
using velmora::record::testing::expectRefused;
using velmora::record::testing::expectRoundTrip;
using velmora::testing::ScopedStore;
using velmora::testing::storedCount;
using velmora::testing::storedRecords;

// The cost has a fraction so that the import test can see it cut, and the flags, dice and source
// are left out. The refusal cases look up pieces of this text by exact match, so its spelling and
// spacing matter to them.
constexpr const char* plainItem = R"({"costType": "Silver", "costValue": 3.75, "name": "Tinder Lantern",
  "properties": "Burns a week.", "weight": 2, "rarity": "common"})";

DnDImportItem fullItem() {
  DnDImportItem item;
  item.costType = "Gold";
  item.costValue = 25;
  item.name = "Smith's Kit";
  item.properties = "Hammers and tongs.";
  item.weight = 8;
  item.rarity = "uncommon";
  // Set but empty, since a stored item without dice exports an empty list; left unset, the two
  // encodings in the store test would differ.
  item.diceDamage = std::vector<DnDImportDice>{};
  item.source = DnDImportSource{};
  item.source->book = "";
  item.source->customName = "Forge Lore";
  item.isTool = true;
  item.isContainer = true;
  item.isStandard = false;
  item.tags = "Forge";
  return item;
}

TEST(ItemRecord, EveryFieldSurvivesTheFile) {
  expectRoundTrip(fullItem());
  expectRoundTrip(*record::decodeFile<DnDImportItem>(plainItem));
}

TEST(ItemRecord, BadFilesAreRefusedAtTheirFirstFailingKey) {
  struct Case {
    const char* replace;
    const char* with;
    const char* failingKey;
  };
  // The last case has a die with "num" but no "type", so the expected path names the list, the
  // position and the missing key.
  const Case cases[] = {
      {R"("name": "Tinder Lantern",)", "", "name"},
      {R"("weight": 2)", R"("weight": [2])", "weight"},
      {R"("rarity": "common")", R"("rarity": "common", "isTool": 1)", "isTool"},
      {R"("rarity": "common")", R"("rarity": "common", "diceDamage": [{"num": 1}])", "diceDamage[0].type"},
  };
  for (const Case& c : cases) {
    std::string text = plainItem;
    // A pattern that is no longer in the sample makes find return npos, and replace then throws
    // instead of letting unchanged text through.
    text.replace(text.find(c.replace), std::string(c.replace).size(), c.with);
    expectRefused<DnDImportItem>(text, c.failingKey);
  }
}

TEST(ItemRecord, ImportCutsTheCostAndTakesAbsentFlagsAsFalse) {
  ScopedStore store;
  const auto item = record::decodeFile<DnDImportItem>(plainItem);
  ASSERT_TRUE(item.ok());
  const auto stored = writeItem(*item, nullptr);
  ASSERT_TRUE(stored) << stored.error().message;
  // 3.75 becomes 3, where rounding would give 4.
  EXPECT_EQ((*stored)->costValue(), 3);
  EXPECT_FALSE((*stored)->isTool());
  EXPECT_FALSE((*stored)->isContainer());
  EXPECT_NE((*stored)->source(), nullptr);

  DnDImportItem negative = *item;
  // -2.9 becomes -2, so the cut goes toward zero; rounding down would give -3.
  negative.costValue = -2.9;
  EXPECT_EQ((*writeItem(negative, *stored))->costValue(), -2);
}

TEST(ItemRecord, StoredItemComesBackUnchangedThroughItsRecord) {
  ScopedStore store;
  const DnDImportItem original = fullItem();
  ASSERT_TRUE(writeItem(original, nullptr));
  store.reopen();

  const auto items = storedRecords<CustomPItem>();
  ASSERT_EQ(items.size(), 1u);
  const auto exported = itemRecord(*items[0]);
  ASSERT_TRUE(exported);
  // Compared as encoded JSON, so a key present on one side and absent on the other counts as a
  // difference.
  EXPECT_EQ(record::encode(*exported), record::encode(original));
}

TEST(ItemRecord, ExportWritesAnEmptyDiceListAndCommonRarity) {
  ScopedStore store;
  auto* item = store.context().insert<CustomPItem>();
  ASSERT_TRUE(item->setName("Pebble"));
  ASSERT_TRUE(item->setRarity(""));
  const auto json = record::encode(*itemRecord(*item));
  EXPECT_EQ(json["diceDamage"], nlohmann::json::array());
  EXPECT_EQ(json["rarity"], "common");
  // A new item without a name gives no record.
  EXPECT_FALSE(itemRecord(*store.context().insert<CustomPItem>()));
}

TEST(ItemRecord, CostsTheStoreCannotHoldRefuseTheItemAndStoreNothing) {
  // 2147483648 is one above the largest signed 32-bit number; the other two lie outside the 64-bit
  // range as well. A new store per cost keeps the final count of 0 about that cost alone.
  for (const double cost : {1e20, 2147483648.0, -1e300}) {
    ScopedStore store;
    DnDImportItem item = fullItem();
    item.costValue = cost;
    const auto written = writeItem(item, nullptr);
    ASSERT_FALSE(written) << cost;
    EXPECT_NE(written.error().message.find("\"costValue\""), std::string::npos) << written.error().message;
    EXPECT_EQ(storedCount<CustomPItem>(), 0u);
  }
}

} // namespace
