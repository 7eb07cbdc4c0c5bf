/*
 * Checks colour arithmetic at its edges: byte read-back, equality, capping, luminance, contrast
 * and the trip through QColor. Expected bytes are worked out by truncation, not rounding, so a
 * change to the read-back shows up in several tests at once. Luminance and contrast are compared
 * as doubles instead, since they use the unrounded components.
 */
#include "platform/graphics/color.h"

#include <climits>
#include <vector>

#include <gtest/gtest.h>

namespace platform::graphics {
namespace {

struct Rgb {
  int red, green, blue;
};

// Compares red, green and blue only; a test that cares about alpha checks it itself.
void expectRgb(const Color& color, Rgb expected) {
  EXPECT_EQ(color.red255(), expected.red);
  EXPECT_EQ(color.green255(), expected.green);
  EXPECT_EQ(color.blue255(), expected.blue);
}

// Dividing by 255 and multiplying back could land just under the whole number, which truncation
// would turn into the byte below. So all 256 values are tried.
TEST(ColorTest, EveryByteReadsBackUnchanged) {
  for (int value = 0; value <= 255; ++value) {
    const Color color = Color::fromRgb255(value, value, value, value / 255.0);
    EXPECT_EQ(color.red255(), value);
    EXPECT_EQ(color.alpha255(), value);
  }
}

TEST(ColorTest, ReadBackTruncatesTowardZero) {
  const Color color(0.999, 0.5, 0.0039); // 254.7, 127.5, 0.99
  expectRgb(color, {254, 127, 0});
}

TEST(ColorTest, EqualityGoesByEightBitComponents) {
  EXPECT_EQ(Color(0.5, 0.5, 0.5), Color(0.501, 0.5, 0.5)); // both read 127
  EXPECT_NE(Color(0.5, 0.5, 0.5), Color(0.51, 0.5, 0.5));  // 127 vs 130
  EXPECT_NE(Color(0, 0, 0, 1), Color(0, 0, 0, 0.5));       // alpha counts
  EXPECT_EQ(Color::fromRgb255(241, 90, 37), Color(241 / 255.0, 90 / 255.0, 37 / 255.0));
  EXPECT_EQ(Color(), Color::clear());
}

TEST(ColorTest, LightenedAndDarkenedWorkOnBytesAndCap) {
  struct Case {
    Rgb from;
    int amount;
    bool lighten;
    Rgb expected;
  };
  // The INT_MAX and INT_MIN rows would overflow in 32 bits: 37 - INT_MIN is 2147483685, which has
  // to cap at 255 and not wrap round.
  const std::vector<Case> cases = {
      {{53, 65, 71}, 30, true, {83, 95, 101}},         {{241, 90, 37}, 40, true, {255, 130, 77}},
      {{241, 90, 37}, 100, false, {141, 0, 0}},        {{0, 0, 0}, 0, true, {0, 0, 0}},
      {{241, 90, 37}, INT_MAX, true, {255, 255, 255}}, {{241, 90, 37}, INT_MIN, false, {255, 255, 255}},
      {{241, 90, 37}, INT_MIN, true, {0, 0, 0}},
  };
  for (const Case& c : cases) {
    // The source has alpha 0.4 so that the check for 1.0 below shows that the alpha is replaced,
    // not carried over.
    const Color from = Color::fromRgb255(c.from.red, c.from.green, c.from.blue, 0.4);
    const Color result = c.lighten ? from.lightened(c.amount) : from.darkened(c.amount);
    expectRgb(result, c.expected);
    EXPECT_EQ(result.alpha(), 1.0) << "the result is opaque";
  }
}

TEST(ColorTest, RelativeLuminanceFollowsSrgb) {
  EXPECT_DOUBLE_EQ(Color::white().relativeLuminance(), 1.0);
  EXPECT_DOUBLE_EQ(Color::black().relativeLuminance(), 0.0);
  EXPECT_DOUBLE_EQ(Color(1, 0, 0).relativeLuminance(), 0.2126);
  // Below the knee the curve is linear: 0.04 / 12.92 weighted by green.
  EXPECT_NEAR(Color(0, 0.04, 0).relativeLuminance(), 0.7152 * 0.04 / 12.92, 1e-12);
  // The three weights add up to 1, so a grey's luminance is its linearised component: ((0.5 +
  // 0.055) / 1.055) ^ 2.4 is about 0.21404.
  EXPECT_NEAR(Color(0.5, 0.5, 0.5).relativeLuminance(), 0.21404, 1e-5);
}

TEST(ColorTest, ContrastRatioIsSymmetricAndBounded) {
  EXPECT_DOUBLE_EQ(Color::contrastRatio(Color::white(), Color::black()), 21.0);
  EXPECT_DOUBLE_EQ(Color::contrastRatio(Color::black(), Color::white()), 21.0);
  EXPECT_DOUBLE_EQ(Color::contrastRatio(Color(0.3, 0.6, 0.2), Color(0.3, 0.6, 0.2)), 1.0);
  // Yellow on white stays under 1.5, dark blue on white far above it.
  EXPECT_LT(Color::contrastRatio(Color(1, 1, 0), Color::white()), 1.5);
  EXPECT_GT(Color::contrastRatio(Color(0, 0, 0.5), Color::white()), 1.5);
}

TEST(ColorTest, RoundTripsThroughQColor) {
  const Color color = Color::fromRgb255(12, 200, 99, 0.5);
  // This compares bytes, so small differences from QColor's own storage pass as long as no
  // component crosses a byte step.
  EXPECT_EQ(Color::fromQColor(color.toQColor()), color);
  EXPECT_EQ(Color::fromQColor(QColor(Qt::red)), Color(1, 0, 0));
}

} // namespace
} // namespace platform::graphics
