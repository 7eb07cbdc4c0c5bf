/*
 * Checks the look that each rounded view takes from its height in a layout pass. A table pairs a
 * factory for each view class with its expected radius share, corners, clipping and shadow
 * opacity, and the first two tests run every row through several heights and a resize. The other
 * two tests look closer at the views whose shadow has more to it: one carries it on its own layer,
 * the other on a separate sublayer.
 */
#include "app/ui/views/rounded_views.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/ui/gradient_layer.h"
#include "platform/ui/shape_layer.h"

namespace {

using platform::graphics::Rect;
using platform::ui::Corner;
using platform::ui::Corners;
using platform::ui::kAllCorners;
using platform::ui::View;

// In a system whose y grows downwards, the smallest y is the top edge, so these are the top left
// and top right corners.
constexpr Corners kTopCorners = Corner::minXMinY | Corner::maxXMinY;

struct Member {
  std::string name;
  // A factory rather than an instance, so that each case starts from a view that no earlier pass
  // has touched.
  std::function<std::unique_ptr<View>()> make;
  // Corner radius divided by height: at height 44 a share of 0.5 gives 22, and at height 30 a
  // share of 1/3 gives 10.
  double radiusShare;
  Corners corners;
  /// The clipping after a pass when the nib set `nibClips`; none: left as the nib set it.
  std::optional<bool> clips;
  // Opacity on the view's own layer. RoundedView has 0 here because its shadow sits on a sublayer.
  double shadowOpacity;
};

const std::vector<Member>& members() {
  static const std::vector<Member> all{
      {"RoundedShadowButton", [] { return std::make_unique<velmora::RoundedShadowButton>(); }, 0.5,
       kAllCorners, false, 0.5},
      {"RoundedImageView", [] { return std::make_unique<velmora::RoundedImageView>(); }, 0.5, kAllCorners,
       true, 0},
      {"RoundedCornerButton", [] { return std::make_unique<velmora::RoundedCornerButton>(); }, 0.5,
       kAllCorners, true, 0},
      {"RoundBackgroundView", [] { return std::make_unique<velmora::RoundBackgroundView>(); }, 0.5,
       kAllCorners, std::nullopt, 0},
      {"RoundedButton", [] { return std::make_unique<velmora::RoundedButton>(); }, 0.5, kAllCorners,
       std::nullopt, 0},
      {"RoundedView", [] { return std::make_unique<velmora::RoundedView>(); }, 0.5, kAllCorners, std::nullopt,
       0},
      {"TopRoundedView", [] { return std::make_unique<velmora::TopRoundedView>(); }, 1.0 / 3, kTopCorners,
       true, 0},
      {"RoundedLabel", [] { return std::make_unique<velmora::RoundedLabel>(); }, 0.5, kAllCorners,
       std::nullopt, 0},
  };
  return all;
}

TEST(RoundedViews, EachMemberTakesItsRadiusCornersClippingAndShadowFromItsHeight) {
  for (const Member& member : members()) {
    // Both nib settings are needed: a view that forces its clipping must end the same from either,
    // and one that leaves it alone must end differently.
    for (const bool nibClips : {false, true}) {
      for (const double height : {0.0, 30.0, 44.0}) {
        const auto view = member.make();
        view->setClipsToBounds(nibClips);
        view->setFrame(Rect(0, 0, 120, height));
        view->layoutIfNeeded();
        const std::string label = member.name + " at " + std::to_string(height);
        EXPECT_DOUBLE_EQ(view->layer().cornerRadius(), height * member.radiusShare) << label;
        EXPECT_EQ(view->layer().maskedCorners(), member.corners) << label;
        EXPECT_EQ(view->clipsToBounds(), member.clips.value_or(nibClips))
            << label << " nib clips " << nibClips;
        EXPECT_DOUBLE_EQ(view->layer().shadowOpacity(), member.shadowOpacity) << label;
      }
    }
  }
}

TEST(RoundedViews, ResizingChangesTheRadiusAtTheNextPassWithoutAnotherCall) {
  for (const Member& member : members()) {
    const auto view = member.make();
    view->setFrame(Rect(0, 0, 44, 44));
    view->layoutIfNeeded();
    // Only the height changes, so a half share must go from 22 to 45 and a third share to 30.
    view->setFrame(Rect(0, 0, 44, 90));
    view->layoutIfNeeded();
    EXPECT_DOUBLE_EQ(view->layer().cornerRadius(), 90 * member.radiusShare) << member.name;
  }
}

TEST(RoundedViews, TheShadowButtonCastsAFirmBlackShadowBelow) {
  velmora::RoundedShadowButton button;
  button.setFrame(Rect(0, 0, 50, 50));
  button.layoutIfNeeded();
  const auto& layer = button.layer();
  EXPECT_EQ(layer.shadowColor(), platform::graphics::Color::black());
  EXPECT_EQ(layer.shadowOffset(), (platform::graphics::Size{0, 2}));
  EXPECT_DOUBLE_EQ(layer.shadowRadius(), 2);
  EXPECT_TRUE(layer.castsShadow());
}

TEST(RoundedViews, ARoundedViewKeepsExactlyOneShadowShapeAtTheBack) {
  velmora::RoundedView view(Rect(0, 0, 80, 40));
  auto& content = view.add<View>(Rect(0, 0, 10, 10));
  (void)content;
  auto other = std::make_shared<platform::ui::GradientLayer>();
  view.layer().addSublayer(other);
  // Each round marks the layout as needed again, so that four real passes run over the same
  // sublayers.
  for (int pass = 0; pass < 4; ++pass) {
    view.setNeedsLayout();
    view.layoutIfNeeded();
  }
  const auto& sublayers = view.layer().sublayers();
  // One shape and the gradient; adding a shape per pass would give five. The subview added above
  // is not counted among these sublayers.
  ASSERT_EQ(sublayers.size(), 2U);
  const auto* shape = dynamic_cast<const platform::ui::ShapeLayer*>(sublayers.front().get());
  ASSERT_NE(shape, nullptr);
  EXPECT_EQ(sublayers.back(), other);
  EXPECT_EQ(shape->shadowOffset(), (platform::graphics::Size{2, 2}));
  EXPECT_DOUBLE_EQ(shape->shadowOpacity(), 0.3);
  EXPECT_DOUBLE_EQ(shape->shadowRadius(), 2);
}

} // namespace
