// A tile shared from one data folder to another through the program's screens: the detail screen's
// "Export File" saves a copy into a folder outside the data folder, and the copy, handed to the
// program running on a fresh data folder, goes through the import menu and its preview into the
// store as the same tile.

#include "alert/quorin_alert.h"
#include "app/compendium/detail/custom_creator_detail_vc.h"
#include "app/compendium/detail/detail_scenes.h"
#include "app/content-codec/codec.h"
#include "app/content-file/export/dnd_importer.h"
#include "app/content-file/records/dm_tile_records.h"
#include "app/content-file/records/dnd_import_batch.h"
#include "app/shell/dnd_patch_notes.h"
#include "app/shell/incoming_file.h"
#include "app/shell/main_table_vc.h"
#include "app/shell/shell_scenes.h"
#include "app/store/core_data_stack.h"
#include "app/store/fetches/dm_screen_tile_fetches.h"
#include "app/store/testing/scoped_store.h"
#include "app/store/velmora_model.h"
#include "app/storyboard/main_storyboard.h"
#include "app/universal/dm_tiles/uvl_dm_screen_option.h"
#include "app/universal/roll_tables/vl_custom_roll_table.h"
#include "app/universal/roll_tables/vl_custom_roll_table_option.h"
#include "app/universal/settings/settings_key.h"
#include "app/writers/dm_screen_tile_writers.h"
#include "framework/ui/vl_search_alert.h"
#include "platform/services/file_dialogs.h"
#include "platform/services/open_url_dispatcher.h"
#include "platform/services/testing/scripted_file_dialogs.h"
#include "platform/ui/label.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/storyboard.h"
#include "platform/ui/subview_search.h"
#include "platform/ui/testing/screen_test_fixture.h"
#include "platform/ui/testing/view_finder.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace velmora {
namespace {

namespace fs = std::filesystem;

// Carries tiles through export and import with the real screens, while scripted file dialogs stand
// in for the user's choice of folder. The detail screen saves its file into `shared_`, and
// sharedCopies() finds it there; one test then hands the copy to a home screen on a fresh store
// and taps through the import, the other parses the file and checks what it contains. `home_` has
// to be set before topmost() or tapOnTop() can find anything, since both search the screen
// presented over it. The dialogs are replaced for the whole program, so the destructor takes the
// replacement away again.
class TileSharing : public platform::ui::testing::ScreenTest {
protected:
  TileSharing() : dialogs_(std::make_shared<platform::services::testing::ScriptedFileDialogs>()) {
    platform::services::FileDialogs::replaceStandard(dialogs_);
    // The shared folder already exists here, because members are constructed before the
    // constructor's body runs.
    dialogs_->folderAnswer = fs::path(shared_.path().toStdString());
  }
  ~TileSharing() override { platform::services::FileDialogs::replaceStandard(nullptr); }

  // The last view of class `T` on the import menu: its alerts and lists stack over it.
  template <class T>
  T* topmost() {
    platform::ui::ViewController* menu = home_ ? home_->presentedViewController() : nullptr;
    if (menu == nullptr) return nullptr;
    const auto views = platform::ui::subviewsOf<T>(*menu->view());
    return views.empty() ? nullptr : views.back();
  }
  // Taps `text` where the topmost `T` shows it: the screens below show some of the same words.
  template <class T>
  void tapOnTop(const std::string& text) {
    T* top = topmost<T>();
    // A failed assertion leaves this helper but not the test that called it; the test goes on and
    // fails at its next check of the screen.
    ASSERT_NE(top, nullptr) << text;
    platform::ui::View* shown = platform::ui::input::findViewWithText(*top, text);
    ASSERT_NE(shown, nullptr) << text;
    tap(*shown);
    // Lets the alert or list opened by the tap appear, so that the next call finds it as the
    // topmost one.
    settle();
  }

  // The files the share saved into the shared folder.
  std::vector<fs::path> sharedCopies() const {
    std::vector<fs::path> copies;
    // Takes whatever lies in the folder, in no fixed order; the tests therefore assert that there
    // is one file before using the first.
    for (const auto& copy : fs::directory_iterator(*dialogs_->folderAnswer))
      copies.push_back(copy.path());
    return copies;
  }

  // Lies outside the stores' own folders and so outlives them: the copy is still there after the
  // store it came from is gone. The folder is deleted with the fixture.
  QTemporaryDir shared_;
  std::shared_ptr<platform::ui::NavigationController> home_;
  std::shared_ptr<platform::services::testing::ScriptedFileDialogs> dialogs_;
};

TEST_F(TileSharing, ARollTableExportedFromItsDetailScreenImportsBackIntoAFreshDataFolder) {
  // Kept outside the block, because it is compared with the imported tile after the first store
  // has been closed.
  std::string exported;
  {
    // The maker's store ends with this block, before the fresh one is opened, so the two data
    // folders are in use one after the other and share nothing but the file.
    testing::ScopedStore maker;
    using Option = VLCustomRollTableOption;
    const auto rain =
        std::make_shared<VLCustomRollTable>("Rain", 4,
                                            std::vector{std::make_shared<Option>(1, 2, "Drizzle", nullptr),
                                                        std::make_shared<Option>(3, 4, "Downpour", nullptr)});
    // The rows cover 1 to 6 without a gap: 1-3, 4-5 and a single 6, whose missing upper bound has
    // to survive the trip too. Row 4-5 holds the whole "Rain" table.
    const auto weather = std::make_shared<VLCustomRollTable>(
        "Weather", 6,
        std::vector{std::make_shared<Option>(1, 3, "Clear skies", nullptr),
                    std::make_shared<Option>(4, 5, "Rain", rain),
                    std::make_shared<Option>(6, std::nullopt, "Freezing rain", nullptr)});
    const auto stored =
        saveRollTableTile(nullptr, {"Weather", "What the sky does today", 2, 1}, weather.get(), false, {});
    ASSERT_TRUE(stored) << stored.error().message;
    // Encoded from the stored tile, not read from the exported file, so the final comparison
    // covers the writing of the file as well as its reading.
    exported = DnDImporter::get(record::encode(rollTableRecord(**stored)));

    const auto detail = mainStoryboard().instantiate(scene::creatorDetail);
    detail->customObject = UVLDMScreenOption{.isCustom = true, .customRollTable = *stored}.uvlObject();
    window().setRootViewController(std::make_shared<platform::ui::NavigationController>(detail));
    settle();
    // Chooses the menu entry by its title, without opening the menu on screen.
    detail->detailMenuChosen("☁️ Export File");
    settle();
    ASSERT_EQ(dialogs_->saveRequests.size(), 1U);
    EXPECT_EQ(dialogs_->saveRequests.front().title, "Save a Copy");
    EXPECT_FALSE(shows("Export Failed"));
    // Takes the detail screen off the window while the store that owns its tile is still open; the
    // store closes at the end of this block.
    window().setRootViewController(nullptr);
    settle();
  }
  const std::vector<fs::path> copies = sharedCopies();
  ASSERT_EQ(copies.size(), 1U);

  testing::ScopedStore fresh;
  // A fresh store has no patch count yet. It is brought level with the number of patch notes
  // before the home screen is shown.
  saveSetting(SettingsKey::patchCount, static_cast<std::int64_t>(DnDPatchNotes::allCases().size()));
  home_ = mainStoryboard().instantiate(scene::main);
  home_->setViewControllers({mainStoryboard().instantiate(scene::campaign)}, false);
  window().setRootViewController(home_);
  settle();
  const auto address = platform::services::fileUrlForArgument(copies.front().string(), "/");
  ASSERT_TRUE(address);
  ASSERT_TRUE(openIncomingFile(window(), mainStoryboard(), *address, {true}));
  settle();
  ASSERT_TRUE(shows("Import Summary")); // one file: its preview opens at once
  // The import goes down one level per tap: the kind of content, then the tile by name, then the
  // preview with its "Import" button. The first two are taps on search lists, the last on an
  // alert, hence the different classes.
  tapOnTop<quorin::VLSearchAlert>("Roll table");
  tapOnTop<quorin::VLSearchAlert>("Weather");
  // The fresh store holds no such tile, so the preview has to offer it as new.
  ASSERT_TRUE(shows("New"));
  tapOnTop<quorin_alert::QuorinAlert>("Import");
  settle(2);
  // Looked up again after the import, since the topmost alert is now the one with the result.
  const auto* result = topmost<quorin_alert::QuorinAlert>();
  ASSERT_NE(result, nullptr);
  EXPECT_NE(result->subTitleContent.value_or("").find("✅ Weather"), std::string::npos)
      << result->subTitleContent.value_or("");
  // The nested table is its row's, not a tile of its own: one tile, the one exported.
  std::vector<CDMSRollTable*> tiles;
  for (CDMSRollTable* imported : fetchRollTables())
    if (imported->name() == "Weather") tiles.push_back(imported);
  ASSERT_EQ(tiles.size(), 1U);
  // Comparing the encoded records covers everything the record holds, rows and nested table
  // included, without naming the fields one by one.
  EXPECT_EQ(DnDImporter::get(record::encode(rollTableRecord(*tiles.front()))), exported);
  // `home_` is a member and outlives the local `fresh` store, so the import menu is dismissed and
  // the window emptied before that store closes.
  home_->dismiss(false);
  window().setRootViewController(nullptr);
  settle();
}

// Builds a group in `context` from items given as name, type and whether they are home-made. An
// item refers to its content by these values alone, so nothing checks here that the content
// exists. Nothing is saved either: the caller has to save the context.
CDMSCompendiumGroup* storedGroup(platform::store::ObjectContext& context, const std::string& name,
                                 const std::vector<std::tuple<std::string, std::string, bool>>& items) {
  auto* group = context.insert<CDMSCompendiumGroup>();
  EXPECT_TRUE(group->setName(name).ok());
  for (const auto& [itemName, type, isCustom] : items) {
    auto* item = context.insert<CDMSCompendiumGroupItem>();
    EXPECT_TRUE(item->setName(itemName).ok());
    EXPECT_TRUE(item->setType(type).ok());
    EXPECT_TRUE(item->setIsCustom(isCustom).ok());
    EXPECT_TRUE(item->setGroup(group).ok());
  }
  return group;
}

// Collects the records' names in their order. An absent list gives the same empty result as an
// empty one, so a caller cannot tell the two apart.
template <class Record>
std::vector<std::string> namesIn(const std::optional<std::vector<Record>>& records) {
  std::vector<std::string> names;
  for (const Record& record : records.value_or(std::vector<Record>{}))
    names.push_back(record.name);
  return names;
}

// The group arrives with the home-made content it lists, a group inside it with its own; built-in
// content travels by name in the group alone.
TEST_F(TileSharing, ACompendiumGroupExportedFromItsDetailScreenCarriesTheHomeMadeContentItLists) {
  testing::ScopedStore maker;
  auto& context = maker.context();
  auto* spell = context.insert<CustomPSpell>();
  ASSERT_TRUE(spell->setName("Ash Bolt").ok());
  const auto weather = std::make_shared<VLCustomRollTable>(
      "Weather", 2, std::vector{std::make_shared<VLCustomRollTableOption>(1, 2, "Clear skies", nullptr)});
  const auto table = saveRollTableTile(nullptr, {"Weather", "The sky", 2, 1}, weather.get(), false, {});
  ASSERT_TRUE(table) << table.error().message;
  // The returned pointer is not needed: the context keeps the group, and "Harbour" refers to it by
  // name.
  storedGroup(context, "Inner", {{"Weather", "rollTable", true}});
  // One item for each case: home-made content, built-in content, and a group whose own content has
  // to be followed. From "Harbour" the export should reach "Ash Bolt" and "Inner", and through
  // "Inner" the table "Weather", but leave "Goblin" out.
  CDMSCompendiumGroup* harbour = storedGroup(
      context, "Harbour",
      {{"Ash Bolt", "spell", true}, {"Goblin", "monster", false}, {"Inner", "compendiumGroup", true}});
  // The spell, the groups and their items are pending until this save.
  ASSERT_TRUE(CoreDataStack::saveContext());

  const auto detail = mainStoryboard().instantiate(scene::creatorDetail);
  detail->customObject = UVLDMScreenOption{.isCustom = true, .customCompendiumGroup = harbour}.uvlObject();
  window().setRootViewController(std::make_shared<platform::ui::NavigationController>(detail));
  settle();
  detail->detailMenuChosen("☁️ Export File");
  settle();
  EXPECT_FALSE(shows("Export Failed"));
  window().setRootViewController(nullptr);
  settle();

  const std::vector<fs::path> copies = sharedCopies();
  ASSERT_EQ(copies.size(), 1U);
  // Opened as binary so that the bytes reach the parser unchanged.
  std::ifstream in(copies.front(), std::ios::binary);
  const auto batch = DnDImporter::parseBatch(std::string(std::istreambuf_iterator<char>(in), {}));
  ASSERT_TRUE(batch.record) << *batch.error;
  std::vector<std::string> spells;
  // Unlike the other lists, this one is not optional, so it does not go through namesIn().
  for (const auto& carried : batch.record->spells)
    spells.push_back(carried.name);
  EXPECT_EQ(spells, std::vector<std::string>{"Ash Bolt"});
  // The order counts as well: the exported group comes first, then the one inside it.
  EXPECT_EQ(namesIn(batch.record->compendiumGroups), (std::vector<std::string>{"Harbour", "Inner"}));
  // "Harbour" does not list this table itself, so finding it shows that the export went into the
  // inner group.
  EXPECT_EQ(namesIn(batch.record->rollTables), std::vector<std::string>{"Weather"});
  EXPECT_EQ(namesIn(batch.record->monsters), std::vector<std::string>{}) << "built-in content stays by name";
}

} // namespace
} // namespace velmora
