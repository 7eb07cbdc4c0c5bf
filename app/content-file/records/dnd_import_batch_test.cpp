/*
 * Checks the batch record from both sides: a filled batch has to come back equal after encoding
 * and decoding, and damaged texts have to be refused at a known key. Both tests start from one
 * smallest valid batch, which the first fills through the struct and the second damages by
 * replacing a piece of its text.
 */
#include "app/content-file/records/dnd_import_batch.h"

#include "app/content-codec/codec.h"
#include "app/content-codec/testing/record_expectations.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace velmora;
using velmora::record::testing::expectRefused;
using velmora::record::testing::expectRoundTrip;

// The eleven required keys with empty lists. The text has no spaces and ends with backgrounds
// because the refusal cases search for exact pieces of it and add further keys after that last
// one.
constexpr const char* emptyBatch =
    R"({"spells":[],"weapons":[],"armor":[],"items":[],"selectionGroup":[],"feats":[],"classes":[],)"
    R"("subclasses":[],"races":[],"subraces":[],"backgrounds":[]})";

DnDImportCustomDeity seaMother() {
  return {.alignment = "Neutral Good",
          .color = 3,
          .domains = {"Tempest", "Life"},
          .godOf = {"Tides"},
          .isGoddess = true,
          .isRuler = false,
          .symbol = "A shell",
          .symbolIcon = platform::foundation::Data{0x01, 0x02, 0x03},
          .name = "Sea Mother",
          .pantheon = "Coast",
          .additionalInfo = "",
          .source = DnDImportSource{.book = "", .page = 2, .customName = "Tide Book"},
          .tags = "Sea"};
}

TEST(BatchRecord, EveryListSurvivesTheFileAndAbsentStaysApartFromEmpty) {
  DnDImportBatch batch = record::decode<DnDImportBatch>(nlohmann::json::parse(emptyBatch));
  DnDImportWeapon whip;
  whip.name = "Whip";
  batch.weapons = {whip};
  batch.selectionGroup = {DnDImportSelectionGroup{.name = "Styles", .items = {{.name = "Archery"}}}};
  DnDImportCustomFeature alert;
  alert.type = "feat";
  alert.name = "Alert";
  batch.feats = {alert};
  DnDImportSTDCharacter mira;
  mira.nickname = "Mira";
  mira.age = 31;
  batch.standardCharacters = std::vector{mira};
  // Present but empty, so it adds 0 to the count. The element type is spelled out because empty
  // braces give the compiler nothing to deduce it from.
  batch.customCharacters = std::vector<DnDImportCustomCharacter>{};
  batch.languages = std::vector{DnDImportCustomLanguage{"Brine", "", std::nullopt, false, std::nullopt}};
  batch.invocations = std::vector{DnDImportCustomEldritchInvocation{.name = "Sea Sight"}};
  batch.magicItems = std::vector{DnDImportCustomMagicItem{.name = "Shell Horn", .properties = {}}};
  batch.deities = std::vector{seaMother()};
  DnDImportCustomMonster crab;
  crab.name = "Reef Crab";
  batch.monsters = std::vector{crab};
  batch.simpleTexts = std::vector<DnDImportSimpleTextDMTile>{};
  expectRoundTrip(batch);
  expectRoundTrip(seaMother());
  // One each from weapons, selectionGroup, feats, standardCharacters, languages, invocations,
  // magicItems, deities and monsters; the item inside the group is not counted.
  EXPECT_EQ(batch.totalCount(), 9u);

  const auto written = record::encode(batch);
  EXPECT_EQ(written["simpleTexts"], nlohmann::json::array()) << "an empty optional list is written";
  EXPECT_FALSE(written.contains("rollTables")) << "an absent one is not";
  EXPECT_EQ(record::encode(record::decode<DnDImportBatch>(nlohmann::json::parse(emptyBatch))),
            nlohmann::json::parse(emptyBatch));
}

TEST(BatchRecord, BadBatchesAreRefusedAtTheirFirstFailingKey) {
  const struct {
    const char* replace;
    const char* with;
    // Path of the expected refusal, with list positions from 0. A value of the wrong kind is named
    // itself, as standardCharacters[0] for 3, while a key missing inside it is added to the path.
    const char* failingKey;
  } cases[] = {
      {R"("spells":[],)", "", "spells"},
      {R"("backgrounds":[])", R"("backgrounds":null)", "backgrounds"},
      {R"("feats":[])", R"("feats":{})", "feats"},
      {R"("feats":[])", R"("feats":[{"name":"Alert"}])", "feats[0].type"},
      {R"("selectionGroup":[])", R"("selectionGroup":[{"name":"S"}])", "selectionGroup[0].items"},
      {R"("backgrounds":[])", R"("backgrounds":[],"deities":[{"name":"Sea"}])", "deities[0].alignment"},
      {R"("backgrounds":[])", R"("backgrounds":[],"monsters":[{"name":"Crab","monsterDescription":1}])",
       "monsters[0].monsterDescription"},
      {R"("backgrounds":[])", R"("backgrounds":[],"standardCharacters":[3])", "standardCharacters[0]"},
      // Characters are read as character records, not carried as any object.
      {R"("backgrounds":[])", R"("backgrounds":[],"standardCharacters":[{}])", "standardCharacters[0].str"},
      {R"("backgrounds":[])", R"("backgrounds":[],"standardCharacters":[{"str":"strong","junk":true}])",
       "standardCharacters[0].str"},
      {R"("backgrounds":[])", R"("backgrounds":[],"customCharacters":[{}])",
       "customCharacters[0].additionalFeatures1"},
      {R"("backgrounds":[])", R"("backgrounds":[],"rollTables":[{}])", "rollTables[0].name"},
  };
  for (const auto& c : cases) {
    std::string text = emptyBatch;
    // Replaces the first match only. A piece not found in emptyBatch gives npos, on which replace
    // throws std::out_of_range, so the cases have to follow that text exactly.
    text.replace(text.find(c.replace), std::string(c.replace).size(), c.with);
    expectRefused<DnDImportBatch>(text, c.failingKey);
  }
}

} // namespace
