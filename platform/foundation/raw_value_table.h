#pragma once

// The raw values of a plain enumeration, written once as a table in case order; reading a raw
// value is exact (case-sensitive, untrimmed).

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace platform::foundation {

template <typename Enumeration, std::size_t Count>
struct RawValueTable {
  std::array<std::string_view, Count> rawValues;

  constexpr std::string_view rawValue(Enumeration value) const {
    return rawValues[static_cast<std::size_t>(value)];
  }

  constexpr std::optional<Enumeration> fromRawValue(std::string_view raw) const {
    for (std::size_t index = 0; index < Count; ++index) {
      if (rawValues[index] == raw) return static_cast<Enumeration>(index);
    }
    return std::nullopt;
  }

  static constexpr std::size_t size() { return Count; }
};

} // namespace platform::foundation
