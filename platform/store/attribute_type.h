#pragma once

// The kinds of stored attributes, and one tag type per kind that maps its C++ value to the column
// value and back. Entity declarations name the tags (String, Bool, Int16, ...). An attribute reads
// its model default until it is set: the one its declaration gives, else the type's unset value.
//
// Writing: text is stored in Unicode NFC, so that equality, case-insensitive comparison and sorting
// by name agree however the text was typed; a 16- or 32-bit attribute refuses a value outside its
// range (the setter returns the error) rather than wrapping it.
//
// Reading a stored value that does not fit its attribute (only a file written by other software
// holds one) is defined: a whole number is clamped to the attribute's range, a real one is first
// truncated toward zero, and NaN reads as 0; a date beyond the range of `Date` (about the years
// 1678 to 2262) reads as the nearest moment it can hold, and a NaN date as absent.

#include "platform/store/stored_value.h"
#include "platform/store/value.h"

#include <cstdint>
#include <optional>
#include <string>

namespace platform::store {

enum class AttributeType : std::uint8_t {
  string,
  boolean,
  int16,
  int32,
  int64,
  double_,
  date,
  binaryData,
  richText
};

/// The SQL column type declared for an attribute type.
const char* sqlColumnType(AttributeType type);

/// The value of an attribute of `type` that no one set: false, 0 and 0.0 for numbers, absent
/// (NULL) for text, dates and data.
SqlValue unsetValue(AttributeType type);

/// True when a value of `value`'s kind can be stored in an attribute of `type`: text in a text
/// attribute, a whole number in a whole-number one, any number in a real or date one, data in a
/// data one, and no value in any.
bool acceptsKind(AttributeType type, const SqlValue& value);
/// What an attribute of `type` holds, in words for messages ("a whole number", "text", ...).
const char* expectedKind(AttributeType type);

/// The column value that keeps an attribute value exactly: a real number that SQLite cannot keep
/// as a number (NaN, which it stores as NULL, and -0.0, which a REAL column stores as 0) is stored
/// as its eight bytes. Such a stored value compares and sorts as data, after every number.
StoredValue storedForm(AttributeType type, const StoredValue& value);
/// The attribute value of a column value: the inverse of `storedForm`.
StoredValue loadedForm(AttributeType type, StoredValue stored);

/// The values a 16- or 32-bit attribute can hold.
struct IntegerRange {
  std::int64_t lowest;
  std::int64_t highest;
};
/// The range of a narrow integer attribute type; none for every other type.
std::optional<IntegerRange> narrowRange(AttributeType type);

namespace attribute_types {

// Each tag reads a SqlValue or a StoredValue (`Stored`), the same way.

struct String {
  using Value = std::optional<std::string>;
  using Input = Value;
  static constexpr AttributeType type = AttributeType::string;
  template <class Stored>
  static Value read(const Stored& value);
  static SqlValue write(const Value& value);
};

struct Bool {
  using Value = bool;
  using Input = Value;
  static constexpr AttributeType type = AttributeType::boolean;
  template <class Stored>
  static Value read(const Stored& value);
  static SqlValue write(Value value);
};

/// Whole numbers of a fixed width. Setters take any 64-bit value, so that a value outside the
/// width reaches the range check instead of wrapping at the call.
template <class Int, AttributeType kind>
struct Integer {
  using Value = Int;
  using Input = std::int64_t;
  static constexpr AttributeType type = kind;
  template <class Stored>
  static Value read(const Stored& value);
  static SqlValue write(Input value) { return value; }
};
using Int16 = Integer<std::int16_t, AttributeType::int16>;
using Int32 = Integer<std::int32_t, AttributeType::int32>;
using Int64 = Integer<std::int64_t, AttributeType::int64>;

struct Double {
  using Value = double;
  using Input = Value;
  static constexpr AttributeType type = AttributeType::double_;
  template <class Stored>
  static Value read(const Stored& value);
  static SqlValue write(Value value) { return value; }
};

struct Date {
  using Value = std::optional<platform::store::Date>;
  using Input = Value;
  static constexpr AttributeType type = AttributeType::date;
  template <class Stored>
  static Value read(const Stored& value);
  static SqlValue write(const Value& value);
};

struct Data {
  using Value = std::optional<platform::store::Data>;
  using Input = Value;
  static constexpr AttributeType type = AttributeType::binaryData;
  template <class Stored>
  static Value read(const Stored& value);
  static SqlValue write(const Value& value);
};

struct RichText {
  using Value = std::optional<platform::store::RichText>;
  using Input = Value;
  static constexpr AttributeType type = AttributeType::richText;
  template <class Stored>
  static Value read(const Stored& value);
  static SqlValue write(const Value& value);
};

} // namespace attribute_types

/// Seconds since 1970 as stored for a date, and back.
double storedSeconds(Date date);
Date dateFromStoredSeconds(double seconds);

} // namespace platform::store
