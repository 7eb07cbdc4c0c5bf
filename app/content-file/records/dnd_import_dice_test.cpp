/*
 * Pins down the JSON form of dice, source, ability score, saving throw and skill records. Most
 * tests encode a record and compare the JSON, send it through a round trip, or feed in broken JSON
 * and expect a refusal that names the offending key. The source test works on a stored object and
 * therefore opens a ScopedStore first; the others build their values in memory.
 */
#include "app/content-file/records/dnd_import_dice.h"
#include "app/store/velmora_model.h"

#include "app/content-codec/codec.h"
#include "app/content-codec/testing/record_expectations.h"
#include "app/content-file/records/dnd_import_ability_scores.h"
#include "app/content-file/records/dnd_import_custom_saving_throws.h"
#include "app/content-file/records/dnd_import_custom_skills.h"
#include "app/content-file/records/dnd_import_source.h"
#include "app/store/testing/scoped_store.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

using nlohmann::json;
using quorin::DnDDamageTypes;
using quorin::DnDStats;
using quorin::VLDice;
using quorin::VLDiceRoll;
using record::encode;
using record::testing::expectRefused;
using record::testing::expectRoundTrip;

// A 2d6 roll with every optional value absent, including the list of abilities, so a test can see
// what is written regardless.
std::shared_ptr<VLDiceRoll> bareRoll(DnDDamageTypes type) {
  return std::make_shared<VLDiceRoll>(std::make_shared<VLDice>(2, 6), type, std::nullopt, std::nullopt,
                                      std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt,
                                      std::nullopt, std::nullopt, std::nullopt);
}

// Sets every value. The four levels are all different (spell 3, character 5, slot 4, class 7), so
// mixing up two of them in the conversion changes the written JSON. The abilities are deliberately
// listed out of key order.
std::shared_ptr<VLDiceRoll> fullRoll() {
  return std::make_shared<VLDiceRoll>(std::make_shared<VLDice>(3, 8, -2), DnDDamageTypes::necrotic, 3, 5, 4,
                                      7, true, false, true, false, 11,
                                      std::vector<DnDStats>{DnDStats::wisdom, DnDStats::strength});
}

TEST(DnDImportDice, WritesOnlyWhatTheRollHasButAlwaysTheDamageTypeAndAbilities) {
  struct Case {
    const char* name;
    std::shared_ptr<VLDiceRoll> roll;
    json written;
  };
  // An empty ability list differs from the absent one in bareRoll, yet both must be written as an
  // empty mods object.
  auto emptyMods = bareRoll(DnDDamageTypes::fire);
  emptyMods->mods = std::vector<DnDStats>{};
  const std::vector<Case> cases = {
      {"bare",
       bareRoll(DnDDamageTypes::none),
       {{"num", 2}, {"type", 6}, {"damageType", "None"}, {"mods", json::object()}}},
      {"no abilities",
       emptyMods,
       {{"num", 2}, {"type", 6}, {"damageType", "Fire"}, {"mods", json::object()}}},
      {"every field",
       fullRoll(),
       {{"num", 3},
        {"type", 8},
        {"base", -2},
        {"damageType", "Necrotic"},
        {"proficiency", true},
        {"halfMod", false},
        {"expertise", true},
        {"spellAttackBonus", false},
        {"mods", {{"strength", true}, {"wisdom", true}}},
        {"colorIndex", 11},
        {"level", 5},
        {"classLevel", 7},
        {"slotLevel", 4},
        {"spellLevel", 3}}},
  };
  // Whole JSON objects are compared, so a key written for an absent value fails the case just as a
  // missing key does.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(encode(DnDImportDice::fromDiceRoll(*c.roll)), c.written);
  }
}

TEST(DnDImportDice, ReadsBackIntoTheSameRoll) {
  const auto record = DnDImportDice::fromDiceRoll(*fullRoll());
  expectRoundTrip(record);
  const auto roll = record.toDiceRoll();
  // The abilities come back in key order, strength first.
  EXPECT_EQ(roll->mods, (std::vector<DnDStats>{DnDStats::strength, DnDStats::wisdom}));
  EXPECT_EQ(roll->type, DnDDamageTypes::necrotic);
  // Compares records instead of rolls, because the roll's abilities have changed order: wisdom,
  // strength went in and strength, wisdom came out. The record keeps one flag per ability and so
  // has no order to lose.
  EXPECT_TRUE(record::equal(DnDImportDice::fromDiceRoll(*roll), record));
}

TEST(DnDImportDice, MatchesTheDamageTypeIgnoringCase) {
  struct Case {
    std::optional<std::string> text;
    DnDDamageTypes type;
  };
  // Letter case does not matter, while an unknown word, an empty text and an absent one all give
  // none.
  const std::vector<Case> cases = {
      {"FIRE", DnDDamageTypes::fire}, {"Fire", DnDDamageTypes::fire},       {"Blaze", DnDDamageTypes::none},
      {"", DnDDamageTypes::none},     {std::nullopt, DnDDamageTypes::none},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text.value_or("(absent)"));
    const DnDImportDice record{.num = 1, .type = 4, .damageType = c.text};
    EXPECT_EQ(record.toDiceRoll()->type, c.type);
  }
}

TEST(DnDImportDice, DiceWithoutFacesOrWithANegativeCountRollOnlyTheirBase) {
  struct Case {
    std::int64_t num;
    std::int64_t type;
  };
  // The smallest 64-bit integer is included because it has no positive counterpart, so code that
  // negated the count would overflow.
  for (const auto& c :
       std::vector<Case>{{3, 0}, {3, -4}, {-2, 6}, {std::numeric_limits<std::int64_t>::min(), 6}}) {
    SCOPED_TRACE(std::to_string(c.num) + "d" + std::to_string(c.type));
    // Goes through JSON text to show that decoding accepts these counts and faces; the roll is
    // what copes with them. For 3d0 with base 2, both the normal and the critical result are 2.
    const auto file = R"({"num": )" + std::to_string(c.num) + R"(, "type": )" + std::to_string(c.type) +
                      R"(, "base": 2, "mods": {}})";
    const auto record = record::decodeFile<DnDImportDice>(file);
    ASSERT_TRUE(record.ok()) << record.error().message;
    const auto roll = record->toDiceRoll();
    EXPECT_EQ(roll->dice->roll(), 2);
    EXPECT_EQ(roll->dice->critical(), 2);
    // The empty mods object reads back as a list that is present but empty, not as an absent one.
    EXPECT_TRUE(roll->mods && roll->mods->empty());
  }
}

TEST(DnDImportDice, RefusesRecordsWithoutCountFacesOrAbilities) {
  // Each record lacks a single required key, so the refusal can only be about that key.
  expectRefused<DnDImportDice>(R"({"type": 6, "mods": {}})", "num");
  expectRefused<DnDImportDice>(R"({"num": 1, "mods": {}})", "type");
  expectRefused<DnDImportDice>(R"({"num": 1, "type": 6})", "mods");
  // Text is not accepted for a flag, and the reported key is the full path into the nested object.
  expectRefused<DnDImportDice>(R"({"num": 1, "type": 6, "mods": {"wisdom": "true"}})", "mods.wisdom");
  // A fraction is refused instead of being rounded.
  expectRefused<DnDImportDice>(R"({"num": 1, "type": 6.5, "mods": {}})", "type");
  // 1e20 is a whole number but lies beyond the 64-bit limit of about 9.2e18.
  expectRefused<DnDImportDice>(R"({"num": 1e20, "type": 6, "mods": {}})", "num");
}

TEST(DnDImportSource, WritesTheStoredFieldsAndLeavesOutTheNoPageValue) {
  testing::ScopedStore store;
  auto* stored = store.context().insert<VLCDSource>();
  EXPECT_TRUE(stored->setBook(std::string("Player's Handbook")).ok());
  EXPECT_TRUE(stored->setPage(quorin::VLSource::kNoStoredPage).ok());
  EXPECT_TRUE(stored->setSourceType(std::string("canon")).ok());
  // The page was set to kNoStoredPage and must not appear; the custom name, link and original flag
  // were never set and are left out as well.
  EXPECT_EQ(encode(*DnDImportSource::fromStored(stored)),
            (json{{"book", "Player's Handbook"}, {"sourceType", "canon"}}));

  // Continues with the same stored object, so book and source type keep their values while the
  // remaining fields are filled in.
  EXPECT_TRUE(stored->setPage(12).ok());
  EXPECT_TRUE(stored->setIsQuorinOriginal(true).ok());
  EXPECT_TRUE(stored->setCustomName(std::string("Tavern notes")).ok());
  EXPECT_TRUE(stored->setLink(std::string("https://example.org")).ok());
  const auto record = DnDImportSource::fromStored(stored);
  EXPECT_EQ(encode(*record), (json{{"book", "Player's Handbook"},
                                   {"page", 12},
                                   {"customName", "Tavern notes"},
                                   {"link", "https://example.org"},
                                   {"isQuorinOriginal", true},
                                   {"sourceType", "canon"}}));
  expectRoundTrip(*record);
  EXPECT_EQ(DnDImportSource::fromStored(nullptr), std::nullopt);
}

TEST(DnDImportSource, ReadsBooksAndKindsLenientlyAndAPageOfZeroAsNone) {
  // The leading space and the lower-case letters must not stop the book from matching.
  const DnDImportSource record{.book = " player's handbook", .page = 0, .sourceType = "HOMEBREW"};
  const auto source = record.toSource();
  EXPECT_EQ(source->book, quorin::DnDBooks::playersHandbook);
  EXPECT_EQ(source->page, std::nullopt);
  EXPECT_EQ(source->sourceType, quorin::DnDSourceType::homebrew);

  // An unknown book or kind is dropped by itself: the conversion still succeeds and page 7
  // survives.
  const auto unknown = DnDImportSource{.book = "Necronomicon", .page = 7, .sourceType = "rumour"}.toSource();
  EXPECT_EQ(unknown->book, std::nullopt);
  EXPECT_EQ(unknown->page, 7);
  EXPECT_EQ(unknown->sourceType, std::nullopt);

  // No key of a source is required, and a source with nothing in it reads as empty text.
  const auto empty = record::decodeFile<DnDImportSource>("{}");
  ASSERT_TRUE(empty.ok());
  EXPECT_EQ(empty->toSource()->readable(), "");
}

TEST(ScoreRecords, RoundTripAndRefuseMissingKeys) {
  expectRoundTrip(DnDImportAbilityScores{.str = 8, .dex = 14, .con = 12, .int_ = 18, .wis = 10, .chr = 3});
  expectRoundTrip(DnDImportAbilityScores{
      .str = 8, .int_ = 20, .strMod = -1, .dexMod = 0, .conMod = 1, .intMod = 5, .wisMod = 0, .chrMod = -4});
  expectRoundTrip(DnDImportCustomSavingThrows{.stats = {.wisdom = true}, .strMod = "+1", .chrMod = "-2"});
  expectRoundTrip(
      DnDImportCustomSkills{.skills = {.stealth = true}, .acrobaticsVal = "+3", .survivalVal = "0"});
  // The member is int_ because int is a C++ keyword; the key in the file must still be plain int.
  EXPECT_EQ(encode(DnDImportAbilityScores{.int_ = 18})["int"], json(18));

  // Holds every score except int, so the same text serves as a valid record once int is added and
  // as a refused one without it. The modifiers are missing throughout, which is allowed.
  const std::string scores = R"("str": 8, "dex": 14, "con": 12, "wis": 10, "chr": 3)";
  EXPECT_TRUE(record::decodeFile<DnDImportAbilityScores>("{" + scores + R"(, "int": 9})").ok());
  expectRefused<DnDImportAbilityScores>("{" + scores + "}", "int");
  expectRefused<DnDImportAbilityScores>("{" + scores + R"(, "int": 9, "wisMod": "1"})", "wisMod");
  expectRefused<DnDImportCustomSavingThrows>(
      R"({"stats": {}, "strMod": "", "dexMod": "", "conMod": "", "intMod": "", "wisMod": ""})", "chrMod");
  expectRefused<DnDImportCustomSavingThrows>(
      R"({"strMod": "", "dexMod": "", "conMod": "", "intMod": "", "wisMod": "", "chrMod": ""})", "stats");

  // Starting from a complete encoded record and removing one key leaves that key as the only
  // reason for a refusal.
  auto skills = encode(DnDImportCustomSkills{});
  skills.erase("sleightOfHandVal");
  expectRefused<DnDImportCustomSkills>(skills.dump(), "sleightOfHandVal");
  // Encoded afresh because the previous object lacks a key, which could be reported in place of
  // the wrong type tested here. The number 1 does not count as true.
  skills = encode(DnDImportCustomSkills{});
  skills["skills"]["arcana"] = 1;
  expectRefused<DnDImportCustomSkills>(skills.dump(), "skills.arcana");
}

} // namespace
} // namespace velmora
