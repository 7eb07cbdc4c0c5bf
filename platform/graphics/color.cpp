/*
 * Shifts colours by byte steps and measures their luminance and contrast. Lightening and darkening
 * start from the truncated 0-255 read-back and build a new opaque colour, while contrast rests on
 * the luminance of the unrounded components and leaves alpha out. Equality goes back to the bytes.
 */
#include "platform/graphics/color.h"

#include <algorithm>
#include <cmath>

namespace platform::graphics {
namespace {

double linearised(double component) {
  return component < 0.04045 ? component / 12.92 : std::pow((component + 0.055) / 1.055, 2.4);
}

} // namespace

// Components are added in 64 bits, so that any amount caps instead of overflowing.
Color Color::lightened(int amount) const {
  auto up = [amount](int component) {
    // The leading 0LL makes the sum 64-bit before `amount` joins it: 241 + 40 gives 281, which
    // caps at 255.
    return static_cast<int>(std::clamp<long long>(0LL + component + amount, 0, 255));
  };
  return fromRgb255(up(red255()), up(green255()), up(blue255()));
}

Color Color::darkened(int amount) const {
  auto down = [amount](int component) {
    return static_cast<int>(std::clamp<long long>(0LL + component - amount, 0, 255));
  };
  return fromRgb255(down(red255()), down(green255()), down(blue255()));
}

double Color::relativeLuminance() const {
  return 0.2126 * linearised(red_) + 0.7152 * linearised(green_) + 0.0722 * linearised(blue_);
}

double Color::contrastRatio(const Color& first, const Color& second) {
  const double a = first.relativeLuminance();
  const double b = second.relativeLuminance();
  // The larger luminance goes on top, so argument order does not matter; white with black gives
  // 1.05 / 0.05 = 21.
  return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

Color Color::fromQColor(const QColor& color) {
  const QColor rgb = color.toRgb();
  return {rgb.redF(), rgb.greenF(), rgb.blueF(), rgb.alphaF()};
}

bool operator==(const Color& lhs, const Color& rhs) {
  return lhs.red255() == rhs.red255() && lhs.green255() == rhs.green255() && lhs.blue255() == rhs.blue255() &&
         lhs.alpha255() == rhs.alpha255();
}

} // namespace platform::graphics
