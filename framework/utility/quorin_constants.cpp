// The fixed lists and device facts of the utility namespace, each built once on first use.

#include "framework/utility/quorin.h"

#include "framework/kit/bundle_identifier.h"
#include "framework/look/du_di_vozar.h"
#include "platform/ui/device.h"

#include <algorithm>
#include <array>

namespace quorin {

using platform::graphics::Color;
using platform::ui::Device;
using platform::ui::UserInterfaceIdiom;

namespace {

// Native screen heights, in pixels, of the phones with a notch.
constexpr std::array<double, 5> kNotchedPhoneHeights{2436, 2532, 2688, 1792, 2778};

// The order here is the order in which `stdColors` returns the colours.
constexpr std::array<DuDIvozar::Case, 5> kStandardColors{
    DuDIvozar::barbarianCrimson, DuDIvozar::warlockPurple, DuDIvozar::paladinNavyBlue,
    DuDIvozar::monkYellow,       DuDIvozar::druidGreen,
};

// Both ends are included, so 'A' to 'Z' gives 26 strings of one character; a `first` above `last`
// gives none. `last` has to be below the largest `char`, or the loop could not pass it and end.
std::vector<std::string> lettersFrom(char first, char last) {
  std::vector<std::string> letters;
  for (char letter = first; letter <= last; ++letter)
    letters.emplace_back(1, letter);
  return letters;
}

} // namespace

// A tablet is ruled out before its height is looked at. For phones the height must match a listed
// value exactly: 2532 counts, 2533 does not.
bool deviceHasNotch(const Device& device) {
  if (device.idiom() != UserInterfaceIdiom::phone) return false;
  return std::ranges::find(kNotchedPhoneHeights, device.nativeBounds().height()) !=
         kNotchedPhoneHeights.end();
}

const std::string& Quorin::constants::bundleId() {
  static const std::string identifier(bundleIdentifier());
  return identifier;
}

const std::vector<Color>& Quorin::constants::stdColors() {
  static const std::vector<Color> colors = [] {
    std::vector<Color> built;
    for (DuDIvozar named : kStandardColors)
      built.push_back(named.color());
    return built;
  }();
  return colors;
}

const std::string& Quorin::constants::model() {
  // The device is read on the first call only; a later change of the current device does not show.
  static const std::string text = Device::current().model();
  return text;
}

bool Quorin::constants::hasNotch() {
  // Fixed on first use as well, so tests with other devices have to call `deviceHasNotch`
  // directly.
  static const bool notched = deviceHasNotch(Device::current());
  return notched;
}

const std::string& Quorin::constants::appName() {
  // This is the key under which app info holds the name, not the name itself.
  static const std::string key = "CFBundleName";
  return key;
}

const std::vector<std::string>& Quorin::constants::alphabetCharacters() {
  static const std::vector<std::string> letters = lettersFrom('A', 'Z');
  return letters;
}

// The letters come first, so "A" is at 0, "0" at 26 and "9" at 35.
const std::vector<std::string>& Quorin::constants::alphabetNumberCharacters() {
  static const std::vector<std::string> characters = [] {
    std::vector<std::string> built = lettersFrom('A', 'Z');
    const std::vector<std::string> digits = lettersFrom('0', '9');
    built.insert(built.end(), digits.begin(), digits.end());
    return built;
  }();
  return characters;
}

} // namespace quorin
