// The home screen in the window's navigation controller, as the program's storyboard makes it, over
// a store of a fresh data folder: what the game master sees and taps, and what is stored.

#include "app/shell/main_table_vc.h"

#include "app/content-codec/codec.h"
#include "app/content-file/records/dnd_import_campaign.h"
#include "app/shell/dnd_patch_notes.h"
#include "app/shell/shell_scenes.h"
#include "app/shell/shell_storyboard.h"
#include "app/store/core_data_manager.h"
#include "app/store/core_data_stack.h"
#include "app/store/testing/long_copies.h"
#include "app/store/testing/scoped_store.h"
#include "app/store/testing/write_lock.h"
#include "app/ui/store_failure_alert.h"
#include "app/universal/settings/settings_key.h"
#include "framework/ui/tiles/vl_tile_cell.h"
#include "platform/foundation/file_paths.h"
#include "platform/foundation/log.h"
#include "platform/services/file_dialogs.h"
#include "platform/services/testing/scripted_file_dialogs.h"
#include "platform/ui/bundle.h"
#include "platform/ui/key_focus.h"
#include "platform/ui/navigation_bar.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/storyboard.h"
#include "platform/ui/swipe_action.h"
#include "platform/ui/table_view.h"
#include "platform/ui/testing/screen_test_fixture.h"
#include "platform/ui/testing/view_finder.h"

#include <algorithm>
#include <gtest/gtest.h>

#include "platform/ui/testing/accessible_tree.h"
#include <filesystem>

#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {
namespace {

using platform::ui::testing::ScreenSize;

class HomeScreenTest : public platform::ui::testing::ScreenTest {
protected:
  void addCampaigns(const std::vector<std::string>& names) {
    for (const std::string& name : names) {
      auto* campaign = store_.context().insert<Campaign>();
      (void)campaign->setUserDefinedName(name);
      (void)campaign->setCampaignType(std::string("curseOfStrahd"));
    }
    ASSERT_TRUE(CoreDataStack::saveContext());
  }

  HomeScreenTest()
      : storyboard_(platform::ui::Bundle::registerBundle("test.home")
                        .addStoryboard(std::make_unique<platform::ui::Storyboard>("Main"))) {
    addShellScenes(storyboard_);
    // A launch after the news was seen: it does not open over the home screen by itself.
    saveSetting(SettingsKey::patchCount, static_cast<std::int64_t>(DnDPatchNotes::allCases().size()));
  }

  // The home screen in its navigation controller as the window's root, the way the program opens
  // it; each call is a new opening, which reads the store and the settings again.
  MainTableVC& openHome() {
    navigation_ = storyboard_.instantiate(scene::main);
    home_ = storyboard_.instantiate(scene::campaign);
    navigation_->setViewControllers({home_}, false);
    window().setRootViewController(navigation_);
    settle();
    return *home_;
  }

  std::vector<std::string> storedNames() {
    std::vector<std::string> names;
    for (Campaign* campaign : CoreDataManager::fetchCampaigns())
      names.push_back(campaign->userDefinedName().value_or(""));
    return names;
  }

  MainTableVC& home() { return *home_; }
  platform::ui::TableView& table() { return *home_->tableView(); }

  // Writes fail at once while a test holds the write lock.
  testing::ScopedStore store_{testing::failingFast()};

private:
  platform::ui::Storyboard& storyboard_;
  std::shared_ptr<platform::ui::NavigationController> navigation_;
  std::shared_ptr<MainTableVC> home_;
};

TEST_F(HomeScreenTest, WithoutCampaignsOnlyTheAddRowShowsAndOpensTheCreateMenu) {
  openHome();
  ASSERT_EQ(table().numberOfRowsInSection(0), 1);
  snapshot("empty");
  tap(*table().cellForRow({.section = 0, .row = 0}));
  settle();
  EXPECT_TRUE(shows("What would you like to create?"));
  EXPECT_TRUE(shows("📚 Campaign"));
  snapshot("create-menu");
}

TEST_F(HomeScreenTest, ATapOnACampaignsTileChoosesThatCampaign) {
  addCampaigns({"Alpha", "Beta"});
  openHome();
  auto* tile = dynamic_cast<quorin::VLTileCell*>(table().cellForRow({.section = 0, .row = 1}));
  ASSERT_NE(tile, nullptr);
  platform::foundation::LogCapture console; // the hub is no scene of this storyboard
  tap(*tile->card->cover);
  settle();
  ASSERT_NE(home().targetCampaign, nullptr);
  EXPECT_EQ(home().targetCampaign->userDefinedName(), "Beta");
}

TEST_F(HomeScreenTest, CampaignsShowAsTilesOnPhoneAndTabletLightAndDark) {
  struct Case {
    ScreenSize size;
    platform::ui::InterfaceStyle style;
  };
  const Case cases[] = {{ScreenSize::phone, platform::ui::InterfaceStyle::light},
                        {ScreenSize::tablet, platform::ui::InterfaceStyle::dark}};
  addCampaigns({"Alpha", "Beta"});
  for (const Case& c : cases) {
    openWindow(c.size, c.style);
    openHome();
    EXPECT_EQ(table().numberOfRowsInSection(0), 3);
    EXPECT_TRUE(shows("Alpha"));
    EXPECT_TRUE(shows("Beta"));
    snapshot("campaigns");
  }
}

TEST_F(HomeScreenTest, TheTileMenuOffersViewExportAndDelete) {
  addCampaigns({"Alpha"});
  openHome();
  auto* tile = findVisible<quorin::VLTileCell>();
  ASSERT_NE(tile, nullptr);
  tap(*tile->card->detailCover);
  settle();
  for (const char* entry : {"👀 View", "⏫ Export", "🗑 Delete"})
    EXPECT_TRUE(shows(entry)) << entry;
  snapshot("campaign-menu");
}

TEST_F(HomeScreenTest, EachTilesMenuButtonReadsOnceWithItsCampaignAndOpensItsMenu) {
  addCampaigns({"Alpha", "Beta"});
  openHome();
  const auto tree = platform::ui::testing::readAccessibleTree(window());
  const auto more =
      std::count_if(tree.begin(), tree.end(), [](const auto& node) { return node.name == "More"; });
  EXPECT_EQ(more, 1) << "only the bar's menu\n" << platform::ui::testing::outline(tree);
  const auto* beta = platform::ui::testing::findNode(tree, "Campaign Menu, Beta", QAccessible::Button);
  ASSERT_NE(beta, nullptr) << platform::ui::testing::outline(tree);
  EXPECT_NE(platform::ui::testing::findNode(tree, "Campaign Menu, Alpha", QAccessible::Button), nullptr);
  platform::ui::testing::doAccessibleAction(*beta, "Press");
  settle();
  EXPECT_TRUE(shows("What would you like to do?"));
}

// A campaign named by a long text (a file's) among short-named ones: the list sorts the names where
// the campaigns hold them and its tile and menu button show the name's start, so that opening it
// copies the long name not once (the store's sort and the cell copied it eight times in all); the
// name stays stored whole.
TEST_F(HomeScreenTest, ACampaignNamedByALongTextIsSortedAndShownWithoutACopy) {
  const std::string night = "Night " + std::string(std::size_t{1} << 20, 'x');
  if (!testing::LongCopies::watched(night.size())) GTEST_SKIP() << "allocations are watched by the sanitizer";
  addCampaigns({"Zed", night, "Alpha"});
  std::size_t copies = 0;
  {
    testing::LongCopies watch(night.size());
    openHome();
    copies = watch.all();
  }
  ASSERT_EQ(table().numberOfRowsInSection(0), 4);
  EXPECT_EQ(home().campaigns.at(0)->userDefinedName(), "Alpha");
  EXPECT_EQ(home().campaigns.at(1)->userDefinedName(), night) << "the stored name, whole";
  EXPECT_EQ(home().campaigns.at(2)->userDefinedName(), "Zed");
  EXPECT_EQ(copies, 0U) << "copies of the long name while the list opens";
  auto* tile = dynamic_cast<quorin::VLTileCell*>(table().cellForRow({.section = 0, .row = 1}));
  ASSERT_NE(tile, nullptr);
  EXPECT_NE(findPart("Night xxxx"), nullptr) << "its tile";
  const auto tree = platform::ui::testing::readAccessibleTree(window());
  EXPECT_TRUE(std::ranges::any_of(tree, [](const auto& node) {
    return node.name.starts_with("Campaign Menu, Night xxxx");
  })) << "its menu button";
}

TEST_F(HomeScreenTest, TheMainMenuOpensTheSettings) {
  MainTableVC& home = openHome();
  home.menuButton->perform();
  settle();
  ASSERT_TRUE(shows("Where would you like to go?"));
  snapshot("main-menu");
  tap("⚙️ Settings");
  settle();
  EXPECT_FALSE(shows("Where would you like to go?"));
  EXPECT_TRUE(shows("Rate Us"));
  EXPECT_EQ(home.navigationController()->viewControllers().size(), 2U);
}

// By the keys alone: Space on the bar's menu button opens the Main Menu on its title; Down goes into
// its rows, at "📚 Compendium", and on from there.
TEST_F(HomeScreenTest, TheMainMenusArrowsGoFromItsTitleIntoItsRows) {
  MainTableVC& home = openHome();
  platform::ui::View* menu = home.navigationController()->navigationBar().viewForItem(*home.menuButton);
  ASSERT_NE(menu, nullptr);
  for (int tab = 0; tab < 4 && platform::ui::KeyFocus::focused() != menu; ++tab)
    key(Qt::Key_Tab);
  ASSERT_EQ(platform::ui::KeyFocus::focused(), menu);
  key(Qt::Key_Space);
  ASSERT_TRUE(shows("Where would you like to go?"));
  const auto focusedRowShows = [](std::string_view text) {
    auto* rows = dynamic_cast<platform::ui::TableView*>(platform::ui::KeyFocus::focused());
    platform::ui::View* cell = rows != nullptr && platform::ui::KeyFocus::focusedRow()
                                   ? rows->cellForRow(*platform::ui::KeyFocus::focusedRow())
                                   : nullptr;
    return cell != nullptr && platform::ui::input::findVisibleViewWithText(*cell, text) != nullptr;
  };
  key(Qt::Key_Down);
  EXPECT_TRUE(focusedRowShows("📚 Compendium"));
  key(Qt::Key_Down);
  EXPECT_TRUE(focusedRowShows("🗺 Screen"));
  EXPECT_TRUE(platform::ui::KeyFocus::showsRing());
}

TEST_F(HomeScreenTest, DeletingAsksFirstAndOnlyYesDeletes) {
  struct Case {
    const char* answer;
    std::vector<std::string> left;
  };
  const Case cases[] = {{"No", {"Alpha", "Beta"}}, {"Yes", {"Beta"}}};
  for (const Case& c : cases) {
    for (Campaign* campaign : CoreDataManager::fetchCampaigns())
      (void)store_.context().deleteObject(campaign);
    addCampaigns({"Alpha", "Beta"});
    openHome();
    const auto swipe = home().trailingSwipeActionsConfigurationForRowAt(table(), {.section = 0, .row = 0});
    ASSERT_TRUE(swipe && swipe->actions.size() == 1);
    bool completed = false;
    swipe->actions.front()->perform(table(), [&completed](bool done) { completed = done; });
    settle();
    EXPECT_TRUE(completed);
    ASSERT_TRUE(shows("Are you sure you want to delete this campaign?"));
    if (c.left.size() == 2) snapshot("delete-question");
    tap(c.answer);
    settle();
    EXPECT_EQ(storedNames(), c.left) << c.answer;
    EXPECT_EQ(table().numberOfRowsInSection(0), std::ssize(c.left) + 1) << c.answer;
  }
}

TEST_F(HomeScreenTest, ADeletionThatCannotBeSavedIsToldAndTheListKeepsTheOtherCampaigns) {
  installStoreFailureAlert();
  addCampaigns({"Alpha", "Beta"});
  openHome();
  testing::WriteLock lock(store_.path());
  ASSERT_TRUE(lock.isHeld());
  const auto swipe = home().trailingSwipeActionsConfigurationForRowAt(table(), {.section = 0, .row = 0});
  ASSERT_TRUE(swipe && swipe->actions.size() == 1);
  platform::foundation::LogCapture console; // "Unresolved error ..."
  swipe->actions.front()->perform(table(), [](bool) {});
  settle();
  tap("Yes");
  settle();
  EXPECT_TRUE(shows(kNotSavedYet));
  EXPECT_TRUE(shows(MainTableVC::kReadFailureText));
  EXPECT_TRUE(shows("Beta"));
  EXPECT_FALSE(shows("Alpha"));
  EXPECT_EQ(table().numberOfRowsInSection(0), 2);
  snapshot("deletion-not-saved");
  CoreDataStack::setFailureReporter(nullptr);

  // The deletion stays pending and is saved with the next change once the file can be written.
  lock.release();
  ASSERT_TRUE(CoreDataStack::saveContext());
  store_.reopen();
  EXPECT_EQ(storedNames(), std::vector<std::string>{"Beta"});
}

TEST_F(HomeScreenTest, AReviewIsRequestedOnEveryTenthLaunch) {
  struct Case {
    std::int64_t launch;
    bool asks;
  };
  const Case cases[] = {{9, false}, {10, true}, {11, false}, {20, true}};
  for (const Case& c : cases) {
    saveSetting(SettingsKey::appOpenCount, c.launch);
    platform::foundation::LogCapture log;
    openHome();
    const auto& lines = log.lines();
    const bool asked = std::ranges::find(lines, "attempting to present review request") != lines.end();
    EXPECT_EQ(asked, c.asks) << "launch " << c.launch;
  }
}

// The campaign's file is offered to share: saved as a copy where the user's save dialog says.
TEST_F(HomeScreenTest, ACampaignExportsToAFileOfferedToShare) {
  const auto dialogs = std::make_shared<platform::services::testing::ScriptedFileDialogs>();
  platform::services::FileDialogs::replaceStandard(dialogs);
  dialogs->folderAnswer = store_.folder() / "shared";
  std::filesystem::create_directories(*dialogs->folderAnswer);
  addCampaigns({"Alpha"});
  openHome();
  home().showCampaignDetailMenu(0);
  settle();
  tap("⏫ Export");
  settle();
  platform::services::FileDialogs::replaceStandard(nullptr);
  EXPECT_FALSE(shows("Export Failed"));
  ASSERT_EQ(dialogs->saveRequests.size(), 1U);
  std::vector<std::filesystem::path> copies;
  for (const auto& entry : std::filesystem::directory_iterator(*dialogs->folderAnswer))
    copies.push_back(entry.path());
  ASSERT_EQ(copies.size(), 1U);
  std::ifstream in(copies.front(), std::ios::binary);
  const auto campaign =
      record::decodeFile<DnDImportCampaign>(std::string(std::istreambuf_iterator<char>(in), {}));
  ASSERT_TRUE(campaign) << campaign.error().message;
  EXPECT_EQ(campaign->name, "Alpha");
  for (const auto& left : std::filesystem::directory_iterator(platform::foundation::documentsDirectory()))
    ADD_FAILURE() << "the shared export stays behind: " << left.path();
}

// The file has no key for a tracker row's prone: once the file is shared, the export says which rows
// lose it, in the session's tracker and in its encounters; a campaign without one hears nothing.
TEST_F(HomeScreenTest, AnExportSaysWhichTrackerRowsAreNotProneInTheFile) {
  const auto dialogs = std::make_shared<platform::services::testing::ScriptedFileDialogs>();
  platform::services::FileDialogs::replaceStandard(dialogs);
  dialogs->folderAnswer = store_.folder() / "shared";
  std::filesystem::create_directories(*dialogs->folderAnswer);
  addCampaigns({"Alpha", "Beta"});
  auto* session = store_.context().insert<Session>();
  ASSERT_TRUE(session->setName(std::string("Night One")));
  ASSERT_TRUE(session->setCampaign(CoreDataManager::fetchCampaigns().front()));
  auto* encounter = store_.context().insert<CustomPEncounter>();
  ASSERT_TRUE(encounter->setName(std::string("Ambush")));
  ASSERT_TRUE(session->addToEncounters(encounter));
  const auto addRow = [this](const std::string& name, bool prone) {
    auto* row = store_.context().insert<CDInitiativeParticipant>();
    auto* conditions = store_.context().insert<VLCDConditions>();
    EXPECT_TRUE(row->setName(name));
    EXPECT_TRUE(row->setIsCustom(true));
    EXPECT_TRUE(conditions->setProne(prone));
    EXPECT_TRUE(row->setConditions(conditions));
    return row;
  };
  ASSERT_TRUE(addRow("Torch", true)->setSession(session));
  ASSERT_TRUE(addRow("Lantern", false)->setSession(session));
  ASSERT_TRUE(encounter->addToParticipants(addRow("Bandit", true)));
  ASSERT_TRUE(CoreDataStack::saveContext());
  const std::string note = "Content files have no place for the prone condition, so the tracker rows "
                           "\"Torch\" of \"Night One\", \"Bandit\" of the encounter \"Ambush\" in \"Night "
                           "One\" are not prone in the file.";
  const Campaign* prone = session->campaign();
  for (std::int64_t row = 0; row < 2; ++row) {
    SCOPED_TRACE(row);
    openHome();
    const bool leavesProne = home().campaigns.at(static_cast<std::size_t>(row)) == prone;
    home().showCampaignDetailMenu(row);
    settle();
    tap("⏫ Export");
    settle();
    EXPECT_FALSE(shows("Export Failed"));
    EXPECT_EQ(shows(note), leavesProne);
    if (leavesProne) snapshot("prone-left-behind");
  }
  platform::services::FileDialogs::replaceStandard(nullptr);
  EXPECT_EQ(dialogs->saveRequests.size(), 2U);
}

// A file that could not be written is told as failed, and nothing is offered to share.
TEST_F(HomeScreenTest, AnExportThatMadeNoFileSaysSo) {
  const auto dialogs = std::make_shared<platform::services::testing::ScriptedFileDialogs>();
  platform::services::FileDialogs::replaceStandard(dialogs);
  const std::filesystem::path documents = platform::foundation::documentsDirectory();
  std::filesystem::remove_all(documents);
  std::ofstream(documents) << "not a folder";
  addCampaigns({"Alpha"});
  openHome();
  home().showCampaignDetailMenu(0);
  settle();
  tap("⏫ Export");
  settle();
  platform::services::FileDialogs::replaceStandard(nullptr);
  EXPECT_TRUE(shows("Export Failed"));
  EXPECT_TRUE(dialogs->saveRequests.empty());
  snapshot("export-failed");
  std::filesystem::remove(documents);
}

} // namespace
} // namespace velmora
