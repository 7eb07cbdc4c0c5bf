#pragma once

// The alerts of the creators and their page wrappers, in one place: a message that only informs
// (one cancel icon), a question of two text buttons, and a text prompt. Each goes over the
// top-most screen, starting from `presenter` (none: the key window's), and is shown at once.

#include "alert/quorin_alert.h"
#include "alert/quorin_alert_button.h"
#include "alert/quorin_alert_type.h"
#include "app/ui/number_entry.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace platform::ui {
class ViewController;
}

namespace velmora {

/// "title" / "message" with one cancel icon that only closes.
quorin_alert::QuorinAlert& informCreator(platform::ui::ViewController* presenter, const std::string& title,
                                         const std::string& message);

/// A question with the text buttons `left` and `right`; `answer` hears the button pressed.
quorin_alert::QuorinAlert& askCreator(platform::ui::ViewController* presenter, const std::string& title,
                                      const std::string& message, const std::string& left,
                                      const std::string& right,
                                      std::function<void(quorin_alert::QuorinAlertButton)> answer);

/// A text prompt preset with `text`. `entered` hears the text once, when the alert closes by
/// anything but its cancel icon, which leaves everything as it was.
quorin_alert::QuorinAlert&
promptCreator(platform::ui::ViewController* presenter, const std::string& title, const std::string& message,
              const std::string& text, std::function<void(const std::string&)> entered,
              quorin_alert::QuorinAlertType type = quorin_alert::QuorinAlertType::textfield);

/// A whole-number prompt preset with `number` (none: empty). `entered` hears the number, none for
/// an empty field, once, when the alert closes by anything but its cancel icon; text that is no
/// whole number, or a number outside `range`, is refused with a message and `entered` hears nothing.
quorin_alert::QuorinAlert& promptCreatorNumber(platform::ui::ViewController* presenter,
                                               const std::string& title, const std::string& message,
                                               std::optional<std::int64_t> number, WholeNumberRange range,
                                               std::function<void(std::optional<std::int64_t>)> entered);

} // namespace velmora
