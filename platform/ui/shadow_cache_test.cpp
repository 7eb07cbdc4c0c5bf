#include "platform/ui/shadow_cache.h"

#include <QImage>
#include <QPainter>
#include <QThreadPool>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <vector>

#include "platform/ui/testing/pooled_work.h"
#include "platform/ui/view.h"

namespace platform::ui {
namespace {

using graphics::Color;
using graphics::Rect;

QPainterPath square(double side) {
  QPainterPath path;
  path.addRect(0, 0, side, side);
  return path;
}

TEST(ShadowCacheTest, OneImagePerShapeRadiusColourAndScale) {
  ShadowCache cache;
  const ShadowCache::Shadow* first = &cache.shadow(square(20), 3, Qt::black, 1);
  EXPECT_EQ(&cache.shadow(square(20), 3, Qt::black, 1), first) << "the same look is blurred once";
  EXPECT_EQ(first->origin, QPointF(-7, -7)) << "room for the blur around the shape";
  struct Case {
    const char* what;
    QPainterPath shape;
    double radius;
    QColor color;
    double scale;
  };
  const Case others[] = {{"shape", square(21), 3, Qt::black, 1},
                         {"radius", square(20), 4, Qt::black, 1},
                         {"colour", square(20), 3, QColor(0, 0, 0, 128), 1},
                         {"scale", square(20), 3, Qt::black, 2}};
  for (const Case& other : others)
    EXPECT_NE(&cache.shadow(other.shape, other.radius, other.color, other.scale), first) << other.what;
  EXPECT_EQ(cache.size(), 5u);
  EXPECT_EQ(cache.shadow(square(20), 3, Qt::black, 2).image.width(), 2 * first->image.width());
}

TEST(ShadowCacheTest, ARoundedRectangleCastsTheShadowOfItsPath) {
  ShadowCache cache;
  const QRectF rect(2, 3, 40, 24);
  const ShadowCache::Shadow& byPath = cache.shadow(
      roundedRectPath(Rect::fromQt(rect), 8, Corner::minXMinY | Corner::maxXMaxY), 3, Qt::black, 2);
  const ShadowCache::Shadow& bySize =
      cache.roundedRectShadow(rect, 8, Corner::minXMinY | Corner::maxXMaxY, 3, Qt::black, 2);
  EXPECT_EQ(bySize.image, byPath.image);
  EXPECT_EQ(bySize.origin, byPath.origin);
  EXPECT_EQ(&cache.roundedRectShadow(rect, 8, Corner::minXMinY | Corner::maxXMaxY, 3, Qt::black, 2), &bySize);
  EXPECT_NE(&cache.roundedRectShadow(rect, 8, kAllCorners, 3, Qt::black, 2), &bySize) << "other corners";
}

TEST(ShadowCacheTest, BlurSpreadsEvenlyAndKeepsTheMiddleSolid) {
  ShadowCache cache;
  const ShadowCache::Shadow& shadow = cache.shadow(square(20), 4, Qt::black, 1);
  const QImage& image = shadow.image;
  const int middle = image.width() / 2;
  EXPECT_EQ(image.pixelColor(middle, middle).alpha(), 255);
  EXPECT_EQ(image.pixelColor(0, middle).alpha(), 0);
  const int inside = -static_cast<int>(shadow.origin.x()) + 1; // one pixel inside the left edge
  const int left = image.pixelColor(inside, middle).alpha();
  EXPECT_GT(left, 128);
  EXPECT_LT(left, 255);
  EXPECT_EQ(image.pixelColor(image.width() - 1 - inside, middle).alpha(), left) << "symmetric";
  EXPECT_EQ(image.pixelColor(middle, inside).alpha(), left) << "the same across rows and columns";
}

/// The blur by its definition: each of three rounds replaces every pixel by the mean, rounded
/// down, of the 2r + 1 pixels around it along its row, then along its column; pixels beyond the
/// edges are clear.
QImage blurredByDefinition(const QImage& mask, int radius) {
  QImage image = mask.copy();
  auto pass = [&](bool alongRows) {
    const QImage before = image.copy();
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) {
        int sum = 0;
        for (int offset = -radius; offset <= radius; ++offset) {
          const int across = x + (alongRows ? offset : 0);
          const int down = y + (alongRows ? 0 : offset);
          if (across >= 0 && across < image.width() && down >= 0 && down < image.height())
            sum += before.constScanLine(down)[across];
        }
        image.scanLine(y)[x] = static_cast<uchar>(sum / (2 * radius + 1));
      }
    }
  };
  for (int round = 0; round < 3; ++round) {
    pass(true);
    pass(false);
  }
  return image;
}

TEST(ShadowCacheTest, BlurMatchesItsDefinitionAtEveryRadiusAndSize) {
  struct Case {
    int width;
    int height;
    int radius;
    int rowsAlike;    ///< rows repeat in runs of this many, as along a shape's straight sides
    bool middleAlike; ///< each row holds one value across its middle, which narrows row by row
  };
  // Radii below, near and beyond the sides, and widths whose rows carry padding bytes.
  const Case cases[] = {{1, 1, 1, 1, false},    {37, 5, 2, 1, false},   {5, 37, 3, 1, false},
                        {23, 19, 11, 1, false}, {9, 14, 20, 1, false},  {61, 40, 6, 1, false},
                        {30, 40, 2, 7, false},  {12, 25, 4, 25, false}, {61, 40, 6, 1, true},
                        {64, 30, 3, 4, true},   {9, 9, 5, 1, true},     {120, 50, 9, 50, true}};
  std::uint32_t seed = 7;
  for (const Case& c : cases) {
    QImage mask(c.width, c.height, QImage::Format_Alpha8);
    for (int y = 0; y < c.height; ++y) {
      uchar* row = mask.scanLine(y);
      if (y % c.rowsAlike != 0) {
        std::copy_n(mask.constScanLine(y - 1), c.width, row);
        continue;
      }
      for (int x = 0; x < c.width; ++x) {
        seed = seed * 1103515245u + 12345u;
        row[x] = (seed >> 16) % 3 == 0 ? 0 : static_cast<uchar>(seed >> 8);
      }
      if (c.middleAlike)
        std::fill(row + c.width / 4 + y % 3, row + 3 * c.width / 4 - y % 2, row[c.width / 4 + y % 3]);
    }
    QImage blurred = mask.copy();
    blurAlpha(blurred, c.radius);
    EXPECT_EQ(blurred, blurredByDefinition(mask, c.radius))
        << c.width << " x " << c.height << ", radius " << c.radius;
  }
}

// A bar's shadow is alike all along between its ends: an outline's keeps a long run of alike
// columns or rows once, and its pieces show the very pixels of the shadow its path casts, kept whole.
TEST(ShadowCacheTest, AnOutlinesLongAlikeRunIsKeptOnceAndItsPiecesShowTheWholeShadow) {
  struct Case {
    const char* name;
    QRectF rect;
    double radius;
    double blur;
    double scale;
    bool keptWhole;
  };
  const std::vector<Case> cases{
      {"a window-wide bar", QRectF(0, 0, 1164, 52), 8, 3, 1, false},
      {"a tall column, on fractions of a pixel", QRectF(0.25, 0.5, 40, 700.5), 12, 3, 1, false},
      {"a panel, at two pixels a point", QRectF(0, 0, 400, 300), 16, 10, 2, false},
      {"a short bar", QRectF(0, 0, 200, 40), 8, 3, 1, true},
  };
  ShadowCache cache;
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    const QColor color(0, 0, 0, 77);
    const ShadowCache::Shadow& outline =
        cache.roundedRectShadow(each.rect, each.radius, kAllCorners, each.blur, color, each.scale);
    const ShadowCache::Shadow& path = cache.shadow(
        roundedRectPath(Rect::fromQt(each.rect), each.radius, kAllCorners), each.blur, color, each.scale);
    ASSERT_TRUE(path.keptWhole());
    EXPECT_EQ(outline.keptWhole(), each.keptWhole);
    EXPECT_EQ(outline.size, path.image.size());
    EXPECT_EQ(outline.origin, path.origin);
    EXPECT_EQ(outline.whole(), path.image);
    const QRect whole(QPoint(0, 0), outline.size);
    for (const QRect& part : {whole, QRect(3, 2, whole.width() / 2, whole.height() - 5),
                              QRect(whole.center(), whole.bottomRight())}) {
      QImage pieces(part.size(), QImage::Format_ARGB32_Premultiplied);
      pieces.fill(Qt::red);
      {
        QPainter painter(&pieces);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        outline.forEachPiece(part, [&](QPoint at, const QRect& piece) {
          painter.drawImage(at - part.topLeft(), outline.image, piece);
        });
      }
      EXPECT_EQ(pieces, path.image.copy(part)) << part.x() << ", " << part.y();
    }
  }
}

// The shadow of `shape` as one fill of its mask gives it, in black.
QImage shadowOfOneFill(const QPainterPath& shape, double blurRadius, double scale, const QPointF& origin,
                       const QSize& pixels) {
  QImage mask(pixels, QImage::Format_Alpha8);
  mask.fill(0);
  {
    QPainter painter(&mask);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(scale, scale);
    painter.translate(-origin);
    painter.fillPath(shape, Qt::black);
  }
  blurAlpha(mask, static_cast<int>(std::ceil(blurRadius * scale / 2)));
  QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::black);
  QPainter painter(&image);
  painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
  painter.drawImage(0, 0, mask);
  return image;
}

// The frame that first casts a row's shadow makes it: Qt would cut the fill of so large a shape
// into pieces for its thread pool and wait for them, on a core the frame shares with the program's
// other threads. With a pool of one thread, as on a single processor, it hands none, and is what
// one fill of the shape gives, pixel for pixel, at whole and fractional places and scales.
TEST(ShadowCacheTest, AShadowIsMadeWithoutAPoolOfOneThreadAsOneFillMakesIt) {
  QThreadPool& pool = *QThreadPool::globalInstance();
  const int threads = pool.maxThreadCount();
  pool.setMaxThreadCount(1);
  struct Case {
    const char* name;
    QPainterPath shape;
    double radius;
    double scale;
  };
  QPainterPath row;
  row.addRoundedRect(QRectF(0, 0, 1164, 300), 12, 12);
  QPainterPath placedRow;
  placedRow.addRoundedRect(QRectF(0.5, 0.25, 390, 97.5), 10, 10);
  const QPainterPath card = roundedRectPath(Rect(0.5, 0, 333.3, 240), 24, kAllCorners);
  const Case cases[] = {{"a tablet's row", row, 3, 1},
                        {"a row on a fine screen", placedRow, 3, 2},
                        {"a card of round corners at a fractional scale", card, 6, 2.5}};
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    ShadowCache cache;
    const std::size_t before = testing::workHandedToQtsThreadPool();
    const ShadowCache::Shadow& made = cache.shadow(each.shape, each.radius, Qt::black, each.scale);
    EXPECT_EQ(testing::workHandedToQtsThreadPool(), before);
    EXPECT_EQ(made.whole(), shadowOfOneFill(each.shape, each.radius, each.scale, made.origin, made.size));
  }
  pool.setMaxThreadCount(threads);
}

TEST(ShadowCacheTest, TilesShareOneShadowAndShadowsOffScreenAreNotMade) {
  ShadowCache::shared().clear();
  View canvas(Rect(0, 0, 300, 200));
  for (int i = 0; i < 12; ++i) {
    auto* tile = new View(Rect(10 + (i % 4) * 70, 10 + (i / 4) * 60, 60, 50));
    tile->layer().setShadowOpacity(0.3);
    canvas.addSubview(tile); // owned by the canvas
  }
  auto* far = new View(Rect(1000, 1000, 60, 60));
  far->layer().setShadowOpacity(0.3);
  canvas.addSubview(far);
  canvas.renderedImage();
  EXPECT_EQ(ShadowCache::shared().size(), 1u);
}

} // namespace
} // namespace platform::ui
