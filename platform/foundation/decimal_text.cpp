#include "platform/foundation/decimal_text.h"

#include <array>
#include <charconv>
#include <cmath>

namespace platform::foundation {
namespace {

// Below this magnitude, and from 2^53 on, the exponent form is shorter and clearer.
constexpr double kSmallestPlain = 1e-4;
constexpr double kFirstExponent = 9007199254740992.0; // 2^53

std::string shortestDigits(double value, std::chars_format format) {
  std::array<char, 64> buffer{};
  auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, format);
  // 64 characters hold any double in either form.
  if (error != std::errc{}) return {};
  return std::string(buffer.data(), end);
}

// A single leading '+' is accepted, as the platform's number parsing does; any other sign
// stays with from_chars, which takes only '-'.
std::string_view withoutPlus(std::string_view text) {
  if (text.size() > 1 && text.front() == '+' && text[1] != '-' && text[1] != '+') text.remove_prefix(1);
  return text;
}

} // namespace

std::string decimalText(double value) {
  if (std::isnan(value)) return "nan";
  if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
  if (value == 0) return std::signbit(value) ? "-0.0" : "0.0";
  const double magnitude = std::fabs(value);
  if (magnitude < kSmallestPlain || magnitude >= kFirstExponent) {
    return shortestDigits(value, std::chars_format::scientific);
  }
  std::string text = shortestDigits(value, std::chars_format::fixed);
  if (text.find('.') == std::string::npos) text += ".0";
  return text;
}

std::optional<double> parseDecimal(std::string_view text) {
  text = withoutPlus(text);
  if (text.empty()) return std::nullopt;
  double value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

std::optional<std::int64_t> parseInteger(std::string_view text) {
  text = withoutPlus(text);
  if (text.empty()) return std::nullopt;
  std::int64_t value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return value;
}

} // namespace platform::foundation
