#pragma once

// User notifications inside the program. Asking for permission is answered at once (a desktop
// program needs none) and the answer is recorded in the user defaults; notifications are then
// delivered to one observer in the process. Without recorded permission nothing is delivered.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/foundation/user_defaults.h"

namespace platform::services {

struct NotificationAuthorizationOptions {
  bool badge = false;
  bool sound = false;
  bool alert = false;
  friend bool operator==(const NotificationAuthorizationOptions&,
                         const NotificationAuthorizationOptions&) = default;
};

struct UserNotification {
  std::string identifier;
  std::string title;
  std::string body;
  nlohmann::json userInfo = nlohmann::json::object();
};

class UserNotificationCenter {
public:
  static constexpr std::string_view kAuthorizationKey = "UserNotifications.authorization";
  using Observer = std::function<void(const UserNotification&)>;

  /// The program's notification centre, over the standard user defaults.
  static UserNotificationCenter& current();

  /// `defaults` null means `UserDefaults::standard()` at each call.
  explicit UserNotificationCenter(foundation::UserDefaults* defaults = nullptr) : defaults_(defaults) {}

  /// Records the options and answers granted; the completion runs before this returns.
  void requestAuthorization(NotificationAuthorizationOptions options,
                            const std::function<void(bool granted)>& completion);
  /// The recorded options, or none when permission was never asked for.
  std::optional<NotificationAuthorizationOptions> authorization() const;

  /// The one observer (the application delegate); an empty function removes it.
  void setObserver(Observer observer) { observer_ = std::move(observer); }
  /// Hands the notification to the observer at once; false (and logged) when there is no
  /// permission or no observer.
  bool add(const UserNotification& notification);

private:
  foundation::UserDefaults& defaults() const;

  foundation::UserDefaults* defaults_;
  Observer observer_;
};

} // namespace platform::services
