/*
 * Checks name lookup against the real fixture table and the three comparisons mostly against a
 * made-up "Sailor" fixture. `record` builds that fixture and `summaryOf` derives a summary that
 * passes it; a test then alters single fields and compares the resulting text. Many expectations
 * are whole messages, so wording, line order and CR LF are part of what is checked.
 */
#include "app/universal/backgrounds/background_test_case.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

using Lines = std::vector<std::string>;
using Coins = std::vector<std::int64_t>;

// The option counts stay at their default of zero, so a summary with any other count must differ.
// Two features on different levels let a test change one and keep the other.
BackgroundTestCase record(Coins coins, Lines equipment = {}) {
  BackgroundTestCase testCase;
  testCase.displayName = "Sailor";
  testCase.features = {{0, "Ship's Passage"}, {2, "Knots"}};
  testCase.coins = std::move(coins);
  testCase.startingEquipment = std::move(equipment);
  return testCase;
}

// `featureCount` is a number of its own and does not follow `features`: a test that adds or
// removes a feature has to set both, as the ones below do.
ContentSummary summaryOf(const BackgroundTestCase& testCase) {
  ContentSummary summary;
  summary.name = testCase.displayName;
  summary.featureCount = static_cast<std::int64_t>(testCase.features.size());
  summary.features = testCase.features;
  summary.spellOptionsCount = testCase.spellOptionsCount;
  summary.specialEffectOptionsCount = testCase.specialEffectOptionsCount;
  summary.expandedSpellsCount = testCase.expandedSpellsCount;
  return summary;
}

TEST(BackgroundTestCase, FoundByTrimmedLowerCasedName) {
  // `value()` throws when nothing is found, so a failed lookup fails the test instead of reading
  // an empty optional.
  EXPECT_EQ(BackgroundTestCase::named(" ACOLYTE\n").value().displayName, "Acolyte");
  EXPECT_FALSE(BackgroundTestCase::named("Sage"));
}

TEST(BackgroundTestCase, PunctuationAndHyphensDoNotTellNamesApart) {
  // An apostrophe is dropped but the letter after it stays: "Anthropologist's" folds to
  // "anthropologists" and misses. The brackets in "Knight (of) the Order" vanish and leave a
  // match.
  const struct {
    const char* name;
    const char* found; // empty: none
  } cases[] = {
      {"Knight of the Order", "Knight of the Order"},
      {"Knight Of The Order", "Knight of the Order"},
      {"knight-of-the-order", "Knight of the Order"},
      {"Azorius Functionary", "Azorius Functionary"},
      {" azorius-functionary. ", ""}, // a full stop is no punctuation that names drop
      {"Anthropologist", "Anthropologist"},
      {"Knight (of) the Order", "Knight of the Order"},
      {"Anthropologist's", ""},
      {"Knight of the Orders", ""},
      {"", ""},
  };
  for (const auto& c : cases) {
    const auto found = BackgroundTestCase::named(c.name);
    EXPECT_EQ(found ? found->displayName : "", c.found) << c.name;
  }
}

TEST(BackgroundTestCase, SummaryComparisonNamesEachDifference) {
  const BackgroundTestCase testCase = record({0, 0, 0, 10, 0});
  // The parentheses around the pair are needed: the macro would otherwise split its arguments at
  // the comma inside the braces.
  EXPECT_EQ(testCase.compare(summaryOf(testCase)), (std::pair<bool, std::string>{true, "✅ Sailor Pass"}));

  ContentSummary other = summaryOf(testCase);
  // Only the level moves, from 2 to 3. The name still matches, yet the feature is reported as
  // incorrect.
  other.features[1] = {3, "Knots"};
  other.specialEffectOptionsCount = 2;
  other.hasSpellTable = true;
  // The feature lines name the stored feature and the fixture, as the class fixtures' lines do.
  EXPECT_EQ(testCase.compare(other).second,
            "❌ Sailor Errors\r\n"
            "❌ Feature incorrect : Knots (Sailor)\r\n"
            "❌ Spell Table Mismatch : test false vs actual true (Sailor)\r\n"
            "❌ Special Effect Options Count Mismatch : test 0 vs actual 2 (Sailor)");

  // Punctuation in a feature's name is not compared; the summary's own name heads the text.
  ContentSummary renamed = summaryOf(testCase);
  // Differs from the fixture's "Sailor" in case only, so the texts below show which of the two
  // names each part uses.
  renamed.name = "sailor";
  renamed.features[0].second = "Ships Passage";
  EXPECT_EQ(testCase.compare(renamed), (std::pair<bool, std::string>{true, "✅ sailor Pass"}));
  // The count line ends in "sailor", the summary's name, where the spell table line above ends in
  // the fixture's.
  renamed.expandedSpellsCount = 1;
  EXPECT_EQ(testCase.compare(renamed).second,
            "❌ sailor Errors\r\n❌ Expanded Spells Count Mismatch : test 0 vs actual 1 (sailor)");

  ContentSummary fewer = summaryOf(testCase);
  // Count and list shrink together from two to one, and each brings its own line. The test
  // searches for the lines instead of comparing the whole message.
  fewer.featureCount = 1;
  fewer.features.pop_back();
  const auto [passed, message] = testCase.compare(fewer);
  EXPECT_FALSE(passed);
  // These two lines name the fixture only, as the class fixtures' lines do.
  EXPECT_NE(message.find("❌ Feature count incorrect : Sailor"), std::string::npos);
  EXPECT_NE(message.find("❌ Feature array mismatch : Sailor"), std::string::npos);
}

TEST(BackgroundTestCase, EquipmentIsComparedInSortedOrder) {
  const BackgroundTestCase testCase = record({}, {"Rope", "Belaying pin"});
  EXPECT_TRUE(testCase.equipmentMismatches({"Belaying pin", "Rope"}).empty());
  // With unequal counts the contents are not looked at, so the missing "Belaying pin" is not
  // named.
  EXPECT_EQ(testCase.equipmentMismatches({"Rope"}), Lines{"starting eq count mismatch: test 2 vs actual 1"});
  // Sorted, Belaying pin meets Anchor and Rope meets Rope, which leaves one line.
  EXPECT_EQ(testCase.equipmentMismatches({"Rope", "Anchor"}),
            Lines{"starting eq content mismatch: test Belaying pin vs actual Anchor"});
}

TEST(BackgroundTestCase, EveryKindOfCoinCounts) {
  const struct {
    Coins expected, actual;
    Lines lines;
  } cases[] = {
      {{0, 0, 0, 15, 0}, {0, 0, 0, 15, 0}, {}},
      // The same sum in another coin is not the same purse.
      {{0, 0, 0, 15, 0},
       {0, 15, 0, 0, 0},
       {"starting gold mismatch: test [0, 0, 0, 15, 0] vs actual [0, 15, 0, 0, 0]"}},
      {{0, 0, 0, 15, 0},
       {0, 0, 0, 0, 0},
       {"starting gold mismatch: test [0, 0, 0, 15, 0] vs actual [0, 0, 0, 0, 0]",
        "⚠️ no starting gold Sailor"}},
      // No coins pass when none are expected.
      {{0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(record(c.expected).coinMismatches(c.actual), c.lines);
}

} // namespace
} // namespace velmora

namespace velmora {
namespace {

// Uses real table rows instead of the made-up fixture, so it depends on their numbers: three
// features and 1, 2 and 12 for Azorius Functionary, two features for Anthropologist.
TEST(BackgroundTestCase, TheGivenRowsPassTheirOwnSummaryAndNoticeAnExtraFeature) {
  const auto azorius = BackgroundTestCase::named("Azorius Functionary");
  ASSERT_TRUE(azorius);
  ContentSummary summary;
  summary.name = "Azorius Functionary";
  summary.featureCount = 3;
  summary.features = azorius->features;
  summary.spellOptionsCount = 1;
  summary.specialEffectOptionsCount = 2;
  summary.expandedSpellsCount = 12;
  // The message is streamed so that a failure shows which line differed.
  EXPECT_TRUE(azorius->compare(summary).first) << azorius->compare(summary).second;
  // One less than the expected 12 is enough to fail.
  summary.expandedSpellsCount = 11;
  EXPECT_FALSE(azorius->compare(summary).first);

  const auto anthropologist = BackgroundTestCase::named("anthropologist");
  ASSERT_TRUE(anthropologist);
  EXPECT_EQ(anthropologist->coins, (std::vector<std::int64_t>{0, 0, 0, 10, 0}));
  EXPECT_EQ(anthropologist->startingEquipment.size(), 6u);
  ContentSummary extra;
  extra.name = "Anthropologist";
  extra.featureCount = 3;
  extra.features = anthropologist->features;
  // The two expected features still match, so the third brings the count and array lines but no
  // line for a single feature. The last check on this message holds that absence.
  extra.features.emplace_back(0, "Third");
  const std::string message = anthropologist->compare(extra).second;
  EXPECT_NE(message.find("Feature count incorrect"), std::string::npos) << message;
  EXPECT_NE(message.find("Feature array mismatch"), std::string::npos) << message;
  EXPECT_EQ(message.find("Feature incorrect"), std::string::npos) << message;
  // Folding applies to the names being compared; the table's text keeps its capitals and accent.
  EXPECT_EQ(BackgroundTestCase::named("Knight of the Order")->features.front().second,
            "Knightly Orders of Faer\u00FBn");
}

} // namespace
} // namespace velmora
