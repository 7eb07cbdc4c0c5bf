#pragma once

// One finger (or the mouse button) on the screen, in window coordinates.

#include <cstdint>

#include "platform/graphics/geometry.h"

namespace platform::ui {

enum class TouchPhase : std::uint8_t { began, moved, ended, cancelled };

struct Touch {
  int identifier = 0;
  graphics::Point windowLocation;
  /// Seconds on the animator's clock.
  double timestamp = 0;
};

} // namespace platform::ui
