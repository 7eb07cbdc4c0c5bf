#include "app/content-file/records/dnd_import_custom_character.h"

#include "app/content-codec/testing/record_expectations.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace velmora;
using record::testing::expectRefused;
using record::testing::expectRoundTrip;

/// The smallest valid character: every required key, none of the optional ones.
nlohmann::json requiredCustomCharacter() {
  return record::encode(DnDImportCustomCharacter{});
}

std::string requiredOnlyWith(const std::string& key, const nlohmann::json& value) {
  auto json = requiredCustomCharacter();
  if (value.is_discarded())
    json.erase(key);
  else
    json[key] = value;
  return json.dump();
}

DnDImportCustomCharacter everyFieldSet() {
  DnDImportCustomCharacter c;
  c.alignment = "Chaotic Neutral";
  c.armorClass = -2;
  c.background = "Smuggler";
  c.chrMod = "+3";
  c.chr = 16;
  c.color1 = 5;
  c.expPointsCustomThreshold = 900;
  c.iconIndex = 13;
  c.intMod = "-1";
  c.quorinClass = "Storm Herald";
  c.proficiencyBonus = 3;
  c.race = "Sea Folk";
  c.wis = 12;
  c.money = {.gold = 12.75, .platnum = 1};
  c.skills.skills.athletics = true;
  c.skills.athleticsVal = "+5";
  c.notes = {{.name = "Debts", .content = "Many.", .color = 2}};
  c.savingThrows.stats.strength = true;
  c.savingThrows.strMod = "+4";
  c.spells = {{.isCustom = false, .name = "Thunderwave"}};
  DnDImportEquipment net;
  net.name = "Net";
  net.quantity = 2;
  c.equipment = {net};
  c.pictureData = platform::foundation::Data{9, 8, 7};
  c.spellSlots.level1E = 1;
  c.carriedWeightBase = 0.25;
  c.settings = DnDImportCharacterSettings{.page = 2};
  c.savedRolls = std::vector<DnDImportSavedRoll>{{.name = "Net"}};
  c.generalNotes = "";
  c.exhaustion = 0;
  c.companion = DnDImporterCompanion{.name = "Gull", .speed = 60};
  c.companions = std::vector<DnDImporterCompanion>{};
  c.weaponProficiencies.emplace().martialMelee = true;
  c.armorProficiencies.emplace().light = true;
  c.toolProficiencies.emplace();
  c.languageProficiencies.emplace().proficiencies =
      std::vector{DnDImportProficiencyObject{true, "Brine", "language"}};
  c.resistances.emplace().lightning = true;
  c.immunities.emplace().thunder = true;
  c.vulnerabilities.emplace();
  c.conditions.emplace().stressed = true;
  c.conditionImmunities.emplace().deafened = true;
  c.size = "small";
  c.sizeCarryingCapacity = "medium";
  c.hasDarkvision = false;
  c.isConcentrating = false;
  c.concentrationSpell = DnDImportEffectsConnector{"Fog Cloud", "spell", true};
  return c;
}

TEST(DnDImportCustomCharacter, EveryFieldReadsBackAndOnlyTheRequiredKeysAreNeeded) {
  const DnDImportCustomCharacter full = everyFieldSet();
  expectRoundTrip(full);
  EXPECT_EQ(record::encode(full).size(), 88u) << "every key is written";
  EXPECT_EQ(record::decodeFile<DnDImportCustomCharacter>(record::encodeFile(full))->carriedWeightBase, 0.25);

  const auto bare = record::decodeFile<DnDImportCustomCharacter>(requiredCustomCharacter().dump());
  ASSERT_TRUE(bare.ok()) << bare.error().message;
  EXPECT_EQ(record::encode(*bare).size(), 66u);
  EXPECT_FALSE(bare->expPointsCustomThreshold || bare->pictureData || bare->companions);

  auto nullsAndStrangers = requiredCustomCharacter();
  for (const char* key : {"expPointsCustomThreshold", "pictureData", "companions", "settings"})
    nullsAndStrangers[key] = nullptr;
  nullsAndStrangers["classIcon"] = 3;
  const auto read = record::decodeFile<DnDImportCustomCharacter>(nullsAndStrangers.dump());
  ASSERT_TRUE(read.ok()) << read.error().message;
  EXPECT_EQ(record::encode(*read), requiredCustomCharacter()) << "no null and no unknown key is written back";
}

TEST(DnDImportCustomCharacter, BadFilesAreRefusedAtTheFirstFailingKey) {
  const nlohmann::json gone = nlohmann::json::value_t::discarded;
  auto thresholdWithoutEyes = requiredCustomCharacter();
  thresholdWithoutEyes["expPointsCustomThreshold"] = 300;
  thresholdWithoutEyes.erase("eyes");
  auto capitalStrength = requiredCustomCharacter();
  capitalStrength["Str"] = 10;
  capitalStrength.erase("str");
  struct Case {
    std::string file;
    std::string failingKey;
  };
  const Case cases[] = {
      {thresholdWithoutEyes.dump(), "eyes"},
      {capitalStrength.dump(), "str"},
      {requiredOnlyWith("successInt", gone), "successInt"},
      {requiredOnlyWith("quorinClass", gone), "quorinClass"},
      {requiredOnlyWith("savingThrows", gone), "savingThrows"},
      {requiredOnlyWith("notes", gone), "notes"},
      {requiredOnlyWith("strMod", 2), "strMod"},
      {requiredOnlyWith("str", "10"), "str"},
      {requiredOnlyWith("age", 12.5), "age"},
      {requiredOnlyWith("inspiration", 0), "inspiration"},
      {requiredOnlyWith("carriedWeightBase", gone), "carriedWeightBase"},
      {requiredOnlyWith("pictureData", "QUJDRA"), "pictureData"},
      {requiredOnlyWith("skills", {{"skills", nlohmann::json::object()}}), "skills.acrobaticsVal"},
      {requiredOnlyWith("companions", nlohmann::json::array({nlohmann::json::object()})),
       "companions[0].name"},
      {requiredOnlyWith("conditions", {{"asleep", "no"}}), "conditions.asleep"},
  };
  for (const Case& c : cases)
    expectRefused<DnDImportCustomCharacter>(c.file, c.failingKey);

  for (const char* list : {"notes", "spells", "equipment"})
    EXPECT_TRUE(
        record::decodeFile<DnDImportCustomCharacter>(requiredOnlyWith(list, nlohmann::json::array())).ok())
        << list;
  // A standard character is not a custom one: it lacks the texts of the modifiers.
  EXPECT_FALSE(record::decodeFile<DnDImportCustomCharacter>(requiredOnlyWith("chrMod", gone)).ok());
}

} // namespace
