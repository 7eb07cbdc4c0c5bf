#pragma once

// Whether a weapon strikes at reach or at range: the second half of a weapon group.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorin {

class DnDWeaponRange {
public:
  // The raw values are stored and exported: never reorder or rename. `ranged` comes first.
  enum Case : std::uint8_t { ranged, melee };

  constexpr DnDWeaponRange(Case value) : value_(value) {}
  constexpr Case value() const { return value_; }

  /// The case name ("ranged").
  std::string rawValue() const;
  /// Exact, case-sensitive raw value only.
  static std::optional<DnDWeaponRange> fromRawValue(std::string_view raw);
  /// The two ranges in declaration order.
  static const std::vector<DnDWeaponRange>& allCases();
  friend constexpr bool operator==(DnDWeaponRange, DnDWeaponRange) = default;

  /// "Ranged", "Melee".
  std::string proper() const;

private:
  Case value_;
};

} // namespace quorin
