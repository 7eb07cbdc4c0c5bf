/*
 * Checks inventory entries, including bags within bags, and the money pouch record. Entries are
 * built in code for the round trip and as generated or literal JSON for absent keys, refusals and
 * the nesting limit. A refusal must name the path of the first failing key, also inside a bag or a
 * custom record.
 */
#include "app/content-file/records/dnd_import_equipment.h"

#include "app/content-codec/testing/record_expectations.h"
#include "app/content-file/records/dnd_import_money_pouch.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace velmora;
using velmora::record::testing::expectRefused;
using velmora::record::testing::expectRoundTrip;

// Sets the texts that an entry requires and leaves the optional members unset.
DnDImportEquipment entry(const std::string& name) {
  DnDImportEquipment equipment;
  equipment.name = name;
  equipment.recoveryName = name + " (spare)";
  equipment.type = "item";
  return equipment;
}

// Bags in bags, `depth` entries deep.
std::string baggedText(int depth) {
  // With a depth of 1 this gives a bag holding a coin; with 0, the coin alone. Each bag opens an
  // object and a list, so 20 bags and the coin make 41 nested JSON levels.
  std::string text;
  for (int level = 0; level < depth; ++level)
    text += R"({"name": "Bag", "recoveryName": "", "isCustom": false, "type": "item", "baggedEquipment": [)";
  text += R"({"name": "Coin", "recoveryName": "", "isCustom": false, "type": "item"})";
  // Closes the list and the object of each bag, so this loop has to run as often as the first.
  for (int level = 0; level < depth; ++level)
    text += "]}";
  return text;
}

TEST(EquipmentRecord, AnEntryWithEveryFieldAndNestedBagsSurvivesTheFile) {
  DnDImportEquipment pack = entry("Pack");
  pack.isCustom = true;
  pack.quantity = 2;
  pack.bValue = -4;
  pack.dValue = "d";
  pack.notes = "Muddy.";
  pack.isEquip = true;
  pack.isAttuned = false;
  pack.variant = "Large";
  pack.customItem = DnDImportItem{"Gold", 2, "Pack", "", 5, "common", {}, {}, true, {}, false, {}};
  pack.customArmor = DnDImportArmor{};
  pack.customWeapon = DnDImportWeapon{};
  // The property names a built-in feat, so its feature pointer is null.
  pack.customMagicItem =
      DnDImportCustomMagicItem{.name = "Bag of Holding",
                               .type = "Magical Item",
                               .rarity = "Uncommon",
                               .currency = "Gold",
                               .properties = {DnDImportFeat{false, "Spellcasting", nullptr}},
                               .isContainer = true};
  pack.savedRoll = DnDImportSavedRoll{.name = "Swing", .dice = {DnDImportDice{.num = 1, .type = 8}}};
  // The pack holds a pouch with a ring in it, and a rope beside the pouch, which covers both depth
  // and order.
  DnDImportEquipment pouch = entry("Pouch");
  pouch.baggedEquipment = std::vector{entry("Ring")};
  pack.baggedEquipment = std::vector{pouch, entry("Rope")};
  expectRoundTrip(pack);
}

TEST(EquipmentRecord, AnAbsentQuantityIsWrittenBackAbsent) {
  const auto read = record::decodeFile<DnDImportEquipment>(baggedText(3));
  ASSERT_TRUE(read.ok()) << read.error().message;
  EXPECT_FALSE(read->quantity);
  // Both sides go through `fileText`, so the comparison concerns content and not layout. An unset
  // member written as null or 0 would show up as a difference.
  EXPECT_EQ(record::fileText(record::encode(*read)), record::fileText(nlohmann::json::parse(baggedText(3))));
}

TEST(EquipmentRecord, BadEntriesAreRefusedAtTheirFirstFailingKey) {
  struct Case {
    const char* json;
    const char* failingKey;
  };
  // Quantities must be whole, so 1.5 is refused. A custom record of the wrong kind, such as a
  // list, fails at its own key, while an incomplete one fails at the key it lacks.
  const Case cases[] = {
      {R"({"recoveryName": "", "isCustom": false, "type": "item"})", "name"},
      {R"({"name": "A", "recoveryName": "", "isCustom": false, "type": "item", "quantity": 1.5})",
       "quantity"},
      {R"({"name": "A", "recoveryName": "", "isCustom": false, "type": "item",
          "baggedEquipment": [{"name": "B", "recoveryName": "", "isCustom": "no", "type": "item"}]})",
       "baggedEquipment[0].isCustom"},
      {R"({"name": "A", "recoveryName": "", "isCustom": false, "type": "item", "customMagicItem": []})",
       "customMagicItem"},
      {R"({"name": "A", "recoveryName": "", "isCustom": false, "type": "item", "customMagicItem": {"name": "M"}})",
       "customMagicItem.type"},
      {R"({"name": "A", "recoveryName": "", "isCustom": false, "type": "item", "savedRoll": {"name": "S"}})",
       "savedRoll.dice"},
      {R"({"name": "A", "recoveryName": "", "isCustom": false, "type": "item", "customItem": {"name": "X"}})",
       "customItem.costType"},
  };
  for (const Case& c : cases)
    expectRefused<DnDImportEquipment>(c.json, c.failingKey);
}

// 20 bags must be read and 40 refused. The exact limit is not pinned, so moving it between those
// depths would not fail this test.
TEST(EquipmentRecord, BagsNestedBeyondTheFileLimitAreRefused) {
  EXPECT_TRUE(record::decodeFile<DnDImportEquipment>(baggedText(20)).ok());
  const auto tooDeep = record::decodeFile<DnDImportEquipment>(baggedText(40));
  EXPECT_FALSE(tooDeep.ok());
}

// `platnum` is the key the file uses. With `platinum` instead, the required key is missing and the
// pouch is refused at `platnum`. Coins may be fractional, as the 3.5 gold shows, but a number
// given as text is refused.
TEST(MoneyPouchRecord, KeepsTheFiveCoinKeysAndRefusesTheCorrectedSpelling) {
  const DnDImportMoneyPouch pouch{1, 2, 3.5, 4, 5};
  expectRoundTrip(pouch);
  EXPECT_EQ(record::encode(pouch),
            nlohmann::json::parse(R"({"copper": 1, "electrum": 2, "gold": 3.5, "platnum": 4, "silver": 5})"));
  expectRefused<DnDImportMoneyPouch>(R"({"copper": 1, "electrum": 2, "gold": 3, "platinum": 4, "silver": 5})",
                                     "platnum");
  expectRefused<DnDImportMoneyPouch>(
      R"({"copper": "1", "electrum": 2, "gold": 3, "platnum": 4, "silver": 5})", "copper");
}

} // namespace
