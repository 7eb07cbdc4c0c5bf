#pragma once

// What an alert shows, how large its body is and how it is coloured.

#include <cstdint>
#include <optional>
#include <string_view>

#include "alert/raw_value_table.h"
#include "platform/graphics/geometry.h"

namespace quorin_alert {

/// The content kind; raw values equal the case names.
enum class QuorinAlertType : std::uint8_t {
  textfield,
  textview,
  buttonList,
  wrappingButtons,
  collection,
  picker,
  actionButton,
  label,
  message,
  imageButton,
};

inline constexpr RawValueTable<QuorinAlertType, 10> kQuorinAlertTypeRawValues{
    {"textfield", "textview", "buttonList", "wrappingButtons", "collection", "picker", "actionButton",
     "label", "message", "imageButton"}};

constexpr std::string_view rawValue(QuorinAlertType type) {
  return kQuorinAlertTypeRawValues.rawValue(type);
}

/// The body size class; raw values equal the case names.
enum class QuorinAlertShape : std::uint8_t { full, padded, square };

inline constexpr RawValueTable<QuorinAlertShape, 3> kQuorinAlertShapeRawValues{{"full", "padded", "square"}};

constexpr std::string_view rawValue(QuorinAlertShape shape) {
  return kQuorinAlertShapeRawValues.rawValue(shape);
}

/// The body size of `shape` on a host of `hostSize`; without one the host is looked up (see
/// `alertHostRect`). Sizes are never negative: a host smaller than the margins gives zero.
platform::graphics::Size size(QuorinAlertShape shape,
                              std::optional<platform::graphics::Size> hostSize = std::nullopt);

/// `light` follows the interface's appearance; `dark` fills the body with the alert's colour.
enum class QuorinAlertTheme : std::uint8_t { light, dark };

/// Which typed completion a dismissal with actions feeds.
enum class QuorinAlertCompletionType : std::uint8_t {
  number,
  string,
  stringArray,
  numberArray,
  multiArray,
  boolArray
};

} // namespace quorin_alert
