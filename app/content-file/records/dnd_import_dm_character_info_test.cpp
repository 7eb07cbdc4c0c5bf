/*
 * Checks the campaign character record in both directions. One test fills the record and sends it
 * through encoding and decoding, then decodes a file with only the required keys. The other starts
 * from that same small file, spoils one key at a time and expects a refusal that names the path of
 * the fault.
 */
#include "app/content-file/records/dnd_import_dm_character_info.h"

#include "app/content-codec/testing/record_expectations.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace velmora;
using record::testing::expectRefused;
using record::testing::expectRoundTrip;

// Holds the required keys and no optional one, so removing any top-level key must make it invalid.
constexpr const char* kSmallest =
    R"({"name": "Tor", "level": 1, "multiclasses": [], "race": "Dwarf", "subrace": "",
  "ac": 16, "stats": {"str": 15, "dex": 10, "con": 14, "int": 8, "wis": 12, "chr": 10},
  "inspiration": false, "passivePerception": 11, "initiative": 0, "hp": 12})";

std::string smallestWith(const std::string& key, const nlohmann::json& value) {
  auto json = nlohmann::json::parse(kSmallest);
  // A discarded value serves as the order to remove the key. A JSON null would not do, since it
  // would be stored as a value under the key.
  if (value.is_discarded())
    json.erase(key);
  else
    json[key] = value;
  return json.dump();
}

TEST(DnDImportDMCharacterInfo, EveryFieldReadsBackAndOnlyTheRequiredOnesAreNeeded) {
  DnDImportDMCharacterInfo full;
  full.name = "Mira";
  full.level = 7;
  full.multiclasses = {{"Wizard", 5, "Evocation"}, {"Fighter", 2, std::nullopt}};
  full.race = "Elf";
  full.subrace = "High Elf";
  full.background = "Sage";
  full.ac = 15;
  // Six scores, then their six modifiers in the same order: 8 gives -1, 14 gives 2, 18 gives 4 and
  // 11 gives 0.
  full.stats = {8, 14, 12, 18, 10, 11, -1, 2, 1, 4, 0, 0};
  full.skills = DnDImportSkills{};
  full.skills->arcana = true;
  full.savingThrows = DnDImportStats{};
  full.savingThrows->wisdom = false;
  full.alignment = "Neutral Good";
  full.inspiration = true;
  full.passivePerception = 12;
  full.initiative = -1;
  full.hp = 38;
  full.playerName = "Ana";
  full.spells = {{{"Fireball", "spell", false}}};
  full.equipment = {{{"Staff", "equipment", true}}};
  full.actions = {{{"Swings.", "", "", "Staff", "", std::nullopt, "", 0, "action", std::nullopt}}};
  full.longRestSlots = full.longRestTotalSlots = full.shortRestSlots = full.shortRestTotalSlots =
      std::vector<std::int64_t>(9, 1);
  // Includes a zero byte and the highest byte value, so treating the picture as text would show
  // up.
  full.picture = platform::foundation::Data{0, 255, 7};
  // Present but empty, which must not come back as unset.
  full.additionalNotes = "";
  full.color = 3;
  full.icon = 13;
  expectRoundTrip(full);

  const auto smallest = record::decodeFile<DnDImportDMCharacterInfo>(kSmallest);
  ASSERT_TRUE(smallest.ok()) << smallest.error().message;
  EXPECT_FALSE(smallest->skills || smallest->savingThrows || smallest->spells || smallest->color);
  // Unset members must be left out on writing; a null written for one of them would break this
  // equality.
  EXPECT_EQ(record::encode(*smallest), nlohmann::json::parse(kSmallest));
}

TEST(DnDImportDMCharacterInfo, BadFilesAreRefusedAtTheFirstFailingKey) {
  const nlohmann::json gone = nlohmann::json::value_t::discarded;
  struct Case {
    std::string file;
    std::string failingKey;
  };
  // Numbers are not converted: the text "12", a 1 for a flag, a level of 2.5 and 1e30, far above
  // the 64-bit limit of about 9.2e18, are all refused.
  const Case cases[] = {
      {smallestWith("subrace", gone), "subrace"},
      {smallestWith("hp", "12"), "hp"},
      {smallestWith("inspiration", 1), "inspiration"},
      {smallestWith("stats", nlohmann::json::parse(R"({"str": 1, "dex": 1, "con": 1, "wis": 1, "chr": 1})")),
       "stats.int"},
      {smallestWith("multiclasses", nlohmann::json::parse(R"([{"name": "Bard", "level": 2.5}])")),
       "multiclasses[0].level"},
      {smallestWith("longRestSlots", nlohmann::json::parse(R"([0, 1e30])")), "longRestSlots[1]"},
      {smallestWith("picture", "not base64!"), "picture"},
      {smallestWith("spells", nlohmann::json::parse(R"([{"name": "Light", "type": "spell"}])")),
       "spells[0].isCustom"},
  };
  for (const Case& c : cases)
    expectRefused<DnDImportDMCharacterInfo>(c.file, c.failingKey);
}

} // namespace
