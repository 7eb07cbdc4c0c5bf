#pragma once

// Whole numbers in 16-bit stored attributes.

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <optional>

namespace velmora {

/// What an optional 16-bit attribute holds when no value is given.
inline constexpr std::int64_t kNoStoredValue = std::numeric_limits<std::int16_t>::min();

/// A value for a 16-bit attribute: one that does not fit is stored as 0 rather than refused, so
/// that one odd number never costs the user the rest of what they save.
constexpr std::int64_t storedInt16(std::int64_t value) {
  return value < std::numeric_limits<std::int16_t>::min() || value > std::numeric_limits<std::int16_t>::max()
             ? 0
             : value;
}

/// A value for a 16-bit attribute that must not lose its sense (hit points, initiative, seconds of
/// combat): one that does not fit becomes the nearest edge of the range.
constexpr std::int64_t clampedInt16(std::int64_t value) {
  return std::clamp<std::int64_t>(value, std::numeric_limits<std::int16_t>::min(),
                                  std::numeric_limits<std::int16_t>::max());
}

/// True when every given value fits a 16-bit attribute (a missing one always does).
constexpr bool fitsInt16(std::initializer_list<std::optional<std::int64_t>> values) {
  for (const auto& value : values)
    if (value && storedInt16(*value) != *value) return false;
  return true;
}

/// An optional value for a 16-bit attribute: none is `kNoStoredValue`.
constexpr std::int64_t storedOptionalInt16(std::optional<std::int64_t> value) {
  return value ? storedInt16(*value) : kNoStoredValue;
}

/// An optional 16-bit attribute read back.
constexpr std::optional<std::int64_t> optionalFromStored(std::int64_t stored) {
  return stored == kNoStoredValue ? std::nullopt : std::optional<std::int64_t>(stored);
}

} // namespace velmora
