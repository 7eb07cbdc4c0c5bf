#include "platform/foundation/diacritics.h"
#include "platform/foundation/split_views.h"
#include "platform/foundation/text.h"

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <string>
#include <utility>

#include <gtest/gtest.h>

namespace platform::foundation {
namespace {

struct TextCase {
  std::string input;
  std::string expected;
};

struct PairCase {
  std::string lhs;
  std::string rhs;
  int expected;
};

TEST(TextNfc, EqualityAndOrderAreTakenAfterNormalisation) {
  const std::vector<PairCase> cases = {
      {"e\u0301", "\u00e9", 0}, // combining acute equals the precomposed letter
      {"\u212b", "\u00c5", 0},  // angstrom sign equals A with ring
      {"K", "\u212a", 0},       // the kelvin sign normalises to plain ASCII
      {"\u212a", "L", -1},        {"a", "b", -1}, {"b", "a", 1},
      {"Zebra", "apple", -1},     // code-point order, not dictionary order
      {"\u00e9", "f", 1},         // U+00E9 sorts after every ASCII letter
      {"e\u0301x", "\u00e9a", 1}, // compared after normalising the first letter
      {"abc", "abcd", -1},        {"", "", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.lhs + " vs " + c.rhs);
    EXPECT_EQ(nfcCompare(c.lhs, c.rhs), c.expected);
    EXPECT_EQ(nfcCompare(c.rhs, c.lhs), -c.expected);
    EXPECT_EQ(nfcEquals(c.lhs, c.rhs), c.expected == 0);
  }
  EXPECT_EQ(nfc("e\u0301"), "\u00e9");
}

// In place, the very text `nfc` gives: plain ASCII, composed and decomposed letters, invalid bytes.
TEST(TextNfc, MakeNfcGivesTheNormalForm) {
  for (const std::string text : {"", "Home monster 12", "e\u0301clair", "\u00e9clair", "Stra\u00dfe",
                                 "A\u030a", "\xC3", "a\xFF", "\uFB01ne"}) {
    std::string made = text;
    makeNfc(made);
    EXPECT_EQ(made, nfc(text)) << text;
  }
}

TEST(TextNfc, NfcLessSortsVariantsTogether) {
  std::vector<std::string> names = {"\u00e9clair", "Zed", "eclair", "e\u0301clair", "Ab"};
  std::stable_sort(names.begin(), names.end(), NfcLess{});
  EXPECT_EQ(names, (std::vector<std::string>{"Ab", "Zed", "eclair", "\u00e9clair", "e\u0301clair"}));
}

TEST(TextCase, LowerAndUpperUseFullMappingInTheRootLocale) {
  const std::vector<TextCase> lower = {
      {"HeLLo", "hello"},
      {"Dragon SPELL 12 [x]@Z", "dragon spell 12 [x]@z"},
      {"\u1e9e", "\u00df"},  // capital sharp s
      {"\u0130", "i\u0307"}, // dotted capital I keeps its dot in the root locale
      {"I", "i"},            // no Turkish rule in the root locale
      {"\u039f\u0394\u039f\u03a3", "\u03bf\u03b4\u03bf\u03c2"}, // final sigma
      {"\u00c9LAN", "\u00e9lan"},
  };
  for (const auto& c : lower) {
    SCOPED_TRACE(c.input);
    EXPECT_EQ(lowercased(c.input), c.expected);
  }
  const std::vector<TextCase> upper = {
      {"stra\u00dfe", "STRASSE"},
      {"mixed Case 3 [z]`a", "MIXED CASE 3 [Z]`A"},
      {"\u00df", "SS"},
      {"\ufb01ne", "FINE"}, // the fi ligature expands
      {"i", "I"},
      {"\u00e9lan", "\u00c9LAN"},
  };
  for (const auto& c : upper) {
    SCOPED_TRACE(c.input);
    EXPECT_EQ(uppercased(c.input), c.expected);
  }
}

TEST(TextCase, CapitalizedTitleCasesTheFirstCharacterOfEveryWord) {
  const std::vector<TextCase> cases = {
      {"sleight of hand", "Sleight Of Hand"},
      {"HELLO wORLD", "Hello World"},
      {"", ""},
      {"  two  spaces ", "  Two  Spaces "},
      {"line\nbreak\r\nagain", "Line\nBreak\r\nAgain"},
      {"tab\there", "Tab\tHere"},
      {"no\u00a0break", "No\u00a0Break"}, // U+00A0 is white space
      {"hello-world", "Hello-world"},     // punctuation does not start a word
      {"d20 roll", "D20 Roll"},
      {"o'NEIL 'tis 1ST", "O'neil 'tis 1st"}, // the first character, even when not a letter
      {"\u00e9LAN vital", "\u00c9lan Vital"},
      {"e\u0301LAN", "E\u0301lan"}, // the combining mark stays with its letter
      {"\u00dfa", "Ssa"},           // title case of sharp s
      {"\u01c6emal", "\u01c5emal"}, // the digraph dz with caron has its own title form
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.input);
    EXPECT_EQ(capitalized(c.input), c.expected);
    std::string inPlace = c.input;
    capitalize(inPlace);
    EXPECT_EQ(inPlace, c.expected);
  }
}

// Plain ASCII is cased byte by byte: its word breaks must be ICU's white space, no more (the
// information separators 0x1C-0x1F, which some libraries count as space) and no less (\v, \f).
TEST(TextCase, CapitalizedBreaksASCIIWordsAtICUWhiteSpaceOnly) {
  const std::string spaces = "\t\n\v\f\r ";
  for (char c = 0; c < 0x7F; ++c) {
    const bool breaks = spaces.find(c) != std::string::npos;
    SCOPED_TRACE(static_cast<int>(c));
    EXPECT_EQ(isWhitespaceOrNewline(static_cast<char32_t>(c)), breaks);
    const char inWord = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    EXPECT_EQ(capitalized(std::string("aB") + c + "cD"),
              std::string("Ab") + (breaks ? c : inWord) + (breaks ? "Cd" : "cd"));
  }
}

TEST(TextWhitespace, LineBreaksAreNotPlainWhiteSpace) {
  struct Case {
    char32_t codePoint;
    bool whitespace;
    bool whitespaceOrNewline;
  };
  const std::vector<Case> cases = {
      {U' ', true, true},        {U'\t', true, true},      {U'\u00a0', true, true},
      {U'\u2003', true, true},   {U'\u3000', true, true},  {U'\u202f', true, true},
      {U'\n', false, true},      {U'\r', false, true},     {U'\u000b', false, true},
      {U'\u000c', false, true},  {U'\u0085', false, true}, {U'\u2028', false, true},
      {U'\u2029', false, true},  {U'a', false, false},     {U'\u200b', false, false},
      {U'\u00ad', false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<std::uint32_t>(c.codePoint));
    EXPECT_EQ(isWhitespace(c.codePoint), c.whitespace);
    EXPECT_EQ(isWhitespaceOrNewline(c.codePoint), c.whitespaceOrNewline);
  }
}

TEST(TextWhitespace, TrimmingRemovesOnlyTheEnds) {
  struct Case {
    std::string input;
    std::string withoutWhitespace;
    std::string withoutWhitespaceAndNewlines;
  };
  const std::vector<Case> cases = {
      {"\u00a0 abc \t", "abc", "abc"},
      {"\u2028abc\n", "\u2028abc\n", "abc"},
      {"\u2028 abc\r\n\u00a0", "\u2028 abc\r\n", "abc"},
      {" a b ", "a b", "a b"},
      {"\v\f a\tb \r", "\v\f a\tb \r", "a\tb"},
      {" \t\u3000 ", "", ""},
      {"\n \n", "\n \n", ""},
      {"", "", ""},
      {"\u00e9", "\u00e9", "\u00e9"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.input);
    EXPECT_EQ(trimmingWhitespace(c.input), c.withoutWhitespace);
    EXPECT_EQ(trimmingWhitespaceAndNewlines(c.input), c.withoutWhitespaceAndNewlines);
    std::string inPlace = c.input;
    trimWhitespaceAndNewlines(inPlace);
    EXPECT_EQ(inPlace, c.withoutWhitespaceAndNewlines) << "trimmed in place";
  }
}

// Changed in its own buffer when plain ASCII, the text comes out as trimming then lower-casing give
// it, ASCII ends around other text included.
TEST(TextWhitespace, LowerCasingWhileTrimmingGivesWhatTheTwoStepsGive) {
  const std::pair<std::string, std::string> cases[] = {
      {" \tAbC dE\r\n", "abc de"},
      {"\v\f A\tB \r", "a\tb"},
      {" \t\n ", ""},
      {"", ""},
      {"PLAIN", "plain"},
      {" \u00c9t\u00c9 ", "\u00e9t\u00e9"},
      {"\u2028 Abc\r\n\u00a0", "abc"},
      {"\u00a0ABC", "abc"},
  };
  for (const auto& [input, expected] : cases) {
    SCOPED_TRACE(input);
    EXPECT_EQ(lowercasedTrimmingWhitespaceAndNewlines(input), expected);
    EXPECT_EQ(lowercasedTrimmingWhitespaceAndNewlines(input),
              lowercased(trimmingWhitespaceAndNewlines(input)));
  }
}

TEST(TextCharacters, CountsGraphemeClusters) {
  struct Case {
    std::string input;
    std::size_t count;
  };
  const std::vector<Case> cases = {
      {"", 0},
      {"abc", 3},
      {"e\u0301", 1},                                                    // letter + combining mark
      {"\U0001F468\u200D\U0001F469\u200D\U0001F467\u200D\U0001F466", 1}, // family ZWJ sequence
      {"\U0001F1EB\U0001F1F7\U0001F1E9\U0001F1EA", 2},                   // two flags
      {"\U0001F44D\U0001F3FD", 1},                                       // skin tone modifier
      {"\r\n", 1},
      {"a\r\nb", 3},
      {"\n\r", 2},
      {"\u00e9\r\n", 2},
      {"\u1100\u1161\u11a8", 1}, // Hangul syllable from jamo
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.input);
    EXPECT_EQ(characterCount(c.input), c.count);
    const auto pieces = characters(c.input);
    EXPECT_EQ(pieces.size(), c.count);
    EXPECT_EQ(std::accumulate(pieces.begin(), pieces.end(), std::string()), c.input);
  }
}

// A text past its characters keeps whole clusters and ends in "…"; a cluster is cut only when it
// alone outgrows what the characters may take, and any length answers from its start.
TEST(TextAbbreviated, KeepsWholeCharactersThenAnEllipsis) {
  const std::string family = "\U0001F468\u200D\U0001F469\u200D\U0001F467\u200D\U0001F466";
  std::string accents;
  for (int index = 0; index < 100000; ++index)
    accents += "\u0301";
  struct Case {
    const char* what;
    std::string input;
    std::size_t characters;
    std::string shown;
  };
  const std::vector<Case> cases = {
      {"short", "Frost Lantern", 60, "Frost Lantern"},
      {"exactly full", "abcd", 4, "abcd"},
      {"one over", "abcde", 4, "abcd\u2026"},
      {"a line break is one character", "ab\r\ncd", 3, "ab\r\n\u2026"},
      {"CR and LF stay together", "abc\r\nd", 4, "abc\r\n\u2026"},
      {"clusters stay whole", "e\u0301" + family + "\u00e9" + family, 2, "e\u0301" + family + "\u2026"},
      {"whole clusters fit", family + family, 2, family + family},
      {"long", std::string(1 << 20, 'x'), 3, "xxx\u2026"},
      {"long beyond ASCII", "\u00e9" + std::string(1 << 20, 'x'), 3, "\u00e9xx\u2026"},
      {"ASCII, then marks far after the cut", std::string(1 << 20, 'x') + "\u0301", 3, "xxx\u2026"},
      {"ASCII, then a mark on the last kept letter", "xxx\u0301" + std::string(300, 'x'), 3,
       "xxx\u0301\u2026"},
      {"one cluster of thousands of marks", "a" + accents, 60,
       "a\u0301\u0301\u0301\u0301\u0301\u0301\u0301\u2026"},
      {"a letter then the marks", "b" + ("a" + accents), 60, "b\u2026"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(abbreviated(c.input, c.characters), c.shown);
  }
}

TEST(TextInvalidUtf8, BecomesReplacementCharacters) {
  const std::string replacement = "\ufffd";
  EXPECT_EQ(nfc("\xC3"), replacement);
  EXPECT_EQ(lowercased("\xE2\x82"), replacement);
  EXPECT_EQ(uppercased("a\xFF"), "A" + replacement);
  EXPECT_EQ(capitalized("\xFF abc"), replacement + " Abc");
  EXPECT_EQ(trimmingWhitespace(" \xFF "), replacement);
  EXPECT_EQ(characterCount("\xFF\xFE"), 2u);
  EXPECT_EQ(characters("x\xC3"), (std::vector<std::string>{"x", replacement}));
  EXPECT_TRUE(nfcEquals("\xFF", replacement));
}

TEST(TextSplit, KeepsEmptyPieces) {
  struct Case {
    std::string text;
    std::string separator;
    std::vector<std::string> pieces;
  };
  const std::vector<Case> cases = {
      {"a,b,,c", ",", {"a", "b", "", "c"}},
      {",", ",", {"", ""}},
      {"", ",", {""}},
      {"abc", "", {"abc"}},
      {"a::b::", "::", {"a", "b", ""}},
      {"aaa", "aa", {"", "a"}},
      {"line\r\n\r\nnext", "\r\n", {"line", "", "next"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text + " by " + c.separator);
    EXPECT_EQ(split(c.text, c.separator), c.pieces);
    const std::vector<std::string_view> views = splitViews(c.text, c.separator);
    EXPECT_EQ((std::vector<std::string>(views.begin(), views.end())), c.pieces);
  }
}

TEST(TextReplace, ReplacesEveryOccurrenceOnce) {
  struct Case {
    std::string text;
    std::string target;
    std::string replacement;
    std::string expected;
  };
  const std::vector<Case> cases = {
      {"a-b-c", "-", "+", "a+b+c"}, {"aaa", "aa", "b", "ba"},
      {"aba", "a", "aa", "aabaa"}, // the replacement is not searched again
      {"abc", "", "x", "abc"},      {"abc", "d", "x", "abc"},
      {"a_b", "_", "", "ab"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(replacingOccurrences(c.text, c.target, c.replacement), c.expected);
  }
}

TEST(TextDiacritics, AccentsGoAndEverythingElseStays) {
  struct Case {
    std::string text;
    std::string expected;
  };
  const std::vector<Case> cases = {
      {"Émile Zola", "Emile Zola"},
      {"Cre\u0301me bru\u0302le\u0301e", "Creme brulee"}, // already decomposed
      {"Ångström", "Angstrom"},
      {"Straße", "Straße"},     // a letter of its own, not an accent
      {"\uFB01re", "\uFB01re"}, // ligatures are not decomposed canonically
      {"plain ASCII", "plain ASCII"},
      {"", ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(removingDiacritics(c.text), c.expected) << c.text;
}

} // namespace
} // namespace platform::foundation

namespace platform::foundation {
namespace {

TEST(TextTest, CaseInsensitiveMatchesAreLiteral) {
  struct Case {
    std::string label;
    std::string text;
    std::string needle;
    std::vector<ByteRange> expected;
  };
  const std::vector<Case> cases{
      {"any letter case, inside words", "Dragon, DRAGON and dragonfly", "dragon", {{0, 6}, {8, 6}, {19, 6}}},
      {"a full stop is a full stop", "a.b.c", ".", {{1, 1}, {3, 1}}},
      {"no full stop: nothing", "abc", ".", {}},
      {"a lone parenthesis is text", "f(x) (y", "(", {{1, 1}, {5, 1}}},
      {"pattern syntax is text", "a+b a*b [ab]", "[ab]", {{8, 4}}},
      {"backslashes", "C:\\dir", "\\d", {{2, 2}}},
      {"empty needle", "abc", "", {}},
      {"needle longer than the text", "ab", "abc", {}},
      {"no overlaps", "aaaa", "aa", {{0, 2}, {2, 2}}},
      {"byte ranges of multi-byte letters", "Éé école", "É", {{0, 2}, {2, 2}, {5, 2}}},
      {"Greek final sigma folds", "ΟΔΟΣ οδος", "οδοσ", {{0, 8}, {9, 8}}},
      {"invalid bytes never match letters",
       "a\xff"
       "b",
       "ab",
       {}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(caseInsensitiveMatches(c.text, c.needle), c.expected) << c.label;
}

// Each length of sequence at its edges, and what only a caller may replace (NUL, a lone surrogate).
TEST(TextTest, AppendUtf8WritesEachCodePointAsItStands) {
  const std::vector<std::pair<char32_t, std::string>> cases{
      {U'\0', std::string(1, '\0')},
      {0x7F, "\x7F"},
      {0x80, "\xC2\x80"},
      {0x7FF, "\xDF\xBF"},
      {0x800, "\xE0\xA0\x80"},
      {0xD800, "\xED\xA0\x80"},
      {0xFFFF, "\xEF\xBF\xBF"},
      {0x10000, "\xF0\x90\x80\x80"},
      {0x10FFFF, "\xF4\x8F\xBF\xBF"},
  };
  for (const auto& [codePoint, bytes] : cases) {
    std::string into = "a";
    appendUtf8(into, codePoint);
    EXPECT_EQ(into, "a" + bytes) << static_cast<std::uint32_t>(codePoint);
  }
}

} // namespace
} // namespace platform::foundation
