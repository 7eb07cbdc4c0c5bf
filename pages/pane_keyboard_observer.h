#pragma once

// The keyboard's will-show and will-hide notifications, observed for one pane while it lives
// (destroying the observer removes both registrations).

#include <functional>
#include <memory>
#include <vector>

#include "platform/foundation/notification_center.h"

namespace vlo {

class PaneKeyboardObserver {
public:
  /// `willShow` gets the height of the keyboard's end frame (0 when the notification has none).
  PaneKeyboardObserver(std::function<void(double keyboardHeight)> willShow, std::function<void()> willHide);
  /// Calls `pane`'s keyboardWillShow and keyboardWillHide; the pane owns the observer.
  template <class Pane>
  static std::unique_ptr<PaneKeyboardObserver> forPane(Pane& pane) {
    return std::make_unique<PaneKeyboardObserver>([&pane](double height) { pane.keyboardWillShow(height); },
                                                  [&pane] { pane.keyboardWillHide(); });
  }
  ~PaneKeyboardObserver();
  PaneKeyboardObserver(const PaneKeyboardObserver&) = delete;
  PaneKeyboardObserver& operator=(const PaneKeyboardObserver&) = delete;

private:
  std::vector<platform::foundation::Observation> tokens_;
};

} // namespace vlo
