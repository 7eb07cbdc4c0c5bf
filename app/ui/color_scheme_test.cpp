/*
 * Checks the colour helpers on small inputs whose results can be worked out by hand. One table
 * drives the hue, saturation and lightness cases, among them colours with no single largest
 * channel. The other tests look at the order and length of the returned lists and at how
 * components become whole numbers.
 */
#include "app/ui/color_scheme.h"

#include <QColor>

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using platform::graphics::Color;
using velmora::Hsl;

TEST(ColorScheme, HslOfColoursWithOneLargestChannel) {
  struct Case {
    int red, green, blue;
    std::optional<Hsl> expected;
  };
  // For 53, 65, 80 the spread is 80 - 53 = 27. The hue is 60 × (4 + (53 - 65) / 27), about 213.3,
  // the saturation 27 / 133, about 20.3 per cent, and the lightness 133 / 510, about 26.1 per
  // cent.
  const Case cases[] = {
      {255, 128, 0, Hsl{30, 100, 50}},  {64, 255, 64, Hsl{120, 100, 62}}, {255, 0, 0, Hsl{0, 100, 50}},
      {255, 0, 128, Hsl{330, 100, 50}}, // a negative hue comes round
      {0, 0, 255, Hsl{240, 100, 50}},   {53, 65, 80, Hsl{213, 20, 26}},   {128, 128, 128, std::nullopt},
      {255, 255, 0, std::nullopt},      {255, 255, 255, std::nullopt},    {0, 0, 0, std::nullopt},
  };
  for (const Case& c : cases)
    EXPECT_EQ(velmora::hsl(Color::fromRgb255(c.red, c.green, c.blue)), c.expected)
        << c.red << "," << c.green << "," << c.blue;
}

TEST(ColorScheme, TetradicTurnsTheHueByQuarters) {
  const Color red = Color::fromRgb255(255, 0, 0);
  const std::vector<Color> scheme = velmora::tetradicColors(red);
  ASSERT_EQ(scheme.size(), 4u);
  // Red has hue 0, so the quarter turns land on these degrees exactly; the base colour follows
  // them as the last entry.
  const int hues[] = {90, 180, 270};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(scheme[static_cast<std::size_t>(i)].toQColor().hsvHue(), hues[i]);
    EXPECT_EQ(scheme[static_cast<std::size_t>(i)].alpha(), 1.0);
  }
  EXPECT_EQ(scheme[3], red);
  const Color grey = Color::fromRgb255(90, 90, 90);
  EXPECT_EQ(velmora::tetradicColors(grey), std::vector<Color>{grey});
}

TEST(ColorScheme, CycledRepeatsTheListFromItsStart) {
  const std::vector<Color> three{Color::fromRgb255(1, 0, 0), Color::fromRgb255(2, 0, 0),
                                 Color::fromRgb255(3, 0, 0)};
  const std::vector<Color> seven = velmora::cycled(three, 7);
  const std::vector<Color> expected{three[0], three[1], three[2], three[0], three[1], three[2], three[0]};
  EXPECT_EQ(seven, expected);
  EXPECT_TRUE(velmora::cycled({}, 4).empty());
  EXPECT_TRUE(velmora::cycled(three, -1).empty());
  EXPECT_EQ(velmora::repeated(three[1], 2), (std::vector<Color>{three[1], three[1]}));
  EXPECT_TRUE(velmora::repeated(three[1], -3).empty());
}

// 0.999 × 255 is 254.745 and 0.5 × 255 is 127.5, so rounding to the nearest whole number would
// give 255 and 128 and fail here.
TEST(ColorScheme, ComponentsAreCutTowardZero) {
  const velmora::RgbComponents components = velmora::rgbComponents(Color(0.999, 0.5, 0.0, 0.5));
  EXPECT_EQ(components.rgb(), (std::array<int, 3>{254, 127, 0}));
  EXPECT_EQ(components.alpha, 127);
}

} // namespace
