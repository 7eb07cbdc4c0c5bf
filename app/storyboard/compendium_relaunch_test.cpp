// Quitting with the compendium list open, and a creator opened from it, and launching again: the
// list comes back on the home screen's navigation, in the folder view the game master left, and
// the creator comes back over it, tied to it, so that its save returns to the list with the new item.

#include "app/compendium/list/custom_creator_table_vc.h"
#include "app/creators/race/custom_race_creation_vc.h"
#include "app/shell/dnd_patch_notes.h"
#include "app/shell/main_table_vc.h"
#include "app/store/testing/scoped_store.h"
#include "app/storyboard/main_storyboard.h"
#include "app/universal/settings/settings_key.h"
#include "pages/vlo_pages.h"
#include "platform/ui/key_focus.h"
#include "platform/ui/navigation_bar.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/state_restoration.h"
#include "platform/ui/storyboard.h"
#include "platform/ui/subview_search.h"
#include "platform/ui/table_view.h"
#include "platform/ui/testing/screen_test_fixture.h"
#include "platform/ui/testing/touch_helpers.h"
#include "platform/ui/testing/view_finder.h"
#include "platform/ui/text_field.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace velmora {
namespace {

// The folder list's row of races.
constexpr std::size_t kRaceFolder = 2;

class CompendiumRelaunchTest : public platform::ui::testing::ScreenTest {
protected:
  CompendiumRelaunchTest() {
    // A launch after the news was seen: nothing opens over the home screen by itself.
    saveSetting(SettingsKey::patchCount, static_cast<std::int64_t>(DnDPatchNotes::allCases().size()));
    launch();
  }

  /// The program's home screen in its navigation as the window's root, as a launch shows it.
  void launch() {
    home_ = std::dynamic_pointer_cast<platform::ui::NavigationController>(
        mainStoryboard().instantiateInitialViewController());
    ASSERT_NE(home_, nullptr);
    window().setRootViewController(home_);
    settle();
  }

  /// Keeps the screens' state, quits, and launches again on the store as it is on disk.
  void relaunch() {
    const std::filesystem::path file =
        std::filesystem::path(folder_.path().toStdString()) / "restoration.json";
    ASSERT_TRUE(platform::ui::StateRestoration(file).save(*home_));
    openWindow(platform::ui::testing::ScreenSize::tablet);
    home_.reset();
    store_.reopen();
    launch();
    platform::ui::StateRestoration(file).restore(*home_);
    settle();
  }

  void tapBarItem(const std::shared_ptr<platform::ui::BarButtonItem>& item) {
    platform::ui::View* view = item ? home_->navigationBar().viewForItem(*item) : nullptr;
    ASSERT_NE(view, nullptr);
    tap(*view);
    settle();
  }

  /// The screen on top of the home screen's navigation, as a `Screen`; null when it is another.
  template <class Screen>
  Screen* onTop() {
    return dynamic_cast<Screen*>(home_->topViewController());
  }

  /// The creator presented over the navigation; null when none is.
  CustomRaceCreationVC* raceCreator() {
    auto* over = dynamic_cast<platform::ui::NavigationController*>(home_->presentedViewController());
    return over != nullptr ? dynamic_cast<CustomRaceCreationVC*>(over->topViewController()) : nullptr;
  }

  /// Brings the creator's page `key` on view and taps what shows `text` there.
  void tapOnPage(CustomRaceCreationVC& creator, const std::string& key, const std::string& text) {
    creator.goToPage(key);
    settle();
    auto* page = creator.vloPages->getPageAt(creator.pageIndex(key).value_or(-1));
    ASSERT_NE(page, nullptr) << key;
    auto* shown = platform::ui::input::findVisibleViewWithText(*page, text);
    ASSERT_NE(shown, nullptr) << key << " " << text;
    tap(*shown);
    settle();
  }

  /// The compendium list opened from the main menu and turned to its folders; null when none opened.
  CustomCreatorTableVC* openCompendiumFolders() {
    auto* home = onTop<MainTableVC>();
    if (home == nullptr) return nullptr;
    tapBarItem(home->menuButton);
    tap("📚 Compendium");
    settle();
    auto* list = onTop<CustomCreatorTableVC>();
    if (list == nullptr) return nullptr;
    tap(*list->foldersButton);
    settle();
    return list;
  }

  /// Opens the race creator from the list's create menu and types `name` into its first field.
  void startRace(CustomCreatorTableVC& list, const std::string& name) {
    tapBarItem(list.addButton);
    tap("🐺 Race");
    settle();
    if (raceCreator() == nullptr) return;
    type(name);
    settle();
  }

  /// Taps the creator's back button and "Exit" in the question that follows, as the user leaves it.
  void exitCreator(CustomRaceCreationVC& creator) {
    auto* over = dynamic_cast<platform::ui::NavigationController*>(home_->presentedViewController());
    ASSERT_NE(over, nullptr);
    platform::ui::View* back =
        creator.vloPages->back ? over->navigationBar().viewForItem(*creator.vloPages->back) : nullptr;
    ASSERT_NE(back, nullptr) << "the creator's bar shows no back button";
    tap(*back);
    settle();
    ASSERT_TRUE(shows("Exiting"));
    tap("Exit");
    settle(2);
  }

  testing::ScopedStore store_;
  QTemporaryDir folder_;
  std::shared_ptr<platform::ui::NavigationController> home_;
};

TEST_F(CompendiumRelaunchTest, ARaceCreatorKeptOverTheCompendiumSavesBackIntoIt) {
  CustomCreatorTableVC* list = openCompendiumFolders();
  ASSERT_NE(list, nullptr) << "the main menu opened no compendium";
  // Counted as shown before the quit: under the creator the list waits to load until it shows.
  const std::int64_t races = list->folderObjectCount[kRaceFolder];
  startRace(*list, "Cliff Strider");
  ASSERT_NE(raceCreator(), nullptr) << "the create menu opened no race creator";

  relaunch();
  list = onTop<CustomCreatorTableVC>();
  ASSERT_NE(list, nullptr) << "the compendium did not come back";
  EXPECT_EQ(home_->viewControllers().size(), 2U);
  EXPECT_TRUE(list->isViewingFolders);
  CustomRaceCreationVC* creator = raceCreator();
  ASSERT_NE(creator, nullptr) << "the race creator did not come back";
  EXPECT_EQ(creator->tempName, "Cliff Strider");
  EXPECT_EQ(creator->compendiumDelegate.lock().get(), static_cast<CompendiumDelegate*>(list));

  tapOnPage(*creator, "sizes", "Medium");
  tapOnPage(*creator, "movement", "Speed");
  type("30\n");
  settle();
  tapOnPage(*creator, "review", "Save");
  settle(2);
  EXPECT_EQ(raceCreator(), nullptr) << "the race creator stays open after its save";
  ASSERT_EQ(onTop<CustomCreatorTableVC>(), list) << "the save did not return to the compendium";
  EXPECT_EQ(list->folderObjectCount[kRaceFolder], races + 1) << "the Race folder does not count the new race";
  EXPECT_TRUE(shows(std::to_string(races + 1) + " item(s)"));
  tap("Race");
  settle();
  EXPECT_TRUE(shows("Cliff Strider"));
}

// Under the creator the list has none of its rows read ahead; left by "Exit", with nothing
// changed, it shows them all, as it did before the quit.
TEST_F(CompendiumRelaunchTest, ACreatorKeptOverTheCompendiumLeftByExitShowsTheWholeList) {
  CustomCreatorTableVC* list = openCompendiumFolders();
  ASSERT_NE(list, nullptr) << "the main menu opened no compendium";
  const std::vector<std::int64_t> counted = list->folderObjectCount;
  ASSERT_GT(counted[kRaceFolder], 0);
  startRace(*list, "Cliff Strider");
  ASSERT_NE(raceCreator(), nullptr) << "the create menu opened no race creator";

  relaunch();
  list = onTop<CustomCreatorTableVC>();
  ASSERT_NE(list, nullptr) << "the compendium did not come back";
  CustomRaceCreationVC* creator = raceCreator();
  ASSERT_NE(creator, nullptr) << "the race creator did not come back";
  EXPECT_EQ(store_.context().readAheadReadCount(), 0U) << "the list's rows were read ahead under the creator";

  exitCreator(*creator);
  EXPECT_EQ(raceCreator(), nullptr) << "\"Exit\" left the race creator open";
  ASSERT_EQ(onTop<CustomCreatorTableVC>(), list);
  EXPECT_TRUE(list->isViewingFolders);
  EXPECT_EQ(list->folderObjectCount, counted) << "the list does not count every item it did before the quit";
  EXPECT_TRUE(shows(std::to_string(counted[kRaceFolder]) + " item(s)"));
  tap("Race");
  settle();
  EXPECT_EQ(list->tableView->numberOfRowsInSection(0), counted[kRaceFolder]);
  EXPECT_FALSE(shows("Cliff Strider")) << "the race left by \"Exit\" was stored";
}

// A creator opened from the compendium by the keys alone ("+" by Space, its row of the create
// menu's list by Return) and left by Escape and "Exit" or "Save" of the question that follows gives
// the focus back to "+", its ring shown, and Tab goes on from there.
TEST_F(CompendiumRelaunchTest, ACreatorOpenedAndLeftByTheKeysGivesTheFocusBackToPlus) {
  using platform::ui::KeyFocus;
  struct Case {
    std::string row;
    std::string leaveBy;
  };
  const std::vector<Case> cases{{"🐺 Race", "Exit"}, {"🗣 Language", "Save"}};
  CustomCreatorTableVC* list = openCompendiumFolders();
  ASSERT_NE(list, nullptr) << "the main menu opened no compendium";
  const auto tabTo = [this](const std::function<bool(platform::ui::View*)>& reached) {
    for (int tab = 0; tab < 30 && !reached(KeyFocus::focused()); ++tab)
      key(Qt::Key_Tab);
    ASSERT_TRUE(reached(KeyFocus::focused()));
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row + " left by " + c.leaveBy);
    platform::ui::View* plus = home_->navigationBar().viewForItem(*list->addButton);
    ASSERT_NE(plus, nullptr);
    tabTo([plus](platform::ui::View* view) { return view == plus; });
    key(Qt::Key_Space);
    settle();
    ASSERT_TRUE(shows("Create New"));
    tabTo([](platform::ui::View* view) { return dynamic_cast<platform::ui::TableView*>(view) != nullptr; });
    auto* rows = dynamic_cast<platform::ui::TableView*>(KeyFocus::focused());
    for (int down = 0; down < 30; ++down) {
      key(Qt::Key_Down);
      platform::ui::View* cell = rows->cellForRow(*KeyFocus::focusedRow());
      if (cell != nullptr && platform::ui::input::findVisibleViewWithText(*cell, c.row) != nullptr) break;
    }
    key(Qt::Key_Return);
    settle(2);
    platform::ui::ViewController* creator = home_->presentedViewController();
    ASSERT_NE(creator, nullptr) << "the create menu opened no creator";
    ASSERT_NE(KeyFocus::focused(), nullptr);
    EXPECT_TRUE(KeyFocus::focused()->isDescendantOf(creator->view())) << "the creator took no focus";
    type("Keyed " + c.leaveBy + "\n", 0.1);
    settle();

    key(Qt::Key_Escape);
    settle();
    ASSERT_TRUE(shows("Exiting"));
    // The question's own button: the creator under it may show one of the same name.
    platform::ui::View* leave = nullptr;
    for (platform::ui::View* around = find("Exiting"); around != nullptr && leave == nullptr;
         around = around->superview())
      leave = platform::ui::input::findVisibleViewWithText(*around, c.leaveBy);
    tabTo([leave](platform::ui::View* view) { return view == leave; });
    key(Qt::Key_Space);
    settle(2);
    ASSERT_EQ(home_->presentedViewController(), nullptr) << "the creator stays open";
    EXPECT_EQ(KeyFocus::focused(), home_->navigationBar().viewForItem(*list->addButton))
        << "the focus is not back on \"+\"";
    EXPECT_TRUE(KeyFocus::showsRing());
    key(Qt::Key_Tab);
    EXPECT_NE(KeyFocus::focused(), nullptr);
    EXPECT_NE(KeyFocus::focused(), home_->navigationBar().viewForItem(*list->addButton))
        << "Tab did not go on from \"+\"";
    EXPECT_TRUE(KeyFocus::showsRing());
  }
}

} // namespace
} // namespace velmora
