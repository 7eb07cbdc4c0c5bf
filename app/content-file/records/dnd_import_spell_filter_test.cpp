/*
 * Checks that the filter record survives encoding and decoding with lists of unusual lengths, and
 * that a missing key or a value of the wrong kind is refused with the path of the failing key.
 */
#include "app/content-file/records/dnd_import_spell_filter.h"

#include "app/content-codec/testing/record_expectations.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace velmora;
using record::testing::expectRefused;
using record::testing::expectRoundTrip;

DnDImportSpellFilter usualAnswers() {
  // Nineteen damage answers with only the last one set, and 36 alphabetical ones with C (index 2)
  // and 9 (index 35) set, so a shifted or shortened list would not compare equal.
  std::vector<bool> damage(19, false);
  damage.back() = true;
  std::vector<bool> alphabetical(36, false);
  alphabetical[2] = alphabetical[35] = true;
  return {.ritual = true,
          .levelForward = false,
          .alphabeticalForward = true,
          .spellcasters = {"Wizard", "Storm Herald"},
          .sources = {true, false, true, false},
          .schools = {false, false, false, false, true, false, false, false},
          .levels = {true, true, false, false, false, false, false, false, false, true},
          .damage = damage,
          .alphabetical = alphabetical};
}

TEST(DnDImportSpellFilter, AnswersReadBackUnchangedWhateverTheListLengths) {
  expectRoundTrip(usualAnswers());
  DnDImportSpellFilter odd = usualAnswers();
  odd.sources = {};
  // Twelve answers where the filter has ten levels, next to an empty source list: neither length
  // stops the round trip.
  odd.levels = {true, true, true, true, true, true, true, true, true, true, true, true};
  odd.spellcasters = {};
  expectRoundTrip(odd);
  EXPECT_EQ(record::encode(DnDImportSpellFilter{}).size(), 9u) << "every key is written, empty or not";
  const auto back = record::decodeFile<DnDImportSpellFilter>(record::encodeFile(odd));
  ASSERT_TRUE(back.ok());
  EXPECT_EQ(*back, odd);
}

TEST(DnDImportSpellFilter, EveryKeyIsRequiredAndOfItsKind) {
  // Builds one damaged file. A discarded value means "erase the key", because null is itself a
  // value under test and has to reach the file as null.
  const auto with = [](const char* key, const nlohmann::json& value) {
    auto json = record::encode(usualAnswers());
    if (value.is_discarded())
      json.erase(key);
    else
      json[key] = value;
    return json.dump();
  };
  const nlohmann::json gone = nlohmann::json::value_t::discarded;
  struct Case {
    std::string file;
    std::string failingKey;
  };
  const Case cases[] = {
      {with("damage", gone), "damage"},
      {with("ritual", nullptr), "ritual"},
      {with("levelForward", 1), "levelForward"},
      {with("spellcasters", "Wizard"), "spellcasters"},
      {with("spellcasters", {"Wizard", 3}), "spellcasters[1]"},
      {with("sources", {true, 0}), "sources[1]"},
      {with("alphabetical", nullptr), "alphabetical"},
  };
  for (const Case& c : cases)
    expectRefused<DnDImportSpellFilter>(c.file, c.failingKey);

  // An unknown key is ignored on reading, so the record decodes equal to the one without it.
  auto stranger = record::encode(usualAnswers());
  stranger["sortOrder"] = "name";
  EXPECT_EQ(*record::decodeFile<DnDImportSpellFilter>(stranger.dump()), usualAnswers());
}

} // namespace
