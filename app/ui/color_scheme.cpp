/*
 * Reads colours as whole-number components and derives lists of colours from them. The four-colour
 * scheme depends on hsl() finding a hue and falls back to the colour alone when there is none. The
 * other helpers fill a list of a requested length.
 */
#include "app/ui/color_scheme.h"

#include <QColor>

#include <algorithm>
#include <cmath>

namespace velmora {

using platform::graphics::Color;

namespace {

int wholeTowardZero(double value) {
  return static_cast<int>(std::trunc(value));
}

// Hue in degrees from the channel that is largest, before cutting to whole degrees.
double hueDegrees(double r, double g, double b, double largest, double spread) {
  // Only called with a single largest channel, so spread is above zero. This branch can go below
  // zero; the caller wraps it.
  if (largest == r) return (g - b) / spread * 60;
  if (largest == g) return ((b - r) / spread + 2) * 60;
  return ((r - g) / spread + 4) * 60;
}

} // namespace

RgbComponents rgbComponents(const Color& color) {
  return {color.red255(), color.green255(), color.blue255(), color.alpha255()};
}

std::optional<Hsl> hsl(const Color& color) {
  const RgbComponents components = rgbComponents(color);
  const double r = components.red / 255.0;
  const double g = components.green / 255.0;
  const double b = components.blue / 255.0;
  const double largest = std::max({r, g, b});
  const double smallest = std::min({r, g, b});
  const int channelsAtLargest = (r == largest) + (g == largest) + (b == largest);
  // Greys and ties for the largest channel, such as (200, 200, 50), give no value. Past this point
  // spread is positive and neither saturation denominator can be zero.
  if (channelsAtLargest != 1) return std::nullopt;

  const double spread = largest - smallest;
  const double lightness = (largest + smallest) / 2;
  // spread / (1 − |2L − 1|), in the form whose denominator rounds like the spread does, so that a
  // fully saturated colour reads 100 and not 99.
  const double saturation =
      lightness < 0.5 ? spread / (largest + smallest) : spread / (2 - largest - smallest);
  int hue = wholeTowardZero(hueDegrees(r, g, b, largest, spread));
  // For (255, 0, 100) the hue is -23.5, cut to -23 and wrapped to 337. Results stay within 0 to
  // 359.
  if (hue < 0) hue += 360;
  return Hsl{hue, wholeTowardZero(saturation * 100), wholeTowardZero(lightness * 100)};
}

std::vector<Color> tetradicColors(const Color& color) {
  const std::optional<Hsl> base = hsl(color);
  if (!base) return {color};
  std::vector<Color> scheme;
  // A base hue of 213 turns to 303, 33 and 123.
  for (int turn : {90, 180, 270}) {
    const double hue = ((base->hue + turn) % 360) / 360.0;
    scheme.push_back(
        Color::fromQColor(QColor::fromHsvF(hue, base->saturation / 100.0, base->lightness / 100.0)));
  }
  scheme.push_back(color);
  return scheme;
}

std::vector<Color> repeated(const Color& color, std::int64_t count) {
  // A negative count would turn into a huge size in the cast below.
  if (count <= 0) return {};
  return std::vector<Color>(static_cast<std::size_t>(count), color);
}

std::vector<Color> cycled(const std::vector<Color>& colors, std::int64_t count) {
  // An empty list would mean a remainder by zero in the loop.
  if (colors.empty() || count <= 0) return {};
  std::vector<Color> result;
  result.reserve(static_cast<std::size_t>(count));
  // Five colours and a count of 7 give positions 0, 1, 2, 3, 4, 0, 1.
  for (std::int64_t position = 0; position < count; ++position)
    result.push_back(colors[static_cast<std::size_t>(position) % colors.size()]);
  return result;
}

const std::vector<platform::graphics::Color>& listButtonColors() {
  using platform::graphics::Color;
  // Built once on the first call, so the returned reference stays valid between calls.
  static const std::vector<Color> colors{Color::fromRgb255(195, 62, 55), Color::fromRgb255(112, 45, 158),
                                         Color::fromRgb255(51, 119, 204), Color::fromRgb255(241, 194, 78),
                                         Color::fromRgb255(118, 156, 71)};
  return colors;
}

} // namespace velmora
