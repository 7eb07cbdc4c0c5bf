#pragma once

// The mail composer on the desktop: the prepared message is written as an ".eml" file in the
// program's mail folder and handed to the desktop's mail program, where the user edits and sends
// it. What happens there is not seen by the program, so the result says how far the hand-over got.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "platform/services/mail_message.h"

namespace platform::services {

enum class MailComposeResult : std::uint8_t {
  cancelled, ///< never given here: a message is withdrawn in the mail program, out of sight
  saved,     ///< written, but no mail program took it; the file stays in the mail folder
  sent,      ///< written and handed to the mail program
  failed,    ///< the message could not be written
};

struct MailComposeOutcome {
  MailComposeResult result = MailComposeResult::failed;
  std::optional<std::filesystem::path> messageFile; ///< the written ".eml", unless failed
  std::string error;                                ///< why it failed
};

class MailComposer {
public:
  /// "Mail" in the program's data folder.
  static std::filesystem::path defaultFolder();
  /// Whether a message can be handed to a mail program on this desktop.
  static bool canSendMail();

  explicit MailComposer(MailMessage message, std::filesystem::path folder = defaultFolder())
      : message_(std::move(message)), folder_(std::move(folder)) {}

  const MailMessage& message() const { return message_; }

  /// Writes the message (named after its subject, never replacing another file) and opens it with
  /// `MailHandler::standard()`. The completion is called exactly once.
  void present(const std::function<void(const MailComposeOutcome&)>& completion) const;

private:
  MailMessage message_;
  std::filesystem::path folder_;
};

} // namespace platform::services
