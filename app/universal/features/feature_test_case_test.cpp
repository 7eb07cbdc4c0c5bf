/*
 * Checks how text finds its test case and which result the table expects for it. One test feeds
 * hand-written names to the lookup, one spot-checks single rows, and the last walks the whole
 * table, tallies it and sends each display name back through the lookup.
 */
#include "app/universal/features/feature_test_case.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

using quorin::DnDSourceType;
using velmora::FeatureTestCase;

// The whole name has to agree once case, surrounding blanks, hyphens, apostrophes and colons are
// set aside. "Grapple" falls one letter short of "grappler", and "Blade Master (UA)" finds nothing
// because the text in brackets is not dropped. Empty text and no text both give nullopt.
TEST(FeatureTestCaseTest, NamesMatchWithoutPunctuationCaseOrBlanks) {
  struct Case {
    std::optional<std::string> name;
    std::optional<FeatureTestCase> expected;
  };
  const std::vector<Case> cases{
      {"Artificer Tool Proficiency", FeatureTestCase::artificerToolProficiency},
      {"  magical tinkering\r\n", FeatureTestCase::magicalTinkering},
      {"Spell-Storing Item", FeatureTestCase::spellStoringItem},
      {"spell storing item", FeatureTestCase::spellStoringItem},
      {"Hunter's Bane", FeatureTestCase::huntersBane},
      {"Hunter\u2019s Bane", FeatureTestCase::huntersBane},
      {"Hunters Bane", FeatureTestCase::huntersBane},
      {"BOON of the night SPIRIT", FeatureTestCase::boonOfTheNightSpirit},
      {"Squire of Solamnia", std::nullopt},
      {"Squire of Solamnia Feat", FeatureTestCase::squireOfSolamniaFeat},
      {"Vigor of the Hill Giant", FeatureTestCase::vigorOfTheHillGiant},
      {"Blade Master (UA)", std::nullopt},
      {"Grappler (Strength 13)", std::nullopt},
      {"grappler", FeatureTestCase::grappler},
      {"Blade: Master", FeatureTestCase::bladeMaster},
      {"Grapple", std::nullopt},
      {"", std::nullopt},
      {std::nullopt, std::nullopt},
  };
  for (const Case& c : cases)
    EXPECT_EQ(FeatureTestCase::matching(c.name), c.expected) << c.name.value_or("<none>");
}

TEST(FeatureTestCaseTest, ExpectedResultsComeFromTheTable) {
  // The pair holds the kind of source, then the count. A count of 0, as for grappler, is a real
  // expectation and not a missing row.
  EXPECT_EQ(FeatureTestCase(FeatureTestCase::bloodMaledict).expectedTestData(),
            std::make_pair(DnDSourceType(DnDSourceType::homebrew), std::int64_t{13}));
  EXPECT_EQ(FeatureTestCase(FeatureTestCase::bladeMaster).expectedTestData(),
            std::make_pair(DnDSourceType(DnDSourceType::unearthedArcana), std::int64_t{1}));
  EXPECT_EQ(FeatureTestCase(FeatureTestCase::infuseItem).expectedTestData(),
            std::make_pair(DnDSourceType(DnDSourceType::canon), std::int64_t{15}));
  EXPECT_EQ(FeatureTestCase(FeatureTestCase::grappler).expectedTestData(),
            std::make_pair(DnDSourceType(DnDSourceType::canon), std::int64_t{0}));
  EXPECT_EQ(FeatureTestCase(FeatureTestCase::alert).displayName(), "Alert");
  EXPECT_EQ(FeatureTestCase(FeatureTestCase::artificerToolProficiency).displayName(),
            "Artificer Tool Proficiency");
  EXPECT_EQ(FeatureTestCase(FeatureTestCase::tough).rawValue(), "tough");
}

// The table's own totals: a row typed with the wrong kind or count changes one of them.
TEST(FeatureTestCaseTest, TheTableHoldsEveryTestedFeatureAndFeat) {
  const std::vector<FeatureTestCase> cases = FeatureTestCase::allCases();
  // ASSERT ends the test on a wrong size, since front() and back() on an empty vector would be
  // undefined behaviour.
  ASSERT_EQ(cases.size(), 163U);
  EXPECT_EQ(cases.front().rawValue(), "artificerToolProficiency");
  EXPECT_EQ(cases.back().rawValue(), "vigorOfTheHillGiant");
  std::map<std::string, int> bySource;
  std::map<std::int64_t, int> byCount;
  for (const FeatureTestCase testCase : cases) {
    const auto [source, count] = testCase.expectedTestData();
    ++bySource[source.rawValue()];
    ++byCount[count];
    // If the lookup treated two display names alike, it could answer only one of their cases, and
    // the other would fail here.
    EXPECT_EQ(FeatureTestCase::matching(testCase.displayName()), testCase) << testCase.rawValue();
  }
  EXPECT_EQ(bySource,
            (std::map<std::string, int>{{DnDSourceType(DnDSourceType::canon).rawValue(), 123},
                                        {DnDSourceType(DnDSourceType::unearthedArcana).rawValue(), 29},
                                        {DnDSourceType(DnDSourceType::homebrew).rawValue(), 11}}));
  // Both tallies add up to the size checked above: 123 + 29 + 11 = 163, and so do these counts.
  // The single rows at 13 and 15 are bloodMaledict and infuseItem.
  EXPECT_EQ(byCount, (std::map<std::int64_t, int>{
                         {0, 39}, {1, 46}, {2, 38}, {3, 22}, {4, 8}, {5, 7}, {6, 1}, {13, 1}, {15, 1}}));
}

} // namespace
