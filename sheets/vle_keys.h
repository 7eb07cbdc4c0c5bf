#pragma once

// The closed vocabulary of keys of element content dictionaries: the contract between the code
// that fills a sheet and the element views that draw it. A key's raw value is its case name.

#include <compare>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace vle {

class VLEKeys {
public:
  enum Case : std::uint8_t {
#define VLE_KEY(name) name,
#include "sheets/vle_keys.def"
#undef VLE_KEY
  };

  constexpr VLEKeys(Case value) : value_(value) {}
  constexpr Case value() const {
    return value_;
  }

  /// The case name, letter for letter.
  std::string_view rawValue() const;
  /// Exact, case-sensitive match.
  static std::optional<VLEKeys> fromRawValue(std::string_view rawValue);
  /// All 85 keys in declaration order.
  static const std::vector<VLEKeys>& allCases();

  friend constexpr bool operator==(VLEKeys, VLEKeys) = default;
  friend constexpr auto operator<=>(VLEKeys lhs, VLEKeys rhs) {
    return lhs.value_ <=> rhs.value_;
  }

private:
  Case value_;
};

} // namespace vle
