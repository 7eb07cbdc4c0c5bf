// The DM screen in a navigation controller over a fresh store: which screen it shows, the sorted
// and hand-made orders, search, the kind filter, hiding, dragging, folders, reset and opening tiles.

#include "app/dm_screens/dm_screen_main_collection_vc.h"

#include "alert/quorin_alert.h"
#include "alert/testing/alert_screen_test_fixture.h"
#include "app/dm_screens/dm_screen_scenes.h"
#include "app/dm_screens/dm_screen_storyboard.h"
#include "app/dm_screens/tiles/dm_screen_encounter_table_alert.h"
#include "app/dm_screens/tiles/ndm_screen_dropdown_view_alert.h"
#include "app/dm_screens/tiles/ndm_screen_info_table_alert.h"
#include "app/services/dm_screens/built_in_screen_options.h"
#include "app/services/dm_screens/dm_screen_store.h"
#include "app/store/core_data_stack.h"
#include "app/store/testing/scoped_store.h"
#include "app/store/testing/write_lock.h"
#include "app/store/velmora_model.h"
#include "app/ui/calculator_receiver.h"
#include "app/ui/content_alerts/vl_search_uvl_object_alert.h"
#include "app/ui/creation_receiver.h"
#include "app/universal/object/uvl_object.h"
#include "framework/ui/viewers/vl_table_view.h"
#include "platform/foundation/log.h"
#include "platform/foundation/notification_center.h"
#include "platform/ui/bundle.h"
#include "platform/ui/keyboard_notifications.h"
#include "platform/ui/layout_constraint.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/segue.h"
#include "platform/ui/storyboard.h"
#include "platform/ui/testing/screen_test_fixture.h"
#include "platform/ui/testing/touch_helpers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace velmora {
namespace {

using quorin_alert::QuorinAlert;
using quorin_alert::QuorinAlertButton;

// The tests use this as the exact size of an unfiltered grid with nothing hidden and no folder. A
// change in the built-in tiles must be carried over here and into the per-kind counts, 60 and 37,
// further down.
constexpr std::size_t kBuiltInTiles = 121;

using HandedOver = std::vector<std::pair<std::string, UVLObjectPtr>>;

// Stands in for each tile creator. It writes what it was handed into a list the fixture owns, so a
// test can read the handover without reaching the controller that took it.
class RecordingCreator : public platform::ui::ViewController, public CreationReceiver {
public:
  RecordingCreator(std::string scene, HandedOver& log) : scene_(std::move(scene)), log_(log) {}
  // The opener arrives as a weak pointer and must still be alive at the handover. The record may
  // be null, which is how a new tile differs from one being edited.
  void receive(std::weak_ptr<CompendiumDelegate> opener, UVLObjectPtr record) override {
    EXPECT_FALSE(opener.expired());
    log_.emplace_back(scene_, std::move(record));
  }

private:
  std::string scene_;
  // A reference, so creators made for different scenes add to one list in the order they were
  // opened.
  HandedOver& log_;
};

// The calculator is another feature's screen: here it records the way back it was handed.
class RecordingCalculator : public platform::ui::ViewController, public CalculatorReceiver {
public:
  void openFrom(DnDLocation place) override { conductor = place; }
  // Empty until openFrom runs, so a calculator that was shown but not told its origin fails the
  // comparison.
  std::optional<DnDLocation> conductor;
};

class DMScreenTest : public quorin_alert::testing::AlertScreenTest {
protected:
  // The storyboard is handed over to the bundle, and the fixture keeps only a reference to it.
  // Scenes and segues are added here, before a test can instantiate a screen.
  DMScreenTest()
      : storyboard_(platform::ui::Bundle::registerBundle("test.dm.screen")
                        .addStoryboard(std::make_unique<platform::ui::Storyboard>("Main"))) {
    // This adds the DM screen and its unwinds only. The segues leading forward to the calculator
    // and the creators have to be added below.
    addDMScreenScenes(storyboard_);
    const platform::ui::SceneId<RecordingCalculator> calculator{"calculatorVC"};
    storyboard_.addScene(calculator, [] { return std::make_shared<RecordingCalculator>(); });
    storyboard_.addSegue(
        platform::ui::SegueDefinition::show(scene::dmScreen, segue::toCalculatorFromScreen, calculator));
    // The creators are other features' screens: here each only records what it was handed.
    for (const char* creator : {"createSimpleTextVC", "createRollTableVC", "createCompendiumGroupVC"})
      storyboard_.addScene(platform::ui::SceneId<platform::ui::ViewController>{creator}, [this, creator] {
        // The creator pointer is captured by value and points to a string literal, so it stays
        // valid when the scene is made long after the loop has ended.
        return std::make_shared<RecordingCreator>(creator, creators_);
      });
    // The program's storyboard presents the simple-text, roll-table and compendium-group creators;
    // the recordings stand in for them.
    storyboard_.addSegue(
        platform::ui::SegueDefinition::show(scene::dmScreen, segue::toCreateSimpleTextFromScreen,
                                            platform::ui::SceneId<CustomSimpleTextVC>{"createSimpleTextVC"}));
    storyboard_.addSegue(
        platform::ui::SegueDefinition::show(scene::dmScreen, segue::toCreateRollTableFromScreen,
                                            platform::ui::SceneId<CustomRollTableVC>{"createRollTableVC"}));
    storyboard_.addSegue(platform::ui::SegueDefinition::show(
        scene::dmScreen, segue::toCreateCompendiumGroupFromScreen,
        platform::ui::SceneId<CustomCompendiumGroupVC>{"createCompendiumGroupVC"}));
  }

  // Makes a new controller on each call but keeps the store, so a second call shows what the first
  // one stored. A null campaign means the main screen. The campaign is handed over before the
  // screen enters the window. A call replaces screen_, so references from earlier calls should not
  // be used afterwards.
  DMScreenMainCollectionVC& openScreen(Campaign* campaign = nullptr) {
    screen_ = storyboard_.instantiate(scene::dmScreen);
    screen_->receive(campaign);
    navigation_ = std::make_shared<platform::ui::NavigationController>(screen_);
    window().setRootViewController(navigation_);
    settle();
    return *screen_;
  }

  // Reads shownEntries(), which a search narrows, so the result is what the user sees, in grid
  // order.
  std::vector<std::string> names() const {
    std::vector<std::string> shown;
    for (const UVLDMScreenObject& entry : screen_->shownEntries())
      shown.push_back(entry.name());
    return shown;
  }

  // Sets the bar's text first and then calls the delegate method directly, so that the bar and the
  // argument agree. An empty text ends the search.
  void search(const std::string& text) {
    screen_->searchBar->setText(text);
    screen_->textDidChange(*screen_->searchBar, text);
    settle();
  }

  // Opens the filter alert, then reports its result directly instead of tapping switches. The
  // states come in three groups: {A to Z, Z to A}, {show hidden, leave hidden out}, and nine
  // flags, one per kind.
  void filter(std::vector<std::vector<bool>> states) {
    screen_->filterPressed();
    settle();
    screen_->VLFilterAlertFinishedWith(0, states);
    settle();
  }

  // Returns a copy. For an unknown name it records a failure and returns an empty entry, because a
  // gtest ASSERT cannot be used in a function that returns a value.
  UVLDMScreenObject entryNamed(const std::string& name) const {
    for (const UVLDMScreenObject& entry : screen_->uvlOptions)
      if (entry.name() == name) return entry;
    ADD_FAILURE() << "no tile " << name;
    return {};
  }

  // Counts only the stacked views that really are tables, by dynamic_cast, so text and other views
  // in the same stack do not add to the number.
  static std::size_t tablesIn(const NDMScreenInfoTableAlert& alert) {
    return static_cast<std::size_t>(
        std::ranges::count_if(alert.view->stack->arrangedSubviews(), [](auto* item) {
          return dynamic_cast<quorin::VLTableView*>(item) != nullptr;
        }));
  }

  // Builds the third filter group with one flag set: position 3 leaves the roll tables, position 2
  // the information tables. The position must be below 9.
  static std::vector<bool> onlyKind(std::size_t position) {
    std::vector<bool> kinds(9, false);
    kinds[position] = true;
    return kinds;
  }

  // Declared before the controllers, so the fixture lets go of its screen and navigation
  // controller before the store is destroyed.
  testing::ScopedStore store_;
  HandedOver creators_;
  std::shared_ptr<DMScreenMainCollectionVC> screen_;
  std::shared_ptr<platform::ui::NavigationController> navigation_;

private:
  platform::ui::Storyboard& storyboard_;
};

// Runs the whole check once per look. The body does not clear the store, so the order has to hold
// both for a newly made screen and for one that is already stored.
TEST_F(DMScreenTest, HomeShowsTheMainScreenSortedAndStoresThePositions) {
  forEachLook([&](const platform::ui::testing::Look&) {
    auto& screen = openScreen();
    ASSERT_EQ(screen.uvlOptions.size(), kBuiltInTiles);
    // Quick links first, by name; the kinds follow in the filter's order.
    const std::vector<std::string> shown = names();
    EXPECT_EQ(std::vector<std::string>(shown.begin(), shown.begin() + 2),
              (std::vector<std::string>{"Calculator", "Compendium Cards"}));
    // Index 121 - 10 = 111, so nine tiles follow this one, and the last of them, at index 120, is
    // checked next.
    EXPECT_EQ(shown[kBuiltInTiles - 10], "Underdark Encounters");
    EXPECT_EQ(shown.back(), "Weapon Properties");
    // Nothing has been dragged yet, so these positions were written by the sorted opening itself:
    // index 0 has order 0, and so on without gaps.
    for (std::size_t index = 0; index < screen.uvlOptions.size(); ++index)
      EXPECT_EQ(screen.uvlOptions[index].option->screenOption->order(), static_cast<std::int64_t>(index));
    EXPECT_TRUE(shows("Calculator"));
    snapshot("main screen");
  });
}

// Opens the main screen first so that there is something to copy, then opens the campaign twice.
// The log tells the two openings apart: the first creates options, the second loads them.
TEST_F(DMScreenTest, ACampaignCopiesTheMainScreenOnceAndKeepsItsOwnOrder) {
  auto* campaign = store_.context().insert<Campaign>();
  openScreen();
  platform::foundation::LogCapture log;
  auto& first = openScreen(campaign);
  EXPECT_TRUE(log.contains("loading new campaign screen, creating initial options"));
  ASSERT_NE(getScreen(*campaign), nullptr);
  EXPECT_EQ(first.uvlOptions.size(), kBuiltInTiles);
  // Moves the fifth tile, Monster Cards, to the front of the campaign's copy only.
  first.moveItemAt(*first.collectionView, {0, 4}, {0, 0});
  // Without clearing, lines from the first opening would still be there when the second one is
  // checked.
  log.clear();
  auto& again = openScreen(campaign);
  EXPECT_TRUE(log.contains("loading campaign visible options"));
  EXPECT_EQ(again.uvlOptions.front().name(), "Monster Cards");
  // The main screen keeps its sorted order.
  openScreen();
  EXPECT_EQ(names().front(), "Calculator");
}

// Adds a nameless folder beside the built-in tiles, so that one fixture covers a match on a tile
// name, a match on a folder's substitute name, and the block on moving.
TEST_F(DMScreenTest, SearchMatchesNamesIgnoringCaseAndStopsMoving) {
  auto* folder = store_.context().insert<ScreenFolder>();
  // The order starts at 3 on purpose. Sorting puts the folder first and stores 0, so the later
  // name Folder 0 proves that the stored order was rewritten.
  ASSERT_TRUE(folder->setOrder(3).ok());
  ASSERT_TRUE(getMainScreen() == nullptr);
  auto& screen = openScreen();
  ASSERT_TRUE(screen.currentScreen().addToFolders(folder).ok());
  screen.reloadOptions();
  search("JUMP");
  EXPECT_EQ(names(), (std::vector<std::string>{"High Jump", "Long Jump"}));
  // A search shows only part of the list, so a row number there is not a position in the full
  // order.
  EXPECT_FALSE(screen.canMoveItemAt(*screen.collectionView, {0, 0}));
  snapshot("search");
  // A folder without a name is called by its order, which the sorted list stored.
  search("fold");
  EXPECT_EQ(names(), std::vector<std::string>{"Folder 0"});
  platform::foundation::LogCapture log;
  // Calls the move directly, past the refusal of canMoveItemAt, to check that moveItemAt also
  // leaves the screen unmarked during a search.
  screen.moveItemAt(*screen.collectionView, {0, 0}, {0, 0});
  EXPECT_FALSE(screen.currentScreen().didMove());
  search("");
  EXPECT_EQ(names().size(), kBuiltInTiles + 1);
  EXPECT_EQ(names().front(), "Folder 0");
}

// Goes through the filter states in turn on one screen. Each step starts from what the step before
// it left, so their order matters.
TEST_F(DMScreenTest, FilterNarrowsKindsSortsAndEndsAHandMadeOrder) {
  auto& screen = openScreen();
  platform::foundation::LogCapture log;
  // These are the states a new screen already has: A to Z, hidden tiles left out, all nine kinds.
  // The filter must notice that nothing changed, and the button stays dim at 0.4.
  filter({{true, false}, {false, true}, std::vector<bool>(9, true)});
  EXPECT_TRUE(log.contains("VLFilterAlertFinishedWith did not change"));
  EXPECT_DOUBLE_EQ(screen.filterButtonAlpha, 0.4);

  screen.moveItemAt(*screen.collectionView, {0, 4}, {0, 0});
  ASSERT_TRUE(screen.currentScreen().didMove());
  // Applying a changed filter sorts the list again, so the mark of a hand-made order has to go.
  // The button turns fully opaque because kinds are now left out.
  filter({{true, false}, {false, true}, onlyKind(3)});
  EXPECT_FALSE(screen.currentScreen().didMove());
  EXPECT_DOUBLE_EQ(screen.filterButtonAlpha, 1);
  EXPECT_EQ(screen.uvlOptions.size(), 60u);
  for (const UVLDMScreenObject& entry : screen.uvlOptions)
    EXPECT_EQ(entry.option->tileType(), DnDDMScreenTileType::rollTable) << entry.name();

  // Information tables bring the class tables with them.
  filter({{true, false}, {false, true}, onlyKind(2)});
  EXPECT_EQ(screen.uvlOptions.size(), 37u);

  // Z to A within each kind; every kind again when none is chosen.
  filter({{false, true}, {false, true}, std::vector<bool>(9, false)});
  // Nine false flags count as all nine kinds, so the full 121 tiles return. Spell Cards leads
  // because only names run backwards; quick links remain the first kind. The button is dim again
  // although the sort is Z to A, so direction alone does not light it.
  EXPECT_EQ(screen.uvlOptions.size(), kBuiltInTiles);
  EXPECT_EQ(names().front(), "Spell Cards");
  EXPECT_DOUBLE_EQ(screen.filterButtonAlpha, 0.4);
}

// In this question the left button declines and the right one agrees. Both answers are tried on
// the same tile, which is at row 0 each time.
TEST_F(DMScreenTest, HidingAsksAndShowHiddenKeepsTheTileDimmed) {
  auto& screen = openScreen();
  screen.promptVisibilityToggle(0);
  settle();
  EXPECT_TRUE(shows("Would you like to hide this tile (Calculator)?"));
  tapButton(topAlert(), QuorinAlertButton::doubleTextLeft);
  EXPECT_EQ(names().front(), "Calculator");
  screen.promptVisibilityToggle(0);
  settle();
  tapButton(topAlert(), QuorinAlertButton::doubleTextRight);
  EXPECT_EQ(names().front(), "Compendium Cards");
  EXPECT_EQ(screen.uvlOptions.size(), kBuiltInTiles - 1);

  // The first flag of the second group turns on showing hidden tiles. Calculator returns to its
  // sorted place instead of going to the end.
  filter({{true, false}, {true, false}, std::vector<bool>(9, true)});
  ASSERT_EQ(names().front(), "Calculator");
  auto* cell = dynamic_cast<NDMReferenceCell*>(screen.collectionView->cellForItem({0, 0}));
  ASSERT_NE(cell, nullptr);
  // The dimming is on the cell's backer view, which is why the cell has to be cast to its own type
  // first.
  EXPECT_DOUBLE_EQ(cell->backer->alpha(), 0.4);
  screen.promptVisibilityToggle(0);
  settle();
  EXPECT_TRUE(shows("Would you like to show this tile (Calculator)?"));
}

// Drives a real drag through touch input rather than calling moveItemAt, then checks the order
// after a reopened store and after the content check.
TEST_F(DMScreenTest, ADraggedOrderIsSavedAndSurvivesRestartAndTopUp) {
  auto& screen = openScreen();
  // A long press of a quarter second picks the fifth tile up; dropping it on the first moves it.
  auto* fifth = screen.collectionView->cellForItem({0, 4});
  auto* first = screen.collectionView->cellForItem({0, 0});
  ASSERT_TRUE(fifth != nullptr && first != nullptr);
  // Both centres are read before the press, so tiles that shift during the drag cannot change
  // where it ends.
  const auto from = fifth->frame().center();
  const auto to = first->frame().center();
  platform::ui::input::press(*screen.collectionView, from);
  // 0.3 seconds is just over the quarter second needed to pick a tile up. The short advances after
  // each move let the grid handle that step before the next.
  time().advance(0.3);
  platform::ui::input::moveTo(*screen.collectionView, {(from.x + to.x) / 2, (from.y + to.y) / 2});
  time().advance(0.05);
  platform::ui::input::moveTo(*screen.collectionView, to);
  time().advance(0.05);
  platform::ui::input::release(*screen.collectionView, to);
  settle();
  const std::vector<std::string> dragged = names();
  ASSERT_EQ(dragged.front(), "Monster Cards");
  EXPECT_TRUE(screen.currentScreen().didMove());
  // The drop renumbers the whole list, not only the moved tile, so the positions run from 0
  // without gaps or duplicates.
  for (std::size_t index = 0; index < screen.uvlOptions.size(); ++index)
    EXPECT_EQ(screen.uvlOptions[index].option->screenOption->order(), static_cast<std::int64_t>(index));

  screen_.reset();
  // Reopening the store stands for a restart. The test calls no save itself, so the order can only
  // come back if the drop stored it.
  store_.reopen();
  openScreen();
  EXPECT_EQ(names(), dragged);
  (void)hasAllContentBeenCreatedFor(*getMainScreen());
  // The content check has just run on the main screen. It must neither add tiles nor sort the
  // dragged order away.
  openScreen();
  EXPECT_EQ(names(), dragged);
}

TEST_F(DMScreenTest, FoldersAreMadeFromTheNameAndColourPrompts) {
  auto& screen = openScreen();
  screen.addPressed();
  settle();
  // Confirming with no name typed must leave the store without a folder.
  tapButton(topAlert(), QuorinAlertButton::doubleIconRight);
  EXPECT_TRUE(getMainScreen()->folders().empty());

  screen.addPressed();
  settle();
  type("Rules");
  tapButton(topAlert(), QuorinAlertButton::doubleIconRight);
  EXPECT_TRUE(shows("What color would you like to associate with this folder?"));
  // Confirms the colour prompt without choosing a colour. The folder is made only now, after the
  // second prompt, and takes position 0 ahead of the quick links.
  tapButton(topAlert(), QuorinAlertButton::doubleIconRight);
  ASSERT_EQ(getMainScreen()->folders().size(), 1u);
  EXPECT_EQ(names().front(), "Rules");
  EXPECT_EQ(getMainScreen()->folders().front()->order(), 0);
  snapshot("folder");
}

TEST_F(DMScreenTest, ResetGivesAFreshMainScreen) {
  auto& screen = openScreen();
  // Writes to the model directly, past the screen, so the grid learns of it only through
  // reloadOptions: 121 - 1 = 120 tiles.
  ASSERT_TRUE(screen.uvlOptions.front().option->screenOption->setIsHidden(true).ok());
  screen.reloadOptions();
  ASSERT_EQ(screen.uvlOptions.size(), kBuiltInTiles - 1);
  // The main screen is reset at once and then reports it, whereas a campaign's screen asks first.
  // The same controller goes on with the new options.
  screen.resetScreenButtonPressed();
  settle();
  EXPECT_TRUE(shows("You have reset the data for your main screen."));
  EXPECT_EQ(screen.uvlOptions.size(), kBuiltInTiles);
  EXPECT_EQ(names().front(), "Calculator");
}

TEST_F(DMScreenTest, TilesOpenTheirContent) {
  auto& screen = openScreen();
  // Looks the row up in the current list on each call. A name that is not there gives the list's
  // size, one past the last row.
  const auto row = [&screen](const std::string& name) {
    const auto& entries = screen.uvlOptions;
    const auto found =
        std::ranges::find_if(entries, [&name](const UVLDMScreenObject& e) { return e.name() == name; });
    return static_cast<std::int64_t>(found - entries.begin());
  };
  screen.collectionView->scrollToItem({0, row("Underdark Encounters")},
                                      platform::ui::CollectionView::ScrollPosition::centeredVertically,
                                      false);
  settle();
  screen.didSelectItemAt(*screen.collectionView, {0, row("Underdark Encounters")});
  settle();
  EXPECT_NE(findVisible<DMScreenEncounterTableAlert>(), nullptr);
  snapshot("encounter table");
  // Closes the first alert, so that the next search for a visible alert concerns only the tile
  // opened after it.
  findVisible<DMScreenEncounterTableAlert>()->didTappedOnBackgroundView();
  settle();

  screen.didSelectItemAt(*screen.collectionView, {0, row("Falling")});
  settle();
  EXPECT_NE(findVisible<NDMScreenInfoTableAlert>(), nullptr);
}

// Each row gives a tile, how many tables its alert holds, the spacing between them and whether it
// can be rolled. Falling is text only, hence 0 tables.
TEST_F(DMScreenTest, BuiltInTilesOpenTheirAlertsWithoutAnEditButton) {
  openWindow(platform::ui::testing::ScreenSize::tablet);
  auto& screen = openScreen();
  const struct {
    std::string name;
    std::size_t tables;
    double padding;
    bool rolls;
  } tableCases[] = {
      {"Falling", 0, quorin::VLTableAlertView::kItemSpacing, false},
      {"Wizard Class Table", 2, 48, false},
      {"Fighter Class Table", 1, quorin::VLTableAlertView::kItemSpacing, false},
      {"Something Happens!", 1, quorin::VLTableAlertView::kItemSpacing, true},
  };
  for (const auto& [name, tables, padding, rolls] : tableCases) {
    // Made anew in each round, so a class table line from one tile cannot satisfy the check for
    // the next.
    platform::foundation::LogCapture log;
    screen.open(entryNamed(name), nullptr);
    settle();
    auto* alert = findVisible<NDMScreenInfoTableAlert>();
    ASSERT_NE(alert, nullptr) << name;
    EXPECT_EQ(log.contains("class table"), name.ends_with("Class Table")) << name;
    EXPECT_EQ(tablesIn(*alert), tables) << name;
    // Spacing is compared only where there are tables to separate, so of these rows only the
    // wizard's 48 is tested.
    if (tables > 1) {
      EXPECT_DOUBLE_EQ(alert->view->stack->spacing(), padding) << name;
    }
    EXPECT_TRUE(alert->view->editButton->isHidden()) << name;
    EXPECT_EQ(alert->view->rollButton->isHidden(), !rolls) << name;
    if (name == "Wizard Class Table") snapshot("class table");
    alert->dismiss(false);
    settle();
  }

  screen.open(entryNamed("Conditions"), nullptr);
  settle();
  auto* glossary = findVisible<NDMScreenDropdownViewAlert>();
  ASSERT_NE(glossary, nullptr);
  EXPECT_TRUE(glossary->view->editButton->isHidden());
  // Titles and contents are parallel lists matched by index, so their lengths must agree.
  EXPECT_EQ(glossary->view->titles.size(), glossary->view->content.size());
  EXPECT_EQ(glossary->view->titles.front(), "Ablaze");
  EXPECT_TRUE(shows("Conditions"));
  snapshot("glossary");
  tap(*glossary->view->cancelButton);
  settle();
  EXPECT_EQ(findVisible<NDMScreenDropdownViewAlert>(), nullptr);
}

// Opens tiles built by hand, which never enter the grid. The list in creators_ grows by one with
// each creator reached: 1 for the edited text, 2 for the new roll table, 3 for the edited group.
TEST_F(DMScreenTest, UserTilesOpenWhatTheyHoldAndEditInTheirCreator) {
  openWindow(platform::ui::testing::ScreenSize::tablet);
  auto& screen = openScreen();
  auto* text = store_.context().insert<CDMSSimpleText>();
  ASSERT_TRUE(text->setName("House Rules").ok());
  ASSERT_TRUE(text->setContent("Potions are a bonus action.").ok());
  UVLDMScreenOption textTile{.isCustom = true};
  textTile.customSimpleText = text;
  screen.open(UVLDMScreenObject{false, textTile, nullptr}, nullptr);
  settle();
  auto* alert = findVisible<NDMScreenInfoTableAlert>();
  ASSERT_NE(alert, nullptr);
  EXPECT_TRUE(shows("Potions are a bonus action."));
  ASSERT_FALSE(alert->view->editButton->isHidden());
  snapshot("user text");
  tap(*alert->view->editButton);
  settle();
  // Edit has to close the alert as well as open the creator.
  EXPECT_EQ(findVisible<NDMScreenInfoTableAlert>(), nullptr);
  ASSERT_EQ(creators_.size(), 1u);
  EXPECT_EQ(creators_.back().first, "createSimpleTextVC");
  ASSERT_NE(creators_.back().second, nullptr);
  EXPECT_EQ(creators_.back().second->name(), "House Rules");

  // A new tile from the create menu starts its creator without the tile edited before.
  screen.addNewTilePressed();
  settle();
  tap("🎲 Roll Table");
  settle();
  ASSERT_EQ(creators_.size(), 2u);
  EXPECT_EQ(creators_.back().first, "createRollTableVC");
  // The screen had just passed on House Rules, so a null record proves that the edited tile was
  // not kept for the next creator.
  EXPECT_EQ(creators_.back().second, nullptr);

  auto* group = store_.context().insert<CDMSCompendiumGroup>();
  ASSERT_TRUE(group->setName("Villains").ok());
  UVLDMScreenOption groupTile{.isCustom = true};
  groupTile.customCompendiumGroup = group;
  screen.open(UVLDMScreenObject{false, groupTile, nullptr}, nullptr);
  settle();
  EXPECT_TRUE(shows("Villains (0)"));
  tap("Edit");
  settle();
  ASSERT_EQ(creators_.size(), 3u);
  EXPECT_EQ(creators_.back().first, "createCompendiumGroupVC");

  // A picture tile without its picture, and a built-in tile asked to edit, open nothing.
  auto* picture = store_.context().insert<CDMSScrollableImage>();
  UVLDMScreenOption pictureTile{.isCustom = true};
  pictureTile.customScrollableImage = picture;
  screen.open(UVLDMScreenObject{false, pictureTile, nullptr}, nullptr);
  screen.edit(entryNamed("Falling"));
  settle();
  // Still 3: neither of the last two calls reached a creator.
  EXPECT_EQ(creators_.size(), 3u);
}

// An item matches on its name together with its home-made flag. The same tile is opened twice,
// before and after a home-made Fireball exists, and the count goes from 0 to 1.
TEST_F(DMScreenTest, ACompendiumGroupTileListsOnlyTheBuiltInOrHomeMadeItemsItNames) {
  openWindow(platform::ui::testing::ScreenSize::tablet);
  auto& screen = openScreen();
  auto* group = store_.context().insert<CDMSCompendiumGroup>();
  ASSERT_TRUE(group->setName("Blasts").ok());
  auto* item = store_.context().insert<CDMSCompendiumGroupItem>();
  ASSERT_TRUE(item->setName("Fireball").ok());
  ASSERT_TRUE(item->setType("spell").ok());
  ASSERT_TRUE(item->setIsCustom(true).ok());
  ASSERT_TRUE(item->setGroup(group).ok());
  UVLDMScreenOption groupTile{.isCustom = true};
  groupTile.customCompendiumGroup = group;

  // The built-in spell of that name is not the home-made one the item names.
  screen.open(UVLDMScreenObject{false, groupTile, nullptr}, nullptr);
  settle();
  EXPECT_TRUE(shows("Blasts (0)"));
  auto* list = findVisible<VLSearchUVLObjectAlert>();
  ASSERT_NE(list, nullptr);
  list->cleanDismiss();
  settle();

  auto* spell = store_.context().insert<CustomPSpell>();
  ASSERT_TRUE(spell->setName("Fireball").ok());
  ASSERT_TRUE(CoreDataStack::saveContext());
  // The tile and its group are unchanged since the first opening, so the new count shows that the
  // items are looked up each time the tile opens.
  screen.open(UVLDMScreenObject{false, groupTile, nullptr}, nullptr);
  settle();
  EXPECT_TRUE(shows("Blasts (1)"));
}

// Makes a reload fail and then succeed. The failed one must leave the grid as it was and show the
// message; the next one must take the message away.
TEST_F(DMScreenTest, AScreenThatCannotBeReadAgainKeepsItsTilesAndSaysSoWithoutASecondScreen) {
  auto& screen = openScreen();
  const std::size_t tiles = screen.uvlOptions.size();
  ASSERT_GT(tiles, 0u);
  EXPECT_FALSE(shows(DMScreenMainCollectionVC::kReadFailureText));
  // An unsaved change must be written before the store can be read, and the file is locked.
  auto* text = store_.context().insert<CDMSSimpleText>();
  ASSERT_TRUE(text->setName("House Rules").ok());
  {
    // The lock lasts only to the end of this block, so the reload after it can write and read
    // again.
    testing::WriteLock lock(store_.path());
    ASSERT_TRUE(lock.isHeld());
    platform::foundation::LogCapture console;
    screen.reloadOptions();
    settle();
    EXPECT_TRUE(shows(DMScreenMainCollectionVC::kReadFailureText));
    EXPECT_EQ(screen.uvlOptions.size(), tiles);
    // The grid's own count is checked beside uvlOptions, since the two must agree for rows to map
    // to entries.
    EXPECT_EQ(screen.collectionView->numberOfItemsInSection(0), static_cast<std::int64_t>(tiles));
  }
  screen.reloadOptions();
  settle();
  EXPECT_FALSE(shows(DMScreenMainCollectionVC::kReadFailureText));
  EXPECT_EQ(screen.uvlOptions.size(), tiles);
  ASSERT_TRUE(CoreDataStack::saveContext());
  // A failed read must not be taken for a store with no screen, which would lead to creating
  // another one.
  EXPECT_EQ(getAllScreens().size(), 1u);
}

TEST_F(DMScreenTest, ResettingACampaignScreenAsksThenCopiesTheMainScreenAgain) {
  auto* campaign = store_.context().insert<Campaign>();
  // Opened before the main screen ever was, the campaign still gets every built-in tile.
  auto& screen = openScreen(campaign);
  ASSERT_EQ(screen.uvlOptions.size(), kBuiltInTiles);
  ASSERT_TRUE(screen.uvlOptions.front().option->screenOption->setIsHidden(true).ok());
  screen.reloadOptions();
  ASSERT_EQ(screen.uvlOptions.size(), kBuiltInTiles - 1);
  screen.resetScreenButtonPressed();
  settle();
  // The left button declines, so the hidden tile stays hidden and the count remains 120.
  tapButton(topAlert(), QuorinAlertButton::doubleTextLeft);
  EXPECT_EQ(screen.uvlOptions.size(), kBuiltInTiles - 1);
  screen.resetScreenButtonPressed();
  settle();
  tapButton(topAlert(), QuorinAlertButton::doubleTextRight);
  EXPECT_EQ(screen.uvlOptions.size(), kBuiltInTiles);
  // Counts the stored options, not the shown ones. Exactly 121 means the old copy was replaced;
  // keeping it beside the new one would give 242.
  EXPECT_EQ(getScreen(*campaign)->options().size(), kBuiltInTiles);
  // The main screen is left as it was.
  EXPECT_EQ(getMainScreen()->options().size(), kBuiltInTiles);
}

// Selecting a card tile records which compendium list to show. The calculator is also a quick link
// but has no list, so it must leave the earlier choice, monsters, untouched.
TEST_F(DMScreenTest, QuickLinksChooseTheirListAndTheCalculatorOpens) {
  auto& screen = openScreen();
  screen.didSelectItemAt(*screen.collectionView, {0, 4});
  settle();
  EXPECT_EQ(names()[4], "Monster Cards");
  EXPECT_EQ(screen.targetCompendiumType, DnDCompendiumTypes::monsters);
  screen.didSelectItemAt(*screen.collectionView, {0, 0});
  settle();
  auto* calculator = dynamic_cast<RecordingCalculator*>(navigation_->topViewController());
  ASSERT_NE(calculator, nullptr);
  EXPECT_EQ(calculator->conductor, DnDLocation::screen);
  EXPECT_EQ(screen.targetCompendiumType, DnDCompendiumTypes::monsters);
}

TEST_F(DMScreenTest, TheKeyboardRaisesTheGridsBottomEdge) {
  auto& screen = openScreen();
  auto& center = platform::foundation::NotificationCenter::defaultCenter();
  // The posted keyboard frame is 300 high, and the constraint's constant becomes -300, since a
  // negative value moves the bottom edge up. Hiding the keyboard sets it back to 0.
  center.post(platform::ui::KeyboardNotifications::willShowNotification, nullptr,
              {{"frameEnd", {{"x", 0}, {"y", 500}, {"width", 390}, {"height", 300}}}});
  EXPECT_DOUBLE_EQ(screen.tilesBottomConstraint->constant(), -300);
  center.post(platform::ui::KeyboardNotifications::willHideNotification);
  EXPECT_DOUBLE_EQ(screen.tilesBottomConstraint->constant(), 0);
}

} // namespace
} // namespace velmora
