/*
 * Keeps the permission record as one JSON object in the user defaults and calls the observer
 * directly on the caller's stack. Nothing is cached: `add` reads the record anew through
 * `authorization`, so permission ends as soon as the record is removed. `requestAuthorization`
 * therefore has to come before the first `add` unless the defaults already hold a record.
 */
#include "platform/services/user_notification_center.h"

#include "platform/foundation/log.h"

namespace platform::services {

UserNotificationCenter& UserNotificationCenter::current() {
  static UserNotificationCenter center;
  return center;
}

foundation::UserDefaults& UserNotificationCenter::defaults() const {
  return defaults_ != nullptr ? *defaults_ : foundation::UserDefaults::standard();
}

void UserNotificationCenter::requestAuthorization(NotificationAuthorizationOptions options,
                                                  const std::function<void(bool granted)>& completion) {
  defaults().set(kAuthorizationKey,
                 {{"badge", options.badge}, {"sound", options.sound}, {"alert", options.alert}});
  defaults().synchronize();
  if (completion) completion(true);
}

std::optional<NotificationAuthorizationOptions> UserNotificationCenter::authorization() const {
  const std::optional<nlohmann::json> stored = defaults().object(kAuthorizationKey);
  // A record that is not an object counts as never asked for.
  if (!stored || !stored->is_object()) return std::nullopt;
  // Compared as JSON because `value` with a plain bool default throws on a flag of another type;
  // here a missing flag, or a 1, reads as false.
  auto flag = [&](const char* name) {
    return stored->value(name, nlohmann::json(false)) == nlohmann::json(true);
  };
  return NotificationAuthorizationOptions{flag("badge"), flag("sound"), flag("alert")};
}

bool UserNotificationCenter::add(const UserNotification& notification) {
  // The record's presence decides, not its flags: one with all three off still lets notifications
  // through.
  if (!authorization()) {
    foundation::log("Notification not delivered, no permission: " + notification.identifier);
    return false;
  }
  if (!observer_) {
    foundation::log("Notification not delivered, nobody observes: " + notification.identifier);
    return false;
  }
  const Observer observer = observer_; // the observer may replace itself while it runs
  observer(notification);
  return true;
}

} // namespace platform::services
