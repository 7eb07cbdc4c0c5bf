/*
 * Drives the race and subrace writers against a scoped store and reads the results back, both
 * through the UVL wrappers and from the raw records. One set of valid values serves as the base,
 * and each scenario alters its own copy before writing. Rewrites of the same record show what is
 * replaced, kept or unlinked, with record counts revealing leftovers. Two tables cover refused
 * numbers and the forms a subrace's parent can take.
 */
#include "app/writers/race_writers.h"

#include "app/store/testing/scoped_store.h"
#include "app/store/testing/stored_records.h"
#include "app/universal/stored/content_flag_records.h"
#include "platform/foundation/log.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace velmora;
using quorin::DnDLanguages;
using quorin::DnDSizes;
using quorin::DnDSkills;
using quorin::DnDStats;
using quorin::VLDice;
using quorin::VLSEAbilityScore;
using velmora::testing::referenceNames;
using velmora::testing::ScopedStore;
using velmora::testing::storedCount;
using velmora::testing::storedRecords;
using Names = std::vector<std::string>;

// Valid values with deliberate irregularities: padded texts to be trimmed, a size that does not
// exist, a type tag to be dropped, and no heights, weight, ages or size modifier. Assertions
// elsewhere rely on these exact numbers, so changing one here means changing them too.
RaceValues marshfolkValues() {
  RaceValues values;
  values.name = " Marshfolk ";
  values.description = " Reed dwellers. ";
  values.colorIndex = 3;
  values.speeds = {25, 10, 0, 0, 0, 30};
  values.sizes = {"Small", "enormous", "Medium"};
  values.abilityBonuses = {0, 2, 1, 0, 0, 0};
  values.abilityScoreSelections = {VLSEAbilityScore::bonus(1, {DnDStats::wisdom}, std::nullopt)};
  values.maleNames = {"Ob", "Ulm"};
  // The second argument is the dice type, read back as 4 after the write.
  values.weightMultiplier = std::make_shared<VLDice>(2, 4, std::nullopt);
  values.numberOfSkillProficiencies = 1;
  values.skills = {DnDSkills::nature};
  values.freeSkills = {DnDSkills::survival};
  values.languages = {UVLLanguage{false, DnDLanguages::elvish, nullptr}};
  values.tagNames = Names{"Type: Race/Species", "Wetland"};
  return values;
}

TEST(RaceWriter, WhatGoesInComesBackThroughTheUniversalRace) {
  ScopedStore store;
  // A home-made language has to exist as a record before the race can link it, unlike elvish,
  // which is just an enum value.
  auto* homeMadeLanguage = store.context().insert<CustomPLanguage>();
  EXPECT_TRUE(homeMadeLanguage->setName("Croak").ok());
  RaceValues values = marshfolkValues();
  values.languages.push_back(UVLLanguage{true, std::nullopt, homeMadeLanguage});
  ASSERT_TRUE(mastermind(nullptr, values));
  // Everything below is fetched again after the reopen, so the assertions see stored data and not
  // the objects the writer worked on. homeMadeLanguage is not used past this point.
  store.reopen();

  const auto races = storedRecords<CustomPRace>();
  ASSERT_EQ(races.size(), 1u);
  const UVLRace race{true, std::nullopt, races[0], {}};
  EXPECT_EQ(race.name(), "Marshfolk");
  EXPECT_EQ(race.sizes(), (std::vector<DnDSizes>{DnDSizes::small, DnDSizes::medium}))
      << "unknown size dropped";
  EXPECT_EQ(race.skillChoices(), std::vector<DnDSkills>{DnDSkills::nature});
  EXPECT_EQ(race.freeSkills(), std::vector<DnDSkills>{DnDSkills::survival});
  EXPECT_EQ(race.standardLanguages(), std::vector<DnDLanguages>{DnDLanguages::elvish});
  Names languages;
  for (const UVLLanguage& language : race.languages())
    languages.push_back(language.name());
  // Sorted because the order in which the two languages come back is not part of what is checked.
  std::sort(languages.begin(), languages.end());
  EXPECT_EQ(languages, (Names{"Croak", "Elvish"}));
  ASSERT_EQ(race.abilityScoreSelections().size(), 1u);
  EXPECT_EQ(race.abilityScoreSelections()[0]->stats, std::vector<DnDStats>{DnDStats::wisdom});
  EXPECT_EQ(race.weightMultiplier()->type, 4);
  EXPECT_EQ(race.sizeModifier(), nullptr);

  const CustomPRace& stored = *races[0];
  EXPECT_EQ(stored.customDescription(), "Reed dwellers.");
  EXPECT_EQ(stored.speed(), 25) << "the walking speed is copied";
  EXPECT_EQ(stored.movement()->swim(), 30);
  EXPECT_EQ(stored.dexBonus(), 2);
  EXPECT_EQ(stored.maleNames(), "Ob#####Ulm");
  EXPECT_EQ(stored.iconIndex(), -1);
  EXPECT_EQ(stored.size(), "");
  // All five optional numbers were left out, and each must come back as the marker for "no value".
  EXPECT_EQ(std::vector<std::int64_t>({stored.heightFeet(), stored.heightInches(), stored.weightPounds(),
                                       stored.lowAge(), stored.highAge()}),
            std::vector<std::int64_t>(5, -32768));
  EXPECT_EQ(stored.tags(), "Wetland");
  // Only the built-in language is kept as a named reference; "Croak" is linked as a record and
  // must not appear here.
  EXPECT_EQ(referenceNames("language"), Names{"Elvish"});
}

// Writes one race three times: with a subrace list, without a list, and with an empty list. The
// last two must behave differently.
TEST(RaceWriter, RewritingReplacesRecordsAndSubraceListsLinkOnlyWhenGiven) {
  ScopedStore store;
  auto* subrace = store.context().insert<CustomPSubrace>();
  EXPECT_TRUE(subrace->setName("Bog Kin").ok());
  // Gives the subrace a built-in parent name, so that the empty raceName expected later proves it
  // was cleared.
  EXPECT_TRUE(subrace->setRaceName("Elf").ok());
  RaceValues values = marshfolkValues();
  values.subraces = std::vector<UVLSubrace>{UVLSubrace{true, std::nullopt, subrace, {}}};
  CustomPRace* race = *mastermind(nullptr, values);
  EXPECT_EQ(subrace->customRace(), race);
  EXPECT_TRUE(subrace->isCustomRace());
  EXPECT_EQ(subrace->raceName(), "");

  // Resetting the optional means "no list given", whereas the empty vector further down means "no
  // subraces".
  values.subraces.reset();
  values.weightMultiplier.reset();
  values.languages.clear();
  race = *mastermind(race, values);
  EXPECT_EQ(race->customSubraces(), std::vector<CustomPSubrace*>{subrace})
      << "no list leaves the links alone";
  EXPECT_EQ(race->weightMultiplier(), nullptr);
  // The first write stored one dice record for the weight multiplier, so zero shows that it was
  // deleted and not merely unlinked.
  EXPECT_EQ(storedCount<VLCDDice>(), 0u);
  EXPECT_TRUE(referenceNames("language").empty());
  // After two writes the counts must equal those of a single one. Two skills records are right:
  // one for the skills and one for the free skills.
  EXPECT_EQ(storedCount<CustomPMovement>(), 1u);
  EXPECT_EQ(storedCount<VLCDFilterSize>(), 1u);
  EXPECT_EQ(storedCount<CustomPSpecialEffectSkills>(), 2u);
  EXPECT_EQ(storedCount<CustomPNSpecialEffectObject>(), 1u);

  values.subraces = std::vector<UVLSubrace>{};
  race = *mastermind(race, values);
  EXPECT_TRUE(race->customSubraces().empty());
  // Losing its parent must not remove the subrace itself.
  EXPECT_FALSE(subrace->isDeleted());
}

TEST(RaceWriter, NumbersOutsideTheirFieldsRefuseTheWholeWrite) {
  // One bad number per row: spoil puts it into otherwise valid values, and field is the name the
  // refusal must contain.
  struct Case {
    const char* field;
    void (*spoil)(RaceValues&);
  };
  // The 16-bit fields hold -32768 to 32767. 1 << 15 is 32768, the first value too large, while
  // 40000 and -40000 lie clearly outside on either side.
  const Case cases[] = {
      {"fly", [](RaceValues& v) { v.speeds[2] = 40000; }},
      {"chrBonus", [](RaceValues& v) { v.abilityBonuses[5] = -40000; }},
      {"heightInches", [](RaceValues& v) { v.heightInches = 1 << 15; }},
      {"colorIndex", [](RaceValues& v) { v.colorIndex = 1 << 20; }},
      {"sizeModifier.num", [](RaceValues& v) { v.sizeModifier = std::make_shared<VLDice>(1 << 16, 4, 0); }},
  };
  for (const Case& testCase : cases) {
    SCOPED_TRACE(testCase.field);
    ScopedStore store;
    // The race is first written with good values, so there is something a refused rewrite could
    // damage.
    CustomPRace* race = *mastermind(nullptr, marshfolkValues());
    RaceValues values = marshfolkValues();
    // The new name and the emptied skills are acceptable changes in themselves. If either reached
    // the record, the refusal would have come after writing had begun.
    values.name = "Renamed";
    values.skills.clear();
    testCase.spoil(values);
    const auto refused = mastermind(race, values);
    ASSERT_FALSE(refused);
    // The quotes are part of the search, so a longer field name that merely contains this one does
    // not match.
    EXPECT_NE(refused.error().message.find("\"" + std::string(testCase.field) + "\""), std::string::npos)
        << refused.error().message;
    EXPECT_EQ(race->name(), "Marshfolk");
    EXPECT_NE(race->skills(), nullptr);
  }
}

// Takes one subrace through three parents in turn: home-made, built-in and none.
TEST(SubraceWriter, ParentsSkillsAndSelectionsAreStoredAsTheirRulesSay) {
  ScopedStore store;
  CustomPRace* parent = *mastermind(nullptr, marshfolkValues());
  SubraceValues values;
  values.name = " Bog Kin ";
  values.description = " Muddy. ";
  values.parentRace = UVLRace{true, std::nullopt, parent, {}};
  values.speeds = {30, 0, 0, 0, 0, 15};
  values.abilityBonuses = {1, 0, 0, 0, 0, 0};
  // Zero proficiencies together with a non-empty skills list shows that the number alone decides
  // whether skills are stored.
  values.numberOfSkillProficiencies = 0;
  values.skills = {DnDSkills::stealth};
  values.abilityScoreSelections = {VLSEAbilityScore::bonus(1, {DnDStats::charisma}, std::nullopt)};
  values.tagNames = Names{"Type: Subrace", "Mud"};
  CustomPSubrace* subrace = *mastermind(nullptr, values);

  const UVLSubrace read{true, std::nullopt, subrace, {}};
  EXPECT_EQ(read.name(), "Bog Kin");
  EXPECT_EQ(read.parentRace()->name(), "Marshfolk");
  EXPECT_EQ(subrace->skills(), nullptr) << "no proficiencies, no skills record";
  // Null for another reason than above: the free skills were never filled in, and an empty list
  // produces no record.
  EXPECT_EQ(subrace->freeSkills(), nullptr);
  EXPECT_EQ(subrace->movement()->swim(), 15);
  EXPECT_EQ(subrace->strBonus(), 1);
  EXPECT_EQ(subrace->tags(), "Mud");
  EXPECT_EQ(read.abilityScoreSelections().size(), 1u);

  // Rewriting with a built-in parent must undo the home-made link. Raising the number to 1 lets
  // the unchanged stealth entry be stored this time.
  values.parentRace = UVLRace{false, quorin::DnDRaces::allCases().front(), nullptr, {}};
  values.numberOfSkillProficiencies = 1;
  subrace = *mastermind(subrace, values);
  EXPECT_EQ(subrace->customRace(), nullptr);
  EXPECT_FALSE(subrace->isCustomRace());
  EXPECT_EQ(subrace->raceName(), quorin::DnDRaces::allCases().front().proper());
  EXPECT_EQ(getSkillsFrom(subrace->skills()), std::vector<DnDSkills>{DnDSkills::stealth});
  EXPECT_EQ(storedCount<CustomPMovement>(), 2u) << "the race's and the subrace's";

  platform::foundation::LogCapture log;
  values.parentRace.reset();
  ASSERT_TRUE(mastermind(subrace, values));
  EXPECT_TRUE(log.contains("mastermind(subrace:) saved with no parent - nil"));
}

// Each row rewrites a subrace whose first parent was the built-in elf, then compares the flag, the
// link and both texts.
TEST(SubraceWriter, TheParentIsRecordedInTheFormOfItsKind) {
  struct Case {
    const char* name;
    bool isCustom;
    std::optional<quorin::DnDRaces> race;
    bool storedRace;
    bool expectedIsCustomRace;
    bool expectedStoredRace;
    std::string expectedName;
    std::string expectedRecoveryName;
    const char* logLine;
  };
  // The third row has the flag false yet a stored race, and the race wins. In the fourth nothing
  // is named, so "Elf" and "elf" survive from the first write while the flag turns true.
  const Case cases[] = {
      {"a built-in race", false, quorin::DnDRaces::halfElf, false, false, false, "Half-Elf", "halfElf",
       nullptr},
      {"a home-made race clears the built-in names", true, std::nullopt, true, true, true, "", "", nullptr},
      {"a stored race wins over the flag", false, std::nullopt, true, true, true, "", "", nullptr},
      {"no race at all keeps the names and takes the flag", true, std::nullopt, false, true, false, "Elf",
       "elf", "mastermind(subrace:) saved with no parent - empty"},
  };
  for (const Case& testCase : cases) {
    SCOPED_TRACE(testCase.name);
    ScopedStore store;
    CustomPRace* homeMade = *mastermind(nullptr, marshfolkValues());
    SubraceValues values;
    values.name = "Kin";
    // Starting from a named parent makes cleared texts distinguishable from texts that were never
    // set.
    values.parentRace = UVLRace{false, quorin::DnDRaces::elf, nullptr, {}};
    CustomPSubrace* subrace = *mastermind(nullptr, values);
    values.parentRace =
        UVLRace{testCase.isCustom, testCase.race, testCase.storedRace ? homeMade : nullptr, {}};
    // Capturing starts after the first write, so a line found later comes from the rewrite.
    platform::foundation::LogCapture log;
    ASSERT_TRUE(mastermind(subrace, values));
    EXPECT_EQ(subrace->isCustomRace(), testCase.expectedIsCustomRace);
    EXPECT_EQ(subrace->customRace(), testCase.expectedStoredRace ? homeMade : nullptr);
    EXPECT_EQ(subrace->raceName(), testCase.expectedName);
    EXPECT_EQ(subrace->raceRecoveryName(), testCase.expectedRecoveryName);
    // Rows without a log line make no statement about the log; they do not require it to be
    // silent.
    if (testCase.logLine) {
      EXPECT_TRUE(log.contains(testCase.logLine));
    }
  }
}

} // namespace
