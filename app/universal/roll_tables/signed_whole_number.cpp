/*
 * Parses a signed 64-bit number strictly, taking off one sign, checking the digits and then
 * applying the limit for that sign.
 */
#include "app/universal/roll_tables/signed_whole_number.h"

#include <algorithm>
#include <charconv>

namespace velmora {

std::optional<std::int64_t> signedWholeNumber(std::string_view text) {
  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  const bool digitsOnly = std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
  // all_of is true for empty text, so a lone sign or no text needs its own check.
  if (text.empty() || !digitsOnly) return std::nullopt;
  // Read the magnitude unsigned so that the smallest value, whose magnitude has no positive twin,
  // reads too.
  std::uint64_t magnitude = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), magnitude);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  constexpr std::uint64_t kLargest = static_cast<std::uint64_t>(INT64_MAX);
  if (!negative) {
    if (magnitude > kLargest) return std::nullopt;
    return static_cast<std::int64_t>(magnitude);
  }
  // The negative side reaches one further, to 2^63.
  if (magnitude > kLargest + 1) return std::nullopt;
  // Unsigned subtraction wraps, so 5 becomes 2^64 - 5, which converts to -5.
  return static_cast<std::int64_t>(0 - magnitude);
}

} // namespace velmora
