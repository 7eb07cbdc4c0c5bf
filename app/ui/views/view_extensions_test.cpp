/*
 * Exercises the view helpers on small views built in each test. The sublayer tests count layers by
 * type and check which kinds survive a removal; the gradient tests compare the stored locations
 * and then sample pixels of a rendering, so that both the numbers and the visible direction are
 * covered. The remaining tests check that frame, centre and size changes touch just what they are
 * given and happen in the right order.
 */
#include "app/ui/views/view_extensions.h"

#include <cstdlib>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include <QImage>

#include "platform/ui/gradient_layer.h"
#include "platform/ui/label.h"
#include "platform/ui/shape_layer.h"

namespace {

using platform::graphics::Color;
using platform::graphics::Rect;
using platform::ui::GradientLayer;
using platform::ui::ShapeLayer;
using platform::ui::View;

const Color kRed = Color::fromRgb255(255, 0, 0);
const Color kGreen = Color::fromRgb255(0, 255, 0);
const Color kBlue = Color::fromRgb255(0, 0, 255);

// Counts by dynamic type, so layers of other kinds in the same list add nothing.
int gradients(const View& view) {
  int count = 0;
  for (const auto& sublayer : view.layer().sublayers())
    count += dynamic_cast<GradientLayer*>(sublayer.get()) ? 1 : 0;
  return count;
}

int shapes(const View& view) {
  int count = 0;
  for (const auto& sublayer : view.layer().sublayers())
    count += dynamic_cast<ShapeLayer*>(sublayer.get()) ? 1 : 0;
  return count;
}

// The colour of the pixel at `x` (points from the left) halfway down a 100-point-wide rendering.
QColor pixelColorAt(View& view, int x) {
  return view.renderedImage().pixelColor(x, static_cast<int>(view.bounds().size.height / 2));
}

// Allows a difference of 2 per channel, which absorbs rounding in the blend; alpha is not
// compared.
bool near(const QColor& actual, const QColor& expected) {
  return std::abs(actual.red() - expected.red()) <= 2 && std::abs(actual.green() - expected.green()) <= 2 &&
         std::abs(actual.blue() - expected.blue()) <= 2;
}

TEST(ViewExtensions, AViewWithoutSublayersHasNoGradient) {
  View view(Rect(0, 0, 10, 10));
  EXPECT_EQ(velmora::existingGradientLayer(view), nullptr);
  // A sublayer of another kind must not be taken for a gradient.
  view.layer().addSublayer(std::make_shared<ShapeLayer>());
  EXPECT_EQ(velmora::existingGradientLayer(view), nullptr);
}

TEST(ViewExtensions, RemovingOneKindOfSublayerLeavesTheOthers) {
  View view(Rect(0, 0, 100, 20));
  view.layer().addSublayer(std::make_shared<ShapeLayer>());
  velmora::addGradient(view, {kRed, kBlue});
  velmora::addGradient(view, kRed, kBlue);
  ASSERT_NE(velmora::existingGradientLayer(view), nullptr);
  // The list form and the two-colour form each add a layer; the second call does not replace the
  // first one's.
  EXPECT_EQ(gradients(view), 2);

  velmora::removeShapeLayers(view);
  EXPECT_EQ(shapes(view), 0);
  EXPECT_EQ(gradients(view), 2);

  // The first shape is gone by now, so a new one is needed to show that removing gradients spares
  // shapes.
  view.layer().addSublayer(std::make_shared<ShapeLayer>());
  velmora::removeGradientLayers(view);
  EXPECT_EQ(gradients(view), 0);
  EXPECT_EQ(shapes(view), 1);
  EXPECT_EQ(velmora::existingGradientLayer(view), nullptr);
}

TEST(ViewExtensions, AGradientGoesBehindEverythingAddedBeforeOrAfter) {
  View view(Rect(0, 0, 100, 20));
  auto shape = std::make_shared<ShapeLayer>();
  view.layer().addSublayer(shape);
  velmora::addGradient(view, {kRed, kBlue});
  // The shape was added first, yet the gradient must come before it in the list, and the front of
  // the list is drawn at the back.
  EXPECT_NE(dynamic_cast<GradientLayer*>(view.layer().sublayers().front().get()), nullptr);
  EXPECT_EQ(view.layer().sublayers().back(), shape);

  auto& cover = view.add<View>(Rect(0, 0, 10, 20));
  cover.setBackgroundColor(kGreen);
  EXPECT_TRUE(near(pixelColorAt(view, 5), Qt::green)); // a later subview lies above the gradient
}

TEST(ViewExtensions, AListGradientStartsAtTheRightEdgeAndIsSolidPastItsSpan) {
  View view(Rect(0, 0, 100, 10));
  velmora::addGradient(view, {kRed, kBlue});
  const auto gradient = velmora::existingGradientLayer(view);
  ASSERT_NE(gradient, nullptr);
  // The second location is 1.25 / 2 = 0.625, measured from the right edge. On 100 points the blend
  // therefore ends at x = 37.5, and everything left of that is plain blue.
  EXPECT_EQ(gradient->locations(), (std::vector<double>{0, 0.625}));
  EXPECT_TRUE(near(pixelColorAt(view, 99), Qt::red));
  EXPECT_TRUE(near(pixelColorAt(view, 30), Qt::blue)); // beyond 62.5 % from the right: solid
  EXPECT_TRUE(near(pixelColorAt(view, 2), Qt::blue));
  // x = 70 lies 30 % from the right, about halfway through the 62.5 % span, so both colours must
  // show.
  const QColor blend = pixelColorAt(view, 70);
  EXPECT_GT(blend.red(), 20);
  EXPECT_GT(blend.blue(), 20);
}

TEST(ViewExtensions, ListGradientLocationsStepByAnEighthMoreThanTheirShare) {
  View view(Rect(0, 0, 100, 10));
  velmora::addGradient(view, {kRed, kGreen, kBlue, Color::black()});
  // Locations step by 1.25 divided by the number of colours: with four colours 1.25 / 4 = 0.3125,
  // which puts the last one at 0.9375, short of the left edge.
  EXPECT_EQ(velmora::existingGradientLayer(view)->locations(),
            (std::vector<double>{0, 0.3125, 0.625, 0.9375}));
}

TEST(ViewExtensions, ATwoColourGradientFillsTheLeftAndRightFifths) {
  View view(Rect(0, 0, 100, 10));
  velmora::addGradient(view, kRed, kBlue);
  // The samples stay just inside the solid bands, which reach from 0 to 20 and from 80 to 100; the
  // middle must match neither end.
  for (const int x : {1, 10, 18})
    EXPECT_TRUE(near(pixelColorAt(view, x), Qt::red)) << x;
  for (const int x : {82, 90, 98})
    EXPECT_TRUE(near(pixelColorAt(view, x), Qt::blue)) << x;
  EXPECT_FALSE(near(pixelColorAt(view, 50), Qt::red));
  EXPECT_FALSE(near(pixelColorAt(view, 50), Qt::blue));
}

TEST(ViewExtensions, FrameChangesTouchOnlyTheGivenValues) {
  struct Case {
    // Height comes before width here, as in applyFrame, while Rect takes width first: height 3 and
    // width 4 are expected as Rect(1, 2, 4, 3).
    std::optional<double> x, y, height, width, alpha;
    Rect frame;
    double expectedAlpha;
  };
  // The last row gives an alpha of 0, which must be applied and not be mistaken for a missing
  // value; rows without an alpha keep the view's 1.
  const std::vector<Case> cases{
      {std::nullopt, std::nullopt, std::nullopt, 300.0, std::nullopt, Rect(10, 20, 300, 40), 1},
      {5.0, std::nullopt, std::nullopt, std::nullopt, 0.5, Rect(5, 20, 100, 40), 0.5},
      {std::nullopt, 7.0, 9.0, std::nullopt, std::nullopt, Rect(10, 7, 100, 9), 1},
      {1.0, 2.0, 3.0, 4.0, 0.0, Rect(1, 2, 4, 3), 0},
  };
  for (const Case& c : cases) {
    View view(Rect(10, 20, 100, 40));
    velmora::applyFrame(view, c.x, c.y, c.height, c.width, c.alpha);
    EXPECT_EQ(view.frame(), c.frame);
    EXPECT_DOUBLE_EQ(view.alpha(), c.expectedAlpha);
  }
}

TEST(ViewExtensions, CenterChangesTouchOnlyTheGivenCoordinates) {
  View view(Rect(0, 0, 20, 20)); // centre (10, 10)
  velmora::applyCenter(view, 50.0, std::nullopt);
  EXPECT_EQ(view.center(), (platform::graphics::Point{50, 10}));
  // The x of 50 from the previous call must survive a change of y alone.
  velmora::applyCenter(view, std::nullopt, 70.0);
  EXPECT_EQ(view.center(), (platform::graphics::Point{50, 70}));
  velmora::applyCenter(view, 1.0, 2.0);
  EXPECT_EQ(view.center(), (platform::graphics::Point{1, 2}));
}

TEST(ViewExtensions, SizeToFitRunsItsClosureAfterSizing) {
  platform::ui::Label label;
  label.setText("A name long enough to measure");
  // Stays 0 if the closure never runs, and the closure sees a wide label only if the sizing came
  // first, so the one check below covers both.
  double widthSeen = 0;
  velmora::sizeToFit(label, [&] { widthSeen = label.frame().size.width; });
  EXPECT_GT(widthSeen, 50);
}

} // namespace
