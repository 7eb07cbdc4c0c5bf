#pragma once

// The kinds of movement of a stat block; `speed` is walking.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorin {

class DnDSpeeds {
public:
  enum Case : std::uint8_t { speed, climb, fly, hover, burrow, swim };

  constexpr DnDSpeeds(Case value) : value_(value) {}
  constexpr Case value() const { return value_; }

  std::string rawValue() const;
  static std::optional<DnDSpeeds> fromRawValue(std::string_view raw);
  static const std::vector<DnDSpeeds>& allCases();
  friend constexpr bool operator==(DnDSpeeds, DnDSpeeds) = default;

  /// "Speed", "Climb", …
  std::string proper() const;
  /// Three upper-case letters: "SPD", "CLB", "FLY", "HOV", "BUR", "SWM".
  std::string short_() const;

  struct actions {
    /// The first kind whose raw value equals `text` once both are trimmed and lower-cased.
    std::optional<DnDSpeeds> getSpeedFrom(const std::optional<std::string>& text) const;
  };

private:
  Case value_;
};

/// The kind of speed that a text names by its words ("Speed"), raw value or three-letter short
/// form ("SWM"), trimmed and in any letter case; none otherwise ("walking").
std::optional<DnDSpeeds> movement(std::string_view text);

} // namespace quorin
