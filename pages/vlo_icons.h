#pragma once

// The images the library carries in its own bundle: class emblems, adventure and faction emblems,
// dice, interface and condition symbols, social marks, logos and book badges. The raw value of a
// case is its name and the name of its image. Positions in `constants::classIcons()` and
// `constants::expandedList()` are stored by the program, so those lists keep their order.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/foundation/random_source.h"
#include "platform/graphics/image.h"

namespace vlo {

class VLOIcons {
public:
  enum Case : std::uint8_t {
#define VLO_ICON(name) name,
#include "pages/vlo_icons.def"
#undef VLO_ICON
  };

  constexpr VLOIcons(Case value) : value_(value) {}
  constexpr Case value() const {
    return value_;
  }
  friend constexpr bool operator==(VLOIcons, VLOIcons) = default;

  std::string_view rawValue() const;
  /// The case whose raw value is exactly `rawValue` (letter case counts).
  static std::optional<VLOIcons> fromRawValue(std::string_view rawValue);
  /// Every case in declaration order.
  static const std::vector<VLOIcons>& allCases();

  /// "Blood Hunter" for `bloodHunter`; otherwise the raw value with its first letter in upper case
  /// and all others in lower case ("Lostmineofphandelver").
  std::string proper() const;
  /// The position in `constants::classIcons()` of a class emblem; none for every other icon.
  std::optional<std::int64_t> classIndex() const;

  /// The short word a screen reader says for the icon ("Close" for `cancel`), which its image
  /// carries as its spoken name.
  std::string_view spokenWord() const;
  /// The case's image from the library's bundle; the empty image when the bundle lacks it.
  platform::graphics::Image icon() const;
  /// `icon()` in template rendering, drawn in the tint of the view that shows it.
  platform::graphics::Image template_() const;

  struct actions {
    /// The first case whose display name or raw value equals the whole text ignoring letter case.
    std::optional<VLOIcons> getIconFrom(const std::optional<std::string>& string) const;
    /// The entry of `constants::classIcons()` at that position; none outside 0...13.
    std::optional<VLOIcons> getIconFromClassIndex(std::int64_t classIndex) const;
    /// The entry of `constants::expandedList()` at that position; none outside 0...24.
    std::optional<VLOIcons> getIconFromExpandedIndex(std::int64_t expandedIndex) const;
    /// The entry of `constants::campaignIcons()` at that position; none outside 0...10.
    std::optional<VLOIcons> getIconFromCampaignIndex(std::int64_t campaignIndex) const;
    /// A uniformly drawn class-icon position, 0...13.
    std::int64_t randomClassIndex(
        platform::foundation::RandomSource& source = platform::foundation::RandomSource::standard()) const;
  };

  struct constants {
    /// The fourteen class emblems by class index (barbarian, bard, cleric, ... gunslinger).
    static const std::vector<VLOIcons>& classIcons();
    /// The eleven published adventures, in declaration order.
    static const std::vector<VLOIcons>& campaignIcons();
    /// `classIcons()` followed by `campaignIcons()`.
    static const std::vector<VLOIcons>& expandedList();
  };

private:
  Case value_;
};

/// `from` without its first element equal to `value`; unchanged when no element equals it.
std::vector<std::int64_t> removeFirst(std::int64_t value, std::vector<std::int64_t> from);

} // namespace vlo
