/*
 * Checks the tag strings against their style names, against each other and inside a joined text,
 * with one shared table of start and end tags feeding the first two tests.
 */
#include "framework/look/dnd_font_tag.h"

#include <gtest/gtest.h>

#include <vector>

namespace quorin {
namespace {

struct TagPair {
  std::string styleName;
  // The references point at static strings that live as long as the program, so copying a pair
  // does not leave them dangling.
  const std::string& start;
  const std::string& end;
};

const std::vector<TagPair>& tagPairs() {
  // Built on the first call, which comes from a running test, when the tag strings are already
  // initialised.
  static const std::vector<TagPair> pairs{
      {"bold", DnDFontTag::boldS, DnDFontTag::boldE},
      {"boldUnderline", DnDFontTag::boldUnderS, DnDFontTag::boldUnderE},
      {"medium", DnDFontTag::mediumS, DnDFontTag::mediumE},
      {"regular", DnDFontTag::regularS, DnDFontTag::regularE},
      {"italic", DnDFontTag::italicS, DnDFontTag::italicE},
      {"light", DnDFontTag::lightS, DnDFontTag::lightE},
  };
  return pairs;
}

TEST(DnDFontTagTest, TagsAreTheStyleNameInAngleBrackets) {
  for (const TagPair& pair : tagPairs()) {
    EXPECT_EQ(pair.start, "<" + pair.styleName + ">");
    EXPECT_EQ(pair.end, "</" + pair.styleName + ">");
    // The end tag is the start tag with a slash after its first character.
    EXPECT_EQ(std::string(pair.end).erase(1, 1), pair.start) << pair.styleName;
  }
}

TEST(DnDFontTagTest, EveryTagIsDistinct) {
  std::vector<std::string> all;
  for (const TagPair& pair : tagPairs()) {
    all.push_back(pair.start);
    all.push_back(pair.end);
  }
  // Starting the inner loop at i + 1 compares each two tags once and no tag with itself: 12 tags
  // give 66 comparisons.
  for (std::size_t i = 0; i < all.size(); ++i)
    for (std::size_t j = i + 1; j < all.size(); ++j)
      EXPECT_NE(all[i], all[j]);
}

TEST(DnDFontTagTest, SpansConcatenateWithPlainText) {
  const std::string action =
      DnDFontTag::mediumS + "Multiattack" + DnDFontTag::mediumE + " - " + "The creature attacks twice.";
  // Pins the exact text, including that joining adds no spaces of its own.
  EXPECT_EQ(action, "<medium>Multiattack</medium> - The creature attacks twice.");
}

} // namespace
} // namespace quorin
