/*
 * Converts single JSON values to and from the basic types that records are made of. A JSON value
 * of the wrong type is refused through Path::fail, which throws, so the code after such a test can
 * rely on it. Dates travel as a number of seconds from the reference date, with fractions.
 */
#include "app/content-file/codec/value.h"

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

double numberOf(const nlohmann::json& json, Path& path, std::string_view expected) {
  if (!json.is_number()) path.fail(expected);
  return json.get<double>();
}

} // namespace

std::int64_t Value<std::int64_t>::read(const nlohmann::json& json, Path& path) {
  if (const auto whole = quorin::wholeNumber(json)) return *whole;
  // Integers that wholeNumber did not take are refused before the step through double, which could
  // round them.
  if (json.is_number_integer()) path.fail("whole number out of range");
  const double number = numberOf(json, path, "expected a whole number");
  if (std::trunc(number) != number) path.fail("expected a whole number");
  // 2^63 itself must be refused while -2^63 still fits; casting a double outside that range would
  // be undefined behaviour.
  if (number < -int64Bound || number >= int64Bound) path.fail("whole number out of range");
  return static_cast<std::int64_t>(number);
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
  // 9.0e12 s is 9.0e18 µs, under the 64-bit limit of about 9.22e18, so neither the rounding nor
  // adding the reference date overflows.
  if (std::abs(seconds) > dateBoundInSeconds) path.fail("date out of range");
  return referenceDate + std::chrono::microseconds(std::llround(seconds * 1e6));
}

nlohmann::json Value<Date>::write(Date value) {
  // The reverse of read: 1.5 s after the reference date is 1500000 µs and is written as 1.5;
  // earlier dates come out negative.
  const auto microseconds = (value - referenceDate).count();
  return static_cast<double>(microseconds) / 1e6;
}

} // namespace velmora::record
