/*
 * Checks how pasted text becomes options and problem messages. Accepted cases are compared by
 * value through `Read`, and refused ones by their exact message, since that wording is shown to
 * the user. The later tests cover the hand-over to a draft, which drops options off its die, and
 * the example that closes the help text.
 */
#include "app/universal/roll_tables/roll_table_paste.h"

#include "app/universal/roll_tables/roll_table_draft.h"

#include <gtest/gtest.h>

namespace {

using namespace velmora;

// The options are shared pointers, which would compare by address, so their fields are copied into
// this value type.
struct Read {
  std::int64_t lower;
  std::optional<std::int64_t> upper;
  std::string result;
  friend bool operator==(const Read&, const Read&) = default;
};

std::vector<Read> readOf(const PastedOptions& pasted) {
  std::vector<Read> read;
  for (const auto& option : pasted.options)
    read.push_back({option->lower, option->upper, option->result});
  return read;
}

TEST(RollTablePaste, ReadsEntriesInOrder) {
  // The cases cover blanks around every part, a plus sign, an empty result, entries without line
  // breaks and a trailing separator. Inline "@@@" markers must come through unchanged.
  const struct {
    std::string text;
    std::vector<Read> read;
  } cases[] = {
      {"1###A trick\r\n&&&\r\n2-6###A treat", {{1, std::nullopt, "A trick"}, {2, 6, "A treat"}}},
      {" 3 - 5 ### Gold ", {{3, 5, "Gold"}}},
      {"+4###x", {{4, std::nullopt, "x"}}},
      {"4###", {{4, std::nullopt, ""}}},
      {"1-3###a&&&2###b", {{1, 3, "a"}, {2, std::nullopt, "b"}}},
      {"1###a&&&", {{1, std::nullopt, "a"}}},
      {"1###Gold @@@Goblin@@@", {{1, std::nullopt, "Gold @@@Goblin@@@"}}},
  };
  for (const auto& c : cases) {
    const PastedOptions pasted = optionsFromPastedText(c.text);
    EXPECT_EQ(readOf(pasted), c.read) << c.text;
    EXPECT_TRUE(pasted.problems.empty()) << c.text;
  }
}

TEST(RollTablePaste, HostileEntriesAreReportedByLineAndCostOnlyThemselves) {
  // Among the cases, "+-4" splits at its dash into "+" and "4", so it gets the range message. The
  // 20-digit numbers do not fit 64 bits. The explicit length of 6 keeps the zero character inside
  // the string, which would otherwise end at it.
  const struct {
    std::string text;
    std::string problem;
  } cases[] = {
      {"6-2###x", "Line 1: a range is two whole numbers with one dash, the first less than the second."},
      {"2-2###x", "Line 1: a range is two whole numbers with one dash, the first less than the second."},
      {"###x", "Line 1: the roll before ### must be a whole number."},
      {"1###a###b", "Line 1: write one roll, then ###, then the result (a result cannot hold ###)."},
      {"-3-5###x", "Line 1: a roll is one whole number, or two joined by one dash."},
      {"1-2-3###x", "Line 1: a roll is one whole number, or two joined by one dash."},
      {"99999999999999999999###x", "Line 1: the roll before ### must be a whole number."},
      {"1-99999999999999999999###x",
       "Line 1: a range is two whole numbers with one dash, the first less than the second."},
      {"+-4###x", "Line 1: a range is two whole numbers with one dash, the first less than the second."},
      {"0x10###x", "Line 1: the roll before ### must be a whole number."},
      {"1###Gold ###2d6###", "Line 1: write one roll, then ###, then the result (a result cannot hold ###)."},
      {"1###a\n&&&\n\n 7 ### b\n&&&\nnonsense", "Line 6: write one roll, then ###, then the result (a result "
                                                "cannot hold ###)."},
      {std::string("1\0###x", 6), "Line 1: the roll before ### must be a whole number."},
  };
  for (const auto& c : cases) {
    const PastedOptions pasted = optionsFromPastedText(c.text);
    // Exactly one problem is expected per text, even where the text also holds good entries.
    ASSERT_EQ(pasted.problems.size(), 1u) << c.text;
    EXPECT_EQ(pasted.problems[0], c.problem) << c.text;
  }
  // The two good entries survive the malformed third one, and the blank line before 7 does not
  // matter.
  EXPECT_EQ(readOf(optionsFromPastedText("1###a\n&&&\n\n 7 ### b\n&&&\nnonsense")),
            (std::vector<Read>{{1, std::nullopt, "a"}, {7, std::nullopt, "b"}}));
}

TEST(RollTablePaste, OptionsOutsideTheDieAreLeftOut) {
  RollTableDraft d6;
  d6.setSides(6);
  // All four entries parse; the d6 then refuses 0 and 7 as off the die and 5-9 because its end is
  // past 6.
  const PastedOptions pasted = optionsFromPastedText("0###x&&&7###y&&&2-6###z&&&5-9###w");
  const auto inside = d6.insideDie(pasted.options);
  ASSERT_EQ(inside.size(), 1u);
  EXPECT_EQ(inside[0]->result, "z");
}

TEST(RollTablePaste, HelpEndsWithTheFullExample) {
  // Ties the help to the format: the same example is the first accepted case above.
  EXPECT_TRUE(pasteHelpText().ends_with("⭐️ Full Example ⭐️\r\n1###A trick\r\n&&&\r\n2-6###A treat"));
}

} // namespace
