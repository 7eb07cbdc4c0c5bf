#pragma once

// The images the sheet library ships, one case per image; a case's raw value is its name and
// names its image in the library's resource folder.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/graphics/image.h"

namespace vle {

class VLEIcons {
public:
  enum Case : std::uint8_t {
#define VLE_ICON(name) name,
#include "sheets/vle_icons.def"
#undef VLE_ICON
  };

  constexpr VLEIcons(Case value) : value_(value) {}
  constexpr Case value() const {
    return value_;
  }

  /// The case name.
  std::string_view rawValue() const;
  /// Exact match, letter case included.
  static std::optional<VLEIcons> fromRawValue(std::string_view rawValue);
  /// All 89 cases in declaration order.
  static const std::vector<VLEIcons>& allCases();

  /// The raw value with its first letter upper case and the rest lower case ("Magicitem").
  std::string proper() const;
  /// The image of this name in the library's resources; an empty image when there is none.
  platform::graphics::Image icon() const;
  /// `icon()` drawn in the tint colour of whoever shows it.
  platform::graphics::Image templateImage() const;
  /// Any image of the library's resources by name (the slider's thumb); none when missing.
  static std::optional<platform::graphics::Image> named(std::string_view name);

  struct actions {
    /// The first case whose raw value equals the text once both are lower-cased; none for no text.
    std::optional<VLEIcons> getIconFrom(const std::optional<std::string>& string) const;
  };
  struct constants {};

  friend constexpr bool operator==(VLEIcons, VLEIcons) = default;

private:
  Case value_;
};

} // namespace vle
