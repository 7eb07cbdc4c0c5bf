#pragma once

// The bottom buttons a page reports. Hosts tell them apart by the raw value, the case name, so the
// raw values never change.

#include <cstdint>
#include <string_view>

#include "platform/foundation/raw_value_table.h"

namespace vlo {

enum class VLOPageButton : std::uint8_t {
  singleText,
  singleTextRightIconText,
  singleTextRightIconIcon,
  doubleTextLeft,
  doubleTextRight,
  singleTextDoubleIconRight,
  singleTextDoubleIconLeft,
  singleTextDoubleIconText,
  doubleTextRightIconLeftText,
  doubleTextRightIconRightText,
  doubleTextRightIconIcon,
  none,
};

inline constexpr platform::foundation::RawValueTable<VLOPageButton, 12> kVLOPageButtonRawValues{
    {"singleText", "singleTextRightIconText", "singleTextRightIconIcon", "doubleTextLeft", "doubleTextRight",
     "singleTextDoubleIconRight", "singleTextDoubleIconLeft", "singleTextDoubleIconText",
     "doubleTextRightIconLeftText", "doubleTextRightIconRightText", "doubleTextRightIconIcon", "none"}};

constexpr std::string_view rawValue(VLOPageButton button) {
  return kVLOPageButtonRawValues.rawValue(button);
}

} // namespace vlo
