/*
 * Checks the shared letter and origin tests on plain values, without a store, and pins the fixed
 * option lists. The lengths matter beyond this test, because the filters compare their counts with
 * literals such as 16, 4 and 36.
 */
#include "app/services/filters/shared_filter_blocks.h"

#include "app/services/filters/filter_option_lists.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velmora {
namespace {

TEST(SharedFilterBlocksTest, TheLetterTestUpperCasesTheFirstCharacterOnly) {
  struct Case {
    const char* name;
    std::vector<std::string> chosen;
    bool passes;
  };
  // An accented É is not folded to E, and a leading quote or bracket is not skipped to reach the
  // letter behind it.
  const std::vector<Case> cases{
      {"aboleth", {"A"}, true},    {"Aboleth", {"A"}, true},     {"Aboleth", {"B"}, false},
      {"7 Heads", {"7"}, true},    {"7 Heads", {"A"}, false},    {"", {"A"}, false},
      {"Éclair", {"E"}, false},    {"\"Quoted\"", {"Q"}, false}, {"(Bracket)", {"B"}, false},
      {"zebra", {"A", "Z"}, true},
  };
  for (const Case& testCase : cases)
    EXPECT_EQ(passesLetter(testCase.name, testCase.chosen), testCase.passes) << testCase.name;
}

TEST(SharedFilterBlocksTest, OriginsOfBuiltInAndHomeMadeContent) {
  using quorin::DnDSourceType;
  EXPECT_EQ(filterOrigin(false, false, nullptr), DnDSourceType::canon);
  // Home-made content without a typed source has no origin, and no origin passes whatever is
  // chosen.
  EXPECT_EQ(filterOrigin(true, false, nullptr), std::nullopt);
  EXPECT_EQ(filterOrigin(true, true, nullptr), std::nullopt);
  EXPECT_TRUE(passesOrigin(std::nullopt, {DnDSourceType::quorin}));
  EXPECT_FALSE(passesOrigin(DnDSourceType::canon, {DnDSourceType::quorin}));
  EXPECT_TRUE(passesOrigin(DnDSourceType::canon, {DnDSourceType::quorin, DnDSourceType::canon}));
}

TEST(SharedFilterBlocksTest, OptionListsHaveTheirFixedLengthsAndEnds) {
  EXPECT_EQ(filterCompendiumTypes().size(), 16U);
  EXPECT_EQ(filterFeatureTypes().size(), 6U);
  EXPECT_EQ(filterSourceTypes().size(), 4U);
  ASSERT_EQ(filterAlphabet().size(), 36U);
  // Letters fill positions 0 to 25 and digits 26 to 35.
  EXPECT_EQ(filterAlphabet()[25], "Z");
  EXPECT_EQ(filterAlphabet()[26], "0");
  ASSERT_EQ(filterLevels().size(), 20U);
  EXPECT_EQ(filterLevels().back(), "20");
  ASSERT_EQ(filterChallengeRatings().size(), 35U);
  // With "1/2" at 3 and "30" at 33, there is room for exactly 1 to 29 between them.
  EXPECT_EQ(filterChallengeRatings()[3], "1/2");
  EXPECT_EQ(filterChallengeRatings()[33], "30");
  EXPECT_EQ(filterChallengeRatings().back(), "> 30");
}

} // namespace
} // namespace velmora
