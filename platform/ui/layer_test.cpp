/*
 * Builds small view trees, renders them to images and checks how a layer's look comes out. The
 * first tests read single pixels at places worked out from the frames. The later ones compare
 * whole images: the same scene is painted by two routes, one that may skip or reuse drawing and
 * one that draws everything, and the two must match exactly. Other tests look at the widget mask,
 * gradient stops and sublayer order without painting, and the last checks which region a changed
 * value repaints. Tests on the fixture share its canvas and card, while the rest build a new scene
 * for each case or change one view step by step.
 */
#include "platform/ui/layer.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QImage>
#include <QPainter>
#include <QRegion>
#include <QTransform>
#include <gtest/gtest.h>

#include "platform/graphics/testing/geometry_printing.h"
#include "platform/ui/gradient_layer.h"
#include "platform/ui/testing/kept_screen.h"
#include "platform/ui/text_field.h"
#include "platform/ui/view.h"

namespace platform::ui {
namespace {

using graphics::Color;
using graphics::Rect;

// QColor's equality compares the colour spec as well as the components, so the pixel is brought to
// the RGB spec that `QColor(r, g, b)` has.
QColor pixel(const QImage& image, int x, int y) {
  return image.pixelColor(x, y).toRgb();
}

// A white canvas with one card on it, rendered to an image.
class LayerPaintTest : public ::testing::Test {
protected:
  // The card covers pixels 50 to 149 across and 50 to 109 down, with its centre at (100, 80); the
  // tests below take their coordinates from this. It is created with `new` and handed to the
  // canvas, so no test deletes it.
  LayerPaintTest() : canvas(Rect(0, 0, 200, 200)) {
    canvas.setBackgroundColor(Color::white());
    card = new View(Rect(50, 50, 100, 60));
    card->setBackgroundColor(Color(1, 0, 0));
    canvas.addSubview(card);
  }
  QImage render() { return canvas.renderedImage(); }

  View canvas;
  View* card;
};

// Pixel (149, 109) is the last one inside, as 50 + 100 - 1 and 50 + 60 - 1, and (150, 110) is the
// first one past the corner.
TEST_F(LayerPaintTest, BackgroundFillsTheBounds) {
  const QImage image = render();
  EXPECT_EQ(pixel(image, 50, 50), QColor(255, 0, 0));
  EXPECT_EQ(pixel(image, 149, 109), QColor(255, 0, 0));
  EXPECT_EQ(pixel(image, 150, 110), QColor(255, 255, 255));
}

TEST_F(LayerPaintTest, CornerRadiusRoundsOnlyTheMaskedCorners) {
  card->layer().setCornerRadius(20);
  card->layer().setMaskedCorners(Corner::minXMinY | Corner::maxXMinY);
  const QImage image = render();
  EXPECT_EQ(pixel(image, 51, 51), QColor(255, 255, 255)) << "top left is rounded";
  EXPECT_EQ(pixel(image, 148, 51), QColor(255, 255, 255)) << "top right is rounded";
  EXPECT_EQ(pixel(image, 51, 108), QColor(255, 0, 0)) << "bottom left stays square";
  EXPECT_EQ(pixel(image, 100, 80), QColor(255, 0, 0));
}

// A radius of 500 on a 100 by 40 rectangle becomes 20, half the height. The top edge is then
// straight from x 20 to 80, so (50, 1) is inside, while (2, 2) is about 25 away from the arc's
// centre at (20, 20) and so outside.
TEST_F(LayerPaintTest, RadiusIsCappedAtHalfTheShorterSide) {
  const QPainterPath path = roundedRectPath(Rect(0, 0, 100, 40), 500, kAllCorners);
  EXPECT_TRUE(path.contains(QPointF(50, 1)));
  EXPECT_TRUE(path.contains(QPointF(20, 20)));
  EXPECT_FALSE(path.contains(QPointF(2, 2)));
}

// A border of 4 inside the edge covers x 50 to 53 and 146 to 149, so 51 and 148 are blue and 60 is
// still background. Drawn outside the edge it would cover 46 to 49, which the check at x 47 rules
// out.
TEST_F(LayerPaintTest, BorderIsDrawnInsideTheEdge) {
  card->layer().setBorderWidth(4);
  card->layer().setBorderColor(Color(0, 0, 1));
  const QImage image = render();
  EXPECT_EQ(pixel(image, 51, 80), QColor(0, 0, 255));
  EXPECT_EQ(pixel(image, 148, 80), QColor(0, 0, 255));
  EXPECT_EQ(pixel(image, 60, 80), QColor(255, 0, 0));
  EXPECT_EQ(pixel(image, 47, 80), QColor(255, 255, 255)) << "nothing outside the bounds";
}

// The shadow's bottom edge moves from 110 to 113, so row 111 lies in it just under the card. Black
// at opacity 0.3 over white gives at darkest about 255 * 0.7 = 178, which is why the red value
// must stay above 150. The shadow's top edge moves down to 53, leaving row 46 out of reach of a
// radius of 3.
TEST_F(LayerPaintTest, ShadowFallsBelowTheCardWithItsOffset) {
  card->layer().setShadowColor(Color::black());
  card->layer().setShadowOpacity(0.3);
  card->layer().setShadowOffset({0, 3});
  card->layer().setShadowRadius(3);
  const QImage image = render();
  const QColor below = pixel(image, 100, 111);
  EXPECT_LT(below.red(), 250) << "darkened under the bottom edge";
  EXPECT_GT(below.red(), 150) << "a soft shadow, not a solid band";
  EXPECT_EQ(pixel(image, 100, 46), QColor(255, 255, 255)) << "the offset moves it away from the top";
  EXPECT_EQ(pixel(image, 100, 80), QColor(255, 0, 0)) << "the card stays on top";
}

// The offset puts the shadow's bottom edge at 116, so row 113 is below the card but within the
// shadow. Masking is switched off and the shadow seen again before the card is hidden, so that the
// last check can only pass through the hiding.
TEST_F(LayerPaintTest, ClippingOrHidingRemovesTheShadow) {
  card->layer().setShadowOpacity(1);
  card->layer().setShadowOffset({0, 6});
  card->layer().setMasksToBounds(true);
  EXPECT_EQ(pixel(render(), 100, 113), QColor(255, 255, 255));
  card->layer().setMasksToBounds(false);
  EXPECT_NE(pixel(render(), 100, 113), QColor(255, 255, 255));
  card->setHidden(true);
  EXPECT_EQ(pixel(render(), 100, 113), QColor(255, 255, 255));
}

// The path is in the card's own coordinates: x -30 to 130 becomes 20 to 180 on the canvas, and y 0
// to 60 becomes 50 to 110. Radius 0 leaves no blur, so (30, 80) is close to black and (30, 40),
// above the path, stays white.
TEST_F(LayerPaintTest, ExplicitShadowPathCastsThatShape) {
  card->layer().setShadowOpacity(1);
  card->layer().setShadowRadius(0);
  card->layer().setShadowOffset({0, 0});
  QPainterPath wide;
  wide.addRect(QRectF(-30, 0, 160, 60));
  card->layer().setShadowPath(wide);
  const QImage image = render();
  EXPECT_LT(pixel(image, 30, 80).red(), 60) << "the path reaches left of the card";
  EXPECT_EQ(pixel(image, 30, 40), QColor(255, 255, 255));
}

// The green subview fills the card right into its corners, so only clipping can keep it out of
// pixel (51, 51). Once clipping is off that pixel turns green, although the card's corner radius
// is still 30: the radius alone does not cut subviews.
TEST_F(LayerPaintTest, ClipsToBoundsCutsSubviewsAtRoundedCorners) {
  card->layer().setCornerRadius(30);
  card->setClipsToBounds(true);
  auto* fill = new View(Rect(0, 0, 100, 60));
  fill->setBackgroundColor(Color(0, 1, 0));
  card->addSubview(fill);
  QImage image = render();
  EXPECT_EQ(pixel(image, 51, 51), QColor(255, 255, 255));
  EXPECT_EQ(pixel(image, 100, 80), QColor(0, 255, 0));
  card->setClipsToBounds(false);
  image = render();
  EXPECT_EQ(pixel(image, 51, 51), QColor(0, 255, 0));
}

// A class of views of its own: it takes no copy of a plain view's look, so its fill is painted at
// every paint.
class RoundedCard : public View {
public:
  using View::View;
};

// A rounded card over a striped ground, changed as a reused row's backer is (another size, radius,
// corners, colour), painted twice at each change: each paint gives the pixels of its outline filled
// over the ground, for a plain view (through its look) and for a class of its own alike.
TEST(RoundedFillTest, ARoundedCardGivesThePixelsOfItsOutlineFilledOverTheGround) {
  struct Change {
    const char* name;
    Rect frame;
    double radius;
    Corners corners;
    Color colour;
  };
  const Color slate(0.16, 0.17, 0.2);
  // One card goes through these entries in order, so each is a change from the one before, and
  // reordering them changes what is tested. "Wider" alters only the width, from 150 to 170; the
  // next entry takes the height from 52 to 51 but keeps the radius of 52 / 6, so a look made for
  // the former size must not be used again.
  const std::vector<Change> changes{
      {"a row's backer", Rect(4, 6, 150, 52), 52.0 / 6, kAllCorners, slate},
      {"wider", Rect(4, 6, 170, 52), 52.0 / 6, kAllCorners, slate},
      {"a pixel lower, its radius kept", Rect(4, 6, 170, 51), 52.0 / 6, kAllCorners, slate},
      {"lower", Rect(4, 6, 170, 40), 40.0 / 6, kAllCorners, slate},
      {"another colour", Rect(4, 6, 170, 40), 40.0 / 6, kAllCorners, Color(0.9, 0.5, 0.1)},
      {"a capsule", Rect(20, 10, 48, 34), 17, kAllCorners, slate},
      {"a whole radius", Rect(20, 10, 60, 30), 6, kAllCorners, slate},
      {"the top corners only", Rect(20, 10, 60, 30), 9.5, Corner::minXMinY | Corner::maxXMinY, slate},
      {"a radius an odd height halves", Rect(20, 10, 60, 33), 16.5, kAllCorners, slate},
      {"a translucent colour", Rect(20, 10, 60, 30), 9.5, kAllCorners, Color(0.2, 0.4, 0.9, 0.6)},
      {"a fraction of a pixel wide", Rect(20, 10, 60.5, 30), 9.5, kAllCorners, slate},
  };
  const auto paintChanges = [&changes](View& canvas, View& card) {
    for (const Change& change : changes) {
      SCOPED_TRACE(change.name);
      card.setFrame(change.frame);
      card.layer().setCornerRadius(change.radius);
      card.layer().setMaskedCorners(change.corners);
      card.setBackgroundColor(change.colour);
      // The card is hidden while the ground is rendered, so that the expected image holds the
      // stripes alone before the outline is filled onto it. Left visible, the card would be
      // painted twice, which would show at its smoothed edges and in the translucent case.
      card.setHidden(true);
      QImage filled = canvas.renderedImage();
      {
        QPainter painter(&filled);
        // QPainter does not smooth edges unless asked, and the expected outline needs smoothed
        // ones to match the card's.
        painter.setRenderHint(QPainter::Antialiasing);
        painter.translate(change.frame.minX(), change.frame.minY());
        painter.fillPath(roundedRectPath(Rect(0, 0, change.frame.width(), change.frame.height()),
                                         change.radius, change.corners),
                         change.colour.toQColor());
      }
      card.setHidden(false);
      // The second paint matters because a plain view may then copy the look kept from the first
      // one; both have to equal the same filled image.
      for (int paint = 0; paint < 2; ++paint)
        EXPECT_EQ(canvas.renderedImage(), filled) << "paint " << paint;
    }
  };
  for (const bool plain : {true, false}) {
    SCOPED_TRACE(plain ? "a plain view" : "a class of its own");
    View canvas(Rect(0, 0, 200, 70));
    canvas.setBackgroundColor(Color::white());
    // Stripes 9 wide at every 20 leave white between them, so the card's edges and its translucent
    // fill blend with differing colours and a wrong blend shows.
    for (int stripe = 0; stripe < 10; ++stripe)
      canvas.add<View>(Rect(stripe * 20, 0, 9, 70)).setBackgroundColor(Color(0.1 * stripe, 0.8, 0.3));
    View& card = plain ? canvas.add<View>(Rect()) : canvas.add<RoundedCard>(Rect());
    paintChanges(canvas, card);
  }
}

// The widget mask clips what Qt paints of the view and where it takes touches: it follows every
// change of the size and of the corners, not only the first one.
TEST_F(LayerPaintTest, TheWidgetMaskFollowsSizeAndCornerChanges) {
  // The arc is centred on (30, 30), about 41 from (1, 1), so that point is cut off. The mask is in
  // the card's own coordinates, where y 70 is below the height of 60.
  card->layer().setCornerRadius(30);
  card->setClipsToBounds(true);
  EXPECT_FALSE(card->mask().contains(QPoint(1, 1))) << "a rounded corner";
  EXPECT_TRUE(card->mask().contains(QPoint(50, 30)));
  EXPECT_FALSE(card->mask().contains(QPoint(50, 70))) << "below the card";

  // At height 100 the left side is straight from y 30 to 70, so (1, 58), which lay in the bottom
  // left corner at height 60, is now inside. A mask kept from the old size would fail here.
  card->setFrame(Rect(50, 50, 100, 100));
  EXPECT_TRUE(card->mask().contains(QPoint(50, 70))) << "the card grew";
  EXPECT_TRUE(card->mask().contains(QPoint(1, 58))) << "the old corner is inside now";
  EXPECT_FALSE(card->mask().contains(QPoint(1, 98))) << "the new bottom corner is rounded";

  card->layer().setMaskedCorners(Corner::minXMinY | Corner::maxXMinY);
  EXPECT_TRUE(card->mask().contains(QPoint(1, 98))) << "the bottom corners are square";
  EXPECT_FALSE(card->mask().contains(QPoint(1, 1)));

  // Point (5, 5) tells the two radii apart: it is about 7 from (10, 10), inside an arc of 10, but
  // about 35 from (30, 30), outside an arc of 30.
  card->layer().setCornerRadius(10);
  EXPECT_TRUE(card->mask().contains(QPoint(5, 5))) << "a smaller radius";

  card->layer().setCornerRadius(0);
  // For a QWidget an empty mask means that no mask is set, so the whole widget shows; it does not
  // mean that nothing is visible. Setting the radius again afterwards must bring the mask back,
  // and ending the clipping must take it away even though the corners are still rounded.
  EXPECT_TRUE(card->mask().isEmpty()) << "square corners need no mask";
  card->layer().setCornerRadius(10);
  EXPECT_FALSE(card->mask().isEmpty());
  card->setClipsToBounds(false);
  EXPECT_TRUE(card->mask().isEmpty());
}

// The mask is the region of the outline's polygon, whatever the height, width, radius, corners and
// the fractions of the bounds.
TEST(LayerMaskTest, TheWidgetMaskIsTheOutlinesPolygonAtEveryHeight) {
  // Works out the expected region the plain way. The outline is in bounds coordinates while a
  // widget's mask starts at (0, 0), so a bounds origin of (1.5, 0) is shifted back by 1.5 first.
  // The curves are then flattened into a polygon, and its points rounded to whole pixels, in that
  // order; rounding before the shift could give other pixels.
  const auto polygonRegion = [](const Layer& layer) {
    const Rect bounds = layer.view().bounds();
    const QTransform toWidget = QTransform::fromTranslate(-bounds.minX(), -bounds.minY());
    return QRegion(toWidget.map(layer.outline()).toFillPolygon().toPolygon());
  };
  struct Outline {
    double width;
    double radius;
    Corners corners;
    graphics::Point origin;
  };
  const std::vector<Outline> outlines{
      {100, 30, kAllCorners, {0, 0}},
      {375.5, 10.5, kAllCorners, {0, 3.25}},
      {320, 12, Corner::minXMinY | Corner::maxXMinY, {0, 0}},
      {64, 40, Corner::minXMaxY | Corner::maxXMaxY, {1.5, 0}},
      {240, 0.75, kAllCorners, {0, 0.5}},
  };
  for (const Outline& outline : outlines) {
    View view;
    view.layer().setCornerRadius(outline.radius);
    view.layer().setMaskedCorners(outline.corners);
    // The step of 0.37 gives about 700 heights with many different fractions. The low ones also
    // reach the capped radius: a radius of 30 fits only from height 60 on. One view takes all
    // heights of an outline in turn, so a mask left over from the last height is noticed too, and
    // ASSERT stops at the first mismatch instead of reporting hundreds.
    for (double height = 1; height < 260; height += 0.37) {
      view.setBounds({outline.origin, {outline.width, height}});
      ASSERT_EQ(view.layer().widgetMask(), polygonRegion(view.layer()))
          << "width " << outline.width << ", radius " << outline.radius << ", height " << height;
    }
  }
}

// Pixel (60, 60) lies in both the cover (40 to 79) and the card. At equal z positions the cover
// wins because it was added later; a z position of 1 lifts the card over it without changing the
// order of the subviews.
TEST_F(LayerPaintTest, ZPositionDrawsAboveLaterSiblings) {
  auto* cover = new View(Rect(40, 40, 40, 40));
  cover->setBackgroundColor(Color(0, 0, 1));
  canvas.addSubview(cover);
  EXPECT_EQ(pixel(render(), 60, 60), QColor(0, 0, 255));
  card->layer().setZPosition(1);
  EXPECT_EQ(pixel(render(), 60, 60), QColor(255, 0, 0));
}

TEST_F(LayerPaintTest, OverlappingSiblingsDrawInOrderAfterEveryChange) {
  const QColor colours[] = {QColor(255, 0, 0), QColor(0, 255, 0), QColor(0, 0, 255)};
  View* squares[3];
  for (int i = 0; i < 3; ++i) {
    squares[i] = new View(Rect(10, 10, 30, 30));
    squares[i]->setBackgroundColor(
        Color::fromRgb255(colours[i].red(), colours[i].green(), colours[i].blue()));
    canvas.addSubview(squares[i]);
  }
  // `front` is the index into `squares`, and into `colours`, of the square that must show at (25,
  // 25), a point which all three cover and the card does not.
  struct Step {
    const char* what;
    std::function<void()> change;
    int front;
  };
  // Every step starts from the order the last one left. From back to front: 0 1 2, then 1 2 0, 0 1
  // 2, 2 0 1 and 2 1 0. Raising square 2 puts it in front, where it stays while square 1 is
  // brought to the front of the others (2 0 1 by order). Lowering it again therefore shows square
  // 1.
  const Step steps[] = {
      {"added last is in front", [] {}, 2},
      {"brought to front", [&] { canvas.bringSubviewToFront(squares[0]); }, 0},
      {"sent to back", [&] { canvas.sendSubviewToBack(squares[0]); }, 2},
      {"inserted below a sibling", [&] { canvas.insertSubviewBelow(squares[2], squares[0]); }, 1},
      {"inserted above a sibling", [&] { canvas.insertSubviewAbove(squares[0], squares[1]); }, 0},
      {"raised by z position", [&] { squares[2]->layer().setZPosition(1); }, 2},
      {"later sibling stays under a raised one", [&] { canvas.bringSubviewToFront(squares[1]); }, 2},
      {"lowered again", [&] { squares[2]->layer().setZPosition(0); }, 1},
      {"moved in from another view",
       [&] {
         // The square is back on the canvas before `other` goes out of scope, so it is no longer a
         // subview of the view that is destroyed. Adding it again places it last, which makes it
         // the front one.
         View other;
         other.addSubview(squares[0]);
         canvas.addSubview(squares[0]);
       },
       0},
  };
  for (const Step& step : steps) {
    step.change();
    const QImage image = render();
    EXPECT_EQ(pixel(image, 25, 25), colours[step.front]) << step.what;
  }
}

TEST_F(LayerPaintTest, ViewsAddedBesideASiblingWithAZPositionTakeTheirPlaceInDrawingOrder) {
  const auto square = [&](const QColor& colour, double z) {
    auto* view = new View(Rect(10, 10, 30, 30));
    view->setBackgroundColor(Color::fromRgb255(colour.red(), colour.green(), colour.blue()));
    // The z position is set before the view is added, so the view must be placed by it at the
    // moment of adding, with no later change of z to sort it in.
    view->layer().setZPosition(z);
    return view;
  };
  const QColor red(255, 0, 0), green(0, 255, 0), blue(0, 0, 255), white(255, 255, 255);
  View* raised = square(red, 1);
  canvas.addSubview(raised);
  View* lowered = square(white, -1);
  struct Step {
    const char* what;
    std::function<void()> change;
    QColor front;
  };
  // Steps build on each other, and drawing goes by z position first and by subview order second.
  // Inserting at index 0 puts the view at 1.5 first in the list, yet it draws over the red one at
  // 1 and under the blue one at 2. Bringing the view at -1 to the front changes only its place in
  // the list.
  const Step steps[] = {
      {"added after a raised sibling, under it", [&] { canvas.addSubview(square(green, 0)); }, red},
      {"added higher still, on top", [&] { canvas.addSubview(square(blue, 2)); }, blue},
      {"added at the front below zero, at the back", [&] { canvas.addSubview(lowered); }, blue},
      {"inserted first above zero, over the raised", [&] { canvas.insertSubview(square(white, 1.5), 0); },
       blue},
      {"the back one brought to the front stays back", [&] { canvas.bringSubviewToFront(lowered); }, blue},
      {"the top one gone", [&] { delete canvas.subviews()[4]; }, white},
      {"the one over the raised gone", [&] { delete canvas.subviews()[0]; }, red},
  };
  for (const Step& step : steps) {
    step.change();
    EXPECT_EQ(pixel(render(), 25, 25), step.front) << step.what;
  }
}

// Scaling by 1.5 around the centre (100, 80) makes the card 150 wide, from x 25 to 175, so 30 is
// inside and 20 outside.
TEST_F(LayerPaintTest, ScaleTransformGrowsTheDrawingAroundTheCenter) {
  card->layer().setTransform(QTransform::fromScale(1.5, 1.5));
  const QImage image = render();
  EXPECT_EQ(pixel(image, 30, 80), QColor(255, 0, 0)) << "reaches 25 points further left";
  EXPECT_EQ(pixel(image, 20, 80), QColor(255, 255, 255));
}

// The strip covers x 90 to 110 over the full height. Turned by 90 degrees around its centre (100,
// 100) it covers y 90 to 110 over the full width. Drawing, coordinate conversion and hit testing
// must all agree on this.
TEST_F(LayerPaintTest, RotatedViewDrawsAndHitsItsWholeSubview) {
  auto* strip = new View(Rect(90, 0, 20, 200));
  auto* fill = new View(Rect(0, 0, 20, 200));
  fill->setBackgroundColor(Color(0, 1, 0));
  strip->addSubview(fill);
  canvas.addSubview(strip);
  strip->layer().setTransform(QTransform().rotate(90));
  EXPECT_TRUE(graphics::nearlyEqual(fill->convertRect(fill->bounds(), &canvas), Rect(0, 90, 200, 20)));
  const QImage image = render();
  // The columns run from one end of the turned strip to the other, so a drawing still clipped to
  // the upright strip's 20 points would fail at the outer ones.
  for (int x : {2, 60, 100, 140, 197})
    EXPECT_EQ(pixel(image, x, 100), QColor(0, 255, 0)) << x;
  EXPECT_EQ(pixel(image, 100, 20), QColor(255, 255, 255));
  EXPECT_EQ(canvas.hitTest({5, 100}), fill);
  EXPECT_EQ(canvas.hitTest({100, 20}), &canvas);

  strip->layer().setTransform(QTransform()); // back to widgets placed by Qt
  const QImage upright = render();
  EXPECT_EQ(pixel(upright, 100, 20), QColor(0, 255, 0));
  EXPECT_EQ(pixel(upright, 20, 100), QColor(255, 255, 255));
  EXPECT_TRUE(fill->isVisibleTo(&canvas)) << "the subview's widget shows again";
}

TEST_F(LayerPaintTest, ScaledViewDrawsTheQtWidgetsInsideItsSubviews) {
  auto* zoomed = new View(Rect(0, 0, 100, 40));
  auto* field = new TextField(Rect(0, 0, 100, 40));
  field->setText("WWWWWWWW");
  zoomed->addSubview(field);
  canvas.addSubview(zoomed);
  // Counts the pixels of the text: each comparison adds 0 or 1. The limit of 100 leaves out the
  // fixture's red card, whose lightness is about 127, which matters because the rows 0 to 80 read
  // below include the card's top.
  auto darkPixels = [](const QImage& image, int top, int bottom) {
    int dark = 0;
    for (int y = top; y < bottom; ++y)
      for (int x = 0; x < image.width(); ++x)
        dark += image.pixelColor(x, y).lightness() < 100;
    return dark;
  };
  // Checks first that the unscaled field gives dark pixels at all; otherwise a failure below could
  // not be put down to the scale.
  ASSERT_GT(darkPixels(render(), 0, 40), 0);
  zoomed->layer().setTransform(QTransform::fromScale(2, 2));
  // Scaling keeps the centre, so the doubled view of 200 by 80 would reach off the canvas around
  // its old centre (50, 20). With the centre at (100, 40) it starts at (0, 0).
  zoomed->setCenter({100, 40}); // the scaled field fills the top 80 points
  const QImage image = render();
  EXPECT_GT(darkPixels(image, 0, 80), 0) << "the field's editor is drawn under the scale";
}

// Half red over white leaves red at 255 and gives green 0.5 * 255 = 127.5; the tolerances allow
// for rounding.
TEST_F(LayerPaintTest, AlphaBlendsTheWholeView) {
  card->setAlpha(0.5);
  const QColor blended = pixel(render(), 100, 80);
  EXPECT_NEAR(blended.red(), 255, 1);
  EXPECT_NEAR(blended.green(), 128, 2);
}

TEST(GradientLayerTest, StopsFollowLocationsAndClipPastTheEnd) {
  struct Case {
    const char* name;
    std::vector<Color> colors;
    std::vector<double> locations;
    std::vector<double> expectedPositions;
  };
  const Color red(1, 0, 0), blue(0, 0, 1), green(0, 1, 0);
  // Stops are filled up to the whole range: locations 0.2 and 0.8 gain a stop at 0 and one at 1. A
  // location past the end is replaced by a stop at 1, so 1.25 does not appear. Without locations
  // three colours are spread at 0, 0.5 and 1, and without colours there are no stops at all.
  const std::vector<Case> cases = {
      {"two colours 0 and 0.625", {red, blue}, {0, 0.625}, {0, 0.625, 1}},
      {"evenly spread without locations", {red, green, blue}, {}, {0, 0.5, 1}},
      {"middle stops", {red, blue}, {0.2, 0.8}, {0, 0.2, 0.8, 1}},
      {"past the end", {red, green, blue}, {0, 0.625, 1.25}, {0, 0.625, 1}},
      {"no colours", {}, {}, {}},
  };
  for (const Case& c : cases) {
    GradientLayer layer;
    layer.setColors(c.colors);
    layer.setLocations(c.locations);
    std::vector<double> positions;
    for (const auto& stop : layer.stops())
      positions.push_back(stop.first);
    EXPECT_EQ(positions, c.expectedPositions) << c.name;
  }
}

// Blue sits at 2, so the end of the gradient at 1 is halfway from red to blue, 0.5 of each. Using
// the last colour as it is would give plain blue.
TEST(GradientLayerTest, ColourAtTheEndIsInterpolatedWhenLocationsRunPast) {
  GradientLayer layer;
  layer.setColors({Color(1, 0, 0), Color(0, 0, 1)});
  layer.setLocations({0, 2});
  const QColor end = layer.stops().back().second;
  EXPECT_NEAR(end.redF(), 0.5, 1e-3);
  EXPECT_NEAR(end.blueF(), 0.5, 1e-3);
}

TEST_F(LayerPaintTest, HorizontalGradientRunsFromStartToEnd) {
  auto gradient = std::make_shared<GradientLayer>();
  gradient->setFrame(Rect(0, 0, 100, 60));
  gradient->setColors({Color(1, 0, 0), Color(0, 0, 1)});
  // The gradient runs from right to left over 100 points, so up to 0.2 it is plain red (canvas x
  // 130 to 150) and from 0.8 on plain blue (50 to 70). The pixels at 148 and 52 can therefore be
  // compared exactly, while the middle one is a mix of about 127 each.
  gradient->setLocations({0.2, 0.8});
  gradient->setStartPoint({1, 0.5});
  gradient->setEndPoint({0, 0.5});
  // Without a background of its own the card shows the white canvas once the gradient is removed,
  // which the last check reads.
  card->setBackgroundColor(std::nullopt);
  card->layer().insertSublayer(gradient, 0);
  QImage image = render();
  EXPECT_EQ(pixel(image, 148, 80), QColor(255, 0, 0)) << "the first colour at the start (right)";
  EXPECT_EQ(pixel(image, 52, 80), QColor(0, 0, 255)) << "the second at the end (left)";
  const QColor middle = pixel(image, 100, 80);
  EXPECT_GT(middle.red(), 90);
  EXPECT_GT(middle.blue(), 90);

  gradient->setColors({Color(0, 1, 0)});
  EXPECT_EQ(pixel(render(), 100, 80), QColor(0, 255, 0)) << "changes repaint";
  // The test's own shared pointer keeps the gradient alive after its removal, so its
  // `superlayer()` can still be asked for.
  gradient->removeFromSuperlayer();
  EXPECT_TRUE(card->layer().sublayers().empty());
  EXPECT_EQ(gradient->superlayer(), nullptr);
  EXPECT_EQ(pixel(render(), 100, 80), QColor(255, 255, 255));
}

// A look drawn under an opaque sibling leaves out what the sibling covers: the picture is the one
// it gives drawn whole (a z position anywhere among the siblings has every look drawn whole).
TEST(LayerCoveredLookTest, AViewUnderAnOpaqueSiblingShowsWhatItShowsDrawnWhole) {
  struct Case {
    const char* name;
    Rect upper;
    bool gradient;
    double alpha; // of the upper view's colours
  };
  const std::vector<Case> cases{
      {"an opaque background over the same frame", Rect(20, 20, 150, 80), false, 1},
      {"a clipping gradient over the same frame", Rect(20, 20, 150, 80), true, 1},
      {"an opaque background over part of it", Rect(60, 35.5, 150, 40.25), false, 1},
      {"a translucent gradient", Rect(20, 20, 150, 80), true, 0.5},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    View canvas(Rect(0, 0, 220, 120));
    canvas.setBackgroundColor(Color::white());
    auto& lower = canvas.add<View>(Rect(20, 20, 150, 80));
    lower.setBackgroundColor(Color(0.9, 0.9, 1));
    lower.layer().setCornerRadius(17);
    // A translucent strip between the two views reaches past both, above and below, so leaving out
    // too much or too little of the lower look would also change what shows through it.
    canvas.add<View>(Rect(30, 10, 40, 100)).setBackgroundColor(Color(0, 0, 0, 0.3));
    auto& upper = canvas.add<View>(each.upper);
    upper.layer().setCornerRadius(15);
    if (each.gradient) {
      auto gradient = std::make_shared<GradientLayer>();
      gradient->setFrame(Rect(0, 0, each.upper.width(), each.upper.height()));
      gradient->setColors({Color(0.95, 0.35, 0.15, each.alpha), Color(0.7, 0.13, 0.2, each.alpha)});
      upper.layer().insertSublayer(gradient, 0);
      upper.setClipsToBounds(true);
    } else {
      upper.setBackgroundColor(Color(0.2, 0.6, 0.3, each.alpha));
    }
    const QImage covered = canvas.renderedImage();
    // The lower view is already the first of the siblings, so -1 leaves the drawing order as it
    // was and changes only how the looks are drawn. Both images come from the same canvas for that
    // reason.
    lower.layer().setZPosition(-1);
    EXPECT_EQ(covered, canvas.renderedImage());
  }
}

// A shadow is left out where its caster's opaque fill covers it, up to the edges that lie on whole
// pixels: the picture is the one the same shadow gives drawn whole (cast through a path, which is
// never left out). A caster off whole pixels or one that shows what lies beneath keeps the shadow
// along its smoothed edges.
TEST(LayerCoveredShadowTest, AShadowUnderItsCasterShowsWhatItShowsDrawnWhole) {
  struct Case {
    const char* name;
    Rect frame;
    double cornerRadius;
    double alpha; // of the caster's background
  };
  // Fractions matter at the edges: a caster starting at x 40.5 covers only half of pixel column
  // 40, and one from y 30.25 to 100.75 covers three quarters of rows 30 and 100. The shadow
  // beneath must still show through there.
  const std::vector<Case> cases{
      {"a rounded caster on whole pixels", Rect(40, 30, 120, 70), 15, 1},
      {"a square caster on whole pixels", Rect(40, 30, 120, 70), 0, 1},
      {"moved by half a pixel across", Rect(40.5, 30, 120, 70), 15, 1},
      {"moved and sized by fractions of a pixel down", Rect(40, 30.25, 120, 70.5), 15, 1},
      {"a translucent caster", Rect(40, 30, 120, 70), 15, 0.9},
  };
  const auto paint = [](const Case& each, bool throughPath) {
    View canvas(Rect(0, 0, 200, 130));
    canvas.setBackgroundColor(Color::white());
    for (int stripe = 0; stripe < 10; ++stripe)
      canvas.add<View>(Rect(stripe * 20, 0, 10, 130)).setBackgroundColor(Color(0.1 * stripe, 0.7, 0.4));
    auto& caster = canvas.add<View>(each.frame);
    caster.setBackgroundColor(Color(0.95, 0.95, 0.9, each.alpha));
    caster.layer().setCornerRadius(each.cornerRadius);
    caster.layer().setShadowColor(Color::black());
    caster.layer().setShadowOpacity(1);
    caster.layer().setShadowRadius(3);
    caster.layer().setShadowOffset({0, 3});
    // The path is the caster's own outline, so the shadow has the same shape either way and only
    // the route of drawing differs. It is taken from the bounds, since a shadow path is in the
    // caster's coordinates.
    if (throughPath)
      caster.layer().setShadowPath(roundedRectPath(caster.bounds(), each.cornerRadius, kAllCorners));
    return canvas.renderedImage();
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    EXPECT_EQ(paint(each, false), paint(each, true));
  }
}

// A wide caster's shadow is kept with the alike run along its straight sides once: drawn piece by
// piece where the pieces meet pixel for pixel and whole elsewhere, it shows what the same shadow
// cast through a path, kept whole, shows, over the canvas or two parts of it, faded, moved by
// fractions of a pixel, at two and at one and a half pixels a point.
TEST(LayerCoveredShadowTest, AWideCastersShadowKeptInPartShowsWhatItShowsKeptWhole) {
  struct Case {
    const char* name;
    Rect frame;
    double alpha; // of the caster
    QRegion repainted;
    double scale;
  };
  // The left part ends at x 250, in the middle of the straight top and bottom sides that run from
  // about 32 to 568, so a repaint cuts through the alike run. The right part holds the panel's top
  // right corner, and the gap between the parts stays unpainted.
  const QRegion twoParts = QRegion(0, 0, 250, 400) + QRegion(400, 100, 200, 150);
  const Rect bar(20, 30, 560, 60);
  const Rect movedBar(20.25, 30.5, 560, 60);
  const Rect panel(20, 110, 560, 330);
  const std::vector<Case> cases{
      {"a bar on whole pixels", bar, 1, QRegion(), 1},
      {"a faded bar, in two parts", bar, 0.6, twoParts, 1},
      {"a panel on whole pixels, in two parts", panel, 1, twoParts, 1},
      {"a bar moved by fractions of a pixel", movedBar, 1, QRegion(), 1},
      {"a bar moved by fractions of a pixel, in two parts", movedBar, 1, twoParts, 1},
      {"a panel at two pixels a point", panel, 1, QRegion(), 2},
      {"a panel at two pixels a point, in two parts", panel, 1, twoParts, 2},
      {"a moved bar at two pixels a point, in two parts", movedBar, 1, twoParts, 2},
      {"a panel at one and a half pixels a point", panel, 1, QRegion(), 1.5},
      {"a panel at one and a half pixels a point, in two parts", panel, 1, twoParts, 1.5},
  };
  const auto paint = [](const Case& each, bool throughPath) {
    View canvas(Rect(0, 0, 600, 460));
    canvas.setBackgroundColor(Color::white());
    for (int stripe = 0; stripe < 30; ++stripe)
      canvas.add<View>(Rect(stripe * 20, 0, 10, 460)).setBackgroundColor(Color(0.03 * stripe, 0.7, 0.4));
    auto& caster = canvas.add<View>(each.frame);
    caster.setBackgroundColor(Color(0.95, 0.95, 0.9));
    caster.setAlpha(each.alpha);
    caster.layer().setCornerRadius(12);
    caster.layer().setShadowColor(Color::black());
    caster.layer().setShadowOpacity(0.5);
    caster.layer().setShadowRadius(3);
    caster.layer().setShadowOffset({0, 3});
    if (throughPath) caster.layer().setShadowPath(roundedRectPath(caster.bounds(), 12, kAllCorners));
    // Pixel size and device pixel ratio go together: at 1.5 the image is 900 by 690 pixels, and
    // the painter still works in the canvas's 600 by 460 points.
    QImage image((QSizeF(canvas.size()) * each.scale).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(each.scale);
    // A new QImage holds undefined pixels. What lies outside `repainted` is never drawn, so
    // without this fill the comparison would depend on leftover memory.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    // An empty region, as `QRegion()` is, makes Qt render the whole widget. Passing `DrawChildren`
    // alone leaves out Qt's own window background, so the image holds only what the views paint.
    canvas.render(&painter, QPoint(), each.repainted, QWidget::DrawChildren);
    return image;
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    EXPECT_EQ(paint(each, false), paint(each, true));
  }
}

// A square background is filled around what the views painted after it in its pass cover with
// an opaque fill (rows over a table): the pixels are those of filling it whole, which it is when
// every row is left out of the cover (a row with its own shadow path never covers anything).
TEST(LayerCoveredBackgroundTest, ABackgroundFilledAroundOpaqueRowsShowsWhatItShowsFilledWhole) {
  struct Case {
    const char* name;
    Rect row;
    double cornerRadius;
    double alpha;     // of the row's background
    bool clippedCell; // the row sits in a cell that clips it to rounded corners
    Color table;
  };
  const Color white = Color::white();
  const std::vector<Case> cases{
      {"rounded rows on whole pixels", Rect(8, 4, 160, 36), 10, 1, false, white},
      {"square rows", Rect(8, 4, 160, 36), 0, 1, false, white},
      {"rows moved by half a pixel", Rect(8.5, 4.5, 160, 36), 10, 1, false, white},
      {"rows sized by fractions of a pixel", Rect(8, 4, 160.25, 35.5), 10, 1, false, white},
      {"translucent rows", Rect(8, 4, 160, 36), 10, 0.8, false, white},
      {"rows reaching past the table", Rect(-20, 4, 240, 36), 10, 1, false, white},
      {"rows in cells clipped to rounded corners", Rect(0, 0, 176, 44), 0, 1, true, white},
      {"a translucent table", Rect(8, 4, 160, 36), 10, 1, false, Color(0.2, 0.4, 0.9, 0.5)},
  };
  const auto paint = [](const Case& each, bool coverable, const QRegion& region) {
    View table(Rect(0, 0, 190, 150));
    table.setBackgroundColor(each.table);
    for (int index = 0; index < 3; ++index) {
      // The cells start at y 4, 52 and 100 and are 44 high, so 4 points of the table show between
      // them and the table's fill is needed there. A row 240 wide starting at -20 spans -16 to
      // 224, past both sides of the 190 wide table.
      auto& cell = table.add<View>(Rect(4, 4 + index * 48, 176, 44));
      if (each.clippedCell) {
        cell.layer().setCornerRadius(12);
        cell.layer().setMasksToBounds(true);
      }
      auto& row = cell.add<View>(each.row);
      row.setBackgroundColor(Color(0.93, 0.93, 0.95, each.alpha));
      row.layer().setCornerRadius(each.cornerRadius);
      row.add<View>(Rect(6, 6, 24, 24)).setBackgroundColor(Color(0.7, 0.2, 0.3));
      row.layer().setShadowColor(Color::black());
      row.layer().setShadowRadius(2);
      row.layer().setShadowOffset({0, 2});
      row.layer().setShadowOpacity(0.3);
      // The path repeats the row's own outline, so the shadow looks the same; it only takes the
      // row out of the cover and has the table filled whole. It has to follow any change to the
      // row's frame or radius made above.
      if (!coverable)
        row.layer().setShadowPath(roundedRectPath(row.bounds(), each.cornerRadius, kAllCorners));
    }
    QImage image(table.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    table.render(&painter, QPoint(), region, QWidget::DrawChildren);
    return image;
  };
  // The part spans y 20 to 109: it begins inside the first row, takes in the second and ends
  // inside the third, with both sides cut off as well.
  const std::vector<std::pair<const char*, QRegion>> regions{
      {"the whole table", QRegion()}, {"a part across the rows", QRegion(QRect(30, 20, 70, 90))}};
  for (const Case& each : cases)
    for (const auto& [part, region] : regions) {
      SCOPED_TRACE(std::string(each.name) + ", " + part);
      EXPECT_EQ(paint(each, true, region), paint(each, false, region));
    }
}

// A plain view's look is copied from one drawing of it from its second paint on, unless it is a
// square fill on whole pixels, which is filled each time; a view of another class draws its look
// anew each time. Over a striped ground both give the same pixels, rows that are opaque or not,
// painted once or again.
TEST(LayerCopiedLookTest, ACopiedLookGivesThePixelsOfTheLookDrawnAnew) {
  // Adds nothing to View but an exact type of its own, which is what keeps it from the copied
  // look; the two paints differ in no other way.
  class DrawnAnew : public View {
  public:
    using View::View;
  };
  struct Case {
    const char* name;
    double cornerRadius;
    std::optional<Color> background;
    std::vector<Color> gradient; // top to bottom
  };
  const std::vector<Case> cases{
      {"a square opaque background", 0, Color(0.2, 0.6, 0.3), {}},
      {"a square translucent background", 0, Color(0.2, 0.6, 0.3, 0.5), {}},
      {"a rounded opaque background", 15, Color(0.2, 0.6, 0.3), {}},
      {"a rounded translucent background", 15, Color(0.2, 0.6, 0.3, 0.5), {}},
      {"a rounded opaque gradient", 15, std::nullopt, {Color(0.9, 0.3, 0.1), Color(0.2, 0.1, 0.7)}},
  };
  const auto paint = [](const Case& each, bool anew) {
    View canvas(Rect(0, 0, 140, 100));
    canvas.setBackgroundColor(Color::white());
    for (int stripe = 0; stripe < 7; ++stripe)
      canvas.add<View>(Rect(stripe * 20, 0, 10, 100)).setBackgroundColor(Color(0.1 * stripe, 0.2, 0.8));
    View& look =
        anew ? canvas.add<DrawnAnew>(Rect(15, 12, 110, 76)) : canvas.add<View>(Rect(15, 12, 110, 76));
    look.layer().setCornerRadius(each.cornerRadius);
    look.setBackgroundColor(each.background);
    if (!each.gradient.empty()) {
      auto gradient = std::make_shared<GradientLayer>();
      gradient->setFrame(Rect(0, 0, 110, 76));
      gradient->setColors(each.gradient);
      // The first colour fills the top half unchanged and the blend runs over the lower half, so
      // the copy is tested on both a flat and a changing area.
      gradient->setLocations({0.5, 1});
      gradient->setStartPoint({0.5, 0});
      gradient->setEndPoint({0.5, 1});
      look.layer().insertSublayer(gradient, 0);
    }
    std::vector<QImage> images;
    // The first round draws the look, and the later ones can use the copy of it. All three are
    // kept so that a failure tells by its number whether the first drawing or a copy is off.
    for (int round = 0; round < 3; ++round)
      images.push_back(canvas.renderedImage());
    return images;
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    const std::vector<QImage> copied = paint(each, false);
    const std::vector<QImage> anew = paint(each, true);
    for (std::size_t round = 0; round < copied.size(); ++round)
      EXPECT_EQ(copied[round], anew[round]) << "paint " << round;
  }
}

TEST(LayerSublayersTest, InsertKeepsOrderAndMovesBetweenLayers) {
  View first;
  View second;
  auto a = std::make_shared<GradientLayer>();
  auto b = std::make_shared<GradientLayer>();
  auto c = std::make_shared<GradientLayer>();
  first.layer().addSublayer(a);
  first.layer().insertSublayer(b, 0);
  // An index past the end, 99 with two sublayers, appends. Inserting b at 0 had already moved it
  // before a, which gives b, a, c.
  first.layer().insertSublayer(c, 99);
  EXPECT_EQ(first.layer().sublayers(), (std::vector<std::shared_ptr<Sublayer>>{b, a, c}));
  // A sublayer has one superlayer at a time: adding a to the second layer takes it out of the
  // first, with no call to remove it.
  second.layer().addSublayer(a);
  EXPECT_EQ(first.layer().sublayers(), (std::vector<std::shared_ptr<Sublayer>>{b, c}));
  EXPECT_EQ(a->superlayer(), &second.layer());
}

// Styles are applied again on every layout: a value the layer already has repaints nothing, and a
// new one still repaints the card.
TEST(LayerValueTest, AValueSetAgainRepaintsNothingAndANewOneRepaintsTheCard) {
  struct Case {
    const char* name;
    std::function<void(Layer& layer)> setAgain;
    std::function<void(Layer& layer)> setNew;
  };
  // Each `setAgain` repeats a value given to the card below, some of them after limiting: opacity
  // 2 counts as 1 and radius -1 as 0. Masked corners are not set below, so that case relies on all
  // corners being the default. The new border colour differs by 1/1024, which rounds to the same
  // 8-bit value, 128, yet must count as a change.
  const std::vector<Case> cases{
      {"corner radius", [](Layer& layer) { layer.setCornerRadius(8); },
       [](Layer& layer) { layer.setCornerRadius(9); }},
      {"masked corners", [](Layer& layer) { layer.setMaskedCorners(kAllCorners); },
       [](Layer& layer) { layer.setMaskedCorners(static_cast<Corners>(Corner::minXMinY)); }},
      {"masks to bounds", [](Layer& layer) { layer.setMasksToBounds(true); },
       [](Layer& layer) { layer.setMasksToBounds(false); }},
      {"border width", [](Layer& layer) { layer.setBorderWidth(2); },
       [](Layer& layer) { layer.setBorderWidth(3); }},
      {"border colour", [](Layer& layer) { layer.setBorderColor(Color(0, 0, 0.5)); },
       [](Layer& layer) { layer.setBorderColor(Color(0, 0, 0.5 + 1.0 / 1024)); }},
      {"shadow colour", [](Layer& layer) { layer.setShadowColor(Color::black()); },
       [](Layer& layer) { layer.setShadowColor(Color(0, 0, 1)); }},
      {"shadow opacity", [](Layer& layer) { layer.setShadowOpacity(2); },
       [](Layer& layer) { layer.setShadowOpacity(0.5); }},
      {"shadow offset",
       [](Layer& layer) {
         layer.setShadowOffset({0, 3});
       },
       [](Layer& layer) {
         layer.setShadowOffset({0, 4});
       }},
      {"shadow radius", [](Layer& layer) { layer.setShadowRadius(-1); },
       [](Layer& layer) { layer.setShadowRadius(3); }},
  };
  for (const Case& value : cases) {
    SCOPED_TRACE(value.name);
    View window(Rect(0, 0, 200, 200));
    window.setBackgroundColor(Color::white());
    View& card = window.add<View>(Rect(50, 50, 100, 60));
    card.setBackgroundColor(Color(1, 0, 0));
    Layer& layer = card.layer();
    // These values must stay in step with the `setAgain` entries above. Masking is on, which hides
    // the shadow, and still a new shadow value is expected to repaint the card.
    layer.setCornerRadius(8);
    layer.setMasksToBounds(true);
    layer.setBorderWidth(2);
    layer.setBorderColor(Color(0, 0, 0.5));
    layer.setShadowColor(Color::black());
    layer.setShadowOpacity(1);
    layer.setShadowOffset({0, 3});
    layer.setShadowRadius(0);
    window.show();
    // Taken only after the card has its values and the window is shown, so that the first
    // `repaint()` tells what `setAgain` alone brought about.
    testing::KeptScreen kept(window);
    value.setAgain(layer);
    EXPECT_TRUE(kept.repaint().isEmpty());
    value.setNew(layer);
    // Asks only that the repainted region meets the card, since a change of the shadow may reach
    // beyond its frame.
    EXPECT_TRUE(kept.repaint().intersects(QRect(50, 50, 100, 60)));
  }
}

} // namespace
} // namespace platform::ui
