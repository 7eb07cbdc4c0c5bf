/*
 * Checks what nested views draw, pixel by pixel, and how a widget's clip is told apart from
 * further clipping. The view tests build a small tree on a canvas, render it to an image and
 * compare chosen pixels, or whole images with those of a tree that Qt is made to paint. The last
 * test needs no views: it sets the clip by hand on an image's painter, then moves and narrows that
 * painter step by step.
 */
#include "platform/ui/widget_clip.h"

#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <gtest/gtest.h>

#include "platform/ui/gradient_layer.h"
#include "platform/ui/view.h"

namespace platform::ui {
namespace {

using graphics::Color;
using graphics::Rect;

// QColor equality compares the colour model as well as the channels, so the pixel is brought to
// RGB like the expected values.
QColor pixel(const QImage& image, int x, int y) {
  return image.pixelColor(x, y).toRgb();
}

// The frame is in the superview's coordinates, so nested offsets add up on the canvas.
View& square(View& superview, Rect frame, Color colour) {
  auto& view = superview.add<View>(frame);
  view.setBackgroundColor(colour);
  return view;
}

// A white canvas whose subviews its own paint pass paints, as far as Qt would let each draw.
class PaintInPlaceTest : public ::testing::Test {
protected:
  PaintInPlaceTest() : canvas(Rect(0, 0, 120, 120)) { canvas.setBackgroundColor(Color::white()); }
  View canvas;
};

TEST_F(PaintInPlaceTest, EachViewIsCutWhereItsWidgetEnds) {
  View& card = square(canvas, Rect(20, 20, 40, 40), Color(1, 0, 0));
  // On the canvas this starts at 50 and would run to 90, but the card ends at 60: 55 is blue and
  // 65 stays white.
  square(card, Rect(30, 30, 40, 40), Color(0, 0, 1)); // reaches past the card
  View& rounded = square(canvas, Rect(70, 70, 40, 40), Color(1, 0, 0));
  // The corner's arc is centred on (85, 85). Pixel (71, 71) lies about 19 away, beyond the radius
  // of 15, so the green subview must not show there.
  rounded.layer().setCornerRadius(15);
  rounded.setClipsToBounds(true);
  square(rounded, Rect(0, 0, 40, 40), Color(0, 1, 0));
  const QImage image = canvas.renderedImage();
  EXPECT_EQ(pixel(image, 55, 55), QColor(0, 0, 255)) << "the subview within the card";
  EXPECT_EQ(pixel(image, 65, 55), QColor(255, 255, 255)) << "the subview past the card's edge";
  EXPECT_EQ(pixel(image, 90, 90), QColor(0, 255, 0));
  EXPECT_EQ(pixel(image, 71, 71), QColor(255, 255, 255)) << "the rounded corner's mask";
}

TEST_F(PaintInPlaceTest, AViewPaintedInPlacePaintsItsSubviewsShadows) {
  // The cell leaves room for the shadow. On the canvas the card covers 60 to 90 and its shadow 70
  // to 100, so (95, 95) has the shadow alone and (75, 75) has the card over it.
  auto& cell = canvas.add<View>(Rect(60, 60, 60, 60));
  View& card = square(cell, Rect(0, 0, 30, 30), Color(1, 0, 0));
  card.layer().setShadowOpacity(1);
  card.layer().setShadowRadius(0);
  card.layer().setShadowOffset({10, 10});
  const QImage image = canvas.renderedImage();
  EXPECT_EQ(pixel(image, 95, 95), QColor(0, 0, 0)) << "the shadow past the card";
  EXPECT_EQ(pixel(image, 75, 75), QColor(255, 0, 0));
}

TEST_F(PaintInPlaceTest, ViewsAboveOneThatQtPaintsStayAboveIt) {
  View& holder = square(canvas, Rect(10, 10, 60, 60), Color(1, 0, 0));
  auto* label = new QLabel(&holder); // a Qt widget inside: Qt paints the holder itself
  label->setGeometry(0, 0, 60, 60);
  label->setStyleSheet("background: rgb(255, 255, 0)");
  label->show();
  // Overlaps the label from 40 to 70. Drawn in the canvas's own pass it would end up under the
  // label, since Qt paints child widgets after their parent.
  square(canvas, Rect(40, 40, 60, 60), Color(0, 0, 1));
  const QImage image = canvas.renderedImage();
  EXPECT_EQ(pixel(image, 20, 20), QColor(255, 255, 0));
  EXPECT_EQ(pixel(image, 50, 50), QColor(0, 0, 255));
}

TEST_F(PaintInPlaceTest, ViewsPaintedInPlaceKeepTheirWidgetsAndDrawAlone) {
  View& card = square(canvas, Rect(20, 20, 60, 60), Color(1, 0, 0));
  View& inner = square(card, Rect(10, 10, 20, 20), Color(0, 1, 0));
  (void)canvas.renderedImage();
  EXPECT_FALSE(inner.QWidget::isHidden());
  // Inner covers 30 to 50 on the canvas. Qt's childAt passes over hidden widgets, so hiding inner
  // to paint it in place would fail here.
  EXPECT_EQ(canvas.childAt(35, 35), &inner);
  EXPECT_EQ(canvas.hitTest({35, 35}), &inner);
  const QImage alone = card.renderedImage();
  EXPECT_EQ(pixel(alone, 5, 5), QColor(255, 0, 0));
  EXPECT_EQ(pixel(alone, 15, 15), QColor(0, 255, 0));
  QImage rendered(60, 60, QImage::Format_ARGB32_Premultiplied);
  rendered.fill(Qt::transparent);
  {
    // The inner scope ends the painter before the image is read.
    QPainter painter(&rendered);
    card.render(&painter);
  }
  EXPECT_EQ(pixel(rendered, 15, 15), QColor(0, 255, 0)) << "rendered by Qt directly";
  // A new colour must show in the next render, so nothing drawn earlier may be reused for it.
  inner.setBackgroundColor(Color(0, 0, 1));
  EXPECT_EQ(pixel(canvas.renderedImage(), 35, 35), QColor(0, 0, 255));
}

// A rounded clipping gradient, painted in place or by Qt under its own mask (a plain widget inside
// keeps Qt painting it), over a striped ground: the same pixels at its first paint and at the next
// ones, which copy its look.
TEST(PaintInPlaceMaskTest, AMaskedGradientGivesThePixelsQtsOwnPaintGives) {
  struct Case {
    const char* name;
    Rect frame;
    bool subviewInCorner;
  };
  const std::vector<Case> cases{
      {"inside the canvas", Rect(10, 10, 90, 60), false},
      {"past the canvas's edge", Rect(60, 50, 90, 60), false},
      {"with a subview reaching into its corner", Rect(10, 10, 90, 60), true},
  };
  const auto paint = [](const Case& each, bool byQt) {
    View canvas(Rect(0, 0, 120, 100));
    canvas.setBackgroundColor(Color::white());
    // The ground changes along the rounded edge, so a wrongly blended corner shows up in the
    // comparison.
    for (int stripe = 0; stripe < 6; ++stripe)
      square(canvas, Rect(stripe * 20, 0, 10, 100), Color(0.1 * stripe, 0.8, 0.3));
    auto& rounded = canvas.add<View>(each.frame);
    rounded.layer().setCornerRadius(15);
    rounded.setClipsToBounds(true);
    auto gradient = std::make_shared<GradientLayer>();
    gradient->setFrame(Rect(0, 0, each.frame.width(), each.frame.height()));
    gradient->setColors({Color(0.95, 0.35, 0.15), Color(0.7, 0.13, 0.2)});
    rounded.layer().insertSublayer(gradient, 0);
    if (each.subviewInCorner) square(rounded, Rect(-5, -5, 30, 30), Color(0, 0, 1, 0.5));
    if (byQt) new QWidget(&rounded);
    std::vector<QImage> images;
    for (int round = 0; round < 3; ++round)
      images.push_back(canvas.renderedImage());
    return images;
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    const std::vector<QImage> inPlace = paint(each, false);
    const std::vector<QImage> byQt = paint(each, true);
    for (std::size_t round = 0; round < inPlace.size(); ++round)
      EXPECT_EQ(inPlace[round], byQt[round]) << "paint " << round;
  }
}

TEST(WidgetClipTest, OnlyAClipBeyondTheWidgetsCountsAsClipping) {
  QImage image(100, 100, QImage::Format_ARGB32_Premultiplied);
  QPainter painter(&image);
  EXPECT_FALSE(WidgetClip::clipsWithin(painter));
  EXPECT_TRUE(WidgetClip::drawable(painter).isEmpty());
  painter.translate(5, 5);
  // Declared after the painter it refers to, so it is destroyed first. The region is in the
  // translated coordinates: 10 plus the offset of 5 gives 15 on the device.
  const WidgetClip clip(painter, QRegion(10, 10, 40, 30));
  EXPECT_EQ(WidgetClip::drawable(painter), QRegion(15, 15, 40, 30));
  // The painter now reports its clip at (0, 0). Shifting it back by the 10 moved since the clip
  // was set gives the stored region again.
  painter.translate(10, 10);
  EXPECT_FALSE(WidgetClip::clipsWithin(painter)) << "moved only";
  painter.save();
  painter.setClipRect(QRect(0, 0, 100, 100), Qt::IntersectClip);
  EXPECT_FALSE(WidgetClip::clipsWithin(painter)) << "a clip around the widget's";
  painter.setClipRect(QRect(0, 0, 10, 10), Qt::IntersectClip);
  EXPECT_TRUE(WidgetClip::clipsWithin(painter));
  painter.restore();
  QPainterPath rounded;
  rounded.addRoundedRect(QRectF(0, 0, 40, 30), 10, 10);
  // Its bounding rectangle equals the widget's clip, so only a comparison of the regions
  // themselves notices the cut corners.
  painter.setClipPath(rounded, Qt::IntersectClip);
  EXPECT_TRUE(WidgetClip::clipsWithin(painter)) << "a rounded clip of the same bounds";
}

} // namespace
} // namespace platform::ui
