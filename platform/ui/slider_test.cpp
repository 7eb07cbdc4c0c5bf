#include "platform/ui/slider.h"

#include <gtest/gtest.h>

#include "platform/ui/testing/touch_helpers.h"

namespace platform::ui {
namespace {

// A track 8 points high moved up by 4, as the paged form's thumb slider has it.
class ThickTrackSlider : public Slider {
public:
  using Slider::Slider;
  graphics::Rect trackRect(const graphics::Rect& bounds) const override {
    const graphics::Rect standard = Slider::trackRect(bounds);
    return {standard.minX(), standard.minY() - 4, standard.width(), 8};
  }
};

class SliderTest : public ::testing::Test {
protected:
  SliderTest() : slider(new Slider({0, 0, 228, 40})) {
    root.addSubview(slider);
    slider->addTarget(nullptr, ControlEvent::valueChanged,
                      [this](Control& sender) { reported.push_back(static_cast<Slider&>(sender).value()); });
  }
  graphics::Point thumbCentre() const {
    return slider->thumbRect(slider->bounds(), slider->trackRect(slider->bounds()), slider->value()).center();
  }

  View root{{0, 0, 300, 100}};
  Slider* slider;
  std::vector<double> reported;
  TestClock clock;
};

TEST_F(SliderTest, ValueIsClampedToTheRange) {
  struct Case {
    double set;
    double expected;
  };
  for (const Case& c : {Case{-3, 0}, Case{0.25, 0.25}, Case{7, 1}}) {
    slider->setValue(c.set);
    EXPECT_EQ(slider->value(), c.expected);
  }
  slider->setMaximumValue(10);
  slider->setValue(7);
  EXPECT_EQ(slider->value(), 7);
  EXPECT_TRUE(reported.empty());
}

TEST_F(SliderTest, DraggingTheThumbMovesTheValue) {
  // The thumb (28 wide) travels 200 points: dragging it 100 points right is half the range.
  const graphics::Point from = thumbCentre();
  input::drag(*slider, from, {from.x + 100, from.y}, 4, clock, 0.01);
  EXPECT_DOUBLE_EQ(slider->value(), 0.5);
  ASSERT_EQ(reported.size(), 4u);
  EXPECT_DOUBLE_EQ(reported.front(), 0.125);
}

TEST_F(SliderTest, NotContinuousReportsOnceAtTheEnd) {
  slider->setContinuous(false);
  const graphics::Point from = thumbCentre();
  input::drag(*slider, from, {from.x + 300, from.y}, 3, clock, 0.01);
  EXPECT_EQ(reported, std::vector<double>{1.0});
}

TEST_F(SliderTest, PressAwayFromTheThumbDoesNothing) {
  input::drag(*slider, {200, 20}, {220, 20}, 2, clock, 0.01);
  EXPECT_EQ(slider->value(), 0);
  EXPECT_TRUE(reported.empty());
}

TEST_F(SliderTest, ThumbImageSetsTheThumbSizeAndTrackOverrideMovesIt) {
  ThickTrackSlider thick({0, 0, 200, 40});
  QImage pixels(30, 30, QImage::Format_ARGB32);
  pixels.fill(Qt::black);
  thick.setThumbImage(graphics::Image(pixels).withRenderingMode(graphics::RenderingMode::alwaysTemplate));
  thick.setThumbTintColor(graphics::Color::fromRgb255(255, 0, 0));
  thick.setValue(1);
  const graphics::Rect track = thick.trackRect(thick.bounds());
  EXPECT_EQ(track, (graphics::Rect{0, 14, 200, 8}));
  EXPECT_EQ(thick.thumbRect(thick.bounds(), track, 1), (graphics::Rect{170, 3, 30, 30}));
  EXPECT_EQ(thick.renderedImage().pixelColor(185, 18), QColor(255, 0, 0));
}

// Nothing is drawn outside the bounds, so the thumb must lie inside them even when the track is
// moved off the middle; one taller than the bounds shrinks to their height.
TEST(SliderThumbPlacement, ThumbLiesInsideTheBounds) {
  struct Case {
    double boundsHeight;
    int thumbSide;
    double expectedTop;
    double expectedSide;
  };
  const Case cases[] = {
      {40, 30, 3, 30}, // fits around the raised track: centred on it
      {40, 40, 0, 40}, // as tall as the bounds: pulled down from the raised track
      {56, 56, 0, 56},
      {44, 64, 0, 44}, // taller than the bounds: shrunk to them
  };
  for (const Case& c : cases) {
    ThickTrackSlider thick({0, 0, 200, c.boundsHeight});
    QImage pixels(c.thumbSide, c.thumbSide, QImage::Format_ARGB32);
    pixels.fill(Qt::black);
    thick.setThumbImage(graphics::Image(pixels));
    for (const double value : {0.0, 0.5, 1.0}) {
      const graphics::Rect thumb = thick.thumbRect(thick.bounds(), thick.trackRect(thick.bounds()), value);
      EXPECT_DOUBLE_EQ(thumb.minY(), c.expectedTop) << c.boundsHeight << " / " << c.thumbSide;
      EXPECT_DOUBLE_EQ(thumb.height(), c.expectedSide);
      EXPECT_DOUBLE_EQ(thumb.width(), c.expectedSide);
      EXPECT_GE(thumb.minX(), 0);
      EXPECT_LE(thumb.maxX(), 200);
    }
  }
}

} // namespace
} // namespace platform::ui
