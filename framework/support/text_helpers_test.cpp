/*
 * Checks the text helpers mostly through tables: a test declares a local row type, lists inputs
 * with expected results and walks them in one loop. EXPECT_EQ carries on after a mismatch, so one
 * run reports every failing row, and many loops stream the input to show which row it was. The
 * tests share no state and can run in any order.
 */
#include "framework/support/text_helpers.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace quorin {
namespace {

using Texts = std::vector<std::string>;

// The blank goes before every capital, even a first one, which is why "HP" gives " H P" with a
// leading blank that is not trimmed here. Digits open no new word ("level1" stays whole), and
// "théâtreÉpique" shows that capitals beyond ASCII split too.
TEST(ReadableFromKey, SplitsCamelCaseIntoCapitalisedWords) {
  struct Case {
    std::string key;
    std::string expected;
  };
  const std::vector<Case> cases{
      {"", ""},
      {"savingThrows", "Saving Throws"},
      {"innateSpellcasting", "Innate Spellcasting"},
      {"rangedSpell", "Ranged Spell"},
      {"swarmOfTinyBeasts", "Swarm Of Tiny Beasts"},
      {"skills", "Skills"},
      {"acBonus", "Ac Bonus"},
      {"HP", " H P"},
      {"damageVulnerabilities", "Damage Vulnerabilities"},
      {"fiendDevil", "Fiend Devil"},
      {"level1", "Level1"},
      {"level1Spells", "Level1 Spells"},
      {"théâtreÉpique", "Théâtre Épique"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(readableFromKey(c.key), c.expected) << c.key;
}

TEST(BlankTexts, IsBlankIgnoresOnlyBlanksAndTabs) {
  struct Case {
    std::string text;
    bool blank;
  };
  const std::vector<Case> cases{{"   ", true},       {"", true},          {" \t ", true},
                                {"\n", false},       {" a ", false},      {"\u3000\u00a0", true},
                                {"\u2705 a", false}, {" \u00e9 ", false}, {"\u3000\n", false}};
  for (const Case& c : cases)
    EXPECT_EQ(isBlank(c.text), c.blank) << "[" << c.text << "]";
}

// Line breaks do count as empty here, unlike in `isBlank`. The trimming only decides which text to
// return: " a " comes back with its blanks.
TEST(BlankTexts, NonBlankKeepsTextUntrimmedOrFallsBack) {
  EXPECT_EQ(nonBlank(" a ", "None"), " a ");
  EXPECT_EQ(nonBlank(" \r\n \n", "None"), "None");
  EXPECT_EQ(nonBlank("", "None"), "None");
  // Blanks and letters beyond ASCII are told apart as well.
  EXPECT_EQ(nonBlank("\u3000\r\n\u00a0", "None"), "None");
  EXPECT_EQ(nonBlank(" \u00e9\u3000", "None"), " \u00e9\u3000");
  EXPECT_EQ(nonBlank("\u2705 Ember\r\n\u274c Frost", "None"), "\u2705 Ember\r\n\u274c Frost");
}

// Only a lone piece can vanish: "   " gives no pieces, while "a," keeps its empty second piece and
// ",," gives three. "\n" survives because a line break is not blank in this sense. The separator
// is matched whole, so ", " leaves no blank before "b".
TEST(NonBlankComponents, SplitsAndDropsALoneBlankPiece) {
  struct Case {
    std::string text;
    std::string separator;
    Texts expected;
  };
  const std::vector<Case> cases{
      {"a,b", ",", {"a", "b"}},   {"a,", ",", {"a", ""}}, {"   ", ",", {}},
      {"abc", ",", {"abc"}},      {"", ",", {}},          {",,", ",", {"", "", ""}},
      {"a, b", ", ", {"a", "b"}}, {"\n", ",", {"\n"}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(nonBlankComponents(c.text, c.separator), c.expected) << c.text;
}

// The one-word path returns the name unchanged, so "Rage" keeps its capital and the empty name
// gives one empty word rather than an empty list. Code that compares keywords has to allow for
// both forms.
TEST(KeywordsFromName, LowerCasedWordsOrTheWholeOneWordName) {
  struct Case {
    std::string name;
    Texts expected;
  };
  const std::vector<Case> cases{
      {"Rage", {"Rage"}},
      {"Multi-attack", {"Multi-attack"}},
      {"Danger Sense", {"danger", "sense"}},
      {"Fire Breath Weapon (Cone)", {"fire", "breath", "weapon", "(cone)"}},
      {"Hunter's Prey", {"hunter's", "prey"}},
      {"  Two  Blanks ", {"two", "blanks"}},
      {"ÉLAN Vital", {"élan", "vital"}},
      {"", {""}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(keywordsFromName(c.name), c.expected) << c.name;
}

// A common start is not enough; one text must be used up. "Skills" and "Skilled" share "Skill" and
// then differ, so neither begins with the other.
TEST(FuzzyMatch, OneTextBeginsWithTheOtherLoosely) {
  struct Case {
    std::string lhs;
    std::string rhs;
    bool matches;
  };
  const std::vector<Case> cases{
      {"", "anything", false},
      {"anything", "", false},
      {"   ", "   ", false},
      {" Languages ", "languages", true},
      {"Spellcasting (Psionics)", "Spellcasting. The mage", false},
      {"Spellcasting", "Spellcasting. The mage", true},
      {"Senses", "senses darkvision 60 ft.", true},
      {"Senses", "Sen", true},
      {"Skills", "Skilled", false},
      {"Challenge", "CHALLENGE", true},
  };
  // Each pair is tried in both orders, because the match must not depend on which text is the
  // shorter.
  for (const Case& c : cases) {
    EXPECT_EQ(fuzzyMatch(c.lhs, c.rhs), c.matches) << c.lhs << " / " << c.rhs;
    EXPECT_EQ(fuzzyMatch(c.rhs, c.lhs), c.matches) << c.rhs << " / " << c.lhs;
  }
}

// An offset equal to the length is still valid: in "hello", 5 to 5 gives an empty text, while 6 to
// 6 gives none. Negative offsets and a start after the end give none as well.
TEST(Substring, CountsGraphemeClusters) {
  struct Case {
    std::string text;
    std::int64_t from;
    std::int64_t to;
    std::optional<std::string> expected;
  };
  const std::vector<Case> cases{
      {"hello", 1, 3, "el"},
      {"hello", 0, 5, "hello"},
      {"hello", 5, 5, ""},
      {"hello", 2, 6, std::nullopt},
      {"hello", 6, 6, std::nullopt},
      {"a\U0001F9D8\u200D\u2642\uFE0Fb", 1, 2, "\U0001F9D8\u200D\u2642\uFE0F"},
      {"e\u0301te", 0, 1, "e\u0301"},
      {"hello", -1, 2, std::nullopt},
      {"hello", 3, 1, std::nullopt},
  };
  for (const Case& c : cases)
    EXPECT_EQ(substring(c.text, c.from, c.to), c.expected) << c.text << c.from;
}

// The separator depends on the text built so far, not on the item. An empty first item therefore
// adds nothing, but an empty item after "a" still brings its separator, as in "a, , b" and "a, b,
// ".
TEST(JoiningLists, JoinedTextSkipsSeparatorOnlyWhileTheTextIsEmpty) {
  struct Case {
    Texts items;
    std::string expected;
  };
  const std::vector<Case> cases{
      {{}, ""},
      {{"a"}, "a"},
      {{"", "a", "b"}, "a, b"},
      {{"a", "", "b"}, "a, , b"},
      {{"a", "b", ""}, "a, b, "},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(joinedText(c.items, ", "), c.expected);
    EXPECT_EQ(joinedWithCommas(c.items), c.expected);
  }
  EXPECT_EQ(joinedText({"a", "b"}, " / "), "a / b");
}

// The comma before "and" appears only from three items on. An empty first item leaves no
// conjunction behind: {"", "b"} gives "b".
TEST(JoiningLists, ListedWithAndPutsAndBeforeTheLastItem) {
  struct Case {
    Texts items;
    std::string expected;
  };
  const std::vector<Case> cases{
      {{}, ""},
      {{"Bahamut"}, "Bahamut"},
      {{"Bahamut", "Tiamat"}, "Bahamut and Tiamat"},
      {{"a", "b", "c"}, "a, b, and c"},
      {{"a", "b", "c", "d"}, "a, b, c, and d"},
      {{"", "b"}, "b"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(listedWithAnd(c.items), c.expected);
}

// An empty item still uses up its number, so the third item stays "3." whatever the second holds.
TEST(JoiningLists, NumberedTextCountsFromOne) {
  EXPECT_EQ(numberedText({}, "\r\n"), "");
  EXPECT_EQ(numberedText({"a"}, "\r\n"), "1. a");
  EXPECT_EQ(numberedText({"a", "", "c"}, "\r\n"), "1. a\r\n2. \r\n3. c");
}

TEST(SplittingText, CommaListTrimsEachPieceAndKeepsEmptyOnes) {
  // The extra parentheses are needed because the preprocessor splits macro arguments at commas
  // inside braces.
  EXPECT_EQ(commaList("club, ,dagger ,\nhand axe"), (Texts{"club", "", "dagger", "hand axe"}));
  EXPECT_EQ(commaList("club"), Texts{"club"});
  EXPECT_EQ(commaList("  "), Texts{});
}

TEST(JoiningLists, JoinedTextDropsLeadingEmptyItemsOnly) {
  EXPECT_EQ(joinedText({"", "a", "", "b"}, "-"), "a--b");
  EXPECT_EQ(joinedText({}, "-"), "");
}

TEST(JoiningLists, ListedTakesItsConjunction) {
  EXPECT_EQ(listed({"STR", "DEX"}, "or"), "STR or DEX");
  EXPECT_EQ(listed({"STR", "DEX", "CON"}, "or"), "STR, DEX, or CON");
}

// The rows sit on the edges of the grouping: 999 has no comma, 1000 gets the first one, and
// 1234567 needs two.
TEST(CountText, SetsThousandsApart) {
  const std::vector<std::pair<std::size_t, std::string>> cases{
      {0, "0"}, {999, "999"}, {1000, "1,000"}, {2990, "2,990"}, {20000, "20,000"}, {1234567, "1,234,567"}};
  for (const auto& [count, text] : cases)
    EXPECT_EQ(countText(count), text);
}

TEST(Numbers, SignedTextHasAPlusForZeroAndAbove) {
  EXPECT_EQ(signedText(0), "+0");
  EXPECT_EQ(signedText(5), "+5");
  EXPECT_EQ(signedText(-1), "-1");
  EXPECT_EQ(signedText(-3), "-3");
  // The digits of INT64_MIN have no positive counterpart in 64 bits, so this row would catch code
  // that negates the value before writing it.
  EXPECT_EQ(signedText(INT64_MIN), "-9223372036854775808");
  EXPECT_EQ(signedText(INT64_MAX), "+9223372036854775807");
}

} // namespace
} // namespace quorin
