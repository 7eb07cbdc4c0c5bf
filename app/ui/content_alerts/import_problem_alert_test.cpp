/*
 * Drives the import alert through its buttons and watches three outside effects: the clipboard,
 * the files handed to a recording mail handler and the outcomes reported to the caller. The
 * fixture opens the alert over a live or an already expired presenter, and each test then taps a
 * button and checks what is visible. Together the tests cover copying, contacting with mail
 * available or missing, and closing.
 */
#include "app/ui/content_alerts/import_problem_alert.h"

#include "alert/quorin_alert.h"
#include "alert/testing/alert_screen_test_fixture.h"
#include "platform/services/mail_handler.h"
#include "platform/services/pasteboard.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace velmora {
namespace {

using platform::services::MailComposeOutcome;
using platform::services::MailComposeResult;
using platform::services::Pasteboard;
using quorin_alert::QuorinAlert;
using quorin_alert::QuorinAlertButton;

// A desktop whose mail program is there or missing; it records what it was handed.
class RecordingMailHandler : public platform::services::MailHandler {
public:
  // The availability is fixed for the handler's life and decides which branch a contact press
  // takes.
  explicit RecordingMailHandler(bool available) : available_(available) {}
  bool isAvailable() const override { return available_; }
  // Reports success without starting a program, so the test can go on to expect a sent outcome.
  bool open(const std::filesystem::path& file) override {
    opened.push_back(file);
    return true;
  }
  std::vector<std::filesystem::path> opened;

private:
  bool available_;
};

class ImportProblemAlertTest : public quorin_alert::testing::AlertScreenTest {
protected:
  // Weak, as the alert expects; it stays valid while the fixture's root controller lives.
  std::weak_ptr<platform::ui::ViewController> presenter() { return root().weak_from_this(); }

  // Shows the alert and returns the visible one, collecting each mail outcome in `outcomes`. The
  // reference does not own the alert, so it must not be used after a tap that closes it.
  QuorinAlert& open(std::optional<std::string> error, std::weak_ptr<platform::ui::ViewController> on) {
    presentImportProblemAlert(
        std::move(on), [this](const MailComposeOutcome& outcome) { outcomes.push_back(outcome); },
        std::move(error));
    settle();
    auto* alert = findVisible<QuorinAlert>();
    EXPECT_NE(alert, nullptr);
    return *alert;
  }

  // The whole text of the first file in the mail folder, or an empty string when the folder is
  // missing or has no entries. Directory order is unspecified, so the result is definite only when
  // one file is there.
  std::string mailText() const {
    const auto folder = platform::services::MailComposer::defaultFolder();
    if (!std::filesystem::exists(folder)) return {};
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
      std::ifstream in(entry.path());
      return {std::istreambuf_iterator<char>(in), {}};
    }
    return {};
  }

  std::vector<MailComposeOutcome> outcomes;
};

TEST_F(ImportProblemAlertTest, ShowsTheErrorAndCopiesItOnlyWhenAsked) {
  // The first error mixes quotes, a bare line feed and a carriage return pair, so a change to its
  // line ends or escaping would show up in the message or on the clipboard. The second case has no
  // error and expects the fallback text.
  const struct {
    std::optional<std::string> error;
    std::string shown;
  } cases[] = {
      {"Unknown key \"spels\"\nat line 3\r\nof the file", "Unknown key \"spels\"\nat line 3\r\nof the file"},
      {std::nullopt, "No error information"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shown);
    // A marker put there before the alert opens: if merely showing the alert wrote to the
    // clipboard, the marker would be gone at the check before the tap.
    Pasteboard::general().setString("what the user copied");
    QuorinAlert& alert = open(c.error, presenter());
    EXPECT_TRUE(shows("Invalid"));
    EXPECT_EQ(alert.getStringResult(), std::nullopt);
    const std::string message = ImportProblemTexts::message(c.shown);
    EXPECT_TRUE(message.ends_with("\r\n\r\n" + c.shown));
    EXPECT_TRUE(message.starts_with("This file is not correctly formatted to import into Velmora. \r\n\r\n"
                                    "Please check that your device is on the latest available version of the "
                                    "app. \r\n\r\n"));
    EXPECT_TRUE(shows(message));
    EXPECT_EQ(Pasteboard::general().string(), "what the user copied");
    if (!c.error) snapshot("no-error");

    tapButton(&alert, QuorinAlertButton::doubleTextRightIconLeftText);
    EXPECT_EQ(Pasteboard::general().string(), c.shown);
    EXPECT_TRUE(shows("Invalid")) << "copying keeps the alert open";
    // Closing at the end of each round also clears the screen for the next case, which looks for a
    // visible alert again.
    tapButton(&alert, QuorinAlertButton::doubleTextRightIconIcon);
    EXPECT_FALSE(shows("Invalid"));
  }
}

TEST_F(ImportProblemAlertTest, ContactPreparesTheSupportMailWithTheErrorUnchanged) {
  // Kept in a shared pointer so the test can read what was opened after the contact press has run.
  const auto handler = std::make_shared<RecordingMailHandler>(true);
  const platform::services::ScopedMailHandler scoped(handler);
  const std::string error = "line one\r\nline two";
  tapButton(&open(error, presenter()), QuorinAlertButton::doubleTextRightIconRightText);

  EXPECT_FALSE(shows("Invalid"));
  // One press must hand over exactly one file and report exactly one outcome; a repeated callback
  // would fail here.
  ASSERT_EQ(handler->opened.size(), 1U);
  ASSERT_EQ(outcomes.size(), 1U);
  EXPECT_EQ(outcomes.front().result, MailComposeResult::sent);
  const std::string eml = mailText();
  EXPECT_NE(eml.find("Subject: QuorinDM - Import File Issue"), std::string::npos) << eml;
  EXPECT_NE(eml.find("support@velmoradm.app"), std::string::npos) << eml;
  // The body is checked on the text builder and not in the mail file, so the check does not depend
  // on how the file encodes its text.
  const std::string body = ImportProblemTexts::mailBody(error);
  EXPECT_TRUE(body.starts_with("Device : ")) << body;
  EXPECT_TRUE(body.ends_with("\r\nline one\r\nline two\r\n\r\nHow can we help?")) << body;
  EXPECT_FALSE(shows("Oops"));
}

TEST_F(ImportProblemAlertTest, TheIconOnlyClosesAndNoMailProgramSaysOopsEvenWithThePresenterGone) {
  const auto handler = std::make_shared<RecordingMailHandler>(false);
  const platform::services::ScopedMailHandler scoped(handler);
  tapButton(&open("bad", presenter()), QuorinAlertButton::doubleTextRightIconIcon);
  EXPECT_FALSE(shows("Invalid"));
  // The notice must be absent here, so that its appearance below can come only from the contact
  // press.
  EXPECT_FALSE(shows("Oops"));

  // An empty weak pointer counts as expired, which stands for a screen that has gone. With no mail
  // program the notice must still appear.
  tapButton(&open("bad", std::weak_ptr<platform::ui::ViewController>()),
            QuorinAlertButton::doubleTextRightIconRightText);
  EXPECT_TRUE(shows("Oops"));
  EXPECT_TRUE(shows(ImportProblemTexts::kNoMailMessage));
  snapshot("no-mail");
  EXPECT_TRUE(handler->opened.empty());
  EXPECT_TRUE(outcomes.empty());
}

TEST_F(ImportProblemAlertTest, NoMailIsPreparedOnceThePresenterHasGone) {
  const auto handler = std::make_shared<RecordingMailHandler>(true);
  const platform::services::ScopedMailHandler scoped(handler);
  // Mail is available here, so the contact step passes its first check and stops at the expired
  // presenter: no file, no outcome and no notice.
  tapButton(&open("bad", std::weak_ptr<platform::ui::ViewController>()),
            QuorinAlertButton::doubleTextRightIconRightText);
  EXPECT_TRUE(handler->opened.empty());
  EXPECT_TRUE(outcomes.empty());
  EXPECT_FALSE(shows("Oops"));
}

} // namespace
} // namespace velmora
