#pragma once

// Input for tests: presses, moves and releases sent to a view as the window would send them,
// with time stepped on a test clock so that long presses and double taps are deterministic.

#include "platform/graphics/geometry.h"
#include "platform/ui/animator.h"
#include "platform/ui/forward.h"

namespace platform::ui {

namespace input {

/// Presses the mouse button (one finger) at `point` of `view` (bounds coordinates).
void press(View& view, graphics::Point point);
/// Moves the pressed finger to `point` of `view`.
void moveTo(View& view, graphics::Point point);
void release(View& view, graphics::Point point);
/// Press and release at the centre of the view's bounds.
void tap(View& view);
/// Press, hold for `seconds` of `clock`, release.
void longPress(View& view, TestClock& clock, double seconds);
/// Press at `from`, move in `steps` equal steps (each taking `stepSeconds` of `clock`) to `to`,
/// release there.
void drag(View& view, graphics::Point from, graphics::Point to, int steps, TestClock& clock,
          double stepSeconds);

} // namespace input
} // namespace platform::ui
