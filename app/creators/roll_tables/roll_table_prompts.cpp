/*
 * Builds alerts, gives them their buttons and hands them over to QuorinAlert::present above the
 * given parent. Callbacks move into the alert's handler and run when a matching press arrives; an
 * empty callback is accepted and skipped. The message and the list share closeIconOnly, while the
 * question sets two text buttons instead.
 */
#include "app/creators/roll_tables/roll_table_prompts.h"

#include "framework/look/zi_vu_zeri.h"

namespace velmora::roll_table_prompts {

using quorin_alert::QuorinAlertButton;
using quorin_alert::QuorinAlertButtonStyle;

void closeIconOnly(QuorinAlert& alert) {
  alert.setButton(QuorinAlertButtonStyle::singleIcon, {}, {quorin::ZiVUzeri(quorin::ZiVUzeri::cancel).icon()},
                  {});
}

void showMessage(platform::ui::ViewController* parent, const std::string& title,
                 const std::string& subtitle) {
  auto message = QuorinAlert::message(title, subtitle);
  closeIconOnly(*message);
  QuorinAlert::present(std::move(message), parent);
}

void askYesNo(platform::ui::ViewController* parent, const std::string& title, const std::string& subtitle,
              std::function<void()> onYes) {
  auto question = QuorinAlert::message(title, subtitle);
  question->setButton(QuorinAlertButtonStyle::doubleText, {"No", "Yes"}, {},
                      [onYes = std::move(onYes)](QuorinAlertButton button) {
                        // The handler hears both buttons, so "No" passes through without effect.
                        if (button == QuorinAlertButton::doubleTextRight && onYes) onYes();
                      });
  QuorinAlert::present(std::move(question), parent);
}

void chooseRow(platform::ui::ViewController* parent, const std::string& title, const std::string& subtitle,
               const std::vector<std::string>& rows, std::function<void(std::int64_t)> chosen) {
  auto list = QuorinAlert::choice(title, subtitle);
  list->setButtonList(rows, std::nullopt);
  list->setButtonList(
      QuorinAlert::NumCompletion([chosen = std::move(chosen)](std::optional<std::int64_t> row) {
        // A press may come without a row, in which case nothing is chosen. Rows count from 0 in
        // the order given.
        if (row && chosen) chosen(*row);
      }));
  closeIconOnly(*list);
  QuorinAlert::present(std::move(list), parent);
}

} // namespace velmora::roll_table_prompts
