/*
 * Tests the home-made background record in both directions, through file text and through the
 * store. A small JSON text is the base: one helper decodes it and fills in optional fields, and
 * the refusal test removes or damages keys in a parsed copy. The store tests open a scoped store
 * of their own, while the feature test relies on a fixture because writing a feature also touches
 * the shared feature cache.
 */
#include "app/content-file/records/dnd_import_custom_background.h"

#include "app/content-codec/testing/record_expectations.h"
#include "app/content-file/records/dnd_import_background.h"
#include "app/content-file/records/dnd_import_custom_feature.h"
#include "app/store/testing/scoped_store.h"
#include "app/store/testing/stored_records.h"
#include "app/store/velmora_model.h"
#include "app/universal/backgrounds/uvl_background.h"
#include "app/universal/features/testing/feature_cache_fixture.h"
#include "app/universal/features/uvl_feature_container.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using namespace velmora;
using quorin::DnDSkills;
using velmora::record::testing::expectRefused;
using velmora::record::testing::expectRoundTrip;
using velmora::testing::ScopedStore;
using velmora::testing::storedCount;
using velmora::testing::storedRecords;
using Entries = std::vector<std::string>;

// Holds the ten keys a file cannot do without and none of the optional ones. Its lists cover the
// cases of splitting: an empty text, one entry, two entries, and two separators in a row.
constexpr const char* plainBackground = R"({"backgroundDescription": "Raised by tides.", "bonds": "",
  "flaws": "Greedy", "ideals": "Sea##Salt", "name": "Tidecaller", "numChoices": 1,
  "personalityTraits": "Calm####Loud", "startingEquipment": "(7) gold pieces##A net or a spear",
  "freeSkills": {}, "selectSkills": {"athletics": true, "survival": true}})";

DnDImportCustomBackground fullBackground() {
  auto background = *record::decodeFile<DnDImportCustomBackground>(plainBackground);
  background.startingGoldRoll = std::make_shared<quorin::VLDice>(5, 4, std::nullopt);
  background.startingGoldMultiplier = 10;
  background.startingGold = 15;
  background.isRollingStartingGold = true;
  background.freeSkills.insight = true;
  background.source = DnDImportSource{};
  background.source->book = "";
  background.source->customName = "Salt Almanac";
  background.isStandard = false;
  background.tags = "Coast";
  background.is2024 = true;
  return background;
}

TEST(BackgroundRecord, EveryFieldSurvivesTheFile) {
  DnDImportCustomBackground background = fullBackground();
  background.features = std::vector{DnDImportFeat{false, "Shelter of the Faithful", nullptr}};
  expectRoundTrip(background);
  expectRoundTrip(DnDImportBackground{true, background.name, background});
  expectRoundTrip(DnDImportBackground{false, "Acolyte", std::nullopt});
}

TEST(BackgroundRecord, BadFilesAreRefusedAtTheirFirstFailingKey) {
  const auto full = nlohmann::json::parse(plainBackground);
  for (const char* key : {"backgroundDescription", "bonds", "flaws", "ideals", "name", "numChoices",
                          "personalityTraits", "startingEquipment", "freeSkills", "selectSkills"}) {
    // Each round removes one key from a fresh copy, so the missing key is the only reason for
    // refusal and must be the one named.
    auto without = full;
    without.erase(key);
    expectRefused<DnDImportCustomBackground>(without.dump(), key);
  }
  auto badRoll = full;
  badRoll["startingGoldRoll"] = nlohmann::json::parse(R"({"num": 2, "type": "d6"})");
  // The roll as a whole is optional, but once present its faces must be a number; the error gives
  // the dotted path to the nested key.
  expectRefused<DnDImportCustomBackground>(badRoll.dump(), "startingGoldRoll.type");
  // The inner background has only a name, so the first required key in schema order,
  // backgroundDescription, is reported, prefixed by the outer key.
  expectRefused<DnDImportBackground>(R"({"isCustom": true, "name": "X", "customBackground": {"name": "X"}})",
                                     "customBackground.backgroundDescription");
}

TEST(BackgroundRecord, ImportSplitsListsAtEverySeparatorAndReadsMissingGoldAsNone) {
  ScopedStore store;
  const auto record = record::decodeFile<DnDImportCustomBackground>(plainBackground);
  ASSERT_TRUE(record.ok()) << record.error().message;
  const auto stored = writeBackground(*record, {}, nullptr);
  ASSERT_TRUE(stored) << stored.error().message;

  const UVLBackground background{true, std::nullopt, *stored, {}};
  EXPECT_EQ(background.flaws(), Entries{"Greedy"});
  EXPECT_EQ(background.ideals(), (Entries{"Sea", "Salt"}));
  EXPECT_EQ(background.bonds(), Entries{});
  EXPECT_EQ(background.skillChoices(), (std::vector<DnDSkills>{DnDSkills::athletics, DnDSkills::survival}));
  EXPECT_EQ(background.freeSkills(), std::vector<DnDSkills>{});
  // The text has no roll and no gold keys, so what gets stored are writeBackground's fallbacks of
  // 0 and false.
  EXPECT_EQ((*stored)->startingGoldNum(), 0);
  EXPECT_EQ((*stored)->startingGoldType(), 0);
  EXPECT_EQ((*stored)->startingGoldMultiplier(), 0);
  EXPECT_EQ((*stored)->startingGold(), 0);
  EXPECT_FALSE((*stored)->isRollingStartingGold());
  // Two separators in a row keep their empty entry and write it back the same way.
  EXPECT_EQ((*stored)->personalityTraits(), "Calm####Loud");
}

TEST(BackgroundRecord, StoredBackgroundComesBackUnchangedThroughItsRecord) {
  ScopedStore store;
  const DnDImportCustomBackground original = fullBackground();
  ASSERT_TRUE(writeBackground(original, {}, nullptr));
  store.reopen();

  const auto backgrounds = storedRecords<CustomPBackground>();
  ASSERT_EQ(backgrounds.size(), 1u);
  // The encodings can agree only because the original leaves features unset and has isStandard
  // false: export omits an empty feature list and writes that constant.
  EXPECT_EQ(record::encode(backgroundRecord(*backgrounds[0])), record::encode(original));
}

// Writing a feature refreshes the shared feature cache, which must not outlive the store.
class BackgroundFeatureRecords : public velmora::testing::FeatureCacheTest {};

TEST_F(BackgroundFeatureRecords, ExportWritesItsFeaturesBuiltInAndHomeMade) {
  DnDImportCustomFeature homeMade;
  homeMade.type = "noLevelFeature";
  homeMade.name = "Tide Sense";
  const auto feature = writeFeature(homeMade, nullptr);
  ASSERT_TRUE(feature);
  const auto builtIn = convert(std::optional(quorin::DnDFeatures::allCases().front()));
  // fullBackground has no features of its own, so the two containers passed here alone supply what
  // the export must list.
  const auto stored = writeBackground(fullBackground(), {convert(*feature), builtIn}, nullptr);
  ASSERT_TRUE(stored) << stored.error().message;

  const auto record = backgroundRecord(**stored);
  ASSERT_TRUE(record.features);
  std::vector<std::string> names;
  for (const DnDImportFeat& entry : *record.features)
    names.push_back((entry.isCustom ? "home-made " : "built-in ") + entry.name);
  std::vector<std::string> expected{"home-made Tide Sense", "built-in " + builtIn->name()};
  std::sort(names.begin(), names.end()); // in any order
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(names, expected);
}

TEST(BackgroundRecord, NumbersTheStoreCannotHoldRefuseTheBackground) {
  struct Case {
    // The stored field's name expected in the error message, which can differ from the record's
    // key: a bad dice count is reported as startingGoldNum.
    const char* field;
    std::function<void(DnDImportCustomBackground&)> spoil;
  };
  // numChoices is kept in 16 bits, which as a signed number reach 32767, so 40000 does not fit.
  // The other rows try a gold amount below the range and a dice count of 1048576.
  const Case cases[] = {
      {"numChoices", [](auto& b) { b.numChoices = 40000; }},
      {"startingGold", [](auto& b) { b.startingGold = -40000; }},
      {"startingGoldNum", [](auto& b) { b.startingGoldRoll = std::make_shared<quorin::VLDice>(1 << 20, 4); }},
  };
  for (const Case& c : cases) {
    // With a fresh store for each case, the final count shows what this case alone left behind,
    // which must be nothing.
    ScopedStore store;
    DnDImportCustomBackground background = fullBackground();
    c.spoil(background);
    const auto stored = writeBackground(background, {}, nullptr);
    ASSERT_FALSE(stored) << c.field;
    EXPECT_NE(stored.error().message.find(std::string("\"") + c.field + "\""), std::string::npos)
        << stored.error().message;
    EXPECT_EQ(storedCount<CustomPBackground>(), 0u);
  }
}

} // namespace
