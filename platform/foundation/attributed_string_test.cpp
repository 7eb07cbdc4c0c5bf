/*
 * Checks how `AttributedString` splits, joins and looks up its attribute runs while the text is
 * edited, and how it reacts to bad ranges. Expected runs are written as `RunShape` values and
 * compared by `expectShape`; boldness is the attribute that tells neighbouring runs apart in the
 * edit table. Locations and lengths count bytes of UTF-8, which the last test relies on with a
 * two-byte letter.
 */
#include "platform/foundation/attributed_string.h"

#include "platform/foundation/log.h"

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace platform::foundation {
namespace {

TextAttributes boldAttributes() {
  TextAttributes attributes;
  attributes.bold = true;
  return attributes;
}

TextAttributes redAttributes() {
  TextAttributes attributes;
  attributes.foregroundColor = TextColor{1, 0, 0, 1};
  return attributes;
}

// Reduces a run to its place and its boldness so that a table row stays short. Differences in
// other attributes go unnoticed here.
struct RunShape {
  std::size_t location;
  std::size_t length;
  bool bold;
};

std::vector<RunShape> shape(const AttributedString& text) {
  std::vector<RunShape> result;
  for (const AttributeRun& run : text.runs())
    result.push_back({run.location, run.length, run.attributes.bold});
  return result;
}

void expectShape(const AttributedString& text, const std::vector<RunShape>& expected,
                 const std::string& label) {
  const std::vector<RunShape> actual = shape(text);
  // Stops before the loop could index past the shorter list. ASSERT leaves only this helper, so
  // the caller goes on to its next case.
  ASSERT_EQ(actual.size(), expected.size()) << label;
  for (std::size_t index = 0; index < actual.size(); ++index) {
    EXPECT_EQ(actual[index].location, expected[index].location) << label << " run " << index;
    EXPECT_EQ(actual[index].length, expected[index].length) << label << " run " << index;
    EXPECT_EQ(actual[index].bold, expected[index].bold) << label << " run " << index;
  }
}

TEST(AttributedStringTest, EditsKeepRunsContiguousAndMerged) {
  struct Case {
    std::string label;
    std::function<void(AttributedString&)> edit;
    std::string text;
    std::vector<RunShape> runs;
  };
  // Each edit starts from "Hello world" with runs {0, 6, plain} and {6, 5, bold}. Inserting two
  // plain bytes at 8 cuts the bold run into {6, 2} and {10, 3}. Replacing five bytes at 3 removes
  // "lo wo"; the bold "p" then touches the bold "rld", and the two must become one run {3, 4}.
  // Empty text has no runs at all.
  const std::vector<Case> cases{
      {"append plain",
       [](AttributedString& s) { s.append(" more"); },
       "Hello world more",
       {{0, 6, false}, {6, 5, true}, {11, 5, false}}},
      {"append same attributes merges",
       [](AttributedString& s) { s.append("!", boldAttributes()); },
       "Hello world!",
       {{0, 6, false}, {6, 6, true}}},
      {"insert inside a run splits it",
       [](AttributedString& s) { s.insert(8, AttributedString("XY")); },
       "Hello woXYrld",
       {{0, 6, false}, {6, 2, true}, {8, 2, false}, {10, 3, true}}},
      {"insert at start",
       [](AttributedString& s) { s.insert(0, AttributedString(">", boldAttributes())); },
       ">Hello world",
       {{0, 1, true}, {1, 6, false}, {7, 5, true}}},
      {"replace across runs",
       [](AttributedString& s) { s.replace(3, 5, AttributedString("p", boldAttributes())); },
       "Helprld",
       {{0, 3, false}, {3, 4, true}}},
      {"replace everything with nothing",
       [](AttributedString& s) { s.replace(0, 11, AttributedString()); },
       "",
       {}},
      {"set attributes joins neighbours",
       [](AttributedString& s) { s.setAttributes(0, 6, boldAttributes()); },
       "Hello world",
       {{0, 11, true}}},
  };
  for (const Case& c : cases) {
    // Built anew for each case, so no edit sees the result of another.
    AttributedString text("Hello ");
    text.append("world", boldAttributes());
    c.edit(text);
    EXPECT_EQ(text.string(), c.text) << c.label;
    expectShape(text, c.runs, c.label);
  }
}

TEST(AttributedStringTest, AttributesAtLocationAndEnumeration) {
  AttributedString text("Fire", redAttributes());
  text.append("bolt", boldAttributes());
  EXPECT_EQ(text.attributes(0), redAttributes());
  // Offsets 3 and 4 sit on either side of the boundary: the byte at a run's start belongs to that
  // run, not to the one before.
  EXPECT_EQ(text.attributes(3), redAttributes());
  EXPECT_EQ(text.attributes(4), boldAttributes());
  std::vector<std::string> pieces;
  text.enumerateRuns([&pieces](const AttributeRun&, std::string_view piece) { pieces.emplace_back(piece); });
  EXPECT_EQ(pieces, (std::vector<std::string>{"Fire", "bolt"}));
}

// A range outside the text or inside a code point is the caller's bug: debug builds stop there;
// release builds log it and leave the text as it was.
TEST(AttributedStringTest, RangesOutsideTheTextOrInsideACodePointAreProgrammerErrors) {
  // In this style gtest starts the test binary again for each death test instead of continuing in
  // a bare fork, which matters when other threads are running.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The text is four bytes long: d at 0, é at 1 and 2, s at 3. So 5 lies past the end, a range of
  // two from 3 ends at 5, and offset 4 has no byte whose attributes could be read. The range from
  // 0 of length 2 starts well but ends inside é.
  const std::vector<std::function<void(AttributedString&)>> misuses{
      [](AttributedString& text) { text.insert(5, AttributedString("x")); },
      [](AttributedString& text) { text.replace(3, 2, AttributedString("x")); },
      [](AttributedString& text) { text.insert(2, AttributedString("x")); }, // é takes bytes 1 and 2
      [](AttributedString& text) { text.setAttributes(0, 2, boldAttributes()); },
      [](AttributedString& text) { (void)text.attributes(4); },
  };
  for (std::size_t index = 0; index < misuses.size(); ++index) {
    SCOPED_TRACE(index);
    AttributedString text("d\u00E9s");
#ifdef NDEBUG
    // A new capture for each misuse, so the count below means one line per call.
    LogCapture log;
    misuses[index](text);
    EXPECT_EQ(text.string(), "d\u00E9s");
    EXPECT_EQ(log.lines().size(), 1u);
#else
    // The statement runs in a child process, and its error output must match this text.
    EXPECT_DEATH(misuses[index](text), "Programmer error: attributed string");
#endif
  }
  AttributedString text("d\u00E9s");
  // Covers both bytes of é, so each end falls between code points and the edit is allowed; the
  // text shrinks from four bytes to three.
  text.replace(1, 2, AttributedString("e"));
  EXPECT_EQ(text.string(), "des");
}

} // namespace
} // namespace platform::foundation
