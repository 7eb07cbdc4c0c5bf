/*
 * Checks the monster record against the codec: a full and a sparse stat block survive a round
 * trip, a minimal file is written back without additions, and spoilt files are refused at the
 * right key. The refusal cases edit the encoded text of the sample crab, so its values double as
 * search strings.
 */
#include "app/content-file/records/dnd_import_custom_monster.h"

#include "app/content-codec/codec.h"
#include "app/content-codec/testing/record_expectations.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using namespace velmora;
using velmora::record::testing::expectRefused;
using velmora::record::testing::expectRoundTrip;

// Sets `reach` to an empty string and `damageDice` to an empty list instead of leaving them unset,
// so these optional keys hold a value in the round trip.
DnDImportCustomMonsterAction action(const char* name, const char* type) {
  return {.actionDescription = "It acts.",
          .additionalDescription = "",
          .attackType = "",
          .name = name,
          .range = "",
          .reach = "",
          .targetType = "",
          .toHit = 0,
          .type = type,
          .damageDice = std::vector<DnDImportDamageDice>{}};
}

// Leaves every optional member and the hit dice unset; the refusal cases rely on this when they
// insert `hpDice`, `pictureData` or `sizes` after the name.
DnDImportCustomMonster reefCrab() {
  DnDImportCustomMonster monster;
  monster.name = "Reef Crab";
  monster.monsterDescription = "Snaps.";
  monster.race = "Beast";
  // The decimal for 1/8, which binary floating point holds exactly. The text "1/8" is refused
  // further down.
  monster.challengeRating = 0.125;
  monster.ac = 13;
  monster.hp = 7;
  monster.movement = {.speed = 30, .swim = 30};
  monster.stats = {.str = 10, .dex = 11, .con = 12, .int_ = 1, .wis = 9, .chr = 3};
  return monster;
}

TEST(CustomMonsterRecord, EveryFieldSurvivesTheFile) {
  DnDImportCustomMonster monster = reefCrab();
  monster.size = "";
  monster.alignment = "Unaligned";
  monster.acString = "natural armor";
  monster.hpDice = std::make_shared<quorin::VLDice>(2, 6, 1);
  monster.stats.strMod = 0;
  monster.skills = DnDImportSkills{.stealth = true};
  auto claw = action("Claw", "action");
  claw.attackType = "Melee";
  claw.toHit = 2;
  // Dice without a modifier, next to the hit dice above that have one.
  claw.damageDice = std::vector{
      DnDImportDamageDice{std::make_shared<quorin::VLDice>(1, 4, std::nullopt), "bludgeoning", 2}};
  monster.monsterTraits = {action("Amphibious", "trait")};
  monster.actions = {claw};
  monster.legendaryActions = {action("Scuttle", "legendaryAction")};
  monster.legendaryActionsDescription = "It can take one.";
  monster.reactions = {action("Parry", "reaction")};
  monster.bonusActions = std::vector{action("Hide", "bonusAction")};
  monster.alignments = DnDImportAlignment{.neutralNeutral = true};
  monster.sizes = DnDImportSizes{.tiny = true, .small = false};
  monster.source = DnDImportSource{.book = "", .page = 4, .customName = "Tide Book"};
  // The zero byte and the 0xff would show up a picture cut short or treated as text.
  monster.pictureData = platform::foundation::Data{0x89, 0x50, 0x4e, 0x47, 0x00, 0xff};
  monster.experiencePoints = 25;
  monster.isStandard = false;
  monster.tags = "Sea#####Small";
  expectRoundTrip(monster);
  expectRoundTrip(reefCrab());
}

TEST(CustomMonsterRecord, AStatBlockWithOnlyItsRequiredKeysReadsAndWritesThemAlone) {
  // Holds the required keys plus a null `size`, the one key that should be gone after writing.
  const char* text =
      R"({"name":"Crab","monsterDescription":"","race":"Beast","challengeRating":0,"ac":1,"hp":1,)"
      R"("movement":{"speed":0,"climb":0,"fly":0,"hover":0,"burrow":0,"swim":0},)"
      R"("stats":{"str":1,"dex":1,"con":1,"int":1,"wis":1,"chr":1},"skills":{},)"
      R"("monsterTraits":[],"actions":[],"legendaryActions":[],"reactions":[],"size":null})";
  const auto monster = record::decodeFile<DnDImportCustomMonster>(text);
  ASSERT_TRUE(monster.ok()) << monster.error().message;
  EXPECT_FALSE(monster->size || monster->hpDice || monster->bonusActions || monster->pictureData);
  // Compared as parsed JSON, so spacing does not matter and numbers match by value: a challenge
  // rating read as 0 and written as 0.0 is still equal.
  auto written = nlohmann::json::parse(text);
  written.erase("size");
  EXPECT_EQ(record::encode(*monster), written) << "a null reads as absent and is not written";
}

TEST(CustomMonsterRecord, BadStatBlocksAreRefusedAtTheirFirstFailingKey) {
  const std::string valid = record::encodeFile(reefCrab());
  // Removing `"ac":13,` takes its comma along, so the text stays valid JSON and the missing key is
  // what fails. The opening quote in `"actions":[]` keeps the search from matching inside
  // `"legendaryActions":[]`.
  const struct {
    const char* replace;
    const char* with;
    const char* failingKey;
  } cases[] = {
      {R"("ac":13,)", "", "ac"},
      {R"("ac":13)", R"("ac":"13")", "ac"},
      {R"("hp":7)", R"("hp":1e20)", "hp"},
      {R"("challengeRating":0.125)", R"("challengeRating":"1/8")", "challengeRating"},
      {R"("race":"Beast")", R"("race":null)", "race"},
      {R"("actions":[])", R"("actions":[{"name":"Claw"}])", "actions[0].actionDescription"},
      {R"("actions":[])", R"("actions":{})", "actions"},
      {R"("swim":30)", R"("swim":true)", "movement.swim"},
      {R"("int":1)", R"("int":1.5)", "stats.int"},
      {R"("skills":{})", R"("skills":{"stealth":"yes"})", "skills.stealth"},
      {R"("name":"Reef Crab")", R"("name":"Reef Crab","hpDice":{"num":2})", "hpDice.type"},
      {R"("name":"Reef Crab")", R"("name":"Reef Crab","pictureData":"not base64!")", "pictureData"},
      {R"("name":"Reef Crab")", R"("name":"Reef Crab","sizes":{"tiny":1})", "sizes.tiny"},
  };
  for (const auto& c : cases) {
    // Each case spoils a fresh copy, so one edit cannot affect the next.
    std::string text = valid;
    const auto at = text.find(c.replace);
    ASSERT_NE(at, std::string::npos) << c.replace << " in " << valid;
    // Only the first match is replaced, and the new text may be longer or shorter than the old.
    text.replace(at, std::string(c.replace).size(), c.with);
    expectRefused<DnDImportCustomMonster>(text, c.failingKey);
  }
}

} // namespace
