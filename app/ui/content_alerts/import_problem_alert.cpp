/*
 * Builds the alert for an unreadable import file and handles its three presses: copy, contact and
 * close. A contact press closes the alert and, on a later turn of the main queue, leads to a
 * prepared mail or to a notice that no mail is set up. The same error text, or its fallback, goes
 * into the message, the clipboard and the mail.
 */
#include "app/ui/content_alerts/import_problem_alert.h"

#include "alert/quorin_alert.h"
#include "app/ui/device_model_name.h"
#include "app/ui/support_mail.h"
#include "framework/look/zi_vu_zeri.h"
#include "platform/services/main_queue.h"
#include "platform/services/pasteboard.h"

#include <utility>

namespace velmora {

using quorin_alert::QuorinAlert;
using quorin_alert::QuorinAlertButton;
using quorin_alert::QuorinAlertButtonStyle;

namespace {

constexpr const char* kImportProblemBreak = "\r\n\r\n";

// Runs after the import alert has been dismissed. The mail check comes before the check for the
// presenter, so the notice about missing mail appears even when the screen that asked is gone.
void contactSupport(const std::weak_ptr<platform::ui::ViewController>& presenter,
                    const MailFinished& mailFinished, const std::string& error) {
  if (!platform::services::MailComposer::canSendMail()) {
    QuorinAlert::present(
        QuorinAlert::message(ImportProblemTexts::kNoMailTitle, ImportProblemTexts::kNoMailMessage),
        presenter.lock().get());
    return;
  }
  // The composer belongs to the screen that asked; with that screen gone nobody would hear of it.
  if (presenter.expired()) return;
  const platform::services::MailComposer composer(
      {{kSupportAddress}, ImportProblemTexts::kMailSubject, ImportProblemTexts::mailBody(error), {}});
  composer.present([mailFinished](const platform::services::MailComposeOutcome& outcome) {
    // An empty std::function throws when called, so a caller may pass none.
    if (mailFinished) mailFinished(outcome);
  });
}

} // namespace

std::string ImportProblemTexts::message(const std::string& error) {
  return std::string("This file is not correctly formatted to import into Velmora. ") + kImportProblemBreak +
         "Please check that your device is on the latest available version of the app. " +
         kImportProblemBreak + "The error for this import file can be seen below; " + kCopy +
         " puts it on your clipboard. Send this error and your file to our support email and we will help "
         "figure out why it's not working properly!" +
         kImportProblemBreak + error;
}

std::string ImportProblemTexts::mailBody(const std::string& error) {
  return deviceDescriptionText() + "\r\n" + error + kImportProblemBreak + "How can we help?";
}

void presentImportProblemAlert(std::weak_ptr<platform::ui::ViewController> presenter,
                               MailFinished mailFinished, std::optional<std::string> error) {
  // Settled once here, so a missing error reads the same wherever the text is used.
  const std::string text = error.value_or(ImportProblemTexts::kNoError);
  auto alert = QuorinAlert::message(ImportProblemTexts::kTitle, ImportProblemTexts::message(text));
  // Copying keeps the alert open, so the user can still contact support; the other two close it.
  alert->dismissOnButtonPressed = false;
  // Taken before the alert is moved away below. The handler is stored in the alert itself, so it
  // holds a pointer that does not own it and turns null when the alert is destroyed.
  QPointer<QuorinAlert> shown = alert.get();
  alert->setButton(
      QuorinAlertButtonStyle::doubleTextRightIcon, {ImportProblemTexts::kCopy, ImportProblemTexts::kContact},
      {quorin::ZiVUzeri(quorin::ZiVUzeri::cancel).icon()},
      [shown, presenter, mailFinished = std::move(mailFinished), text](QuorinAlertButton pressed) {
        if (pressed == QuorinAlertButton::doubleTextRightIconLeftText) {
          platform::services::Pasteboard::general().setString(text);
          return;
        }
        if (shown) shown->dismiss();
        if (pressed != QuorinAlertButton::doubleTextRightIconRightText) return;
        // The captures are copies, so the text and the callback outlive the alert that was just
        // dismissed.
        platform::services::MainQueue::main().async(
            [presenter, mailFinished, text] { contactSupport(presenter, mailFinished, text); });
      });
  QuorinAlert::present(std::move(alert), presenter.lock().get());
}

} // namespace velmora
