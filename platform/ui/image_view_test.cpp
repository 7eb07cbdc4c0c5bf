/*
 * Checks where an image lands in its view, which size the view reports and how template images are
 * tinted. Placement is tested on `imageRect` alone, as plain arithmetic; tinting is tested by
 * rendering a view and reading back single pixels, so it runs through the whole drawing path.
 */
#include "platform/ui/image_view.h"

#include <gtest/gtest.h>

namespace platform::ui {
namespace {

using graphics::Rect;

// The scales are 100 / 40 = 2.5 across and 100 / 20 = 5 down. Fit takes 2.5, giving 100 × 50 with
// 25 left above; fill takes 5, giving 200 × 100 that starts 50 left of the box.
TEST(ImageViewTest, ContentModesPlaceTheImage) {
  struct Case {
    ContentMode mode;
    Rect expected;
  };
  // A 40 × 20 image in a 100 × 100 box.
  const Case cases[] = {
      {ContentMode::scaleToFill, {0, 0, 100, 100}},
      {ContentMode::scaleAspectFit, {0, 25, 100, 50}},
      {ContentMode::scaleAspectFill, {-50, 0, 200, 100}},
      {ContentMode::center, {30, 40, 40, 20}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(imageRect(c.mode, {40, 20}, {0, 0, 100, 100}), c.expected) << static_cast<int>(c.mode);
}

TEST(ImageViewTest, IntrinsicSizeIsTheImageSize) {
  ImageView view;
  EXPECT_EQ(view.intrinsicContentSize(), (graphics::Size{View::noIntrinsicMetric, View::noIntrinsicMetric}));
  QImage pixels(30, 10, QImage::Format_ARGB32);
  pixels.fill(Qt::red);
  // At scale 2, the 30 × 10 pixels measure 15 × 5 points.
  view.setImage(graphics::Image(pixels, 2.0));
  EXPECT_EQ(view.intrinsicContentSize(), (graphics::Size{15, 5}));
}

TEST(ImageViewTest, TemplateImagesTakeTheTint) {
  QImage pixels(4, 4, QImage::Format_ARGB32);
  pixels.fill(Qt::black);
  ImageView view({0, 0, 4, 4});
  view.setImage(graphics::Image(pixels).withRenderingMode(graphics::RenderingMode::alwaysTemplate));
  view.setTintColor(graphics::Color::fromRgb255(0, 255, 0));
  EXPECT_EQ(view.renderedImage().pixelColor(2, 2), QColor(0, 255, 0));
  // The same pixels without the template mode: the view's green tint is still set but must not
  // touch them.
  view.setImage(graphics::Image(pixels));
  EXPECT_EQ(view.renderedImage().pixelColor(2, 2), QColor(0, 0, 0));
}

// Tinted images are kept between paints: each tint still shows at once, on every view that draws
// the image, and a new image of the same size is tinted afresh.
TEST(ImageViewTest, EachTintShowsAtOnceFromTheKeptTintedImages) {
  QImage pixels(4, 4, QImage::Format_ARGB32);
  pixels.fill(Qt::black);
  const graphics::Image icon =
      graphics::Image(pixels).withRenderingMode(graphics::RenderingMode::alwaysTemplate);
  ImageView first({0, 0, 4, 4});
  ImageView second({0, 0, 4, 4});
  first.setImage(icon);
  second.setImage(icon);
  const QColor green(0, 255, 0), red(255, 0, 0), blue(0, 0, 255);
  first.setTintColor(graphics::Color::fromRgb255(0, 255, 0));
  second.setTintColor(graphics::Color::fromRgb255(255, 0, 0));
  EXPECT_EQ(first.renderedImage().pixelColor(2, 2), green);
  EXPECT_EQ(second.renderedImage().pixelColor(2, 2), red);
  first.setTintColor(graphics::Color::fromRgb255(0, 0, 255));
  EXPECT_EQ(first.renderedImage().pixelColor(2, 2), blue);
  // The first view already drew this image in green, so this paint can be served from the kept
  // images; it must not return the blue one drawn in between.
  first.setTintColor(graphics::Color::fromRgb255(0, 255, 0));
  EXPECT_EQ(first.renderedImage().pixelColor(2, 2), green) << "back to a tint drawn before";

  QImage halfShape(4, 4, QImage::Format_ARGB32);
  halfShape.fill(Qt::transparent);
  halfShape.setPixelColor(0, 0, Qt::black);
  // The tint is still green, so only the image differs from the paint before. A lookup by tint or
  // size alone would show the old full square, and pixel (2, 2) would be opaque.
  first.setImage(graphics::Image(halfShape).withRenderingMode(graphics::RenderingMode::alwaysTemplate));
  const QImage shown = first.renderedImage();
  EXPECT_EQ(shown.pixelColor(0, 0), green);
  EXPECT_EQ(shown.pixelColor(2, 2).alpha(), 0) << "the new image's own shape";
}

} // namespace
} // namespace platform::ui
