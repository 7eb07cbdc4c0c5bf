/*
 * Checks the markup renderer by flattening its result into pairs of text and font name and
 * comparing them with a table of cases. Each sample style sets just a font name, so the name in a
 * pair tells which style won. A second test covers how the other attributes combine.
 */
#include "platform/foundation/styled_markup.h"

#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace platform::foundation {
namespace {

TextAttributes face(std::string name) {
  TextAttributes attributes;
  attributes.fontName = std::move(name);
  return attributes;
}

// Base "Base", "bold" and "medium" named; "italic" and every other tag name unknown.
MarkupStyles sampleStyles() {
  return {face("Base"), {{"bold", face("Bold")}, {"medium", face("Medium")}}};
}

using Pieces = std::vector<std::pair<std::string, std::string>>; // text, font name

// A run without a font shows as "none", so a piece that missed even the base style would differ
// from the expected "Base".
Pieces pieces(const AttributedString& text) {
  Pieces result;
  text.enumerateRuns([&](const AttributeRun& run, std::string_view part) {
    result.emplace_back(std::string(part), run.attributes.fontName.value_or("none"));
  });
  return result;
}

TEST(StyledMarkupTest, SpansTakeTheirNamedStyleAndTagsNeverShow) {
  struct Case {
    std::string label;
    std::string markup;
    Pieces expected;
  };
  // Neighbouring pieces with equal attributes are expected as one run: "x <italic>y</italic> z" is
  // appended in three pieces yet must read as a single "x y z". Empty pieces, such as the one
  // before a leading tag, must leave no run at all.
  const std::vector<Case> cases{
      {"plain text", "No tags here", {{"No tags here", "Base"}}},
      {"empty", "", {}},
      {"one span",
       "Skill Proficiencies : <medium>Arcana</medium>!",
       {{"Skill Proficiencies : ", "Base"}, {"Arcana", "Medium"}, {"!", "Base"}}},
      {"two spans",
       "<bold>A</bold> and <medium>B</medium>",
       {{"A", "Bold"}, {" and ", "Base"}, {"B", "Medium"}}},
      {"unknown tag is hidden, its span in the base", "x <italic>y</italic> z", {{"x y z", "Base"}}},
      {"unknown tag inside a known span keeps the outer style",
       "<bold>a<light>b</light>c</bold>",
       {{"abc", "Bold"}}},
      {"nested: the innermost wins",
       "<bold>a<medium>b</medium>c</bold>",
       {{"a", "Bold"}, {"b", "Medium"}, {"c", "Bold"}}},
      {"end tag without start is dropped", "a</bold>b", {{"ab", "Base"}}},
      {"open start tag runs to the end", "a<bold>b", {{"a", "Base"}, {"b", "Bold"}}},
      {"closing an outer span closes the inner",
       "<bold>a<medium>b</bold>c",
       {{"a", "Bold"}, {"b", "Medium"}, {"c", "Base"}}},
      {"tag names are case-sensitive", "<Bold>a</Bold>", {{"a", "Base"}}},
      {"not tags: comparisons, spaces, digits, empty",
       "1 < 2 > 0 <a b> <3> <> </>",
       {{"1 < 2 > 0 <a b> <3> <> </>", "Base"}}},
      {"unterminated bracket is text", "a <bold", {{"a <bold", "Base"}}},
      {"multi-byte text around tags", "é<bold>ü</bold>🐉", {{"é", "Base"}, {"ü", "Bold"}, {"🐉", "Base"}}},
  };
  // The label names the failing case, and `EXPECT_EQ` lets the remaining ones still run.
  for (const Case& c : cases)
    EXPECT_EQ(pieces(renderMarkup(c.markup, sampleStyles())), c.expected) << c.label;
}

// The named style sets only size and underline, so font and colour must come through from the base
// while 16 replaces 13.
TEST(StyledMarkupTest, NamedStylesLieOverTheBase) {
  MarkupStyles styles;
  styles.base.fontName = "Base";
  styles.base.pointSize = 13;
  styles.base.foregroundColor = TextColor{0, 0, 0, 1};
  TextAttributes underlined;
  underlined.pointSize = 16;
  underlined.underline = true;
  styles.named.emplace("boldUnderline", underlined);
  const AttributedString text = renderMarkup("a<boldUnderline>b</boldUnderline>", styles);
  // Stops the test here if the text is wrong, as the lookups below rely on "a" at index 0 and "b"
  // at index 1.
  ASSERT_EQ(text.string(), "ab");
  const TextAttributes& span = text.attributes(1);
  EXPECT_EQ(span.fontName, "Base"); // unset in the named style: the base's
  EXPECT_EQ(span.pointSize, 16);
  EXPECT_TRUE(span.underline);
  EXPECT_EQ(span.foregroundColor, (TextColor{0, 0, 0, 1}));
  // The span's underline must not reach the text before it.
  EXPECT_FALSE(text.attributes(0).underline);
}

} // namespace
} // namespace platform::foundation
