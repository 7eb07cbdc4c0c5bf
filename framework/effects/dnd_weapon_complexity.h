#pragma once

// How demanding a weapon is to wield: the first half of a weapon group (martial ranged weapons).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorin {

class DnDWeaponComplexity {
public:
  // The raw values are stored and exported: never reorder or rename. `martial` comes first.
  enum Case : std::uint8_t { martial, simple, firearm };

  constexpr DnDWeaponComplexity(Case value) : value_(value) {}
  constexpr Case value() const { return value_; }

  /// The case name ("martial").
  std::string rawValue() const;
  /// Exact, case-sensitive raw value only.
  static std::optional<DnDWeaponComplexity> fromRawValue(std::string_view raw);
  /// The three complexities in declaration order.
  static const std::vector<DnDWeaponComplexity>& allCases();
  friend constexpr bool operator==(DnDWeaponComplexity, DnDWeaponComplexity) = default;

  /// "Martial", "Simple", "Firearm".
  std::string proper() const;

private:
  Case value_;
};

} // namespace quorin
