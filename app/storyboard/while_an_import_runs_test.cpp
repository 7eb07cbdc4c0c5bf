// What the user does while a file handed to the program is imported. The window closed by the window
// system asks first and stays open, the import going on to be stored; the program ended meanwhile
// (as "Close Anyway" or the desktop's quit ends it) leaves nothing of the import in the store, every
// change saved before still there, and the next start says once which file was not imported.
// Another file handed over waits for the import, whose progress and result stay on screen.

#include "alert/testing/window_keys.h"
#include "app/content-codec/codec.h"
#include "app/content-codec/testing/committed_file.h"
#include "app/content-file/export/dnd_importer.h"
#include "app/content-file/import/campaign_import.h"
#include "app/content-file/records/dnd_import_batch.h"
#include "app/content-file/records/dnd_import_campaign.h"
#include "app/content-file/records/dnd_import_custom_spell.h"
#include "app/shell/app_delegate.h"
#include "app/shell/dnd_patch_notes.h"
#include "app/shell/shell_scenes.h"
#include "app/store/core_data_stack.h"
#include "app/store/testing/scoped_store.h"
#include "app/store/testing/stored_records.h"
#include "app/store/velmora_model.h"
#include "app/storyboard/main_storyboard.h"
#include "app/universal/settings/settings_key.h"
#include "platform/foundation/log.h"
#include "platform/services/open_url_dispatcher.h"
#include "platform/services/testing/turn_watch.h"
#include "platform/services/work_off_thread.h"
#include "platform/ui/application.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/testing/screen_test_fixture.h"
#include "platform/ui/testing/touch_helpers.h"
#include "platform/ui/testing/view_finder.h"
#include "platform/ui/window.h"

#include <QWidget>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace velmora {
namespace {

namespace fs = std::filesystem;

DnDImportCustomSpell spellNamed(const std::string& name) {
  auto spell =
      record::decodeFile<DnDImportCustomSpell>(record::testing::corpusFile("customSpell-blank.json"));
  spell->name = name;
  return *spell;
}

/// A batch of 200 spells, and a file of one.
struct HoardAndGlow {
  std::string hoard;
  std::string glow;
};
HoardAndGlow hoardAndGlow() {
  DnDImportBatch batch;
  for (int index = 0; index < 200; ++index)
    batch.spells.push_back(spellNamed("Frost Spell " + std::to_string(index)));
  return {DnDImporter::get(record::encode(batch)), DnDImporter::get(record::encode(spellNamed("Glow")))};
}

DnDImportCampaign campaignOfGuests(int count, const std::string& guest) {
  auto campaign = record::decodeFile<DnDImportCampaign>(record::testing::corpusFile("campaign-full.json"));
  EXPECT_TRUE(campaign);
  campaign->name = "Crowded";
  const DnDImportDMCharacterInfo first = campaign->characters.value().front();
  campaign->characters->clear();
  for (int number = 1; number <= count; ++number)
    campaign->characters->emplace_back(first).name = guest + " " + std::to_string(number);
  return *campaign;
}

class WhileAnImportRuns : public platform::ui::testing::ScreenTest {
protected:
  WhileAnImportRuns() {
    saveSetting(SettingsKey::patchCount, static_cast<std::int64_t>(DnDPatchNotes::allCases().size()));
  }
  ~WhileAnImportRuns() override {
    platform::services::testing::setTurnWatch({});
    quit();
  }

  fs::path file(const std::string& name, const std::string& bytes) {
    const fs::path path = store_->folder() / name;
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }

  void launch() {
    delegate_ = std::make_unique<AppDelegate>(mainStoryboard());
    application_ = std::make_unique<platform::ui::Application>(*delegate_);
    application_->setStateRestorationFile(store_->folder() / "restoration.json");
    ASSERT_TRUE(application_->launch());
    settle();
  }
  /// The launched program working in the test's window: the home screen in its navigation, as the
  /// program's own window shows it, and that window the key one.
  void launchIntoTheWindow() {
    launch();
    openWindow(platform::ui::testing::ScreenSize::tablet);
    home_ = mainStoryboard().instantiate(scene::main);
    home_->setViewControllers({mainStoryboard().instantiate(scene::campaign)}, false);
    window().setRootViewController(home_);
    settle();
  }
  /// The program ends as its window closes (Qt quits with its last window), and the next start
  /// opens the store from its file.
  void quit() {
    if (!application_) return;
    application_->terminate();
    application_.reset();
    delegate_.reset();
    home_.reset();
    store_->reopen();
  }
  /// The program's own window: what a launch shows.
  platform::ui::Window& programWindow() { return *delegate_->window(); }
  bool programShows(std::string_view text) {
    return platform::ui::input::findVisibleViewWithText(programWindow(), text) != nullptr;
  }

  /// The question's "Yes", the last tap before an import; its work waits for later turns.
  void tapYes() {
    platform::ui::View* yes = find("Yes");
    ASSERT_NE(yes, nullptr);
    tap(*yes);
  }

  /// `path` handed to the running program, as a second start of it hands it over.
  static void handOverNow(const fs::path& path) {
    const auto address = platform::services::fileUrlForArgument(path.string(), "/");
    ASSERT_TRUE(address);
    EXPECT_EQ(platform::services::OpenUrlDispatcher::shared().open(*address, {true}), true);
  }
  /// The same, and the menu's reading of it.
  void handOver(const fs::path& path) {
    handOverNow(path);
    // A large file is read beside the window, in time of its own.
    for (int wait = 0; wait < 2000 && !shows("Import All") && !shows("Update"); ++wait) {
      settle(0.1);
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    settle(); // what shows has finished coming in
  }

  /// Closes the program's window, as its close button does, once `closeAfter` lines starting with
  /// `line` were logged by the import, then, when `quits`, ends the program as many lines later, as
  /// "Close Anyway" or the desktop's quit does. Runs `start` (the user's last tap before the import),
  /// then lets the import run on.
  void closeDuringImport(const std::string& line, int closeAfter, bool quits,
                         const std::function<void()>& start) {
    const platform::foundation::LogCapture console;
    enum class Step { waiting, closed, ended } step = Step::waiting;
    platform::services::testing::setTurnWatch([&] {
      const auto logged = std::ranges::count_if(
          console.lines(), [&line](const std::string& shown) { return shown.starts_with(line); });
      if (step == Step::waiting && logged >= closeAfter) {
        step = Step::closed;
        window().nativeWindow().close();
        asked_ =
            window().nativeWindow().isVisible() &&
            platform::ui::input::findViewWithText(window(), AppDelegate::kImportUnderWayTitle) != nullptr;
      } else if (step == Step::closed && quits && logged >= 2 * closeAfter) {
        step = Step::ended;
        application_->terminate();
      }
    });
    start();
    settle(5);
    platform::services::testing::setTurnWatch({});
  }

  /// A fresh data folder for each case.
  std::optional<testing::ScopedStore> store_;
  std::unique_ptr<AppDelegate> delegate_;
  std::unique_ptr<platform::ui::Application> application_;
  std::shared_ptr<platform::ui::NavigationController> home_;
  bool asked_ = false;
};

TEST_F(WhileAnImportRuns, AClosedWindowAsksAndAQuitKeepsNothingOfTheImportAndSaysSoOnce) {
  struct Case {
    const char* what;
    const char* file;
    /// Stores what is there before the import, and gives the file's bytes.
    std::function<std::string()> storeBeforeAndFile;
    /// The import's line that marks its progress.
    const char* line;
    std::function<void()> start;
  };
  const Case cases[] = {
      {"a batch's Import All", "Hoard.quorin",
       [] {
         auto* campaign = CoreDataStack::persistentContainer().viewContext().insert<Campaign>();
         EXPECT_TRUE(campaign->setUserDefinedName(std::string("Saturday Group")));
         EXPECT_TRUE(CoreDataStack::saveContext());
         DnDImportBatch batch;
         for (int index = 0; index < 200; ++index)
           batch.spells.push_back(spellNamed("Frost Spell " + std::to_string(index)));
         return DnDImporter::get(record::encode(batch));
       },
       "Spell : ",
       [this] {
         tap("Import All");
         settle();
         tapYes();
       }},
      {"a campaign's update from its file", "Crowded.quorin",
       [] {
         EXPECT_TRUE(
             createCampaign(campaignOfGuests(3 * static_cast<int>(kCampaignCharactersATurn), "Guest")));
         return DnDImporter::get(
             record::encode(campaignOfGuests(5 * static_cast<int>(kCampaignCharactersATurn), "Newcomer")));
       },
       "create(character:)", [this] { tapYes(); }},
  };
  for (const Case& c : cases) {
    for (const bool quits : {false, true}) {
      SCOPED_TRACE(std::string(c.what) + (quits ? ", then the program quits" : ", left open"));
      store_.emplace();
      const fs::path path = file(c.file, c.storeBeforeAndFile());
      const std::string before = testing::storedContents();
      launchIntoTheWindow();
      handOver(path);
      closeDuringImport(c.line, 3, quits, c.start);
      EXPECT_TRUE(asked_) << "the window closed without a word";
      if (!quits) {
        EXPECT_TRUE(window().nativeWindow().isVisible());
        quit();
        EXPECT_NE(testing::storedContents(), before) << "the import the user stayed for was not stored";
        launch();
        EXPECT_FALSE(programShows("Not Imported"));
        quit();
        continue;
      }
      quit();
      EXPECT_EQ(testing::storedContents(), before) << "part of the import was stored";
      launch();
      EXPECT_TRUE(programShows("Not Imported"));
      EXPECT_TRUE(programShows(std::string("VelmoraDM was closed before \"") + c.file +
                               "\" was imported, so nothing of it was kept. Import it again to add it."))
          << "the message does not name the file";
      quit();
      launch();
      EXPECT_FALSE(programShows("Not Imported")) << "said twice";
      quit();
    }
  }
}

// A one-spell file handed over while a batch is imported opens only once the import has ended and
// its result was read: the progress stays up meanwhile, the result shows, and the import is stored.
TEST_F(WhileAnImportRuns, AFileHandedOverWaitsForTheImportWhoseProgressAndResultStay) {
  store_.emplace();
  const HoardAndGlow files = hoardAndGlow();
  const fs::path hoard = file("Hoard.quorin", files.hoard);
  const fs::path glow = file("Glow.quorin", files.glow);
  launchIntoTheWindow();
  handOver(hoard);
  const platform::foundation::LogCapture console;
  bool handed = false;
  bool progressStayed = false;
  platform::services::testing::setTurnWatch([&] {
    const auto written = std::ranges::count_if(
        console.lines(), [](const std::string& line) { return line.starts_with("Spell : "); });
    if (!handed && written >= 3) {
      handed = true;
      handOverNow(glow);
    } else if (handed && written == 20) {
      progressStayed = shows("Importing!");
    }
  });
  tap("Import All");
  settle();
  tapYes();
  settle(5);
  platform::services::testing::setTurnWatch({});
  ASSERT_TRUE(handed);
  EXPECT_TRUE(progressStayed) << "the import's progress was closed";
  EXPECT_TRUE(shows("You now have a bunch of new options to play with!")) << "no result";
  EXPECT_FALSE(shows("Glow.quorin")) << "the file opened over the result";
  EXPECT_EQ(testing::storedCount<CustomPSpell>(), 200U);

  quorin_alert::testing::pressKey(window(), Qt::Key_Escape); // the result read and closed
  settle(2);
  EXPECT_TRUE(shows("Glow.quorin") || shows("Glow")) << "the file handed over never opened";
  quit();
  EXPECT_EQ(testing::storedCount<CustomPSpell>(), 200U);
}

// A batch's preview is made on a thread of its own. Another file handed over meanwhile opens at once
// (a preview is no import), in place of the menu, and the window closed meanwhile closes without a
// question, its screens going with it: either way the thread, held before its first step until then,
// makes nothing more, and nothing of the preview shows.
TEST_F(WhileAnImportRuns, APreviewMadeOnItsThreadIsDroppedByAFileHandedOverOrTheWindowClosed) {
  using platform::services::WorkOffThread;
  for (const bool handsOver : {true, false}) {
    SCOPED_TRACE(handsOver ? "another file handed over" : "the window closed");
    store_.emplace();
    const HoardAndGlow files = hoardAndGlow();
    const fs::path hoard = file("Hoard.quorin", files.hoard);
    const fs::path glow = file("Glow.quorin", files.glow);
    launchIntoTheWindow();
    const platform::foundation::LogCapture console;
    {
      WorkOffThread::HeldStarts held;
      handOverNow(hoard);
      for (int wait = 0; wait < 2000 && WorkOffThread::HeldStarts::waiting() == 0; ++wait) {
        settle(0.1);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
      }
      ASSERT_EQ(WorkOffThread::HeldStarts::waiting(), 1U) << "the preview's thread did not start";
      if (handsOver) {
        handOverNow(glow);
        settle(2);
      } else {
        window().nativeWindow().close();
        settle();
        EXPECT_FALSE(window().nativeWindow().isVisible()) << "a preview held the window open";
        quit();
        window().setRootViewController(nullptr); // the screens go with the program's window
        settle();
      }
    }
    settle(2);
    EXPECT_EQ(WorkOffThread::runningCount(), 0U);
    EXPECT_FALSE(console.contains("getImportObjectsFrom batch: 200")) << "the stopped thread went on";
    // The file handed over is previewed in its place.
    EXPECT_EQ(console.contains("getImportObjectsFrom batch: 1"), handsOver);
    EXPECT_EQ(shows("Import Summary"), handsOver);
    quit();
  }
}

} // namespace
} // namespace velmora
