/*
 * Runs the panel styles through layout passes and reads the outcome from their layers. A table
 * gives the expected state per style, and two further tests cover a changing height and a radius
 * set beforehand. The passes are called directly, so no window is needed.
 */
#include "sheets/vle_view_styles.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace vle {
namespace {

using platform::graphics::Rect;
using platform::ui::Corner;

// Expected state after one pass. The unique_ptr makes a case move-only, which is why the table is
// filled from temporaries.
struct StyleCase {
  std::string name;
  std::unique_ptr<VLEStyledView> view;
  double radiusAt40;
  platform::ui::Corners corners;
  bool shadow;
  bool clips;
};

std::vector<StyleCase> styleCases() {
  std::vector<StyleCase> cases;
  cases.push_back({"VLEView", std::make_unique<VLEView>(), 20, platform::ui::kAllCorners, true, false});
  // This style sets no radius, so the 0 is that of a fresh layer.
  cases.push_back(
      {"VLEShadowView", std::make_unique<VLEShadowView>(), 0, platform::ui::kAllCorners, true, false});
  cases.push_back(
      {"VLERoundView", std::make_unique<VLERoundView>(), 20, platform::ui::kAllCorners, false, true});
  cases.push_back(
      {"VLESoftRoundView", std::make_unique<VLESoftRoundView>(), 8, platform::ui::kAllCorners, true, false});
  cases.push_back({"VLETopSoftRoundView", std::make_unique<VLETopSoftRoundView>(), 8,
                   Corner::minXMinY | Corner::maxXMinY, true, false});
  cases.push_back({"VLESoftRoundNoShadowView", std::make_unique<VLESoftRoundNoShadowView>(), 8,
                   platform::ui::kAllCorners, false, true});
  return cases;
}

TEST(VLEViewStylesTest, EachLayoutPassAppliesTheStyle) {
  for (auto& testCase : styleCases()) {
    auto& view = *testCase.view;
    // A layout that clipped the view or rounded it otherwise is overridden by the pass.
    view.setClipsToBounds(true);
    // With a height of 40, half the height is 20 and differs from the soft radius of 8, so the two
    // kinds of rounding cannot be confused.
    view.setFrame(Rect(0, 0, 120, 40));
    view.layoutSubviews();
    EXPECT_DOUBLE_EQ(view.layer().cornerRadius(), testCase.radiusAt40) << testCase.name;
    EXPECT_EQ(view.layer().maskedCorners(), testCase.corners) << testCase.name;
    EXPECT_EQ(view.layer().shadowOpacity() > 0, testCase.shadow) << testCase.name;
    EXPECT_EQ(view.clipsToBounds(), testCase.clips) << testCase.name;
    if (testCase.shadow) {
      EXPECT_EQ(view.layer().shadowOffset(), platform::graphics::Size(0, 3)) << testCase.name;
      EXPECT_DOUBLE_EQ(view.layer().shadowRadius(), 3) << testCase.name;
      EXPECT_DOUBLE_EQ(view.layer().shadowOpacity(), 0.3) << testCase.name;
    }
  }
}

TEST(VLEViewStylesTest, CapsulesFollowTheCurrentHeight) {
  VLERoundView round;
  // One view goes through all the heights, so a radius computed once and kept would fail at 30. A
  // height of 0 gives radius 0.
  for (const double height : {40.0, 30.0, 0.0}) {
    round.setFrame(Rect(0, 0, height, height));
    round.layoutSubviews();
    EXPECT_DOUBLE_EQ(round.layer().cornerRadius(), height / 2);
  }
}

TEST(VLEViewStylesTest, ShadowViewKeepsARadiusFromItsLayout) {
  VLEShadowView view(Rect(0, 0, 100, 50));
  view.layer().setCornerRadius(12);
  view.layoutSubviews();
  EXPECT_DOUBLE_EQ(view.layer().cornerRadius(), 12);

  // The counterpart: a style with a radius of its own replaces the 12 with 8.
  VLESoftRoundView soft(Rect(0, 0, 100, 50));
  soft.layer().setCornerRadius(12);
  soft.layoutSubviews();
  EXPECT_DOUBLE_EQ(soft.layer().cornerRadius(), 8);
}

} // namespace
} // namespace vle
