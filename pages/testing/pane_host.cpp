/*
 * Shows a test window, drives its layout and queued work to rest, and imitates the keyboard by
 * posting notifications.
 */
#include "pages/testing/pane_host.h"

#include <QApplication>

#include "platform/foundation/notification_center.h"
#include "platform/ui/keyboard_notifications.h"

namespace vlo::testing {

using platform::foundation::NotificationCenter;
using platform::ui::KeyboardNotifications;

PaneHost::PaneHost() {
  window.show();
  window.activateWindow();
  QApplication::processEvents();
  settle();
}

PaneHost::~PaneHost() {
  window.hide();
}

void PaneHost::settle() {
  window.layoutIfNeeded();
  // Queued work can change views that were already laid out, hence a layout pass on both sides of
  // it.
  time.runUntilIdle();
  window.layoutIfNeeded();
}

void PaneHost::postKeyboardWillShow(double height) {
  NotificationCenter::defaultCenter().post(
      KeyboardNotifications::willShowNotification, nullptr,
      {{KeyboardNotifications::frameEndKey,
        {{"x", 0}, {"y", 844 - height}, {"width", 390}, {"height", height}}}});
}

void PaneHost::postKeyboardWillHide() {
  NotificationCenter::defaultCenter().post(KeyboardNotifications::willHideNotification);
}

} // namespace vlo::testing
