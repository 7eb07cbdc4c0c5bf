/*
 * Puts creator alerts on the top-most screen and configures them by purpose: inform, ask, or
 * prompt for text or a number. Each function finds its host, adds the alert to the host's view,
 * sets the buttons, shows it and returns a reference for further adjustment. The two prompts share
 * a small cancel flag between the cancel icon and the text callback, so a cancelled prompt reports
 * nothing.
 */
#include "app/ui/creator/creator_alerts.h"

#include "app/ui/number_entry.h"
#include "app/ui/screen.h"
#include "framework/look/zi_vu_zeri.h"
#include "platform/foundation/assert.h"
#include "platform/ui/view.h"
#include "platform/ui/view_controller.h"
#include "platform/ui/window.h"

#include <memory>
#include <utility>

namespace velmora {

namespace {

using quorin_alert::QuorinAlert;
using quorin_alert::QuorinAlertButton;
using quorin_alert::QuorinAlertButtonStyle;
using quorin_alert::QuorinAlertShape;
using quorin_alert::QuorinAlertTheme;
using quorin_alert::QuorinAlertType;

// Starts from the presenter when there is one, otherwise from the root of the key window, and
// climbs to the top-most controller so the alert is not hidden behind a presented screen. Null
// means there is no key window or it has no root.
platform::ui::ViewController* hostFor(platform::ui::ViewController* presenter) {
  if (presenter != nullptr) return &topMostController(*presenter);
  platform::ui::Window* window = platform::ui::Window::keyWindow();
  platform::ui::ViewController* root = window != nullptr ? window->rootViewController() : nullptr;
  return root != nullptr ? &topMostController(*root) : nullptr;
}

// Treats a missing host as a programming error, because callers are promised a reference and there
// would be no alert to refer to. The remaining arguments go unchanged to the QuorinAlert
// constructor, which lets the callers use its different forms.
template <class... Args>
QuorinAlert& addAlert(platform::ui::ViewController* presenter, Args&&... args) {
  platform::ui::ViewController* host = hostFor(presenter);
  if (host == nullptr) platform::foundation::unreachable("a creator's alert with no window to show on");
  return host->view()->add<QuorinAlert>(std::forward<Args>(args)...);
}

platform::graphics::Image creatorCancelIcon() {
  return quorin::ZiVUzeri(quorin::ZiVUzeri::cancel).icon();
}

} // namespace

QuorinAlert& informCreator(platform::ui::ViewController* presenter, const std::string& title,
                           const std::string& message) {
  auto& alert = addAlert(presenter, title, message, QuorinAlertType::message, QuorinAlertShape::square,
                         QuorinAlertTheme::light, std::nullopt);
  alert.setButton(QuorinAlertButtonStyle::singleIcon, {}, {creatorCancelIcon()}, {});
  alert.show();
  return alert;
}

// The alert closes after either button, so `answer` only has to react to the choice and need not
// dismiss anything.
QuorinAlert& askCreator(platform::ui::ViewController* presenter, const std::string& title,
                        const std::string& message, const std::string& left, const std::string& right,
                        std::function<void(QuorinAlertButton)> answer) {
  auto& alert = addAlert(presenter, title, message, QuorinAlertType::message, QuorinAlertShape::square,
                         QuorinAlertTheme::light, std::nullopt);
  alert.setButton(QuorinAlertButtonStyle::doubleText, {left, right}, {}, std::move(answer));
  alert.dismissOnButtonPressed = true;
  alert.show();
  return alert;
}

// Expects the cancel button's action to run before the alert hands over its text, since the flag
// has to be set by the time the text callback reads it.
QuorinAlert& promptCreator(platform::ui::ViewController* presenter, const std::string& title,
                           const std::string& message, const std::string& text,
                           std::function<void(const std::string&)> entered, QuorinAlertType type) {
  // The alert hands its text over on every close; its cancel icon marks the close as no answer.
  auto cancelled = std::make_shared<bool>(false);
  auto& alert = addAlert(
      presenter, title, message, std::optional<std::string>(text),
      [cancelled, entered = std::move(entered)](const std::string& typed) {
        // An empty `entered` is allowed and simply means that nobody hears the text.
        if (!*cancelled && entered) entered(typed);
      },
      type, QuorinAlertShape::square, QuorinAlertTheme::light, std::nullopt);
  alert.performDismissActions = true;
  alert.setButton(QuorinAlertButtonStyle::singleIcon, {}, {creatorCancelIcon()},
                  [cancelled](QuorinAlertButton) { *cancelled = true; });
  alert.show();
  alert.startEditing();
  return alert;
}

// Uses the same cancel flag as promptCreator, but sets its callback after construction: the range
// check needs a reference to the alert, which has to exist first.
QuorinAlert& promptCreatorNumber(platform::ui::ViewController* presenter, const std::string& title,
                                 const std::string& message, std::optional<std::int64_t> number,
                                 WholeNumberRange range,
                                 std::function<void(std::optional<std::int64_t>)> entered) {
  auto cancelled = std::make_shared<bool>(false);
  auto& alert = addAlert(presenter, title, message, QuorinAlertType::textfield, QuorinAlertShape::square,
                         QuorinAlertTheme::light, std::nullopt);
  alert.setTextfieldPreviousNum(number);
  // Left by its cancel icon, the prompt refuses nothing either: the text is no answer.
  alert.setTextfieldNumCompletion(
      [cancelled, taken = refusingNoWholeNumber(alert, std::move(range), std::move(entered))](
          std::optional<std::int64_t> typed) {
        // The flag is tested outside the range check. Typing "abc" and then cancelling therefore
        // shows no refusal, while closing any other way passes the value on to be checked.
        if (!*cancelled) taken(typed);
      });
  alert.performDismissActions = true;
  alert.setButton(QuorinAlertButtonStyle::singleIcon, {}, {creatorCancelIcon()},
                  [cancelled](QuorinAlertButton) { *cancelled = true; });
  alert.show();
  // Called once the alert is on screen, so the user can type right away.
  alert.startEditing();
  return alert;
}

} // namespace velmora
