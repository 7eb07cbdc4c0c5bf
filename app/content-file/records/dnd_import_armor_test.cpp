/*
 * Follows an armor record along its routes: from JSON text and back, into the store, and out
 * again. plainArmor is a small valid file that tests edit as text, while fullArmor fills each
 * field for the round trips. Tests that write use a scoped store, and the failing cases also check
 * which key is named.
 */
#include "app/content-file/records/dnd_import_armor.h"

#include "app/content-codec/testing/record_expectations.h"
#include "app/store/testing/scoped_store.h"
#include "app/store/testing/stored_records.h"
#include "app/store/velmora_model.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace velmora;
using velmora::record::testing::expectRefused;
using velmora::record::testing::expectRoundTrip;
using velmora::testing::ScopedStore;
using velmora::testing::storedCount;
using velmora::testing::storedRecords;

// The tests find and replace parts of this text, so its spelling and spacing must match their
// search strings. It leaves out the optional keys, carries one unknown key, and has a strength
// value of 13 although the requirement is false.
constexpr const char* plainArmor =
    R"({"ac": 12, "costType": "Gold", "costValue": 45, "stealthDisadvantage": false,
  "strengthRequirement": false, "name": "Hide of Ash", "properties": "", "strengthRequirementValue": 13,
  "type": "medium", "weight": 12.5, "rarity": "uncommon", "unknownKey": [1, 2]})";

DnDImportArmor fullArmor() {
  DnDImportArmor armor;
  armor.ac = 14;
  armor.costType = "Platinum";
  armor.costValue = 120;
  armor.stealthDisadvantage = true;
  armor.strengthRequirement = true;
  armor.name = "Wyrmscale";
  armor.properties = "Warm to the touch.";
  armor.strengthRequirementValue = 15;
  armor.type = "heavy";
  armor.weight = 55.5;
  armor.rarity = "rare";
  armor.dexBonusTypeIndex = 2;
  armor.bonusAC = 1;
  armor.source = DnDImportSource{};
  armor.source->book = "";
  armor.source->customName = "Ashen Codex";
  armor.source->page = 12;
  // Has to be false: armorRecord writes false for stored armor, so true would not survive the trip
  // through the store.
  armor.isStandard = false;
  // Two names, one with a space in it, must come back from the store joined in this same order.
  armor.tags = "Dragon#####Heavy Gear";
  return armor;
}

TEST(ArmorRecord, EveryFieldSurvivesTheFile) {
  expectRoundTrip(fullArmor());
  // Here the optional fields are empty, so their absence has to survive the trip as well.
  expectRoundTrip(*record::decodeFile<DnDImportArmor>(plainArmor));
}

TEST(ArmorRecord, OptionalKeysMayBeMissingAndUnknownOnesAreIgnored) {
  const auto armor = record::decodeFile<DnDImportArmor>(plainArmor);
  ASSERT_TRUE(armor.ok()) << armor.error().message;
  EXPECT_FALSE(armor->dexBonusTypeIndex);
  EXPECT_FALSE(armor->bonusAC);
  EXPECT_FALSE(armor->source);
  EXPECT_EQ(armor->strengthRequirementValue, 13);
}

TEST(ArmorRecord, BadFilesAreRefusedAtTheirFirstFailingKey) {
  struct Case {
    const char* replace;
    const char* with;
    const char* failingKey;
  };
  // The first case renames a required key and so makes it missing. The others show that values are
  // not converted: 12.5 is not cut to an integer, "45" is not read as a number, and null does not
  // stand for 0. An optional key may be absent but not of the wrong type, and a nested failure is
  // named by its path, source.page.
  const Case cases[] = {
      {R"("strengthRequirementValue": 13)", R"("other": 13)", "strengthRequirementValue"},
      {R"("weight": 12.5)", R"("weight": "12.5")", "weight"},
      {R"("ac": 12)", R"("ac": 12.5)", "ac"},
      {R"("ac": 12)", R"("ac": null)", "ac"},
      {R"("name": "Hide of Ash")", R"("name": 7)", "name"},
      {R"("costValue": 45)", R"("costValue": "45")", "costValue"},
      {R"("rarity": "uncommon")", R"("rarity": "uncommon", "bonusAC": true)", "bonusAC"},
      {R"("rarity": "uncommon")", R"("rarity": "uncommon", "source": {"page": "twelve"})", "source.page"},
  };
  for (const Case& c : cases) {
    std::string text = plainArmor;
    // Only the first match is replaced. A search string that does not occur would make replace
    // throw out_of_range, so a mistyped case cannot pass unnoticed.
    text.replace(text.find(c.replace), std::string(c.replace).size(), c.with);
    expectRefused<DnDImportArmor>(text, c.failingKey);
  }
}

TEST(ArmorRecord, StoredArmorComesBackUnchangedThroughItsRecord) {
  ScopedStore store;
  const DnDImportArmor original = fullArmor();
  ASSERT_TRUE(writeArmor(original, nullptr));
  // Reopening before the read makes the test look at what was stored and not at the objects just
  // written.
  store.reopen();

  const auto armors = storedRecords<CustomPArmor>();
  ASSERT_EQ(armors.size(), 1u);
  const auto exported = armorRecord(*armors[0]);
  ASSERT_TRUE(exported);
  // Comparing the encoded forms also covers which optional keys are present.
  EXPECT_EQ(record::encode(*exported), record::encode(original));
}

TEST(ArmorRecord, ImportReadsTheBonusAndDexterityKeysAsTheArmorClassNeedsThem) {
  struct Case {
    const char* extraKeys;
    bool hasBonus;
    std::int64_t bonus;
    std::int64_t dexterityKind;
  };
  // A bonus of 0 still sets the flag, because the key is there. The indexes 7 and 1000000000000
  // both end as kind 0; the second does not even fit in 32 bits.
  const Case cases[] = {
      {"", false, 0, 0},
      {R"(, "bonusAC": 0)", true, 0, 0},
      {R"(, "bonusAC": 2, "dexBonusTypeIndex": 1)", true, 2, 1},
      {R"(, "dexBonusTypeIndex": 2)", false, 0, 2},
      {R"(, "dexBonusTypeIndex": 7)", false, 0, 0},
      {R"(, "dexBonusTypeIndex": 1000000000000)", false, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.extraKeys);
    ScopedStore store;
    std::string text = plainArmor;
    // The extra keys go in just before the closing brace, which is why each non-empty text starts
    // with a comma.
    text.insert(text.rfind('}'), c.extraKeys);
    const auto armor = record::decodeFile<DnDImportArmor>(text);
    ASSERT_TRUE(armor.ok()) << armor.error().message;
    const auto stored = writeArmor(*armor, nullptr);
    ASSERT_TRUE(stored) << stored.error().message;
    EXPECT_EQ((*stored)->hasBonusAC(), c.hasBonus);
    EXPECT_EQ((*stored)->bonusAC(), c.bonus);
    EXPECT_EQ((*stored)->dexBonusTypeIndex(), c.dexterityKind);
  }
}

TEST(ArmorRecord, NumbersTheStoreCannotHoldRefuseTheArmorAndStoreNothing) {
  struct Case {
    double cost;
    std::int64_t ac;
    const char* field;
  };
  // 1e20 is beyond even 64 bits, and -3e9 lies below the 32-bit minimum of -2147483648. 40000
  // would fit in 32 bits but is above 32767, the largest signed 16-bit number.
  const Case cases[] = {
      {1e20, 10, "costValue"},
      {-3e9, 10, "costValue"},
      {5, 40000, "ac"},
  };
  for (const Case& c : cases) {
    ScopedStore store;
    DnDImportArmor armor = fullArmor();
    armor.costValue = c.cost;
    armor.ac = c.ac;
    const auto written = writeArmor(armor, nullptr);
    ASSERT_FALSE(written);
    // The quotes are part of the search, so "ac" cannot match letters inside another word of the
    // message.
    EXPECT_NE(written.error().message.find(std::string("\"") + c.field + "\""), std::string::npos)
        << written.error().message;
    // A refusal must not leave a half-filled armor behind.
    EXPECT_EQ(storedCount<CustomPArmor>(), 0u);
  }
}

TEST(ArmorRecord, ExportFillsWhatTheStoreLacksAndSkipsArmorWithoutNameOrType) {
  ScopedStore store;
  auto& context = store.context();
  auto* bare = context.insert<CustomPArmor>();
  ASSERT_TRUE(bare->setName("Bare Plate"));
  ASSERT_TRUE(bare->setType("heavy"));
  const auto record = armorRecord(*bare);
  ASSERT_TRUE(record);
  // bonusAC, source and tags are absent because nothing was stored for them, while the dexterity
  // index appears as 0. The rarity is filled in as common.
  EXPECT_EQ(record::encode(*record),
            nlohmann::json::parse(R"({"ac": 0, "costType": "", "costValue": 0.0, "stealthDisadvantage": false,
              "strengthRequirement": false, "name": "Bare Plate", "properties": "", "strengthRequirementValue": 0,
              "type": "heavy", "weight": 0.0, "rarity": "common", "dexBonusTypeIndex": 0, "isStandard": false})"));

  // Each of these two has one of the required texts, which shows that either one alone is not
  // enough.
  auto* nameless = context.insert<CustomPArmor>();
  ASSERT_TRUE(nameless->setType("light"));
  EXPECT_FALSE(armorRecord(*nameless));
  auto* typeless = context.insert<CustomPArmor>();
  ASSERT_TRUE(typeless->setName("Odd Coat"));
  EXPECT_FALSE(armorRecord(*typeless));
}

} // namespace
