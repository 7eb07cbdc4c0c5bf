#include "pages/vlo.h"

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/ui/navigation_bar.h"

namespace vlo {
namespace {

using platform::graphics::Color;
using platform::ui::NavigationBar;
using platform::ui::NavigationBarAppearance;

TEST(VLOColorTest, InterpolateBlendsWholeStepComponents) {
  struct Case {
    double percent;
    std::optional<Color> expected;
  };
  const Color first(0.5, 0.2, 1.0, 0.4); // 127, 51, 255 in whole steps
  const Color second = Color::fromRgb255(27, 251, 55);
  const std::vector<Case> cases{
      {0, Color(127 / 255.0, 51 / 255.0, 1.0)},
      {1, Color(27 / 255.0, 251 / 255.0, 55 / 255.0)},
      {0.5, Color(77 / 255.0, 151 / 255.0, 155 / 255.0)},
      {1.2, std::nullopt},
      {-0.01, std::nullopt},
      {std::numeric_limits<double>::quiet_NaN(), std::nullopt},
  };
  const VLO::actions actions;
  for (const Case& c : cases) {
    const auto blended = actions.interpolate(first, second, c.percent);
    ASSERT_EQ(blended.has_value(), c.expected.has_value()) << c.percent;
    if (!blended) continue;
    EXPECT_NEAR(blended->red(), c.expected->red(), 1e-12) << c.percent;
    EXPECT_NEAR(blended->green(), c.expected->green(), 1e-12) << c.percent;
    EXPECT_NEAR(blended->blue(), c.expected->blue(), 1e-12) << c.percent;
    EXPECT_DOUBLE_EQ(blended->alpha(), 1.0);
  }
  EXPECT_EQ(actions.interpolate(Color(std::nan(""), 0, 0), second, 0.5), std::nullopt);
}

TEST(VLOColorTest, RgbForTruncatesEachComponent) {
  const auto components = VLO::actions().rgbFor(Color(0.999, 0.5, 0.0, 1.0));
  ASSERT_TRUE(components.has_value());
  EXPECT_EQ(components->red, 254);
  EXPECT_EQ(components->green, 127);
  EXPECT_EQ(components->alpha, 255);
  EXPECT_EQ(components->array, (std::vector<std::int64_t>{254, 127, 0}));
  EXPECT_EQ(VLO::actions().rgbFor(Color(0, std::numeric_limits<double>::infinity(), 0)), std::nullopt);
}

TEST(VLOTextTest, BlankIsOnlySpacesAndTabs) {
  struct Case {
    std::string text;
    bool blank;
  };
  const std::vector<Case> cases{
      {"", true}, {"   ", true}, {" \t ", true}, {"\n", false}, {" a ", false}, {"\t.\t", false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(isBlank(c.text), c.blank) << '"' << c.text << '"';
}

TEST(VLONavigationBarTest, AppearanceIsOpaqueInTheColourOrTransparentForClear) {
  NavigationBar bar;
  bar.setTranslucent(false);
  const Color slate = Color::fromRgb255(53, 65, 71);
  setAppearance(bar, slate, Color::black());
  EXPECT_TRUE(bar.isTranslucent());
  const NavigationBarAppearance& standard = bar.standardAppearance();
  EXPECT_EQ(standard.background, NavigationBarAppearance::Background::opaque);
  EXPECT_EQ(standard.backgroundColor, slate);
  EXPECT_EQ(standard.shadowColor, slate);
  EXPECT_EQ(standard.titleColor, Color::black());
  EXPECT_EQ(standard.largeTitleColor, Color::black());
  ASSERT_TRUE(bar.scrollEdgeAppearance().has_value());
  ASSERT_TRUE(bar.compactAppearance().has_value());
  EXPECT_EQ(bar.scrollEdgeAppearance()->backgroundColor, slate);
  EXPECT_EQ(bar.compactAppearance()->backgroundColor, slate);

  setAppearance(bar, Color::clear(), std::nullopt);
  EXPECT_EQ(bar.standardAppearance().background, NavigationBarAppearance::Background::transparent);
  EXPECT_EQ(bar.standardAppearance().resolvedBackground(false), std::nullopt);
  EXPECT_EQ(bar.standardAppearance().titleColor, Color::white());
  EXPECT_EQ(bar.compactAppearance()->background, NavigationBarAppearance::Background::transparent);
}

TEST(VLOConstantsTest, FixedLists) {
  EXPECT_EQ(VLO::constants::stdColors(),
            (std::vector<Color>{Color::fromRgb255(195, 62, 55), Color::fromRgb255(112, 45, 158),
                                Color::fromRgb255(51, 119, 204), Color::fromRgb255(241, 194, 78),
                                Color::fromRgb255(118, 156, 71)}));
  const auto& letters = VLO::constants::alphabetCharacters();
  ASSERT_EQ(letters.size(), 26u);
  EXPECT_EQ(letters.front(), "A");
  EXPECT_EQ(letters.back(), "Z");
  const auto& characters = VLO::constants::alphabetNumberCharacters();
  ASSERT_EQ(characters.size(), 36u);
  EXPECT_EQ(characters[25], "Z");
  EXPECT_EQ(characters[26], "0");
  EXPECT_EQ(characters.back(), "9");
}

} // namespace
} // namespace vlo
