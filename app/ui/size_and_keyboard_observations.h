#pragma once

// What a window-wide alert of the program follows while it is up: the window changing size and the
// keyboard coming up and going down.

#include "platform/foundation/notification_center.h"

#include <functional>

namespace platform::ui {
class View;
}

namespace velmora {

/// The observations end with the object.
struct SizeAndKeyboardObservations {
  platform::foundation::Observation sizeChange;
  platform::foundation::Observation keyboardShow;
  platform::foundation::Observation keyboardHide;
};

/// While `owner` lives: `resized` on a later turn of the main queue after each size change,
/// `keyboardShown` with the keyboard's height (0 when the notice gives no frame) and
/// `keyboardHidden` as the keyboard goes.
SizeAndKeyboardObservations observeSizeAndKeyboard(platform::ui::View& owner, std::function<void()> resized,
                                                   std::function<void(double height)> keyboardShown,
                                                   std::function<void()> keyboardHidden);

} // namespace velmora
