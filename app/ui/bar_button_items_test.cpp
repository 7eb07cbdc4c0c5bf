/*
 * Checks that the item made for a navigation bar takes its look from the tint and not from the
 * image, and that performing it runs the action.
 */
#include "app/ui/bar_button_items.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

using platform::graphics::Color;
using platform::graphics::Image;
using platform::graphics::RenderingMode;
using platform::ui::BarButtonItem;

TEST(BarButtonItemsTest, DrawsAnOriginalImageAsATemplateInTheTintAndRunsTheAction) {
  // Marked as original, so the template check below passes only if the mode was really changed.
  const Image original =
      Image::filled(Color::fromRgb255(10, 20, 30)).withRenderingMode(RenderingMode::alwaysOriginal);
  int taps = 0;
  const auto item = makeBarButtonItem(
      original, [&taps](BarButtonItem&) { ++taps; }, Color::fromRgb255(241, 90, 37));
  ASSERT_TRUE(item->image().has_value());
  EXPECT_EQ(item->image()->renderingMode(), RenderingMode::alwaysTemplate);
  EXPECT_EQ(item->tintColor(), Color::fromRgb255(241, 90, 37));
  EXPECT_EQ(item->style(), BarButtonItem::Style::plain);
  item->perform();
  EXPECT_EQ(taps, 1);
}

} // namespace
} // namespace velmora
