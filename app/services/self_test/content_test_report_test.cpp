/*
 * Checks the self-test in two halves: hand-filled findings are turned into lines, and small scoped
 * stores are gathered into findings. Where the whole path is run, findings become lines, the lines
 * become one report, and the failed lines are held against the known differences. Texts are
 * compared with their icons and line breaks, so a change of wording in the report shows up here.
 * Tests that gather make their ScopedStore first, because findContentTestFindings is given no
 * store.
 */
#include "app/services/self_test/content_test_report.h"

#include "app/store/testing/scoped_store.h"
#include "app/universal/features/testing/stored_features.h"
#include "app/universal/object/testing/object_kind_fixtures.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velmora {
namespace {

using testing::ScopedStore;
using testing::storeNamed;
using Lines = std::vector<std::string>;

// One line per ContentCount in the order of that enum, since the tests compare whole lists and
// also index into this one. The second number of a line is the expected count, so a change to an
// expected count must be made here too.
const Lines kEmptyCounts{"❌ Spell count mismatch (0 vs 223)",    "❌ Fighting Styles count mismatch (0 vs 8)",
                         "❌ Armor count mismatch (0 vs 1)",      "❌ Metamagic count mismatch (0 vs 4)",
                         "❌ Pact Boons count mismatch (0 vs 2)", "❌ Invocation count mismatch (0 vs 22)",
                         "❌ Feat count mismatch (0 vs 141)",     "❌ Magic Item count mismatch (0 vs 223)",
                         "❌ Weapon count mismatch (0 vs 19)"};

// The head is taken by value, so a braced list can be passed and then grown in place.
Lines concatenated(Lines head, const Lines& tail) {
  head.insert(head.end(), tail.begin(), tail.end());
  return head;
}

TEST(ContentSelfTest, LinesFollowTheFindings) {
  // Default findings have empty lists and zero counts: the two list checks pass while all nine
  // counts fail.
  ContentTestFindings nothing;
  EXPECT_EQ(contentTestLines(nothing),
            concatenated({"✅ Unsourced Objects", "✅ Unparented Features"}, kEmptyCounts));

  ContentTestFindings found;
  found.unsourced = {"A (Class)", "B (Feature/Feat)"};
  found.unparentedFeatures = {"Storm Call"};
  // The numbers stand in ContentCount order. Only the first differs from its expected count, 220
  // spells against 223, so both the mismatch form and the passing form of a count line are
  // covered.
  found.counts = {220, 8, 1, 4, 2, 22, 141, 223, 19};
  found.failedFixtures = {"❌ Couldn't find test for Alchemist"};
  // Names are joined with a comma and a space after their count, and a fixture text is passed on
  // unchanged as the last line.
  EXPECT_EQ(contentTestLines(found),
            (Lines{"❌ Unsourced Objects (2\r\nnames : A (Class), B (Feature/Feat)",
                   "❌ Unparented Features (1\r\nnames : Storm Call", "❌ Spell count mismatch (220 vs 223)",
                   "✅ Fighting Styles Count (8)", "✅ Armor Count (1)", "✅ Metamagic Count (4)",
                   "✅ Pact Boons Count (2)", "✅ Invocation Count (22)", "✅ Feat Count (141)",
                   "✅ Magic Item Count (223)", "✅ Weapon Count (19)", "❌ Couldn't find test for Alchemist"}));
}

// The self-test over the program's own content: a store with none of the makers' home-made content
// differs only in the nine counts, each for the known reason.
TEST(ContentSelfTest, AStoreWithoutHomeMadeContentShowsOnlyTheKnownDifferences) {
  ScopedStore store;
  // The report and the lines come from two separate gatherings of the same store; they can agree
  // because gathering changes nothing in it.
  const std::string report = runContentCountTests();
  const Lines lines = contentTestLines(findContentTestFindings());
  EXPECT_EQ(lines, concatenated({"✅ Unsourced Objects", "✅ Unparented Features"}, kEmptyCounts));
  // Lines are separated by two line breaks, with none after the last line.
  EXPECT_EQ(report, "✅ Unsourced Objects\r\n\r\n✅ Unparented Features\r\n\r\n" + kEmptyCounts.front() +
                        "\r\n\r\n" + kEmptyCounts[1] + "\r\n\r\n" + kEmptyCounts[2] + "\r\n\r\n" +
                        kEmptyCounts[3] + "\r\n\r\n" + kEmptyCounts[4] + "\r\n\r\n" + kEmptyCounts[5] +
                        "\r\n\r\n" + kEmptyCounts[6] + "\r\n\r\n" + kEmptyCounts[7] + "\r\n\r\n" +
                        kEmptyCounts[8]);
  EXPECT_TRUE(unexplainedContentFailures(lines).empty());
  EXPECT_EQ(knownContentDifferences().size(), 9u);
}

TEST(ContentSelfTest, OnlyTheKnownLinesAreExplained) {
  // A difference is known by its whole text, numbers included. Zero feats against 141 is
  // explained, but 3 against 141 is not, so a partly filled store still counts as a failure. The
  // passing line is left out because only failed lines are considered.
  EXPECT_EQ(
      unexplainedContentFailures({"✅ Feat Count (141)", "❌ Feat count mismatch (0 vs 141)",
                                  "❌ Feat count mismatch (3 vs 141)", "❌ Couldn't find test for Alchemist"}),
      (Lines{"❌ Feat count mismatch (3 vs 141)", "❌ Couldn't find test for Alchemist"}));
}

TEST(ContentSelfTest, HomeMadeObjectsAreComparedWithTheFixtureTheirNameFinds) {
  ScopedStore store;
  storeNamed<CustomPClass>(store, "artificer"); // found whatever its letter case
  storeNamed<CustomPSubclass>(store, "Alchemist");
  storeNamed<CustomPBackground>(store, "Anthropologist");
  const ContentTestFindings findings = findContentTestFindings();
  // Asserted rather than expected, because the lines below index into the list. The order is
  // class, subclass, background.
  ASSERT_EQ(findings.failedFixtures.size(), 3u);
  // Only the start is compared, which leaves the further details of the fixture open. The heading
  // keeps the stored spelling "artificer" while the next line says "Artificer", so a fixture was
  // found despite the letter case.
  EXPECT_TRUE(
      findings.failedFixtures[0].starts_with("❌ artificer Errors\r\n❌ Feature count incorrect : Artificer"))
      << findings.failedFixtures[0];
  EXPECT_EQ(findings.failedFixtures[1], "❌ Couldn't find test for Alchemist");
  EXPECT_EQ(findings.failedFixtures[2], "❌ Couldn't find test for Anthropologist");
  // Objects made with storeNamed carry a source, so a failed fixture does not also make them
  // unsourced.
  EXPECT_TRUE(findings.unsourced.empty());
}

TEST(ContentSelfTest, ObjectsWithoutASourceAreNamedWithTheirKind) {
  ScopedStore store;
  // Inserted straight into the context instead of through storeNamed, so that it gets a name but
  // no source.
  auto* unsourced = store.context().insert<CustomPClass>();
  ASSERT_TRUE(unsourced->setName("A").ok());
  auto* feat = testing::insertFeature("B", "feat");
  ASSERT_NE(feat, nullptr);
  // The counterexample: this class has a source and must stay out of the list.
  storeNamed<CustomPClass>(store, "Sourced");
  const ContentTestFindings findings = findContentTestFindings();
  // A class is labelled by its kind alone, a feature by its kind and its own type.
  EXPECT_EQ(findings.unsourced, (Lines{"A (Class)", "B (Feature/Feat)"}));
  // A missing source does not keep a feat out of its count.
  EXPECT_EQ(findings.counts[static_cast<std::size_t>(ContentCount::feats)], 1);
}

TEST(ContentSelfTest, OnlyHomeMadeLeveledAndNoLevelFeaturesCanBeUnparented) {
  ScopedStore store;
  // None of the six features is linked to anything, so their type alone decides which are
  // reported.
  for (const auto& [name, type] :
       std::vector<std::pair<std::string, std::string>>{{"Storm Call", "leveledFeature"},
                                                        {"Quiet Step", "noLevelFeature"},
                                                        {"Keen Mind", "feat"},
                                                        {"Twin Blades", "fightingStyle"},
                                                        {"Far Spell", "metamagicAugment"},
                                                        {"Pact of Ash", "pactBoon"}})
    testing::insertFeature(name, type, 3);
  const ContentTestFindings findings = findContentTestFindings();
  // Storm Call is stored first but expected last, so the list does not follow the order of
  // insertion.
  EXPECT_EQ(findings.unparentedFeatures, (Lines{"Quiet Step", "Storm Call"}));
}

} // namespace
} // namespace velmora
