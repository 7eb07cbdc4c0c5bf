/*
 * Sets up and shows the short dialogs of the roll tables. Each public question starts from
 * `prompt`, adds its buttons and handlers, and ends with `showUsing`; the alert has to be complete
 * by then, as nothing is set on it afterwards. Answers arrive later through the callbacks, so
 * these functions return before the user has chosen.
 */
#include "app/ui/roll_tables/roll_table_prompts.h"

#include "framework/look/zi_vu_zeri.h"

namespace velmora::roll_table_prompts {

using quorin_alert::QuorinAlertButton;
using quorin_alert::QuorinAlertButtonStyle;
using quorin_alert::QuorinAlertShape;
using quorin_alert::QuorinAlertTheme;
using quorin_alert::QuorinAlertType;

// The caller gets a bare pointer that nothing here deletes, so an alert made with this should go
// on to be shown.
QuorinAlert* prompt(const std::string& title, const std::string& subtitle, QuorinAlertType type) {
  // The form without a preset text: only it reports presses in a button list to the alert.
  return new QuorinAlert(title, subtitle, type, QuorinAlertShape::square, QuorinAlertTheme::light,
                         std::nullopt);
}

void closeIconOnly(QuorinAlert& alert) {
  alert.setButton(QuorinAlertButtonStyle::singleIcon, {}, {quorin::ZiVUzeri(quorin::ZiVUzeri::cancel).icon()},
                  {});
}

void showMessage(platform::ui::ViewController* parent, const std::string& title,
                 const std::string& subtitle) {
  QuorinAlert* message = prompt(title, subtitle, QuorinAlertType::message);
  closeIconOnly(*message);
  message->showUsing(parent);
}

void askYesNo(platform::ui::ViewController* parent, const std::string& title, const std::string& subtitle,
              std::function<void()> onYes) {
  QuorinAlert* question = prompt(title, subtitle, QuorinAlertType::message);
  question->setButton(QuorinAlertButtonStyle::doubleText, {"No", "Yes"}, {},
                      [onYes = std::move(onYes)](QuorinAlertButton button) {
                        // Only the right-hand button, "Yes", runs the callback; "No" gives the
                        // caller no signal.
                        if (button == QuorinAlertButton::doubleTextRight && onYes) onYes();
                      });
  question->showUsing(parent);
}

void chooseRow(platform::ui::ViewController* parent, const std::string& title, const std::string& subtitle,
               const std::vector<std::string>& rows, std::function<void(std::int64_t)> chosen) {
  QuorinAlert* list = prompt(title, subtitle, QuorinAlertType::buttonList);
  list->setButtonList(rows, std::nullopt);
  list->setButtonList(
      QuorinAlert::NumCompletion([chosen = std::move(chosen)](std::optional<std::int64_t> row) {
        // Without a row the callback stays silent, so a caller must not wait for it to learn that
        // the list was closed.
        if (row && chosen) chosen(*row);
      }));
  closeIconOnly(*list);
  list->showUsing(parent);
}

} // namespace velmora::roll_table_prompts
