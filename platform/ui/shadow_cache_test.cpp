#include "platform/ui/shadow_cache.h"

#include <QImage>
#include <gtest/gtest.h>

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
