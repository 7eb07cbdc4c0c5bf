// A content file handed to the running program, as the file manager, the command line or a second
// start hand it over: the home screen comes to the front and opens the import menu with the file,
// which the menu reads, or says why an address names no file here.

#include "app/shell/incoming_file.h"

#include "alert/quorin_alert.h"
#include "app/content-codec/testing/committed_file.h"
#include "app/shell/dnd_patch_notes.h"
#include "app/shell/main_table_vc.h"
#include "app/shell/settings_vc.h"
#include "app/shell/shell_scenes.h"
#include "app/shell/shell_storyboard.h"
#include "app/store/testing/scoped_store.h"
#include "app/ui/dnd_segue.h"
#include "app/ui/import_menu_receiver.h"
#include "app/universal/settings/settings_key.h"
#include "framework/ui/cards/quorin_card_alert.h"
#include "platform/foundation/log.h"
#include "platform/ui/bundle.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/storyboard.h"
#include "platform/ui/testing/screen_test_fixture.h"

#include <QPointer>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace velmora {
namespace {

namespace fs = std::filesystem;
using record::testing::committedPath;
using record::testing::contentsOf;

// Stands for the import menu, which belongs to another feature: it keeps what it was handed.
class ReceivingImportMenu : public platform::ui::ViewController, public ImportMenuReceiver {
public:
  void receive(ImportMenuOpening opening) override { received.push_back(std::move(opening)); }
  void setAside() override { ++setAsideCount; }
  std::vector<ImportMenuOpening> received;
  int setAsideCount = 0;
};

constexpr platform::ui::SceneId<ReceivingImportMenu> kImportMenu{"quorinImportMenuVC"};

class IncomingFileTest : public platform::ui::testing::ScreenTest {
protected:
  IncomingFileTest()
      : storyboard_(platform::ui::Bundle::registerBundle("test.incoming")
                        .addStoryboard(std::make_unique<platform::ui::Storyboard>("Main"))) {
    addShellScenes(storyboard_);
    storyboard_.addScene(kImportMenu, [] { return std::make_shared<ReceivingImportMenu>(); });
    storyboard_.addSegue(platform::ui::SegueDefinition::presentModally(
        scene::campaign, segue::toImportMenuFromMain, kImportMenu,
        platform::ui::ModalPresentationStyle::pageSheet));
    saveSetting(SettingsKey::patchCount, static_cast<std::int64_t>(DnDPatchNotes::allCases().size()));
    navigation_ = storyboard_.instantiate(scene::main);
    home_ = storyboard_.instantiate(scene::campaign);
    navigation_->setViewControllers({home_}, false);
    window().setRootViewController(navigation_);
    settle();
  }

  // A file of the test's folder with `bytes`, as the address the program is handed.
  std::string fileWith(const std::string& name, const std::string& bytes) {
    const fs::path path = fs::path(folder_.path().toStdString()) / name;
    std::ofstream(path, std::ios::binary) << bytes;
    return platform::services::fileUrlForArgument(path.string(), "/").value_or("");
  }

  static std::string monsterFile() {
    return contentsOf(committedPath("app/content-file/fuzz/corpus/valid") / "customMonster-blank.json");
  }

  bool open(const std::string& url, std::function<void()> whenRead = {}) {
    const bool opened = openIncomingFile(window(), storyboard_, url, {true, std::move(whenRead)});
    settle();
    return opened;
  }

  std::size_t depth() const { return navigation_->viewControllers().size(); }
  // The import menu on view and the files it was handed; none when no menu is up.
  const ReceivingImportMenu* importMenu() const {
    return dynamic_cast<const ReceivingImportMenu*>(navigation_->presentedViewController());
  }
  std::vector<std::string> filesInImportMenu() const {
    std::vector<std::string> names;
    if (const ReceivingImportMenu* menu = importMenu())
      for (const ImportMenuOpening& opening : menu->received)
        for (const fs::path& file : opening.files)
          names.push_back(file.filename().string());
    return names;
  }
  MainTableVC* visibleHome() const { return dynamic_cast<MainTableVC*>(navigation_->topViewController()); }

  testing::ScopedStore store_;
  QTemporaryDir folder_;
  platform::ui::Storyboard& storyboard_;
  std::shared_ptr<platform::ui::NavigationController> navigation_;
  std::shared_ptr<MainTableVC> home_;
};

// The handler reads nothing itself, so that a large file never holds up the window: the menu
// reads it as it reads picked files.
TEST_F(IncomingFileTest, AFileGoesUnreadToTheImportMenuOverTheHomeScreen) {
  const std::string url = fileWith("Goblin Boss.quorin", monsterFile());
  platform::foundation::LogCapture log;
  ASSERT_TRUE(open(url));
  EXPECT_EQ(depth(), 1U); // the home screen was on view: nothing is pushed
  ASSERT_NE(importMenu(), nullptr);
  ASSERT_EQ(importMenu()->received.size(), 1U);
  const ImportMenuOpening& opening = importMenu()->received.front();
  EXPECT_EQ(opening.files, std::vector{fs::path(folder_.path().toStdString()) / "Goblin Boss.quorin"});
  EXPECT_TRUE(opening.importMenuDidFinish);
  EXPECT_FALSE(home_->incomingFile); // handed on, not kept twice
  const auto& lines = log.lines();
  for (const std::string& line :
       std::vector<std::string>{"reading a file into app", "inPlace : true", "url : " + url})
    EXPECT_NE(std::ranges::find(lines, line), lines.end()) << line;
}

TEST_F(IncomingFileTest, AFileOpenedOverOtherScreensClosesThemAndShowsTheOneHomeScreen) {
  home_->performSegue(segue::toSettingsFromMain);
  settle();
  ASSERT_EQ(depth(), 2U);
  // An alert and a card over the settings screen, as a second start or "Import" finds them.
  const QPointer<quorin_alert::QuorinAlert> alert = new quorin_alert::QuorinAlert(
      "Delete?", "The card's character goes.", quorin_alert::QuorinAlertType::message,
      quorin_alert::QuorinAlertShape::square, quorin_alert::QuorinAlertTheme::light, std::nullopt);
  alert->show(); // owned by its host once shown
  const QPointer<quorin::QuorinCardAlert> card =
      &quorin::QuorinCardAlert::present(std::make_unique<quorin::QuorinCardAlert>());
  settle();
  ASSERT_TRUE(shows("Delete?"));

  for (const std::string name : {"Goblin.quorin", "Orc.quorin"}) {
    ASSERT_TRUE(open(fileWith(name, monsterFile())));
    EXPECT_EQ(depth(), 1U) << name; // every file comes to the same home screen
    EXPECT_EQ(visibleHome(), home_.get()) << name;
    // The menu of the file before is closed: the new one holds this file alone.
    EXPECT_EQ(filesInImportMenu(), std::vector<std::string>{name}) << name;
  }
  EXPECT_TRUE(alert.isNull());
  EXPECT_TRUE(card.isNull());
  EXPECT_FALSE(shows("Delete?"));
}

// A file handed over by another start is kept in the data folder until the program has read it,
// so that a copy that quits first leaves it to the next: the shell tells it read only through the
// menu that reads it, and a menu closed for a newer file is told to let its files go.
TEST_F(IncomingFileTest, AHandedFileIsToldReadOnlyByTheMenuThatReadsIt) {
  int goblinRead = 0;
  ASSERT_TRUE(open(fileWith("Goblin.quorin", monsterFile()), [&goblinRead] { ++goblinRead; }));
  ASSERT_NE(importMenu(), nullptr);
  ASSERT_EQ(importMenu()->received.size(), 1U);
  EXPECT_EQ(goblinRead, 0) << "handed to the menu, not read yet";
  EXPECT_FALSE(home_->incomingFileRead) << "handed on with the file";
  ASSERT_TRUE(importMenu()->received.front().filesRead);
  importMenu()->received.front().filesRead();
  EXPECT_EQ(goblinRead, 1);

  ASSERT_TRUE(open(fileWith("Orc.quorin", monsterFile())));
  EXPECT_EQ(filesInImportMenu(), std::vector<std::string>{"Orc.quorin"});
  EXPECT_EQ(goblinRead, 1) << "told once";
}

TEST_F(IncomingFileTest, AMenuClosedForANewerFileIsToldToLetItsFilesGo) {
  ASSERT_TRUE(open(fileWith("Goblin.quorin", monsterFile())));
  const std::shared_ptr<ReceivingImportMenu> first = std::dynamic_pointer_cast<ReceivingImportMenu>(
      navigation_->presentedViewController()->shared_from_this());
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->setAsideCount, 0);
  ASSERT_TRUE(open(fileWith("Orc.quorin", monsterFile())));
  EXPECT_EQ(first->setAsideCount, 1);
}

TEST_F(IncomingFileTest, AFileOpenedWithoutAHomeScreenInTheStackPushesOne) {
  navigation_->setViewControllers({storyboard_.instantiate(scene::settings)}, false);
  settle();
  ASSERT_TRUE(open(fileWith("Goblin.quorin", monsterFile())));
  EXPECT_EQ(depth(), 2U);
  ASSERT_NE(visibleHome(), nullptr);
  EXPECT_EQ(filesInImportMenu(), std::vector<std::string>{"Goblin.quorin"});
}

// An address of no file here is explained on the home screen; files that are no content file go
// to the menu, which lists them under Errors with their reasons.
TEST_F(IncomingFileTest, AnAddressOfNoFileHereIsExplainedAndNothingIsKept) {
  const std::string url = "https://example.com/Goblin.quorin";
  EXPECT_FALSE(open(url));
  EXPECT_EQ(depth(), 1U);
  EXPECT_TRUE(shows("File Not Opened"));
  EXPECT_TRUE(shows("\"https://example.com/Goblin.quorin\" is not a file on this computer."));
  EXPECT_FALSE(home_->incomingFile);
  EXPECT_EQ(importMenu(), nullptr);
  snapshot("refused");
}

// Many files handed over at once: each takes the place of the one before, so that the home screen
// never holds more than the last and a thousand cost no more each than the first.
TEST_F(IncomingFileTest, EachFileReplacesWhatThePreviousOneOpened) {
  EXPECT_FALSE(open("https://example.com/Empty.quorin"));
  EXPECT_TRUE(open(fileWith("Goblin.quorin", monsterFile())));
  settle();
  EXPECT_FALSE(shows("\"https://example.com/Empty.quorin\" is not a file on this computer."));
  EXPECT_EQ(filesInImportMenu(), std::vector<std::string>{"Goblin.quorin"});
  EXPECT_FALSE(open("https://example.com/Empty.quorin"));
  EXPECT_TRUE(shows("\"https://example.com/Empty.quorin\" is not a file on this computer."));
  EXPECT_EQ(importMenu(), nullptr);
}

TEST_F(IncomingFileTest, TheHomeScreenSaysWhereTheUnreadableSettingsWereKept) {
  home_->showSettingsWereReset("/data/preferences 2026-12-27 10.30.00.json");
  settle();
  EXPECT_TRUE(shows("Settings Reset"));
  EXPECT_TRUE(shows("Your settings could not be read, so they start anew. The old file was kept as "
                    "\"preferences 2026-12-27 10.30.00.json\"."));
  snapshot("settings-reset");
}

} // namespace
} // namespace velmora
