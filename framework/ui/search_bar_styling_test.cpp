/*
 * Checks the styling functions by reading back what they wrote: the first test looks at one bar,
 * the second at the log and at the shared text defaults.
 */
#include "framework/ui/search_bar_styling.h"

#include "platform/foundation/log.h"
#include "platform/ui/image_view.h"
#include "platform/ui/search_bar.h"
#include "platform/ui/text_field.h"

#include <gtest/gtest.h>

namespace quorin {
namespace {

namespace graphics = platform::graphics;

TEST(SearchBarStyling, ColoursTheFieldAndTintsTheMagnifierAsATemplate) {
  platform::ui::SearchBar bar(graphics::Rect{0, 0, 320, 56});
  const graphics::Color field = graphics::Color::fromRgb255(30, 30, 40);
  const graphics::Color icon = graphics::Color::fromRgb255(175, 104, 192);

  setSearchFieldBackgroundColor(bar, field);
  setSearchIconColor(bar, icon);

  EXPECT_EQ(bar.searchTextField()->backgroundColor(), field);
  // Stops the test here if the bar has no image, since the next line dereferences it.
  ASSERT_TRUE(bar.searchIconView()->image());
  EXPECT_EQ(bar.searchIconView()->image()->renderingMode(), graphics::RenderingMode::alwaysTemplate);
  EXPECT_EQ(bar.searchIconView()->tintColor(), icon);
}

TEST(SearchBarStyling, TextAppearanceNeedsAFontAndDefaultsToBlack) {
  // The capture has to exist before the call whose message it should hold.
  platform::foundation::LogCapture capture;
  setSearchTextAppearance(std::nullopt, graphics::Color::fromRgb255(255, 0, 0));
  EXPECT_TRUE(capture.contains("fontname/pointsize nil"));

  const graphics::Font font = graphics::Font::system(15);
  // With a font but no colour the defaults are written, and the colour falls back to black.
  setSearchTextAppearance(font, std::nullopt);
  const auto& attributes = platform::ui::SearchBar::defaultTextAttributes();
  ASSERT_TRUE(attributes);
  EXPECT_EQ(attributes->color, graphics::Color::black());
  EXPECT_EQ(attributes->font.pointSize(), 15);
}

} // namespace
} // namespace quorin
