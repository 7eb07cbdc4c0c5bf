/*
 * Checks pixel for pixel that a copied image followed by KeptEdge::draw gives what filling the
 * path directly gives. drawnLook paints the fill once and takes the partly covered pixels out of
 * it. The first test then paints each place on two equal grounds under one clip, by fill alone and
 * by copy plus edge. One KeptEdge serves all the places in turn, so their order decides whether
 * draw fills again or puts back what it kept.
 */
#include "platform/ui/kept_edge.h"

#include <QLinearGradient>
#include <QPaintEngine>
#include <QPainterPath>
#include <gtest/gtest.h>

namespace platform::ui {
namespace {

constexpr QSize kCanvas(240, 120);
constexpr QSize kFill(90, 40);

QPainterPath outline() {
  QPainterPath path;
  path.addRoundedRect(QRectF(QPointF(), QSizeF(kFill)), 15, 15);
  return path;
}

// The mask a clipping widget of the outline gets.
QRegion mask() {
  return QRegion(outline().toFillPolygon().toPolygon());
}

// Both colours are opaque, so partial alpha comes only from the smoothed outline.
void fill(QPainter& painter) {
  QLinearGradient gradient(0, 0, kFill.width(), 0);
  gradient.setColorAt(0, QColor(241, 90, 37));
  gradient.setColorAt(1, QColor(178, 34, 52));
  painter.fillPath(outline(), gradient);
}

// A ground with a corner of its own beneath the fill, where the pixels differ from place to place.
QImage ground(QColor colour) {
  // draw keeps pixels only for this format; on another it would fill again each time.
  QImage image(kCanvas, QImage::Format_ARGB32_Premultiplied);
  image.fill(colour);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setBrush(QColor(0, 0, 0, 90));
  painter.setPen(Qt::NoPen);
  painter.drawEllipse(QRectF(3.5, 2.25, 70, 50));
  return image;
}

// Paints on `image` as Qt paints a masked widget at `at`: through the system clip.
void paintMasked(QImage& image, QPoint at, const QRegion& clip, const std::function<void(QPainter&)>& paint) {
  // The system clip is in device pixels, so the mask is moved by hand; the painter's translation
  // does not reach it.
  image.paintEngine()->setSystemClip(mask().translated(at) & clip);
  {
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(at);
    paint(painter);
  }
  image.paintEngine()->setSystemClip(QRegion());
}

struct Look {
  QImage pixels;
  KeptEdge edge;
};

Look drawnLook() {
  QImage pixels(kFill, QImage::Format_ARGB32_Premultiplied);
  pixels.fill(Qt::transparent);
  paintMasked(pixels, QPoint(), QRect(QPoint(), kFill), fill);
  // This clears the edge pixels in the image itself, so it must come before the image is moved
  // out.
  KeptEdge edge(pixels);
  return {std::move(pixels), std::move(edge)};
}

TEST(KeptEdgeTest, TheCopyWithItsEdgeGivesThePixelsOfTheFillWhereverItLands) {
  Look look = drawnLook();
  ASSERT_FALSE(look.edge.isEmpty());
  struct Place {
    const char* name;
    QPoint at;
    QColor colour;
    // A height of 30 cuts the fill at (20, 10), which reaches row 49, so draw fills again both
    // times.
    QRect clip;
  };
  const QRect whole(QPoint(), kCanvas);
  // Twice each: the second time puts back what the first kept.
  const std::vector<Place> places{
      {"at the corner", {0, 0}, Qt::white, whole},
      {"at the corner again", {0, 0}, Qt::white, whole},
      {"one pixel over", {1, 7}, Qt::white, whole},
      {"one pixel over again", {1, 7}, Qt::white, whole},
      {"on another ground", {0, 0}, Qt::lightGray, whole},
      {"back on the first", {0, 0}, Qt::white, whole},
      {"cut by the clip", {20, 10}, Qt::white, QRect(0, 0, 240, 30)},
      {"cut by the clip again", {20, 10}, Qt::white, QRect(0, 0, 240, 30)},
      {"further down", {20, 70}, Qt::white, whole},
      {"further down again", {20, 70}, Qt::white, whole},
  };
  for (const Place& place : places) {
    SCOPED_TRACE(place.name);
    QImage expected = ground(place.colour);
    paintMasked(expected, place.at, place.clip, fill);
    QImage copied = ground(place.colour);
    paintMasked(copied, place.at, place.clip, [&](QPainter& painter) {
      // The cleared pixels leave the ground as it was, which draw then reads.
      painter.drawImage(0, 0, look.pixels);
      look.edge.draw(painter, QPoint(), fill);
    });
    EXPECT_EQ(copied, expected);
  }
}

TEST(KeptEdgeTest, AFillWithNothingPartlyCoveredHasNoEdge) {
  QImage pixels(kFill, QImage::Format_ARGB32_Premultiplied);
  pixels.fill(QColor(241, 90, 37));
  EXPECT_TRUE(KeptEdge(pixels).isEmpty());
}

} // namespace
} // namespace platform::ui
