/*
 * Pins the exact text of the literals and snippets, so that a change to an escape, a separator or
 * the closing line shows up as a failed comparison.
 */
#include "app/compendium/detail/creation_data_dumps.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velmora {
namespace {

// Names are typed by users and imported from files: whatever they hold, the literal must stay one
// valid quoted text.
TEST(CreationDataDumps, QuotedLiteralsEscapeQuotesBackslashesAndControlCharacters) {
  struct Case {
    std::string name;
    std::string literal;
  };
  // The name with a NUL is built with an explicit length of 5, because a string made from the bare
  // literal would stop at the NUL and hold three characters. The last case shows that multi-byte
  // text is left as it is.
  const std::vector<Case> cases{
      {"Alpha", "\"Alpha\""},
      {"", "\"\""},
      {"Say \"hi\"", "\"Say \\\"hi\\\"\""},
      {"C:\\path\\", "\"C:\\\\path\\\\\""},
      {"tab\there", "\"tab\\there\""},
      {"two\r\nlines", "\"two\\r\\nlines\""},
      {std::string("nul\0x", 5), "\"nul\\0x\""},
      {"bell\x07", "\"bell\\u{7}\""},
      {"del\x7f", "\"del\\u{7f}\""},
      {"Élan ✨", "\"Élan ✨\""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(quotedTextLiteral(c.name), c.literal) << c.literal;
}

TEST(CreationDataDumps, SnippetsDeclareTheValuesAndReturnTheirCount) {
  // An empty list still gives a full snippet, with [] as the value.
  EXPECT_EQ(featureDataSnippet({}), "let values : [(Int, String)] = []\r\nreturn (values.count, values)");
  EXPECT_EQ(
      featureDataSnippet({{1, "Alpha"}, {2, "Beta"}}),
      "let values : [(Int, String)] = [(1, \"Alpha\"), (2, \"Beta\")]\r\nreturn (values.count, values)");
  EXPECT_EQ(subDataSnippet({}), "let values : [String] = []\r\nreturn (values.count, values)");
  EXPECT_EQ(subDataSnippet({"Abjurer", "Evo\\ker"}),
            "let values : [String] = [\"Abjurer\", \"Evo\\\\ker\"]\r\nreturn (values.count, values)");
}

} // namespace
} // namespace velmora
