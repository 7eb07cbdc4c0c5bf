#pragma once

// What the user sees when a content file they picked cannot be read as any kind of content: the
// importer's error text, a button that copies it (the clipboard changes only when asked) and a
// button that prepares a mail to support with the error and a description of the device.

#include "platform/services/mail_composer.h"
#include "platform/ui/view_controller.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace velmora {

/// Hears how far the prepared support mail got (the calling screen, as for any mail it sends).
using MailFinished = std::function<void(const platform::services::MailComposeOutcome&)>;

/// The alert's texts and the support mail, fixed so that tests and callers agree on them.
struct ImportProblemTexts {
  static constexpr const char* kTitle = "Invalid";
  static constexpr const char* kNoError = "No error information";
  static constexpr const char* kCopy = "Copy Error";
  static constexpr const char* kContact = "Contact Us";
  static constexpr const char* kMailSubject = "QuorinDM - Import File Issue";
  static constexpr const char* kNoMailTitle = "Oops";
  static constexpr const char* kNoMailMessage =
      "It looks like you do not have your email set up with your device!";

  /// The three paragraphs, then the error text as it stands.
  static std::string message(const std::string& error);
  /// The device description, the error and the question, as plain text.
  static std::string mailBody(const std::string& error);
};

/// Shows the alert over `presenter` (the top-most screen when it is gone). `mailFinished` hears
/// the outcome of the support mail; no mail is prepared once `presenter` has gone.
void presentImportProblemAlert(std::weak_ptr<platform::ui::ViewController> presenter,
                               MailFinished mailFinished, std::optional<std::string> error);

} // namespace velmora
