#pragma once

// The favoured terrains that a selection-group item can name.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorin {

class DnDTerrain {
public:
  enum Case : std::uint8_t { arctic, coast, desert, forest, grassland, mountain, swamp, theUnderdark };

  constexpr DnDTerrain(Case value) : value_(value) {}
  constexpr Case value() const { return value_; }

  std::string rawValue() const;
  static std::optional<DnDTerrain> fromRawValue(std::string_view raw);
  static const std::vector<DnDTerrain>& allCases();
  friend constexpr bool operator==(DnDTerrain, DnDTerrain) = default;

  /// "Arctic" … "Swamp", "The Underdark".
  std::string proper() const;

  struct actions {
    /// The eight display names in declaration order.
    std::vector<std::string> names() const;
    /// The first terrain whose display name equals `text` ignoring letter case; nothing is trimmed.
    std::optional<DnDTerrain> getTerrainFrom(const std::optional<std::string>& text) const;
  };

private:
  Case value_;
};

} // namespace quorin
