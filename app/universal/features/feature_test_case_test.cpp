#include "app/universal/features/feature_test_case.h"

#include <gtest/gtest.h>

namespace {

using quorin::DnDSourceType;
using velmora::FeatureTestCase;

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
      {"Blade Master (UA)", std::nullopt},
      {"Blade: Master", FeatureTestCase::bladeMaster},
      {"Grapple", std::nullopt},
      {"", std::nullopt},
      {std::nullopt, std::nullopt},
  };
  for (const Case& c : cases)
    EXPECT_EQ(FeatureTestCase::matching(c.name), c.expected) << c.name.value_or("<none>");
}

TEST(FeatureTestCaseTest, ExpectedResultsComeFromTheTable) {
  EXPECT_EQ(FeatureTestCase(FeatureTestCase::bloodMaledict).expectedTestData(),
            std::make_pair(DnDSourceType(DnDSourceType::homebrew), std::int64_t{13}));
  EXPECT_EQ(FeatureTestCase(FeatureTestCase::bladeMaster).expectedTestData(),
            std::make_pair(DnDSourceType(DnDSourceType::unearthedArcana), std::int64_t{1}));
  EXPECT_EQ(FeatureTestCase(FeatureTestCase::alert).displayName(), "Alert");
  EXPECT_EQ(FeatureTestCase(FeatureTestCase::artificerToolProficiency).displayName(),
            "Artificer Tool Proficiency");
  EXPECT_EQ(FeatureTestCase(FeatureTestCase::tough).rawValue(), "tough");
}

} // namespace
