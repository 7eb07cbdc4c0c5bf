#pragma once

// Colours derived from a base colour for the program's screens: components, hue, saturation and
// lightness, a four-colour scheme for a banner, and rows of swatches. Lighter and darker shades,
// relative luminance and contrast come with the platform's colour itself.

#include "platform/graphics/color.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace velmora {

/// Components on the 0-255 scale (each 0-1 component × 255, cut toward zero).
struct RgbComponents {
  int red = 0;
  int green = 0;
  int blue = 0;
  int alpha = 0;

  std::array<int, 3> rgb() const { return {red, green, blue}; }
};
RgbComponents rgbComponents(const platform::graphics::Color& color);

/// Hue in whole degrees 0-359, saturation and lightness in whole per cent.
struct Hsl {
  int hue = 0;
  int saturation = 0;
  int lightness = 0;

  friend bool operator==(const Hsl&, const Hsl&) = default;
};
/// None unless one channel is strictly larger than both others (every grey, yellow, white...).
std::optional<Hsl> hsl(const platform::graphics::Color& color);

/// The colours a quarter, a half and three quarters round the hue circle (the lightness per cent
/// taken as brightness), then the colour itself; the colour alone when it has no hue.
std::vector<platform::graphics::Color> tetradicColors(const platform::graphics::Color& color);

/// `count` copies of the colour; none for a count of 0 or less.
std::vector<platform::graphics::Color> repeated(const platform::graphics::Color& color, std::int64_t count);
/// `count` colours taken from the list in turn, starting again at its start; none for an empty
/// list or a count of 0 or less.
std::vector<platform::graphics::Color> cycled(const std::vector<platform::graphics::Color>& colors,
                                              std::int64_t count);

/// The five colours of list-button rows (red, purple, blue, yellow, green), taken in turn.
const std::vector<platform::graphics::Color>& listButtonColors();

} // namespace velmora
