/*
 * Drives `MailComposer::present` with real files in a temporary folder and a recording handler in
 * place of the desktop's mail program. `compose` sends one message through, checks that the
 * completion ran once, and returns the outcome. Tests set the handler's flags beforehand, then
 * look at the outcome, the files on disk and the paths handed over. Files stay until the test
 * ends, so in a table of cases the names of later rows depend on the earlier ones.
 */
#include "platform/services/mail_composer.h"

#include <fstream>
#include <memory>
#include <sstream>
#include <vector>

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "platform/services/mail_handler.h"

namespace platform::services {
namespace {

class RecordingMailHandler final : public MailHandler {
public:
  bool available = true;
  bool accepts = true;
  std::vector<std::filesystem::path> opened;

  bool isAvailable() const override { return available; }
  bool open(const std::filesystem::path& messageFile) override {
    // Recorded before the answer is given, so a refused message can be told from one that was
    // never handed over.
    opened.push_back(messageFile);
    return accepts;
  }
};

// On Linux a text stream leaves "\r\n" as it is, which the check of the header lines depends on.
std::string textOfFile(const std::filesystem::path& file) {
  std::ifstream stream(file);
  std::ostringstream text;
  text << stream.rdbuf();
  return text.str();
}

class MailComposerTest : public ::testing::Test {
protected:
  MailComposeOutcome compose(const MailMessage& message, const std::filesystem::path& folder) {
    // The default outcome is `failed`, so without the count a completion that never ran would look
    // like a failed write.
    int calls = 0;
    MailComposeOutcome outcome;
    MailComposer(message, folder).present([&](const MailComposeOutcome& received) {
      ++calls;
      outcome = received;
    });
    EXPECT_EQ(calls, 1);
    return outcome;
  }

  QTemporaryDir data_;
  // Built from `data_`, so it must be declared after it. The folder is not created here: `present`
  // has to do that.
  std::filesystem::path folder_ = std::filesystem::path(data_.path().toStdString()) / "Mail";
  std::shared_ptr<RecordingMailHandler> handler_ = std::make_shared<RecordingMailHandler>();
  // Takes `handler_`, so it must come after it; the previous handler is back once the fixture is
  // gone.
  ScopedMailHandler scoped_{handler_};
  MailMessage message_{{"support@example.com"}, "QuorinDM - Import File Issue", "Body", {}};
};

TEST_F(MailComposerTest, WritesTheMessageAndHandsItOver) {
  const MailComposeOutcome outcome = compose(message_, folder_);
  EXPECT_EQ(outcome.result, MailComposeResult::sent);
  ASSERT_TRUE(outcome.messageFile);
  EXPECT_EQ(*outcome.messageFile, folder_ / "QuorinDM - Import File Issue.eml");
  EXPECT_EQ(handler_->opened, std::vector{*outcome.messageFile});
  const std::string eml = textOfFile(*outcome.messageFile);
  // `rfind` with position 0 matches only at the very start, which also fixes the order of the two
  // fields.
  EXPECT_EQ(eml.rfind("To: support@example.com\r\nSubject: QuorinDM - Import File Issue\r\n", 0), 0u);
}

TEST_F(MailComposerTest, ResultSaysHowFarTheHandOverGot) {
  struct Case {
    const char* name;
    bool available;
    bool accepts;
    MailComposeResult expected;
    std::size_t opened;
  };
  // The last row keeps `accepts` true to show that `isAvailable` alone is enough to stop the
  // hand-over.
  const std::vector<Case> cases{
      {"handler took it", true, true, MailComposeResult::sent, 1},
      {"handler refused", true, false, MailComposeResult::saved, 1},
      {"no handler", false, true, MailComposeResult::saved, 0},
  };
  for (const Case& c : cases) {
    handler_->available = c.available;
    handler_->accepts = c.accepts;
    // All rows share one handler, so paths from the row before would spoil the count.
    handler_->opened.clear();
    const MailComposeOutcome outcome = compose(message_, folder_);
    EXPECT_EQ(outcome.result, c.expected) << c.name;
    ASSERT_TRUE(outcome.messageFile) << c.name;
    EXPECT_TRUE(std::filesystem::exists(*outcome.messageFile)) << c.name;
    EXPECT_EQ(handler_->opened.size(), c.opened) << c.name;
  }
  EXPECT_EQ(MailComposer::canSendMail(), false); // the last case's handler
}

TEST_F(MailComposerTest, MessagesNeverReplaceEachOther) {
  const auto first = compose(message_, folder_).messageFile;
  const auto second = compose(message_, folder_).messageFile;
  ASSERT_TRUE(first && second);
  // The number goes before the extension, so the second file is still an ".eml".
  EXPECT_EQ(second->filename(), "QuorinDM - Import File Issue 2.eml");
  EXPECT_TRUE(std::filesystem::exists(*first));
}

TEST_F(MailComposerTest, FileNamesComeSafelyFromTheSubject) {
  struct Case {
    std::string subject;
    std::string fileName;
  };
  // The first row loses its slashes but keeps its dots, so it stays a single name inside the
  // folder. In the last one "é" lies across the 80-byte limit.
  const std::vector<Case> cases{
      {"../../etc/passwd", "....etcpasswd.eml"},
      {"", "Message.eml"},
      {"..", "Message 2.eml"}, // the line before took the plain name
      {"Line\r\nbreak", "Linebreak.eml"},
      {std::string(79, 'a') + "é and more", std::string(79, 'a') + ".eml"}, // no half character
  };
  for (const Case& c : cases) {
    MailMessage message = message_;
    message.subject = c.subject;
    const auto file = compose(message, folder_).messageFile;
    ASSERT_TRUE(file) << c.subject;
    EXPECT_EQ(file->parent_path(), folder_);
    EXPECT_EQ(file->filename().string(), c.fileName);
  }
}

TEST_F(MailComposerTest, UnwritableFolderFails) {
  // A plain file where a parent folder is needed stops the folder from being made for any user,
  // while permission bits would not stop root.
  std::ofstream(std::filesystem::path(data_.path().toStdString()) / "blocker") << "a file, not a folder";
  const MailComposeOutcome outcome =
      compose(message_, std::filesystem::path(data_.path().toStdString()) / "blocker" / "Mail");
  EXPECT_EQ(outcome.result, MailComposeResult::failed);
  EXPECT_FALSE(outcome.messageFile);
  EXPECT_FALSE(outcome.error.empty());
  EXPECT_TRUE(handler_->opened.empty());
}

} // namespace
} // namespace platform::services
