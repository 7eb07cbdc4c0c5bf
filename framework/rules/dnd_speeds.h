#pragma once

// The kinds of movement of a stat block; `speed` is walking.

#include "framework/support/case_table.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorin {

class DnDSpeeds : public CaseTable<DnDSpeeds> {
public:
  enum Case : std::uint8_t {
#define DND_SPEEDS_CASE(name, ...) name,
#include "framework/rules/dnd_speeds.def"
  };

  constexpr DnDSpeeds(Case value) : value_(value) {}
  constexpr Case value() const {
    return value_;
  }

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
  friend CaseTable;
  static const Index& caseIndex();

  Case value_;
};

/// The kind of speed that a text names by its words ("Speed"), raw value or three-letter short
/// form ("SWM"), trimmed and in any letter case; none otherwise ("walking").
std::optional<DnDSpeeds> movement(std::string_view text);

} // namespace quorin
