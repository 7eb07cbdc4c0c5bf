/*
 * Checks that a selection group survives writing and reading, that harmless oddities in a file are
 * tolerated, and that bad files are refused at a named key. fullGroup() supplies the filled
 * sample, with reefCrabWithGroups() as the monster inside its first item. The other tests start
 * from raw JSON, which can hold unknown keys and wrong types that the record itself could not
 * express.
 */
#include "app/content-file/records/dnd_import_selection_group.h"

#include "app/content-codec/codec.h"
#include "app/content-codec/testing/record_expectations.h"

#include <gtest/gtest.h>

namespace {

using namespace velmora;
using velmora::record::testing::expectRefused;
using velmora::record::testing::expectRoundTrip;

DnDImportCustomMonster reefCrabWithGroups() {
  DnDImportCustomMonster monster;
  monster.name = "Reef Crab";
  monster.race = "Beast";
  monster.actions = {DnDImportCustomMonsterAction{"Snaps.", "", "", "Claw", "", std::nullopt, "", 0, "action",
                                                  std::nullopt}};
  return monster;
}

// Some texts are set to "" and not left out, since a present empty text and a missing one are
// different values. The second item fills three fields, so the list mixes a full option with a
// sparse one.
DnDImportSelectionGroup fullGroup() {
  DnDImportCustomFeature feature;
  feature.type = "feat";
  feature.name = "Tide Sense";
  feature.level = 4;
  feature.featureDescription = "You feel the pull of the sea.";
  return {
      .name = "Sea Gifts",
      .type = "custom",
      .additionalInformation = "",
      .source = DnDImportSource{.book = "", .page = 3, .customName = "Ashen Codex"},
      .items = {{.name = "Tide Sense",
                 .content = "kept as stored",
                 .type = "feat",
                 .isCustom = true,
                 .customFeatures = feature,
                 .customEldritchInvocations =
                     DnDImportCustomEldritchInvocation{.name = "Sea Sight", .level = 5},
                 .customMonster = reefCrabWithGroups(),
                 .customLanguage = DnDImportCustomLanguage{"Brine", "", std::nullopt, false, std::nullopt}},
                {.name = "Tell a story", .content = "Around the fire.", .type = "simple"}},
      .tags = "Sea#####Gifts"};
}

TEST(SelectionGroupRecord, EveryFieldSurvivesTheFile) {
  expectRoundTrip(fullGroup());
  // An empty list is a valid value for items; a missing or null one is refused in the table below.
  expectRoundTrip(DnDImportSelectionGroup{.name = "Empty", .items = {}});
}

TEST(SelectionGroupRecord, ABareGroupReadsWithNothingOptionalAndWritesOnlyItsTwoKeys) {
  // No field claims "unknown" or "future", and the null color counts as missing. None of them
  // blocks the read, and none comes back when the group is written.
  const auto group = record::decodeFile<DnDImportSelectionGroup>(
      R"({"name": "Styles", "items": [{"name": "Archery", "unknown": 1}], "color": null, "future": [1]})");
  ASSERT_TRUE(group.ok()) << group.error().message;
  EXPECT_FALSE(group->type || group->additionalInformation || group->source || group->tags);
  ASSERT_EQ(group->items.size(), 1u);
  EXPECT_FALSE(group->items[0].type) << "an option without a kind stays in the list";
  // The text is compared exactly: keys come out sorted, so items precedes name although the input
  // had them the other way round.
  EXPECT_EQ(record::encodeFile(*group), R"({"items":[{"name":"Archery"}],"name":"Styles"})");
}

TEST(SelectionGroupRecord, EmptyTextsStayTextsAndLooseKindsAreKeptAsWritten) {
  const auto group = record::decodeFile<DnDImportSelectionGroup>(
      R"({"name": "", "tags": "", "items": [{"name": "A", "content": "", "type": " Fighting Style "}]})");
  ASSERT_TRUE(group.ok()) << group.error().message;
  // An empty optional does not equal "", so this fails for a missing key as well as for a wrong
  // text.
  EXPECT_EQ(group->tags, "");
  EXPECT_EQ(group->items[0].content, "");
  EXPECT_EQ(group->items[0].type, " Fighting Style ");
}

TEST(SelectionGroupRecord, BadFilesAreRefusedAtTheirFirstFailingKey) {
  // Paths join nested keys with dots and count list entries from 0, so a second option without a
  // name is items[1].name. Optional keys are strict about type too: color may be null, as above,
  // but 0 is refused, and the string "3" is no page number.
  const struct {
    const char* json;
    const char* failingKey;
  } cases[] = {
      {R"({"name": "Styles"})", "items"},
      {R"({"name": "Styles", "items": null})", "items"},
      {R"({"items": []})", "name"},
      {R"({"name": "Styles", "items": {}})", "items"},
      {R"({"name": "Styles", "items": [{"name": "Archery", "isCustom": "true"}]})", "items[0].isCustom"},
      {R"({"name": "Styles", "items": [{"name": "A"}, {"type": "simple"}]})", "items[1].name"},
      {R"({"name": "Styles", "items": [{"name": "A", "customFeatures": {"name": "B"}}]})",
       "items[0].customFeatures.type"},
      {R"({"name": "Styles", "items": [{"name": "A", "customMonster": []}]})", "items[0].customMonster"},
      {R"({"name": "Styles", "items": [{"name": "A", "customMonster": {"name": "Crab"}}]})",
       "items[0].customMonster.monsterDescription"},
      {R"({"name": "Styles", "items": [{"name": "A", "customLanguage": {"name": 1}}]})",
       "items[0].customLanguage.name"},
      {R"({"name": "Styles", "items": [{"name": "A", "customEldritchInvocations": {"name": "I"}}]})",
       "items[0].customEldritchInvocations.content"},
      {R"({"name": "Styles", "items": [], "source": {"page": "3"}})", "source.page"},
      {R"({"name": "Styles", "items": [], "icon": 2})", "icon"},
      {R"({"name": "Styles", "items": [], "color": 0})", "color"},
  };
  for (const auto& c : cases)
    expectRefused<DnDImportSelectionGroup>(c.json, c.failingKey);
}

} // namespace
