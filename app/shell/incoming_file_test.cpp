// A content file handed to the running program, as the file manager, the command line or a second
// start hand it over: the home screen comes to the front and says what the file holds, or why it
// was refused, and keeps what it read.

#include "app/shell/incoming_file.h"

#include "app/content-file/codec/testing/committed_file.h"
#include "app/shell/dnd_patch_notes.h"
#include "app/shell/main_table_vc.h"
#include "app/shell/shell_scenes.h"
#include "app/shell/shell_storyboard.h"
#include "app/store/testing/scoped_store.h"
#include "app/universal/settings/settings_key.h"
#include "platform/foundation/log.h"
#include "platform/ui/bundle.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/storyboard.h"
#include "platform/ui/testing/screen_test_fixture.h"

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

class IncomingFileTest : public platform::ui::testing::ScreenTest {
protected:
  IncomingFileTest()
      : storyboard_(platform::ui::Bundle::registerBundle("test.incoming")
                        .addStoryboard(std::make_unique<platform::ui::Storyboard>("Main"))) {
    addShellScenes(storyboard_);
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

  bool open(const std::string& url) {
    const bool opened = openIncomingFile(window(), storyboard_, url, {true});
    settle();
    return opened;
  }

  std::size_t depth() const { return navigation_->viewControllers().size(); }
  MainTableVC* visibleHome() const {
    return dynamic_cast<MainTableVC*>(navigation_->visibleViewController());
  }

  testing::ScopedStore store_;
  QTemporaryDir folder_;
  platform::ui::Storyboard& storyboard_;
  std::shared_ptr<platform::ui::NavigationController> navigation_;
  std::shared_ptr<MainTableVC> home_;
};

TEST_F(IncomingFileTest, AContentFileIsKeptAsReadAndNamedOnTheHomeScreenOnView) {
  const std::string monster = monsterFile();
  const std::string url = fileWith("Goblin Boss.quorin", monster);
  platform::foundation::LogCapture log;
  ASSERT_TRUE(open(url));
  EXPECT_EQ(depth(), 1U); // the home screen was on view: nothing is pushed
  EXPECT_TRUE(shows("File Opened"));
  EXPECT_TRUE(shows("\"Goblin Boss.quorin\" holds a Custom Monster. Nothing was imported."));
  snapshot("opened");
  ASSERT_TRUE(home_->openedFile);
  EXPECT_EQ(home_->openedFile->kind, DnDImportType::customMonster);
  fs::remove(fs::path(folder_.path().toStdString()) / "Goblin Boss.quorin");
  EXPECT_EQ(home_->openedFile->bytes, monster); // read while it could be; never again
  const auto& lines = log.lines();
  for (const std::string& line :
       std::vector<std::string>{"reading a file into app", "inPlace : true", "url : " + url})
    EXPECT_NE(std::ranges::find(lines, line), lines.end()) << line;
}

TEST_F(IncomingFileTest, AFileOpenedOverAnotherScreenBringsAHomeScreenOverIt) {
  home_->performSegue(segue::toSettingsFromMain);
  settle();
  ASSERT_EQ(depth(), 2U);
  ASSERT_TRUE(open(fileWith("Goblin.quorin", monsterFile())));
  EXPECT_EQ(depth(), 3U);
  MainTableVC* home = visibleHome();
  ASSERT_NE(home, nullptr);
  EXPECT_NE(home, home_.get());
  EXPECT_TRUE(home->openedFile);
  EXPECT_TRUE(shows("\"Goblin.quorin\" holds a Custom Monster. Nothing was imported."));
}

TEST_F(IncomingFileTest, ARefusedFileIsExplainedAndNothingIsKept) {
  struct Case {
    std::string url;
    std::string message;
  };
  const std::vector<Case> cases{
      {fileWith("Notes.txt", "Bring snacks"),
       "\"Notes.txt\" is not a content file that VelmoraDM can import: the file is not valid JSON: parse "
       "error at line 1, column 1: syntax error while parsing value - invalid literal; last read: 'B'."},
      {fileWith("Empty.quorin", ""), "\"Empty.quorin\" is empty."},
      {platform::services::fileUrlForArgument(
           (fs::path(folder_.path().toStdString()) / "Gone.quorin").string(), "/")
           .value_or(""),
       "\"Gone.quorin\" could not be read: No such file or directory."},
      {"https://example.com/Goblin.quorin",
       "\"https://example.com/Goblin.quorin\" is not a file on this computer."},
  };
  for (const Case& c : cases) {
    EXPECT_FALSE(open(c.url)) << c.url;
    EXPECT_EQ(depth(), 1U) << c.url;
    EXPECT_TRUE(shows("File Not Opened")) << c.url;
    EXPECT_TRUE(shows(c.message)) << c.url;
    EXPECT_FALSE(home_->openedFile) << c.url;
  }
  snapshot("refused");
}

// Many files handed over at once: each message takes the place of the one before, so that the home
// screen never holds more than the last and a thousand cost no more each than the first.
TEST_F(IncomingFileTest, EachFilesMessageReplacesThePreviousOne) {
  EXPECT_TRUE(open(fileWith("Goblin.quorin", monsterFile())));
  EXPECT_FALSE(open(fileWith("Empty.quorin", "")));
  settle();
  EXPECT_TRUE(shows("\"Empty.quorin\" is empty."));
  EXPECT_FALSE(shows("\"Goblin.quorin\" holds a Custom Monster. Nothing was imported."));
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
