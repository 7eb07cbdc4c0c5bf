#include "platform/ui/testing/touch_helpers.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QPointingDevice>
#include <QWheelEvent>
#include <QWindow>
#include <QtTest/qtestmouse.h>
#include <QtTest/qtestspontaneevent.h>

#include "platform/ui/testing/virtual_time.h"
#include "platform/ui/view.h"

namespace platform::ui::input {
namespace {

// Past any double-click interval: a fresh test clock must not pair its first click with the last
// click of the clock before it.
constexpr int kFreshClockGap = 10'000;
// A wheel's notch in the window system's units (eighths of a degree).
constexpr double kNotchAngle = 120;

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

// The shown top-level window the view is in, through which the window system delivers; null for a
// view outside any shown window.
QWindow* shownWindow(View& view) {
  QWidget* top = view.window();
  QWindow* handle = top->windowHandle();
  return handle != nullptr && top->isVisible() ? handle : nullptr;
}

// Where `point` of `view` shows in its window: through the views' transforms (a zoomed canvas),
// which the widgets' own geometry does not know.
QPointF pointInWindow(View& view, graphics::Point point) {
  View* root = view.rootView();
  QWidget* top = view.window();
  const QPointF inRoot = root->toWidget().map(view.convertPoint(point, root).toQt());
  return root == top ? inRoot : root->mapTo(top, inRoot);
}

void send(View& view, QEvent::Type type, graphics::Point point, Qt::MouseButton button,
          Qt::MouseButtons buttons) {
  QWindow* handle = shownWindow(view);
  if (handle == nullptr) {
    const QPointF local = view.toWidget().map(point.toQt());
    QMouseEvent event(type, local, view.mapToGlobal(local), button, buttons, Qt::NoModifier, &directMouse());
    QCoreApplication::sendEvent(&view, &event);
    return;
  }
  const QPointF inWindow = pointInWindow(view, point);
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

void wheel(View& view, graphics::Point point, graphics::Point notches) {
  const QPoint angle(qRound(notches.x * kNotchAngle), qRound(notches.y * kNotchAngle));
  QWindow* handle = shownWindow(view);
  const QPointF at = handle != nullptr ? pointInWindow(view, point) : view.toWidget().map(point.toQt());
  const QPointF global = handle != nullptr ? handle->mapToGlobal(at) : view.mapToGlobal(at);
  QWheelEvent event(at, global, QPoint(), angle, Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false,
                    Qt::MouseEventNotSynthesized, &directMouse());
  event.setTimestamp(static_cast<quint64>(eventTime()));
  if (handle == nullptr) {
    QCoreApplication::sendEvent(&view, &event);
    return;
  }
  // As the window system's own (Qt passes only those on to the parents of a widget that ignores
  // them), handed over as QtTest does: sending would mark it as the program's.
  QSpontaneKeyEvent::setSpontaneous(&event);
  QCoreApplication::instance()->notify(handle, &event);
}

HeldClick::HeldClick(View& view, graphics::Point point)
    : window_(shownWindow(view)), inWindow_(pointInWindow(view, point)), time_(eventTime()) {}

void HeldClick::deliver() {
  if (!window_) return;
  const QPointF global = window_->mapToGlobal(inWindow_);
  qt_handleMouseEvent(window_, inWindow_, global, Qt::LeftButton, Qt::LeftButton, QEvent::MouseButtonPress,
                      Qt::NoModifier, time_);
  qt_handleMouseEvent(window_, inWindow_, global, Qt::NoButton, Qt::LeftButton, QEvent::MouseButtonRelease,
                      Qt::NoModifier, time_);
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
