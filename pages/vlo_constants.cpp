// The values of the utility namespace that are computed once, on first use.

#include "pages/vlo.h"

#include <algorithm>
#include <array>

#include "platform/ui/device.h"

namespace vlo {

using platform::graphics::Color;
using platform::ui::Device;
using platform::ui::UserInterfaceIdiom;

namespace {

// Native screen heights, in pixels, of the phones with a notch.
constexpr std::array<double, 5> kNotchedPhoneHeights{2436, 2532, 2688, 1792, 2778};

constexpr std::array<Color, 5> kStandardColors{
    Color::fromRgb255(195, 62, 55), Color::fromRgb255(112, 45, 158), Color::fromRgb255(51, 119, 204),
    Color::fromRgb255(241, 194, 78), Color::fromRgb255(118, 156, 71)};

// Both ends are included, and a first character after the last gives an empty list. The last must
// be below the largest char value, or the loop condition could never turn false.
std::vector<std::string> charactersFrom(char first, char last) {
  std::vector<std::string> characters;
  for (char character = first; character <= last; ++character)
    characters.emplace_back(1, character);
  return characters;
}

} // namespace

const std::vector<Color>& VLO::constants::stdColors() {
  static const std::vector<Color> colors(kStandardColors.begin(), kStandardColors.end());
  return colors;
}

// The text is read from the device once, and later calls return the same string.
const std::string& VLO::constants::model() {
  static const std::string text = Device::current().model();
  return text;
}

bool VLO::constants::hasNotch() {
  // The answer is fixed by the first call. A phone 2532 pixels high gives true and one 2500 high
  // gives false, since the height must equal a listed value exactly. Other idioms give false
  // whatever their height.
  static const bool notched = [] {
    const Device& device = Device::current();
    return device.idiom() == UserInterfaceIdiom::phone &&
           std::ranges::find(kNotchedPhoneHeights, device.nativeBounds().height()) !=
               kNotchedPhoneHeights.end();
  }();
  return notched;
}

const std::vector<std::string>& VLO::constants::alphabetCharacters() {
  static const std::vector<std::string> letters = charactersFrom('A', 'Z');
  return letters;
}

const std::vector<std::string>& VLO::constants::alphabetNumberCharacters() {
  static const std::vector<std::string> characters = [] {
    std::vector<std::string> built = charactersFrom('A', 'Z');
    const std::vector<std::string> digits = charactersFrom('0', '9');
    // Digits go after the letters, so "0" is at position 26 and "9" at 35. Code that uses
    // positions in this list depends on that order.
    built.insert(built.end(), digits.begin(), digits.end());
    return built;
  }();
  return characters;
}

} // namespace vlo
