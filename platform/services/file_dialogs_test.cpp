// The desktop's file dialogs open in the folder they are asked for, with no name typed for a pick
// and the file's name for a save; the folder a dialog is asked for is one that is there.

#include "platform/services/file_dialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "platform/foundation/user_defaults.h"

namespace platform::services {
namespace {

namespace fs = std::filesystem;

// What the dialog shows as it opens: its folder and the name in its name field.
struct DialogShown {
  fs::path folder;
  std::string name;
};

// Reads the next file dialog as it opens, then closes it as a user who cancels.
std::optional<DialogShown>& readNextDialog() {
  static std::optional<DialogShown> shown;
  shown.reset();
  QTimer::singleShot(0, [] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (dialog == nullptr) return;
    const auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
    shown = DialogShown{fs::path(dialog->directory().absolutePath().toStdString()),
                        name != nullptr ? name->text().toStdString() : std::string()};
    dialog->reject();
  });
  return shown;
}

// A home folder of the test's own, with or without a documents folder in it.
class FileDialogsTest : public ::testing::Test {
protected:
  FileDialogsTest() : home_(folder_.path().toStdString()) {
    for (const char* name : {"HOME", "XDG_CONFIG_HOME"})
      if (const char* value = std::getenv(name)) kept_[name] = value;
    setenv("HOME", home_.c_str(), 1);
    setenv("XDG_CONFIG_HOME", (home_ / ".config").c_str(), 1);
  }
  ~FileDialogsTest() override {
    for (const char* name : {"HOME", "XDG_CONFIG_HOME"}) {
      if (kept_.contains(name))
        setenv(name, kept_[name].c_str(), 1);
      else
        unsetenv(name);
    }
  }

  QTemporaryDir folder_;
  fs::path home_;
  std::map<std::string, std::string> kept_;
  foundation::ScopedUserDefaults defaults_;
  DesktopFileDialogs dialogs_;
};

TEST_F(FileDialogsTest, APickOpensInItsFolderWithNoNameAndASaveOffersTheName) {
  const fs::path folder = home_ / "Maps";
  fs::create_directories(folder);
  std::optional<DialogShown>& picked = readNextDialog();
  EXPECT_TRUE(dialogs_.chooseFiles("Choose a File", {"Pictures (*.png)"}, false, folder).empty());
  ASSERT_TRUE(picked);
  EXPECT_EQ(picked->folder, folder);
  EXPECT_EQ(picked->name, "");

  std::optional<DialogShown>& saved = readNextDialog();
  EXPECT_FALSE(dialogs_.chooseSaveFile("Save a Copy", folder / "Gloomfang.quorin"));
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->folder, folder);
  EXPECT_EQ(saved->name, "Gloomfang.quorin");
}

TEST_F(FileDialogsTest, ADialogOpensWhereItsLastFileWasElseInTheDocumentsOrTheHomeFolder) {
  EXPECT_EQ(dialogFolder("saved"), home_) << "no documents folder: the home folder";
  const fs::path documents = home_ / "Documents";
  fs::create_directories(documents);
  EXPECT_EQ(dialogFolder("saved"), documents);

  const fs::path elsewhere = home_ / "Exports";
  fs::create_directories(elsewhere);
  rememberDialogFolder("saved", elsewhere / "Gloomfang.quorin");
  EXPECT_EQ(dialogFolder("saved"), elsewhere);
  EXPECT_EQ(dialogFolder("picked"), documents) << "each purpose keeps its own folder";

  fs::remove_all(elsewhere);
  EXPECT_EQ(dialogFolder("saved"), documents) << "a folder that is gone is not opened";
}

} // namespace
} // namespace platform::services
