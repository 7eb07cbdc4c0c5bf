#pragma once

// The alignment that a "textAlignment" whole number asks for: 1 centre, 2 right, anything else
// left.

#include <cstdint>

#include "platform/ui/label.h"

namespace vle {

inline platform::ui::TextAlignment textAlignmentFor(std::int64_t value) {
  if (value == 1) return platform::ui::TextAlignment::center;
  if (value == 2) return platform::ui::TextAlignment::right;
  return platform::ui::TextAlignment::left;
}

} // namespace vle
