/*
 * Checks which key each builder writes and which kind of value it stores there. Lookups mostly use
 * the literal key texts instead of VLEKeys, so a changed raw value would show up as a failure. The
 * later tests cover exact kinds, the conversion from keyed to text-keyed content, and the in-place
 * alpha change with its logged refusals.
 */
#include "sheets/vle_content_builders.h"

#include <string>

#include <gtest/gtest.h>

#include "platform/foundation/log.h"

namespace vle {
namespace {

// Gives a marker instead of an empty string, so a missing key or another kind can't pass for an
// empty text.
std::string textAt(const VLEContent& content, std::string_view key) {
  const auto* value = contentValue<std::string>(content, key);
  return value ? *value : "<absent>";
}

TEST(VLEContentBuildersTest, SimpleDictionariesPlaceTheReceiver) {
  // The first argument lands under "content" here and under "title" in the builders below.
  const auto titled = simpleDictTitle("Strength", "STR");
  EXPECT_EQ(textAt(titled, "title"), "STR");
  EXPECT_EQ(textAt(titled, "content"), "Strength");
  const auto contented = simpleDictContent("Strength", "18");
  EXPECT_EQ(textAt(contented, "title"), "Strength");
  EXPECT_EQ(textAt(contented, "content"), "18");
  const auto subtitled = simpleDictSubtitle("Strength", "Athletics");
  EXPECT_EQ(textAt(subtitled, "subtitle"), "Athletics");
  // The sizes show that no further key was written beside the expected ones.
  EXPECT_EQ(subtitled.size(), 2U);
  EXPECT_EQ(textAt(titleDictionary("Spells"), "title"), "Spells");
  EXPECT_EQ(titleDictionary("Spells").size(), 1U);
  EXPECT_EQ(textAt(contentDictionary("Text"), "content"), "Text");
  EXPECT_EQ(contentDictionary("Text").size(), 1U);
  const platform::foundation::AttributedString rich("bold words");
  const auto attributed = simpleDict("Notes", rich);
  EXPECT_EQ(textAt(attributed, "title"), "Notes");
  // Stops the test on null, since the next line dereferences the same lookup.
  ASSERT_TRUE(contentValue<platform::foundation::AttributedString>(attributed, "attributedContent"));
  EXPECT_EQ(contentValue<platform::foundation::AttributedString>(attributed, "attributedContent")->string(),
            "bold words");
}

TEST(VLEContentBuildersTest, ChevronIsATemplateImage) {
  const auto content = titleChevronDictionary("Traits", true);
  EXPECT_EQ(textAt(content, "title"), "Traits");
  const auto* icon = contentValue<platform::graphics::Image>(content, "icon");
  ASSERT_TRUE(icon);
  // Checks the rendering mode that lets the element tint the icon, not which chevron was chosen.
  EXPECT_EQ(icon->renderingMode(), platform::graphics::RenderingMode::alwaysTemplate);
}

TEST(VLEContentBuildersTest, ValuesOfAnotherKindCountAsAbsent) {
  // Each entry holds a kind that at least one lookup below doesn't ask for. No conversion takes
  // place: 0.5F under "percentage" is found as a float and not as a double, and a Length is not a
  // double either.
  const VLEContent content{
      {"title", std::int64_t{3}}, {"percentage", 0.5F}, {"barHeight", Length{4}}, {"elementOneAlpha", 0.5}};
  EXPECT_EQ(contentValue<std::string>(content, VLEKeys::title), nullptr);
  EXPECT_EQ(contentValue<double>(content, VLEKeys::percentage), nullptr);
  EXPECT_NE(contentValue<float>(content, VLEKeys::percentage), nullptr);
  EXPECT_EQ(contentValue<double>(content, VLEKeys::barHeight), nullptr);
  EXPECT_EQ(contentValue<std::int64_t>(content, VLEKeys::elementOneAlpha), nullptr);
  EXPECT_EQ(contentValue<double>(content, "missing"), nullptr);
}

TEST(VLEContentBuildersTest, DekeyKeepsEveryValueUnderItsRawValue) {
  EXPECT_TRUE(dekey({}).empty());
  // Mixes a text, a bool and a row, so the conversion is tried on more than one kind.
  const VLEKeyContent keyed{{VLEKeys::title, std::string("Name")},
                            {VLEKeys::isNumberfield, true},
                            {VLEKeys::elementRowData, VLERow()}};
  const auto content = dekey(keyed);
  EXPECT_EQ(content.size(), 3U);
  EXPECT_EQ(textAt(content, "title"), "Name");
  ASSERT_TRUE(contentValue<bool>(content, "isNumberfield"));
  EXPECT_TRUE(*contentValue<bool>(content, "isNumberfield"));
  EXPECT_TRUE(contentValue<VLERow>(content, "elementRowData"));
  EXPECT_EQ(textAt(dekey(keyTitleDictionary("Heading")), "title"), "Heading");
}

TEST(VLEContentBuildersTest, ElementAlphaWritesOneOfThreeDoubles) {
  VLEContent content = titleDictionary("Row");
  // Both the dictionary passed in and the returned copy must hold the new entry: the title plus
  // one alpha, two entries.
  const auto changed = elementAlpha(content, 2, 0.5);
  ASSERT_TRUE(contentValue<double>(content, "elementTwoAlpha"));
  EXPECT_DOUBLE_EQ(*contentValue<double>(content, "elementTwoAlpha"), 0.5);
  EXPECT_EQ(changed.size(), 2U);
  EXPECT_TRUE(contentValue<double>(changed, "elementTwoAlpha"));

  // Capturing starts after the accepted call, so the lines belong to the refused ones.
  platform::foundation::LogCapture log;
  // 0 and 4 lie just outside the range 1 to 3, and -1 tries a negative index. Each call must log
  // one line and leave the 0.5 from before in place.
  for (const std::int64_t index : {0, 4, -1})
    elementAlpha(content, index, 0.1);
  EXPECT_EQ(content.size(), 2U);
  EXPECT_DOUBLE_EQ(*contentValue<double>(content, "elementTwoAlpha"), 0.5);
  EXPECT_EQ(log.lines(), std::vector<std::string>(3, "failed elementAlpha(index:)"));
}

} // namespace
} // namespace vle
