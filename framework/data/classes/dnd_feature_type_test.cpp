/*
 * Pins the six feature kinds to their stored names, labels, colours and order, and checks the two
 * ways of reading a kind from text. The lenient parser ignores case and outer white space, while
 * fromRawValue accepts the exact raw value only. Because home-made features store the raw value, a
 * changed raw name here would affect existing records.
 */
#include "framework/data/classes/dnd_feature_type.h"

#include "framework/data/testing/catalogue_checks.h"

#include <gtest/gtest.h>

namespace quorin {
namespace {

TEST(DnDFeatureTypeTest, EveryKindHasItsNamesAndColour) {
  struct Kind {
    DnDFeatureType type;
    const char* raw;
    const char* proper;
    const char* shortLabel;
    // Channels on the 0 to 255 scale.
    int red, green, blue;
  };
  const std::vector<Kind> kinds{
      {DnDFeatureType::leveledFeature, "leveledFeature", "Leveled", "LF", 226, 226, 226},
      {DnDFeatureType::noLevelFeature, "noLevelFeature", "No Level", "NF", 241, 90, 37},
      {DnDFeatureType::feat, "feat", "Feat", "FT", 98, 221, 168},
      {DnDFeatureType::fightingStyle, "fightingStyle", "Fighting Style", "FS", 51, 119, 108},
      {DnDFeatureType::metamagicAugment, "metamagicAugment", "Metamagic Augment", "MA", 244, 163, 58},
      {DnDFeatureType::pactBoon, "pactBoon", "Pact Boon", "PB", 112, 45, 158},
  };
  // Must stop the test on a mismatch, because the loop below uses positions in kinds to index
  // allCases().
  ASSERT_EQ(DnDFeatureType::allCases().size(), kinds.size());
  EXPECT_EQ(DnDFeatureType::constants::all(), DnDFeatureType::allCases());
  for (std::size_t position = 0; position < kinds.size(); ++position) {
    const Kind& kind = kinds[position];
    SCOPED_TRACE(kind.raw);
    EXPECT_TRUE(DnDFeatureType::allCases()[position] == kind.type);
    EXPECT_EQ(kind.type.rawValue(), kind.raw);
    EXPECT_EQ(kind.type.proper(), kind.proper);
    EXPECT_EQ(kind.type.short_(), kind.shortLabel);
    const platform::graphics::Color color = kind.type.color();
    // Color reports channels as fractions, so 51 is expected as 51 / 255 = 0.2. The kinds are
    // opaque, hence alpha 1.
    EXPECT_DOUBLE_EQ(color.red(), kind.red / 255.0);
    EXPECT_DOUBLE_EQ(color.green(), kind.green / 255.0);
    EXPECT_DOUBLE_EQ(color.blue(), kind.blue / 255.0);
    EXPECT_DOUBLE_EQ(color.alpha(), 1.0);
  }
}

TEST(DnDFeatureTypeTest, ParsesNamesRawValuesAndOlderNames) {
  const DnDFeatureType::actions actions;
  // Only the ends are trimmed: "Pact  Boon" with two inner spaces finds nothing. The short label
  // "LF" is not a name the parser compares, so it finds nothing either.
  testing::expectFinds<DnDFeatureType>(
      [&](const std::string& text) { return actions.getFeatureTypeFrom(text); },
      {
          {"  Fighting Style\n", DnDFeatureType::fightingStyle},
          {"FIGHTINGSTYLE", DnDFeatureType::fightingStyle},
          {"ClassFeature", DnDFeatureType::leveledFeature},
          {" racefeature ", DnDFeatureType::noLevelFeature},
          {"race feature", std::nullopt},
          {"class feature", std::nullopt},
          {"No Level", DnDFeatureType::noLevelFeature},
          {"leveled", DnDFeatureType::leveledFeature},
          {"leveledfeature", DnDFeatureType::leveledFeature},
          {"feat", DnDFeatureType::feat},
          {"Pact Boon", DnDFeatureType::pactBoon},
          {"metamagicaugment", DnDFeatureType::metamagicAugment},
          {"LF", std::nullopt},
          {"", std::nullopt},
          {"Pact  Boon", std::nullopt},
      });
  // Tested apart from the table because the lambda there takes a string and cannot pass on a
  // missing one.
  EXPECT_EQ(actions.getFeatureTypeFrom(std::nullopt), std::nullopt);
}

TEST(DnDFeatureTypeTest, ReadingARawValueIsExact) {
  EXPECT_EQ(DnDFeatureType::fromRawValue("fightingStyle"), DnDFeatureType::fightingStyle);
  EXPECT_EQ(DnDFeatureType::fromRawValue("FightingStyle"), std::nullopt);
  EXPECT_EQ(DnDFeatureType::fromRawValue("Fighting Style"), std::nullopt);
}

} // namespace
} // namespace quorin
