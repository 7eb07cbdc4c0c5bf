/*
 * Checks matching under the caseInsensitive, trimmed and loose rules, and the search for the first
 * case whose key matches. Rows of key, text and rule go through matchesKey, and each answer is
 * also held against the equality of the two preparedForMatch results. Other tests compare the
 * prepared text itself with a fixed expectation. The firstMatch tests use small integers as cases
 * and lambdas as their keys, so the returned number tells which case won.
 */
#include "framework/support/match_rule.h"

#include <gtest/gtest.h>

namespace quorin {
namespace {

TEST(MatchRule, PreparesBothSidesBeforeAnExactComparison) {
  struct Case {
    MatchRule rule;
    std::string key;
    std::string text;
    bool matches;
  };
  // The false rows mark the limits of each rule: caseInsensitive keeps the leading blank of "
  // strength", trimmed keeps the double blank inside "animal  handling", and loose drops ' and
  // U+2019 but not the backtick. The last two rows match û written as one code point with u
  // followed by U+0302.
  const std::vector<Case> cases{
      {MatchRule::caseInsensitive, "Hunter's Mark", "HUNTER'S MARK", true},
      {MatchRule::caseInsensitive, "Strength", " strength", false},
      {MatchRule::caseInsensitive, "Élan", "éLAN", true},
      {MatchRule::caseInsensitive, "Strength", "Str", false},
      {MatchRule::trimmed, "Strength", " \tSTRENGTH\r\n", true},
      {MatchRule::trimmed, "Animal Handling", "animal  handling", false},
      {MatchRule::trimmed, "Hunter's Mark", "Hunters Mark", false},
      {MatchRule::trimmed, "Strength", "\u00A0strength\u2003", true},
      {MatchRule::loose, "Hunter's Mark", "hunters mark", true},
      {MatchRule::loose, "Hunter's Mark", "Hunter\u2019s Mark", true},
      {MatchRule::loose, "Hunters Mark", " 'Hunter's Mark' \n", true},
      {MatchRule::loose, "Hunter's Mark", "Hunter`s Mark", false},
      {MatchRule::loose, "Hunter's Mark", "Hunter s Mark", false},
      {MatchRule::loose, "", "''", true},
      {MatchRule::caseInsensitive, "Sel\u00FBne", "SELU\u0302NE", true},
      {MatchRule::loose, "Sel\u00FBne", " selu\u0302ne ", true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(matchesKey(c.key, c.text, c.rule), c.matches) << c.key << " / " << c.text;
    // Holds for the rows that must not match too, so matchesKey cannot drift from a plain
    // comparison of prepared texts.
    EXPECT_EQ(matchesKey(c.key, c.text, c.rule),
              preparedForMatch(c.key, c.rule) == preparedForMatch(c.text, c.rule));
  }
}

TEST(MatchRule, LooseRemovesApostrophesBeforeTrimming) {
  // Trimming first would stop at the outer apostrophes, and removing those afterwards would leave
  // the blanks inside them at both ends.
  EXPECT_EQ(preparedForMatch(" ' Elf\u2019s Cloak ' ", MatchRule::loose), "elfs cloak");
  EXPECT_EQ(preparedForMatch(" ' Elf's Cloak ' ", MatchRule::trimmed), "' elf's cloak '");
}

// Plain ASCII text takes a shorter road; it must end where the Unicode one does.
TEST(MatchRule, AsciiTextIsPreparedAsTheUnicodeRulesWould) {
  const struct {
    std::string text;
    MatchRule rule;
    std::string prepared;
  } cases[] = {
      {" \t\v\f\r\nFire Bolt \n", MatchRule::trimmed, "fire bolt"},
      {" \tFire Bolt ", MatchRule::caseInsensitive, " \tfire bolt "},
      {" 'Hunter's MARK' ", MatchRule::loose, "hunters mark"},
      {"   ", MatchRule::trimmed, ""},
      {"\x1C\x1F"
       "A\x1F",
       MatchRule::trimmed,
       "\x1C\x1F"
       "a\x1F"}, // separators are no white space
      {"", MatchRule::loose, ""},
      {"ZEBRA-09_[]", MatchRule::trimmed, "zebra-09_[]"},
  };
  // The letter appended below shields trailing white space from trimming: "Fire Bolt \n" then
  // keeps its blank and line break before the é. So only the start of that result is compared with
  // the expected text.
  for (const auto& [text, rule, prepared] : cases) {
    EXPECT_EQ(preparedForMatch(text, rule), prepared) << text;
    // The same text with one non-ASCII letter appended takes the Unicode road.
    EXPECT_EQ(preparedForMatch(text + "\u00C9", rule).rfind(prepared, 0), 0u) << text;
  }
}

TEST(FirstMatch, GivesTheFirstCaseInOrderOrNone) {
  const std::vector<int> cases{1, 2, 3};
  const auto keyOf = [](int value) {
    return value == 3 ? std::string("Two") : "Key " + std::to_string(value);
  };
  EXPECT_EQ(firstMatch(cases, std::string(" key 2 "), MatchRule::trimmed, keyOf), 2);
  EXPECT_EQ(firstMatch(cases, std::string("two"), MatchRule::caseInsensitive, keyOf), 3);
  // This rule does not trim, so the outer blanks keep " key 2 " from equalling "Key 2".
  EXPECT_EQ(firstMatch(cases, std::string(" key 2 "), MatchRule::caseInsensitive, keyOf), std::nullopt);
  EXPECT_EQ(firstMatch(cases, std::nullopt, MatchRule::loose, keyOf), std::nullopt);
  EXPECT_EQ(firstMatch(std::vector<int>{}, std::string("Key 1"), MatchRule::loose, keyOf), std::nullopt);

  const std::vector<int> duplicates{4, 5};
  const auto sameKey = [](int) { return std::string("Same"); };
  EXPECT_EQ(firstMatch(duplicates, std::string("same"), MatchRule::loose, sameKey), 4);
}

TEST(FirstMatch, TriesEveryKeyOfACaseBeforeTheNextCase) {
  const std::vector<int> cases{1, 2};
  // Case 1's second key equals case 2's first: case 1 wins because it comes first.
  const auto firstKey = [](int value) { return "first " + std::to_string(value); };
  // Case 1 has the keys "first 1" and "first 2", case 2 has "first 2" and "first 3". Without this
  // second key, "first 2" falls to case 2.
  const auto secondKey = [](int value) { return "first " + std::to_string(value + 1); };
  EXPECT_EQ(firstMatch(cases, std::string("first 2"), MatchRule::trimmed, firstKey, secondKey), 1);
  EXPECT_EQ(firstMatch(cases, std::string("first 2"), MatchRule::trimmed, firstKey), 2);
  EXPECT_EQ(firstMatch(cases, std::string("first 3"), MatchRule::trimmed, firstKey, secondKey), 2);
  EXPECT_EQ(firstMatch(cases, std::string("first 4"), MatchRule::trimmed, firstKey, secondKey), std::nullopt);
}

} // namespace
} // namespace quorin
