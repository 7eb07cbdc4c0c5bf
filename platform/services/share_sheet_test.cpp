/*
 * Runs the share sheet on real files in two temporary folders, with scripted dialogs standing in
 * for the standard ones. The fixture writes the source file and points the scripted folder answer
 * at the target folder. A test then changes an answer or a file, calls `share`, and checks the
 * result, the files on disk and what the dialogs were asked.
 */
#include "platform/services/share_sheet.h"

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "platform/foundation/log.h"
#include "platform/services/testing/scripted_file_dialogs.h"

namespace platform::services {
namespace {

std::string contentOf(const std::filesystem::path& file) {
  std::ifstream stream(file);
  std::ostringstream text;
  text << stream.rdbuf();
  return text.str();
}

class ShareSheetTest : public ::testing::Test {
protected:
  ShareSheetTest() : dialogs_(std::make_shared<testing::ScriptedFileDialogs>()), scoped_(dialogs_) {
    source_ = std::filesystem::path(sourceFolder_.path().toStdString()) / "Campaign.quorin";
    // The unnamed stream closes at the end of this statement, so the content is on disk before a
    // test copies it.
    std::ofstream(source_) << "{\"campaign\":1}";
    target_ = targetFolder_.path().toStdString();
    dialogs_->folderAnswer = target_;
  }

  // Presents the sheet and checks that the completion came exactly once.
  ShareResult share(const std::filesystem::path& file) {
    int calls = 0;
    ShareResult result;
    // Capturing the locals by reference works because `present` calls the completion before it
    // returns.
    ShareSheet(file).present([&](const ShareResult& received) {
      ++calls;
      result = received;
    });
    EXPECT_EQ(calls, 1);
    return result;
  }

  // The order matters: `scoped_` is built from `dialogs_`, so it comes after it, and it ends
  // first, while the dialogs and folders still exist.
  QTemporaryDir sourceFolder_;
  QTemporaryDir targetFolder_;
  std::filesystem::path source_;
  std::filesystem::path target_;
  std::shared_ptr<testing::ScriptedFileDialogs> dialogs_;
  ScopedFileDialogs scoped_;
};

TEST_F(ShareSheetTest, SavesACopyWhereTheSaveDialogSaysThenOffersItsFolder) {
  const ShareResult result = share(source_);
  ASSERT_TRUE(result.completed);
  EXPECT_EQ(result.savedCopy, target_ / "Campaign.quorin");
  EXPECT_EQ(contentOf(target_ / "Campaign.quorin"), "{\"campaign\":1}");
  EXPECT_TRUE(std::filesystem::exists(source_)); // the original stays; deleting it is the caller's choice
  ASSERT_EQ(dialogs_->saveRequests.size(), 1U);
  EXPECT_EQ(dialogs_->saveRequests.front().title, ShareSheet::kTitle);
  // The file's name filled in, in a folder that is there.
  EXPECT_EQ(dialogs_->saveRequests.front().suggested.filename(), "Campaign.quorin");
  EXPECT_TRUE(std::filesystem::is_directory(dialogs_->saveRequests.front().suggested.parent_path()));
  EXPECT_EQ(dialogs_->showInFolderOffers, std::vector<std::filesystem::path>{target_ / "Campaign.quorin"});
}

// The dialog asked before replacing; the user agreed, so the older file gives way.
TEST_F(ShareSheetTest, ReplacesAFileTheUserAgreedToReplace) {
  std::ofstream(target_ / "Campaign.quorin") << "older";
  // A full path stands for the user agreeing to replace; with the folder answer alone, a name in
  // use would lead to "Campaign 2.quorin".
  dialogs_->saveAnswer = target_ / "Campaign.quorin";
  const ShareResult result = share(source_);
  ASSERT_TRUE(result.completed);
  EXPECT_EQ(result.savedCopy, target_ / "Campaign.quorin");
  EXPECT_EQ(contentOf(target_ / "Campaign.quorin"), "{\"campaign\":1}");
}

TEST_F(ShareSheetTest, SavingOntoTheFileItselfKeepsIt) {
  // Source and target are now one file, so no copy is tried; trying one would fail and report the
  // share as not completed.
  dialogs_->saveAnswer = source_;
  const ShareResult result = share(source_);
  ASSERT_TRUE(result.completed);
  EXPECT_EQ(result.savedCopy, source_);
  EXPECT_EQ(contentOf(source_), "{\"campaign\":1}");
}

TEST_F(ShareSheetTest, AUserWhoKeepsTheOlderFileSavesUnderTheNextName) {
  std::ofstream(target_ / "Campaign.quorin") << "older";
  // The number comes from the dialogs, not the sheet, which copies to whatever path it is given.
  const ShareResult result = share(source_);
  ASSERT_TRUE(result.completed);
  EXPECT_EQ(result.savedCopy, target_ / "Campaign 2.quorin");
  EXPECT_EQ(contentOf(target_ / "Campaign.quorin"), "older");
  EXPECT_EQ(contentOf(target_ / "Campaign 2.quorin"), "{\"campaign\":1}");
}

TEST_F(ShareSheetTest, UnfinishedSharesReportNotCompleted) {
  struct Case {
    const char* name;
    bool cancel;
    bool missingSource;
    bool missingTarget;
  };
  const Case cases[] = {
      {"cancelled dialog", true, false, false},
      {"missing file", false, true, false},
      {"folder gone", false, false, true},
  };
  for (const Case& c : cases) {
    // No folder answer plays the cancel; a folder that was never made lets the dialog answer but
    // makes the copy fail.
    dialogs_->folderAnswer =
        c.cancel ? std::nullopt : std::optional(c.missingTarget ? target_ / "gone" : target_);
    // A new capture for each case, so lines logged by an earlier one cannot count here.
    foundation::LogCapture log;
    const ShareResult result = share(c.missingSource ? source_.parent_path() / "absent.quorin" : source_);
    EXPECT_FALSE(result.completed) << c.name;
    EXPECT_FALSE(result.savedCopy) << c.name;
    EXPECT_EQ(log.lines().empty(), c.cancel) << c.name; // failures are logged, a cancel is not
  }
  EXPECT_TRUE(std::filesystem::is_empty(target_));
  EXPECT_TRUE(dialogs_->showInFolderOffers.empty()); // only a saved copy is offered
}

TEST_F(ShareSheetTest, MissingFileAsksNothing) {
  share(source_.parent_path() / "absent.quorin");
  // The source is checked before the dialog opens, so nobody picks a place for a file that cannot
  // be copied.
  EXPECT_TRUE(dialogs_->saveRequests.empty());
}

} // namespace
} // namespace platform::services
