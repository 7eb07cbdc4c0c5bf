/*
 * Lays one card out at three sizes in turn and checks its shadow outline, corner radius and shadow
 * values after each pass.
 */
#include "app/ui/views/shadow_view.h"

#include <vector>

#include <gtest/gtest.h>

namespace {

using platform::graphics::Rect;

TEST(ShadowView, TheShadowFollowsARoundedOutlineOfTheCurrentBounds) {
  velmora::ShadowView card(Rect(0, 0, 100, 40));
  // The same card grows and then shrinks, so an outline left over from the previous size would
  // fail the bounding box check.
  for (const Rect frame : {Rect(0, 0, 100, 40), Rect(0, 0, 260, 90), Rect(0, 0, 60, 30)}) {
    card.setFrame(frame);
    card.layoutIfNeeded();
    const auto& layer = card.layer();
    ASSERT_TRUE(layer.shadowPath().has_value());
    EXPECT_EQ(layer.shadowPath()->boundingRect(), QRectF(0, 0, frame.size.width, frame.size.height));
    EXPECT_EQ(*layer.shadowPath(),
              platform::ui::roundedRectPath(card.bounds(), 8, platform::ui::kAllCorners));
    EXPECT_DOUBLE_EQ(layer.cornerRadius(), 10);
    EXPECT_EQ(layer.shadowOffset(), (platform::graphics::Size{0, 3}));
    EXPECT_DOUBLE_EQ(layer.shadowRadius(), 3);
    EXPECT_DOUBLE_EQ(layer.shadowOpacity(), 0.3);
    EXPECT_TRUE(layer.castsShadow());
  }
}

} // namespace
