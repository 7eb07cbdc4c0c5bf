#include "platform/ui/testing/touch_helpers.h"

#include <QCoreApplication>
#include <QMouseEvent>

#include "platform/ui/view.h"

namespace platform::ui::input {
namespace {

void send(View& view, QEvent::Type type, graphics::Point point, Qt::MouseButton button,
          Qt::MouseButtons buttons) {
  const QPointF local = view.toWidget().map(point.toQt());
  QMouseEvent event(type, local, view.mapToGlobal(local), button, buttons, Qt::NoModifier);
  QCoreApplication::sendEvent(&view, &event);
}

} // namespace

void press(View& view, graphics::Point point) {
  send(view, QEvent::MouseButtonPress, point, Qt::LeftButton, Qt::LeftButton);
}

void moveTo(View& view, graphics::Point point) {
  send(view, QEvent::MouseMove, point, Qt::NoButton, Qt::LeftButton);
}

void release(View& view, graphics::Point point) {
  send(view, QEvent::MouseButtonRelease, point, Qt::LeftButton, Qt::NoButton);
}

void tap(View& view) {
  const graphics::Point centre = view.bounds().center();
  press(view, centre);
  release(view, centre);
}

void longPress(View& view, TestClock& clock, double seconds) {
  const graphics::Point centre = view.bounds().center();
  press(view, centre);
  clock.advance(seconds);
  release(view, centre);
}

void drag(View& view, graphics::Point from, graphics::Point to, int steps, TestClock& clock,
          double stepSeconds) {
  press(view, from);
  for (int step = 1; step <= steps; ++step) {
    clock.advance(stepSeconds);
    const double t = static_cast<double>(step) / steps;
    moveTo(view, {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
  }
  release(view, to);
}

} // namespace platform::ui::input
