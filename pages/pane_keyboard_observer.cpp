/*
 * Turns the keyboard's show and hide notifications into two plain callbacks, registered with the
 * default notification center on construction. The resulting observations are kept in `tokens_`,
 * so the registrations last as long as the object does.
 */
#include "pages/pane_keyboard_observer.h"

#include <utility>

#include "platform/ui/keyboard_notifications.h"

namespace vlo {

using platform::foundation::Notification;
using platform::foundation::NotificationCenter;
using platform::ui::KeyboardNotifications;

PaneKeyboardObserver::PaneKeyboardObserver(std::function<void(double)> willShow,
                                           std::function<void()> willHide) {
  auto& center = NotificationCenter::defaultCenter();
  tokens_.push_back(center.observe(KeyboardNotifications::willShowNotification, nullptr,
                                   [willShow = std::move(willShow)](const Notification& notification) {
                                     const auto frame = KeyboardNotifications::frameEnd(notification);
                                     willShow(frame ? frame->height() : 0);
                                   }));
  tokens_.push_back(center.observe(KeyboardNotifications::willHideNotification, nullptr,
                                   [willHide = std::move(willHide)](const Notification&) { willHide(); }));
}

PaneKeyboardObserver::~PaneKeyboardObserver() = default;

} // namespace vlo
