/*
 * Builds and presents the alerts behind each prompt and hands the user's answer to the caller's
 * callback. Each function sets its alert up completely before moving it into present, which takes
 * ownership. The callbacks are moved into the alert's handlers, so whatever they capture has to
 * stay valid until the prompt is answered.
 */
#include "app/campaigns/encounters/encounter_prompts.h"

#include "framework/look/zi_vu_zeri.h"
#include "platform/foundation/log.h"
#include "platform/services/main_queue.h"

#include <memory>
#include <vector>

namespace velmora::encounter_prompts {

namespace {

using quorin_alert::QuorinAlert;
using quorin_alert::QuorinAlertButton;
using quorin_alert::QuorinAlertButtonStyle;
using quorin_alert::QuorinAlertShape;
using quorin_alert::QuorinAlertTheme;
using quorin_alert::QuorinAlertType;

// The highest count on offer. The picker has 21 rows, because 0 is one of them.
constexpr std::int64_t kMostOfAMonster = 20;

} // namespace

void setCloseIcon(QuorinAlert& alert) {
  alert.setButton(QuorinAlertButtonStyle::singleIcon, {},
                  {quorin::ZiVUzeri(quorin::ZiVUzeri::cancel).icon()});
}

void message(const std::string& title, const std::string& text) {
  auto alert = QuorinAlert::message(title, text);
  setCloseIcon(*alert);
  QuorinAlert::present(std::move(alert));
}

void confirm(const std::string& title, const std::string& text, std::function<void()> yes) {
  auto alert = QuorinAlert::message(title, text);
  alert->setButton(QuorinAlertButtonStyle::doubleText, {"No", "Yes"}, {},
                   [yes = std::move(yes)](QuorinAlertButton button) {
                     // Every button value other than the right one is treated as "No", so the
                     // caller is not told about a refusal.
                     if (button != QuorinAlertButton::doubleTextRight) return;
                     platform::foundation::log("right");
                     yes();
                   });
  QuorinAlert::present(std::move(alert));
}

void text(const std::string& title, const std::string& subtitle, const std::string& preset,
          std::function<void(std::optional<std::string>)> answer) {
  auto alert = QuorinAlert::question(title, subtitle, QuorinAlertType::textfield);
  // setTextfield is overloaded: an optional string sets the preset text, while the function below
  // sets the handler for the typed text.
  alert->setTextfield(std::optional<std::string>(preset));
  alert->setTextfield([answer = std::move(answer)](std::optional<std::string> typed) {
    platform::foundation::log("new : " + typed.value_or("nil"));
    answer(std::move(typed));
  });
  setCloseIcon(*alert);
  alert->performDismissActions = true;
  // Editing starts on what present returns, since the local pointer is empty after the move.
  QuorinAlert::present(std::move(alert)).startEditing();
}

// Shows a picker with one column and reports the chosen row.
void quantity(std::int64_t current, std::function<void(std::int64_t)> answer) {
  auto alert = std::make_unique<QuorinAlert>(
      "Quantity", "How many of this monster would you like to be in your encounter?",
      [answer = std::move(answer)](const std::vector<std::int64_t>& rows) {
        // The answer and the rows are copied into a task on the main queue, so the caller's code
        // runs after the picker's own handler has returned.
        platform::services::MainQueue::main().async([answer, rows] {
          // One column gives one number. Any other size is logged and the answer is not called,
          // which also keeps front() away from an empty vector.
          if (rows.size() != 1) return platform::foundation::log("bad result data");
          answer(rows.front());
        });
      },
      QuorinAlertType::picker, QuorinAlertShape::square, QuorinAlertTheme::light, std::nullopt);
  alert->performDismissActions = true;
  std::vector<std::string> counts;
  // Counting from 0 makes a row's index equal to its count, so the index the picker reports needs
  // no conversion. The opening row relies on this too: a current count of 35 is clamped to 20 and
  // opens on row 20, and -2 opens on row 0.
  for (std::int64_t count = 0; count <= kMostOfAMonster; ++count)
    counts.push_back(std::to_string(count));
  alert->setPicker(std::vector<std::vector<std::string>>{counts}, std::nullopt);
  setCloseIcon(*alert);
  alert->dismissOnButtonPressed = true;
  // A count past the picker's rows opens on its last row.
  alert->setPicker(std::vector<std::int64_t>{std::clamp<std::int64_t>(current, 0, kMostOfAMonster)});
  QuorinAlert::present(std::move(alert));
}

} // namespace velmora::encounter_prompts
