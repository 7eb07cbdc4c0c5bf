#include "app/content-codec/value.h"

#include "framework/models/decoding_error.h"
#include "platform/foundation/assert.h"
#include "platform/foundation/base64.h"

#include <cmath>

namespace velmora::record {
namespace {

using platform::foundation::Data;
using platform::foundation::Date;

// 2^63: the first double above every std::int64_t; -2^63 is the lowest one.
constexpr double int64Bound = 9223372036854775808.0;

constexpr auto referenceDate = Date(std::chrono::seconds(978307200)); // 2001-01-01T00:00:00Z

/// Seconds either side of the reference date that a microsecond count still holds, with room.
constexpr double dateBoundInSeconds = 9.0e12;

/// The number a date is written as: its microseconds since the reference date, in seconds.
double secondsOf(std::int64_t microseconds) {
  return static_cast<double>(static_cast<long double>(microseconds) / 1e6L);
}

/// The microsecond count that is written as `seconds` again, so that a date read and written again
/// keeps its number. Far from 2001 a number is coarser than a microsecond and the nearest count
/// can be written as a neighbouring number, so the counts around it are tried too. A number finer
/// than a microsecond (never written by this program) takes the nearest count.
std::int64_t microsecondsWrittenAs(double seconds) {
  const auto nearest = std::llround(static_cast<long double>(seconds) * 1e6L);
  for (const std::int64_t offset : {0, -1, 1, -2, 2}) {
    if (secondsOf(nearest + offset) == seconds) return nearest + offset;
  }
  return nearest;
}

double numberOf(const nlohmann::json& json, Path& path, std::string_view expected) {
  if (!json.is_number()) path.fail(expected);
  return json.get<double>();
}

} // namespace

// A whole number is decided by its text: digits with an optional minus sign ("-0" is 0), never a
// fraction or an exponent, even one that comes to a whole value ("3.0", "1E2"), and never a text
// that only rounds to one ("1.00000000000000001"). The JSON reader keeps such texts apart as
// floating-point numbers.
std::int64_t Value<std::int64_t>::read(const nlohmann::json& json, Path& path) {
  if (const auto whole = quorin::wholeNumber(json)) return *whole;
  if (json.is_number_integer()) path.fail("whole number out of range");
  const double number = numberOf(json, path, "expected a whole number");
  // Digits past 64 bits reach the reader as a floating-point number too.
  if (std::trunc(number) == number && (number <= -int64Bound || number >= int64Bound))
    path.fail("whole number out of range");
  path.fail("expected a whole number");
}

double Value<double>::read(const nlohmann::json& json, Path& path) {
  return numberOf(json, path, "expected a number");
}

nlohmann::json Value<double>::write(double value) {
  // JSON has no infinities or NaN; nothing read from a file or typed makes one.
  if (!platform::foundation::check(std::isfinite(value), "a record holds a number that is not finite"))
    return 0.0;
  return value;
}

bool Value<bool>::read(const nlohmann::json& json, Path& path) {
  if (!json.is_boolean()) path.fail("expected true or false");
  return json.get<bool>();
}

std::string Value<std::string>::read(const nlohmann::json& json, Path& path) {
  if (!json.is_string()) path.fail("expected a text");
  return json.get<std::string>();
}

Data Value<Data>::read(const nlohmann::json& json, Path& path) {
  if (!json.is_string()) path.fail("expected Base64 data");
  auto bytes = platform::foundation::decodeBase64(json.get_ref<const std::string&>());
  if (!bytes) path.fail("expected Base64 data");
  return std::move(*bytes);
}

nlohmann::json Value<Data>::write(const Data& value) {
  return platform::foundation::encodeBase64(value);
}

Date Value<Date>::read(const nlohmann::json& json, Path& path) {
  const double seconds = numberOf(json, path, "expected a date");
  if (std::abs(seconds) > dateBoundInSeconds) path.fail("date out of range");
  return referenceDate + std::chrono::microseconds(microsecondsWrittenAs(seconds));
}

nlohmann::json Value<Date>::write(Date value) {
  return secondsOf((value - referenceDate).count());
}

} // namespace velmora::record
