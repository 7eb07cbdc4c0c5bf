/*
 * Pins the text rules that the card fillers share: how the footer joins its parts, which faces a
 * labelled line uses and how speeds are summed up. The footer and speed tests run tables of inputs
 * against the exact expected string, and the style test looks at the rendered text and the style
 * sets themselves. Only the footer test needs a store, for its custom tag.
 */
#include "app/ui/cards/content_card_conventions.h"

#include "app/store/testing/scoped_store.h"
#include "app/store/velmora_model.h"
#include "app/ui/cards/speed_summary.h"
#include "app/universal/tags/uvl_tag.h"
#include "framework/models/vl_source.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace velmora {
namespace {

using quorin::DnDTags;
using testing::ScopedStore;

// The footer joins the source and the tag names a blank line apart, never leaving a separator
// behind an absent part; tags whose source is gone show their error names.
TEST(ContentCardConventionsTest, SourceAndTagsFooter) {
  ScopedStore store;
  auto* stored = store.context().insert<QuorinObject>();
  ASSERT_TRUE(stored->setName("Home Rule").ok());
  ASSERT_TRUE(stored->setType("tag").ok());
  const quorin::VLSource book(quorin::DnDBooks::playersHandbook, quorin::DnDSourceType::canon);
  const quorin::VLSource blank;
  const std::string readable = book.readable();
  // The last two footers are built from this text. Were it empty, the final row would expect a
  // separator with nothing before it.
  ASSERT_FALSE(readable.empty());
  const UVLTag edition{false, DnDTags::edition2024, nullptr};
  const UVLTag homeRule{true, std::nullopt, stored};
  // Neither of these two has a tag behind it, so the custom flag alone decides which error name is
  // shown.
  const UVLTag goneCustom{true, std::nullopt, nullptr};
  const UVLTag goneStandard{false, std::nullopt, nullptr};

  // The rows cover no source, a source with empty text and a real one, with and without tags.
  // Blank and null must act alike: both give "" without tags and a footer starting at "Tags: "
  // with them.
  const struct {
    const quorin::VLSource* source;
    std::vector<UVLTag> tags;
    std::string footer;
  } cases[] = {
      {nullptr, {}, ""},
      {&blank, {}, ""},
      {&book, {}, readable},
      {nullptr, {edition, goneCustom}, "Tags: 2024 Edition, error - custom tag"},
      {&blank, {homeRule, goneStandard}, "Tags: Home Rule, error - standard tag"},
      {&book, {edition}, readable + "\r\n\r\nTags: 2024 Edition"},
  };
  for (const auto& one : cases)
    EXPECT_EQ(sourceAndTagsText(one.source, one.tags), one.footer);
}

// Labelled lines show the label in the base face and the value in the regular one, tags removed.
TEST(ContentCardConventionsTest, LabelledLinesRenderTheirValueInTheRegularFace) {
  const VLTextStyleGroup styles = cardLineStyles();
  const auto rendered = styles.render(labelledLine("Range : ", "60 feet"));
  // The span marks are gone from the string; the face names below show where the styling went.
  EXPECT_EQ(rendered.string(), "Range : 60 feet");
  EXPECT_EQ(styles.base.fontName, "Montserrat-Medium");
  EXPECT_EQ(styles.styles.at("regular").fontName, "Montserrat-Regular");
  const VLTextStyleGroup description = cardDescriptionStyles();
  EXPECT_EQ(description.base.fontName, "Montserrat-Light");
  EXPECT_EQ(description.base.pointSize, 13);
  EXPECT_TRUE(description.styles.at("boldUnderline").underlined);
  EXPECT_EQ(description.styles.at("boldUnderline").pointSize, 16);
}

TEST(ContentCardConventionsTest, SpeedSummaryNamesTheSpeedsThatExist) {
  // The six places are SPD, CLI, FLY, HOV, BUR and SWIM, in that order. A -1 means the speed does
  // not exist and is left out, while 0 is a real value and is printed: 30 in the first place and
  // 50 in the third give "SPD 30 ft., FLY 50 ft."
  const struct {
    std::vector<std::int64_t> speeds;
    std::string summary;
  } cases[] = {
      {{-1, -1, -1, -1, -1, -1}, ""},
      {{30, -1, 50, -1, -1, -1}, "SPD 30 ft., FLY 50 ft."},
      {{-1, -1, -1, -1, -1, 30}, "SWIM 30 ft."},
      {{0, 0, 0, 0, 0, 0}, "SPD 0 ft., CLI 0 ft., FLY 0 ft., HOV 0 ft., BUR 0 ft., SWIM 0 ft."},
  };
  for (const auto& one : cases)
    EXPECT_EQ(speedSummary(one.speeds), one.summary);
}

} // namespace
} // namespace velmora
