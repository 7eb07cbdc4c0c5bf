#include "platform/ui/image_view.h"

#include <gtest/gtest.h>

namespace platform::ui {
namespace {

using graphics::Rect;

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
  view.setImage(graphics::Image(pixels));
  EXPECT_EQ(view.renderedImage().pixelColor(2, 2), QColor(0, 0, 0));
}

} // namespace
} // namespace platform::ui
