#pragma once

// The default text description of the framework's models: the present fields by name, between
// braces ("{num: 2, type: 6, base: 3}"). Models list their stored fields in declaration order and
// this helper leaves out every absent one.

#include "platform/foundation/decimal_text.h"

#include <concepts>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace quorin {

/// The text an absent value describes itself with.
inline constexpr std::string_view kNilDescription = "nil";

template <typename T>
concept DescribesItself = requires(const T& value) {
  { value.description() } -> std::convertible_to<std::string>;
};

template <typename T>
concept HasRawValue = requires(const T& value) {
  { value.rawValue() } -> std::convertible_to<std::string>;
};

template <typename T>
std::string textDescription(const T& value);
template <typename T>
std::string textDescription(const std::optional<T>& value);
template <typename T>
std::string textDescription(const std::shared_ptr<T>& value);
template <typename T>
std::string textDescription(const std::vector<T>& values);

/// A value's own description when it has one, otherwise its standard textual form: decimals for
/// numbers, "true"/"false", the text itself, and the case name (raw value) of an enumeration.
template <typename T>
std::string textDescription(const T& value) {
  if constexpr (std::is_same_v<T, bool>) {
    return value ? "true" : "false";
  } else if constexpr (std::is_integral_v<T>) {
    return std::to_string(value);
  } else if constexpr (std::is_floating_point_v<T>) {
    return platform::foundation::decimalText(static_cast<double>(value));
  } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
    return std::string(std::string_view(value));
  } else if constexpr (DescribesItself<T>) {
    return value.description();
  } else {
    static_assert(HasRawValue<T>, "textDescription needs a description() or a rawValue()");
    return value.rawValue();
  }
}

/// Looks through an optional: "nil" when absent.
template <typename T>
std::string textDescription(const std::optional<T>& value) {
  return value ? textDescription(*value) : std::string(kNilDescription);
}

/// A shared model describes the object it points to; a null pointer is "nil".
template <typename T>
std::string textDescription(const std::shared_ptr<T>& value) {
  return value ? textDescription(*value) : std::string(kNilDescription);
}

/// "[a, b]".
template <typename T>
std::string textDescription(const std::vector<T>& values) {
  std::string text = "[";
  for (std::size_t position = 0; position < values.size(); ++position) {
    if (position > 0) text += ", ";
    text += textDescription(values[position]);
  }
  return text + "]";
}

/// The prefix `~?` text operator: "nil" when absent, otherwise the value's text description.
template <typename T>
std::string optionalDescription(const std::optional<T>& value) {
  return textDescription(value);
}

struct DescribedField {
  std::string_view name;
  std::string text;
};

/// "{name: text, ...}" over the fields in order, leaving out those whose text is exactly "nil".
std::string modelDescription(const std::vector<DescribedField>& fields);

} // namespace quorin
