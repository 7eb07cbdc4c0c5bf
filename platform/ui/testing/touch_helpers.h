#pragma once

// Input for tests: presses, moves and releases at points of a view, delivered as the window system
// delivers a mouse: into the top-level window at that point, through Qt's own pipeline (the widget
// under the pointer, the grab of the pressed widget, focus by click, double-click synthesis). The
// events carry the animations' clock as their time (the test clock), so that two presses on one
// spot within the desktop's double-click interval make a double click, as a user's would. A view
// outside any shown window has no window system to go through: it gets the events directly.

#include <QPointF>
#include <QPointer>
#include <QWindow>

#include "platform/graphics/geometry.h"
#include "platform/ui/animator.h"
#include "platform/ui/forward.h"

namespace platform::ui {

namespace input {

class VirtualTime;

/// Presses the mouse button (one finger) at `point` of `view` (bounds coordinates).
void press(View& view, graphics::Point point);
/// Moves the pressed finger to `point` of `view`.
void moveTo(View& view, graphics::Point point);
void release(View& view, graphics::Point point);
/// Press and release at the centre of the view's bounds.
void tap(View& view);
/// Taps `point` of `view` `times` times, letting `interval` seconds of `time` pass before each tap
/// after the first: a user's pace (0.2 s between clicks on one spot makes double clicks).
void tapRepeatedly(View& view, graphics::Point point, int times, VirtualTime& time, double interval);
/// The same at the centre of the view's bounds, found again for each tap.
void tapRepeatedly(View& view, int times, VirtualTime& time, double interval);
/// Turns the mouse wheel at `point` of `view` by `notches` along each axis (fractions for a fine
/// wheel), as the desktop counts them: forward (up, or left for a sideways wheel) is positive.
void wheel(View& view, graphics::Point point, graphics::Point notches);
/// A click at `point` of `view` that the window system stamps when it is made but hands over only
/// at `deliver`: a frame held back while the program goes on meanwhile. Only a view in a shown
/// window has a window system to hold it; for another, nothing is delivered.
class HeldClick {
public:
  HeldClick(View& view, graphics::Point point);
  /// The press and the release, with the time they were made.
  void deliver();

private:
  QPointer<QWindow> window_;
  QPointF inWindow_;
  int time_;
};
/// Press, hold for `seconds` of `clock`, release.
void longPress(View& view, TestClock& clock, double seconds);
/// Press at `from`, move in `steps` equal steps (each taking `stepSeconds` of `clock`) to `to`,
/// release there.
void drag(View& view, graphics::Point from, graphics::Point to, int steps, TestClock& clock,
          double stepSeconds);

} // namespace input
} // namespace platform::ui
