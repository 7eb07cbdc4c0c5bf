#pragma once

// The layouts of a page's bottom buttons. The raw value is the case name.

#include <cstdint>
#include <string_view>

#include "platform/foundation/raw_value_table.h"

namespace vlo {

enum class VLOPageButtonType : std::uint8_t {
  singleText,
  singleTextRightIcon,
  doubleTextRightIcon,
  doubleText,
  singleTextDoubleIcon,
  none,
};

inline constexpr platform::foundation::RawValueTable<VLOPageButtonType, 6> kVLOPageButtonTypeRawValues{
    {"singleText", "singleTextRightIcon", "doubleTextRightIcon", "doubleText", "singleTextDoubleIcon",
     "none"}};

constexpr std::string_view rawValue(VLOPageButtonType type) {
  return kVLOPageButtonTypeRawValues.rawValue(type);
}

} // namespace vlo
