#pragma once

// The keyboard's show and hide notifications, on a desktop whose keyboard is always there:
// "KeyboardWillShow" and then "KeyboardDidShow" are posted each time a text input gains the
// focus, "KeyboardWillHide" and then "KeyboardDidHide" when the focus leaves text input
// altogether (there is no keyboard to slide, so the did-notification follows at once). All carry
// the keyboard's end frame under
// "frameEnd" ({"x", "y", "width", "height"} in points): a zero-height frame along the bottom edge of
// the key window (of the screen without one). The sender is none.
//
// A text input is a widget that takes input-method text (Qt::WA_InputMethodEnabled), as Qt's
// line and text editors do; our own text controls set that attribute while they are editable.

#include <optional>

#include <QMetaObject>

#include "platform/foundation/notification_center.h"
#include "platform/graphics/geometry.h"

class QWidget;

namespace platform::ui {

class KeyboardNotifications {
public:
  static constexpr const char* willShowNotification = "KeyboardWillShow";
  static constexpr const char* willHideNotification = "KeyboardWillHide";
  static constexpr const char* didShowNotification = "KeyboardDidShow";
  static constexpr const char* didHideNotification = "KeyboardDidHide";
  static constexpr const char* frameEndKey = "frameEnd";

  /// Posts on `center` while this object lives. Needs Qt's application object.
  explicit KeyboardNotifications(
      foundation::NotificationCenter& center = foundation::NotificationCenter::defaultCenter());
  ~KeyboardNotifications();
  KeyboardNotifications(const KeyboardNotifications&) = delete;
  KeyboardNotifications& operator=(const KeyboardNotifications&) = delete;

  /// Whether a text input has the focus (the keyboard counts as shown).
  bool isShowing() const { return showing_; }

  static bool isTextInput(const QWidget* widget);
  /// The end frame a keyboard notification carries; none when it carries none.
  static std::optional<graphics::Rect> frameEnd(const foundation::Notification& notification);

private:
  void focusChanged(QWidget* now);
  void postPair(const char* will, const char* did);

  foundation::NotificationCenter& center_;
  QMetaObject::Connection connection_;
  bool showing_ = false;
};

} // namespace platform::ui
