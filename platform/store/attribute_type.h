#pragma once

// The kinds of stored attributes, and one tag type per kind that maps its C++ value to the column
// value and back. Entity declarations name the tags (String, Bool, Int16, ...). An attribute reads
// its model default until it is set: the one its declaration gives, else the type's unset value.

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

namespace attribute_types {

struct String {
  using Value = std::optional<std::string>;
  static constexpr AttributeType type = AttributeType::string;
  static Value read(const SqlValue& value);
  static SqlValue write(const Value& value);
};

struct Bool {
  using Value = bool;
  static constexpr AttributeType type = AttributeType::boolean;
  static Value read(const SqlValue& value);
  static SqlValue write(Value value);
};

/// Whole numbers of a fixed width. A stored value outside the width (only possible in a file
/// written by other software) is clamped rather than wrapped.
template <class Int, AttributeType kind>
struct Integer {
  using Value = Int;
  static constexpr AttributeType type = kind;
  static Value read(const SqlValue& value);
  static SqlValue write(Value value) { return static_cast<std::int64_t>(value); }
};
using Int16 = Integer<std::int16_t, AttributeType::int16>;
using Int32 = Integer<std::int32_t, AttributeType::int32>;
using Int64 = Integer<std::int64_t, AttributeType::int64>;

struct Double {
  using Value = double;
  static constexpr AttributeType type = AttributeType::double_;
  static Value read(const SqlValue& value);
  static SqlValue write(Value value) { return value; }
};

struct Date {
  using Value = std::optional<platform::store::Date>;
  static constexpr AttributeType type = AttributeType::date;
  static Value read(const SqlValue& value);
  static SqlValue write(const Value& value);
};

struct Data {
  using Value = std::optional<platform::store::Data>;
  static constexpr AttributeType type = AttributeType::binaryData;
  static Value read(const SqlValue& value);
  static SqlValue write(const Value& value);
};

struct RichText {
  using Value = std::optional<platform::store::RichText>;
  static constexpr AttributeType type = AttributeType::richText;
  static Value read(const SqlValue& value);
  static SqlValue write(const Value& value);
};

} // namespace attribute_types

/// Seconds since 1970 as stored for a date, and back.
double storedSeconds(Date date);
Date dateFromStoredSeconds(double seconds);

} // namespace platform::store
