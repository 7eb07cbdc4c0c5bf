/*
 * Registers three observers and returns them as one object that the caller must keep for as long
 * as it wants the notices. Size changes come from the notification centre of
 * `ViewTransitionSingleton`, keyboard notices from the default one. Every handler tests a weak
 * pointer to the owner before it calls out.
 */
#include "app/ui/size_and_keyboard_observations.h"

#include "framework/kit/view_transition_singleton.h"
#include "platform/services/main_queue.h"
#include "platform/ui/keyboard_notifications.h"
#include "platform/ui/view.h"

#include <QPointer>

#include <utility>

namespace velmora {

SizeAndKeyboardObservations observeSizeAndKeyboard(platform::ui::View& owner, std::function<void()> resized,
                                                   std::function<void(double height)> keyboardShown,
                                                   std::function<void()> keyboardHidden) {
  const QPointer<platform::ui::View> self(&owner);
  SizeAndKeyboardObservations observations;
  auto& singleton = quorin::ViewTransitionSingleton::shared();
  observations.sizeChange = singleton.notificationCenter().observe(
      singleton.notification, nullptr,
      [self, resized = std::move(resized)](const platform::foundation::Notification&) {
        // The queued work carries its own copy of the handler, so ending the observation does not
        // cancel a turn already queued; the owner's end does, through the test inside.
        platform::services::MainQueue::main().async([self, resized] {
          if (self) resized();
        });
      });
  auto& center = platform::foundation::NotificationCenter::defaultCenter();
  observations.keyboardShow =
      center.observe(platform::ui::KeyboardNotifications::willShowNotification, nullptr,
                     [self, keyboardShown = std::move(keyboardShown)](
                         const platform::foundation::Notification& notification) {
                       const auto frame = platform::ui::KeyboardNotifications::frameEnd(notification);
                       // Unlike the size change, this runs directly within the notice.
                       if (self) keyboardShown(frame ? frame->height() : 0);
                     });
  observations.keyboardHide = center.observe(
      platform::ui::KeyboardNotifications::willHideNotification, nullptr,
      [self, keyboardHidden = std::move(keyboardHidden)](const platform::foundation::Notification&) {
        if (self) keyboardHidden();
      });
  return observations;
}

} // namespace velmora
