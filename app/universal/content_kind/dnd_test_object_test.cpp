/*
 * Checks the comparison of a content summary with the built-in class fixtures, mostly through the
 * exact text it returns. A helper turns a fixture into a summary that agrees with it. The tests
 * then either compare that summary as it stands or change a few fields first, so every line in the
 * result comes from the change. Because whole texts are compared, the wording of the lines, their
 * order and the CR LF between them are all fixed here.
 */
#include "app/universal/content_kind/dnd_test_object.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using velmora::ContentSummary;
using velmora::DnDTestObject;

/// A summary that holds exactly what the fixture expects.
ContentSummary passing(DnDTestObject object, const std::string& name) {
  // The spell-option and expanded-spell counts are not copied. They keep the summary's defaults,
  // which works while the fixtures expect 0 for both, as a test below requires.
  const DnDTestObject::Fixture& fixture = object.fixture();
  ContentSummary summary;
  summary.name = name;
  summary.featureCount = fixture.featureCount;
  summary.features = fixture.expectedFeatures;
  summary.subCount = static_cast<std::int64_t>(fixture.subItemNames.size());
  summary.subNames = fixture.subItemNames;
  summary.hasSpellTable = fixture.expectsSpellTable;
  // A fixture without a spell list of its own leaves both the names and their count as the summary
  // starts out.
  if (fixture.expectedSpellListNames) {
    summary.customSpellListNames = fixture.expectedSpellListNames;
    // Names and count are separate fields and are compared separately, so both must be filled.
    summary.customSpellListCount = static_cast<std::int64_t>(fixture.expectedSpellListNames->size());
  }
  summary.specialEffectOptionsCount = fixture.specialEffectTotal;
  return summary;
}

// The comma counts here: "ranger, revised" finds its fixture, "Ranger Revised" does not. The
// case's own identifier and a leading space find nothing either.
TEST(DnDTestObject, NamesAreFoundIgnoringLetterCaseOnly) {
  const struct {
    std::optional<std::string> name;
    std::optional<DnDTestObject> found;
  } cases[] = {
      {"Artificer", DnDTestObject::artificer},
      {"artificer", DnDTestObject::artificer},
      {"BLOOD HUNTER", DnDTestObject::bloodHunter},
      {"Mystic", DnDTestObject::mystic},
      {"ranger, revised", DnDTestObject::rangerRevised},
      {"Ranger Revised", std::nullopt},
      {"rangerRevised", std::nullopt},
      {" Mystic", std::nullopt},
      {"Alchemist", std::nullopt},
      {"", std::nullopt},
      {std::nullopt, std::nullopt},
  };
  for (const auto& c : cases)
    EXPECT_EQ(DnDTestObject::matching(c.name), c.found) << c.name.value_or("(none)");
  EXPECT_EQ(DnDTestObject(DnDTestObject::rangerRevised).displayName(), "Ranger, Revised");
  EXPECT_EQ(DnDTestObject(DnDTestObject::bloodHunter).displayName(), "Blood Hunter");
}

TEST(DnDTestObject, FixturesHoldTheirCountsAndFeatures) {
  for (const DnDTestObject object : DnDTestObject::allCases()) {
    SCOPED_TRACE(object.displayName());
    const auto& fixture = object.fixture();
    // The round trip through passing() cannot show a count that disagrees with its list, since it
    // copies both, so they are compared directly here.
    EXPECT_EQ(static_cast<std::size_t>(fixture.featureCount), fixture.expectedFeatures.size());
    EXPECT_EQ(fixture.spellOptionsCount, 0);
    EXPECT_EQ(fixture.expandedSpellCount, 0);
  }
  const auto& artificer = DnDTestObject(DnDTestObject::artificer).fixture();
  ASSERT_TRUE(artificer.expectedSpellListNames);
  EXPECT_EQ(artificer.expectedSpellListNames->size(), 105u);
  // Spell names must match letter for letter, so the kind of apostrophe matters: position 42 has
  // the typographic one, position 87 the plain one.
  EXPECT_EQ(artificer.expectedSpellListNames->at(42), "Tasha\u2019s Caustic Brew");
  EXPECT_EQ(artificer.expectedSpellListNames->at(87), "Leomund's Secret Chest");
  EXPECT_EQ(artificer.expectedSpellListNames->back(), "Wall of Stone");
  EXPECT_FALSE(DnDTestObject(DnDTestObject::rangerRevised).fixture().expectedSpellListNames);
}

TEST(DnDTestObject, AMatchingSummaryPassesWithItsOwnName) {
  for (const DnDTestObject object : DnDTestObject::allCases()) {
    // "Mine" is no fixture's name, which shows that the verdict carries the summary's name.
    const auto [passed, text] = velmora::compareWithFixtureIncludingSubItems(object, passing(object, "Mine"));
    EXPECT_TRUE(passed) << text;
    EXPECT_EQ(text, "✅ Mine Pass");
  }
}

// Each row starts from a passing summary, edits it and lists the lines expected in order. An empty
// list means the edited summary must still pass.
TEST(DnDTestObject, EachDifferenceGivesItsLine) {
  using Edit = void (*)(ContentSummary&);
  const struct {
    const char* what;
    DnDTestObject object;
    // A plain function pointer, so the lambdas in the table can capture nothing.
    Edit edit;
    std::vector<std::string> lines;
  } cases[] = {
      {"one feature more",
       DnDTestObject::artificer,
       [](ContentSummary& s) {
         // Count and list each give a line. The differing length then ends the feature checks, so
         // "Extra" is never named.
         s.featureCount = 12;
         s.features.emplace_back(20, "Extra");
       },
       {"❌ Feature count incorrect : Artificer", "❌ Feature array mismatch : Artificer"}},
      {"the plain apostrophe still matches",
       DnDTestObject::bloodHunter,
       [](ContentSummary& s) { s.features[1].second = "Hunter's Bane"; },
       {}},
      {"punctuation is ignored, letter case is not",
       DnDTestObject::rangerRevised,
       [](ContentSummary& s) {
         s.features[0].second = "Favored Enemy RR";
         // Only this edit gives a line, because letter case is kept when punctuation is dropped.
         // The line quotes the summary's spelling and the fixture's display name.
         s.features[3].second = "rr spellcasting";
       },
       {"❌ Feature incorrect : rr spellcasting (Ranger, Revised)"}},
      {"a feature at another level",
       DnDTestObject::mystic,
       [](ContentSummary& s) { s.features[7].first = 3; },
       {"❌ Feature incorrect : Mystical Recovery (Mystic)"}},
      {"a spell table where none is expected",
       DnDTestObject::mystic,
       [](ContentSummary& s) { s.hasSpellTable = true; },
       {"❌ Spell Table Mismatch : test false vs actual true (Mystic)"}},
      {"no spell table where one is expected",
       DnDTestObject::rangerRevised,
       [](ContentSummary& s) { s.hasSpellTable = false; },
       {"❌ Spell Table Mismatch : test true vs actual false (Ranger, Revised)"}},
      {"one spell short",
       DnDTestObject::artificer,
       [](ContentSummary& s) {
         // Removing position 3 takes out "Booming Blade" and leaves 105 - 1 = 104 names. The names
         // line has a CR LF inside it and comes before the count line.
         s.customSpellListNames->erase(s.customSpellListNames->begin() + 3);
         s.customSpellListCount = 104;
       },
       {"❌ Custom Spell List Names Mismatch (Artificer)\r\nMissing from object: Booming Blade",
        "❌ Custom Spell List Count Mismatch : test 105 vs actual 104 (Artificer)"}},
      {"one spell more",
       DnDTestObject::artificer,
       [](ContentSummary& s) {
         // The opposite direction: a name only the summary has is reported as missing from the
         // test, and the count becomes 105 + 1 = 106.
         s.customSpellListNames->push_back("Wish");
         s.customSpellListCount = 106;
       },
       {"❌ Custom Spell List Names Mismatch (Artificer)\r\nMissing from test: Wish",
        "❌ Custom Spell List Count Mismatch : test 105 vs actual 106 (Artificer)"}},
      {"no spell list",
       DnDTestObject::artificer,
       [](ContentSummary& s) {
         // An absent list and an absent count have wordings of their own, without an actual
         // number.
         s.customSpellListNames.reset();
         s.customSpellListCount.reset();
       },
       {"❌ Custom Spell List Names empty for object: test 105 (Artificer)",
        "❌ Custom Spell List Nil Count : test 105 (Artificer)"}},
      {"spell options and effects",
       DnDTestObject::bloodHunter,
       [](ContentSummary& s) {
         // The spell-options line ends with the fixture's display name, while the other two end
         // with the summary's name, hence "Blood Hunter" once and "Mine" twice.
         s.spellOptionsCount = 2;
         s.specialEffectOptionsCount = 27;
         s.expandedSpellsCount = 3;
       },
       {"❌ Spell Options Count Mismatch : test 0 vs actual 2 (Blood Hunter)",
        "❌ Special Effect Options Count Mismatch : test 28 vs actual 27 (Mine)",
        "❌ Expanded Spells Count Mismatch : test 0 vs actual 3 (Mine)"}},
      {"a subclass missing",
       DnDTestObject::bloodHunter,
       [](ContentSummary& s) {
         // List and count both change, yet a single line is expected.
         s.subNames->pop_back();
         s.subCount = 3;
       },
       {"❌ Subchildren array mismatch : Blood Hunter"}},
      {"a subclass named otherwise",
       DnDTestObject::mystic,
       [](ContentSummary& s) { (*s.subNames)[4] = "Soulknife"; },
       {"❌ Subclass incorrect : Soulknife (6)"}},
      {"no subclass list at all",
       DnDTestObject::rangerRevised,
       [](ContentSummary& s) {
         // An absent list gives the same line as one of the wrong length.
         s.subNames.reset();
         s.subCount.reset();
       },
       {"❌ Subchildren array mismatch : Ranger, Revised"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Built afresh for each row, so no edit carries over into the next.
    ContentSummary summary = passing(c.object, "Mine");
    c.edit(summary);
    const auto [passed, text] = velmora::compareWithFixtureIncludingSubItems(c.object, summary);
    // CR LF goes before each line, so the text does not end with one.
    std::string expected = "✅ Mine Pass";
    if (!c.lines.empty()) {
      expected = "❌ Mine Errors";
      for (const std::string& line : c.lines)
        expected += "\r\n" + line;
    }
    EXPECT_EQ(passed, c.lines.empty());
    EXPECT_EQ(text, expected);
  }
}

TEST(DnDTestObject, WithoutSubItemsTheSubclassesAreNotLookedAt) {
  ContentSummary summary = passing(DnDTestObject::artificer, "Artificer");
  // Only the names are replaced; the count stays as the fixture has it. The same summary passes
  // one comparison and fails the other.
  summary.subNames = std::vector<std::string>{"Someone Else"};
  EXPECT_TRUE(velmora::compareWithFixture(DnDTestObject::artificer, summary).first);
  EXPECT_FALSE(velmora::compareWithFixtureIncludingSubItems(DnDTestObject::artificer, summary).first);
}

} // namespace
