/*
 * Checks the rounding of the button after layout and the views its nib puts inside.
 */
#include "app/ui/detail_icon_button.h"

#include <gtest/gtest.h>

#include <vector>

namespace velmora {
namespace {

TEST(DetailIconButtonTest, CornerRadiusIsHalfTheWidthAndClips) {
  struct Case {
    double width;
    double height;
    double radius;
  };
  // The sizes that are not square show that height plays no part: 60 by 40 gives 30, not 20.
  const std::vector<Case> cases{{60, 40, 30}, {40, 40, 20}, {30, 80, 15}};
  for (const Case& c : cases) {
    DetailIconButton button(platform::graphics::Rect{0, 0, c.width, c.height});
    button.layoutIfNeeded();
    EXPECT_DOUBLE_EQ(button.layer().cornerRadius(), c.radius) << c.width << "x" << c.height;
    EXPECT_TRUE(button.clipsToBounds());
  }
}

TEST(DetailIconButtonTest, NibFillsTheButtonWithTheIconAndCover) {
  DetailIconButton button(platform::graphics::Rect{0, 0, 60, 60});
  button.layoutIfNeeded();
  ASSERT_NE(button.icon, nullptr);
  ASSERT_NE(button.button, nullptr);
  EXPECT_EQ(button.contentView->frame(), button.bounds());
  EXPECT_EQ(button.button->frame(), button.bounds());
  // The icon view exists but starts without an image, which is left to the owner.
  EXPECT_FALSE(button.icon->image().has_value());
}

} // namespace
} // namespace velmora
