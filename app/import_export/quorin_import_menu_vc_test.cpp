// The import menu over a store of a fresh data folder: files picked in the file dialog are listed
// under Files, Images and Errors, and each flow the menu starts ends in the store and in an alert
// that says what happened.

#include "app/import_export/quorin_import_menu_vc.h"

#include "alert/quorin_alert.h"
#include "app/compendium/compendium_scenes.h"
#include "app/compendium/compendium_storyboard.h"
#include "app/compendium/list/custom_creator_table_vc.h"
#include "app/content-codec/codec.h"
#include "app/content-codec/testing/committed_file.h"
#include "app/content-file/export/batch_export.h"
#include "app/content-file/export/dnd_importer.h"
#include "app/content-file/import/batch/testing/batch_fixtures.h"
#include "app/content-file/import/campaign_import.h"
#include "app/content-file/records/dnd_import_custom_background.h"
#include "app/content-file/records/dnd_import_custom_class.h"
#include "app/content-file/records/dnd_import_custom_deity.h"
#include "app/content-file/records/dnd_import_custom_eldritch_invocation.h"
#include "app/content-file/records/dnd_import_custom_language.h"
#include "app/content-file/records/dnd_import_custom_race.h"
#include "app/content-file/records/dnd_import_custom_spell.h"
#include "app/content-file/records/dnd_import_custom_subclass.h"
#include "app/content-file/records/dnd_import_custom_subrace.h"
#include "app/content-file/records/dnd_import_roll_table_dm_tile.h"
#include "app/content-file/records/dnd_import_simple_text_dm_tile.h"
#include "app/content-file/records/file_pictures.h"
#include "app/content-file/records/magic_item_record.h"
#include "app/content-file/records/monster_record.h"
#include "app/import_export/import_prompts.h"
#include "app/store/core_data_manager.h"
#include "app/store/fetches/dm_screen_tile_fetches.h"
#include "app/store/fetches/stored_content_fetches.h"
#include "app/store/fetches/stored_features_by_type.h"
#include "app/store/store_edit.h"
#include "app/store/testing/long_copies.h"
#include "app/store/testing/scoped_store.h"
#include "app/store/testing/stored_records.h"
#include "app/store/testing/write_lock.h"
#include "app/store/velmora_model.h"
#include "app/store/view_context.h"
#include "app/ui/creation_review/creation_reviews.h"
#include "app/ui/store_failure_alert.h"
#include "app/universal/classes/uvl_class.h"
#include "app/universal/classes/uvl_subclass.h"
#include "app/universal/deities/uvl_deity.h"
#include "app/universal/effects/vlse_equipment_proficiency.h"
#include "app/universal/effects/vlse_feat_selection.h"
#include "app/universal/effects/vlse_language.h"
#include "app/universal/equipment/uvl_magic_item.h"
#include "app/universal/features/uvl_feature_container.h"
#include "app/universal/languages/uvl_language.h"
#include "app/universal/object/content_lists.h"
#include "app/universal/races/uvl_race.h"
#include "app/universal/races/uvl_subrace.h"
#include "app/universal/spells/uvl_spell.h"
#include "app/universal/stored_effects/linked_effect_readers.h"
#include "app/writers/class_writer.h"
#include "app/writers/equipment_writers.h"
#include "app/writers/feature_writer.h"
#include "app/writers/race_writers.h"
#include "app/writers/selection_group_writer.h"
#include "app/writers/simple_content_writers.h"
#include "app/writers/testing/writer_inputs.h"
#include "framework/kit/quorin_buttons.h"
#include "framework/support/match_rule.h"
#include "framework/ui/quorin_search_cell.h"
#include "framework/ui/vl_search_alert.h"
#include "framework/ui/vl_search_alert_view.h"
#include "platform/foundation/file_paths.h"
#include "platform/foundation/log.h"
#include "platform/foundation/text.h"
#include "platform/graphics/testing/hostile_pictures.h"
#include "platform/services/beside_turns.h"
#include "platform/services/file_dialogs.h"
#include "platform/services/main_queue.h"
#include "platform/services/pasteboard.h"
#include "platform/services/testing/longest_turn.h"
#include "platform/services/testing/scripted_file_dialogs.h"
#include "platform/services/testing/turn_watch.h"
#include "platform/services/work_off_thread.h"
#include "platform/store/testing/fault_vfs.h"
#include "platform/store/testing/store_walk.h"
#include "platform/ui/bundle.h"
#include "platform/ui/button.h"
#include "platform/ui/font_library.h"
#include "platform/ui/label.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/subview_search.h"
#include "platform/ui/swipe_action.h"
#include "platform/ui/testing/accessible_tree.h"
#include "platform/ui/testing/screen_test_fixture.h"
#include "platform/ui/testing/view_finder.h"
#include "platform/ui/text_view.h"

#include <QImage>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace velmora {
namespace {

namespace fs = std::filesystem;
using record::testing::corpusFile;

DnDImportCustomSpell spellNamed(const std::string& name) {
  auto spell = record::decodeFile<DnDImportCustomSpell>(corpusFile("customSpell-blank.json"));
  spell->name = name;
  return *spell;
}

template <class Record>
std::string fileOf(const Record& record) {
  return DnDImporter::get(record::encode(record));
}

/// The corpus file `corpusName` as a record named by `word` and a mebibyte of text: a name from a
/// file that holds the window wherever it is copied or prepared.
template <class Record>
auto longNamedRecord(const std::string& corpusName, const std::string& word) {
  auto longNamed = record::decodeFile<Record>(corpusFile(corpusName));
  if (longNamed) longNamed->name = word + " " + std::string(std::size_t{1} << 20, 'x');
  return longNamed;
}

class ImportMenuTest : public platform::ui::testing::ScreenTest {
protected:
  ImportMenuTest() : dialogs_(std::make_shared<platform::services::testing::ScriptedFileDialogs>()) {
    platform::services::FileDialogs::replaceStandard(dialogs_);
  }
  ~ImportMenuTest() override { platform::services::FileDialogs::replaceStandard(nullptr); }

  fs::path file(const std::string& name, const std::string& bytes) {
    const fs::path path = store_.folder() / name;
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }
  fs::path picture(const std::string& name) {
    const fs::path path = store_.folder() / name;
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    image.save(QString::fromStdString(path.string()), "PNG");
    return path;
  }

  /// The menu as the home screen opens it: the file dialog answers with `picked`.
  QuorinImportMenuVC& openMenu(std::vector<fs::path> picked) {
    dialogs_->filesAnswer = std::move(picked);
    if (menu_) {
      menu_->dismiss(false);
      settle();
    }
    menu_ = std::make_shared<QuorinImportMenuVC>();
    menu_->receive({{}, [this] { ++finished_; }});
    present(menu_);
    settle();
    return *menu_;
  }

  // The list on top of the others.
  quorin::VLSearchAlert* topList() {
    const auto lists = platform::ui::subviewsOf<quorin::VLSearchAlert>(*menu_->view());
    return lists.empty() ? nullptr : lists.back();
  }
  // A row of the top list: the menu below shows some of the same words.
  void tapInList(const std::string& text) {
    quorin::VLSearchAlert* list = topList();
    ASSERT_NE(list, nullptr);
    auto* label = platform::ui::findSubview<platform::ui::Label>(
        *list, [&text](const platform::ui::Label& shown) { return shown.text() == text; });
    ASSERT_NE(label, nullptr) << text;
    tap(*label);
    settle();
  }
  // A button of the alert on top: the menu below has words of its own ("Import").
  void tapInAlert(std::string_view text) {
    const auto alerts = platform::ui::subviewsOf<quorin_alert::QuorinAlert>(*menu_->view());
    ASSERT_FALSE(alerts.empty());
    platform::ui::View* button = platform::ui::input::findViewWithText(*alerts.back(), text);
    ASSERT_NE(button, nullptr) << text;
    tap(*button);
    settle();
  }
  /// The record's row of the top list tapped and "Import" chosen in its question: the result's text.
  std::string importFromList(const std::string& record) {
    tapInList(record);
    EXPECT_TRUE(shows("New"));
    tapInAlert("Import");
    settle(2);
    const auto* result = findVisible<quorin_alert::QuorinAlert>();
    EXPECT_NE(result, nullptr);
    return result ? result->subTitleContent.value_or("") : "";
  }
  void tapListButton(bool confirm) {
    quorin::VLSearchAlert* list = topList();
    ASSERT_NE(list, nullptr);
    tap(confirm ? *list->view->confirm : *list->view->cancel);
    settle();
  }

  /// The menu opened as the home screen opens it, its dialog answering with `picked`, time passing
  /// only until the menu reads what was picked on its thread.
  void beginReading(const fs::path& picked) {
    dialogs_->filesAnswer = {picked};
    menu_ = std::make_shared<QuorinImportMenuVC>();
    menu_->receive({{}, [this] { ++finished_; }});
    root().present(menu_, true);
    for (int step = 0; step < 200 && !menu_->isReadingFiles(); ++step)
      time().advance(0.01);
  }

  /// Lets the menu's reading thread finish, the main queue turning meanwhile as the window's would.
  void waitForReading() {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    while (menu_->isReadingFiles() && std::chrono::steady_clock::now() < deadline) {
      runUntilIdle();
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_FALSE(menu_->isReadingFiles());
    settle();
  }

  /// "Import All" and "Yes" on the file read: the most copies of a text `length` bytes long made in
  /// one turn of the import.
  std::size_t mostLongCopiesInATurnOfTheImport(std::size_t length) {
    tap("Import All");
    settle();
    testing::LongCopies copies(length);
    tap("Yes");
    settle(3);
    return copies.mostInATurn();
  }

  /// The menu opened on one batch file, read, and "Import All" confirmed: the run's result is on
  /// screen.
  void importAll(const fs::path& batchFile) {
    openMenu({batchFile});
    waitForReading();
    tap("Import All");
    settle();
    tap("Yes");
    settle(3);
  }

  /// The menu opened on a batch file of `count` spells named `prefix` and their number, and read.
  void openSpells(int count, const std::string& prefix = "Spell ") {
    DnDImportBatch batch;
    for (int index = 0; index < count; ++index)
      batch.spells.push_back(spellNamed(prefix + std::to_string(index)));
    openMenu({file(prefix + ".quorin", fileOf(batch))});
    waitForReading();
  }

  /// A batch file past the size read at once: spells with long texts.
  fs::path largeBatchFile(const std::string& name, int spells) {
    DnDImportBatch batch;
    for (int index = 0; index < spells; ++index) {
      auto spell = spellNamed(name + " Spell " + std::to_string(index));
      spell.additionalInfo = std::string(64 * 1024, 'x');
      batch.spells.push_back(spell);
    }
    return file(name + ".quorin", fileOf(batch));
  }

  /// Waits, the main queue not turning, until `done` holds: false when it did not within half a
  /// minute (work beside the window on a busy machine).
  static bool waitWithoutTurns(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!done() && std::chrono::steady_clock::now() < deadline)
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    return done();
  }

  /// The menu dismissed and let go of, as its screen ends.
  void closeMenu() {
    menu_->dismiss(false);
    menu_.reset();
    settle();
  }

  /// The most turns of the main queue in a row that each left a task due at once, as work done a
  /// part a turn leaves its next part, from the start of `act` until `done` holds after a turn
  /// (time passing, five seconds at most).
  int turnsInARow(const std::function<void()>& act, const std::function<bool()>& done) {
    int most = 0;
    int inARow = 0;
    bool held = false;
    platform::services::testing::setTurnWatch([&] {
      if (held || (held = done())) return;
      const std::optional<double> next = platform::services::MainQueue::main().nextDueTime();
      inARow = next && *next <= time().now() ? inARow + 1 : 0;
      most = std::max(most, inARow);
    });
    act();
    for (int second = 0; second < 5 && !held; ++second)
      settle();
    platform::services::testing::setTurnWatch({});
    EXPECT_TRUE(held);
    return most;
  }

  /// With `shared` imported once, its record `name` (in the preview's `kindRow`) updated from its
  /// row in the import menu opened over the compendium, and `deleted` (the record itself unless
  /// named) deleted from the compendium once a few of the spells it carries are written, then
  /// `afterTheDelete` done: the import's result, or what went wrong on the way.
  std::string deletedWhileItsSpellsAreWritten(const fs::path& shared, const std::string& kindRow,
                                              const std::string& name, std::string deleted = {},
                                              const std::function<void()>& afterTheDelete = {}) {
    if (deleted.empty()) deleted = name;
    const auto fail = [](const std::string& why) {
      ADD_FAILURE() << why;
      return std::string("failed: ") + why;
    };
    menu_->dismiss(false);
    settle();

    // The compendium, searched for the record, with the import menu opened over it.
    platform::ui::Storyboard& storyboard =
        platform::ui::Bundle::registerBundle("test.import.compendium")
            .addStoryboard(std::make_unique<platform::ui::Storyboard>("Main"));
    addCompendiumScenes(storyboard);
    const std::shared_ptr<CustomCreatorTableVC> list = storyboard.instantiate(scene::creator);
    const auto navigation = std::make_shared<platform::ui::NavigationController>(list);
    window().setRootViewController(navigation);
    settle(2);
    tap(*list->searchBar->searchTextField());
    type(deleted);
    settle();
    dialogs_->filesAnswer = {shared};
    menu_ = std::make_shared<QuorinImportMenuVC>();
    menu_->receive({{}, [] {}});
    navigation->present(menu_, true);
    settle();
    waitForReading();
    tapInList(kindRow);
    tapInList(name);
    // A record that carries others lists them, and confirming the list asks about the record.
    if (!shows("Update")) tapListButton(true);
    if (!shows("Update")) return fail("no question to update " + name);
    const auto prompts = platform::ui::subviewsOf<quorin_alert::QuorinAlert>(*menu_->view());
    if (prompts.empty()) return fail("no prompt");
    // The prompt's button, not its title.
    const std::vector<platform::ui::View*> updates =
        platform::ui::input::findViewsWithText(*prompts.back(), "Update");
    if (updates.size() < 2) return fail("no \"Update\" button");
    tap(*updates.back());

    // A few of the spells written, turn by turn; then the menu is closed and the record deleted.
    {
      const platform::foundation::LogCapture console;
      const auto spellsWritten = [&console] {
        return std::ranges::count_if(console.lines(),
                                     [](const std::string& line) { return line.starts_with("Spell : "); });
      };
      for (int turn = 0; turn < 500 && spellsWritten() < 3; ++turn)
        platform::services::MainQueue::main().runDueTasks();
      if (spellsWritten() != 3)
        return fail(std::to_string(spellsWritten()) + " spells written, not a few a turn");
    }
    // The user leaves the menu for the compendium: closed at once, since the time its slide takes
    // would let the import end.
    menu_->dismiss(false);
    menu_.reset();
    const auto found =
        std::ranges::find_if(list->filteredObjects.list(),
                             [&deleted](const UVLObjectPtr& object) { return object->name() == deleted; });
    if (found == list->filteredObjects.list().end()) return fail("the compendium lists no " + deleted);
    const auto configuration =
        list->swipeConfiguration({.section = 0, .row = found - list->filteredObjects.list().begin()});
    if (!configuration) return fail("no swipe actions");
    for (const auto& action : configuration->actions)
      if (action->title() == "Delete") action->perform(*list->tableView, [](bool) {});
    const auto asks = platform::ui::subviewsOf<quorin_alert::QuorinAlert>(*navigation->view());
    if (asks.empty()) return fail("no question to delete");
    platform::ui::View* yes = platform::ui::input::findViewWithText(*asks.back(), "Yes");
    if (yes == nullptr) return fail("no \"Yes\"");
    tap(*yes);
    if (afterTheDelete) afterTheDelete();
    settle(3);
    const auto* result = findVisible<quorin_alert::QuorinAlert>();
    if (result == nullptr) return fail("no result");
    return result->subTitleContent.value_or("");
  }

  bool buttonShows(quorin::QuorinButton* button) const { return button != nullptr && !button->isHidden(); }

  /// The result's text once `act` (the user's gestures) has imported a campaign file of `guests`
  /// characters, checked to have made them all, a few a turn; `eachTurn` is called after each turn.
  std::string madeAFewATurn(int guests, const std::function<void()>& act,
                            std::function<void()> eachTurn = {});

  /// How much text the menu and its alerts hold to lay out: a label's layout takes time in step
  /// with it, so this bounds the window's turn that shows them.
  std::size_t textToLayOut() const {
    std::size_t characters = 0;
    for (const platform::ui::Label* label : platform::ui::subviewsOf<platform::ui::Label>(*menu_->view()))
      characters += label->text().size();
    for (const platform::ui::TextView* text :
         platform::ui::subviewsOf<platform::ui::TextView>(*menu_->view()))
      characters += text->text().size();
    return characters;
  }

  testing::ScopedStore store_;
  std::shared_ptr<platform::services::testing::ScriptedFileDialogs> dialogs_;
  std::shared_ptr<QuorinImportMenuVC> menu_;
  int finished_ = 0;
};

TEST_F(ImportMenuTest, ListsFilesPicturesAndErrorsAndCopiesAnError) {
  DnDImportBatch batch;
  batch.spells = {spellNamed("Frost Lantern"), spellNamed("Ember Step")};
  QuorinImportMenuVC& menu = openMenu(
      {file("Winter.quorin", fileOf(batch)), file("Lantern.quorin", fileOf(spellNamed("Glow"))),
       picture("Goblin.png"), file("Fake.png", "no picture here"), file("Broken.quorin", "{\"spells\": [")});
  ASSERT_EQ(dialogs_->filesRequests.size(), 1U); // the dialog opened by itself, once
  EXPECT_TRUE(dialogs_->filesRequests.front().allowsMultiple);
  EXPECT_EQ(menu.lists.files.size(), 2U);
  EXPECT_EQ(menu.lists.images.size(), 1U);
  EXPECT_EQ(menu.lists.errors.size(), 2U);
  for (const char* text : {"Winter.quorin", "Batch - 2 item(s)", "Lantern.quorin", "Spell", "Goblin.png",
                           "Fake.png", "Broken.quorin"})
    EXPECT_TRUE(shows(text)) << text;
  EXPECT_TRUE(buttonShows(menu.importAllBatchesButton));
  EXPECT_TRUE(buttonShows(menu.importAllMonsterImagesButton));
  EXPECT_FALSE(shows("Import Summary")); // several files: nothing starts by itself
  snapshot("listed");

  tap("Broken.quorin");
  settle();
  ASSERT_TRUE(shows("Errors"));
  tap("Copy");
  settle();
  const auto copied = platform::services::Pasteboard::general().string();
  ASSERT_TRUE(copied);
  EXPECT_TRUE(copied->starts_with("Broken.quorin\r\n\"Broken.quorin\" is not a content file")) << *copied;
}

// A row's bubble only pictures its kind: a listener hears the kind in words with the row, and a tap
// on the bubble is a tap on the row.
TEST_F(ImportMenuTest, EachRowReadsItsKindInWordsAndItsBubbleTapsAsTheRowDoes) {
  openMenu({file("Lantern.quorin", fileOf(spellNamed("Glow"))), picture("Goblin.png"),
            file("Broken.quorin", "{\"spells\": [")});
  const auto tree = platform::ui::testing::readAccessibleTree(window());
  for (const char* row : {"File, Lantern.quorin, Spell", "Image, Goblin.png, Goblin"})
    EXPECT_NE(platform::ui::testing::findNode(tree, row, QAccessible::ListItem), nullptr)
        << row << "\n"
        << platform::ui::testing::outline(tree);
  const auto error = std::ranges::find_if(tree, [](const platform::ui::testing::AccessibleNode& node) {
    return node.role == QAccessible::ListItem && node.name.starts_with("Error, Broken.quorin, ");
  });
  EXPECT_NE(error, tree.end()) << platform::ui::testing::outline(tree);
  for (const char* glyph : {"📫", "🖼", "❌"})
    EXPECT_EQ(platform::ui::testing::findNode(tree, glyph), nullptr) << glyph;

  auto* broken = platform::ui::findSubview<quorin::QuorinSearchCell>(
      *menu_->view(),
      [](const quorin::QuorinSearchCell& cell) { return cell.title->text() == "Broken.quorin"; });
  ASSERT_NE(broken, nullptr);
  tap(*broken->bubble);
  settle();
  EXPECT_TRUE(shows("Copy")); // the error's alert, as a tap on the row opens it
}

// Files of a type the menu does not read are listed among the errors with the reason, whatever the
// dialog's filter would have let through, beside the files it reads.
TEST_F(ImportMenuTest, AFileOfATypeTheMenuDoesNotReadIsListedRefusedWithTheReason) {
  const std::vector<std::string> refused{"Drawing.svg", "notes.json", "README", "Goblin.bmp"};
  std::vector<fs::path> picked{file("Lantern.quorin", fileOf(spellNamed("Glow")))};
  for (const std::string& name : refused)
    picked.push_back(file(name, "<svg xmlns=\"http://www.w3.org/2000/svg\"/>"));
  QuorinImportMenuVC& menu = openMenu(picked);
  EXPECT_EQ(menu.lists.files.size(), 1U);
  ASSERT_EQ(menu.lists.errors.size(), refused.size());
  for (const std::string& name : refused) {
    SCOPED_TRACE(name);
    EXPECT_TRUE(shows(name));
    tap(name);
    settle();
    tap("Copy");
    settle();
    EXPECT_EQ(platform::services::Pasteboard::general().string(),
              name + "\r\n\"" + name + "\" is not a file VelmoraDM imports (Invalid file extension).");
    openMenu(picked);
  }
}

// The file dialog opens on a folder that is there with no name typed: the first time the user's
// documents (or home) folder, then wherever the last picked file was, also when the menu opens again.
TEST_F(ImportMenuTest, TheFileDialogOpensWhereTheLastPickedFileWas) {
  const fs::path downloads = store_.folder() / "Downloads";
  fs::create_directories(downloads);
  // Two files: one alone would go straight on to its import.
  std::vector<fs::path> picked;
  for (const char* name : {"Lantern", "Ember"}) {
    picked.push_back(downloads / (std::string(name) + ".quorin"));
    std::ofstream(picked.back(), std::ios::binary) << fileOf(spellNamed(name));
  }
  openMenu(picked);
  tap("Select Files");
  settle();
  openMenu({});
  ASSERT_EQ(dialogs_->filesRequests.size(), 3U);
  const fs::path first = dialogs_->filesRequests[0].folder;
  EXPECT_TRUE(first.is_absolute()) << first;
  EXPECT_TRUE(fs::is_directory(first)) << first;
  EXPECT_EQ(dialogs_->filesRequests[1].folder, downloads);
  EXPECT_EQ(dialogs_->filesRequests[2].folder, downloads);
}

// A hand-written batch of two lists is refused for what it carries wrongly, as a batch: not with
// the reason of another kind that refuses one of its keys.
TEST_F(ImportMenuTest, ABatchThatNoKindReadsIsRefusedAsTheBatchItsKeysSayItIs) {
  const std::string subrace =
      "{\"raceName\": {\"name\": \"Elf\"}, " + corpusFile("customSubrace-blank.json").substr(1);
  openMenu({file("Elves.quorin", "{\"items\": [], \"subraces\": [" + subrace + "]}")});
  ASSERT_EQ(menu_->lists.errors.size(), 1U);
  tap("Elves.quorin");
  settle();
  tap("Copy");
  settle();
  EXPECT_EQ(
      platform::services::Pasteboard::general().string(),
      "Elves.quorin\r\n\"Elves.quorin\" is not a content file that VelmoraDM can import: read as a Batch "
      "of Custom Content, \"subraces[0].raceName\" is refused (expected a text).");
}

// The page's own texts (title, note, buttons, and the section headers it draws itself in the dark
// look) are in the program's typeface, as every other screen's are.
TEST_F(ImportMenuTest, ThePagesTextsAreInTheProgramsTypeface) {
  platform::ui::FontLibrary::registerBundledFonts(); // as the program does when it starts
  forEachLook([this](const platform::ui::testing::Look& look) {
    // Several files, so that nothing starts by itself over the page.
    openMenu({file("Lantern.quorin", fileOf(spellNamed("Glow"))),
              file("Ember.quorin", fileOf(spellNamed("Ember"))), picture("Goblin.png"),
              file("Broken.quorin", "{\"spells\": [")});
    std::vector<std::string> texts{
        "Import", "Content files (.quorin) and pictures for your monsters. Tap a file to import it.",
        "Select Files", "Done"};
    if (look.style == platform::ui::InterfaceStyle::dark)
      texts.insert(texts.end(), {"Files", "Images", "Errors"});
    for (const std::string& text : texts) {
      platform::ui::View* shown = find(text);
      auto* label = dynamic_cast<platform::ui::Label*>(shown);
      if (auto* button = dynamic_cast<platform::ui::Button*>(shown)) label = button->titleLabel();
      ASSERT_NE(label, nullptr) << text;
      EXPECT_EQ(label->font().familyName(), "Montserrat") << text;
    }
  });
}

TEST_F(ImportMenuTest, OneCreationsFileImportsThroughThePreviewAsABatchOfOne) {
  openMenu({file("Frost Lantern.quorin", fileOf(spellNamed("Frost Lantern")))});
  ASSERT_TRUE(shows("Import Summary")); // a single file starts at once
  snapshot("preview-root");
  tapInList("Spell");
  ASSERT_TRUE(shows("Frost Lantern"));
  snapshot("preview-kind");
  EXPECT_TRUE(getCustomSpells().empty()); // nothing is written before the choice
  const std::string message = importFromList("Frost Lantern");
  EXPECT_TRUE(message.starts_with("Errors : Results\r\nDescription : ")) << message;
  EXPECT_NE(message.find("✅ Frost Lantern (Spell)"), std::string::npos) << message;
  ASSERT_EQ(getCustomSpells().size(), 1U);
  EXPECT_EQ(getCustomSpells().front()->name(), "Frost Lantern");
  EXPECT_EQ(finished_, 0); // one item: the opener is not told
}

/// What the stored magic item's review says its base items are.
std::string reviewedBaseItems(const UVLMagicItem& item) {
  const auto review = reviewOf(item);
  if (!review) return "no review";
  const auto title = std::ranges::find(review->titles, "Magic Item Type");
  if (title == review->titles.end()) return "no \"Magic Item Type\"";
  return review->contents.at(static_cast<std::size_t>(title - review->titles.begin()));
}

// A magic weapon's file names a base weapon twice, in another case or with blanks around it, and
// carries a home-made base weapon twice: each is stored once, as the creator stores it. A carried
// home-made base weapon named like a built-in one is refused as a weapon and stands for the built-in
// weapon, as its refusal says. The stored item's review counts what it is made from, and it is
// stored weighing what its first base weapon weighs.
TEST_F(ImportMenuTest, AMagicItemStoresEachBaseWeaponItNamesOnce) {
  const struct {
    const char* item;
    std::vector<std::string> builtIn;
    std::vector<std::string> homeMade;
    std::vector<std::string> stored;
    const char* reviewed;
  } cases[] = {
      {"Twin Fang", {"Dagger", "Longsword", "Longsword"}, {}, {"Dagger", "Longsword"}, "2 different weapons"},
      {"Tide Fang",
       {"longsword", " Longsword ", "Dagger", "LONGSWORD"},
       {},
       {"Dagger", "Longsword"},
       "2 different weapons"},
      {"Reef Fang",
       {"Dagger", "dagger"},
       {"Coral Pike", "Coral Pike"},
       {"Coral Pike", "Dagger"},
       "2 different weapons"},
      {"Old Fang", {}, {"Longsword"}, {"Longsword"}, "Weapon - Longsword"},
      {"Kin Fang", {"Longsword"}, {" longsword", "Dagger"}, {"Dagger", "Longsword"}, "2 different weapons"},
      {"Three Fangs",
       {"Dagger"},
       {"Longsword", "Coral Spear"},
       {"Coral Spear", "Dagger", "Longsword"},
       "3 different weapons"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.item);
    DnDImportCustomMagicItem record;
    record.name = c.item;
    record.type = "Weapon";
    record.rarity = "Rare";
    record.currency = "Gold";
    if (!c.builtIn.empty()) record.stdWeapons = c.builtIn;
    if (!c.homeMade.empty()) {
      record.customWeapons.emplace();
      for (const std::string& name : c.homeMade)
        record.customWeapons->push_back(testing::weaponRecord(name));
    }
    openMenu({file(std::string(c.item) + ".quorin", fileOf(record))});
    ASSERT_TRUE(shows("Import Summary"));
    tapInList("Magic Item");
    const std::string message = importFromList(c.item);
    EXPECT_NE(message.find(std::string("✅ ") + c.item + " (Magic Item)"), std::string::npos) << message;
    const std::vector<CustomPMagicItem*> items = getCustomMagicItems();
    const auto stored =
        std::ranges::find_if(items, [&c](const CustomPMagicItem* item) { return item->name() == c.item; });
    ASSERT_NE(stored, items.end());
    const UVLMagicItem item{true, std::nullopt, *stored};
    std::vector<std::string> names;
    for (const UVLEquipment& weapon : item.baseWeaponItems().value_or(std::vector<UVLEquipment>{}))
      names.push_back(weapon.name());
    std::ranges::sort(names);
    EXPECT_EQ(names, c.stored);
    EXPECT_EQ(reviewedBaseItems(item), c.reviewed);
    // The file gives it no weight: it weighs what its first base weapon weighs, stored as its card
    // shows it.
    EXPECT_DOUBLE_EQ((*stored)->weight(), item.weight());
  }
  // No home-made weapon is stored under a built-in weapon's name.
  for (CustomPWeapon* weapon : getCustomWeapons())
    EXPECT_NE(quorin::preparedForMatch(weapon->name().value_or(""), quorin::MatchRule::trimmed), "longsword");
}

TEST_F(ImportMenuTest, ImportAllRunsBehindTheProgressAlertAndTellsTheOpener) {
  DnDImportBatch batch;
  batch.spells = {spellNamed("Frost Lantern"), spellNamed("Ember Step")};
  openMenu({file("Winter.quorin", fileOf(batch))});
  tap("Import All");
  settle();
  ASSERT_TRUE(
      shows("Would you like to import all objects from this batch? New items will be saved, batch items "
            "that match something that already exist will update/overwrite your local content."));
  tap("Yes");
  settle(0.5);
  EXPECT_TRUE(shows("Importing!"));
  EXPECT_FALSE(shows("Import Summary")); // the root list went first
  snapshot("progress");
  settle(3);
  EXPECT_TRUE(shows("You now have a bunch of new options to play with!"));
  EXPECT_FALSE(shows("Importing!"));
  EXPECT_EQ(getCustomSpells().size(), 2U);
  EXPECT_EQ(finished_, 1);
}

// Batch files are named after the program now; one shared under the name they had before imports
// as well, whatever it is called.
TEST_F(ImportMenuTest, ABatchFileImportsUnderItsNameOfBeforeAndOfNow) {
  for (const char* name :
       {"vadUroZiruBatch_batch_12-30-2026_23-14.quorin", "VelmoraDM Batch 12-30-2026 23-14.quorin"}) {
    SCOPED_TRACE(name);
    DnDImportBatch batch;
    batch.spells = {spellNamed(std::string("Frost Lantern of ") + name)};
    importAll(file(name, fileOf(batch)));
    EXPECT_TRUE(shows("You now have a bunch of new options to play with!"));
  }
  EXPECT_EQ(getCustomSpells().size(), 2U);
}

/// The names of the classes that cast the stored spell `name`, in the order its card lists them.
std::vector<std::string> castersOf(const std::string& name) {
  std::vector<std::string> casters;
  for (CustomPSpell* spell : getCustomSpells())
    if (spell->name() == name)
      for (const auto& caster : UVLSpell{true, std::nullopt, spell}.casterClasses())
        casters.push_back(caster->name());
  return casters;
}

// A home-made spell names a home-made class (of the wizard's list) among its casters: the whole
// compendium exported and imported on a fresh data folder keeps that, though the batch saves its
// spells before its classes; so does the same file imported a second time, which updates both.
TEST_F(ImportMenuTest, ASpellKeepsItsHomeMadeCasterClassOnAFreshDataFolderAndImportedAgain) {
  testing::spellNamingAClass("Pyrewarden");
  const std::vector<std::string> casters{"Pyrewarden", "Sorcerer"};
  ASSERT_EQ(castersOf("Ember Lance"), casters);
  const fs::path shared = file("Embers.quorin", fileOf(makeExportBatch(allObjects())));

  const testing::ScopedStore fresh;
  importAll(shared);
  ASSERT_TRUE(shows("You now have a bunch of new options to play with!"));
  EXPECT_EQ(castersOf("Ember Lance"), casters) << "imported on a fresh data folder";
  importAll(shared);
  ASSERT_TRUE(shows("You now have a bunch of new options to play with!"));
  EXPECT_EQ(castersOf("Ember Lance"), casters) << "imported a second time";
  EXPECT_EQ(getCustomSpells().size(), 1U);
  EXPECT_EQ(getCustomClasses().size(), 1U);
}

/// A home-made class `name` that casts from a list of its own, by wisdom.
ClassValues ownListCaster(const std::string& name) {
  ClassValues caster;
  caster.name = name;
  caster.spellcasting.isSpellCaster = true;
  caster.spellcasting.spellTable = std::make_shared<quorin::VLSpellTable>();
  caster.spellcasting.spellTable->castingAbility = quorin::DnDStats::wisdom;
  caster.spellcasting.hasCustomSpellList = true;
  return caster;
}

/// A shared batch of the home-made class "Tidewarden", which casts from its own list, and `count`
/// spells of that list, each naming the class and tagged "Tides", as the program exports them.
std::string tidewardenWithItsSpells(int count, const std::string& spellName = "Tide Spell ") {
  const testing::ScopedStore makers;
  CustomPClass* stored = *mastermind(nullptr, ownListCaster("Tidewarden"));
  for (int index = 0; index < count; ++index) {
    SpellValues spell;
    spell.name = spellName + std::to_string(index);
    spell.school = "Evocation";
    spell.level = 1;
    spell.casterClasses = {UVLClass{true, std::nullopt, stored, {}}};
    spell.tagNames = std::vector<std::string>{"Tides"};
    EXPECT_TRUE(mastermind(nullptr, spell));
  }
  const DnDImportBatch batch = makeExportBatch(allObjects());
  EXPECT_EQ(batch.spells.size(), static_cast<std::size_t>(count));
  EXPECT_EQ(batch.classes.at(0).customSpellList.value_or(std::vector<DnDImportSpell>{}).size(),
            static_cast<std::size_t>(count));
  return fileOf(batch);
}

/// While it lives, the most lines starting with `start` logged in one turn of the main queue: what
/// was written or made a turn, where its writer logs a line for each.
class LinesInATurn {
public:
  /// `alsoEachTurn`, when given, is called at the end of each turn as well.
  explicit LinesInATurn(std::string start, std::function<void()> alsoEachTurn = {})
      : start_(std::move(start)), alsoEachTurn_(std::move(alsoEachTurn)) {
    platform::services::testing::setTurnWatch([this] {
      endTurn();
      if (alsoEachTurn_) alsoEachTurn_();
    });
  }
  ~LinesInATurn() { platform::services::testing::setTurnWatch({}); }
  LinesInATurn(const LinesInATurn&) = delete;
  LinesInATurn& operator=(const LinesInATurn&) = delete;

  std::size_t most() const { return most_; }
  std::size_t total() const { return total_; }

private:
  void endTurn() {
    const auto logged = std::ranges::count_if(
        log_.lines(), [this](const std::string& line) { return line.starts_with(start_); });
    most_ = std::max(most_, static_cast<std::size_t>(logged));
    total_ += static_cast<std::size_t>(logged);
    log_.clear();
  }

  std::string start_;
  std::function<void()> alsoEachTurn_;
  platform::foundation::LogCapture log_;
  std::size_t most_ = 0;
  std::size_t total_ = 0;
};

std::uint64_t tagKindFetches() {
  const platform::store::ObjectContext& context = viewContext();
  return context.fetchCount(*context.model().entityNamed(QuorinObject::entityName()));
}

// A class shared with the spells of its own list, which name it, shared again (the class already
// stored): its save writes them a few a turn, so that the window answers meanwhile, and reads the
// stored tags once for the batch, not once a spell; the store holds what it held after the first.
// Each reading of the clock that sizes the turns passes a turn's share: a record takes a turn.
TEST_F(ImportMenuTest, AClassSharedAgainWithItsSpellsWritesThemAFewATurnAndReadsTheTagsOnce) {
  std::vector<std::uint64_t> fetches;
  for (const int count : {12, 36}) {
    SCOPED_TRACE(count);
    const fs::path shared = file("Tides.quorin", tidewardenWithItsSpells(count));
    const testing::ScopedStore fresh;
    importAll(shared);
    ASSERT_TRUE(shows("You now have a bunch of new options to play with!"));
    const std::uint64_t before = tagKindFetches();
    std::size_t most = 0;
    {
      const LinesInATurn written("Spell : updated ");
      const platform::services::SteppingClock clock(platform::services::BesideTurn::kShareSeconds);
      importAll(shared);
      most = written.most();
    }
    fetches.push_back(tagKindFetches() - before);
    ASSERT_TRUE(shows("You now have a bunch of new options to play with!"));
    EXPECT_LE(most, 2U) << "spells written in one turn";
    ASSERT_EQ(getCustomClasses().size(), 1U);
    CustomPClass* tidewarden = getCustomClasses().front();
    EXPECT_TRUE(tidewarden->hasCustomSpellList());
    EXPECT_EQ(tidewarden->spells().size(), static_cast<std::size_t>(count));
    ASSERT_EQ(getCustomSpells().size(), static_cast<std::size_t>(count));
    for (CustomPSpell* spell : getCustomSpells()) {
      EXPECT_EQ(castersOf(spell->name().value_or("")), std::vector<std::string>{"Tidewarden"});
      EXPECT_EQ(spell->tags(), "Tides");
    }
    EXPECT_EQ(getCustomTags().size(), 1U);
  }
  EXPECT_EQ(fetches[1], fetches[0]) << "tag reads grow with the spells";
}

/// `count` home-made spells, each a copy of `first` named "<word> Spell N".
std::vector<DnDImportSpell> spellsLike(const DnDImportSpell& first, const std::string& word, int count) {
  std::vector<DnDImportSpell> spells;
  for (int n = 1; n <= count; ++n) {
    DnDImportSpell spell = first;
    spell.name = word + " Spell " + std::to_string(n);
    spell.customSpell = std::make_shared<DnDImportCustomSpell>(*first.customSpell);
    spell.customSpell->name = spell.name;
    spells.push_back(std::move(spell));
  }
  return spells;
}

/// The file of the committed full subclass "Ember Circle", whose home-made caster class is written
/// after its spells, with `count` home-made spells in its own list.
std::string emberCircleFile(int count) {
  auto subclass = *record::decodeFile<DnDImportCustomSubclass>(corpusFile("customSubclass-full.json"));
  EXPECT_TRUE(subclass.customSpellcastingClasses && !subclass.customSpellcastingClasses->empty());
  subclass.name = "Ember Circle";
  subclass.customSpellList = spellsLike(subclass.customSpellList.value().at(0), "Ember", count);
  return fileOf(subclass);
}

/// The file of the committed full invocation "Ashen Pact", granting `count` home-made spells.
std::string ashenPactFile(int count) {
  auto invocation = *record::decodeFile<DnDImportCustomEldritchInvocation>(
      corpusFile("customEldritchInvocation-full.json"));
  invocation.name = "Ashen Pact";
  invocation.spells = spellsLike(invocation.spells.at(0), "Ash", count);
  return fileOf(invocation);
}

/// The stored subclasses by name, each with the spells of its own list.
std::map<std::string, std::size_t> storedSubclasses() {
  std::map<std::string, std::size_t> stored;
  for (CustomPSubclass* subclass : getCustomSubclasses())
    stored[subclass->name().value_or("")] = subclass->spells().size();
  return stored;
}

/// The stored invocations by name, each with the spells it grants.
std::map<std::string, std::size_t> storedInvocations() {
  std::map<std::string, std::size_t> stored;
  for (CustomPEldritchInvocation* invocation : getCustomEldritchInvocations())
    stored[invocation->name().value_or("")] = invocation->customSpells().size();
  return stored;
}

// A subclass whose own list holds hundreds of home-made spells (its home-made caster class written
// after them), and an invocation granting as many, each shared alone in a file: the import writes
// their spells a few a turn, so that the window answers meanwhile, and stores each record with all
// of its spells.
TEST_F(ImportMenuTest, ASubclassOrAnInvocationSharedWithHundredsOfSpellsWritesThemAFewATurn) {
  constexpr int kSpells = 600;
  struct Case {
    std::string bytes;
    std::string name;
    std::function<std::map<std::string, std::size_t>()> stored;
  };
  const Case cases[] = {
      {emberCircleFile(kSpells), "Ember Circle", storedSubclasses},
      {ashenPactFile(kSpells), "Ashen Pact", storedInvocations},
  };
  for (const Case& shared : cases) {
    SCOPED_TRACE(shared.name);
    const fs::path path = file(shared.name + ".quorin", shared.bytes);
    const testing::ScopedStore fresh;
    std::size_t most = 0;
    {
      const LinesInATurn written("Spell : ");
      importAll(path);
      most = written.most();
    }
    // The subclass's feature is of no kind the program knows, and is left out.
    ASSERT_NE(findPart("You now have a bunch of new options to play with!"), nullptr);
    EXPECT_LE(most, 2U) << "spells written in one turn";
    EXPECT_EQ(shared.stored(), (std::map<std::string, std::size_t>{{shared.name, kSpells}}));
    EXPECT_EQ(getCustomSpells().size(), static_cast<std::size_t>(kSpells));
    EXPECT_FALSE(viewContext().hasChanges()) << "the import is stored";
  }
}

const std::vector<DnDImportFeat>& featureListOf(const std::vector<DnDImportFeat>& list) {
  return list;
}
const std::vector<DnDImportFeat>& featureListOf(const std::optional<std::vector<DnDImportFeat>>& list) {
  return list.value();
}

/// The file of the committed full record `corpusName` named `name`, its feature list (`list`) made
/// of `count` home-made features, each a copy of its first named "Ember Feature N".
template <class Record, class List>
std::string fileWithFeatures(const std::string& corpusName, const std::string& name, List Record::*list,
                             std::size_t count, const std::function<void(Record&)>& alsoChange = {}) {
  auto record = *record::decodeFile<Record>(corpusFile(corpusName));
  record.name = name;
  if (alsoChange) alsoChange(record);
  const DnDImportFeat first = featureListOf(record.*list).at(0);
  std::vector<DnDImportFeat> features;
  for (std::size_t n = 1; n <= count; ++n) {
    DnDImportFeat feature = first;
    feature.name = "Ember Feature " + std::to_string(n);
    feature.customFeat = std::make_shared<DnDImportCustomFeature>(*first.customFeat);
    feature.customFeat->name = feature.name;
    feature.customFeat->type = "leveledFeature"; // the corpus's type names no kind, and is refused
    features.push_back(std::move(feature));
  }
  record.*list = std::move(features);
  return fileOf(record);
}

/// The stored records of a kind by name, each with the features it lists.
template <class Entity>
std::map<std::string, std::size_t>
storedFeatureCounts(const std::vector<Entity*>& stored,
                    const std::function<std::size_t(Entity&)>& featuresOf) {
  std::map<std::string, std::size_t> counts;
  for (Entity* entity : stored)
    counts[entity->name().value_or("")] = featuresOf(*entity);
  return counts;
}

/// A magic item of kinds and a rarity the program knows, with no bonus to its name, as the corpus's
/// is not.
void withKnownKind(DnDImportCustomMagicItem& item) {
  item.type = "Weapon";
  item.rarity = "Rare";
  item.currency = "Gold";
  item.magicBonus = 0;
  item.stdWeapons = std::vector<std::string>{"Dagger"};
  item.customWeapons.reset();
  item.stdArmor.reset();
  item.customArmors.reset();
}

/// The bonuses a race or subrace takes: the corpus's one bonus is refused.
template <class Record>
void withSixBonuses(Record& record) {
  record.freePoints = std::vector<std::int64_t>(6, 0);
  if constexpr (requires { record.subraces; })
    for (DnDImportSubrace& subrace : record.subraces)
      if (subrace.customSubrace) subrace.customSubrace->freePoints = record.freePoints;
}

/// How many features the stored record of the kind named `name` is linked to now (`features`, its
/// list's links); none before it is written.
template <class Entity>
std::size_t linkedFeatures(const std::string& name,
                           std::vector<CustomPFeature*> (Entity::*features)() const) {
  const auto stored = storedEntityNamed<Entity>(name);
  return stored && *stored ? ((**stored).*features)().size() : 0;
}

// A record of each kind that lists features, listing hundreds of home-made ones and shared alone in
// a file: the import writes its features a few a turn, as a list's spells are written, and links
// the record to them a few a turn, so that the window answers meanwhile, and stores the record with
// all of them.
TEST_F(ImportMenuTest, ARecordSharedWithHundredsOfFeaturesWritesThemAFewATurn) {
  constexpr std::size_t kFeatures = 300;
  struct Case {
    std::string name;
    std::string bytes;
    std::function<std::map<std::string, std::size_t>()> stored;
    std::function<std::size_t()> linked;
  };
  const auto listed = [](const std::optional<std::vector<DnDImportFeat>>& features) {
    return features ? features->size() : 0;
  };
  const Case cases[] = {
      {"Ember Hermit",
       fileWithFeatures("customBackground-full.json", "Ember Hermit", &DnDImportCustomBackground::features,
                        kFeatures),
       [&] {
         return storedFeatureCounts<CustomPBackground>(
             getCustomBackgrounds(),
             [&](CustomPBackground& stored) { return listed(backgroundRecord(stored).features); });
       },
       [] { return linkedFeatures("Ember Hermit", &CustomPBackground::custFeatures); }},
      {"Ember Warden",
       fileWithFeatures("customClass-full.json", "Ember Warden", &DnDImportCustomClass::newFeatures,
                        kFeatures),
       [] {
         return storedFeatureCounts<CustomPClass>(getCustomClasses(), [](CustomPClass& stored) {
           return UVLClass{true, std::nullopt, &stored, {}}.features().size();
         });
       },
       [] { return linkedFeatures("Ember Warden", &CustomPClass::features); }},
      {"Ember Circle",
       fileWithFeatures("customSubclass-full.json", "Ember Circle", &DnDImportCustomSubclass::newFeatures,
                        kFeatures),
       [] {
         return storedFeatureCounts<CustomPSubclass>(getCustomSubclasses(), [](CustomPSubclass& stored) {
           return UVLSubclass{true, std::nullopt, &stored, {}}.features().size();
         });
       },
       [] { return linkedFeatures("Ember Circle", &CustomPSubclass::features); }},
      {"Ember Folk",
       fileWithFeatures<DnDImportCustomRace>("customRace-full.json", "Ember Folk",
                                             &DnDImportCustomRace::newFeatures, kFeatures,
                                             withSixBonuses<DnDImportCustomRace>),
       [] {
         return storedFeatureCounts<CustomPRace>(getCustomRaces(), [](CustomPRace& stored) {
           return UVLRace{true, std::nullopt, &stored, {}}.features().size();
         });
       },
       [] { return linkedFeatures("Ember Folk", &CustomPRace::features); }},
      {"Ember Kin",
       fileWithFeatures<DnDImportCustomSubrace>("customSubrace-full.json", "Ember Kin",
                                                &DnDImportCustomSubrace::newFeatures, kFeatures,
                                                withSixBonuses<DnDImportCustomSubrace>),
       [] {
         return storedFeatureCounts<CustomPSubrace>(getCustomSubraces(), [](CustomPSubrace& stored) {
           return UVLSubrace{true, std::nullopt, &stored, {}}.features().size();
         });
       },
       [] { return linkedFeatures("Ember Kin", &CustomPSubrace::features); }},
      {"Ember Blade",
       fileWithFeatures<DnDImportCustomMagicItem>("customMagicItem-full.json", "Ember Blade",
                                                  &DnDImportCustomMagicItem::properties, kFeatures,
                                                  withKnownKind),
       [] {
         return storedFeatureCounts<CustomPMagicItem>(getCustomMagicItems(), [](CustomPMagicItem& stored) {
           return magicItemRecord(stored).properties.size();
         });
       },
       [] { return linkedFeatures("Ember Blade", &CustomPMagicItem::customProperties); }},
  };
  for (const Case& shared : cases) {
    SCOPED_TRACE(shared.name);
    const fs::path path = file(shared.name + ".quorin", shared.bytes);
    testing::ScopedStore fresh;
    std::size_t most = 0;
    std::size_t total = 0;
    std::size_t linked = 0;
    std::size_t mostLinked = 0;
    {
      const LinesInATurn written("Feature : new saved Ember Feature ", [&] {
        const std::size_t now = shared.linked();
        mostLinked = std::max(mostLinked, now - std::min(now, linked));
        linked = now;
      });
      importAll(path);
      most = written.most();
      total = written.total();
    }
    ASSERT_NE(findPart("You now have a bunch of new options to play with!"), nullptr);
    EXPECT_EQ(total, kFeatures) << "features written";
    EXPECT_LE(most, 2U) << "features written in one turn";
    EXPECT_EQ(linked, kFeatures);
    EXPECT_LE(mostLinked, 16U) << "features linked in one turn";
    EXPECT_EQ(shared.stored()[shared.name], kFeatures);
    EXPECT_FALSE(viewContext().hasChanges()) << "the import is stored";
    fresh.reopen();
    EXPECT_EQ(shared.stored()[shared.name], kFeatures) << "as the store holds it";
  }
}

std::uint64_t kindStamp(std::string_view entity) {
  const platform::store::ObjectContext& context = viewContext();
  return context.changeStamp(*context.model().entityNamed(entity));
}

// The same class shared again with the spells of its own list, all as they are stored: its save
// writes none of the spells again, neither their rows, their sources nor their links to the class.
TEST_F(ImportMenuTest, AClassSharedAgainWithItsSpellsLeavesTheStoredSpellsAsTheyAre) {
  const fs::path shared = file("Tides.quorin", tidewardenWithItsSpells(3));
  importAll(shared);
  ASSERT_TRUE(shows("You now have a bunch of new options to play with!"));
  const auto stamps = [] {
    return std::vector<std::uint64_t>{kindStamp(CustomPSpell::entityName()),
                                      kindStamp(VLCDSource::entityName())};
  };
  const std::vector<std::uint64_t> before = stamps();
  importAll(shared);
  ASSERT_TRUE(shows("You now have a bunch of new options to play with!"));
  EXPECT_EQ(stamps(), before) << "spells, then their sources";
  ASSERT_EQ(getCustomSpells().size(), 3U);
  for (CustomPSpell* spell : getCustomSpells())
    EXPECT_EQ(castersOf(spell->name().value_or("")), std::vector<std::string>{"Tidewarden"});
  EXPECT_EQ(getCustomClasses().front()->spells().size(), 3U);
}

/// What the maker shares of the class "Ashcaller", which casts from its own list (Acid Splash, Aid
/// and the home-made spells that name it): the compendium's batch with its first three spells, and
/// the batch once `more` spells are made after them; each spell, "Ash Spell N", names the class and
/// the druid as its casters, from the spell's own side.
struct AshcallerShares {
  DnDImportBatch first;
  DnDImportBatch second;
};

AshcallerShares ashcallerShares(int more) {
  const testing::ScopedStore makers;
  ClassValues ashcaller = ownListCaster("Ashcaller");
  ashcaller.spellcasting.customSpellList =
      std::vector<UVLSpell>{UVLSpell{false, quorin::DnDSpells::acidSplash, nullptr},
                            UVLSpell{false, quorin::DnDSpells::aid, nullptr}};
  CustomPClass* stored = *mastermind(nullptr, ashcaller);
  const auto makeSpells = [stored](int from, int to) {
    for (int index = from; index <= to; ++index) {
      SpellValues spell;
      spell.name = "Ash Spell " + std::to_string(index);
      spell.school = "Evocation";
      spell.level = 1;
      spell.casterClasses = {UVLClass{true, std::nullopt, stored, {}},
                             UVLClass{false, quorin::DnDClasses::druid, nullptr, {}}};
      EXPECT_TRUE(mastermind(nullptr, spell));
    }
  };
  AshcallerShares shares;
  makeSpells(1, 3);
  shares.first = makeExportBatch(allObjects());
  makeSpells(4, 3 + more);
  shares.second = makeExportBatch(allObjects());
  return shares;
}

/// Each stored spell's links to home-made classes, counted.
std::size_t casterLinksStored() {
  std::size_t links = 0;
  for (CustomPSpell* spell : getCustomSpells())
    links += spell->customCasters().size();
  return links;
}

/// The batch's file with its lists in the order of `keys`, the others after them as they were.
std::string fileWithKeysFirst(const DnDImportBatch& batch, const std::vector<std::string>& keys) {
  const nlohmann::ordered_json written = nlohmann::ordered_json::parse(fileOf(batch));
  nlohmann::ordered_json reordered = nlohmann::ordered_json::object();
  for (const std::string& key : keys)
    if (written.contains(key)) reordered[key] = written[key];
  for (const auto& [key, value] : written.items())
    if (!reordered.contains(key)) reordered[key] = value;
  return reordered.dump();
}

// A class with a spell list of its own shared, then shared again with new spells that name it:
// each spell keeps every caster its record names, whether the class was stored before or comes in
// the same file, whatever the order of the file's lists, with the new spells in the class's list or
// not, in the batch's list of spells (saved before its classes) or in a subclass's own list (saved
// after them); the friend's own spell that names the class keeps it too, and the class's list keeps
// its built-in spells.
TEST_F(ImportMenuTest, ASpellKeepsTheClassItNamesWhenTheClassIsSharedAgainWithItsOwnList) {
  constexpr int kMore = 3;
  const AshcallerShares shares = ashcallerShares(kMore);
  ASSERT_EQ(shares.second.spells.size(), static_cast<std::size_t>(3 + kMore));
  const std::vector<DnDImportCustomSpell> newSpells(shares.second.spells.begin() + 3,
                                                    shares.second.spells.end());
  // The first file with the new spells added to its list of spells, its class as it was.
  DnDImportBatch grown = shares.first;
  grown.spells.insert(grown.spells.end(), newSpells.begin(), newSpells.end());
  // The first file with the new spells carried by a subclass of the class, as its own list.
  DnDImportBatch bySubclass = shares.first;
  DnDImportCustomSubclass path =
      *record::decodeFile<DnDImportCustomSubclass>(corpusFile("customSubclass-blank.json"));
  path.name = "Path of Cinders";
  path.className = "Ashcaller";
  path.hasCustomSpellList = true;
  path.customSpellList.emplace();
  for (const DnDImportCustomSpell& spell : newSpells)
    path.customSpellList->push_back(
        DnDImportSpell{true, spell.name, std::make_shared<DnDImportCustomSpell>(spell)});
  bySubclass.subclasses.push_back(path);
  DnDImportBatch withoutTheClass = shares.second;
  withoutTheClass.classes.clear();

  const struct {
    const char* what;
    bool storedBefore;
    std::string second;
  } cases[] = {
      {"a fresh store, the classes' list first", false, fileWithKeysFirst(grown, {"classes"})},
      {"a fresh store, the spells' list first", false, fileWithKeysFirst(grown, {"spells"})},
      {"shared again, the classes' list first", true, fileWithKeysFirst(grown, {"classes"})},
      {"shared again, the spells' list first", true, fileWithKeysFirst(grown, {"spells"})},
      {"shared again as the maker exports it now", true, fileOf(shares.second)},
      {"shared again, the new spells in a subclass's list", true, fileOf(bySubclass)},
      {"shared again without the class", true, fileOf(withoutTheClass)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const testing::ScopedStore friends;
    if (c.storedBefore) {
      importAll(file("Ashes.quorin", fileOf(shares.first)));
      ASSERT_TRUE(shows("You now have a bunch of new options to play with!"));
      ASSERT_EQ(casterLinksStored(), 3U);
      // The friend's own spell, made as the spell creator makes it, names the class too.
      SpellValues own;
      own.name = "Cinder Ward";
      own.school = "Abjuration";
      own.level = 2;
      own.casterClasses = {UVLClass{true, std::nullopt, getCustomClasses().front(), {}}};
      ASSERT_TRUE(mastermind(nullptr, own));
    }
    importAll(file("More Ashes.quorin", c.second));
    ASSERT_TRUE(shows("You now have a bunch of new options to play with!"));
    const std::size_t spells = 3 + kMore + (c.storedBefore ? 1 : 0);
    ASSERT_EQ(getCustomSpells().size(), spells);
    EXPECT_EQ(casterLinksStored(), spells) << "links of the spells to the class";
    for (CustomPSpell* spell : getCustomSpells()) {
      const std::string name = spell->name().value_or("");
      const std::vector<std::string> casters = castersOf(name);
      EXPECT_NE(std::ranges::find(casters, "Ashcaller"), casters.end())
          << name << ": " << ::testing::PrintToString(casters);
    }
    ASSERT_EQ(getCustomClasses().size(), 1U);
    EXPECT_EQ(getCustomClasses().front()->spells().size(), spells);
    EXPECT_EQ(getCustomClasses().front()->stdSpells().size(), 2U) << "Acid Splash and Aid";
  }
}

// A class's row of the preview updated on its own, without the progress alert, so that the user
// goes on meanwhile: the class deleted from the compendium while its import writes the spells of its
// list is stored anew once the import ends, as had it been deleted before, and nothing is written
// into the deleted one.
TEST_F(ImportMenuTest, AClassDeletedFromTheCompendiumWhileItsImportWritesItsSpellsIsStoredAnew) {
  constexpr std::size_t kSpells = 12;
  const fs::path shared = file("Tides.quorin", tidewardenWithItsSpells(static_cast<int>(kSpells)));
  importAll(shared);
  ASSERT_TRUE(shows("You now have a bunch of new options to play with!"));
  ASSERT_EQ(getCustomClasses().size(), 1U);
  const std::string message = deletedWhileItsSpellsAreWritten(shared, "Class", "Tidewarden");
  EXPECT_NE(message.find("✅ Tidewarden (Class)"), std::string::npos) << message;
  ASSERT_EQ(getCustomClasses().size(), 1U);
  CustomPClass* tidewarden = getCustomClasses().front();
  EXPECT_FALSE(tidewarden->isDeleted());
  EXPECT_EQ(tidewarden->name(), "Tidewarden");
  EXPECT_TRUE(tidewarden->hasCustomSpellList());
  EXPECT_EQ(tidewarden->spells().size(), kSpells);
  EXPECT_EQ(getCustomSpells().size(), kSpells);
  for (CustomPSpell* spell : getCustomSpells())
    EXPECT_EQ(castersOf(spell->name().value_or("")), std::vector<std::string>{"Tidewarden"});
  EXPECT_FALSE(viewContext().hasChanges()) << "the import is stored";
  EXPECT_TRUE(viewContext().isConsistent());
  EXPECT_EQ(platform::store::testing::integrityCheck(store_.path()), "ok");
  EXPECT_EQ(platform::store::testing::brokenLinks(store_.path(), velmoraModel()), std::vector<std::string>{});
}

// A class's row of the preview updated on its own while the user deletes a spell from the
// compendium, which saves, and then the disk fills up before the import's end: the import says that
// nothing of it was saved, and nothing of it is, while the deletion waits and is stored with the next
// change.
TEST_F(ImportMenuTest, ARecordImportedOnItsOwnThatTheStoreRefusesLeavesNothingThoughASaveCameBetween) {
  platform::store::testing::FaultVfs& faults = platform::store::testing::FaultVfs::instance();
  testing::ScopedStore full{{.vfs = platform::store::testing::FaultVfs::kName}};
  installStoreFailureAlert();
  DnDImportBatch other;
  other.spells = {spellNamed("Ember Lance"), spellNamed("Glow Mote")};
  importAll(file("Other.quorin", fileOf(other)));
  importAll(file("Tides.quorin", tidewardenWithItsSpells(12)));
  ASSERT_TRUE(shows("You now have a bunch of new options to play with!"));
  ASSERT_EQ(getCustomSpells().size(), 14U);

  const std::string told =
      deletedWhileItsSpellsAreWritten(file("Tides 30.quorin", tidewardenWithItsSpells(30, "Deep Spell ")),
                                      "Class", "Tidewarden", "Ember Lance", [&faults] {
                                        // The deletion's turn and its save come first, then the disk
                                        // fills up; the import goes on meanwhile.
                                        for (int turn = 0; turn < 3; ++turn)
                                          platform::services::MainQueue::main().runDueTasks();
                                        faults.fillDisk(true);
                                      });
  ASSERT_FALSE(told.starts_with("failed: ")) << told;
  EXPECT_TRUE(shows("Saved After the Import")) << "the deletion was said to be saved";
  EXPECT_NE(findPart("1 of 1 records were not imported: the store cannot be written and nothing of the batch "
                     "was saved ("),
            nullptr);
  // The deletion waits in memory, and the user's next change saves it.
  EXPECT_TRUE(shows(kNotSavedYet));
  faults.fillDisk(false);
  auto* campaign = viewContext().insert<Campaign>();
  ASSERT_TRUE(campaign->setUserDefinedName(std::string("Saturday Group")));
  ASSERT_TRUE(CoreDataStack::saveContext());
  CoreDataStack::setFailureReporter(nullptr);
  full.reopen();
  std::vector<std::string> spells;
  for (CustomPSpell* spell : getCustomSpells())
    spells.push_back(spell->name().value_or(""));
  std::ranges::sort(spells);
  std::vector<std::string> expected{"Glow Mote"};
  for (int index = 0; index < 12; ++index)
    expected.push_back("Tide Spell " + std::to_string(index));
  std::ranges::sort(expected);
  EXPECT_EQ(spells, expected) << "part of the refused import, or not the deletion, was stored";
  ASSERT_EQ(getCustomClasses().size(), 1U);
  EXPECT_EQ(getCustomClasses().front()->spells().size(), 12U);
  EXPECT_EQ(testing::storedCount<Campaign>(), 1U);
  faults.reset();
}

// An invocation's row of the preview, and a subclass's, updated on its own as a class's is: the
// record deleted from the compendium while its import writes the spells it carries is stored anew
// once the import ends, with every one of them, and nothing is written into the deleted one.
TEST_F(ImportMenuTest, AnInvocationOrASubclassDeletedWhileItsImportWritesItsSpellsIsStoredAnew) {
  constexpr std::size_t kSpells = 12;
  struct Case {
    std::string bytes;
    std::string kindRow;
    std::string name;
    std::function<std::map<std::string, std::size_t>()> stored;
  };
  const Case cases[] = {
      {ashenPactFile(static_cast<int>(kSpells)), "Eldritch Invocation", "Ashen Pact", storedInvocations},
      {emberCircleFile(static_cast<int>(kSpells)), "Subclass", "Ember Circle", storedSubclasses},
  };
  for (const Case& shared : cases) {
    SCOPED_TRACE(shared.name);
    // The window as the test began, without the compendium the case before left on it.
    menu_.reset();
    openWindow(platform::ui::testing::ScreenSize::tablet);
    const fs::path path = file(shared.name + ".quorin", shared.bytes);
    const testing::ScopedStore fresh;
    importAll(path);
    ASSERT_NE(findPart("You now have a bunch of new options to play with!"), nullptr);
    const std::map<std::string, std::size_t> stored{{shared.name, kSpells}};
    ASSERT_EQ(shared.stored(), stored);

    const std::string message = deletedWhileItsSpellsAreWritten(path, shared.kindRow, shared.name);
    EXPECT_NE(message.find("✅ " + shared.name + " (" + shared.kindRow + ")"), std::string::npos) << message;
    EXPECT_EQ(shared.stored(), stored) << "stored anew, once";
    EXPECT_EQ(getCustomSpells().size(), kSpells);
    EXPECT_FALSE(viewContext().hasChanges()) << "the import is stored";
    EXPECT_TRUE(viewContext().isConsistent());
    EXPECT_EQ(platform::store::testing::integrityCheck(fresh.path()), "ok");
    EXPECT_EQ(platform::store::testing::brokenLinks(fresh.path(), velmoraModel()),
              std::vector<std::string>{});
  }
}

// A feature's effects name a home-made class (spells to choose from its list) and a home-made race
// (a prerequisite): imported on a fresh data folder, where the batch saves its features before its
// classes and races, the effects find both.
TEST_F(ImportMenuTest, AFeaturesEffectsFindTheClassAndRaceTheirBatchSavesAfterThem) {
  ClassValues pyrewarden;
  pyrewarden.name = "Pyrewarden";
  auto* caster = *mastermind(nullptr, pyrewarden);
  RaceValues emberkin;
  emberkin.name = "Emberkin";
  auto* race = *mastermind(nullptr, emberkin);
  FeatureEffectBlock effects;
  effects.pages = {CFPages::spells, CFPages::prerequisite};
  effects.spells = {std::make_shared<VLSESpells>(
      1, std::vector{std::make_shared<UVLClass>(UVLClass{true, std::nullopt, caster, {}})},
      std::vector<quorin::DnDSpellSchools>{quorin::DnDSpellSchools::evocation}, std::vector<std::int64_t>{1},
      1)};
  auto prerequisite = std::make_shared<VLSEPrerequisite>(quorin::DnDSpecialEffectType::raceSubrace, 1);
  prerequisite->races = {std::make_shared<UVLRace>(UVLRace{true, std::nullopt, race, {}})};
  effects.prerequisites = {prerequisite};
  FeatureValues gift;
  gift.name = "Kindled Gift";
  gift.featureType = "feat";
  gift.effects = effects;
  ASSERT_TRUE(mastermind(nullptr, gift));
  const fs::path shared = file("Kindled.quorin", fileOf(makeExportBatch(allObjects())));

  const testing::ScopedStore fresh;
  importAll(shared);
  ASSERT_TRUE(shows("You now have a bunch of new options to play with!"));
  CustomPFeature* imported = nullptr;
  for (CustomPFeature* feature : getCustomFeats())
    if (feature->name() == "Kindled Gift") imported = feature;
  ASSERT_NE(imported, nullptr);
  const auto container = convert(imported);
  const auto spells = container->getSpellEffects();
  ASSERT_EQ(spells.size(), 1U);
  ASSERT_EQ(spells[0]->casters.size(), 1U);
  EXPECT_EQ(spells[0]->casters[0]->name(), "Pyrewarden");
  const auto prerequisites = container->getPrerequisiteEffects();
  ASSERT_EQ(prerequisites.size(), 1U);
  ASSERT_EQ(prerequisites[0]->races.size(), 1U);
  EXPECT_EQ(prerequisites[0]->races[0]->name(), "Emberkin");
}

// A file of another program carries a home-made language only inside a race and a home-made spell
// only in a subclass's own list, while a feature grants the language and adds the spell to one's
// list: imported on a fresh data folder, where the batch saves its features before its races and
// subclasses, the feature's effects find both.
TEST_F(ImportMenuTest, AFeaturesEffectsFindTheLanguageAndSpellThatOnlyLaterRecordsCarry) {
  LanguageValues ashtongue;
  ashtongue.name = "Ashtongue";
  const UVLLanguage language{true, std::nullopt, *mastermind(nullptr, ashtongue)};
  RaceValues emberkin;
  emberkin.name = "Emberkin";
  emberkin.languages = {language};
  ASSERT_TRUE(mastermind(nullptr, emberkin));
  auto expanded = std::make_shared<VLSESpells>(true);
  expanded->level = 1;
  expanded->type = quorin::DnDSpecialEffectType::expandedSpellList;
  expanded->customSpells = {UVLSpell{true, std::nullopt, testing::spellNamingAClass("Pyrewarden").spell}};
  FeatureValues gift;
  gift.name = "Kindled Gift";
  gift.featureType = "feat";
  gift.effects = FeatureEffectBlock{};
  gift.effects->pages = {CFPages::languages, CFPages::spells};
  gift.effects->languages = {std::make_shared<VLSELanguage>(1, std::vector{language})};
  gift.effects->spells = {expanded};
  ASSERT_TRUE(mastermind(nullptr, gift));
  DnDImportBatch batch = makeExportBatch(allObjects());
  ASSERT_EQ(batch.spells.size(), 1U);
  DnDImportCustomSubclass circle = testing::wizardListSubclassRecord("Circle of Cinders", "Wizard");
  circle.hasCustomSpellList = true;
  circle.customSpellList = std::vector{DnDImportSpell{
      true, batch.spells.front().name, std::make_shared<DnDImportCustomSpell>(batch.spells.front()), {}, {}}};
  batch.subclasses.push_back(circle);
  batch.spells.clear();
  batch.languages.reset();
  const fs::path shared = file("Kindled.quorin", fileOf(batch));

  const testing::ScopedStore fresh;
  importAll(shared);
  ASSERT_TRUE(shows("You now have a bunch of new options to play with!"));
  ASSERT_EQ(getCustomFeats().size(), 1U);
  const auto container = convert(getCustomFeats().front());
  const auto languages = container->getLanguageEffects();
  ASSERT_EQ(languages.size(), 1U);
  ASSERT_EQ(languages[0]->languages.size(), 1U);
  EXPECT_EQ(languages[0]->languages[0].name(), "Ashtongue");
  const auto spells = container->getSpellEffects();
  ASSERT_EQ(spells.size(), 1U);
  ASSERT_EQ(spells[0]->customSpells.size(), 1U);
  EXPECT_EQ(spells[0]->customSpells[0].name(), "Ember Lance");
}

// A file of another program carries a home-made feature only as the option of a selection group
// that another feature's effect carries; its prerequisite names a home-made race. Imported on a fresh
// data folder, where the batch saves its features before its races, the option finds the race.
TEST_F(ImportMenuTest, AFeatureASelectionGroupCarriesFindsTheRaceItsBatchSavesAfterIt) {
  RaceValues emberkin;
  emberkin.name = "Emberkin";
  auto* race = *mastermind(nullptr, emberkin);
  auto prerequisite = std::make_shared<VLSEPrerequisite>(quorin::DnDSpecialEffectType::raceSubrace, 1);
  prerequisite->races = {std::make_shared<UVLRace>(UVLRace{true, std::nullopt, race, {}})};
  FeatureValues style;
  style.name = "Kindled Stance";
  style.featureType = "noLevelFeature";
  style.effects = FeatureEffectBlock{};
  style.effects->pages = {CFPages::prerequisite};
  style.effects->prerequisites = {prerequisite};
  auto* option = *mastermind(nullptr, style);
  const auto group = std::make_shared<UVLSelectionGroup>();
  group->isCustom = true;
  SelectionGroupValues kindlings;
  kindlings.name = "Kindlings";
  kindlings.groupType = "custom";
  kindlings.items = {*VLFeatureGroupItem::withFeature(quorin::DnDFeatureGroupType::custom, convert(option))};
  group->customSelectionGroup = *mastermind(nullptr, kindlings);
  FeatureValues choice;
  choice.name = "Kindling Choice";
  choice.featureType = "noLevelFeature";
  choice.effects = FeatureEffectBlock{};
  choice.effects->pages = {CFPages::selectionGroup};
  choice.effects->selectionGroups = {VLSESelectionGroup::makeCustom(group, 1, 1)};
  ASSERT_TRUE(mastermind(nullptr, choice));
  DnDImportBatch batch = makeExportBatch(allObjects());
  std::erase_if(batch.feats,
                [](const DnDImportCustomFeature& feature) { return feature.name == "Kindled Stance"; });
  batch.selectionGroup.clear();
  const fs::path shared = file("Kindlings.quorin", fileOf(batch));

  const testing::ScopedStore fresh;
  importAll(shared);
  ASSERT_TRUE(shows("You now have a bunch of new options to play with!"));
  const std::vector<CustomPFeature*> features = getCustomNoLevelFeatures();
  const auto imported =
      std::ranges::find(features, std::optional<std::string>("Kindled Stance"), &CustomPFeature::name);
  ASSERT_NE(imported, features.end());
  const auto prerequisites = convert(*imported)->getPrerequisiteEffects();
  ASSERT_EQ(prerequisites.size(), 1U);
  ASSERT_EQ(prerequisites[0]->races.size(), 1U);
  EXPECT_EQ(prerequisites[0]->races[0]->name(), "Emberkin");
}

/// A home-made magic item as equipment an effect names.
UVLEquipment magicItemNamed(const std::string& name) {
  MagicItemValues values;
  values.name = name;
  values.rarity = "rare";
  return UVLEquipment{quorin::DnDEquipmentType::magicItem, std::nullopt, std::nullopt, std::nullopt,
                      UVLMagicItem{true, std::nullopt, *mastermind(nullptr, values)}};
}

std::shared_ptr<VLSEEquipmentProficiency> proficiencyIn(quorin::DnDSpecialEffectType kind,
                                                        const UVLEquipment& equipment) {
  auto proficiency = std::make_shared<VLSEEquipmentProficiency>(kind, 1);
  proficiency->equipment = {equipment};
  return proficiency;
}

/// The names of the equipment of a stored proficiency, in its order.
std::vector<std::string> equipmentNamesOf(const std::shared_ptr<VLSEEquipmentProficiency>& proficiency) {
  std::vector<std::string> names;
  if (proficiency)
    for (const UVLEquipment& piece : proficiency->equipment)
      names.push_back(piece.name());
  return names;
}

// A feature's tool proficiency names a home-made magic item, and so do a class's weapon
// proficiencies: imported on a fresh data folder, where the batch saves its features and classes
// before its magic items, both find theirs.
TEST_F(ImportMenuTest, AFeatureAndAClassFindTheMagicItemsTheirBatchSavesAfterThem) {
  FeatureEffectBlock effects;
  effects.pages = {CFPages::toolProficiency};
  effects.toolProficiencies = {
      proficiencyIn(quorin::DnDSpecialEffectType::tool, magicItemNamed("Emberglass Lantern"))};
  FeatureValues gift;
  gift.name = "Lanternbearer";
  gift.featureType = "feat";
  gift.effects = effects;
  ASSERT_TRUE(mastermind(nullptr, gift));
  ClassValues pyrewarden;
  pyrewarden.name = "Pyrewarden";
  pyrewarden.weaponProficiencies =
      proficiencyIn(quorin::DnDSpecialEffectType::weapon, magicItemNamed("Emberbrand"));
  CustomPClass* caster = *mastermind(nullptr, pyrewarden);
  ASSERT_EQ(equipmentNamesOf(makeEquipmentProficiencyEffect(caster->weaponProficiencies())),
            std::vector<std::string>{"Emberbrand"});
  const fs::path shared = file("Embers.quorin", fileOf(makeExportBatch(allObjects())));

  const testing::ScopedStore fresh;
  importAll(shared);
  ASSERT_TRUE(shows("You now have a bunch of new options to play with!"));
  ASSERT_EQ(getCustomFeats().size(), 1U);
  const auto tools = convert(getCustomFeats().front())->getToolProficiencyEffects();
  ASSERT_EQ(tools.size(), 1U);
  EXPECT_EQ(equipmentNamesOf(tools[0]), std::vector<std::string>{"Emberglass Lantern"});
  ASSERT_EQ(getCustomClasses().size(), 1U);
  EXPECT_EQ(
      equipmentNamesOf(makeEquipmentProficiencyEffect(getCustomClasses().front()->weaponProficiencies())),
      std::vector<std::string>{"Emberbrand"});
}

/// A home-made class that names `weapon` among its weapon proficiencies, as a file carries it.
DnDImportCustomClass classProficientWith(const std::string& name, const std::string& weapon) {
  auto record = testing::namedRecord<DnDImportCustomClass>(name);
  DnDImportEffectsObject proficiency;
  proficiency.level = 1;
  proficiency.equipment = std::vector{DnDImportEffectsConnector{weapon, "equipment", true}};
  record.weaponProficiencies = proficiency;
  return record;
}

// A class named by a long text whose weapon proficiencies name equipment that nothing stores, nor
// the batch: its row, which holds the name, is written once, as is every class the file carries,
// rather than again at the batch's end for proficiencies that name no more than they did.
TEST_F(ImportMenuTest, AClassWhoseProficienciesNameNothingStoredWritesItsRowOnce) {
  auto teacher = longNamedRecord<DnDImportCustomClass>("customClass-full.json", "Teacher");
  ASSERT_TRUE(teacher);
  const platform::store::ObjectContext& context = viewContext();
  const platform::store::ModelEntity& entity = *context.model().entityNamed(CustomPClass::entityName());
  const std::uint64_t before = context.rowWriteCount(entity);
  importAll(file("Teacher.quorin", fileOf(*teacher)));
  ASSERT_NE(findPart("You now have a bunch of new options to play with!"), nullptr);
  EXPECT_EQ(context.rowWriteCount(entity) - before, getCustomClasses().size()) << "rows of classes written";
  CustomPClass* stored = nullptr;
  for (CustomPClass* written : getCustomClasses())
    if (written->name() == teacher->name) stored = written;
  ASSERT_NE(stored, nullptr);
  const auto proficiencies = makeEquipmentProficiencyEffect(stored->weaponProficiencies());
  ASSERT_NE(proficiencies, nullptr);
  EXPECT_EQ(equipmentNamesOf(proficiencies), std::vector<std::string>{});
  EXPECT_EQ(proficiencies->weaponGroupText(), "All Simple and Martial Weapons");
}

// The same class, whose subclass's spell names it among its casters: the spell finds its casters in
// the batch's index of stored names, kept in step with the class just written, rather than by
// reading every stored class again, which would first write the class's row in that turn; the
// class's own write finds there what its children stored of its name, rather than by a read
// carrying its whole name; and so does the subclass saved on its own its parent class.
TEST_F(ImportMenuTest, ASpellNamingTheClassItsBatchJustWroteFindsItWithoutReadingEveryClass) {
  auto teacher = longNamedRecord<DnDImportCustomClass>("customClass-full.json", "Teacher");
  ASSERT_TRUE(teacher);
  const platform::store::ObjectContext& context = viewContext();
  const platform::store::ModelEntity& entity = *context.model().entityNamed(CustomPClass::entityName());
  const std::uint64_t before = context.fetchCount(entity);
  importAll(file("Teacher.quorin", fileOf(*teacher)));
  ASSERT_NE(findPart("You now have a bunch of new options to play with!"), nullptr);
  // None for the class's own write over what its children stored, the spell's casters or the
  // subclass's parent.
  EXPECT_EQ(context.fetchCount(entity) - before, 2U) << "reads of the stored classes";
  EXPECT_TRUE(castersOf("Full") == std::vector<std::string>{teacher->name}) << "the spell's casters";
}

// A record's feature list finds which of its names are built-in without reading the stored
// features: after a class's hundreds of features, each of its subclasses' lists would read and
// convert all of them again, in one turn.
TEST_F(ImportMenuTest, AFeatureListFindsTheBuiltInNamesWithoutReadingTheStoredFeatures) {
  std::map<std::size_t, std::uint64_t> reads;
  for (const std::size_t subclasses : {1U, 4U}) {
    SCOPED_TRACE(std::to_string(subclasses) + " subclasses");
    const std::string bytes = fileWithFeatures<DnDImportCustomClass>(
        "customClass-full.json", "Ember Warden", &DnDImportCustomClass::newFeatures, 300,
        [subclasses](DnDImportCustomClass& warden) {
          const DnDImportSubclass first = warden.subclasses.at(0);
          warden.subclasses.clear();
          for (std::size_t n = 1; n <= subclasses; ++n) {
            DnDImportSubclass path = first;
            path.name = "Ember Path " + std::to_string(n);
            path.customSubclass = std::make_shared<DnDImportCustomSubclass>(*first.customSubclass);
            path.customSubclass->name = path.name;
            warden.subclasses.push_back(std::move(path));
          }
        });
    testing::ScopedStore fresh;
    const platform::store::ObjectContext& context = viewContext();
    const platform::store::ModelEntity& entity = *context.model().entityNamed(CustomPFeature::entityName());
    const std::uint64_t before = context.fetchCount(entity);
    importAll(file("Ember Warden.quorin", bytes));
    ASSERT_NE(findPart("You now have a bunch of new options to play with!"), nullptr);
    EXPECT_EQ(getCustomSubclasses().size(), subclasses);
    reads[subclasses] = context.fetchCount(entity) - before;
  }
  EXPECT_EQ(reads[4], reads[1]) << "reads of the stored features, by the subclasses written";
}

using testing::LongCopies;

// A class named by a long text, whose subclass's spell names it among its casters: after "Yes", its
// import copies the name a few times a turn at most. The spell's casters are each read and
// prepared once for the flags, the names the spell keeps and those it links at the batch's end,
// and its record takes what it keeps of the stored spell's rather than a copy; the subclass finds
// its parent in the batch's index rather than by reading and sorting every stored class; and the
// class looks up the magic items its proficiencies name before it writes itself, since the
// look-up first writes what the batch holds unsaved, which would then hold the class's row.
TEST_F(ImportMenuTest, AClassNamedByALongTextIsCopiedAFewTimesATurnAtMost) {
  auto teacher = longNamedRecord<DnDImportCustomClass>("customClass-full.json", "Teacher");
  ASSERT_TRUE(teacher);
  // A built-in caster too, which each home-made one the spell names is compared with.
  teacher->subclasses.front().customSubclass->customSpellList->front().customSpell->casters.wizard = true;
  if (!LongCopies::watched(teacher->name.size())) GTEST_SKIP() << "allocations are watched by the sanitizer";
  openMenu({file("Teacher.quorin", fileOf(*teacher))});
  waitForReading();
  tap("Import All");
  settle();
  std::size_t all = 0;
  std::size_t most = 0;
  {
    LongCopies copies(teacher->name.size());
    tap("Yes");
    settle(3);
    all = copies.all();
    most = copies.mostInATurn();
  }
  ASSERT_NE(findPart("You now have a bunch of new options to play with!"), nullptr);
  EXPECT_LE(all, 24U) << "copies of the long name";
  EXPECT_LE(most, 5U) << "copies of the long name in a turn";
  EXPECT_TRUE(castersOf("Full") == (std::vector<std::string>{teacher->name, "Wizard"}))
      << "the spell's casters";
}

// The same class's file opened in the menu: its preview copies the name a few times a turn at
// most, its tree made from a step of its own rather than in the step that took its records' names.
TEST_F(ImportMenuTest, APreviewOfAClassNamedByALongTextCopiesItAFewTimesATurnAtMost) {
  auto teacher = longNamedRecord<DnDImportCustomClass>("customClass-full.json", "Teacher");
  ASSERT_TRUE(teacher);
  if (!LongCopies::watched(teacher->name.size())) GTEST_SKIP() << "allocations are watched by the sanitizer";
  const fs::path shared = file("Teacher.quorin", fileOf(*teacher));
  std::size_t most = 0;
  {
    LongCopies copies(teacher->name.size());
    openMenu({shared});
    waitForReading();
    most = copies.mostInATurn();
  }
  ASSERT_NE(findPart("Import All"), nullptr);
  EXPECT_LE(most, 5U) << "copies of the long name in a turn";
}

// A roll table named by a long text prepares its name once for the look-up of its stored twin, on a
// turn of its own, and hands it on to the write, which the look-up's turn leads into: the name was
// prepared again for the write's table of tiers, and the three held the window together. The write
// copies the name twice, into the tile's basics and into the store: the table of tiers names it
// where it lies and the writer trims and moves it in (four copies before).
TEST_F(ImportMenuTest, ARollTableNamedByALongTextIsCopiedAFewTimesATurnAtMost) {
  auto weather = longNamedRecord<DnDImportRollTableDMTile>("rollTableDMS-full.json", "Weather");
  ASSERT_TRUE(weather);
  if (!LongCopies::watched(weather->name.size())) GTEST_SKIP() << "allocations are watched by the sanitizer";
  openMenu({file("Weather.quorin", fileOf(*weather))});
  waitForReading();
  const std::size_t most = mostLongCopiesInATurnOfTheImport(weather->name.size());
  ASSERT_NE(findPart("You now have a bunch of new options to play with!"), nullptr);
  EXPECT_LE(most, 2U) << "copies of the long name in a turn";
  const auto stored = allDMScreenTileObjects(DMScreenTileKinds::all());
  EXPECT_EQ(
      std::ranges::count_if(stored, [&](const UVLObjectPtr& tile) { return tile->name() == weather->name; }),
      1)
      << "the table stored once by its name";
}

// Records named by a long text in a batch: after "Yes", no turn of their save copies the name more
// than three times (a spell twice). The look-up shares the record with its write rather than copying it, the
// writer moves its trimmed name into the store, which keeps a text it is given without a copy on
// the way, the batch's index reads the stored name where it lies, and the record's row is written
// on a turn of its own rather than in the next kind's look-up.
TEST_F(ImportMenuTest, ARecordNamedByALongTextIsCopiedThreeTimesATurnAtMost) {
  const std::string name = "Lantern " + std::string(std::size_t{1} << 20, 'x');
  if (!LongCopies::watched(name.size())) GTEST_SKIP() << "allocations are watched by the sanitizer";
  DnDImportBatch spells;
  spells.spells = {spellNamed(name)};
  DnDImportBatch languages;
  auto language = record::decodeFile<DnDImportCustomLanguage>(corpusFile("customLanguage-full.json"));
  ASSERT_TRUE(language);
  language->name = name;
  languages.languages = {{*language}};
  DnDImportBatch deities;
  auto deity = record::decodeFile<DnDImportCustomDeity>(corpusFile("customDeity-full.json"));
  ASSERT_TRUE(deity);
  deity->name = name;
  deities.deities = {{*deity}};
  const auto storedNames = [](const auto& stored) {
    std::vector<std::string> names;
    for (const auto* entity : stored)
      names.push_back(entity->name().value_or(""));
    return names;
  };
  struct Case {
    const char* what;
    const DnDImportBatch* batch;
    std::function<std::vector<std::string>()> stored;
    std::size_t mostInATurn;
  };
  // A spell's writer trims the name it was given trimmed already, in place.
  for (const Case& c : {Case{"a spell", &spells, [&] { return storedNames(getCustomSpells()); }, 2},
                        Case{"a language", &languages, [&] { return storedNames(getCustomLanguages()); }, 3},
                        Case{"a deity", &deities, [&] { return storedNames(getCustomDeities()); }, 3}}) {
    SCOPED_TRACE(c.what);
    testing::ScopedStore fresh;
    openMenu({file("Lantern.quorin", fileOf(*c.batch))});
    waitForReading();
    const std::size_t most = mostLongCopiesInATurnOfTheImport(name.size());
    ASSERT_TRUE(shows("You now have a bunch of new options to play with!"));
    EXPECT_EQ(c.stored(), std::vector<std::string>{name}) << "the record stored by its whole name";
    EXPECT_LE(most, c.mostInATurn) << "copies of the long name in a turn";
  }
}

// A class named by a long text whose subclass's spell names it among its casters: after "Yes", no
// turn of its save copies the name more than twice. The spell prepares each caster's name once for
// its look-up, the merge and the names left to link, and compares the class it finds by that key;
// the class prepares its name for the look-up of its stored twin on its first part's turn; and a
// long-named record's first part comes on a turn after its look-up. The spell still casts from
// the class, and the class is stored by its whole name.
TEST_F(ImportMenuTest, AClassNamedByALongTextIsCopiedTwiceATurnAtMost) {
  auto teacher = longNamedRecord<DnDImportCustomClass>("customClass-full.json", "Teacher");
  ASSERT_TRUE(teacher);
  if (!LongCopies::watched(teacher->name.size())) GTEST_SKIP() << "allocations are watched by the sanitizer";
  openMenu({file("Teacher.quorin", fileOf(*teacher))});
  waitForReading();
  const std::size_t most = mostLongCopiesInATurnOfTheImport(teacher->name.size());
  ASSERT_NE(findPart("You now have a bunch of new options to play with!"), nullptr);
  EXPECT_TRUE(castersOf("Full") == std::vector<std::string>{teacher->name}) << "the spell's casters";
  EXPECT_EQ(
      std::ranges::count_if(getCustomClasses(),
                            [&](const CustomPClass* stored) { return stored->name() == teacher->name; }),
      1)
      << "the class stored by its whole name";
  EXPECT_LE(most, 2U) << "copies of the long name in a turn";
}

/// Renames the one stored object of its kind named `from`, as its creator would.
template <class Entity>
void renameStored(const std::vector<Entity*>& stored, const std::string& from, const std::string& to) {
  StoreEdit edit("renaming");
  for (Entity* entity : stored)
    if (entity->name() == from) edit.change(entity->setName(to));
  ASSERT_TRUE(edit.commit());
}

// A record looks up stored equipment or classes by name as it is imported: imported again after
// the store changed, it finds what is stored now, not what was when it was imported first.
TEST_F(ImportMenuTest, ARecordImportedAgainFindsByNameWhatIsStoredNow) {
  const auto weaponsOf = [](const std::string& name) {
    for (CustomPClass* stored : getCustomClasses())
      if (stored->name() == name)
        return equipmentNamesOf(makeEquipmentProficiencyEffect(stored->weaponProficiencies()));
    return std::vector<std::string>{};
  };
  DnDImportBatch weapon;
  weapon.weapons = {testing::weaponRecord("Emberbrand")};
  DnDImportBatch pyrewarden;
  pyrewarden.classes = {testing::namedRecord<DnDImportCustomClass>("Pyrewarden")};
  DnDImportBatch proficient;
  proficient.classes = {classProficientWith("Flamewright", "Emberbrand")};
  DnDImportBatch lance;
  lance.spells = {spellNamed("Ember Lance")};
  lance.spells.front().allCasterNames = std::vector<std::string>{"Pyrewarden"};
  struct Case {
    const char* change;
    std::vector<DnDImportBatch> storedFirst;
    DnDImportBatch naming;
    std::function<void()> changeTheStore;
    std::function<std::vector<std::string>()> found;
    std::vector<std::string> before;
    std::vector<std::string> after;
  };
  const std::vector<Case> cases{
      {"a weapon imported since",
       {},
       proficient,
       [&] { importAll(file("Weapon.quorin", fileOf(weapon))); },
       [&] { return weaponsOf("Flamewright"); },
       {},
       {"Emberbrand"}},
      {"the weapon renamed since",
       {weapon},
       proficient,
       [] { renameStored(getCustomWeapons(), "Emberbrand", "Frostbrand"); },
       [&] { return weaponsOf("Flamewright"); },
       {"Emberbrand"},
       {}},
      {"the casting class renamed since",
       {pyrewarden},
       lance,
       [] { renameStored(getCustomClasses(), "Pyrewarden", "Ashwarden"); },
       [] { return castersOf("Ember Lance"); },
       {"Pyrewarden"},
       {}},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.change);
    const testing::ScopedStore fresh;
    for (const DnDImportBatch& stored : each.storedFirst)
      importAll(file("Stored.quorin", fileOf(stored)));
    const fs::path naming = file("Naming.quorin", fileOf(each.naming));
    importAll(naming);
    ASSERT_TRUE(shows("You now have a bunch of new options to play with!"));
    EXPECT_EQ(each.found(), each.before);
    each.changeTheStore();
    importAll(naming);
    ASSERT_TRUE(shows("You now have a bunch of new options to play with!"));
    EXPECT_EQ(each.found(), each.after);
  }
}

/// The feats the stored feature `name` lets one select, by name, in the order its card lists them.
std::vector<std::string> featsSelectedBy(const std::string& name) {
  std::vector<std::string> feats;
  for (CustomPFeature* feature : getCustomNoLevelFeatures())
    if (feature->name() == name)
      for (const auto& selection : convert(feature)->getFeatSelectionEffects())
        for (const UVLFeat& feat : selection->feats)
          feats.push_back(feat.name());
  return feats;
}

// Content files have no place for feat selections. A race carries two features that let one select
// the home-made feat "Ashen Vow", one with nothing else, one beside a language: the whole compendium
// exported and imported again over the same store updates the features, the race and the feat, and
// each feature still lets one select the feat, though the features come before the feat.
TEST_F(ImportMenuTest, AnImportThatUpdatesAFeatureKeepsTheFeatsItLetsOneSelect) {
  FeatureValues vow;
  vow.name = "Ashen Vow";
  vow.featureType = "feat";
  auto* feat = *mastermind(nullptr, vow);
  const auto language = UVLLanguage::languageNamed("Elvish");
  ASSERT_TRUE(language);
  struct Case {
    std::string feature;
    std::vector<CFPages> pages;
  };
  const std::vector<Case> cases{{"Accord of Ash", {CFPages::featSelection}},
                                {"Accord of Embers", {CFPages::languages, CFPages::featSelection}}};
  RaceValues cinderborn;
  cinderborn.name = "Cinderborn";
  for (const Case& entry : cases) {
    FeatureEffectBlock effects;
    effects.pages = entry.pages;
    effects.languages = {std::make_shared<VLSELanguage>(1, std::vector{*language})};
    effects.featSelections = {
        std::make_shared<VLSEFeatSelection>(1, 1, std::vector{UVLFeat{true, std::nullopt, feat}}, false)};
    FeatureValues feature;
    feature.name = entry.feature;
    feature.featureType = "noLevelFeature";
    feature.effects = effects;
    cinderborn.features.push_back(convert(*mastermind(nullptr, feature)));
    ASSERT_EQ(featsSelectedBy(entry.feature), std::vector<std::string>{"Ashen Vow"});
  }
  ASSERT_TRUE(mastermind(nullptr, cinderborn));
  importAll(file("Cinders.quorin", fileOf(makeExportBatch(allObjects()))));

  ASSERT_TRUE(shows("You now have a bunch of new options to play with!"));
  for (const Case& entry : cases)
    EXPECT_EQ(featsSelectedBy(entry.feature), std::vector<std::string>{"Ashen Vow"}) << entry.feature;
  EXPECT_EQ(getCustomNoLevelFeatures().size(), cases.size());
  EXPECT_EQ(getCustomFeats().size(), 1U);
}

// A file another program wrote: a subclass of the wizard's list whose flag says it has no spell
// list of its own, though it carries an empty one. It keeps its caster list.
TEST_F(ImportMenuTest, ASubclassThatSaysItHasNoListOfItsOwnKeepsItsCasterLists) {
  importAll(file("Circle.quorin", fileOf(testing::wizardListSubclassRecord("Circle of Cinders", "Druid"))));
  ASSERT_EQ(getCustomSubclasses().size(), 1U);
  const UVLSubclass stored{true, std::nullopt, getCustomSubclasses().front(), {}};
  EXPECT_FALSE(getCustomSubclasses().front()->hasCustomSpellList());
  ASSERT_NE(stored.spellTable(), nullptr);
  EXPECT_EQ(stored.spellTable()->casterLists,
            std::vector<quorin::DnDSpellCastingClasses>{quorin::DnDSpellCastingClasses::wizard});
}

TEST_F(ImportMenuTest, ARunWithFailuresNamesEachOne) {
  DnDImportBatch batch;
  batch.spells = {spellNamed("Frost Lantern")};
  auto language = record::decodeFile<DnDImportCustomLanguage>(corpusFile("customLanguage-full.json"));
  ASSERT_TRUE(language);
  language->name = "Elvish"; // a built-in language's name
  batch.languages = {*language};
  openMenu({file("Mixed.quorin", fileOf(batch))});
  tap("Import All");
  settle();
  tap("Yes");
  settle(4);
  EXPECT_FALSE(shows("You now have a bunch of new options to play with!"));
  const auto* result = findVisible<quorin_alert::QuorinAlert>();
  ASSERT_NE(result, nullptr);
  EXPECT_EQ(
      result->subTitleContent,
      "1 of 2 records were not imported:\r\n\r\n❌ Elvish (Language): a built-in Language has this name");
  snapshot("result-with-failures");
  EXPECT_EQ(getCustomSpells().size(), 1U); // what could be stored is
}

std::string repeated(std::string_view piece, std::size_t times) {
  std::string text;
  for (std::size_t index = 0; index < times; ++index)
    text += piece;
  return text;
}

// A refused record is named by the first characters of its name in the progress and the result,
// however long the name: the window lays out a few lines, never the name.
TEST_F(ImportMenuTest, ARefusedRecordWithALongNameIsNamedByItsFirstCharacters) {
  struct Case {
    const char* what;
    std::string name;
    std::string content;
    std::string shown;
  };
  const Case cases[] = {
      {"a name of 256 KiB", "Lantern " + std::string(256 * 1024, 'x'), "",
       "Lantern " + std::string(52, 'x') + "…"},
      {"a letter under 100,000 marks", "a" + repeated("\u0301", 100000), "",
       "a" + repeated("\u0301", 7) + "…"},
      {"every string 64 KiB", std::string(64 * 1024, 'q'), std::string(64 * 1024, 'q'),
       std::string(60, 'q') + "…"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DnDImportBatch batch;
    // A colour that does not fit its stored field refuses the tile.
    batch.simpleTexts = std::vector{DnDImportSimpleTextDMTile{c.name, c.content, 0, std::int64_t{1} << 40}};
    const platform::foundation::LogCapture console;
    importAll(file("Long.quorin", fileOf(batch)));
    EXPECT_TRUE(console.contains("Simple Text : failed " + c.shown));
    const auto* result = findVisible<quorin_alert::QuorinAlert>();
    ASSERT_NE(result, nullptr);
    const std::string message = result->subTitleContent.value_or("");
    EXPECT_TRUE(
        message.starts_with("1 of 1 records were not imported:\r\n\r\n❌ " + c.shown + " (Simple Text): "))
        << message.substr(0, 200);
    EXPECT_LT(message.size(), 300U);
    EXPECT_LT(textToLayOut(), 2000U);
  }
}

/// The preparations for matching of texts at least `length` long while it lasts: in all, in the
/// turn of the main queue that made most, and in the turns that wrote an object of `written`.
class LongTextPreparations {
public:
  LongTextPreparations(std::size_t length, std::string_view written)
      : length_(length), written_(written), stamp_(kindStamp(written)) {
    quorin::testing::setPreparationWatch([this](std::string_view text) {
      if (text.size() >= length_) ++inTurn_;
    });
    platform::services::testing::setTurnWatch([this] { endTurn(); });
  }
  ~LongTextPreparations() {
    quorin::testing::setPreparationWatch({});
    platform::services::testing::setTurnWatch({});
  }
  LongTextPreparations(const LongTextPreparations&) = delete;
  LongTextPreparations& operator=(const LongTextPreparations&) = delete;

  std::size_t all() const { return all_ + inTurn_; }
  std::size_t mostInATurn() const { return std::max(most_, inTurn_); }
  std::size_t inTurnsThatWrote() const { return inTurnsThatWrote_; }

private:
  void endTurn() {
    all_ += inTurn_;
    most_ = std::max(most_, inTurn_);
    if (const std::uint64_t stamp = kindStamp(written_); stamp != std::exchange(stamp_, stamp))
      inTurnsThatWrote_ += inTurn_;
    inTurn_ = 0;
  }

  std::size_t length_;
  std::string_view written_;
  std::uint64_t stamp_;
  std::size_t inTurnsThatWrote_ = 0;
  std::size_t inTurn_ = 0;
  std::size_t all_ = 0;
  std::size_t most_ = 0;
};

// A spell shared under a name of a mebibyte, new and then shared again over the stored one: after
// "Yes", its save prepares the name for matching once for the look-ups (built-in names, the stored
// twin) and once to keep the batch's index in step, however many look-ups there are; shared again,
// the batch's index of stored names prepares the stored one once more, on a turn before the
// record's own. The look-ups hold one turn, the write the next, and the keeping in step of the index
// a third.
TEST_F(ImportMenuTest, ASpellWithALongNameHasItsNamePreparedOnceForItsLookUpsAndWrittenOnATurnOfItsOwn) {
  const std::string name = "Lantern " + std::string(1024 * 1024, 'x');
  DnDImportBatch batch;
  batch.spells = {spellNamed(name)};
  const fs::path shared = file("Lantern.quorin", fileOf(batch));
  struct Case {
    const char* what;
    std::size_t prepared;
    std::size_t mostInATurn;
  };
  for (const Case& c : {Case{"new", 2, 1}, Case{"shared again", 3, 1}}) {
    SCOPED_TRACE(c.what);
    openMenu({shared});
    waitForReading();
    tap("Import All");
    settle();
    std::size_t prepared = 0;
    std::size_t mostInATurn = 0;
    std::size_t inTheWrite = 0;
    {
      const LongTextPreparations preparations(name.size(), CustomPSpell::entityName());
      tap("Yes");
      settle(3);
      prepared = preparations.all();
      mostInATurn = preparations.mostInATurn();
      inTheWrite = preparations.inTurnsThatWrote();
    }
    ASSERT_TRUE(shows("You now have a bunch of new options to play with!"));
    ASSERT_EQ(getCustomSpells().size(), 1U);
    EXPECT_EQ(getCustomSpells().front()->name(), name);
    EXPECT_EQ(prepared, c.prepared) << "preparations of the long name";
    EXPECT_EQ(mostInATurn, c.mostInATurn) << "preparations of the long name in one turn";
    EXPECT_EQ(inTheWrite, 0U) << "preparations of the long name in the turn that wrote the spell";
  }
}

// A combination table whose file names it as thousands of its own tiers leaves each out and says so
// once, with the count.
TEST_F(ImportMenuTest, ARollTableNamingItselfAsThousandsOfTiersSaysSoOnce) {
  const auto table = [](const std::string& name) {
    DnDImportRollTableDMTile record;
    record.name = name;
    record.rollTables = {{DnDImportTableRow{true, 0, 0, 0, {{0, "d6", 6}, {1, name, 6}}, {}},
                          DnDImportTableRow{false, 1, 1, 6, {{0, "1-6", 6}, {1, "Coins", 6}}, {}}}};
    return record;
  };
  DnDImportRollTableDMTile hoard = table("Hoard");
  hoard.rollTables.clear();
  hoard.isCombinationTable = true;
  hoard.combinationTables = std::vector<DnDImportRollTableDMTile>(2000, table("Hoard"));
  openMenu({file("Hoard.quorin", fileOf(hoard))});
  waitForReading();
  settle(2);
  ASSERT_TRUE(shows("Import Summary"));
  tapInList("Roll table");
  const std::string message = importFromList("Hoard");
  EXPECT_NE(message.find("✅ Hoard (Roll table): 2,000 combination tables were left out (Hoard, Hoard, Hoard, "
                         "and 1,997 more): a table cannot be a tier of itself"),
            std::string::npos)
      << message.substr(0, 2000);
  EXPECT_LT(message.size(), 2000U) << "a section for each kind, one line for the table";
  EXPECT_LT(textToLayOut(), 4000U);
}

// With the data folder's disk full, a batch stops at the first record whose look-ups meet the
// full disk (every later record would only meet it again), says why, and leaves the store and its
// memory as they were; once there is room, the same file imports whole.
TEST_F(ImportMenuTest, ABatchOnAFullDiskStopsAtTheFirstFailureAndLeavesTheStoreAsItWas) {
  platform::store::testing::FaultVfs& faults = platform::store::testing::FaultVfs::instance();
  testing::ScopedStore full{{.vfs = platform::store::testing::FaultVfs::kName}};
  DnDImportBatch before;
  before.spells = {spellNamed("Ember Lance")};
  importAll(file("Before.quorin", fileOf(before)));
  ASSERT_EQ(getCustomSpells().size(), 1U);

  // More than the store's memory holds unsaved, so that the look-ups of later records meet the disk.
  DnDImportBatch batch;
  for (int index = 0; index < 300; ++index) {
    DnDImportCustomSpell spell = spellNamed("Frost Spell " + std::to_string(index));
    spell.allCasterNames = std::vector<std::string>{"Wizard"};
    spell.additionalInfo = std::string(12 * 1024, 'x');
    batch.spells.push_back(spell);
  }
  DnDImportCustomSpell lance = spellNamed("Ember Lance");
  lance.level = 7;
  batch.spells.push_back(lance);
  const fs::path hoard = file("Hoard.quorin", fileOf(batch));
  faults.fillDisk(true);
  {
    const platform::foundation::LogCapture console;
    importAll(hoard);
    const auto* result = findVisible<quorin_alert::QuorinAlert>();
    ASSERT_NE(result, nullptr);
    const std::string message = result->subTitleContent.value_or("");
    EXPECT_TRUE(message.starts_with("301 of 301 records were not imported: the store cannot be written and "
                                    "nothing of the batch was saved ("))
        << message.substr(0, 300);
    EXPECT_NE(message.find("database or disk is full"), std::string::npos) << message.substr(0, 300);
    // The shared reason once, a screenful of records named and the rest counted.
    EXPECT_EQ(platform::foundation::split(message, "the store cannot be written").size(), 2U) << message;
    EXPECT_NE(message.find("\r\n❌ Frost Spell 0 (Spell): not "), std::string::npos) << message;
    EXPECT_EQ(std::ranges::count(message, '\n'), 1 + 32 + 1) << message;
    EXPECT_TRUE(message.ends_with("\r\n… and 269 more")) << message;
    EXPECT_LT(textToLayOut(), 4000U);
    EXPECT_EQ(message.find("✅"), std::string::npos);
    const auto failedLookUps = std::ranges::count_if(
        console.lines(), [](const std::string& line) { return line.starts_with("error in "); });
    EXPECT_LE(failedLookUps, 1) << "the records after the first failure are not tried";
  }
  EXPECT_FALSE(viewContext().hasChanges()) << "nothing of the refused batch waits for a later save";
  faults.fillDisk(false);
  full.reopen();
  ASSERT_EQ(getCustomSpells().size(), 1U);
  EXPECT_EQ(getCustomSpells().front()->level(), 0);

  importAll(hoard);
  EXPECT_TRUE(shows("You now have a bunch of new options to play with!"));
  full.reopen();
  EXPECT_EQ(getCustomSpells().size(), 301U);
}

// A record named by a text larger than the store's memory leaves its row's pages in memory for the
// batch's one save rather than writing them in its own turn: on a full disk that save fails, and the
// import says so and keeps nothing of the record; once there is room, the file imports whole.
TEST_F(ImportMenuTest, ARecordNamedByALongTextOnAFullDiskIsRefusedWholeAndImportsOnceThereIsRoom) {
  platform::store::testing::FaultVfs& faults = platform::store::testing::FaultVfs::instance();
  const auto classesNamed = [](const std::string& name) {
    return std::ranges::count_if(getCustomClasses(),
                                 [&](CustomPClass* stored) { return stored->name() == name; });
  };
  const auto tablesNamed = [](const std::string& name) {
    return std::ranges::count_if(allDMScreenTileObjects(DMScreenTileKinds::all()),
                                 [&](const UVLObjectPtr& tile) { return tile->name() == name; });
  };
  auto teacher = longNamedRecord<DnDImportCustomClass>("customClass-full.json", "Teacher");
  auto weather = longNamedRecord<DnDImportRollTableDMTile>("rollTableDMS-full.json", "Weather");
  ASSERT_TRUE(teacher);
  ASSERT_TRUE(weather);
  // Twice what the store's memory holds.
  const std::string longText(std::size_t{4} << 20, 'x');
  teacher->name = "Teacher " + longText;
  weather->name = "Weather " + longText;
  const struct {
    const char* what;
    std::string file;
    std::string name;
    std::function<long(const std::string&)> storedNamed;
  } cases[] = {
      {"a class", fileOf(*teacher), teacher->name, classesNamed},
      {"a roll table", fileOf(*weather), weather->name, tablesNamed},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    testing::ScopedStore full{{.vfs = platform::store::testing::FaultVfs::kName}};
    const fs::path named = file("Long.quorin", c.file);
    faults.fillDisk(true);
    importAll(named);
    const auto* result = findVisible<quorin_alert::QuorinAlert>();
    ASSERT_NE(result, nullptr);
    const std::string message = result->subTitleContent.value_or("");
    EXPECT_NE(
        message.find("records were not imported: the store cannot be written and nothing of the batch was "
                     "saved ("),
        std::string::npos)
        << message.substr(0, 300);
    EXPECT_NE(message.find("database or disk is full"), std::string::npos) << message.substr(0, 300);
    EXPECT_EQ(message.find("✅"), std::string::npos) << message.substr(0, 300);
    EXPECT_FALSE(viewContext().hasChanges()) << "nothing of the refused batch waits for a later save";
    faults.fillDisk(false);
    full.reopen();
    EXPECT_EQ(c.storedNamed(c.name), 0) << "stored after the refusal";
    importAll(named);
    EXPECT_NE(findPart("You now have a bunch of new options to play with!"), nullptr);
    full.reopen();
    EXPECT_EQ(c.storedNamed(c.name), 1) << "stored once there is room";
  }
}

// A batch whose one save the store refuses drops its records, so it says so once, in its own
// result: the store's "Not Saved Yet" alert ("saved with your next change") would not be true.
TEST_F(ImportMenuTest, ABatchTheStoreCannotSaveTellsItOnceAndTruly) {
  platform::store::testing::FaultVfs& faults = platform::store::testing::FaultVfs::instance();
  testing::ScopedStore store{{.vfs = platform::store::testing::FaultVfs::kName}};
  installStoreFailureAlert();
  const auto holdStore = [&store] {
    auto lock = std::make_shared<testing::WriteLock>(store.path());
    EXPECT_TRUE(lock->isHeld());
    return lock;
  };
  struct Case {
    const char* what;
    std::function<std::shared_ptr<void>()> holdStore;
    /// A change whose own save failed before waits, told then, and is kept for the next save.
    bool earlierChangeWaits = false;
  };
  const Case cases[] = {
      {"another program writes to the store", holdStore},
      {"the disk is full",
       [&faults] {
         faults.fillDisk(true);
         return std::shared_ptr<void>(nullptr, [&faults](void*) { faults.fillDisk(false); });
       }},
      {"an earlier change waits while another program writes",
       [&holdStore] {
         auto lock = holdStore();
         auto* waiting = viewContext().insert<Campaign>();
         EXPECT_TRUE(waiting->setUserDefinedName(std::string("Waiting Group")).ok());
         EXPECT_FALSE(CoreDataStack::saveContext());
         return lock;
       },
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DnDImportBatch batch;
    batch.spells = {spellNamed(std::string("Frost Lantern when ") + c.what)};
    const fs::path held = file("Held.quorin", fileOf(batch));
    {
      const std::shared_ptr<void> holding = c.holdStore();
      importAll(held);
      const auto shown = std::ranges::count_if(
          platform::ui::subviewsOf<quorin_alert::QuorinAlert>(*menu_->view()),
          [](const quorin_alert::QuorinAlert* alert) { return !alert->isHidden() && alert->alpha() > 0; });
      EXPECT_EQ(shown, 1) << "the batch's own result, alone";
      EXPECT_FALSE(shows(kNotSavedYet));
      const auto* result = findVisible<quorin_alert::QuorinAlert>();
      ASSERT_NE(result, nullptr);
      EXPECT_TRUE(result->subTitleContent.value_or("").starts_with(
          "1 of 1 records were not imported: the store cannot be written and nothing of the batch was saved "
          "("))
          << result->subTitleContent.value_or("");
      EXPECT_EQ(viewContext().hasChanges(), c.earlierChangeWaits);
    }
    importAll(held);
    EXPECT_TRUE(shows("You now have a bunch of new options to play with!"));
  }
  CoreDataStack::setFailureReporter(nullptr);
  store.reopen();
  EXPECT_EQ(getCustomSpells().size(), 3U);
  EXPECT_EQ(testing::storedCount<Campaign>(), 1U) << "the earlier change is saved with the next import";
}

// A batch saved at once leaves a log of its pages longer than SQLite copies into the store's file
// with a commit: the copy is made beside the window, never on its thread, and the file holds the
// batch soon after the result shows, while the window does nothing.
TEST_F(ImportMenuTest, TheLogOfALargeBatchIsCopiedIntoTheStoreBesideTheWindow) {
  platform::store::testing::FaultVfs& faults = platform::store::testing::FaultVfs::instance();
  testing::ScopedStore store{{.vfs = platform::store::testing::FaultVfs::kName}};
  constexpr int kSpells = 80; // some 1,300 pages of log, past the 1,000 SQLite copies itself
  const fs::path hoard = largeBatchFile("Hoard", kSpells);
  const std::uintmax_t before = fs::file_size(store.path());
  faults.countStoreFileWrites();
  importAll(hoard);
  ASSERT_TRUE(shows("You now have a bunch of new options to play with!"));
  EXPECT_EQ(faults.storeFileWritesHere(), 0) << "the window's thread copied the log";

  const std::uintmax_t batchText = std::uintmax_t{kSpells} * 64 * 1024;
  EXPECT_TRUE(waitWithoutTurns([&] { return fs::file_size(store.path()) >= before + batchText; }))
      << "the store's file never took the log";
  EXPECT_GT(faults.storeFileWritesElsewhere(), 0);
  EXPECT_EQ(faults.storeFileWritesHere(), 0);
  faults.reset();
}

// While the log of a large batch is copied into the store's file (slowly, as on a slow disk), the
// window saves as usual: another import made meanwhile is kept, whether the copy ends before the
// program quits or the quit ends the copy; the quit leaves a sound file with no log behind, and
// nothing writes to it afterwards.
TEST_F(ImportMenuTest, AnImportMadeWhileTheLogIsCopiedIsKeptAndAQuitEndsTheCopyCleanly) {
  platform::store::testing::FaultVfs& faults = platform::store::testing::FaultVfs::instance();
  for (const bool copyEnds : {true, false}) {
    SCOPED_TRACE(copyEnds ? "the copy ends, then the program quits" : "the program quits during the copy");
    testing::ScopedStore store{{.vfs = platform::store::testing::FaultVfs::kName}};
    faults.countStoreFileWrites();
    faults.slowWritesElsewhere(std::chrono::milliseconds(10));
    const std::uintmax_t before = fs::file_size(store.path());
    importAll(largeBatchFile("Hoard", 80));
    ASSERT_TRUE(shows("You now have a bunch of new options to play with!"));
    ASSERT_TRUE(waitWithoutTurns([&faults] { return faults.storeFileWritesElsewhere() > 0; }))
        << "the copy never began";

    DnDImportBatch later;
    later.spells = {spellNamed("Frost Lantern")};
    importAll(file("Later.quorin", fileOf(later)));
    ASSERT_TRUE(shows("You now have a bunch of new options to play with!"));
    ASSERT_LT(fs::file_size(store.path()), before + std::uintmax_t{80} * 64 * 1024)
        << "the copy was over before the second import";

    if (copyEnds) {
      faults.slowWritesElsewhere({});
      CoreDataStack::persistentContainer().awaitCheckpoints();
    }
    CoreDataStack::replacePersistentContainer(nullptr); // the program quits
    const int written = faults.storeFileWritesElsewhere();
    EXPECT_FALSE(fs::exists(store.path() + "-wal")) << "the quit left the log for the next launch";
    EXPECT_EQ(platform::store::testing::integrityCheck(store.path()), "ok");
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(faults.storeFileWritesElsewhere(), written) << "the copy went on after the quit";
    faults.reset();
    EXPECT_EQ(getCustomSpells().size(), 81U) << "the next launch finds both imports";
  }
}

// A large file is read on a thread of its own: the menu answers meanwhile, says what it reads and
// offers to stop; the file's flow starts once it is read.
TEST_F(ImportMenuTest, ALargeFileIsReadWhileTheMenuAnswers) {
  const fs::path large = largeBatchFile("Hoard", 48);
  ASSERT_GT(fs::file_size(large), ImportFileReading::kBackgroundBytes);
  openMenu({large});
  if (menu_->isReadingFiles()) {
    EXPECT_TRUE(shows("Reading..."));
    EXPECT_EQ(menu_->doneButton->title(), "Cancel");
    EXPECT_FALSE(menu_->selectFilesButton->isEnabled());
  }
  waitForReading();
  EXPECT_EQ(menu_->doneButton->title(), "Done");
  EXPECT_TRUE(menu_->selectFilesButton->isEnabled());
  ASSERT_EQ(menu_->lists.files.size(), 1U);
  EXPECT_TRUE(menu_->lists.files.front().subtitle().ends_with(" - 48 item(s)"))
      << menu_->lists.files.front().subtitle();
  settle(2);
  EXPECT_TRUE(shows("Import Summary")) << "the one file went on into its preview";
}

// A batch of a few hundred kilobytes takes longer than a frame to read and decode: it is read on
// the thread too, and its flow starts once it is listed.
TEST_F(ImportMenuTest, AFileLongerThanAFrameToReadIsReadWhileTheMenuAnswers) {
  const fs::path file = largeBatchFile("Satchel", 4);
  ASSERT_LT(fs::file_size(file), std::uintmax_t{1024} * 1024);
  const platform::foundation::LogCapture console;
  openMenu({file});
  EXPECT_TRUE(console.contains("reading 1 import file(s) in the background"));
  waitForReading();
  ASSERT_EQ(menu_->lists.files.size(), 1U);
  EXPECT_EQ(menu_->lists.files.front().subtitle(), "Batch - 4 item(s)");
  settle(2);
  EXPECT_TRUE(shows("Import Summary")) << "the one file went on into its preview";
}

// A large batch's preview is made on a thread of its own, the window's turns meanwhile only those of
// the gathering of what exists (in parts), and the batch of its records "Import All" hands to the
// save is made in parts, the window's turns coming between them, where one turn held the window for
// every record: with each reading of the clock that sizes the parts past a part's share, a part is
// one step, and a thousand records take hundreds of turns to hand over, where the window's thread
// making their preview took a turn for each.
TEST_F(ImportMenuTest, ALargeBatchIsPreviewedAndHandedToTheSaveInParts) {
  constexpr int kRecords = 1000;
  DnDImportBatch batch;
  for (int index = 0; index < kRecords; ++index)
    batch.spells.push_back(spellNamed("Spell " + std::to_string(index)));
  const fs::path hoard = file("Hoard.quorin", fileOf(batch));
  const platform::services::SteppingClock clock(0.01);
  const int previewTurns = turnsInARow(
      [&] {
        openMenu({hoard});
        waitForReading();
      },
      [this] { return shows("Import Summary"); });
  ASSERT_TRUE(shows("Import Summary"));
  EXPECT_LT(previewTurns, kRecords) << "the preview's records were made on the window's thread";

  tap("Import All");
  settle();
  const std::string starting = std::string(import_texts::kProgressPrefix) + "Starting...";
  const int handingTurns =
      turnsInARow([this] { tap("Yes"); }, [&] { return shows("Importing!") && !shows(starting); });
  EXPECT_GT(handingTurns, kRecords / 4) << "the save began before the batch was made";
  settle(3);
  EXPECT_TRUE(shows("You now have a bunch of new options to play with!"));
  EXPECT_EQ(getCustomSpells().size(), std::size_t{kRecords});
}

// A batch's preview is made on a thread of its own, the menu's loader up meanwhile. The menu gone
// while the thread makes it (here held before its first step), or once it was made and before it came
// back, shows nothing of it: the thread stopped at once makes nothing more, and what it made is
// dropped.
TEST_F(ImportMenuTest, APreviewMadeOnItsThreadIsDroppedWithItsMenu) {
  using platform::services::WorkOffThread;
  DnDImportBatch batch;
  for (int index = 0; index < 200; ++index)
    batch.spells.push_back(spellNamed("Frost Spell " + std::to_string(index)));
  const fs::path hoard = file("Hoard.quorin", fileOf(batch));
  for (const bool made : {false, true}) {
    SCOPED_TRACE(made ? "made, not yet back" : "while it is made");
    const platform::foundation::LogCapture console;
    std::weak_ptr<QuorinImportMenuVC> gone;
    {
      WorkOffThread::HeldStarts held;
      openMenu({hoard});
      waitForReading();
      settle();
      ASSERT_EQ(WorkOffThread::HeldStarts::waiting(), 1U) << "the preview's thread did not start";
      EXPECT_TRUE(shows("Loading..."));
      EXPECT_FALSE(shows("Import Summary"));
      gone = menu_;
      if (!made) closeMenu();
    }
    if (made) {
      WorkOffThread::waitForARunningWork();
      closeMenu();
    }
    settle(2);
    EXPECT_TRUE(gone.expired());
    EXPECT_EQ(WorkOffThread::runningCount(), 0U);
    EXPECT_EQ(console.contains("getImportObjectsFrom batch: 200"), made) << "the stopped thread went on";
    EXPECT_FALSE(shows("Import Summary"));
    EXPECT_FALSE(shows("Loading..."));
  }
  // The same file previewed to its end.
  openMenu({hoard});
  waitForReading();
  settle(2);
  EXPECT_TRUE(shows("Import Summary"));
}

// A batch's preview is made from the end of its reading, during the loader's moment before its tree
// shows, rather than after that moment: its thread runs with no time passed, and the tree shows once
// the moment has passed.
TEST_F(ImportMenuTest, APreviewIsMadeDuringTheLoadersMomentAndShownAfterIt) {
  using platform::services::MainQueue;
  using platform::services::WorkOffThread;
  const fs::path hoard = largeBatchFile("Frost", 200);
  {
    WorkOffThread::HeldStarts held;
    beginReading(hoard); // no time passes once the file is begun
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    while (menu_->isReadingFiles() && std::chrono::steady_clock::now() < deadline) {
      runUntilIdle();
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_FALSE(menu_->isReadingFiles());
    const double read = MainQueue::main().now();
    runUntilIdle();
    EXPECT_EQ(MainQueue::main().now(), read) << "time passed";
    EXPECT_EQ(WorkOffThread::HeldStarts::waiting(), 1U) << "the preview waited for the loader's moment";
    held.release();
    runUntilIdle();
    EXPECT_TRUE(shows("Loading..."));
    EXPECT_FALSE(shows("Import Summary")) << "the tree showed before the loader's moment passed";
  }
  settle();
  EXPECT_TRUE(shows("Import Summary"));
}

// Import All's progress is told after every record written: the alert shows the first at once and
// the rest at most four times a second of the clock, the last told winning. Each text shown draws
// the alert again, and a large batch's records come by the thousand a second: drawing them took the
// window's time more than the save did.
TEST_F(ImportMenuTest, ImportAllsProgressShowsAtMostFourTimesASecond) {
  constexpr int kRecords = 300;
  openSpells(kRecords);
  settle(2);
  tap("Import All");
  settle();
  const std::string prefix = import_texts::kProgressPrefix;
  std::vector<std::pair<double, std::string>> shown;
  platform::services::testing::setTurnWatch([&] {
    const auto* label = platform::ui::findSubview<platform::ui::Label>(
        *menu_->view(),
        [&prefix](const platform::ui::Label& each) { return each.text().starts_with(prefix); });
    if (label != nullptr && (shown.empty() || shown.back().second != label->text()))
      shown.emplace_back(time().now(), label->text());
  });
  tap("Yes");
  // The clock moves a tenth of a second at a time while the records are written.
  for (int step = 0; step < 100 && !shows(import_texts::kSuccess); ++step)
    settle(0.1);
  platform::services::testing::setTurnWatch({});
  ASSERT_TRUE(shows(import_texts::kSuccess));
  ASSERT_GE(shown.size(), 2U) << "the progress never moved on from its start";
  for (std::size_t at = 2; at < shown.size(); ++at)
    EXPECT_GE(shown[at].first - shown[at - 1].first, 0.25 - 1e-9) << shown[at].second;
  EXPECT_LT(shown.size(), std::size_t{kRecords} / 4) << "a text shown for each record";
}

// "Import All" writes the records behind "Starting..." during the second after "Yes", so that the
// second is no wait on a large batch. The user sees what they saw: "Starting..." for that second,
// then a per-item line, then the result. Records written in one turn and over many.
TEST_F(ImportMenuTest, ImportAllWritesDuringTheSecondAfterYesAndTellsItOnceTheSecondHasPassed) {
  const std::string prefix = import_texts::kProgressPrefix;
  const std::string starting = prefix + "Starting...";
  for (const int records : {2, 300}) {
    SCOPED_TRACE(records);
    openSpells(records, "Spell " + std::to_string(records) + "-");
    const std::size_t stored = getCustomSpells().size();
    tap("Import All");
    settle();
    // What the progress alert shows and then the result, with the time each came.
    std::vector<std::pair<double, std::string>> shown;
    platform::services::testing::setTurnWatch([&] {
      const auto* label = platform::ui::findSubview<platform::ui::Label>(
          *menu_->view(), [&](const platform::ui::Label& each) {
            return each.text().starts_with(prefix) || each.text() == import_texts::kSuccess;
          });
      if (label != nullptr && (shown.empty() || shown.back().second != label->text()))
        shown.emplace_back(time().now(), label->text());
    });
    tap("Yes");
    const double yes = time().now();
    settle(0.9);
    EXPECT_EQ(getCustomSpells().size(), stored + records) << "the records waited for the second to pass";
    settle(2);
    platform::services::testing::setTurnWatch({});
    ASSERT_EQ(shown.size(), 3U);
    EXPECT_EQ(shown[0].second, starting);
    EXPECT_TRUE(shown[1].second.starts_with(prefix + "Spell : ") &&
                shown[1].second.find("Spell " + std::to_string(records) + "-") != std::string::npos)
        << shown[1].second;
    EXPECT_GE(shown[1].first - yes, 1.0 - 1e-9) << "a line replaced \"Starting...\" before its second";
    EXPECT_EQ(shown[2].second, import_texts::kSuccess);
    EXPECT_GE(shown[2].first, shown[1].first);
  }
}

// The batch of "Import All" is made while the user reads its question, a part a turn: "Yes" writes
// the first record at once, and "No" lets the batch go and stores nothing. A clock that uses a
// turn's share at each step makes the batch a part per record.
TEST_F(ImportMenuTest, ImportAllsBatchIsMadeWhileItsQuestionIsReadAndLetGoOfOnNo) {
  constexpr int kRecords = 300;
  openSpells(kRecords);
  settle(2);
  const platform::services::SteppingClock clock(platform::services::BesideTurn::kShareSeconds);
  tap("Import All");
  settle();
  tap("No");
  settle(2);
  EXPECT_TRUE(getCustomSpells().empty());
  EXPECT_TRUE(shows("Import Summary"));

  tap("Import All");
  settle();
  const platform::foundation::LogCapture console;
  int turns = 0;
  platform::services::testing::setTurnWatch([&] {
    if (std::ranges::none_of(console.lines(),
                             [](const std::string& line) { return line.starts_with("Spell : "); }))
      ++turns;
  });
  tap("Yes");
  settle(3);
  platform::services::testing::setTurnWatch({});
  EXPECT_TRUE(shows(import_texts::kSuccess));
  EXPECT_EQ(getCustomSpells().size(), std::size_t{kRecords});
  EXPECT_LE(turns, 3) << "the batch was made after \"Yes\"";
}

// "Cancel" while reading leaves the files not yet begun unread, listed as errors that say so; the
// files read before stay listed and nothing starts on its own.
TEST_F(ImportMenuTest, CancellingTheReadingListsTheFilesLeftUnread) {
  std::vector<fs::path> files;
  for (const char* name : {"First", "Second", "Third", "Fourth"})
    files.push_back(largeBatchFile(name, 48));
  openMenu(files);
  ASSERT_TRUE(menu_->isReadingFiles()) << "four large files take a while";
  tap(*menu_->doneButton);
  waitForReading();
  EXPECT_EQ(finished_, 0) << "the menu stays";
  ASSERT_FALSE(menu_->lists.errors.empty());
  EXPECT_EQ(menu_->lists.errors.back().fileName, "Fourth.quorin");
  EXPECT_EQ(menu_->lists.errors.back().text, "\"Fourth.quorin\" was not read: the reading was cancelled.");
  EXPECT_EQ(menu_->lists.files.size() + menu_->lists.errors.size(), 4U);
  EXPECT_FALSE(shows("Import Summary"));
  EXPECT_EQ(menu_->doneButton->title(), "Done");
}

// A cancel ends the reading at once, without waiting for the file being read: every file not yet
// listed is listed as unread, and what the held reading delivers later is dropped.
/// Every reading reads through it, each file held until `release`; the plain reading comes back
/// when it goes.
struct HeldReading {
  HeldReading() {
    ImportFileReading::replaceReader([this](const ImportFileReading::Source& file) {
      std::unique_lock held(lock);
      ++begun;
      released.wait(held, [this] { return isReleased; });
      return ImportFileReading::read(file);
    });
  }
  ~HeldReading() {
    release();
    ImportFileReading::replaceReader(nullptr);
  }
  void release() {
    {
      const std::lock_guard held(lock);
      isReleased = true;
    }
    released.notify_all();
  }
  int filesBegun() {
    const std::lock_guard held(lock);
    return begun;
  }

  std::mutex lock;
  std::condition_variable released;
  bool isReleased = false;
  int begun = 0;
};

TEST_F(ImportMenuTest, ACancelDoesNotWaitForTheFileBeingRead) {
  HeldReading reading;
  openMenu(
      {file("First.quorin", fileOf(spellNamed("Glow"))), file("Second.quorin", fileOf(spellNamed("Dim")))});
  ASSERT_TRUE(menu_->isReadingFiles()) << "a held reading goes on beside the main queue, however small";
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (reading.filesBegun() == 0 && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  ASSERT_EQ(reading.filesBegun(), 1) << "the first file is being read";
  settle();
  EXPECT_TRUE(shows("Reading 1 of 2..."));
  EXPECT_TRUE(shows("\"First.quorin\""));
  tap(*menu_->doneButton);
  settle();
  EXPECT_FALSE(menu_->isReadingFiles()) << "the first file is still being read";
  EXPECT_EQ(menu_->doneButton->title(), "Done");
  ASSERT_EQ(menu_->lists.errors.size(), 2U);
  EXPECT_EQ(menu_->lists.errors.front().text, "\"First.quorin\" was not read: the reading was cancelled.");
  EXPECT_EQ(menu_->lists.errors.back().text, "\"Second.quorin\" was not read: the reading was cancelled.");
  EXPECT_EQ(reading.filesBegun(), 1) << "nothing more was begun";
  reading.release();
  for (int turn = 0; turn < 50; ++turn) {
    runUntilIdle();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  EXPECT_TRUE(menu_->lists.files.empty()) << "the first file's late entry is dropped";
  EXPECT_EQ(menu_->lists.errors.size(), 2U);
  EXPECT_FALSE(shows("Import Summary"));
}

// The thread that read a file has ended before the file's entry is handed to the window, so that
// the memory the reading freed goes back to the system as that thread ends, not in the window's
// turn that takes the entry. What the window has been handed when the reading's thread ends tells;
// the window takes no turn from the reading's start on until then.
TEST_F(ImportMenuTest, AFilesEntryComesBackOnceTheThreadThatReadItHasEnded) {
  struct ThreadEnd {
    std::atomic<long>* handedAtTheEnd = nullptr;
    long handedBefore = 0;
    ~ThreadEnd() {
      if (handedAtTheEnd) *handedAtTheEnd = handed() - handedBefore;
    }
    static long handed() { return static_cast<long>(platform::services::MainQueue::main().pendingCount()); }
  };
  std::atomic<bool> released{false};
  std::atomic<long> handedAtTheEnd{-1};
  ImportFileReading::replaceReader([&](const ImportFileReading::Source& file) {
    while (!released)
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    thread_local ThreadEnd end;
    end.handedAtTheEnd = &handedAtTheEnd;
    end.handedBefore = ThreadEnd::handed();
    return ImportFileReading::read(file);
  });
  const std::shared_ptr<void> plainReadingAgain(nullptr, [&released](void*) {
    released = true;
    ImportFileReading::replaceReader(nullptr);
  });
  openMenu({file("Lantern.quorin", fileOf(spellNamed("Glow")))});
  released = true;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (handedAtTheEnd < 0 && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  EXPECT_EQ(handedAtTheEnd, 0) << "the entry and the end were handed over before the reading's thread ended";
  waitForReading();
  EXPECT_EQ(menu_->lists.files.size(), 1U);
}

// The loader's moment before a batch's preview shows begins when the loader comes up: for a file
// read beside the window, when its reading begins. A reading shorter than the moment leaves the rest
// of it to wait; one longer than it leaves none, and the preview shows as soon as it is made.
TEST_F(ImportMenuTest, ThePreviewOfAFileReadBesideTheWindowWaitsOnlyWhatIsLeftOfTheLoadersMoment) {
  using platform::services::MainQueue;
  using platform::services::WorkOffThread;
  struct Case {
    double readFor;
    double leftToWait;
  };
  const std::vector<Case> cases{{0, 0.3}, {0.1, 0.2}, {0.29, 0.01}, {0.5, 0}, {2, 0}};
  const fs::path hoard = largeBatchFile("Frost", 200);
  const auto turnUntil = [this](const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    while (!done() && std::chrono::steady_clock::now() < deadline) {
      runUntilIdle();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    runUntilIdle();
    return done();
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("read for " + std::to_string(c.readFor) + " s");
    if (menu_) {
      menu_->dismiss(false);
      settle();
    }
    HeldReading reading;
    beginReading(hoard);
    ASSERT_TRUE(menu_->isReadingFiles());
    ASSERT_TRUE(shows("Reading..."));
    if (c.readFor > 0) time().advance(c.readFor);
    reading.release();
    ASSERT_TRUE(turnUntil([this] { return !menu_->isReadingFiles(); }));
    const double read = MainQueue::main().now();
    ASSERT_TRUE(turnUntil([] { return WorkOffThread::runningCount() == 0; })) << "the preview was not made";
    ASSERT_EQ(MainQueue::main().now(), read) << "time passed";
    constexpr double kMargin = 0.05;
    if (c.leftToWait > kMargin) {
      time().advance(c.leftToWait - kMargin);
      EXPECT_FALSE(shows("Import Summary")) << "the preview showed before the loader's moment passed";
      EXPECT_TRUE(shows("Loading..."));
    }
    time().advance(std::min(c.leftToWait, kMargin) + kMargin);
    EXPECT_TRUE(shows("Import Summary")) << "the preview waited past the loader's moment";
  }
}

// The file the program was asked to open is read by the menu as it opens, once: its flow starts
// with what was read then, and a file that is no content file is listed under Errors with its
// reason.
TEST_F(ImportMenuTest, AFileHandedToTheMenuIsReadAsItOpens) {
  struct Case {
    fs::path handed;
    std::string error;
  };
  const std::vector<Case> cases{
      {file("Lantern.quorin", fileOf(spellNamed("Glow"))), ""},
      {file("Notes.txt", "Bring snacks"),
       "\"Notes.txt\" is not a content file that VelmoraDM can import: the file is not valid JSON: parse "
       "error at line 1, column 1: syntax error while parsing value - invalid literal; last read: 'B'."},
      {file("Empty.quorin", ""), "\"Empty.quorin\" is empty."},
      {store_.folder() / "Gone.quorin", "\"Gone.quorin\" could not be read: No such file or directory."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.handed.filename().string());
    if (menu_) {
      menu_->dismiss(false);
      settle();
    }
    menu_ = std::make_shared<QuorinImportMenuVC>();
    int toldRead = 0;
    menu_->receive({{c.handed}, [this] { ++finished_; }, [&toldRead] { ++toldRead; }});
    EXPECT_EQ(toldRead, 0) << "not read before the menu opens";
    present(menu_);
    settle();
    // Whoever handed the file over may forget it now, not before.
    EXPECT_EQ(toldRead, 1);
    fs::remove(c.handed); // read while it could be; never again
    EXPECT_TRUE(dialogs_->filesRequests.empty()) << "a handed file opens no file dialog";
    if (!c.error.empty()) {
      ASSERT_EQ(menu_->lists.errors.size(), 1U);
      EXPECT_EQ(menu_->lists.errors.front().text, c.error);
      EXPECT_TRUE(menu_->lists.files.empty());
      continue;
    }
    ASSERT_EQ(menu_->lists.files.size(), 1U);
    settle(2);
    EXPECT_TRUE(shows("Import Summary")) << "the one file went on into its preview";
  }
}

TEST_F(ImportMenuTest, LeavingThePreviewStoresNothing) {
  openMenu({file("Frost Lantern.quorin", fileOf(spellNamed("Frost Lantern")))});
  ASSERT_TRUE(shows("Import Summary"));
  tapListButton(false);
  ASSERT_TRUE(shows("Are you sure you want to leave the importing interface?"));
  tap("Yes");
  settle();
  EXPECT_FALSE(shows("Import Summary"));
  EXPECT_TRUE(getCustomSpells().empty());
  EXPECT_EQ(finished_, 1);
}

TEST_F(ImportMenuTest, ACampaignFileCreatesThenUpdatesItsCampaign) {
  DnDImportCampaign campaign;
  campaign.name = "Saturday Group";
  campaign.sessions = std::vector<DnDImportSession>(1);
  campaign.sessions->front().name = "The Barrow";
  campaign.sessions->front().num = 1;
  openMenu({file("Saturday.quorin", fileOf(campaign))});
  EXPECT_TRUE(shows("You have successfully imported a new campaign"));
  ASSERT_EQ(CoreDataManager::fetchCampaigns().size(), 1U);
  EXPECT_EQ(finished_, 1);

  // The same name with other case and blanks: the stored campaign is offered for an update.
  campaign.name = "  saturday group\n";
  campaign.sessions->front().name = "The Barrow, again";
  openMenu({file("Saturday again.quorin", fileOf(campaign))});
  ASSERT_TRUE(
      shows("There is a campaign that already exists with the imported campaign's name. Would you like "
            "to update the current campaign?"));
  snapshot("campaign-update");
  tap("Yes");
  settle();
  EXPECT_TRUE(shows("You have successfully updated your campaign."));
  const std::vector<Campaign*> campaigns = CoreDataManager::fetchCampaigns();
  ASSERT_EQ(campaigns.size(), 1U);
  const auto sessions = campaigns.front()->sessions();
  ASSERT_EQ(sessions.size(), 1U);
  EXPECT_EQ((*sessions.begin())->name(), "The Barrow, again");
}

TEST_F(ImportMenuTest, ASessionFileJoinsTheChosenCampaign) {
  DnDImportSession session;
  session.name = "The Barrow";
  session.num = 3;
  openMenu({file("Barrow.quorin", fileOf(session))});
  EXPECT_TRUE(shows("You have no campaigns to import this session into. Please create a campaign before "
                    "importing this session."));

  for (const char* name : {"Saturday Group", "Tuesday Group"}) {
    DnDImportCampaign campaign;
    campaign.name = name;
    ASSERT_TRUE(createCampaign(campaign));
  }
  openMenu({file("Barrow again.quorin", fileOf(session))});
  ASSERT_TRUE(shows("What campaign would you like to import this session into?"));
  tap("Tuesday Group");
  settle();
  EXPECT_TRUE(shows("The session \"The Barrow\" is now in \"Tuesday Group\"."));
  for (Campaign* campaign : CoreDataManager::fetchCampaigns())
    EXPECT_EQ(campaign->sessions().size(), campaign->userDefinedName() == "Tuesday Group" ? 1U : 0U);
}

TEST_F(ImportMenuTest, ASessionFileImportedTwiceIsRefusedNamingTheSessionItRepeats) {
  DnDImportCampaign campaign;
  campaign.name = "Tuesday Group";
  ASSERT_TRUE(createCampaign(campaign));
  DnDImportSession session;
  session.name = "The Barrow";
  session.num = 3;
  openMenu({file("Barrow.quorin", fileOf(session))});
  tap("Tuesday Group");
  settle();
  ASSERT_TRUE(shows("The session \"The Barrow\" is now in \"Tuesday Group\"."));

  struct Case {
    std::string name;
    std::int64_t num;
    bool refused;
  };
  const Case cases[] = {
      {"The Barrow", 3, true},
      {"  The Barrow\n", 3, true},
      {"The Barrow", 4, false},
      {"The Barrow Again", 3, false},
  };
  std::size_t sessions = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name + " " + std::to_string(c.num));
    session.name = c.name;
    session.num = c.num;
    openMenu({file("Barrow again.quorin", fileOf(session))});
    tap("Tuesday Group");
    settle();
    if (!c.refused) ++sessions;
    EXPECT_EQ(shows("The session could not be imported: \"Tuesday Group\" already has session 3, \"The "
                    "Barrow\"; nothing was imported."),
              c.refused);
    EXPECT_EQ(CoreDataManager::fetchCampaigns().front()->sessions().size(), sessions);
  }
}

TEST_F(ImportMenuTest, ACharacterFileJoinsANamedCampaignAfterTheQuestion) {
  DnDImportCampaign campaign;
  campaign.name = "Saturday Group";
  ASSERT_TRUE(createCampaign(campaign));
  DnDImportDMCharacterInfo character;
  character.name = "Mira";
  const fs::path mira = file("Mira.quorin", fileOf(character));
  openMenu({mira});
  ASSERT_TRUE(shows("Character Info."));
  tap("No");
  settle();
  EXPECT_TRUE(CoreDataManager::fetchCampaigns().front()->characters().empty());

  openMenu({mira});
  tap("Yes");
  settle();
  ASSERT_TRUE(shows("What campaign do you want to add this character to?"));
  snapshot("character-campaigns");
  tap("Saturday Group");
  settle();
  EXPECT_TRUE(shows("Imported"));
  EXPECT_EQ(CoreDataManager::fetchCampaigns().front()->characters().size(), 1U);
}

// A character file updates the character of exactly its name: "ARIA" is another character than
// "Aria", and two characters whose names differ only so are kept apart.
TEST_F(ImportMenuTest, ACharacterFileUpdatesOnlyTheCharacterOfExactlyItsName) {
  DnDImportCampaign campaign;
  campaign.name = "Saturday Group";
  DnDImportDMCharacterInfo aria;
  aria.name = "Aria";
  aria.hp = 12;
  campaign.characters = std::vector<DnDImportDMCharacterInfo>{aria};
  ASSERT_TRUE(createCampaign(campaign));
  const auto hitPoints = [] {
    std::map<std::string, std::int64_t> shown;
    for (CampaignCharacter* character : CoreDataManager::fetchCampaigns().front()->characters())
      shown[character->name().value_or("")] = character->hp();
    return shown;
  };
  const struct {
    const char* name;
    std::int64_t hp;
    const char* message;
    std::map<std::string, std::int64_t> characters;
  } cases[] = {
      {"ARIA", 30, "Successfully created a new character in this campaign", {{"ARIA", 30}, {"Aria", 12}}},
      {"Aria", 15, "Successfully updated character in this campaign", {{"ARIA", 30}, {"Aria", 15}}},
      {"ARIA", 31, "Successfully updated character in this campaign", {{"ARIA", 31}, {"Aria", 15}}},
      {" Aria",
       9,
       "Successfully created a new character in this campaign",
       {{" Aria", 9}, {"ARIA", 31}, {"Aria", 15}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    DnDImportDMCharacterInfo character;
    character.name = c.name;
    character.hp = c.hp;
    openMenu({file("Character.quorin", fileOf(character))});
    tap("Yes");
    settle();
    tap("Saturday Group");
    settle();
    EXPECT_TRUE(shows(c.message));
    EXPECT_EQ(hitPoints(), c.characters);
  }
}

/// A campaign file that holds a little of everything: a session with an encounter, tracker rows
/// and its own screen, a DM screen, a play time, a note, a character and a web.
DnDImportCampaign fullCampaign(const std::string& name) {
  DnDImportCampaign campaign;
  campaign.name = name;
  DnDImportInitiativeParticipant goblin;
  goblin.name = "Goblin";
  goblin.isCustom = true;
  DnDImportSession session;
  session.name = "The Barrow";
  session.num = 1;
  session.initiativeParticipants = std::vector<DnDImportInitiativeParticipant>{goblin};
  session.encounters = std::vector<DnDImportEncounter>{{"Ambush", std::vector{goblin}}};
  session.screen = DnDImportScreen{std::vector<DnDImportScreenOption>{{.name = "Conditions", .order = 1}},
                                   std::vector<DnDImportScreenFolder>{{.name = "Rules", .order = 2}}};
  campaign.sessions = std::vector<DnDImportSession>{session};
  campaign.screen = session.screen;
  campaign.playTimes = std::vector<DnDImportPlayTime>{{2, 7, true, 30, true}};
  campaign.notes = std::vector<DnDImportNote>{{.name = "Loot", .content = "12 gp"}};
  DnDImportDMCharacterInfo mira;
  mira.name = "Mira";
  campaign.characters = std::vector<DnDImportDMCharacterInfo>{mira};
  campaign.web = DnDImportWeb{.name = "Party",
                              .tokens = std::vector<DnDImportWebToken>{{.name = "Mira"}},
                              .lines = std::vector<DnDImportWebLine>{{.index = 1}}};
  return campaign;
}

// A character the import refuses is told under a failure's title, for a new character and for an
// update alike.
TEST_F(ImportMenuTest, ARefusedCharacterFileIsTitledAsAFailure) {
  ASSERT_TRUE(createCampaign(fullCampaign("Saturday Group"))); // Mira plays in it
  for (const auto& [name, failure] : {std::pair{"Tor", "Failed to create a new character in this campaign"},
                                      std::pair{"Mira", "Failed to update a character from this campaign"}}) {
    SCOPED_TRACE(name);
    DnDImportDMCharacterInfo character;
    character.name = name;
    character.ac = 100000; // wider than its stored field
    openMenu({file("Character.quorin", fileOf(character))});
    tap("Yes");
    settle();
    tap("Saturday Group");
    settle();
    const auto* alert = findVisible<quorin_alert::QuorinAlert>();
    ASSERT_NE(alert, nullptr);
    EXPECT_TRUE(alert->subTitleContent.value_or("").starts_with(failure))
        << alert->subTitleContent.value_or("");
    EXPECT_TRUE(shows("Error"));
    EXPECT_FALSE(shows("Imported"));
  }
}

TEST_F(ImportMenuTest, ARefusedCampaignFileLeavesTheStoreExactlyAsItWas) {
  ASSERT_TRUE(createCampaign(fullCampaign("Saturday Group")));
  struct Case {
    const char* field;
    std::function<void(DnDImportCampaign&)> spoil;
    /// An update keeps the stored campaign's own screen: the file's is not read.
    bool newOnly = false;
  };
  // Each refusal comes after the first session (with its encounter) was made, where it can.
  const Case cases[] = {
      {"color1", [](auto& file) { file.color1 = 70000; }},
      {"icon", [](auto& file) { file.icon = -40000; }},
      {"screen.options.order", [](auto& file) { file.screen->options->front().order = 40000; }, true},
      {"screen.folders.color", [](auto& file) { file.screen->folders->front().color = 40000; }, true},
      {"num",
       [](auto& file) {
         file.sessions->push_back(file.sessions->front());
         file.sessions->back().num = 99999;
       }},
      {"hitpoints",
       [](auto& file) {
         file.sessions->push_back(file.sessions->front());
         file.sessions->back().initiativeParticipants->front().hitpoints = 50000;
       }},
      {"armorClass",
       [](auto& file) {
         file.sessions->push_back(file.sessions->front());
         file.sessions->back().encounters->front().participants->front().armorClass = 50000;
       }},
      {"screen.folders.index",
       [](auto& file) {
         file.sessions->push_back(file.sessions->front());
         file.sessions->back().screen->folders->front().index = 50000;
       }},
      {"hour", [](auto& file) { file.playTimes->front().hour = 50000; }},
      {"color", [](auto& file) { file.notes->front().color = 50000; }},
      {"hp", [](auto& file) { file.characters->front().hp = 50000; }},
      {"lines[0].index", [](auto& file) { file.web->lines->front().index = 70000; }},
  };
  for (const bool update : {false, true}) {
    for (const Case& c : cases) {
      if (update && c.newOnly) continue;
      SCOPED_TRACE(std::string(c.field) + (update ? " (update)" : " (new campaign)"));
      const std::string before = testing::storedContents();
      DnDImportCampaign campaign = fullCampaign(update ? "saturday group" : "Sunday Group");
      c.spoil(campaign);
      openMenu({file("Refused.quorin", fileOf(campaign))});
      if (update) {
        ASSERT_TRUE(shows("Update"));
        tap("Yes");
        settle();
      }
      const std::string attempt = update ? "Something went wrong trying to update this campaign."
                                         : "Something went wrong trying to save this new campaign.";
      platform::ui::View* message = findPart(attempt + "\rError : ");
      ASSERT_NE(message, nullptr);
      const std::string shown = platform::ui::input::textOf(*message).value_or("");
      EXPECT_NE(shown.find("\"" + std::string(c.field) + "\""), std::string::npos) << shown;
      EXPECT_EQ(testing::storedContents(), before);
    }
  }
  EXPECT_EQ(finished_, 0);
}

// A campaign file without a name, which no screen makes, is refused for that as a record of any
// other kind is, leaving the store as it was.
TEST_F(ImportMenuTest, ACampaignFileWithoutANameIsRefusedForThat) {
  ASSERT_TRUE(createCampaign(fullCampaign("Saturday Group")));
  for (const std::string name : {"", " \t\n"}) {
    SCOPED_TRACE("\"" + name + "\"");
    const std::string before = testing::storedContents();
    openMenu({file("Nameless.quorin", fileOf(fullCampaign(name)))});
    platform::ui::View* message =
        findPart("Something went wrong trying to save this new campaign.\rError : ");
    ASSERT_NE(message, nullptr);
    EXPECT_NE(platform::ui::input::textOf(*message).value_or("").find("it has no name; nothing was saved"),
              std::string::npos);
    EXPECT_EQ(testing::storedContents(), before);
  }
  EXPECT_EQ(finished_, 0);
}

/// The committed full campaign with `count` copies of its character, "Guest 1" on, each with a
/// drawing for a picture, which no reader takes.
DnDImportCampaign crowdedCampaign(int count) {
  auto campaign = record::decodeFile<DnDImportCampaign>(corpusFile("campaign-full.json"));
  EXPECT_TRUE(campaign);
  campaign->name = "Crowded";
  const DnDImportDMCharacterInfo guest = campaign->characters.value().front();
  const std::string drawing = platform::graphics::testing::drawingOfManyPaths(2);
  campaign->characters->clear();
  for (int number = 1; number <= count; ++number) {
    DnDImportDMCharacterInfo& character = campaign->characters->emplace_back(guest);
    character.name = "Guest " + std::to_string(number);
    character.picture = platform::foundation::Data(drawing.begin(), drawing.end());
  }
  return *campaign;
}

std::string ImportMenuTest::madeAFewATurn(int guests, const std::function<void()>& act,
                                          std::function<void()> eachTurn) {
  std::size_t most = 0;
  std::size_t made = 0;
  {
    const LinesInATurn making("create(character:)", std::move(eachTurn));
    act();
    most = making.most();
    made = making.total();
  }
  EXPECT_EQ(made, static_cast<std::size_t>(guests));
  // A watched turn may hold the event loop's own run of the queue as well as its due tasks.
  EXPECT_LE(most, 2 * kCampaignCharactersATurn) << "characters made in one turn";
  const auto* result = findVisible<quorin_alert::QuorinAlert>();
  EXPECT_NE(result, nullptr);
  return result != nullptr ? result->subTitleContent.value_or("") : "";
}

// A campaign file of many characters, each with a picture no reader takes, imported as a new
// campaign: its characters are made a few a turn, so that the window answers meanwhile; the result
// tells the pictures left out, and the store holds what one call makes of the same file.
TEST_F(ImportMenuTest, ACampaignOfManyCharactersIsMadeAFewATurnAndStoredAsInOneCall) {
  constexpr int kGuests = 4 * static_cast<int>(kCampaignCharactersATurn) + 5;
  const DnDImportCampaign crowded = crowdedCampaign(kGuests);
  std::string inOneCall;
  std::string picturesLeftOut;
  {
    const testing::ScopedStore fresh;
    DnDImportCampaign file = crowded;
    for (const std::string& line : leavePicturesOut(file))
      picturesLeftOut += "\r\n" + line;
    ASSERT_TRUE(createCampaign(file));
    inOneCall = testing::storedContents();
  }
  ASSERT_NE(picturesLeftOut.find(std::to_string(kGuests) + " pictures were left out"), std::string::npos);
  const testing::ScopedStore fresh;
  const std::string told = madeAFewATurn(kGuests, [&] {
    openMenu({file("Crowded.quorin", fileOf(crowded))});
    waitForReading(); // a file this large is read beside the window
  });
  EXPECT_TRUE(told.starts_with("You have successfully imported a new campaign\r\n")) << told;
  EXPECT_TRUE(told.ends_with(picturesLeftOut)) << told;
  EXPECT_EQ(testing::storedContents(), inOneCall);
  EXPECT_EQ(finished_, 1);
}

/// The pages of memory the calling thread has faulted in so far.
std::uint64_t pagesFaultedIn() {
  rusage usage{};
  getrusage(RUSAGE_THREAD, &usage);
  return static_cast<std::uint64_t>(usage.ru_minflt + usage.ru_majflt);
}

// A campaign file of many characters is checked a few characters a turn, and no turn of it moves
// the characters checked before: none faults in room for half of the file's characters. (A list
// grown as they come moves them all into fresh pages as it outgrows its room, in one turn that
// takes longer the larger the file.)
TEST_F(ImportMenuTest, ACampaignsCharactersAreCheckedInTurnsThatDoNotMoveTheOnesBefore) {
  // Past a power of two: grown as they come, the list would move all but one turn's characters.
  constexpr int kGuests = 129 * static_cast<int>(kCampaignCharactersATurn);
  const DnDImportCampaign crowded = crowdedCampaign(kGuests);
  // The pages the window faulted in on each turn before the first character is made.
  std::vector<std::uint64_t> turns;
  std::uint64_t before = pagesFaultedIn();
  const LinesInATurn* watched = nullptr;
  const LinesInATurn making("create(character:)", [&] {
    const std::uint64_t now = pagesFaultedIn();
    if (watched->total() == 0) turns.push_back(now - before);
    before = now;
  });
  watched = &making;
  openMenu({file("Crowded.quorin", fileOf(crowded))});
  waitForReading(); // a file this large is read beside the window
  EXPECT_EQ(making.total(), static_cast<std::size_t>(kGuests));
  ASSERT_GT(turns.size(), static_cast<std::size_t>(kGuests / kCampaignCharactersATurn));
  // The turn that opens the menu and takes the file in is left out.
  const std::uint64_t heaviest = *std::max_element(turns.begin() + 1, turns.end());
  const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
  const std::uint64_t halfTheirRoom = kGuests / 2 * sizeof(DnDImportDMCharacterInfo) / page;
  EXPECT_LT(heaviest, halfTheirRoom) << "pages faulted in on one turn";
  EXPECT_EQ(finished_, 1);
}

// A campaign file of many characters shared a second time, the stored campaign of its name updated
// from it ("Update", then "Yes"): its characters are made a few a turn, as a new campaign's are; the
// result tells the pictures left out, and the store holds what one call makes of the same file.
TEST_F(ImportMenuTest, ACampaignOfManyCharactersUpdatedFromAFileIsMadeAFewATurnAndStoredAsInOneCall) {
  constexpr int kGuests = 4 * static_cast<int>(kCampaignCharactersATurn) + 5;
  const DnDImportCampaign crowded = crowdedCampaign(kGuests);
  DnDImportCampaign withoutPictures = crowded;
  std::string picturesLeftOut;
  for (const std::string& line : leavePicturesOut(withoutPictures))
    picturesLeftOut += "\r\n" + line;
  std::string inOneCall;
  {
    const testing::ScopedStore fresh;
    auto stored = createCampaign(withoutPictures);
    ASSERT_TRUE(stored);
    MonsterStandIns standIns;
    TilesLeftBehind tiles;
    ASSERT_TRUE(updateCampaignFromFile(**stored, withoutPictures, standIns, tiles));
    inOneCall = testing::storedContents();
  }
  const testing::ScopedStore fresh;
  auto first = createCampaign(withoutPictures); // shared once before
  ASSERT_TRUE(first);
  // The stored characters the file's replace go a few a turn too; they stay in memory until the
  // save, which follows the last of them.
  const std::vector<CampaignCharacter*> replaced = (*first)->characters();
  std::size_t deleted = 0;
  std::size_t mostDeleted = 0;
  const auto countDeleted = [&] {
    if (deleted == replaced.size()) return;
    const auto now = static_cast<std::size_t>(std::ranges::count_if(
        replaced, [](const CampaignCharacter* character) { return character->isDeleted(); }));
    mostDeleted = std::max(mostDeleted, now - deleted);
    deleted = now;
  };
  const std::string told = madeAFewATurn(
      kGuests,
      [&] {
        openMenu({file("Crowded.quorin", fileOf(crowded))});
        waitForReading(); // a file this large is read beside the window
        EXPECT_TRUE(shows("Update"));
        tap("Yes");
        settle(3);
      },
      countDeleted);
  EXPECT_EQ(deleted, replaced.size());
  EXPECT_LE(mostDeleted, 2 * kCampaignCharactersATurn) << "stored characters deleted in one turn";
  EXPECT_TRUE(told.starts_with("You have successfully updated your campaign.\r\n")) << told;
  EXPECT_TRUE(told.ends_with(picturesLeftOut)) << told;
  EXPECT_EQ(testing::storedContents(), inOneCall);
  EXPECT_EQ(finished_, 1);
}

// A campaign updated from its file and refused partway (its sessions, play times and notes made,
// the disk misreads the parts of the first stored character it deletes) is dropped whole: the store
// keeps the campaign as it was, and nothing of the file.
TEST_F(ImportMenuTest, ACampaignUpdateRefusedPartwayLeavesTheCampaignAsItWas) {
  platform::store::testing::FaultVfs& faults = platform::store::testing::FaultVfs::instance();
  testing::ScopedStore store{{.vfs = platform::store::testing::FaultVfs::kName}};
  DnDImportCampaign crowded = crowdedCampaign(2 * static_cast<int>(kCampaignCharactersATurn));
  (void)leavePicturesOut(crowded);
  ASSERT_TRUE(createCampaign(crowded)); // shared once before
  const std::string before = testing::storedContents();
  // As a new launch finds them: the characters' parts are read when they are deleted.
  store.reopen();
  for (DnDImportDMCharacterInfo& character : *crowded.characters)
    character.name += " again";
  openMenu({file("Crowded.quorin", fileOf(crowded))});
  waitForReading(); // a file this large is read beside the window
  ASSERT_TRUE(shows("Update"));
  // The update's first turn makes what stands beside the characters; the next deletes them.
  bool misread = false;
  platform::services::testing::setTurnWatch([&] {
    if (!misread && viewContext().hasChanges()) {
      faults.failNextRead();
      misread = true;
    }
  });
  tap("Yes");
  settle(3);
  platform::services::testing::setTurnWatch({});
  ASSERT_TRUE(misread);
  platform::ui::View* message = findPart("Something went wrong trying to update this campaign.\rError : ");
  ASSERT_NE(message, nullptr);
  EXPECT_NE(platform::ui::input::textOf(*message).value_or("").find("disk I/O error"), std::string::npos)
      << platform::ui::input::textOf(*message).value_or("");
  EXPECT_FALSE(viewContext().hasChanges()) << "nothing of the update waits for a later save";
  store.reopen();
  EXPECT_TRUE(testing::storedContents() == before) << "the store keeps part of the update";
}

// While the characters of a large campaign file are made, over several turns, the menu takes no
// tap: its "Done" does not close it, and the import ends in its result over the menu.
TEST_F(ImportMenuTest, TheMenuTakesNoTapWhileACampaignsCharactersAreMade) {
  const DnDImportCampaign crowded = crowdedCampaign(3 * static_cast<int>(kCampaignCharactersATurn));
  bool tapped = false;
  const platform::foundation::LogCapture console;
  platform::services::testing::setTurnWatch([&] {
    if (tapped || std::ranges::find(console.lines(), "create(character:)") == console.lines().end()) return;
    tapped = true;
    tap(*menu_->doneButton);
  });
  openMenu({file("Crowded.quorin", fileOf(crowded))});
  waitForReading();
  platform::services::testing::setTurnWatch({});
  settle();
  ASSERT_TRUE(tapped);
  EXPECT_EQ(menu_->presentingViewController(), &root()) << "the menu was closed";
  EXPECT_NE(findPart("You have successfully imported a new campaign"), nullptr);
  EXPECT_EQ(finished_, 1);
  EXPECT_EQ(CoreDataManager::fetchCampaigns().size(), 1U);
}

// A campaign file named by a long text, whose screens name tiles of the user's own, imported as a
// new campaign: the campaign's row, which holds the name, is written once, on a turn before the
// one that saves it, rather than again by a look-up of the tiles and then in the save's own turn.
TEST_F(ImportMenuTest, ACampaignNamedByALongTextWritesItsRowOnceBeforeTheTurnOfItsSave) {
  auto campaign = longNamedRecord<DnDImportCampaign>("campaign-full.json", "Night");
  ASSERT_TRUE(campaign);
  const platform::store::ObjectContext& context = viewContext();
  const platform::store::ModelEntity& entity = *context.model().entityNamed(Campaign::entityName());
  std::uint64_t before = context.rowWriteCount(entity);
  std::uint64_t written = 0;
  bool savedInTheTurnItWasWritten = false;
  platform::services::testing::setTurnWatch([&] {
    const std::uint64_t now = context.rowWriteCount(entity);
    written += now - before;
    if (now > before && !context.hasChanges()) savedInTheTurnItWasWritten = true;
    before = now;
  });
  openMenu({file("Night.quorin", fileOf(*campaign))});
  waitForReading();
  platform::services::testing::setTurnWatch({});
  EXPECT_NE(findPart("You have successfully imported a new campaign"), nullptr);
  EXPECT_EQ(written, 1U) << "rows of the campaign written";
  EXPECT_FALSE(savedInTheTurnItWasWritten);
  ASSERT_EQ(CoreDataManager::fetchCampaigns().size(), 1U);
  EXPECT_EQ(CoreDataManager::fetchCampaigns().front()->userDefinedName(), campaign->name);
}

Campaign* storedCampaign(const std::string& name) {
  for (Campaign* campaign : CoreDataManager::fetchCampaigns())
    if (campaign->userDefinedName() == name) return campaign;
  return nullptr;
}

// A class's row of a file's preview imported on its own, without the progress alert, so that the
// user goes on meanwhile, and a campaign file opened from outside, which closes the menu for a new
// one that imports it: opened at once, since the time its slide takes would let the class's import
// end. Whichever import is asked first keeps its batch's save while the other waits, then the other
// runs: both are stored, the campaign's result shown.
TEST_F(ImportMenuTest, AClassImportedFromItsRowAndACampaignFileOpenedMeanwhileAreBothStored) {
  constexpr std::size_t kSpells = 12;
  struct Case {
    std::string when;
    /// The class's spells written before the campaign file is opened.
    std::ptrdiff_t spellsWritten;
  };
  const Case cases[] = {{"in the turn of the tap", 0}, {"once a few of the class's spells are written", 3}};
  auto harbor = record::decodeFile<DnDImportCampaign>(corpusFile("campaign-full.json"));
  ASSERT_TRUE(harbor);
  harbor->name = "Harbor Watch";
  for (const Case& opened : cases) {
    SCOPED_TRACE(opened.when);
    menu_.reset();
    openWindow(platform::ui::testing::ScreenSize::tablet);
    const fs::path tides = file("Tides.quorin", tidewardenWithItsSpells(static_cast<int>(kSpells)));
    const fs::path campaign = file("Harbor.quorin", fileOf(*harbor));
    const testing::ScopedStore fresh;
    openMenu({tides});
    waitForReading();
    tapInList("Class");
    tapInList("Tidewarden");
    // A record that carries others lists them, and confirming the list asks about the record.
    if (!shows("New")) tapListButton(true);
    ASSERT_TRUE(shows("New"));
    const auto prompts = platform::ui::subviewsOf<quorin_alert::QuorinAlert>(*menu_->view());
    ASSERT_FALSE(prompts.empty());
    platform::ui::View* import = platform::ui::input::findViewWithText(*prompts.back(), "Import");
    ASSERT_NE(import, nullptr);
    {
      const platform::foundation::LogCapture console;
      tap(*import);
      const auto spellsWritten = [&console] {
        return std::ranges::count_if(console.lines(),
                                     [](const std::string& line) { return line.starts_with("Spell : "); });
      };
      for (int turn = 0; turn < 500 && spellsWritten() < opened.spellsWritten; ++turn)
        platform::services::MainQueue::main().runDueTasks();
      ASSERT_EQ(spellsWritten(), opened.spellsWritten);
    }
    menu_->dismiss(false);
    menu_ = std::make_shared<QuorinImportMenuVC>();
    menu_->receive({{campaign}, [this] { ++finished_; }});
    root().present(menu_, false);
    settle(3);

    EXPECT_NE(findPart("You have successfully imported a new campaign"), nullptr);
    ASSERT_NE(storedCampaign("Harbor Watch"), nullptr);
    ASSERT_EQ(getCustomClasses().size(), 1U) << "the class is stored";
    EXPECT_EQ(getCustomClasses().front()->spells().size(), kSpells);
    EXPECT_EQ(getCustomSpells().size(), kSpells);
    EXPECT_FALSE(viewContext().hasChanges()) << "both imports are stored";
    EXPECT_TRUE(viewContext().isConsistent());
    EXPECT_EQ(platform::store::testing::integrityCheck(fresh.path()), "ok");
  }
}

template <class Stored>
std::vector<std::string> titles(const std::vector<Stored*>& stored) {
  std::vector<std::string> names;
  for (const Stored* entity : stored) {
    if constexpr (requires { entity->title(); })
      names.push_back(entity->title().value_or(""));
    else
      names.push_back(entity->name().value_or(""));
  }
  return names;
}

DnDImportInitiativeParticipant row(const std::string& name, const std::string& npc, bool isPC,
                                   bool isCustom) {
  DnDImportInitiativeParticipant participant;
  participant.name = name;
  participant.npc = npc;
  participant.isPC = isPC;
  participant.isCustom = isCustom;
  participant.isCustomMonster = npc == "ASHEN WOLF";
  return participant;
}

std::vector<std::string> rowNames(const std::vector<CDInitiativeParticipant*>& participants) {
  std::vector<std::string> names;
  for (const CDInitiativeParticipant* participant : participants)
    names.push_back(participant->name().value_or(""));
  return names;
}

TEST_F(ImportMenuTest, ACampaignFilesTrackerRowsComeBackAsTheTrackerKeptThem) {
  auto wolf = record::decodeFile<DnDImportCustomMonster>(corpusFile("customMonster-blank.json"));
  ASSERT_TRUE(wolf);
  wolf->name = "Ashen Wolf";
  ASSERT_TRUE(writeMonster(*wolf, nullptr));

  const auto torch = row("Torch", "", false, true);
  const auto mira = row("Mira", "", true, false);
  const auto ashen = row("Ashen Wolf 1", "ASHEN WOLF", false, false);
  const auto goblin = row("Goblin 1", "goblin", false, false);
  const auto stranger = row("Stranger", "Nobody Knows", false, false);
  DnDImportSession session;
  session.name = "Night One";
  session.num = 1;
  session.initiativeParticipants = std::vector{torch, mira, ashen, goblin};
  session.encounters =
      std::vector<DnDImportEncounter>{{"Lost", std::vector{stranger}},
                                      {"Wolves", std::vector{ashen}},
                                      {"Nobody", std::vector<DnDImportInitiativeParticipant>{}},
                                      {"Absent", std::nullopt},
                                      {"Mixed", std::vector{stranger, goblin, torch}}};
  session.screen =
      DnDImportScreen{std::vector<DnDImportScreenOption>{{.name = "Conditions", .order = 1}}, std::nullopt};
  DnDImportCampaign campaign;
  campaign.name = "Saturday Group";
  campaign.sessions = std::vector{session};
  openMenu({file("Saturday.quorin", fileOf(campaign))});
  ASSERT_TRUE(shows("You have successfully imported a new campaign\r\n\r\nNobody Knows is not in your "
                    "compendium: its 2 encounter rows were kept as custom entries until you import it."));

  store_.reopen();
  const auto sessions = testing::storedRecords<Session>();
  ASSERT_EQ(sessions.size(), 1U);
  ASSERT_EQ(getCustomMonsters().size(), 1U);
  CustomPMonster* storedWolf = getCustomMonsters().front();
  const auto rows = sessions.front()->initiativeParticipants();
  EXPECT_EQ(rowNames(rows), (std::vector<std::string>{"Ashen Wolf 1", "Goblin 1", "Mira", "Torch"}))
      << "monsters, player characters, custom entries";
  ASSERT_EQ(rows.size(), 4U);
  EXPECT_EQ(rows[0]->customMonster(), storedWolf) << "a home-made monster's row finds its card";
  EXPECT_EQ(rows[1]->customMonster(), nullptr) << "a built-in monster has none";
  std::map<std::string, std::vector<std::string>> encounters;
  for (const CustomPEncounter* encounter : sessions.front()->encounters())
    encounters[encounter->name().value_or("")] = rowNames(encounter->participants());
  // A row whose monster is not at hand stays as a custom entry, among the custom entries; an
  // encounter left with nobody is not kept.
  EXPECT_EQ(encounters,
            (std::map<std::string, std::vector<std::string>>{{"Lost", {"Stranger"}},
                                                             {"Mixed", {"Goblin 1", "Stranger", "Torch"}},
                                                             {"Wolves", {"Ashen Wolf 1"}}}));
  for (const CustomPEncounter* encounter : sessions.front()->encounters())
    if (encounter->name() == "Wolves")
      EXPECT_EQ(encounter->participants().front()->customMonster(), storedWolf);
  ASSERT_NE(sessions.front()->screen(), nullptr) << "the session's own screen";
  ASSERT_EQ(sessions.front()->screen()->options().size(), 1U);
  EXPECT_EQ(sessions.front()->screen()->options().front()->name(), "Conditions");

  // A row both a player character and a custom entry is kept as a custom entry, and so is the rest
  // of its list; the message names it.
  campaign.name = "Sunday Group";
  campaign.sessions->front().initiativeParticipants->push_back(row("Kestrel", "", true, true));
  campaign.sessions->front().encounters->back().participants->push_back(row("Kestrel", "", true, true));
  openMenu({file("Sunday.quorin", fileOf(campaign))});
  ASSERT_TRUE(shows("You have successfully imported a new campaign\r\n\r\nNobody Knows is not in your "
                    "compendium: its 2 encounter rows were kept as custom entries until you import it. The "
                    "tracker row "
                    "\"Kestrel\" was marked both a player character and a custom entry: it was kept as a "
                    "custom entry. The encounter row \"Kestrel\" was marked both a player character and a "
                    "custom entry: it was kept as a custom entry."));
  store_.reopen();
  const Session* sunday = nullptr;
  for (const Session* stored : testing::storedRecords<Session>())
    if (stored->campaign()->userDefinedName() == "Sunday Group") sunday = stored;
  ASSERT_NE(sunday, nullptr);
  const auto kept = sunday->initiativeParticipants();
  EXPECT_EQ(rowNames(kept),
            (std::vector<std::string>{"Ashen Wolf 1", "Goblin 1", "Mira", "Torch", "Kestrel"}));
  ASSERT_EQ(kept.size(), 5U);
  EXPECT_TRUE(kept.back()->isCustom());
  EXPECT_FALSE(kept.back()->isPC());
  std::map<std::string, std::vector<std::string>> sundayEncounters;
  for (const CustomPEncounter* encounter : sunday->encounters())
    sundayEncounters[encounter->name().value_or("")] = rowNames(encounter->participants());
  EXPECT_EQ(sundayEncounters["Mixed"],
            (std::vector<std::string>{"Goblin 1", "Stranger", "Torch", "Kestrel"}));
  EXPECT_EQ(testing::storedCount<Session>(), 2U);
}

// A row flagged neither a player character nor a custom entry is a monster's only when it names
// one: a row whose monster name is blank is a custom entry, kept as one without a word.
TEST_F(ImportMenuTest, ATrackerRowThatNamesNoMonsterIsACustomEntryWithoutAWord) {
  DnDImportSession session;
  session.name = "The Ash Road";
  session.num = 1;
  session.initiativeParticipants =
      std::vector{row("Ash Bandit", "", false, false), row("Ash Scout", " ", false, false)};
  session.encounters =
      std::vector<DnDImportEncounter>{{"Ambush", std::vector{row("Ash Bandit", "", false, false)}}};
  DnDImportCampaign campaign;
  campaign.name = "Ashlands";
  campaign.sessions = std::vector{session};
  openMenu({file("Ashlands.quorin", fileOf(campaign))});
  ASSERT_TRUE(shows("You have successfully imported a new campaign"));

  store_.reopen();
  const auto rows = testing::storedRecords<CDInitiativeParticipant>();
  ASSERT_EQ(rows.size(), 3U);
  for (const CDInitiativeParticipant* stored : rows) {
    SCOPED_TRACE(stored->name().value_or(""));
    EXPECT_TRUE(stored->isCustom());
    EXPECT_FALSE(stored->isPC());
    EXPECT_EQ(stored->npc(), std::optional<std::string>(""));
  }
  const auto encounters = testing::storedRecords<CustomPEncounter>();
  ASSERT_EQ(encounters.size(), 1U);
  EXPECT_EQ(rowNames(encounters.front()->participants()), std::vector<std::string>{"Ash Bandit"});
}

// A picture a content file carries is held to the rule of a picture picked from outside, on every
// road a file brings one: the record is stored without it, the result says why in one line, and
// nothing is drawn while the file is imported.
TEST_F(ImportMenuTest, APictureAPickedFileWouldBeRefusedForIsLeftOutOfEveryFileAndSaidSo) {
  namespace hostile = platform::graphics::testing;
  ASSERT_TRUE(createCampaign(fullCampaign("Saturday Group")));
  struct Case {
    const char* what;
    std::string bytes;
    std::string why;
  };
  const Case cases[] = {
      {"a drawing of 10,000 paths", hostile::drawingOfManyPaths(10000),
       "is a drawing (SVG), not a photo or a bitmap picture"},
      {"a PNG of 30000 x 30000 pixels", hostile::pngDeclaring(30000, 30000),
       "is a picture of 30000 \u00d7 30000 pixels, more than VelmoraDM can show"},
      {"a truncated PNG", hostile::truncatedPng(), "is not a picture VelmoraDM can read"},
      {"a JPEG header alone", hostile::bareJpegHeader(), "is not a picture VelmoraDM can read"},
  };
  // A road: the file, the answers to its questions, and whether what it brought kept a picture.
  struct Road {
    const char* what;
    std::function<std::string(const platform::foundation::Data&, const std::string&)> file;
    std::function<void()> answer;
    /// Whose pictures the file carries.
    std::function<std::vector<std::string>(const std::string&)> owners;
    std::function<bool(const std::string&)> keptPicture;
  };
  const auto characterIn = [](const std::string& campaign, const std::string& name) -> CampaignCharacter* {
    for (CampaignCharacter* character : storedCampaign(campaign)->characters())
      if (character->name() == name) return character;
    return nullptr;
  };
  const Road roads[] = {
      {"a new campaign",
       [](const auto& picture, const std::string& n) {
         DnDImportCampaign campaign = fullCampaign("Group " + n);
         campaign.characters->front().picture = picture;
         campaign.sessions->front().imageData = picture;
         return fileOf(campaign);
       },
       [] {},
       [](const std::string&) {
         return std::vector<std::string>{"Mira", "The Barrow"};
       },
       [&](const std::string& n) {
         const Campaign* campaign = storedCampaign("Group " + n);
         return campaign->characters().front()->pictureData().has_value() ||
                campaign->sessions().front()->imageData().has_value();
       }},
      {"a session file",
       [](const auto& picture, const std::string& n) {
         DnDImportSession session;
         session.name = "Night " + n;
         session.num = 10 + std::stoi(n);
         session.imageData = picture;
         return fileOf(session);
       },
       [this] { tap("Saturday Group"); }, [](const std::string& n) { return std::vector{"Night " + n}; },
       [](const std::string& n) {
         for (const Session* session : storedCampaign("Saturday Group")->sessions())
           if (session->name() == "Night " + n) return session->imageData().has_value();
         ADD_FAILURE() << "the session was not stored";
         return true;
       }},
      {"a character file",
       [](const auto& picture, const std::string& n) {
         DnDImportDMCharacterInfo tor;
         tor.name = "Tor " + n;
         tor.picture = picture;
         return fileOf(tor);
       },
       [this] {
         tap("Yes");
         settle();
         tap("Saturday Group");
       },
       [](const std::string& n) { return std::vector{"Tor " + n}; },
       [&](const std::string& n) {
         const CampaignCharacter* tor = characterIn("Saturday Group", "Tor " + n);
         return tor == nullptr || tor->pictureData().has_value();
       }},
  };
  int round = 0;
  for (const Case& c : cases) {
    const std::string n = std::to_string(++round);
    const platform::foundation::Data picture(c.bytes.begin(), c.bytes.end());
    for (const Road& road : roads) {
      SCOPED_TRACE(std::string(c.what) + " in " + road.what);
      {
        const platform::services::testing::LongestTurn turns(
            platform::services::testing::TurnTime::processor);
        openMenu({file("Pictured.quorin", road.file(picture, n))});
        waitForReading(); // a file past the size read at once is read beside the window
        road.answer();
        settle();
        EXPECT_LT(turns.milliseconds(), 2000) << "the window worked that long without answering";
      }
      // Pictures left out for one reason say it once, then name their owners.
      const std::vector<std::string> owners = road.owners(n);
      std::string said = owners.size() == 1
                             ? owners.front() + "'s picture was left out: it " + c.why + "."
                             : std::to_string(owners.size()) + " pictures were left out: each " + c.why + ".";
      if (owners.size() > 1)
        for (const std::string& owner : owners)
          said += "\r\n" + owner;
      EXPECT_NE(findPart("\r\n" + said), nullptr) << said;
      EXPECT_FALSE(road.keptPicture(n)) << "the record is stored without its picture";
    }

    // A batch's monster and map tile, through Import All.
    DnDImportBatch batch;
    auto kraken = record::decodeFile<DnDImportCustomMonster>(corpusFile("customMonster-blank.json"));
    ASSERT_TRUE(kraken);
    kraken->name = "Kraken " + n;
    kraken->pictureData = picture;
    batch.monsters = std::vector{*kraken};
    batch.scrollableImages =
        std::vector<DnDImportScrollableImageDMTile>{{.name = "Harbour " + n, .image = picture}};
    {
      SCOPED_TRACE(std::string(c.what) + " in a batch");
      const platform::services::testing::LongestTurn turns(platform::services::testing::TurnTime::processor);
      importAll(file("Batch.quorin", fileOf(batch)));
      EXPECT_LT(turns.milliseconds(), 2000) << "the window worked that long without answering";
      for (const std::string& line : {"✅ Kraken " + n + " (Monster): Kraken " + n,
                                      "✅ Harbour " + n + " (Scrollable Image): Harbour " + n})
        EXPECT_NE(findPart(line + "'s picture was left out: it " + c.why), nullptr) << line;
    }
  }
  for (const CustomPMonster* monster : getCustomMonsters())
    EXPECT_EQ(monster->picture(), nullptr) << monster->name().value_or("");
  ASSERT_EQ(getCustomScrollableImages().size(), std::size(cases));
  for (const CDMSScrollableImage* tile : getCustomScrollableImages())
    EXPECT_FALSE(tile->imageData().has_value()) << tile->name().value_or("");
}

// The line that says a picture was left out names its owner by the first characters of a long
// name, on both roads a character's picture comes by.
TEST_F(ImportMenuTest, APictureLeftOutNamesAnOwnerWithALongNameByItsFirstCharacters) {
  ASSERT_TRUE(createCampaign(fullCampaign("Saturday Group")));
  const std::string drawing = platform::graphics::testing::drawingOfManyPaths(10);
  const platform::foundation::Data picture(drawing.begin(), drawing.end());
  const std::string name = "Aria " + std::string(9995, 'x');
  const std::string line =
      "\r\nAria " + std::string(55, 'x') +
      "…'s picture was left out: it is a drawing (SVG), not a photo or a bitmap picture.";
  struct Road {
    const char* what;
    std::string file;
    std::function<void()> answer;
  };
  DnDImportCampaign campaign = fullCampaign("Sunday Group");
  campaign.characters->front().name = name;
  campaign.characters->front().picture = picture;
  DnDImportDMCharacterInfo aria;
  aria.name = name;
  aria.picture = picture;
  const Road roads[] = {
      {"a new campaign", fileOf(campaign), [] {}},
      {"a character file", fileOf(aria),
       [this] {
         tap("Yes");
         settle();
         tap("Saturday Group");
       }},
  };
  for (const Road& road : roads) {
    SCOPED_TRACE(road.what);
    openMenu({file("Aria.quorin", road.file)});
    waitForReading();
    road.answer();
    settle();
    EXPECT_NE(findPart(line), nullptr);
    const auto* result = findVisible<quorin_alert::QuorinAlert>();
    ASSERT_NE(result, nullptr);
    EXPECT_LT(result->subTitleContent.value_or("").size(), 2000U) << "the name is never shown whole";
  }
}

// Many pictures left out for one reason say it once and name a screenful of their owners, the rest
// counted; a picture left out for another reason keeps its own sentence.
TEST_F(ImportMenuTest, PicturesLeftOutForOneReasonSayItOnceAndNameAScreenfulOfOwners) {
  namespace hostile = platform::graphics::testing;
  const std::string truncated = hostile::truncatedPng();
  const std::string drawing = hostile::drawingOfManyPaths(10);
  DnDImportCampaign campaign = fullCampaign("Crowded Group");
  campaign.characters->clear();
  for (int guest = 1; guest <= 40; ++guest) {
    DnDImportDMCharacterInfo character;
    character.name = "Guest " + std::to_string(guest);
    character.picture = platform::foundation::Data(truncated.begin(), truncated.end());
    campaign.characters->push_back(character);
  }
  campaign.sessions->front().imageData = platform::foundation::Data(drawing.begin(), drawing.end());
  openMenu({file("Crowded.quorin", fileOf(campaign))});
  waitForReading();
  settle();
  const auto* result = findVisible<quorin_alert::QuorinAlert>();
  ASSERT_NE(result, nullptr);
  const std::string message = result->subTitleContent.value_or("");
  std::string named = "\r\n40 pictures were left out: each is not a picture VelmoraDM can read.";
  for (int guest = 1; guest <= 32; ++guest)
    named += "\r\nGuest " + std::to_string(guest);
  named += "\r\n… and 8 more\r\nThe Barrow's picture was left out: it is a drawing (SVG), not a photo or a "
           "bitmap picture.";
  EXPECT_NE(message.find(named), std::string::npos) << message;
  EXPECT_EQ(message.find("Guest 33"), std::string::npos) << message;
  EXPECT_EQ(message.find("is not a picture"), message.rfind("is not a picture")) << "the reason is said once";
  ASSERT_NE(storedCampaign("Crowded Group"), nullptr);
  EXPECT_EQ(storedCampaign("Crowded Group")->characters().size(), 40U);
}

// A campaign file's pictures are checked on a thread of their own, which the window never waits
// for: reading a drawing goes through its every path. Nothing of the campaign is made before the
// check is back; then its drawings are left out and told, and a bitmap is stored as it came.
TEST_F(ImportMenuTest, ACampaignsPicturesAreCheckedBesideTheWindow) {
  using platform::services::WorkOffThread;
  namespace hostile = platform::graphics::testing;
  const std::string drawing = hostile::drawingOfManyPaths(10);
  const std::string bitmap = hostile::wholePng();
  DnDImportCampaign campaign = fullCampaign("Drawn Group");
  campaign.characters->front().picture = platform::foundation::Data(drawing.begin(), drawing.end());
  DnDImportDMCharacterInfo tor;
  tor.name = "Tor";
  tor.picture = platform::foundation::Data(bitmap.begin(), bitmap.end());
  campaign.characters->push_back(tor);
  campaign.sessions->front().imageData = platform::foundation::Data(drawing.begin(), drawing.end());
  {
    WorkOffThread::HeldStarts held;
    openMenu({file("Drawn.quorin", fileOf(campaign))});
    waitForReading();
    settle();
    ASSERT_EQ(WorkOffThread::HeldStarts::waiting(), 1U);
    EXPECT_EQ(storedCampaign("Drawn Group"), nullptr) << "the campaign was made before its pictures' check";
    EXPECT_EQ(findVisible<quorin_alert::QuorinAlert>(), nullptr)
        << "a result came before the pictures' check";
  }
  settle();
  EXPECT_NE(findPart("\r\n2 pictures were left out: each is a drawing (SVG), not a photo or a bitmap "
                     "picture.\r\nMira\r\nThe Barrow"),
            nullptr);
  const Campaign* stored = storedCampaign("Drawn Group");
  ASSERT_NE(stored, nullptr);
  ASSERT_EQ(stored->characters().size(), 2U);
  for (const CampaignCharacter* character : stored->characters())
    EXPECT_EQ(character->pictureData(), character->name() == "Tor" ? tor.picture : std::nullopt)
        << character->name().value_or("");
  EXPECT_FALSE(stored->sessions().front()->imageData().has_value());
}

/// The file's bytes with each mark replaced by its text: long texts written in at once, where the
/// encoder would escape them a character at a time.
std::string withTextsAtMarks(std::string bytes,
                             const std::vector<std::pair<std::string, std::string>>& texts) {
  for (const auto& [mark, text] : texts)
    for (std::size_t at = bytes.find(mark); at != std::string::npos; at = bytes.find(mark, at + text.size()))
      bytes.replace(at, mark.size(), text);
  return bytes;
}

// Every text of a file that a message, the progress or the console takes (a record's name and type,
// a carried record's name, a tile's title, a tracker row's name and monster, a key the file repeats)
// is named by its first characters: 16 MiB of it leaves a message of a few lines to lay out.
TEST_F(ImportMenuTest, EveryTextOfAFileThatAMessageTakesIsNamedByItsFirstCharacters) {
  // Up to three long texts a file, each begun by its own word; "@1@" and so on mark their places.
  constexpr std::size_t kLong = 16 * 1024 * 1024;
  const std::vector<std::pair<std::string, std::string>> texts{{"@1@", "Lantern " + std::string(kLong, 'x')},
                                                               {"@2@", "Ember " + std::string(kLong, 'y')},
                                                               {"@3@", "Harbour " + std::string(kLong, 'z')}};
  const std::string lantern = "Lantern " + std::string(52, 'x') + "…";
  const std::string ember = "Ember " + std::string(54, 'y') + "…";
  const std::string harbour = "Harbour " + std::string(52, 'z') + "…";

  // The run's result, let come however many turns the save takes.
  const auto awaitTheResult = [this] {
    const auto resultShows = [this] {
      const auto alerts = platform::ui::subviewsOf<quorin_alert::QuorinAlert>(*menu_->view());
      return std::ranges::any_of(alerts, [](const auto* alert) { return alert->titleContent == "Import"; });
    };
    for (int second = 0; second < 60 && !resultShows(); ++second)
      settle();
    EXPECT_TRUE(resultShows());
  };
  const auto importAllOf = [this, &awaitTheResult] {
    tap("Import All");
    settle();
    tap("Yes");
    awaitTheResult();
  };
  const auto letItShow = [this] { settle(2); };
  const auto showTheRefusal = [this] {
    tap("Long.quorin");
    settle();
  };
  // The class's row, its features' list titled by its name, and the question that names it.
  const auto importTheClassByItsQuestion = [this, &awaitTheResult, &lantern] {
    tapInList("Class");
    tapInList(lantern);
    ASSERT_NE(topList(), nullptr);
    EXPECT_EQ(topList()->view->title->text(), lantern);
    tapListButton(true);
    EXPECT_TRUE(
        shows("Type : " + lantern +
              "\r\n\r\nThis item is brand new and would be added to your compendium. Would you like to "
              "import?"));
    tapInAlert("Import");
    awaitTheResult();
  };
  const auto campaignWith = [](const std::string& name,
                               const std::function<void(DnDImportSession&)>& change) {
    DnDImportCampaign campaign = fullCampaign(name);
    change(campaign.sessions->front());
    return fileOf(campaign);
  };

  DnDImportCustomMagicItem relic =
      *record::decodeFile<DnDImportCustomMagicItem>(corpusFile("customMagicItem-blank.json"));
  relic.name = "@1@";
  relic.type = "@2@";
  DnDImportRollTableDMTile tier;
  tier.name = "@3@";
  tier.rollTables = {{DnDImportTableRow{true, 0, 0, 0, {{0, "d6", 6}, {1, "Coins", 6}}, {}},
                      DnDImportTableRow{false, 1, 1, 6, {{0, "1-6", 6}, {1, "Coins", 6}}, {}}}};
  DnDImportRollTableDMTile hoard = tier;
  hoard.name = "Hoard";
  hoard.rollTables.clear();
  hoard.isCombinationTable = true;
  hoard.combinationTables = std::vector{tier};
  DnDImportBatch relicAndHoard;
  relicAndHoard.magicItems = std::vector{relic};
  relicAndHoard.rollTables = std::vector{hoard};

  DnDImportCustomFeature knack = testing::featureRecord("@1@");
  knack.type = "@2@";
  DnDImportBatch feature;
  feature.feats = {knack};

  DnDImportCustomClass teacher =
      *record::decodeFile<DnDImportCustomClass>(corpusFile("customClass-blank.json"));
  teacher.name = "@1@";
  DnDImportCustomFeature lesson = testing::featureRecord("@2@");
  lesson.type = "@3@";
  // The entry's own name is short: four long texts would not fit one file.
  teacher.newFeatures =
      std::vector{DnDImportFeat{true, "Lesson", std::make_shared<DnDImportCustomFeature>(lesson)}};
  DnDImportBatch teaching;
  teaching.classes = {teacher};

  struct Field {
    const char* kind;
    const char* field;
    /// A part of the message on screen, or the start of a console line, that names the field's text.
    std::string said;
    bool inConsole = false;
  };
  struct LongFile {
    const char* what;
    std::string bytes;
    std::function<void()> gestures;
    std::vector<Field> fields;
  };
  const LongFile files[] = {
      {"a batch through Import All",
       fileOf(relicAndHoard),
       importAllOf,
       {{"a magic item", "name",
         "❌ " + lantern + " (Magic Item): The magic item \"" + lantern + "\" has a type"},
        {"a magic item", "type", "has a type no magic item has: \"" + ember + "\""},
        {"a roll table", "combinationTables[0].name", "Roll table : new saved " + harbour, true}}},
      {"a batch through Import All",
       fileOf(feature),
       importAllOf,
       {{"a feature", "name", "feature: " + lantern + ", type : ", true},
        {"a feature", "type", "feature: " + lantern + ", type : " + ember, true}}},
      {"a batch through its lists and question",
       fileOf(teaching),
       importTheClassByItsQuestion,
       {{"a class", "name", "✅ " + lantern + " (Class): "},
        {"a class", "newFeatures[0].customFeat.name",
         "the feature " + ember + " could not be saved and was left out"},
        {"a class", "newFeatures[0].customFeat.type",
         "(\"type\" is refused (\"" + harbour + "\" names no kind of feature))"}}},
      {"a campaign",
       campaignWith("Long Night",
                    [](DnDImportSession& session) {
                      session.initiativeParticipants =
                          std::vector{row("@1@", "", true, true), row("Stranger", "@2@", false, false)};
                    }),
       letItShow,
       {{"a session's tracker row", "name",
         "The tracker row \"" + lantern + "\" was marked both a player character and a custom entry"},
        {"a session's tracker row", "npc",
         ember + " is not in your compendium: its 1 tracker row was kept"}}},
      {"a campaign",
       campaignWith("Long Day",
                    [](DnDImportSession& session) {
                      session.encounters->front().name = "@1@";
                      session.encounters->front().participants->front().armorClass = 50000;
                    }),
       letItShow,
       {{"a session's encounter", "name", "encounters: " + lantern + ": "}}},
      {"a refused file",
       "{\"@1@\": 1, \"@1@\": 2}",
       showTheRefusal,
       {{"a file", "a key given twice", "the file gives the key \"" + lantern + "\" twice in one record."}}},
      {"a refused file",
       "{\"name\": \"@1@",
       showTheRefusal,
       {{"a file", "a text without its end", "last read: '\"Lantern " + std::string(51, 'x') + "…'"}}},
  };
  for (const LongFile& longFile : files) {
    SCOPED_TRACE(longFile.what);
    const platform::foundation::LogCapture console;
    openMenu({file("Long.quorin", withTextsAtMarks(longFile.bytes, texts))});
    waitForReading();
    longFile.gestures();
    for (const Field& field : longFile.fields) {
      SCOPED_TRACE(std::string(field.kind) + ": " + field.field);
      if (field.inConsole)
        EXPECT_TRUE(std::ranges::any_of(
            console.lines(), [&field](const std::string& line) { return line.starts_with(field.said); }));
      else
        EXPECT_NE(findPart(field.said), nullptr);
    }
    for (const std::string& line : console.lines())
      EXPECT_LT(line.size(), 1000U) << line.substr(0, 200);
    for (const auto* alert : platform::ui::subviewsOf<quorin_alert::QuorinAlert>(*menu_->view()))
      EXPECT_LT(alert->titleContent.value_or("").size() + alert->subTitleContent.value_or("").size(), 2000U)
          << alert->subTitleContent.value_or("").substr(0, 200);
  }
}

// A file the store refuses, because another program holds it, leaves the store and its memory as
// they were: a later save of something else does not write it, and the same file imports once the
// store is free.
TEST_F(ImportMenuTest, AnIncomingFileTheStoreCannotSaveIsReportedFailedAndImportsAgainOnceTheStoreIsFree) {
  ASSERT_TRUE(createCampaign(fullCampaign("Saturday Group")));
  DnDImportCampaign update = fullCampaign("Saturday Group");
  update.notes = std::vector<DnDImportNote>{{.name = "Map", .content = "the marsh"}};
  DnDImportSession session;
  session.name = "Night Two";
  session.num = 2;
  DnDImportDMCharacterInfo tor;
  tor.name = "Tor";
  const std::string unsaved = " could not be saved: another program is writing to the store. Nothing of it "
                              "was kept; import the file again once the store can be written.";
  struct Case {
    const char* what;
    std::string bytes;
    std::function<void()> answer;
    std::string failure;
    std::string success;
    /// Whether what the file brings is in the store.
    std::function<bool()> arrived;
  };
  const Case cases[] = {
      {"new campaign", fileOf(fullCampaign("Sunday Group")), [] {},
       "Something went wrong trying to save this new campaign.\rError : This campaign" + unsaved,
       "You have successfully imported a new campaign",
       [] { return storedCampaign("Sunday Group") != nullptr; }},
      {"campaign update", fileOf(update), [this] { tap("Yes"); },
       "Something went wrong trying to update this campaign.\rError : This campaign" + unsaved,
       "You have successfully updated your campaign.",
       [] { return titles(storedCampaign("Saturday Group")->notes()) == std::vector<std::string>{"Map"}; }},
      {"session", fileOf(session), [this] { tap("Saturday Group"); }, "This session" + unsaved,
       "The session \"Night Two\" is now in \"Saturday Group\".",
       [] { return titles(storedCampaign("Saturday Group")->sessions()).size() == 2; }},
      {"character", fileOf(tor),
       [this] {
         tap("Yes");
         settle();
         tap("Saturday Group");
       },
       "Failed to create a new character in this campaign\rError : This character" + unsaved,
       "Successfully created a new character in this campaign",
       [] {
         const auto names = titles(storedCampaign("Saturday Group")->characters());
         return std::ranges::find(names, "Tor") != names.end();
       }},
  };
  int unrelated = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    {
      // Another writer holds the store while the file is imported.
      testing::WriteLock lock(store_.path());
      ASSERT_TRUE(lock.isHeld());
      openMenu({file("Locked.quorin", c.bytes)});
      c.answer();
      settle();
      EXPECT_TRUE(shows(c.failure));
      EXPECT_FALSE(shows(c.success));
      EXPECT_EQ(findPart("Campaign could not"), nullptr) << "the kind as the user knows it";
      EXPECT_EQ(findPart("CampaignCharacter"), nullptr);
      EXPECT_EQ(findPart("kept for the next save"), nullptr);
    }
    // A later save of something else stores nothing of the refused file.
    openMenu({file("Other.quorin", fileOf(fullCampaign("Other Group " + std::to_string(++unrelated))))});
    ASSERT_TRUE(shows("You have successfully imported a new campaign"));
    store_.reopen();
    EXPECT_FALSE(c.arrived());
    EXPECT_NE(storedCampaign("Other Group " + std::to_string(unrelated)), nullptr);

    openMenu({file("Again.quorin", c.bytes)});
    c.answer();
    settle();
    EXPECT_TRUE(shows(c.success));
    store_.reopen();
    EXPECT_TRUE(c.arrived());
  }
  std::vector<std::string> sessions = titles(storedCampaign("Saturday Group")->sessions());
  std::ranges::sort(sessions);
  EXPECT_EQ(sessions, (std::vector<std::string>{"Night Two", "The Barrow"})) << "each file stored once";
}

// An edit whose save failed earlier keeps waiting for the next save: an import the store refuses
// drops only its own changes.
TEST_F(ImportMenuTest, ARefusedImportLeavesWhatAnEarlierFailedSaveKept) {
  ASSERT_TRUE(createCampaign(fullCampaign("Saturday Group")));
  {
    testing::WriteLock lock(store_.path());
    ASSERT_TRUE(lock.isHeld());
    ASSERT_TRUE(storedCampaign("Saturday Group")->setCustomCampaignName(std::string("The Marsh")).ok());
    ASSERT_FALSE(CoreDataStack::saveContext());
    openMenu({file("Locked.quorin", fileOf(fullCampaign("Sunday Group")))});
    ASSERT_NE(findPart("Something went wrong trying to save this new campaign.\rError : This campaign could "
                       "not be saved: another program is writing to the store."),
              nullptr);
  }
  EXPECT_TRUE(CoreDataStack::saveContext());
  store_.reopen();
  EXPECT_EQ(storedCampaign("Saturday Group")->customCampaignName(), "The Marsh");
  EXPECT_EQ(storedCampaign("Sunday Group"), nullptr);
}

TEST_F(ImportMenuTest, PicturesReplaceTheirMonstersPicturesAndNoMatchHandsTheMenuBack) {
  openMenu({picture("Goblin.png"), picture("Nobody Here.png")});
  tap("All Images");
  settle();
  ASSERT_TRUE(shows("✅ Goblin"));
  ASSERT_TRUE(shows("🛑 Nobody Here"));
  snapshot("monster-images");
  tapListButton(true);
  tap("Yes");
  settle();
  EXPECT_TRUE(shows("You have added new images to monsters in your compendium!"));
  EXPECT_NE(fetchPicture("Goblin"), nullptr);
  EXPECT_EQ(fetchPicture("Nobody Here"), nullptr);

  openMenu({picture("Nobody Here.png")});
  tap("Nobody Here.png"); // the picture's row
  settle();
  ASSERT_TRUE(shows("🛑 Nobody Here"));
  tapListButton(true);
  tap("Yes");
  settle();
  EXPECT_TRUE(
      shows("None of these pictures is named like a monster, so nothing was stored. Please rename the "
            "pictures after their monsters and retry."));
  EXPECT_TRUE(menu_->table->isUserInteractionEnabled());
}

// Pictures the store refuses to save are said not to be stored: the monsters keep their pictures,
// in the store, in its memory and on disk, and the same pictures store once the store is free.
TEST_F(ImportMenuTest, PicturesTheStoreCannotSaveAreSaidNotToBeStoredAndLeaveNothingBehind) {
  const auto pictureFiles = [] {
    std::size_t count = 0;
    for (const auto& entry : fs::directory_iterator(platform::foundation::documentsDirectory()))
      count += entry.path().extension() == ".jpg" ? 1 : 0;
    return count;
  };
  const auto importGoblin = [this] {
    openMenu({picture("Goblin.png")});
    tap("Goblin.png");
    settle();
    tapListButton(true);
    tap("Yes");
    settle();
  };
  {
    testing::WriteLock lock(store_.path()); // another program writes to the store meanwhile
    ASSERT_TRUE(lock.isHeld());
    importGoblin();
    EXPECT_TRUE(shows("The pictures could not be stored, so your monsters keep the pictures they had."));
    EXPECT_FALSE(shows("You have added new images to monsters in your compendium!"));
    EXPECT_EQ(fetchPicture("Goblin"), nullptr);
    EXPECT_FALSE(viewContext().hasChanges()) << "nothing of the pictures waits for a later save";
    EXPECT_EQ(pictureFiles(), 0U);
  }
  importGoblin();
  EXPECT_TRUE(shows("You have added new images to monsters in your compendium!"));
  store_.reopen();
  EXPECT_NE(fetchPicture("Goblin"), nullptr);
  EXPECT_EQ(pictureFiles(), 1U);
}

} // namespace
} // namespace velmora
