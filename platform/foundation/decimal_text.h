#pragma once

// The one decimal text form of the program: shortest round-trip digits with at least one
// fractional digit ("2.0", "0.5"), exponent form outside [1e-4, 2^53) ("1e-05", "1e+16").

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform::foundation {

std::string decimalText(double value);
/// Reads the whole text as a decimal in the C locale; refuses empty text, trailing characters,
/// infinities and NaN.
std::optional<double> parseDecimal(std::string_view text);
/// Reads the whole text as a signed 64-bit integer; refuses anything else, including overflow.
std::optional<std::int64_t> parseInteger(std::string_view text);

} // namespace platform::foundation
