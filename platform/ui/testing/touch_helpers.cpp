#include "platform/ui/testing/touch_helpers.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QPointingDevice>
#include <QWindow>
#include <QtTest/qtestmouse.h>

#include "platform/ui/testing/virtual_time.h"
#include "platform/ui/view.h"

namespace platform::ui::input {
namespace {

// Past any double-click interval: a fresh test clock must not pair its first click with the last
// click of the clock before it.
constexpr int kFreshClockGap = 10'000;

// The window system's time of an event, in milliseconds: the animations' clock, kept from ever
// going back when a test starts a fresh clock.
int eventTime() {
  static int offset = 0;
  static int last = 0;
  int time = static_cast<int>(Animator::shared().now() * 1000) + offset;
  if (time < last) {
    offset += last - time + kFreshClockGap;
    time = last + kFreshClockGap;
  }
  last = time;
  return time;
}

// The mouse of events handed straight to a view: one of its own, since the desktop's keeps what the
// window system last told it (a velocity). It goes with the application object.
const QPointingDevice& directMouse() {
  static QPointer<QPointingDevice> mouse;
  if (!mouse)
    mouse = new QPointingDevice("test mouse", 1, QInputDevice::DeviceType::Mouse,
                                QPointingDevice::PointerType::Generic, QInputDevice::Capability::Position, 1,
                                3, QString(), QPointingDeviceUniqueId(), QCoreApplication::instance());
  return *mouse;
}

void send(View& view, QEvent::Type type, graphics::Point point, Qt::MouseButton button,
          Qt::MouseButtons buttons) {
  const QPointF local = view.toWidget().map(point.toQt());
  QWidget* top = view.window();
  QWindow* handle = top->windowHandle();
  if (handle == nullptr || !top->isVisible()) {
    QMouseEvent event(type, local, view.mapToGlobal(local), button, buttons, Qt::NoModifier, &directMouse());
    QCoreApplication::sendEvent(&view, &event);
    return;
  }
  // Where the point shows in the window: through the views' transforms (a zoomed canvas), which
  // the widgets' own geometry does not know.
  View* root = view.rootView();
  const QPointF inRoot = root->toWidget().map(view.convertPoint(point, root).toQt());
  const QPointF inWindow = root == top ? inRoot : root->mapTo(top, inRoot);
  qt_handleMouseEvent(handle, inWindow, handle->mapToGlobal(inWindow), buttons, button, type, Qt::NoModifier,
                      eventTime());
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

void tapRepeatedly(View& view, graphics::Point point, int times, VirtualTime& time, double interval) {
  for (int tapped = 0; tapped < times; ++tapped) {
    if (tapped > 0) time.advance(interval);
    press(view, point);
    release(view, point);
  }
}

void tapRepeatedly(View& view, int times, VirtualTime& time, double interval) {
  for (int tapped = 0; tapped < times; ++tapped) {
    if (tapped > 0) time.advance(interval);
    tap(view);
  }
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
