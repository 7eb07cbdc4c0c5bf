/*
 * Checks the character proficiency, resistance and condition records against their JSON form, in
 * both directions. Filled records must survive a round trip, members left out must stay out, and
 * faulty files must be refused with the path of the first key that fails. The two helpers that
 * make faulty files start from an encoded default record and change one key, so the refusal can
 * only come from that key. A last test ties the flag keys to the rules enumerations.
 */
#include "app/content-codec/testing/record_expectations.h"
#include "app/content-file/records/dnd_import_digital_armor_proficiencies.h"
#include "app/content-file/records/dnd_import_digital_conditions.h"
#include "app/content-file/records/dnd_import_digital_language_proficiencies.h"
#include "app/content-file/records/dnd_import_digital_resistances.h"
#include "app/content-file/records/dnd_import_digital_tool_proficiencies.h"
#include "app/content-file/records/dnd_import_digital_weapon_proficiencies.h"
#include "app/content-file/records/flag_set.h"
#include "framework/rules/dnd_conditions.h"
#include "framework/rules/dnd_damage_types.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace {

using namespace velmora;
using record::testing::expectRefused;
using record::testing::expectRoundTrip;
using Items = std::vector<DnDImportProficiencyObject>;

// The fields are isCustom, name and type. The second item has an empty type, which must read back
// as an empty text.
const Items items = {{false, "Longsword", "weapon"}, {true, "Moon Blade", ""}};

TEST(CharacterProficiencyRecords, EveryRecordFilledWithEveryFieldReadsBackEqual) {
  expectRoundTrip(DnDImportDigitalWeaponProficiencies{true, false, true, false, true, items});
  expectRoundTrip(DnDImportDigitalArmorProficiencies{true, true, false, true, items});
  expectRoundTrip(DnDImportDigitalToolProficiencies{items});
  // An empty list is still a present member and has to read back as one, unlike the missing list
  // in the next test.
  expectRoundTrip(DnDImportDigitalLanguageProficiencies{Items{}});
  expectRoundTrip(DnDImportDigitalResistances{true, false, true, false, true, false, true, true, false, true,
                                              false, true, false, true});
  DnDImportDigitalConditions conditions;
  // ablaze, madness and stressed may be missing from a file. Setting two of them to false checks
  // that a stored false is kept as a value.
  conditions.ablaze = false;
  conditions.asleep = conditions.prone = conditions.diseased = true;
  conditions.madness = true;
  conditions.stressed = false;
  expectRoundTrip(conditions);
}

TEST(CharacterProficiencyRecords, OptionalMembersMayBeMissingAndStayMissing) {
  const auto weapons = record::decodeFile<DnDImportDigitalWeaponProficiencies>(
      R"({"simpleMelee": true, "simpleRanged": false, "martialMelee": false, "martialRanged": null,
          "firearmRanged": null})");
  EXPECT_FALSE(weapons.ok()) << "a required flag may not be null";

  const auto plain = record::decodeFile<DnDImportDigitalWeaponProficiencies>(
      R"({"simpleMelee": true, "simpleRanged": false, "martialMelee": false, "martialRanged": false})");
  ASSERT_TRUE(plain.ok()) << plain.error().message;
  // The whole object is compared, so a missing firearmRanged or equipment written back as null,
  // false or an empty list would fail.
  EXPECT_EQ(
      record::encode(*plain),
      nlohmann::json::parse(
          R"({"simpleMelee": true, "simpleRanged": false, "martialMelee": false, "martialRanged": false})"));

  const auto tools = record::decodeFile<DnDImportDigitalToolProficiencies>("{}");
  ASSERT_TRUE(tools.ok());
  EXPECT_FALSE(tools->proficiencies);
  EXPECT_EQ(record::encodeFile(*tools), "{}");

  // The file holds the sixteen required conditions and leaves out ablaze, madness and stressed,
  // which must then not read as set.
  const auto conditions = record::decodeFile<DnDImportDigitalConditions>(
      R"({"asleep": false, "blinded": true, "charmed": false, "deafened": false, "frightened": false,
          "grappled": false, "incapacitated": false, "invisible": false, "paralyzed": false,
          "petrified": false, "poisoned": false, "prone": false, "restrained": false, "stunned": false,
          "unconscious": false, "diseased": false})");
  ASSERT_TRUE(conditions.ok()) << conditions.error().message;
  EXPECT_FALSE(conditions->ablaze || conditions->madness || conditions->stressed);
  EXPECT_TRUE(conditions->blinded);
}

std::string resistancesWithout(const std::string& missing) {
  nlohmann::json json = record::encode(DnDImportDigitalResistances{});
  json.erase(missing);
  return json.dump();
}

// A discarded value asks for the key to be erased. Null could not serve as that sign, because it
// is a value a file can really hold.
std::string conditionsWith(const std::string& key, const nlohmann::json& value) {
  nlohmann::json json = record::encode(DnDImportDigitalConditions{});
  if (value.is_discarded())
    json.erase(key);
  else
    json[key] = value;
  return json.dump();
}

TEST(CharacterProficiencyRecords, BadFilesAreRefusedAtTheFirstFailingKey) {
  const nlohmann::json gone = nlohmann::json::value_t::discarded;
  expectRefused<DnDImportDigitalResistances>(resistancesWithout("physical"), "physical");
  expectRefused<DnDImportDigitalResistances>(resistancesWithout("acid"), "acid");
  expectRefused<DnDImportDigitalConditions>(conditionsWith("asleep", gone), "asleep");
  expectRefused<DnDImportDigitalConditions>(conditionsWith("diseased", 1), "diseased");
  // Being optional excuses a missing key only; a value of the wrong type is still refused.
  expectRefused<DnDImportDigitalConditions>(conditionsWith("madness", "yes"), "madness");
  // List positions in the path count from 0: the second item, "Hide", lacks its type, hence
  // equipment[1].type.
  expectRefused<DnDImportDigitalArmorProficiencies>(
      R"({"light": true, "medium": true, "heavy": true, "shield": true,
          "equipment": [{"isCustom": false, "name": "Plate", "type": "armor"}, {"isCustom": false, "name": "Hide"}]})",
      "equipment[1].type");
  expectRefused<DnDImportDigitalToolProficiencies>(R"({"proficiencies": {"isCustom": true}})",
                                                   "proficiencies");
  // The number 0 is not taken as false.
  expectRefused<DnDImportDigitalLanguageProficiencies>(
      R"({"proficiencies": [{"isCustom": 0, "name": "Elvish", "type": "language"}]})",
      "proficiencies[0].isCustom");
  // Three required flags are missing here; the refusal names simpleRanged, the first of them in
  // the record's order.
  expectRefused<DnDImportDigitalWeaponProficiencies>(R"({"simpleMelee": true})", "simpleRanged");
}

// The keys are the raw values of the rules cases they stand for; a misspelt key would silently
// lose that flag on every character that passes through.
template <class Enumeration, class Record>
void expectEveryKeyNamesACase() {
  std::array<bool, record::flagCount<Record>> flags;
  flags.fill(true);
  const nlohmann::json json = record::encode(record::recordOfFlags<Record>(flags));
  // The loop below visits only keys that were written, so this count is what reveals one that was
  // left out or shared by two flags.
  ASSERT_EQ(json.size(), record::flagCount<Record>);
  for (const auto& [key, value] : json.items())
    EXPECT_TRUE(Enumeration::fromRawValue(key).has_value()) << key;
}

// The check runs from key to rules case only; a rules case that has no flag in the record goes
// unnoticed.
TEST(CharacterProficiencyRecords, FlagKeysAreTheRawValuesOfTheirRulesCases) {
  expectEveryKeyNamesACase<quorin::DnDDamageTypes, DnDImportDigitalResistances>();
  expectEveryKeyNamesACase<quorin::DnDConditions, DnDImportDigitalConditions>();
}

} // namespace
