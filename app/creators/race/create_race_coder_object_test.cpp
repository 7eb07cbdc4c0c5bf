// The kept record of an unfinished race: every list comes back as it went, the two dice may be
// missing, any other missing key refuses the whole record, and each choosable bonus is kept as a
// distribute-points effect and read back with missing numbers as 0.

#include "app/creators/race/create_race_coder_object.h"

#include <gtest/gtest.h>

#include <string>

namespace velmora {
namespace {

using quorin::DnDStats;

// Wraps hand-written text as bytes, so the tests can feed the parser input that the encoder does
// not produce, such as an unknown key.
platform::foundation::Data raceRecordText(const std::string& text) {
  return platform::foundation::Data(text.begin(), text.end());
}

TEST(CreateRaceCoderObject, EveryListComesBackAndTheDiceMayBeMissing) {
  CreateRaceCoderObject record;
  record.features = {"Darkvision", "Fey Ancestry"};
  // Zeros and negative numbers are mixed in to show that the sign and position of a number survive
  // the trip.
  record.freeBonuses = {0, 2, 0, 1, 0, -1};
  record.movement = {30, -1, 0, -1, -1, 15};
  record.freeSkills = DnDImportSkills::fromSkills({quorin::DnDSkills::perception});
  record.skills = DnDImportSkills::fromSkills({quorin::DnDSkills::arcana, quorin::DnDSkills::stealth});
  record.noGenderNames = {"Ash"};
  record.maleNames = {"Aelar", "Zed"};
  // A list with one empty name has to come back as one empty name, not as an empty list.
  record.femaleNames = {""};
  // Only this die is set. weightMultiplier stays null, so a single record covers both a present
  // and an absent die.
  record.sizeModifier = std::make_shared<quorin::VLDice>(2, 10, std::nullopt);
  record.languages = {"Common", "Elvish"};
  record.subraces = {"High Elf"};
  record.selectAbilityBonuses = {raceBoostRecord(VLAbilityBoost(2, 1, {DnDStats::strength}))};
  record.sizes = {"Medium", "Small"};
  auto parsed = parseCreateRaceCoderObject(encodeCreateRaceCoderObject(record));
  ASSERT_TRUE(parsed.ok()) << parsed.error().message;
  EXPECT_EQ(parsed->features, record.features);
  EXPECT_EQ(parsed->freeBonuses, record.freeBonuses);
  EXPECT_EQ(parsed->movement, record.movement);
  EXPECT_EQ(parsed->freeSkills.toSkills(), record.freeSkills.toSkills());
  EXPECT_EQ(parsed->skills.toSkills(), record.skills.toSkills());
  EXPECT_EQ(parsed->maleNames, record.maleNames);
  EXPECT_EQ(parsed->femaleNames, record.femaleNames);
  EXPECT_EQ(parsed->noGenderNames, record.noGenderNames);
  ASSERT_NE(parsed->sizeModifier, nullptr);
  // The parsed die is a new object behind a pointer, so its text is compared: "2d10" shows that
  // the 2 and the 10 both came back.
  EXPECT_EQ(parsed->sizeModifier->readable(), "2d10");
  EXPECT_EQ(parsed->weightMultiplier, nullptr);
  EXPECT_EQ(parsed->languages, record.languages);
  EXPECT_EQ(parsed->subraces, record.subraces);
  EXPECT_EQ(parsed->sizes, record.sizes);
  ASSERT_EQ(parsed->selectAbilityBonuses.size(), 1U);
  // This bonus has gone through raceBoostRecord, the JSON text and raceBoostFrom, and must still
  // read the same.
  EXPECT_EQ(raceBoostFrom(parsed->selectAbilityBonuses.front()).readableText(),
            VLAbilityBoost(2, 1, {DnDStats::strength}).readableText());
  const std::string text = [&] {
    const auto data = encodeCreateRaceCoderObject(record);
    return std::string(data.begin(), data.end());
  }();
  // An absent die must leave no key at all in the text, not a key with an empty value.
  EXPECT_EQ(text.find("weightMultiplier"), std::string::npos);
}

TEST(CreateRaceCoderObject, AMissingListOrAWrongValueRefusesTheWholeRecord) {
  // Holds neither die and one key the record does not know, so its success proves that both are
  // accepted. Empty objects are enough for the two skill sets.
  const std::string complete =
      R"({"features": [], "freeBonuses": [], "movement": [], "freeSkills": {}, "skills": {}, "noGenderNames": [],
          "maleNames": [], "femaleNames": [], "languages": [], "subraces": [], "selectAbilityBonuses": [],
          "sizes": [], "unknown": 3})";
  EXPECT_TRUE(parseCreateRaceCoderObject(raceRecordText(complete)).ok());
  // Lacks a required key, subraces, while the others are present and well formed, so the refusal
  // can only come from that gap.
  const std::string withoutSubraces =
      R"({"features": [], "freeBonuses": [], "movement": [], "freeSkills": {}, "skills": {}, "noGenderNames": [],
          "maleNames": [], "femaleNames": [], "languages": [], "selectAbilityBonuses": [], "sizes": []})";
  EXPECT_FALSE(parseCreateRaceCoderObject(raceRecordText(withoutSubraces)).ok());
  // Here no required key is missing, but freeBonuses holds a string where a number belongs. One
  // bad element refuses the whole record instead of being dropped.
  const std::string textForNumbers =
      R"({"features": [], "freeBonuses": ["two"], "movement": [], "freeSkills": {}, "skills": {},
          "noGenderNames": [], "maleNames": [], "femaleNames": [], "languages": [], "subraces": [],
          "selectAbilityBonuses": [], "sizes": []})";
  EXPECT_FALSE(parseCreateRaceCoderObject(raceRecordText(textForNumbers)).ok());
  EXPECT_FALSE(parseCreateRaceCoderObject(raceRecordText("not json")).ok());
}

TEST(CreateRaceCoderObject, ABonusIsKeptAsADistributePointsEffect) {
  // The rows cover both numbers given, points alone, and neither. The expected i1 and i2 are empty
  // exactly where the boost holds 0.
  const struct {
    VLAbilityBoost boost;
    std::optional<std::int64_t> i1;
    std::optional<std::int64_t> i2;
  } rows[] = {
      {VLAbilityBoost(2, 1, {DnDStats::dexterity, DnDStats::wisdom}), 2, 1},
      {VLAbilityBoost(3, 0, {}), 3, std::nullopt},
      {VLAbilityBoost(0, 0, {}), std::nullopt, std::nullopt},
  };
  for (const auto& row : rows) {
    const DnDImportEffectsObject record = raceBoostRecord(row.boost);
    EXPECT_EQ(record.type, "distributePoints");
    EXPECT_EQ(record.level, 0);
    EXPECT_EQ(record.i1, row.i1);
    EXPECT_EQ(record.i2, row.i2);
    // Asserted because the next line reads through it. It holds for the rows with no abilities
    // too.
    ASSERT_TRUE(record.stats);
    EXPECT_EQ(record.stats->stats.toStats(), row.boost.stats);
    const VLAbilityBoost back = raceBoostFrom(record);
    EXPECT_EQ(back.points, row.boost.points);
    EXPECT_EQ(back.numberUniqueStats, row.boost.numberUniqueStats);
    EXPECT_EQ(back.stats, row.boost.stats);
  }
  // An effect with nothing but points set, unlike what raceBoostRecord writes, shows that reading
  // copes with an absent i2 and absent stats.
  DnDImportEffectsObject bare;
  bare.i1 = 1;
  const VLAbilityBoost read = raceBoostFrom(bare);
  EXPECT_EQ(read.numberUniqueStats, 0);
  EXPECT_TRUE(read.stats.empty());
}

} // namespace
} // namespace velmora
