/*
 * Ties each attribute type to its SQL column, the kinds of value it takes and its unset value, and
 * converts between database values and C++ values. The type questions are answered from one table
 * through `rowOf`. The `read` functions work on both `SqlValue` and `StoredValue`: small overloads
 * look into either form, and shared templates above them apply the same conversion rules. A read
 * does not report a value of the wrong kind but falls back to zero or none, so `acceptsKind` is
 * the place where a mismatch shows. Doubles have an extra pair, `storedForm` and `loadedForm`, for
 * values not kept as numbers.
 */
#include "platform/store/attribute_type.h"

#include "platform/foundation/assert.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <limits>
#include <span>
#include <string_view>

namespace platform::store {

namespace {

// What `unsetValue` gives for a type. The two zeros differ because an integer 0 and a real 0.0 are
// different alternatives of `SqlValue`.
enum class Unset : std::uint8_t { null, zero, zeroReal };

/// The kinds of value an attribute takes, as bits.
enum Kind : std::uint8_t { kNull = 1, kInteger = 2, kReal = 4, kText = 8, kData = 16 };

// One type's answers; `kinds` is a mask of `Kind` bits.
struct TypeRow {
  AttributeType type;
  const char* sqlType;
  Unset unset;
  std::uint8_t kinds;
  const char* expected;
};

// Searched by type, so the order of rows is free, but a type without a row ends in `unreachable`.
constexpr std::array<TypeRow, 9> kTypeRows{{
    {AttributeType::string, "TEXT", Unset::null, kNull | kText, "text"},
    {AttributeType::boolean, "INTEGER", Unset::zero, kNull | kInteger, "a whole number"},
    {AttributeType::int16, "INTEGER", Unset::zero, kNull | kInteger, "a whole number"},
    {AttributeType::int32, "INTEGER", Unset::zero, kNull | kInteger, "a whole number"},
    {AttributeType::int64, "INTEGER", Unset::zero, kNull | kInteger, "a whole number"},
    {AttributeType::double_, "REAL", Unset::zeroReal, kNull | kInteger | kReal, "a number"},
    {AttributeType::date, "REAL", Unset::null, kNull | kInteger | kReal, "a date"},
    {AttributeType::binaryData, "BLOB", Unset::null, kNull | kData, "data"},
    {AttributeType::richText, "TEXT", Unset::null, kNull | kText, "text"},
}};

std::uint8_t kindOf(const SqlValue& value) {
  // Indexed by the variant's alternative, so the order here must follow that of `SqlValue`. An
  // alternative added there without an entry here would get 0, a kind that no type accepts.
  constexpr std::array<std::uint8_t, std::variant_size_v<SqlValue>> kKinds{kNull, kInteger, kReal, kText,
                                                                           kData};
  return kKinds[value.index()];
}

const TypeRow& rowOf(AttributeType type) {
  const auto* row =
      std::find_if(kTypeRows.begin(), kTypeRows.end(), [&](const TypeRow& r) { return r.type == type; });
  if (row == kTypeRows.end()) foundation::unreachable("an attribute type without a row");
  return *row;
}

/// A real truncated toward zero and clamped to 64 bits; NaN is 0.
std::int64_t saturatedInteger(double real) {
  // NaN and reals out of range are sorted out first, since casting them to an integer is
  // undefined. So 1e19 gives the largest integer, and -2.9 gives -2.
  if (std::isnan(real)) return 0;
  constexpr double kTwoToThe63 = 9223372036854775808.0; // exact, unlike the largest int64_t
  if (real >= kTwoToThe63) return std::numeric_limits<std::int64_t>::max();
  // Strictly less, as -2^63 itself fits in 64 bits, while +2^63 above does not.
  if (real < -kTwoToThe63) return std::numeric_limits<std::int64_t>::min();
  return static_cast<std::int64_t>(real);
}

// What either form of a value holds, when it is of that kind.
std::optional<std::int64_t> integerIn(const SqlValue& value) {
  // Each accessor has an overload for both forms, which lets the templates below be written once.
  // They look at the kind held and convert nothing.
  if (const auto* integer = std::get_if<std::int64_t>(&value)) return *integer;
  return std::nullopt;
}
std::optional<std::int64_t> integerIn(const StoredValue& value) {
  return value.integer();
}
std::optional<double> realIn(const SqlValue& value) {
  if (const auto* real = std::get_if<double>(&value)) return *real;
  return std::nullopt;
}
std::optional<double> realIn(const StoredValue& value) {
  return value.real();
}
std::optional<std::string_view> textIn(const SqlValue& value) {
  if (const auto* text = std::get_if<std::string>(&value)) return *text;
  return std::nullopt;
}
std::optional<std::string_view> textIn(const StoredValue& value) {
  return value.text();
}
std::optional<std::span<const std::uint8_t>> dataIn(const SqlValue& value) {
  if (const auto* data = std::get_if<Data>(&value)) return std::span<const std::uint8_t>(*data);
  return std::nullopt;
}
std::optional<std::span<const std::uint8_t>> dataIn(const StoredValue& value) {
  return value.data();
}
bool isNull(const SqlValue& value) {
  return std::holds_alternative<std::monostate>(value);
}
bool isNull(const StoredValue& value) {
  return value.isNull();
}

// An integer is taken as it is and a real is saturated; null, text and data give 0, so the text
// "12" is 0 and not 12.
template <class Stored>
std::int64_t integerOf(const Stored& value) {
  if (const auto integer = integerIn(value)) return *integer;
  if (const auto real = realIn(value)) return saturatedInteger(*real);
  return 0;
}

// An integer beyond 2^53 may be rounded to the nearest double.
template <class Stored>
double realOf(const Stored& value) {
  if (const auto real = realIn(value)) return *real;
  if (const auto integer = integerIn(value)) return static_cast<double>(*integer);
  return 0.0;
}

template <class Stored>
std::optional<std::string> textOf(const Stored& value) {
  if (const auto text = textIn(value)) return std::string(*text);
  return std::nullopt;
}

} // namespace

const char* sqlColumnType(AttributeType type) {
  return rowOf(type).sqlType;
}

// For a double the mask is 1 + 2 + 4 = 7: an integer (2) passes, text (8) does not.
bool acceptsKind(AttributeType type, const SqlValue& value) {
  return (rowOf(type).kinds & kindOf(value)) != 0;
}

const char* expectedKind(AttributeType type) {
  return rowOf(type).expected;
}

namespace {

using RealBytes = std::array<std::uint8_t, sizeof(double)>;

// False for NaN and for negative zero. The sign bit has to be asked, since -0.0 == 0.0 holds.
bool keptAsNumber(double real) {
  return !std::isnan(real) && !(real == 0.0 && std::signbit(real));
}

} // namespace

// Puts a double that `keptAsNumber` refuses into data as its eight raw bytes, in the machine's own
// byte order, which keeps the zero's sign and the NaN's bits. Anything else passes unchanged.
StoredValue storedForm(AttributeType type, const StoredValue& value) {
  const auto real = value.real();
  if (type != AttributeType::double_ || !real || keptAsNumber(*real)) return value;
  return StoredValue::ofData(std::bit_cast<RealBytes>(*real));
}

// Undoes `storedForm` and has to run before `Double::read`, which would take the data for 0.0.
// Data can serve as the mark because the row for doubles does not accept it as a value of its own.
StoredValue loadedForm(AttributeType type, StoredValue stored) {
  const auto data = stored.data();
  // The size test also keeps the copy below within `bytes`; data of another length is returned as
  // it came.
  if (type != AttributeType::double_ || !data || data->size() != sizeof(double)) return stored;
  RealBytes bytes{};
  std::copy(data->begin(), data->end(), bytes.begin());
  return StoredValue(std::bit_cast<double>(bytes));
}

SqlValue unsetValue(AttributeType type) {
  switch (rowOf(type).unset) {
  case Unset::null:
    return {};
  case Unset::zero:
    return std::int64_t{0};
  case Unset::zeroReal:
    return 0.0;
  }
  foundation::unreachable("unknown unset value");
}

double storedSeconds(Date date) {
  return std::chrono::duration<double>(date.time_since_epoch()).count();
}

Date dateFromStoredSeconds(double seconds) {
  // Whole seconds inside the range of Date, so that the conversion below cannot overflow.
  constexpr auto kLimit = static_cast<double>(
      std::chrono::duration_cast<std::chrono::seconds>(Date::duration::max()).count() - 1);
  // Must come before the clamp, which lets NaN through. Infinities need no case of their own: the
  // clamp brings them to the limit.
  if (std::isnan(seconds)) seconds = 0;
  seconds = std::clamp(seconds, -kLimit, kLimit);
  // Rounded, not truncated: a stored double is a hair below most millisecond values.
  return Date(std::chrono::round<Date::duration>(std::chrono::duration<double>(seconds)));
}

// The limits of the integer types narrower than 64 bits, -32768 to 32767 for `int16`; none for the
// others. Every type is listed without a default, so that a compiler can warn when a new one is
// forgotten.
std::optional<IntegerRange> narrowRange(AttributeType type) {
  switch (type) {
  case AttributeType::int16:
    return IntegerRange{std::numeric_limits<std::int16_t>::min(), std::numeric_limits<std::int16_t>::max()};
  case AttributeType::int32:
    return IntegerRange{std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()};
  case AttributeType::string:
  case AttributeType::boolean:
  case AttributeType::int64:
  case AttributeType::double_:
  case AttributeType::date:
  case AttributeType::binaryData:
  case AttributeType::richText:
    return std::nullopt;
  }
  foundation::unreachable("an attribute type without a range row");
}

namespace attribute_types {

template <class Stored>
String::Value String::read(const Stored& value) {
  return textOf(value);
}
SqlValue String::write(const Value& value) {
  return value ? SqlValue(*value) : SqlValue();
}

// Any integer but 0 is true. A real is truncated first, so 0.5 reads as false.
template <class Stored>
Bool::Value Bool::read(const Stored& value) {
  return integerOf(value) != 0;
}
SqlValue Bool::write(Value value) {
  return std::int64_t{value ? 1 : 0};
}

template <class Int, AttributeType kind>
template <class Stored>
typename Integer<Int, kind>::Value Integer<Int, kind>::read(const Stored& value) {
  // Clamped before the cast so that a large value does not wrap: 70000 read as 16 bits gives
  // 32767, not 4464.
  return static_cast<Int>(std::clamp<std::int64_t>(integerOf(value), std::numeric_limits<Int>::min(),
                                                   std::numeric_limits<Int>::max()));
}

template <class Stored>
Double::Value Double::read(const Stored& value) {
  return realOf(value);
}

template <class Stored>
Date::Value Date::read(const Stored& value) {
  // Null and NaN are caught here because `realOf` and `dateFromStoredSeconds` would turn them into
  // 0, a real date at the epoch.
  if (isNull(value)) return std::nullopt;
  if (const auto real = realIn(value); real && std::isnan(*real)) return std::nullopt;
  return dateFromStoredSeconds(realOf(value));
}
SqlValue Date::write(const Value& value) {
  return value ? SqlValue(storedSeconds(*value)) : SqlValue();
}

template <class Stored>
Data::Value Data::read(const Stored& value) {
  // Qualified in full, since plain `Data` names the attribute tag in this namespace.
  if (const auto data = dataIn(value)) return platform::store::Data(data->begin(), data->end());
  return std::nullopt;
}
SqlValue Data::write(const Value& value) {
  return value ? SqlValue(*value) : SqlValue();
}

template <class Stored>
RichText::Value RichText::read(const Stored& value) {
  if (auto text = textOf(value)) return platform::store::RichText{std::move(*text)};
  return std::nullopt;
}
SqlValue RichText::write(const Value& value) {
  return value ? SqlValue(value->html) : SqlValue();
}

// The `read` templates are defined in this source file, so other files can link only to the forms
// instantiated here. A new tag with such a `read` needs a line below, and a third form of value
// needs one in the macro.
#define VELMORA_INSTANTIATE_READS(Tag)                                                                       \
  template Tag::Value Tag::read<SqlValue>(const SqlValue&);                                                  \
  template Tag::Value Tag::read<StoredValue>(const StoredValue&);
VELMORA_INSTANTIATE_READS(String)
VELMORA_INSTANTIATE_READS(Bool)
VELMORA_INSTANTIATE_READS(Int16)
VELMORA_INSTANTIATE_READS(Int32)
VELMORA_INSTANTIATE_READS(Int64)
VELMORA_INSTANTIATE_READS(Double)
VELMORA_INSTANTIATE_READS(Date)
VELMORA_INSTANTIATE_READS(Data)
VELMORA_INSTANTIATE_READS(RichText)
#undef VELMORA_INSTANTIATE_READS

} // namespace attribute_types
} // namespace platform::store
