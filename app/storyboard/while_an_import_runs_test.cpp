// What the user does while a file handed to the program is imported, in the program's own window.
// The window closed by the window system asks first and stays open: "Stay" lets the import end and
// be stored, "Close Anyway" ends the program with nothing of the import in the store, every change
// saved before still there, and the next start says once which file was not imported; while the
// question shows, the import stores nothing. Closed once the import is stored, or its one save
// prepared, it closes at once. Another file handed over waits for the import, whose
// progress and result stay on screen.

#include "alert/testing/window_keys.h"
#include "app/content-codec/codec.h"
#include "app/content-codec/testing/committed_file.h"
#include "app/content-file/export/dnd_importer.h"
#include "app/content-file/import/campaign_import.h"
#include "app/content-file/records/dnd_import_batch.h"
#include "app/content-file/records/dnd_import_campaign.h"
#include "app/content-file/records/dnd_import_custom_spell.h"
#include "app/content-file/save/record_save.h"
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
#include "platform/services/beside_turns.h"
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

struct ImportCase;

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

  /// The program launched: its own window, the key one, shows the main storyboard's home screen.
  void launch() {
    delegate_ = std::make_unique<AppDelegate>(mainStoryboard());
    application_ = std::make_unique<platform::ui::Application>(*delegate_);
    application_->setStateRestorationFile(store_->folder() / "restoration.json");
    ASSERT_TRUE(application_->launch());
    settle();
  }
  /// The program ends as its window closes (Qt quits with its last window), and the next start
  /// opens the store from its file.
  void quit() {
    if (!application_) return;
    application_->terminate();
    application_.reset();
    delegate_.reset();
    store_->reopen();
  }
  /// The program's own window: what a launch shows, and where the user works.
  platform::ui::Window& programWindow() { return *delegate_->window(); }
  platform::ui::View* inProgram(std::string_view text) {
    return platform::ui::input::findVisibleViewWithText(programWindow(), text);
  }
  bool programShows(std::string_view text) { return inProgram(text) != nullptr; }
  void tapInProgram(std::string_view text) {
    platform::ui::View* view = inProgram(text);
    ASSERT_NE(view, nullptr) << "the program's window shows no \"" << text << "\"";
    platform::ui::input::tap(*view);
  }
  bool windowShows() { return programWindow().nativeWindow().isVisible(); }
  /// The window closed by the window system: its close button, or the desktop's close, sends it a
  /// close event.
  void closeTheWindow() { programWindow().nativeWindow().close(); }

  /// The question's "Yes", the last tap before an import; its work waits for later turns.
  void tapYes() { tapInProgram("Yes"); }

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
    for (int wait = 0; wait < 2000 && !programShows("Import All") && !programShows("Update"); ++wait) {
      settle(0.1);
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    settle(); // what shows has finished coming in
  }

  /// The window's close while the import writes, once `closeAfter` lines starting with `line` were
  /// logged by it: the question it asks read (its entrance played out, as the import's turns take
  /// time on a real machine) and answered by a tap on `answer`; when the answer closes the window,
  /// the program ends as Qt ends it with its last window. Runs `start` (the user's last tap before
  /// the import), then lets the import run on. Gives whether the question showed, the window open.
  bool answerTheCloseDuringImport(const std::string& line, int closeAfter, const std::string& answer,
                                  const std::function<void()>& start) {
    const platform::foundation::LogCapture console;
    return answerTheCloseOnceTrue(
        [&] {
          return std::ranges::count_if(console.lines(), [&line](const std::string& shown) {
                   return shown.starts_with(line);
                 }) >= closeAfter;
        },
        answer, start);
  }
  /// The same, the window closed on the first turn after which `now` is true. The user answers at
  /// once, or after reading the question for `readSeconds` while the program goes on; a window that
  /// closes without a question ends the program as Qt does with its last window.
  bool answerTheCloseOnceTrue(const std::function<bool()>& now, const std::string& answer,
                              const std::function<void()>& start, double readSeconds = 0) {
    enum class Step { waiting, asked, answered, ended } step = Step::waiting;
    bool asked = false;
    const auto answerNow = [&] {
      step = Step::answered;
      tapInProgram(answer);
      time().animationClock().advance(1);
    };
    platform::services::testing::setTurnWatch([&] {
      if (step == Step::waiting && now()) {
        step = Step::asked;
        closeTheWindow();
        time().animationClock().advance(1); // the user reads the question
        asked = windowShows() && programShows(AppDelegate::kImportUnderWayTitle);
        if (!asked && !windowShows()) {
          step = Step::ended;
          application_->terminate();
        }
        if (asked && readSeconds == 0) answerNow();
      } else if (step == Step::answered && !windowShows()) {
        step = Step::ended;
        application_->terminate();
      }
    });
    start();
    settle(readSeconds > 0 ? readSeconds : 5);
    if (step == Step::asked && asked) {
      answerNow();
      settle(5);
    }
    platform::services::testing::setTurnWatch({});
    return asked;
  }

  /// Runs `start` (the user's last tap before the import), then closes the program's window on the
  /// first turn after the import's one save and before its result shows, and ends the program then
  /// as Qt does with its last window; gives whether the window closed without a question.
  bool closeOnceStored(const std::function<void()>& start) {
    bool batchOpened = false;
    std::optional<bool> closedAtOnce;
    platform::services::testing::setTurnWatch([&] {
      if (BatchSave::open() != nullptr) batchOpened = true;
      if (!batchOpened || BatchSave::open() != nullptr || closedAtOnce || !application_) return;
      closeTheWindow();
      closedAtOnce = !windowShows();
      application_->terminate();
    });
    start();
    settle(5);
    platform::services::testing::setTurnWatch({});
    EXPECT_TRUE(closedAtOnce.has_value()) << "the import's save was not seen";
    return closedAtOnce.value_or(false);
  }

  std::function<void()> launchedWithTheFile(const ImportCase& c, std::string& before);

  /// A fresh data folder for each case.
  std::optional<testing::ScopedStore> store_;
  std::unique_ptr<AppDelegate> delegate_;
  std::unique_ptr<platform::ui::Application> application_;
};

/// An import the window is closed during: the file, what is stored before it and the file's bytes,
/// the line the import logs as it writes, the user's last tap and what its result says.
struct ImportCase {
  const char* what;
  const char* file;
  std::function<std::string()> storeBeforeAndFile;
  const char* line;
  const char* result;
};

std::vector<ImportCase> importCases();

/// A fresh data folder holding what `c` stores before its file, which the program launched on it is
/// handed; `before` is what the store then holds. Gives the user's taps that start the import.
std::function<void()> WhileAnImportRuns::launchedWithTheFile(const ImportCase& c, std::string& before) {
  store_.emplace();
  const fs::path path = file(c.file, c.storeBeforeAndFile());
  before = testing::storedContents();
  launch();
  handOver(path);
  const bool batch = programShows("Import All");
  return [this, batch] {
    if (batch) {
      tapInProgram("Import All");
      settle();
    }
    tapYes();
  };
}

std::vector<ImportCase> importCases() {
  return {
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
       "Spell : ", "You now have a bunch of new options to play with!"},
      {"a campaign's update from its file", "Crowded.quorin",
       [] {
         EXPECT_TRUE(
             createCampaign(campaignOfGuests(3 * static_cast<int>(kCampaignCharactersATurn), "Guest")));
         return DnDImporter::get(
             record::encode(campaignOfGuests(5 * static_cast<int>(kCampaignCharactersATurn), "Newcomer")));
       },
       "create(character:)", "Updated"},
  };
}

TEST_F(WhileAnImportRuns, AClosedWindowAsksStayLetsTheImportEndAndCloseAnywayKeepsNothingOfItAndSaysSoOnce) {
  for (const ImportCase& c : importCases()) {
    for (const std::string answer : {"Stay", "Close Anyway"}) {
      SCOPED_TRACE(std::string(c.what) + ", " + answer);
      std::string before;
      const bool asked = answerTheCloseDuringImport(c.line, 3, answer, launchedWithTheFile(c, before));
      EXPECT_TRUE(asked) << "the window closed without a word";
      if (answer == "Stay") {
        EXPECT_TRUE(windowShows());
        EXPECT_TRUE(programShows(c.result)) << "the import did not end with its result";
        quit();
        EXPECT_NE(testing::storedContents(), before) << "the import the user stayed for was not stored";
        launch();
        EXPECT_FALSE(programShows("Not Imported"));
        quit();
        continue;
      }
      EXPECT_FALSE(windowShows()) << "\"Close Anyway\" left the window open";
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

// The question stays true however long the user reads it: while it shows, the import goes on but
// stores nothing, so that "Close Anyway" keeps nothing of it, and "Stay" lets it end with its result.
TEST_F(WhileAnImportRuns, AnImportStoresNothingWhileTheClosesQuestionIsRead) {
  for (const ImportCase& c : importCases()) {
    for (const std::string answer : {"Stay", "Close Anyway"}) {
      SCOPED_TRACE(std::string(c.what) + ", " + answer);
      std::string before;
      const platform::foundation::LogCapture console;
      const bool asked = answerTheCloseOnceTrue(
          [&] {
            return std::ranges::count_if(console.lines(), [&c](const std::string& shown) {
                     return shown.starts_with(c.line);
                   }) >= 3;
          },
          answer, launchedWithTheFile(c, before), 10);
      EXPECT_TRUE(asked) << "the window closed without a word";
      if (answer == "Stay") {
        EXPECT_TRUE(programShows(c.result)) << "the import did not end with its result";
        quit();
        EXPECT_NE(testing::storedContents(), before) << "the import the user stayed for was not stored";
        continue;
      }
      EXPECT_FALSE(windowShows()) << "\"Close Anyway\" left the window open";
      quit();
      EXPECT_EQ(testing::storedContents(), before)
          << "the import was stored while the question said it would not be";
      launch();
      EXPECT_TRUE(programShows("Not Imported")) << "the file not imported was not named";
      quit();
    }
  }
}

// The window closed once the batch's one save is prepared, its commit waiting beside the window (its
// thread held before it begins), lets that commit end: the import is stored whole, the window closes
// without a question, and the next start names no file not imported.
TEST_F(WhileAnImportRuns, AWindowClosedOnceTheImportsCommitIsPreparedLetsItEndAndAsksNothing) {
  using platform::services::WorkOffThread;
  const ImportCase c = importCases().front(); // a batch of 200 spells
  std::string before;
  const std::function<void()> taps = launchedWithTheFile(c, before);
  std::optional<WorkOffThread::HeldStarts> held;
  bool commitHeld = false;
  const platform::foundation::LogCapture console;
  const auto everySpellWritten = [&console, &c] {
    return std::ranges::count_if(console.lines(),
                                 [&c](const std::string& line) { return line.starts_with(c.line); }) == 200;
  };
  const bool asked = answerTheCloseOnceTrue(
      [&] { return commitHeld = everySpellWritten() && WorkOffThread::HeldStarts::waiting() > 0; },
      "Close Anyway",
      [&] {
        held.emplace();
        taps();
      });
  EXPECT_TRUE(commitHeld) << "the batch's commit never waited beside the window";
  EXPECT_FALSE(asked) << "the window asked though nothing of the import could be dropped any more";
  EXPECT_FALSE(windowShows());
  held.reset();
  quit();
  EXPECT_NE(testing::storedContents(), before) << "the import whose commit had begun was not stored";
  launch();
  EXPECT_FALSE(programShows("Not Imported")) << "a stored import was named as not imported";
  quit();
}

// The window closed in the turns between the import's one save and its result closes at once, and
// the next start says nothing of a file not imported: it was.
TEST_F(WhileAnImportRuns, AWindowClosedOnceTheImportIsStoredClosesAndNamesNoFileNotImported) {
  for (const ImportCase& c : importCases()) {
    SCOPED_TRACE(c.what);
    std::string before;
    EXPECT_TRUE(closeOnceStored(launchedWithTheFile(c, before)))
        << "the window asked though the import was stored";
    quit();
    EXPECT_NE(testing::storedContents(), before) << "the import was not stored";
    launch();
    EXPECT_FALSE(programShows("Not Imported")) << "a stored import was named as not imported";
    quit();
  }
}

// A one-spell file handed over while a batch is imported opens only once the import has ended and
// its result was read: the progress stays up meanwhile, the result shows, and the import is stored.
TEST_F(WhileAnImportRuns, AFileHandedOverWaitsForTheImportWhoseProgressAndResultStay) {
  store_.emplace();
  const HoardAndGlow files = hoardAndGlow();
  const fs::path hoard = file("Hoard.quorin", files.hoard);
  const fs::path glow = file("Glow.quorin", files.glow);
  launch();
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
      progressStayed = programShows("Importing!");
    }
  });
  tapInProgram("Import All");
  settle();
  {
    // Each reading of the clock that sizes the import's turns passes a turn's share: a spell a turn.
    const platform::services::SteppingClock clock(platform::services::BesideTurn::kShareSeconds);
    tapYes();
    settle(5);
  }
  platform::services::testing::setTurnWatch({});
  ASSERT_TRUE(handed);
  EXPECT_TRUE(progressStayed) << "the import's progress was closed";
  EXPECT_TRUE(programShows("You now have a bunch of new options to play with!")) << "no result";
  EXPECT_FALSE(programShows("Glow.quorin")) << "the file opened over the result";
  EXPECT_EQ(testing::storedCount<CustomPSpell>(), 200U);

  quorin_alert::testing::pressKey(programWindow(), Qt::Key_Escape); // the result read and closed
  settle(2);
  EXPECT_TRUE(programShows("Glow.quorin") || programShows("Glow")) << "the file handed over never opened";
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
    launch();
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
        closeTheWindow();
        settle();
        EXPECT_FALSE(windowShows()) << "a preview held the window open";
        quit();
      }
    }
    settle(2);
    EXPECT_EQ(WorkOffThread::runningCount(), 0U);
    EXPECT_FALSE(console.contains("getImportObjectsFrom batch: 200")) << "the stopped thread went on";
    // The file handed over is previewed in its place.
    EXPECT_EQ(console.contains("getImportObjectsFrom batch: 1"), handsOver);
    EXPECT_EQ(handsOver && programShows("Import Summary"), handsOver);
    quit();
  }
}

} // namespace
} // namespace velmora
