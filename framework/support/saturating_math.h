#pragma once

// Whole-number arithmetic that stops at the ends of the signed 64-bit range instead of
// overflowing: dice totals, maxima and doubled counts come from typed or imported values.

#include <cstdint>
#include <limits>

namespace quorin {

constexpr std::int64_t saturatingAdd(std::int64_t lhs, std::int64_t rhs) {
  std::int64_t sum = 0;
  if (!__builtin_add_overflow(lhs, rhs, &sum)) return sum;
  return rhs > 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
}

constexpr std::int64_t saturatingMultiply(std::int64_t lhs, std::int64_t rhs) {
  std::int64_t product = 0;
  if (!__builtin_mul_overflow(lhs, rhs, &product)) return product;
  return (lhs < 0) == (rhs < 0) ? std::numeric_limits<std::int64_t>::max()
                                : std::numeric_limits<std::int64_t>::min();
}

} // namespace quorin
