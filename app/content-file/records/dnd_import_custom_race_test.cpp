#include "app/content-file/records/dnd_import_custom_race.h"

#include "app/content-codec/testing/record_expectations.h"
#include "app/store/testing/scoped_store.h"
#include "app/store/testing/stored_records.h"
#include "framework/models/vl_dice.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace velmora;
using record::testing::expectRefused;
using record::testing::expectRoundTrip;
using velmora::testing::ScopedStore;
using velmora::testing::storedRecords;
using Numbers = std::vector<std::int64_t>;
using Texts = std::vector<std::string>;

const FeatureImport noFeatures = [](const auto&) { return UVLFeatureContainerList{}; };

DnDImportStats wisdomOnly() {
  DnDImportStats stats;
  stats.wisdom = true;
  return stats;
}

DnDImportSkills skillsWith(bool nature, bool stealth) {
  DnDImportSkills skills;
  if (nature) skills.nature = true;
  if (stealth) skills.stealth = true;
  return skills;
}

DnDImportEffectsObject twoPointsChoice() {
  DnDImportEffectsObject choice;
  choice.type = "distributePoints";
  choice.i1 = 2;
  choice.i2 = 1;
  choice.stats = DnDImportNewStatsObject{wisdomOnly(), std::nullopt, std::nullopt};
  return choice;
}

DnDImportCustomSubrace reedling() {
  DnDImportCustomSubrace subrace;
  subrace.name = "Reedling";
  subrace.subraceDescription = "Small marsh dwellers.";
  subrace.abilityScoreSelections = {{twoPointsChoice()}};
  subrace.freePoints = {0, 1, 0, 0, 0, 0};
  subrace.freeSkills = skillsWith(false, true);
  subrace.numSkillSelections = 0;
  subrace.selectionSkills = {};
  subrace.movement = DnDImportMovement{25, 0, 0, 0, 0, 25};
  subrace.raceName = "Marshfolk";
  subrace.source = DnDImportSource{};
  subrace.source->book = "";
  subrace.source->customName = "Swamp Almanac";
  subrace.isStandard = false;
  subrace.tags = "Wetland#####Small";
  return subrace;
}

DnDImportCustomRace marshfolk() {
  DnDImportCustomRace race;
  race.name = "Marshfolk";
  race.raceDescription = "Reed dwellers.";
  race.sizes = Texts{"Small", "Medium"};
  race.abilityScoreSelections = {{twoPointsChoice()}};
  race.freePoints = {0, 2, 1, 0, 0, 0};
  race.freeSkills = skillsWith(false, true);
  race.numSkillSelections = 1;
  race.selectionSkills = skillsWith(true, false);
  race.colorIndex = 3;
  race.subraces = {
      {true, std::make_shared<DnDImportCustomSubrace>(reedling()), "Reedling", nullptr, "Marshfolk"},
      {false, nullptr, "Hill Dwarf", nullptr, "Marshfolk"}};
  race.movement = DnDImportMovement{30, 10, -1, -1, -1, 30};
  race.source = DnDImportSource{};
  race.source->book = "";
  race.source->customName = "Swamp Almanac";
  race.newLanguages = {{{false, "Elvish", std::nullopt}}};
  race.maleNames = "Ob#####Ulm";
  race.noGenderNames = "Reed";
  race.isNoGenderName = true;
  race.lowerAge = 12;
  race.higherAge = 90;
  race.sizeModifier = std::make_shared<quorin::VLDice>(2, 4, std::nullopt);
  race.heightInches = 4;
  race.heightFeet = 3;
  race.weightPounds = 60;
  race.weightMultiplier = std::make_shared<quorin::VLDice>(1, 6, 2);
  race.isStandard = false;
  race.tags = "Wetland";
  race.is2024 = true;
  return race;
}

TEST(RaceRecords, EveryRecordFilledWithEveryFieldReadsBackEqual) {
  DnDImportCustomRace race = marshfolk();
  race.distributePoints = 2;
  race.distributeStats = wisdomOnly();
  race.newFeatures = std::vector<DnDImportFeat>{};
  expectRoundTrip(race);
  DnDImportCustomSubrace subrace = reedling();
  subrace.race = std::make_shared<DnDImportRace>(
      DnDImportRace{true, "Marshfolk", std::make_shared<DnDImportCustomRace>(race)});
  subrace.distributePoints = 1;
  subrace.distributeStats = wisdomOnly();
  expectRoundTrip(subrace);
  expectRoundTrip(DnDImportRace{true, "Marshfolk", std::make_shared<DnDImportCustomRace>(marshfolk())});
  expectRoundTrip(DnDImportSubrace{false, nullptr, "hillDwarf", nullptr, std::nullopt});
}

std::string raceWithout(const std::string& key) {
  auto json = record::encode(marshfolk());
  json.erase(key);
  return json.dump();
}

std::string subraceWithout(const std::string& key) {
  auto json = record::encode(reedling());
  json.erase(key);
  return json.dump();
}

TEST(RaceRecords, BadFilesAreRefusedAtTheFirstFailingKey) {
  expectRefused<DnDImportCustomRace>(raceWithout("freePoints"), "freePoints");
  expectRefused<DnDImportCustomRace>(raceWithout("subraces"), "subraces");
  expectRefused<DnDImportCustomRace>(raceWithout("colorIndex"), "colorIndex");
  expectRefused<DnDImportCustomSubrace>(subraceWithout("subraceDescription"), "subraceDescription");
  expectRefused<DnDImportCustomSubrace>(subraceWithout("selectionSkills"), "selectionSkills");

  auto nested = record::encode(marshfolk());
  nested["subraces"][0]["customSubrace"].erase("freePoints");
  expectRefused<DnDImportCustomRace>(nested.dump(), "subraces[0].customSubrace.freePoints");
  auto badSize = record::encode(marshfolk());
  badSize["sizes"] = nlohmann::json::array({"Small", 3});
  expectRefused<DnDImportCustomRace>(badSize.dump(), "sizes[1]");
  auto badDice = record::encode(marshfolk());
  badDice["weightMultiplier"] = nlohmann::json::parse(R"({"num": 1, "type": "six"})");
  expectRefused<DnDImportCustomRace>(badDice.dump(), "weightMultiplier.type");
  auto hugeBonus = record::encode(marshfolk());
  hugeBonus["freePoints"][2] = 1e20;
  expectRefused<DnDImportCustomRace>(hugeBonus.dump(), "freePoints[2]");
}

TEST(RaceImport, AStoredRaceExportsWhatItWasImportedFrom) {
  ScopedStore store;
  auto stored = writeRace(marshfolk(), {}, noFeatures, nullptr);
  ASSERT_TRUE(stored) << stored.error().message;
  store.reopen();
  const auto races = storedRecords<CustomPRace>();
  ASSERT_EQ(races.size(), 1u);

  const auto exported = raceRecord(*races[0]);
  ASSERT_TRUE(exported);
  DnDImportCustomRace expected = marshfolk();
  expected.subraces[0].customSubrace->raceName = "Marshfolk";
  expected.subraces[1].name = "Hill Dwarf";
  EXPECT_EQ(record::encode(*exported), record::encode(expected))
      << nlohmann::json::diff(record::encode(expected), record::encode(*exported));
}

TEST(RaceImport, BuiltInSubracesListedByTheRaceAreAttachedAgain) {
  ScopedStore store;
  DnDImportCustomRace race = marshfolk();
  race.subraces = {{false, nullptr, "hillDwarf", nullptr, "Marshfolk"},
                   {false, nullptr, "No Such Subrace", nullptr, "Marshfolk"},
                   {true, nullptr, "Reedling", nullptr, "Marshfolk"}};
  auto stored = writeRace(race, {}, noFeatures, nullptr);
  ASSERT_TRUE(stored) << stored.error().message;

  const auto exported = raceRecord(**stored);
  ASSERT_TRUE(exported);
  ASSERT_EQ(exported->subraces.size(), 1u)
      << "unknown names and home-made entries without a record are skipped";
  EXPECT_FALSE(exported->subraces[0].isCustom);
  EXPECT_EQ(exported->subraces[0].name, "Hill Dwarf");

  race.subraces.clear();
  ASSERT_TRUE(writeRace(race, {}, noFeatures, *stored));
  EXPECT_TRUE(raceRecord(**stored)->subraces.empty()) << "an update replaces the attached subraces";
}

TEST(RaceImport, MissingKeysTakeTheirDocumentedDefaults) {
  ScopedStore store;
  DnDImportCustomRace race = marshfolk();
  race.sizes.reset();
  race.movement.reset();
  race.maleNames = "  ";
  race.lowerAge.reset();
  race.higherAge.reset();
  race.heightFeet.reset();
  race.heightInches.reset();
  race.weightPounds.reset();
  race.sizeModifier = std::make_shared<quorin::VLDice>(0, 0, std::nullopt);
  race.subraces.clear();
  race.newLanguages.reset();
  race.name = "  Marshfolk\n";
  race.tags = "Type: Race/Species#####Wetland";
  auto stored = writeRace(race, {}, noFeatures, nullptr);
  ASSERT_TRUE(stored) << stored.error().message;

  const auto exported = *raceRecord(**stored);
  EXPECT_EQ(exported.sizes, Texts{"Tiny"});
  EXPECT_EQ(exported.movement, (DnDImportMovement{-1, -1, -1, -1, -1, -1}));
  EXPECT_FALSE(exported.maleNames);
  EXPECT_EQ(exported.lowerAge, -32768);
  EXPECT_EQ(exported.weightPounds, -32768);
  EXPECT_FALSE(exported.sizeModifier) << "an invalid roll is left out";
  EXPECT_TRUE(exported.subraces.empty());
  ASSERT_TRUE(exported.newLanguages);
  EXPECT_TRUE(exported.newLanguages->empty());
  EXPECT_FALSE(exported.newFeatures);
  EXPECT_EQ(exported.tags, "Wetland") << "the kind tag is not kept as a user tag";
  EXPECT_EQ(exported.name, "Marshfolk") << "the name is stored trimmed";
}

TEST(RaceImport, RefusesNumbersTheStoreCannotHoldAndChangesNothing) {
  struct Case {
    std::string name;
    void (*spoil)(DnDImportCustomRace&);
    std::string field;
  };
  const Case cases[] = {
      {"five bonuses", [](DnDImportCustomRace& race) { race.freePoints.pop_back(); }, "freePoints"},
      {"seven bonuses", [](DnDImportCustomRace& race) { race.freePoints.push_back(1); }, "freePoints"},
      {"colour", [](DnDImportCustomRace& race) { race.colorIndex = 40000; }, ""},
      {"bonus", [](DnDImportCustomRace& race) { race.freePoints[0] = -40000; }, ""},
      {"subrace bonus",
       [](DnDImportCustomRace& race) { race.subraces[0].customSubrace->freePoints.pop_back(); },
       "freePoints"},
  };
  for (const Case& c : cases) {
    ScopedStore store;
    DnDImportCustomRace race = marshfolk();
    c.spoil(race);
    const auto stored = writeRace(race, {}, noFeatures, nullptr);
    ASSERT_FALSE(stored) << c.name;
    EXPECT_NE(stored.error().message.find(c.field), std::string::npos) << stored.error().message;
    EXPECT_TRUE(storedRecords<CustomPRace>().empty()) << c.name;
    EXPECT_TRUE(storedRecords<CustomPSubrace>().empty()) << c.name << ": no subrace is left behind";
  }
}

TEST(SubraceImport, FindsItsRaceByNameTrimmedAndIgnoringCaseAndKeepsItsTags) {
  ScopedStore store;
  DnDImportCustomRace race = marshfolk();
  race.subraces.clear();
  ASSERT_TRUE(writeRace(race, {}, noFeatures, nullptr));

  struct Case {
    std::optional<std::string> raceName;
    std::optional<std::string> parent;
  };
  const Case cases[] = {
      {" mARSHFOLK\n", "Marshfolk"},
      {"hill dwarf", std::nullopt},
      {"Dwarf", "Dwarf"},
      {std::nullopt, std::nullopt},
  };
  for (const Case& c : cases) {
    DnDImportCustomSubrace subrace = reedling();
    subrace.name = "\n Reedling ";
    subrace.raceName = c.raceName;
    subrace.race = std::make_shared<DnDImportRace>(DnDImportRace{false, "Elf", nullptr});
    auto stored = writeSubrace(subrace, {}, nullptr);
    ASSERT_TRUE(stored) << stored.error().message;
    const auto exported = subraceRecord(**stored);
    ASSERT_TRUE(exported);
    EXPECT_EQ(exported->raceName, c.parent) << c.raceName.value_or("<none>");
    EXPECT_EQ(exported->tags, "Wetland#####Small") << "tags come back with the subrace";
    EXPECT_EQ(exported->name, "Reedling") << "the name is stored trimmed";
  }
}

TEST(RaceReferences, BuiltInEntriesAreFoundByDisplayNameOrRawValueInAnyCase) {
  const auto carried = std::make_shared<DnDImportCustomRace>(marshfolk());
  struct RaceCase {
    DnDImportRace entry;
    std::optional<quorin::DnDRaces> found;
  };
  const RaceCase races[] = {
      {{false, "dWARF", nullptr}, quorin::DnDRaces::dwarf},
      {{false, "No Such Race", nullptr}, std::nullopt},
      {{true, "Dwarf", nullptr}, quorin::DnDRaces::dwarf},
      {{false, "Dwarf", carried}, quorin::DnDRaces::dwarf},
      {{true, "Dwarf", carried}, std::nullopt},
  };
  for (const RaceCase& c : races) {
    EXPECT_EQ(c.entry.builtInRace(), c.found) << c.entry.name;
    EXPECT_EQ(c.entry.homeMadeRace() != nullptr, c.entry.isCustom && c.entry.customRace) << c.entry.name;
  }

  const DnDImportSubrace rawValue{false, nullptr, "HILLDWARF", nullptr, std::nullopt};
  EXPECT_EQ(rawValue.builtInSubrace(), quorin::DnDSubraces::hillDwarf);
  const DnDImportSubrace unknown{false, nullptr, "Marsh Dwarf", nullptr, std::nullopt};
  EXPECT_FALSE(unknown.builtInSubrace());
}

} // namespace
