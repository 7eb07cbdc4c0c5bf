#pragma once

// The alert library's copy of the app's palette of stored colour indices: a colour the user picks
// in an alert's colour grid is stored as its position here, so the list and its order are the
// app's palette list, entry for entry.

#include <vector>

#include "platform/graphics/color.h"

namespace quorin_alert {

struct QAColors {
  struct constants {
    /// The colours that colour indices point into, in index order.
    static const std::vector<platform::graphics::Color>& all();
  };
};

} // namespace quorin_alert
