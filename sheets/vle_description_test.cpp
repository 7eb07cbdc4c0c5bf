#include "sheets/vle_description.h"

#include <string>

#include <gtest/gtest.h>

#include "platform/foundation/user_defaults.h"
#include "platform/ui/appearance.h"
#include "platform/ui/font_library.h"
#include "sheets/vle_content_builders.h"

namespace vle {
namespace {

using platform::foundation::AttributedString;
using platform::graphics::Color;
using platform::graphics::Rect;
using platform::ui::TextAlignment;

class DescriptionTest : public ::testing::Test {
protected:
  // The weights name bundled faces, which exist only once the bundled fonts are registered.
  DescriptionTest() {
    platform::ui::FontLibrary::registerBundledFonts();
    cell.setFrame(Rect(0, 0, 300, 50));
  }
  platform::ui::Label& label() { return *cell.child->content; }

  platform::foundation::ScopedUserDefaults defaults;
  platform::ui::ScopedInterfaceStyle style{platform::ui::InterfaceStyle::light};
  VLECellDescription cell;
};

TEST_F(DescriptionTest, PlainTextWinsOverAttributedText) {
  VLEContent content = contentDictionary("Plain");
  content.emplace("attributedContent", AttributedString("Rich"));
  cell.setUp(content);
  EXPECT_EQ(label().text(), "Plain");
  EXPECT_FALSE(label().attributedText());
  cell.setUp(simpleDict("ignored title", AttributedString("Rich")));
  ASSERT_TRUE(label().attributedText());
  EXPECT_EQ(label().attributedText()->string(), "Rich");
}

TEST_F(DescriptionTest, AlignmentAndWeightReadWholeNumbersOnly) {
  struct Case {
    VLEValue alignment;
    TextAlignment expected;
  };
  const std::vector<Case> cases{{std::int64_t{1}, TextAlignment::center},
                                {std::int64_t{2}, TextAlignment::right},
                                {std::int64_t{3}, TextAlignment::left},
                                {std::int64_t{-1}, TextAlignment::left}};
  for (const auto& testCase : cases) {
    cell.setUp({{"textAlignment", std::int64_t{1}}});
    cell.setUp({{"textAlignment", testCase.alignment}});
    EXPECT_EQ(label().textAlignment(), testCase.expected);
  }
  cell.setUp({{"textAlignment", 2.0}});
  EXPECT_EQ(label().textAlignment(), TextAlignment::left) << "a Double is not a whole number";

  cell.setUp({{"fontWeight", std::int64_t{3}}});
  EXPECT_EQ(label().font().fontName(), "Montserrat-SemiBold");
  EXPECT_DOUBLE_EQ(label().font().pointSize(), 14);
  cell.setUp({{"fontWeight", std::int64_t{7}}});
  cell.setUp(contentDictionary("no weight"));
  EXPECT_EQ(label().font().fontName(), "Montserrat-SemiBold") << "other weights keep the font";
}

TEST_F(DescriptionTest, LongerTextNeedsATallerRow) {
  cell.setUp(contentDictionary("One line"));
  const double shortHeight = cell.sizeThatFits({300, 0}).height;
  std::string longText;
  for (int word = 0; word < 60; ++word)
    longText += "dragon ";
  cell.setUp(contentDictionary(longText));
  EXPECT_GT(cell.sizeThatFits({300, 0}).height, shortHeight * 3);
}

TEST_F(DescriptionTest, AppearanceRecoloursTheWholeText) {
  platform::foundation::TextAttributes red;
  red.foregroundColor = platform::foundation::TextColor{1, 0, 0};
  cell.setUp(simpleDict("t", AttributedString("Rich", red)));
  platform::ui::Appearance::current().setStyle(platform::ui::InterfaceStyle::dark);
  EXPECT_EQ(label().textColor(), Color::white());
  ASSERT_TRUE(label().attributedText());
  EXPECT_EQ(label().attributedText()->attributes(0).foregroundColor,
            (platform::foundation::TextColor{1, 1, 1}));
}

} // namespace
} // namespace vle
