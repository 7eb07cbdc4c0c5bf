/*
 * Tests reading and writing of a whole character through the shared codec. Two builders supply the
 * data: one gives the smallest valid JSON, the other a character with all optional members
 * present. The tests then cover the round trip, refusals that name the failing key, and the
 * nesting limit. The refusal cases start from the small JSON and spoil one place, so the reported
 * key can only come from that change.
 */
#include "app/content-file/records/dnd_import_std_character.h"

#include "app/content-codec/testing/record_expectations.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace velmora;
using record::testing::expectRefused;
using record::testing::expectRoundTrip;

/// The smallest valid character: every required key, none of the optional ones.
nlohmann::json requiredStdCharacter() {
  // Encoding a default character leaves out the empty optionals, so what remains is exactly the
  // required keys, and a new required member joins them by itself.
  return record::encode(DnDImportSTDCharacter{});
}

// Gives the file text of the smallest character with one key replaced or added, or removed when
// `value` is a discarded JSON value.
std::string requiredStdCharacterWith(const std::string& key, const nlohmann::json& value) {
  auto json = requiredStdCharacter();
  // A discarded value marks removal because null cannot: null is itself a value under test, as
  // with "feats".
  if (value.is_discarded())
    json.erase(key);
  else
    json[key] = value;
  return json.dump();
}

// Shared by `companion` and the first entry of `companions`, so both the single and the listed
// form are tested with a picture and a nested ability.
DnDImporterCompanion wolf() {
  DnDImporterCompanion companion{.name = "Grey", .race = "Wolf", .notes = "Loyal", .str = 12, .int_ = 3};
  companion.ability2 = {
      .name = "Pack Tactics", .description = "Advantage near allies.", .charges = 0, .bonus = 2};
  companion.pictureData = platform::foundation::Data{1, 2, 3};
  companion.isShowingImage = true;
  return companion;
}

// Every optional member must be set here, or the count of 91 keys fails. Plain members such as
// `dex` may keep their defaults, since they are written anyway.
DnDImportSTDCharacter everyStdFieldSet() {
  DnDImportSTDCharacter c;
  c.str = 8;
  c.intelligence = 18;
  c.chr = -1;
  c.alignment = "Neutral Good";
  c.bonds = "The library";
  c.carriedWeightBase = 12.5;
  c.currentHitpoints = 40; // above the maximum: taken as it stands
  c.maxHitpoints = 38;
  c.inspiration = true;
  c.isUsingCustomFaction = true;
  // Does not agree with the level 5 of the class below, which is allowed because no field is
  // checked against another.
  c.level = 0;
  c.successInt = 2;
  c.spells = {{.isCustom = false, .name = "Fireball", .isPrepared = true, .type = "spell"}};
  c.equipment.emplace_back().name = "Staff";
  c.equipment[0].recoveryName = "quarterstaff";
  c.equipment[0].isAttuned = false;
  c.money = {.copper = 1, .electrum = 0.5, .gold = 10, .platnum = 2, .silver = 3};
  c.proficiency.arcana = true;
  c.expertise.history = true;
  c.halfMod.stealth = false;
  c.notes = {{.name = "Lore", .type = "", .content = "Old texts."}};
  c.spellSlots.level3E = 2;
  c.background.name = "Sage";
  c.classes = {{.name = "Wizard", .level = 5, .isBase = true}};
  c.subclasses = {{.name = "Evocation", .importClassName = "Wizard"}};
  c.race.name = "Elf";
  c.subrace.emplace().name = "High Elf";
  c.feats.emplace_back().name = "Alert";
  // Includes the lowest and highest byte values, so a codec that stops at a zero byte or treats
  // bytes as signed would fail.
  c.pictureData = platform::foundation::Data{0, 255, 7};
  c.movement = DnDImportMovement{.speed = 30, .fly = 60};
  c.settings = DnDImportCharacterSettings{.diceColorIndex = 4, .areProficienciesLocked = true};
  c.savedRolls = std::vector<DnDImportSavedRoll>{{.name = "Staff", .order = 1}};
  c.generalNotes = "Owes the guild.";
  // Starts with no flags and sets one, leaving the other five absent rather than false.
  c.savingThrows = DnDImportStats{};
  c.savingThrows->wisdom = true;
  c.exhaustion = 1;
  c.trackingFeatures = std::vector<DnDImportTrackingFeature>{{.charges = 2, .name = "Arcane Recovery"}};
  c.companion = wolf();
  // The second companion is all defaults, so a filled and a blank entry are read from one list.
  c.companions = std::vector<DnDImporterCompanion>{wolf(), {}};
  c.weaponProficiencies.emplace().simpleMelee = true;
  c.weaponProficiencies->firearmRanged = false;
  // Present but otherwise untouched: the record's key must still be written.
  c.armorProficiencies.emplace();
  c.toolProficiencies.emplace().proficiencies =
      std::vector{DnDImportProficiencyObject{false, "Calligrapher's Supplies", "equipment"}};
  c.languageProficiencies.emplace();
  c.resistances.emplace().fire = true;
  c.immunities.emplace().poison = true;
  c.vulnerabilities.emplace().cold = true;
  c.conditions.emplace().ablaze = false;
  c.conditions->prone = true;
  c.conditionImmunities.emplace().charmed = true;
  c.conditionImmunities->madness = true;
  c.isUsingCustomColors = true;
  c.color1Index = 12;
  c.color2Index = 999;
  c.isUsingCustomRacialAbilityScoreIncreases = true;
  // An empty, a longer and a shorter inner list show that the rows need not match in length.
  c.customRacialAbilityScoreIncreases = std::vector<std::vector<std::int64_t>>{{}, {2, 1}, {1}};
  c.size = "medium";
  c.sizeCarryingCapacity = "large";
  c.hasDarkvision = true;
  c.isConcentrating = true;
  c.concentrationSpell = DnDImportEffectsConnector{"Haste", "spell", false};
  c.webExtension = DnDImportWebExtension{
      .color1 = 1,
      .icon = "wizard",
      .classes =
          {{.name = "Wizard", .level = 5, .subclass = "Evocation", .classFeatures = {{.name = "Sculpt"}}}},
      .subraceFeatures = std::vector<DnDImportWebExtensionFeature>{{.name = "Cantrip", .level = 1}}};
  return c;
}

TEST(DnDImportSTDCharacter, EveryFieldReadsBackAndOnlyTheRequiredKeysAreNeeded) {
  const DnDImportSTDCharacter full = everyStdFieldSet();
  expectRoundTrip(full);
  // The 60 required keys plus 31 optional ones.
  EXPECT_EQ(record::encode(full).size(), 91u) << "every key is written";
  // Goes through file text, not just a JSON value, so printing and parsing are covered too.
  const auto back = record::decodeFile<DnDImportSTDCharacter>(record::encodeFile(full));
  ASSERT_TRUE(back.ok());
  // Exact comparison is fine, as 12.5 has an exact binary form.
  EXPECT_EQ(back->carriedWeightBase, 12.5);
  EXPECT_EQ(back->customRacialAbilityScoreIncreases, full.customRacialAbilityScoreIncreases);
  EXPECT_EQ(back->pictureData, full.pictureData);

  const auto bare = record::decodeFile<DnDImportSTDCharacter>(requiredStdCharacter().dump());
  ASSERT_TRUE(bare.ok()) << bare.error().message;
  // Writing the bare character back must not add keys for the optionals it lacks.
  EXPECT_EQ(record::encode(*bare).size(), 60u);
  EXPECT_FALSE(bare->subrace || bare->pictureData || bare->trackingFeatures || bare->webExtension);

  // Null in an optional key must read as missing, and an unknown key must be ignored.
  auto nullsAndStrangers = requiredStdCharacter();
  for (const char* key : {"subrace", "pictureData", "trackingFeatures", "companions", "exhaustion"})
    nullsAndStrangers[key] = nullptr;
  nullsAndStrangers["favouriteColour"] = "blue";
  // An integer 0 for a fractional member must be accepted. The comparison below still holds,
  // because the JSON library treats 0 and 0.0 as equal.
  nullsAndStrangers["carriedWeightBase"] = 0;
  const auto read = record::decodeFile<DnDImportSTDCharacter>(nullsAndStrangers.dump());
  ASSERT_TRUE(read.ok()) << read.error().message;
  EXPECT_EQ(record::encode(*read), requiredStdCharacter()) << "no null and no unknown key is written back";
}

TEST(DnDImportSTDCharacter, BadFilesAreRefusedAtTheFirstFailingKey) {
  const nlohmann::json gone = nlohmann::json::value_t::discarded;
  // The value is copied to the capitalised key before the old key is erased, so only the spelling
  // is wrong.
  auto capitalStrength = requiredStdCharacter();
  capitalStrength["Str"] = capitalStrength["str"];
  capitalStrength.erase("str");
  struct Case {
    std::string file;
    std::string failingKey;
  };
  // The expected path joins nested keys with dots and gives list positions from 0 in brackets. In
  // {{1, 2}, {0.5}} the first row is valid and 0.5 is not a whole number, so the failure is at
  // [1][0].
  const Case cases[] = {
      {capitalStrength.dump(), "str"},
      {requiredStdCharacterWith("successInt", gone), "successInt"},
      {requiredStdCharacterWith("race", gone), "race"},
      {requiredStdCharacterWith("feats", gone), "feats"},
      {requiredStdCharacterWith("feats", nullptr), "feats"},
      {requiredStdCharacterWith("level", 12.5), "level"},
      {requiredStdCharacterWith("intelligence", "12"), "intelligence"},
      {requiredStdCharacterWith("inspiration", 1), "inspiration"},
      {requiredStdCharacterWith("carriedWeightBase", "heavy"), "carriedWeightBase"},
      {requiredStdCharacterWith("pictureData", "not base64!"), "pictureData"},
      {requiredStdCharacterWith("spells", nlohmann::json::object()), "spells"},
      {requiredStdCharacterWith("customRacialAbilityScoreIncreases", {{1, 2}, {0.5}}),
       "customRacialAbilityScoreIncreases[1][0]"},
      {requiredStdCharacterWith("trackingFeatures", {{{"charges", 1}, {"name", "Ki"}, {"isCustom", false}}}),
       "trackingFeatures[0].isFeat"},
      {requiredStdCharacterWith("companion", {{"name", "Grey"}}), "companion.race"},
      {requiredStdCharacterWith(
           "webExtension", {{"color1", 1}, {"color2", 2}, {"icon", ""}, {"classes", {{{"name", "Bard"}}}}}),
       "webExtension.classes[0].level"},
      {requiredStdCharacterWith("concentrationSpell", {{"name", "Haste"}, {"type", "spell"}}),
       "concentrationSpell.isCustom"},
  };
  for (const Case& c : cases)
    expectRefused<DnDImportSTDCharacter>(c.file, c.failingKey);

  // The optional subrace may be missing where the required feats that follow it may not.
  EXPECT_TRUE(record::decodeFile<DnDImportSTDCharacter>(requiredStdCharacterWith("subrace", gone)).ok());
}

// Builds the nesting from the inside out: each round puts the feature so far into a choice, then
// that choice into a new feature.
TEST(DnDImportSTDCharacter, TrackedFeaturesNestedPastTheLimitRefuseTheCharacter) {
  nlohmann::json feature = {{"charges", 0}, {"name", "Deep"}, {"isCustom", true}, {"isFeat", false}};
  for (int level = 0; level < record::maximumNesting; ++level) {
    // Must be built before `feature` is reassigned, since it takes the previous round's feature as
    // its child.
    const nlohmann::json choice = {{"choiceIndex", 0},
                                   {"isCustomFeature", true},
                                   {"level", 1},
                                   {"name", "On"},
                                   {"specialEffectIndex", 0},
                                   {"type", "select"},
                                   {"childTracking", feature}};
    feature = {
        {"charges", 0}, {"name", "Deep"}, {"isCustom", true}, {"isFeat", false}, {"selections", {choice}}};
  }
  auto character = requiredStdCharacter();
  character["trackingFeatures"] = {feature};
  const auto result = record::decodeFile<DnDImportSTDCharacter>(character.dump());
  ASSERT_FALSE(result.ok());
  // The loop follows the constant but this text states 32, so a changed limit needs a change here
  // too.
  EXPECT_NE(result.error().message.find("deeper than 32 levels"), std::string::npos)
      << result.error().message;
}

} // namespace
