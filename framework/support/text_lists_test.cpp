/*
 * Checks the list and punctuation helpers, with tables where many inputs matter and single
 * expectations elsewhere. The rows concentrate on the edges, such as empty pieces, blanks, number
 * limits and non-ASCII characters. No test depends on another.
 */
#include "framework/support/text_lists.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace quorin {
namespace {

using Texts = std::vector<std::string>;

// Blanks count as content here: "  " stays as one item, unlike in `nonBlankComponents`. A single
// "#" does not split.
TEST(SplittingText, StoredListDropsOnlyAnEmptyLonePiece) {
  struct Case {
    std::string text;
    Texts expected;
  };
  const std::vector<Case> cases{
      {"", {}},         {"  ", {"  "}}, {"a##", {"a", ""}}, {"a##b", {"a", "b"}}, {"####", {"", "", ""}},
      {"a#b", {"a#b"}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(storedList(c.text), c.expected) << c.text;
}

// One bad piece empties the whole result. The two long rows mark the limit: INT64_MAX is read, and
// the next number up is refused instead of wrapping round.
TEST(SplittingText, IntListIsAllOrNothing) {
  using Ints = std::vector<std::int64_t>;
  struct Case {
    std::string text;
    Ints expected;
  };
  const std::vector<Case> cases{
      {"1, 2,3", {1, 2, 3}},
      {"1,,2", {1, 2}},
      {"1, ,2", {}},
      {"1,x", {}},
      {"-4, +5", {-4, 5}},
      {"", {}},
      {"9223372036854775807", {INT64_MAX}},
      {"9223372036854775808", {}},
      {"1.5", {}},
      {"\t7\n", {7}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(intList(c.text), c.expected) << c.text;
}

// The two functions differ on purpose: the first keeps hyphens, commas and full stops, the second
// keeps the slash in "c/d".
TEST(TextCleaning, PunctuationStrippingForNamesAndLists) {
  EXPECT_EQ(strippingPunctuation("Tasha\u2019s (Hideous): Laughter/Old 'x'"), "Tashas Hideous LaughterOld x");
  EXPECT_EQ(strippingPunctuation("a-b, c."), "a-b, c.");
  EXPECT_EQ(strippingListPunctuation("Tasha\u2019s (Hideous): Laughter, a-b. c/d"),
            "Tashas Hideous Laughter ab c/d");
  // The accented letters are multi-byte, like the apostrophe beside them, and must come through
  // whole.
  EXPECT_EQ(strippingPunctuation("\u00e9t\u00e9\u2019"), "\u00e9t\u00e9");
}

TEST(TextCleaning, CamelCaseToWordsIsTrimmed) {
  struct Case {
    std::string key;
    std::string expected;
  };
  const std::vector<Case> cases{
      {"hitDice", "Hit Dice"},
      {"AC", "A C"},
      {"abilityScore2", "Ability Score2"},
      {"toHitAbility", "To Hit Ability"},
      {"", ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(camelCaseToWords(c.key), c.expected) << c.key;
}

// A missing text and one made only of white space or line breaks are treated alike.
TEST(BlankTexts, NilOrBlankCountsLineBreaks) {
  EXPECT_TRUE(isNilOrBlank(std::nullopt));
  EXPECT_TRUE(isNilOrBlank(std::string(" \n\t")));
  EXPECT_FALSE(isNilOrBlank(std::string(" x ")));
}

TEST(JoiningLists, JoinedWithOrNamesEveryItem) {
  EXPECT_EQ(joinedWithOr({}), "");
  EXPECT_EQ(joinedWithOr({"x"}), "x");
  EXPECT_EQ(joinedWithOr({"x", "y"}), "x or y");
  EXPECT_EQ(joinedWithOr({"x", "y", "z"}), "x, y, or z");
  // The repeated "x" shows that the conjunction is placed by position, not by looking for an item
  // equal to the last one.
  EXPECT_EQ(joinedWithOr({"x", "y", "x"}), "x, y, or x");
}

// An empty item still takes the prefix, both copies of "a" are removed, and the unwanted "z" that
// matches nothing has no effect.
TEST(ListEdits, PrefixSuffixRemoveRepeat) {
  EXPECT_EQ(prefixed({"a", ""}, "+"), (Texts{"+a", "+"}));
  EXPECT_EQ(suffixed({"a"}, " ft."), Texts{"a ft."});
  EXPECT_EQ(removing({"a", "b", "a", "c"}, {"a", "z"}), (Texts{"b", "c"}));
  EXPECT_EQ(repeated("d", 3), (Texts{"d", "d", "d"}));
  EXPECT_EQ(repeated("d", 0), Texts{});
  EXPECT_EQ(repeated("d", -2), Texts{});
}

} // namespace
} // namespace quorin
