/*
 * Lays out a bar of mixed items and checks exact frames, taps that reach the right action, and the
 * replacement of items. Layout is forced with `layoutIfNeeded` before frames are read, since
 * `setItems` only marks it as needed.
 */
#include "platform/ui/input_accessory_bar.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/ui/testing/touch_helpers.h"

namespace platform::ui {
namespace {

TEST(InputAccessoryBarTest, FixedWidthsStayAndFlexibleSpacePushesToTheRight) {
  InputAccessoryBar bar({0, 0, 400, InputAccessoryBar::kHeight});
  std::vector<std::string> pressed;
  // The bar takes this button over as a custom view, so the test does not delete it.
  auto* arrow = new Button({0, 0, 40, 30});
  bar.setItems(
      {AccessoryBarItem::fixedSpace(-10), AccessoryBarItem::custom(arrow), AccessoryBarItem::flexibleSpace(),
       AccessoryBarItem::titled("🗑", AccessoryBarItem::Style::plain, [&] { pressed.push_back("clear"); })
           .setWidth(30),
       AccessoryBarItem::titled("Done", AccessoryBarItem::Style::done, [&] {
         pressed.push_back("done");
       }).setWidth(50)});
  bar.layoutIfNeeded();
  // 16 margin, then -10, gap 8, arrow 40 (custom views keep their height, centred).
  EXPECT_EQ(arrow->frame(), (graphics::Rect{16 - 10 + 8, 7, 40, 30}));
  // The last item ends at the right margin.
  View* done = bar.viewForItem(4);
  EXPECT_EQ(done->frame(), (graphics::Rect{400 - 16 - 50, 0, 50, 44}));
  // One gap of 8 separates the two right-hand buttons, so the first ends at 326.
  EXPECT_EQ(bar.viewForItem(3)->frame().maxX(), 400 - 16 - 50 - 8);
  // The flexible space keeps its index but has no view.
  EXPECT_EQ(bar.viewForItem(2), nullptr);
  input::tap(*bar.viewForItem(3));
  input::tap(*done);
  EXPECT_EQ(pressed, (std::vector<std::string>{"clear", "done"}));
}

TEST(InputAccessoryBarTest, NewItemsReplaceTheOldViews) {
  InputAccessoryBar bar;
  bar.setItems({AccessoryBarItem::titled("A", AccessoryBarItem::Style::plain, {})});
  bar.setItems({AccessoryBarItem::titled("B", AccessoryBarItem::Style::plain, {}),
                AccessoryBarItem::titled("C", AccessoryBarItem::Style::plain, {}).setEnabled(false)});
  // Two subviews, not three, shows that "A" has left the bar. The assertion stops the test before
  // the casts below, which rely on both items being buttons.
  ASSERT_EQ(bar.subviews().size(), 2u);
  EXPECT_EQ(static_cast<Button*>(bar.viewForItem(0))->currentTitle(), "B");
  EXPECT_FALSE(static_cast<Button*>(bar.viewForItem(1))->isEnabled());
}

} // namespace
} // namespace platform::ui
