#pragma once

// One finger (or the mouse button) on the screen, in window coordinates, with what the device
// tells of its path.

#include <cstdint>
#include <vector>

#include "platform/graphics/geometry.h"

namespace platform::ui {

enum class TouchPhase : std::uint8_t { began, moved, ended, cancelled };

struct Touch {
  Touch() = default;
  /// A touch with no path before it: its previous location is where it is.
  Touch(int id, graphics::Point location, double time)
      : identifier(id), windowLocation(location), timestamp(time), previousWindowLocation(location) {}

  int identifier = 0;
  graphics::Point windowLocation;
  /// Seconds on the animator's clock.
  double timestamp = 0;
  /// Where the touch was at the event before this one; where it went down for a new touch.
  graphics::Point previousWindowLocation;
  /// The positions the touch passed since the last event, oldest first, ending with this one.
  /// Qt hands over no such history, so a touch from the window lists itself alone (without lists).
  std::vector<Touch> coalesced;
  /// Where the touch is expected a frame from now, when the device reports its velocity (touch
  /// screens do, a mouse does not); empty otherwise.
  std::vector<Touch> predicted;
};

} // namespace platform::ui
