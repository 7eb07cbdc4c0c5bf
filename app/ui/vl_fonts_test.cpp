/*
 * Checks the font kinds, the style groups built from them and the text rendered with those groups.
 * A table drives richTextStyles through its list and size rules, using a small helper that builds
 * the expected styles. The last test covers the shared groups, which live as long as the process,
 * so it depends on when they are first used.
 */
#include "app/ui/vl_fonts.h"

#include "platform/ui/appearance.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace velmora {
namespace {

using platform::graphics::Color;

// Neither black nor white, so a group that took its colour from textColor() instead of the
// argument would not match.
const Color kInk = Color::fromRgb255(10, 20, 30);

// The defaults describe a plain style in the test ink, so a table row spells out only what
// differs, such as the 16-point underlined entry.
VLTextStyle style(std::string face, double size, bool underlined = false, Color color = kInk) {
  return {"Montserrat-" + face, size, color, underlined};
}

// Bold and bold-underlined share the semi-bold face and differ in style name, which lets both sit
// in one group under separate keys.
TEST(DnDFontsTest, EachKindNamesItsFaceAndTag) {
  struct Case {
    DnDFonts kind;
    std::string fontName;
    std::string styleName;
  };
  const std::vector<Case> cases{
      {DnDFonts::boldUnderline(16), "Montserrat-SemiBold", "boldUnderline"},
      {DnDFonts::dBold, "Montserrat-SemiBold", "bold"},
      {DnDFonts::dRegular, "Montserrat-Regular", "regular"},
      {DnDFonts::dMedium, "Montserrat-Medium", "medium"},
      {DnDFonts::dItalic, "Montserrat-Italic", "italic"},
      {DnDFonts::dLight, "Montserrat-Light", "light"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.kind.fontName(), c.fontName) << c.styleName;
    EXPECT_EQ(c.kind.styleName(), c.styleName);
  }
  EXPECT_EQ(DnDFonts::boldUnderline(16).underlinedSize(), 16);
  // A kind without an underline size reports 0.
  EXPECT_EQ(DnDFonts(DnDFonts::dBold).underlinedSize(), 0);
}

TEST(VLFontsTest, RichTextStylesBuildsTheBaseAndNamedStyles) {
  using Styles = std::map<std::string, VLTextStyle, std::less<>>;
  struct Case {
    std::string label;
    DnDFonts base;
    std::vector<DnDFonts> fonts;
    std::vector<DnDFonts> underlined;
    std::optional<VLTextStyle> expectedBase; // none: no group
    Styles expectedStyles;
  };
  // Every row is built at a common size of 13, so any other size in an expected style must come
  // from an underlined entry. For example, boldUnderline(20) in the plain list yields 13 without
  // an underline, while boldUnderline(15) in the underlined list yields 15 with one.
  const std::vector<Case> cases{
      {"both lists empty", DnDFonts::dMedium, {}, {}, std::nullopt, {}},
      {"the detail views' 13-point group",
       DnDFonts::dLight,
       {DnDFonts::dBold, DnDFonts::dMedium},
       {DnDFonts::boldUnderline(16)},
       style("Light", 13),
       {{"bold", style("SemiBold", 13)},
        {"medium", style("Medium", 13)},
        {"boldUnderline", style("SemiBold", 16, true)}}},
      {"bold-underlined font entry ignores its size",
       DnDFonts::dMedium,
       {DnDFonts::boldUnderline(20)},
       {},
       style("Medium", 13),
       {{"boldUnderline", style("SemiBold", 13)}}},
      {"underlined entries of size 0 or another kind add nothing",
       DnDFonts::dMedium,
       {},
       {DnDFonts::boldUnderline(0), DnDFonts::dRegular, DnDFonts::boldUnderline(-3)},
       style("Medium", 13),
       {}},
      {"the last underlined entry wins",
       DnDFonts::dMedium,
       {},
       {DnDFonts::boldUnderline(14), DnDFonts::boldUnderline(18)},
       style("Medium", 13),
       {{"boldUnderline", style("SemiBold", 18, true)}}},
      {"an underlined entry replaces the plain one",
       DnDFonts::dMedium,
       {DnDFonts::dBold, DnDFonts::boldUnderline(0)},
       {DnDFonts::boldUnderline(15)},
       style("Medium", 13),
       {{"bold", style("SemiBold", 13)}, {"boldUnderline", style("SemiBold", 15, true)}}},
      {"a bold-underlined base is plain semi-bold at the common size",
       DnDFonts::boldUnderline(12),
       {DnDFonts::dRegular},
       {},
       style("SemiBold", 13),
       {{"regular", style("Regular", 13)}}},
      {"a repeated kind keeps one style",
       DnDFonts::dLight,
       {DnDFonts::dItalic, DnDFonts::dItalic},
       {},
       style("Light", 13),
       {{"italic", style("Italic", 13)}}},
  };
  for (const Case& c : cases) {
    const auto group = VLFonts::richTextStyles(c.base, c.fonts, kInk, c.underlined, 13);
    // Fatal on a mismatch, because the lines below dereference both optionals and may do so only
    // when both hold a value.
    ASSERT_EQ(group.has_value(), c.expectedBase.has_value()) << c.label;
    if (!group) continue;
    // Both comparisons cover face, size, colour and underline, since the style's equality is
    // defaulted over all its fields.
    EXPECT_EQ(group->base, *c.expectedBase) << c.label;
    EXPECT_EQ(group->styles, c.expectedStyles) << c.label;
  }
}

TEST(VLFontsTest, RenderStylesSpansAndHidesEveryTag) {
  // Only "regular" is registered, which makes the "bold" tag in the markup below an unknown one.
  const auto group = VLFonts::richTextStyles(DnDFonts::dMedium, {DnDFonts::dRegular}, kInk, {}, 16);
  ASSERT_TRUE(group);
  const auto text = group->render("Skill Proficiencies : <regular>Arcana</regular><bold>!</bold>");
  ASSERT_EQ(text.string(), "Skill Proficiencies : Arcana!");
  EXPECT_EQ(text.attributes(0), style("Medium", 16).attributes());
  // Positions count in the text without tags: "Skill Proficiencies : " fills 0 to 21, "Arcana" 22
  // to 27, and the exclamation mark is at 28.
  EXPECT_EQ(text.attributes(22), style("Regular", 16).attributes());
  EXPECT_EQ(text.attributes(28), style("Medium", 16).attributes()); // "bold" is no style here
}

TEST(VLFontsTest, SharedGroupsKeepTheColourOfTheirFirstUse) {
  // The colour is read and both groups are made before the appearance changes. As the groups are
  // kept for the process, no earlier test in it may have made them under the other appearance.
  const Color first = VLFonts::textColor();
  const VLTextStyleGroup& regular = VLFonts::regular13Styles();
  const VLTextStyleGroup& medium = VLFonts::medium16Styles();
  // The other appearance from here on.
  platform::ui::ScopedInterfaceStyle flipped(first == Color::white() ? platform::ui::InterfaceStyle::light
                                                                     : platform::ui::InterfaceStyle::dark);
  const Color now = VLFonts::textColor();
  // If the switch had no effect, the checks below would pass without showing that the colour is
  // kept.
  ASSERT_NE(now, first);

  EXPECT_EQ(regular.base, style("Regular", 13, false, first));
  EXPECT_EQ(regular.styles, (std::map<std::string, VLTextStyle, std::less<>>{
                                {"bold", style("SemiBold", 13, false, first)},
                                {"medium", style("Medium", 13, false, first)},
                                {"boldUnderline", style("SemiBold", 16, true, first)}}));
  EXPECT_EQ(medium.base, style("Medium", 16, false, first));
  EXPECT_EQ(medium.styles,
            (std::map<std::string, VLTextStyle, std::less<>>{{"light", style("Light", 16, false, first)}}));
  // Comparing addresses shows that a later call returns the same object, not an equal copy.
  EXPECT_EQ(&VLFonts::regular13Styles(), &regular);
  EXPECT_EQ(VLFonts::regular13Styles().base.color, first);
  // A group built directly takes the colour passed in, so the fixed colour belongs to the shared
  // groups and not to richTextStyles.
  EXPECT_EQ(VLFonts::richTextStyles(DnDFonts::dMedium, {DnDFonts::dLight}, now, {}, 16)->base.color, now);
}

} // namespace
} // namespace velmora
