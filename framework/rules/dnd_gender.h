#pragma once

// Selects the male or female name lists of the random name generator.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quorin {

class DnDGender {
public:
  enum Case : std::uint8_t { male, female };

  constexpr DnDGender(Case value) : value_(value) {}
  constexpr Case value() const { return value_; }

  std::string rawValue() const;
  /// Exact, case-sensitive: "female" gives female, "Female" nothing.
  static std::optional<DnDGender> fromRawValue(std::string_view raw);
  friend constexpr bool operator==(DnDGender, DnDGender) = default;

private:
  Case value_;
};

} // namespace quorin
