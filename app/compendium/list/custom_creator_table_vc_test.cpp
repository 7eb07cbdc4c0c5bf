// The compendium list in its navigation controller over a fresh store holding every built-in item
// and a few of the user's own: what the game master sees, taps, types and swipes, and what is
// stored. The creators are not built yet, so the list's storyboard here knows none of their
// segues, and performing one only logs it.

#include "app/compendium/list/custom_creator_table_vc.h"

#include "alert/quorin_alert.h"
#include "alert/quorin_alert_button_list_view.h"
#include "app/compendium/compendium_scenes.h"
#include "app/compendium/compendium_storyboard.h"
#include "app/compendium/list/creation_menu.h"
#include "app/compendium/list/search_cell_setup.h"
#include "app/compendium/list/search_rows_measured_ahead.h"
#include "app/content-file/export/dnd_importer.h"
#include "app/content-file/records/dnd_import_batch.h"
#include "app/services/filters/filter_option_lists.h"
#include "app/store/core_data_stack.h"
#include "app/store/testing/scoped_store.h"
#include "app/store/testing/write_lock.h"
#include "app/ui/card_actions/content_card_actions.h"
#include "app/ui/cards/content_card_presenter.h"
#include "app/ui/content_alerts/vl_search_source_book_alert.h"
#include "app/ui/content_alerts/vl_search_uvl_object_alert.h"
#include "app/ui/creator/vl_search_tag_alert.h"
#include "app/ui/dnd_segue.h"
#include "app/ui/store_failure_alert.h"
#include "app/universal/effects/vlse_equipment_proficiency.h"
#include "app/universal/features/testing/stored_features.h"
#include "app/universal/object/compendium_folders.h"
#include "app/universal/object/content_lists.h"
#include "app/universal/object/ranked_search.h"
#include "app/universal/object/testing/object_kind_fixtures.h"
#include "app/universal/object/uvl_object.h"
#include "app/universal/object/uvl_object_export.h"
#include "app/universal/settings/settings_key.h"
#include "app/universal/stored/stored_source.h"
#include "app/writers/class_writer.h"
#include "framework/kit/quorin_buttons.h"
#include "framework/models/vl_source.h"
#include "framework/ui/cards/card_parts_ahead.h"
#include "framework/ui/cards/quorin_card_alert.h"
#include "framework/ui/cards/quorin_card_alert_view.h"
#include "framework/ui/quorin_exp_search_cell.h"
#include "framework/ui/quorin_search_cell.h"
#include "framework/ui/vl_search_alert.h"
#include "platform/foundation/log.h"
#include "platform/foundation/text.h"
#include "platform/services/beside_turns.h"
#include "platform/services/main_queue.h"
#include "platform/services/pasteboard.h"
#include "platform/services/testing/scripted_file_dialogs.h"
#include "platform/store/fetch_request.h"
#include "platform/ui/animator.h"
#include "platform/ui/bundle.h"
#include "platform/ui/fade_picture_memory.h"
#include "platform/ui/font_library.h"
#include "platform/ui/keyboard_notifications.h"
#include "platform/ui/line_break_cache.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/shadow_cache.h"
#include "platform/ui/storyboard.h"
#include "platform/ui/subview_search.h"
#include "platform/ui/swipe_action.h"
#include "platform/ui/test_clock_room.h"
#include "platform/ui/testing/desktop_program.h"
#include "platform/ui/testing/outside_work.h"
#include "platform/ui/testing/rendered_glyphs.h"
#include "platform/ui/testing/screen_test_fixture.h"
#include "platform/ui/testing/typing.h"
#include "platform/ui/testing/view_finder.h"

#include <QKeySequence>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <iterator>
#include <limits>
#include <memory>
#include <numeric>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace velmora {
namespace {

using Mode = CustomCreatorTableVC::DisplayMode;

class CompendiumListTest : public platform::ui::testing::ScreenTest {
protected:
  CompendiumListTest()
      : storyboard_(platform::ui::Bundle::registerBundle("test.compendium")
                        .addStoryboard(std::make_unique<platform::ui::Storyboard>("Main"))) {
    addCompendiumScenes(storyboard_);
  }

  CustomCreatorTableVC& openList() {
    showList();
    settle();
    return *list_;
  }

  /// The list opened, then the pause a user takes before their first gesture: the event loop's
  /// idle turns, where the list readies what a first letter shows.
  CustomCreatorTableVC& openListAndPause() {
    openList();
    EXPECT_TRUE(platform::services::MainQueue::main().runIdleTasks());
    // The search texts' worker ends within the pause too; what waited for it then has its turns.
    (void)list_->searchTextsReadyAt();
    EXPECT_TRUE(platform::services::MainQueue::main().runIdleTasks());
    return *list_;
  }

  /// The title of the guide's row that creates the kind created last.
  static std::string createLastTitle() {
    const std::optional<CreationChoice> last = lastCreationKind();
    return "CREATE " +
           (last ? platform::foundation::uppercased(last->variant.value_or(last->kind.proper())) : "NONE");
  }

  /// The list shown and laid out, before its load's delay has passed.
  CustomCreatorTableVC& showList() {
    list_ = storyboard_.instantiate(scene::creator);
    navigation_ = std::make_shared<platform::ui::NavigationController>(list_);
    window().setRootViewController(navigation_);
    runUntilIdle();
    window().layoutIfNeeded();
    return *list_;
  }

  /// The list pushed over another screen, as the home screen's menu opens it: it slides in.
  CustomCreatorTableVC& pushList() {
    list_ = storyboard_.instantiate(scene::creator);
    navigation_ = std::make_shared<platform::ui::NavigationController>(
        std::make_shared<platform::ui::ViewController>());
    window().setRootViewController(navigation_);
    settle();
    navigation_->pushViewController(list_, true);
    runUntilIdle();
    return *list_;
  }

  /// The list pushed after a launch, the rows its gathering takes read ahead anew.
  CustomCreatorTableVC& pushListAfterALaunch() {
    store_.reopen();
    CustomCreatorTableVC& list = pushList();
    store_.context().awaitReadAhead();
    return list;
  }

  /// The list's frames stepped until its rows arrive (a second at most): how many rows read ahead it
  /// fetched in each frame while it slid in.
  std::vector<std::uint64_t> readAheadFetchesInEachFrameOfTheSlide(const CustomCreatorTableVC& list) {
    std::vector<std::uint64_t> fetches;
    for (int frame = 0; frame < 60 && list.allObjects.empty(); ++frame) {
      const std::uint64_t before = store_.context().readAheadFetchCount();
      settle(kFrame);
      if (list.appearanceState() == platform::ui::ViewController::AppearanceState::appearing)
        fetches.push_back(store_.context().readAheadFetchCount() - before);
    }
    return fetches;
  }

  /// Types `term` a key a frame into the focused search field, each key's rows checked against a
  /// search of the whole list on view.
  void typeCheckingEachKey(const std::string& term) {
    for (const char key : term) {
      type(std::string(1, key));
      const std::string typed = list_->searchBar->text();
      SCOPED_TRACE("typed '" + typed + "'");
      const UVLObjectList expected = rankedSearch(typed, list_->objects);
      ASSERT_FALSE(expected.empty());
      EXPECT_TRUE(list_->filteredObjects.list() == expected);
      EXPECT_EQ(list_->tableView->numberOfRowsInSection(0), std::ssize(expected));
      settle(kFrame);
      window().layoutIfNeeded();
      const auto* first = dynamic_cast<quorin::QuorinSearchAlertCell*>(
          list_->tableView->cellForRow({.section = 0, .row = 0}));
      ASSERT_NE(first, nullptr);
      EXPECT_EQ(first->title->text(), expected.front()->name());
    }
  }

  static constexpr double kFrame = 1.0 / 60;

  CustomPSpell* storeSpell(const std::string& name) {
    auto* spell = store_.context().insert<CustomPSpell>();
    EXPECT_TRUE(spell->setName(name).ok());
    EXPECT_TRUE(CoreDataStack::saveContext());
    return spell;
  }

  /// A home-made feat from playtest material, without special effects.
  CustomPFeature* storePlaytestFeat(const std::string& name) {
    CustomPFeature* feat = testing::insertFeature(name, "feat");
    EXPECT_TRUE(feat->setSource(createCDSource(quorin::VLSource(std::nullopt, std::nullopt, std::nullopt,
                                                                std::nullopt,
                                                                quorin::DnDSourceType::unearthedArcana)))
                    .ok());
    EXPECT_TRUE(CoreDataStack::saveContext());
    return feat;
  }

  CDMSRollTable* storeRollTable(const std::string& name) {
    auto* table = store_.context().insert<CDMSRollTable>();
    EXPECT_TRUE(table->setName(name).ok());
    EXPECT_TRUE(CoreDataStack::saveContext());
    return table;
  }

  /// The batch in the one file of `folder`, where the user shared it; none when there is not one.
  static std::optional<DnDImportBatch> sharedBatchIn(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> copies;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
      copies.push_back(entry.path());
    if (copies.size() != 1) return std::nullopt;
    std::ifstream in(copies.front(), std::ios::binary);
    return DnDImporter::parseBatch(std::string(std::istreambuf_iterator<char>(in), {})).record;
  }

  /// A spell, a stand-alone feature, a feat and a class with a feature of its own, all stored.
  void storeACreationOfEachKindOfTheWholeCompendium() {
    storeSpell("Quiet Bolt");
    EXPECT_NE(testing::insertFeature("Salt Blessing", "leveledFeature", 3), nullptr);
    EXPECT_NE(testing::insertFeature("Tidecaller", "feat"), nullptr);
    auto* warden = store_.context().insert<CustomPClass>();
    ASSERT_TRUE(warden->setName(std::string("Tidewarden")).ok());
    ASSERT_TRUE(warden->addToFeatures(testing::insertFeature("Tide Sense", "leveledFeature", 1)).ok());
    ASSERT_TRUE(CoreDataStack::saveContext());
  }

  /// The file shared into `folder` carries the four: the class's own feature goes with its class.
  static void expectEachKindOfTheWholeCompendiumSharedIn(const std::filesystem::path& folder) {
    const std::optional<DnDImportBatch> shared = sharedBatchIn(folder);
    ASSERT_TRUE(shared);
    std::vector<std::string> feats;
    for (const DnDImportCustomFeature& feat : shared->feats)
      feats.push_back(feat.name);
    std::ranges::sort(feats);
    EXPECT_EQ(feats, (std::vector<std::string>{"Salt Blessing", "Tidecaller"}));
    ASSERT_EQ(shared->classes.size(), 1U);
    EXPECT_EQ(shared->classes.front().name, "Tidewarden");
    ASSERT_EQ(shared->spells.size(), 1U);
    EXPECT_EQ(shared->spells.front().name, "Quiet Bolt");
  }

  UVLObjectPtr findObject(const std::string& name) {
    for (const UVLObjectPtr& object : list_->allObjects)
      if (object->name() == name) return object;
    ADD_FAILURE() << "no " << name;
    return nullptr;
  }

  std::vector<std::string> rowTitles() {
    std::vector<std::string> titles;
    auto& table = *list_->tableView;
    // The first rows are enough: the whole compendium would take long to scroll through.
    const std::int64_t rows = std::min<std::int64_t>(table.numberOfRowsInSection(0), 10);
    for (std::int64_t row = 0; row < rows; ++row) {
      table.scrollToRow({.section = 0, .row = row}, platform::ui::TableView::ScrollPosition::none, false);
      settle(0.1);
      auto* cell = table.cellForRow({.section = 0, .row = row});
      auto* tile = dynamic_cast<quorin::QuorinSearchAlertCell*>(cell);
      titles.push_back(tile != nullptr ? tile->title->text() : "(other)");
    }
    return titles;
  }

  /// The shown row titled `title` among the first rows; null when none is.
  platform::ui::TableViewCell* rowTitled(const std::string& title) {
    const std::vector<std::string> titles = rowTitles();
    const auto found = std::ranges::find(titles, title);
    if (found == titles.end()) return nullptr;
    return list_->tableView->cellForRow({.section = 0, .row = found - titles.begin()});
  }

  /// The list searched for "Dwarf" once the launch's card parts are made ahead (their turns and
  /// idle turns run) and drawn as the finger finds it; gives the "Dwarf" row.
  platform::ui::TableViewCell* dwarfRowOnceCardPartsAreAhead() {
    openList();
    search("Dwarf");
    quorin::setUpCardPartsAhead({}, 1);
    EXPECT_TRUE(platform::services::MainQueue::main().runUntilIdle());
    EXPECT_TRUE(platform::services::MainQueue::main().runIdleTasks());
    (void)window().rootViewController()->view()->renderedImage();
    return rowTitled("Dwarf");
  }

  /// Types `term` into the search bar in place of what it held, as the game master does.
  void search(const std::string& term) {
    tap(*list_->searchBar->searchTextField());
    ASSERT_TRUE(platform::ui::input::press(QKeySequence::SelectAll));
    if (term.empty()) {
      ASSERT_TRUE(platform::ui::input::deleteBackward());
    } else {
      type(term);
    }
    settle();
    ASSERT_EQ(list_->searchBar->text(), term);
  }

  /// Taps the folders button, which switches between the folders and the guide.
  void showFolders() {
    tap(*list_->foldersButton);
    settle();
  }

  /// Taps row `row` of the list, scrolled to it first.
  void tapRow(std::int64_t row) {
    auto& table = *list_->tableView;
    table.scrollToRow({.section = 0, .row = row}, platform::ui::TableView::ScrollPosition::none, false);
    settle(0.1);
    platform::ui::TableViewCell* cell = table.cellForRow({.section = 0, .row = row});
    ASSERT_NE(cell, nullptr) << "row " << row;
    tap(*cell);
    settle();
  }

  /// Picks `kind` ("Spells", "Features/Feats", ...) in the list's kind picker.
  void pickKind(const std::string& kind) {
    tap(*list_->compendiumTypeButton);
    settle();
    tap(kind);
    settle();
  }

  /// Taps the connections button of the card on screen, the card of `name`: the list it opens
  /// takes the clicks at its middle, in front of the card.
  void tapConnectionsOfTheCard(const std::string& name) {
    auto* card = findVisible<quorin::QuorinCardAlert>();
    ASSERT_NE(card, nullptr);
    platform::ui::Button* connections = nullptr;
    for (const auto& row : {card->view->vertAction, card->view->horz()->primaryButtons()})
      for (platform::ui::Button* button : row)
        if (connections == nullptr && platform::ui::input::isOnScreen(*button)) connections = button;
    ASSERT_NE(connections, nullptr);
    tap(*connections);
    settle();
    auto* list = findVisible<VLSearchUVLObjectAlert>();
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(shows(name + " Connections"));
    platform::ui::View& root = *window().rootViewController()->view();
    const platform::graphics::Rect body = list->view->convertRect(list->view->bounds(), &root);
    platform::ui::View* reached = root.hitTest({body.midX(), body.midY()});
    EXPECT_TRUE(reached != nullptr && reached->isDescendantOf(list)) << "the card is in front of its list";
  }

  /// The rows of the last alert's button list, those below its fold too.
  std::vector<std::string> menuRows() {
    const auto alerts =
        platform::ui::subviewsOf<quorin_alert::QuorinAlert>(*window().rootViewController()->view());
    auto* list = alerts.empty()
                     ? nullptr
                     : platform::ui::findSubview<quorin_alert::QuorinAlertButtonListView>(*alerts.back());
    return list != nullptr ? list->stringContent : std::vector<std::string>{};
  }

  /// The compendium sheet's answer as it is closed with only `kind` chosen (every kind without
  /// one), every letter and origin, A to Z.
  static std::vector<std::vector<bool>> compendiumSheetAnswer(std::optional<UVLType> kind) {
    const std::vector<UVLType>& kinds = filterCompendiumTypes();
    std::vector<bool> chosen(kinds.size(), !kind.has_value());
    if (kind) chosen[static_cast<std::size_t>(std::ranges::find(kinds, *kind) - kinds.begin())] = true;
    return {{true, false}, std::vector<bool>(36, true), chosen, {true, true, true, true}};
  }

  /// The filter sheet the list presented; none when it presented nothing.
  quorin::VLFilterAlert* shownSheet() {
    return dynamic_cast<quorin::VLFilterAlert*>(list_->navigationController()->presentedViewController());
  }

  std::vector<std::string> swipeTitles(std::int64_t row) {
    std::vector<std::string> titles;
    if (auto configuration = list_->swipeConfiguration({.section = 0, .row = row}))
      for (const auto& action : configuration->actions)
        titles.push_back(action->title());
    return titles;
  }

  void swipe(std::int64_t row, const std::string& title) {
    auto configuration = list_->swipeConfiguration({.section = 0, .row = row});
    ASSERT_TRUE(configuration.has_value());
    for (const auto& action : configuration->actions)
      if (action->title() == title) action->perform(*list_->tableView, [](bool) {});
    settle();
  }

  testing::ScopedStore store_;
  std::size_t storedSpellCount() {
    auto spells = store_.context().fetch<CustomPSpell>(platform::store::FetchRequest("CustomPSpell"));
    return spells ? spells->size() : 0;
  }

  std::shared_ptr<CustomCreatorTableVC> list_;

private:
  // The list's parts beside the user are sized by the time they use: here each reading of it is a
  // millisecond on, so that they are sized alike on every machine, however busy.
  platform::services::SteppingClock workClock_{0.001};
  platform::ui::Storyboard& storyboard_;
  std::shared_ptr<platform::ui::NavigationController> navigation_;
};

TEST_F(CompendiumListTest, AFreshListShowsTheEightGuideRowsAndTheKindCreatedLast) {
  CustomCreatorTableVC& list = openList();
  EXPECT_EQ(list.displayMode(), Mode::guide);
  EXPECT_FALSE(list.allObjects.empty());
  EXPECT_EQ(rowTitles(), (std::vector<std::string>{"SEARCH", "FILTER", "ADVANCED FILTERS", "IMPORT", "EXPORT",
                                                   "CREATE", "CREATE NONE", "ADVANCED"}));
  EXPECT_TRUE(shows("Press here if you would like to use the CREATE NONE module."));
  snapshot("guide");

  saveStringSetting("Race", SettingsKey(SettingsKey::CCDLastCreationType).key());
  list.tableView->reloadData();
  settle();
  EXPECT_EQ(rowTitles()[6], "CREATE RACE");
}

// The guide rows the list slides in with draw no glyph of their own once the guide's glyphs were
// drawn ahead on idle turns: their emoji are pictures Qt keeps per colour, drawn in the rows' own.
TEST_F(CompendiumListTest, TheGuideRowsDrawNoGlyphOnceTheGuidesGlyphsWereDrawnAhead) {
  CustomCreatorTableVC::drawGuideGlyphsAhead(1);
  ASSERT_TRUE(platform::services::MainQueue::main().runIdleTasks());
  quorin::QuorinExpSearchCell cell;
  cell.setFrame({0, 0, 390, CustomCreatorTableVC::kRowHeight});
  cell.title->setText("SEARCH");
  cell.subtitle->setText(
      "Press here if you would like to use the SEARCH BAR to find content in your compendium.");
  cell.bubble->setTitle("🔍");
  cell.bubble->titleLabel()->setFont(platform::ui::FontLibrary::font("Montserrat-Bold", 20));
  cell.layoutIfNeeded();
  const std::size_t before = platform::ui::testing::renderedGlyphs();
  (void)cell.renderedImage();
  EXPECT_EQ(platform::ui::testing::renderedGlyphs(), before);
}

// The race card's connections button, tapped on the card a row of the list opened: the list it
// opens takes the clicks at its middle, in front of the card.
TEST_F(CompendiumListTest, AListOpenedFromACardComesInFrontOfTheCard) {
  const ContentCardActionSets saved = ContentCardActionSets::shared();
  installContentCardActions();
  openList();
  search("Dwarf");
  const std::vector<std::string> titles = rowTitles();
  const auto dwarf = std::ranges::find(titles, "Dwarf");
  ASSERT_NE(dwarf, titles.end());
  tapRow(dwarf - titles.begin());
  tapConnectionsOfTheCard("Dwarf");
  ContentCardActionSets::shared() = saved;
}

// The frame that answers the tap on a row already shows the row's card, as its first step of
// fading in: no frame of a wholly clear card comes first.
TEST_F(CompendiumListTest, TheFrameAfterATapOnARowShowsItsCard) {
  openList();
  search("Dwarf");
  platform::ui::TableViewCell* row = rowTitled("Dwarf");
  ASSERT_NE(row, nullptr);
  tap(*row);
  auto* card = platform::ui::findSubview<quorin::QuorinCardAlert>(*window().rootViewController()->view());
  ASSERT_NE(card, nullptr);
  double shown = 1;
  for (const platform::ui::View* view = card->view; view != nullptr; view = view->superview())
    shown *= view->presentedAlpha();
  EXPECT_GT(shown, 0);
  settle();
  EXPECT_EQ(card->view->presentedAlpha(), 1);
}

// The launch makes the shadows a card's views cast ahead, on idle turns: the card a tap on a row
// opens blurs none of them as it first shows, and looks as it does with its shadows made anew.
TEST_F(CompendiumListTest, TheFirstCardFromTheListFindsItsShadowsMadeAhead) {
  platform::ui::TableViewCell* row = dwarfRowOnceCardPartsAreAhead();
  ASSERT_NE(row, nullptr);
  platform::ui::View& screen = *window().rootViewController()->view();
  platform::ui::ShadowCache& shadows = platform::ui::ShadowCache::shared();
  const std::size_t made = shadows.size();
  tap(*row);
  settle();
  ASSERT_NE(platform::ui::findSubview<quorin::QuorinCardAlert>(screen), nullptr);
  const QImage shown = screen.renderedImage();
  EXPECT_EQ(shadows.size(), made);
  shadows.clear();
  EXPECT_TRUE(screen.renderedImage() == shown);
  (void)quorin::QuorinCardAlert::made(); // the alert made ahead is not left to the tests after this one
}

// The pixels of the picture the first card fades in with are made ready while the list waits for
// the finger, at the card's size: its first frame takes them instead of mapping its own.
TEST_F(CompendiumListTest, TheFirstCardFromTheListFadesInOnPixelsMadeReady) {
  platform::ui::TableViewCell* row = dwarfRowOnceCardPartsAreAhead();
  ASSERT_NE(row, nullptr);
  platform::ui::FadePictureMemory& pictures = platform::ui::FadePictureMemory::shared();
  const std::size_t ready = pictures.readyBytes();
  platform::ui::View& screen = *window().rootViewController()->view();
  tap(*row);
  const auto* card = platform::ui::findSubview<quorin::QuorinCardAlert>(screen);
  ASSERT_NE(card, nullptr);
  (void)screen.renderedImage(); // the frame that answers the tap
  EXPECT_EQ(ready, platform::ui::FadePictureMemory::bytesFor(card->view->size()));
  EXPECT_EQ(pictures.readyBytes(), 0u) << "the card's fade took them";
  settle();
  (void)quorin::QuorinCardAlert::made(); // the alert made ahead is not left to the tests after this one
}

// Once the card from the list has faded in, the pixels of its picture are let go, though the list's
// kind button pulses on beneath it: a window-sized picture stayed mapped as long as the list showed.
TEST_F(CompendiumListTest, ACardShownFromTheListKeepsNoPixelsOfItsFadeOnceIn) {
  platform::ui::TableViewCell* row = dwarfRowOnceCardPartsAreAhead();
  ASSERT_NE(row, nullptr);
  platform::ui::FadePictureMemory& pictures = platform::ui::FadePictureMemory::shared();
  platform::ui::View& screen = *window().rootViewController()->view();
  tap(*row);
  auto* card = platform::ui::findSubview<quorin::QuorinCardAlert>(screen);
  ASSERT_NE(card, nullptr);
  // Its entrance as the screen draws it, a frame at a time.
  for (int frame = 0; frame < 60 && card->view->presentedAlpha() < 1; ++frame) {
    (void)screen.renderedImage();
    settle(kFrame);
  }
  (void)screen.renderedImage();
  ASSERT_EQ(card->view->presentedAlpha(), 1);
  ASSERT_TRUE(platform::ui::Animator::shared().isAnimating(*list_->compendiumTypeButton));
  ASSERT_TRUE(platform::services::MainQueue::main().runIdleTasks()); // the turns between frames
  EXPECT_EQ(pictures.unusedBytes(), 0u);
  (void)quorin::QuorinCardAlert::made(); // the alert made ahead is not left to the tests after this one
}

// A finger quicker than the launch's work when idle: a card opened before the pixels of its picture
// are made ready, or while they are, fades in whole, and the work left after it leaves its picture
// as it drew it.
TEST_F(CompendiumListTest, ACardOpenedBeforeItsPicturesPixelsAreReadyFadesInWhole) {
  const std::vector<std::pair<const char*, bool>> cases{{"before any idle turn", false},
                                                        {"while its pixels are touched", true}};
  platform::services::MainQueue& queue = platform::services::MainQueue::main();
  platform::ui::FadePictureMemory& pictures = platform::ui::FadePictureMemory::shared();
  openList();
  search("Dwarf");
  for (const auto& [name, mapped] : cases) {
    SCOPED_TRACE(name);
    quorin::setUpCardPartsAhead({}, 1);
    ASSERT_TRUE(queue.runUntilIdle());
    while (mapped && pictures.readyBytes() == 0 && queue.runIdleTurn()) {
    }
    ASSERT_EQ(pictures.readyBytes() > 0, mapped);
    platform::ui::View& screen = *window().rootViewController()->view();
    platform::ui::TableViewCell* row = rowTitled("Dwarf");
    ASSERT_NE(row, nullptr);
    (void)screen.renderedImage();
    tap(*row);
    auto* card = platform::ui::findSubview<quorin::QuorinCardAlert>(screen);
    ASSERT_NE(card, nullptr);
    settle(0.15); // partway in, where the card shows plainly; the idle work still waits
    const QImage answer = screen.renderedImage();
    EXPECT_GT(card->view->presentedAlpha(), 0.3);
    ASSERT_TRUE(queue.runIdleTasks());
    EXPECT_TRUE(screen.renderedImage() == answer) << "the picture changed under the card";
    EXPECT_EQ(pictures.readyBytes(), 0u);
    card->dismiss();
    settle();
    (void)quorin::QuorinCardAlert::made();
  }
}

// The same from the batch export picker: the detail button of a home-made race's row opens its
// card, whose connections list comes in front of the card.
TEST_F(CompendiumListTest, AListOpenedFromABatchPickersCardComesInFrontOfTheCard) {
  const ContentCardActionSets saved = ContentCardActionSets::shared();
  installContentCardActions();
  auto* race = store_.context().insert<CustomPRace>();
  ASSERT_TRUE(race->setName(std::string("Stormkin")).ok());
  auto* subrace = store_.context().insert<CustomPSubrace>();
  ASSERT_TRUE(subrace->setName(std::string("Gale Stormkin")).ok());
  ASSERT_TRUE(subrace->setIsCustomRace(true).ok());
  ASSERT_TRUE(race->addToCustomSubraces(subrace).ok());
  ASSERT_TRUE(CoreDataStack::saveContext());
  openList();
  const std::vector<std::string> guide = rowTitles();
  const auto exportRow = std::ranges::find(guide, "EXPORT");
  ASSERT_NE(exportRow, guide.end());
  tapRow(exportRow - guide.begin());
  auto* picker = findVisible<quorin::VLSearchAlert>();
  ASSERT_NE(picker, nullptr);
  const auto stormkin = std::ranges::find(picker->all, "Stormkin");
  ASSERT_NE(stormkin, picker->all.end());
  platform::ui::TableViewCell* row =
      picker->view->table->cellForRow({.section = 0, .row = stormkin - picker->all.begin()});
  ASSERT_TRUE(row != nullptr && row->accessoryView() != nullptr);
  tap(*row->accessoryView());
  settle();
  tapConnectionsOfTheCard("Stormkin");
  ContentCardActionSets::shared() = saved;
}

// The round buttons beside the kind button cut whatever reaches their edge: their icons keep clear.
TEST_F(CompendiumListTest, TheRoundButtonsIconsStayInsideTheirCircles) {
  CustomCreatorTableVC& list = openList();
  for (quorin::QuorinButton* button : {list.foldersButton, list.filterButton, list.exportButton}) {
    const platform::graphics::Rect icon = button->imageView()->frame();
    const platform::graphics::Rect circle = button->bounds();
    ASSERT_GT(circle.width(), 0);
    EXPECT_GE(icon.minX() - circle.minX(), 8);
    EXPECT_GE(circle.maxY() - icon.maxY(), 8);
  }
}

TEST_F(CompendiumListTest, SearchRanksNamesFirstAndShowsOneEmptyRowForNothing) {
  storeSpell("Vexmoor Lance");
  storeSpell("Ahlvexmoor Ward");
  CustomCreatorTableVC& list = openList();
  search("vexmoor");
  EXPECT_EQ(list.displayMode(), Mode::search);
  const std::vector<std::string> titles = rowTitles();
  ASSERT_GE(titles.size(), 2U);
  EXPECT_EQ(titles[0], "Ahlvexmoor Ward"); // equal scores go by name
  EXPECT_EQ(titles[1], "Vexmoor Lance");
  snapshot("search");

  search("qqqqzzzz");
  EXPECT_TRUE(list.searchFoundNothing());
  EXPECT_EQ(list.tableView->numberOfRowsInSection(0), 1);
  EXPECT_FALSE(list.swipeConfiguration({.section = 0, .row = 0}).has_value());
  snapshot("search-empty");

  search("");
  EXPECT_EQ(list.displayMode(), Mode::guide);
}

// Typed key by key, then taken back key by key to nothing: after each key the rows are the objects
// a fresh search of the list gives, in its order, their cells show them, and once the program is
// idle no object is held by the rows of a keystroke before.
TEST_F(CompendiumListTest, EachKeyTypedOrTakenBackShowsWhatAFreshSearchFindsAndLetsTheLastRowsGo) {
  storeSpell("Vexmoor Lance");
  storeSpell("Vexling Ward");
  storeSpell("Brakwater Vow");
  CustomCreatorTableVC& list = openList();
  ASSERT_TRUE(platform::services::MainQueue::main().runIdleTasks());
  std::vector<long> ownersBefore;
  for (const UVLObjectPtr& object : list.objects)
    ownersBefore.push_back(object.use_count());
  tap(*list.searchBar->searchTextField());
  struct Key {
    const char* typed; // null: the last character taken back
    const char* shows;
  };
  const std::vector<Key> keys = {{"v", "v"},       {"e", "ve"},     {"x", "vex"}, {"l", "vexl"},
                                 {nullptr, "vex"}, {nullptr, "ve"}, {"w", "vew"}, {nullptr, "ve"},
                                 {nullptr, "v"},   {nullptr, ""}};
  for (const Key& key : keys) {
    if (key.typed != nullptr) {
      type(key.typed);
    } else {
      ASSERT_TRUE(platform::ui::input::deleteBackward());
    }
    settle(kFrame);
    const std::string typed = list.searchBar->text();
    SCOPED_TRACE("typed '" + typed + "'");
    ASSERT_EQ(typed, key.shows);
    if (typed.empty()) {
      EXPECT_EQ(list.displayMode(), Mode::guide);
    } else {
      EXPECT_TRUE(list.filteredObjects.list() == rankedSearch(typed, list.objects));
      for (const platform::ui::IndexPath& row : list.tableView->indexPathsForVisibleRows()) {
        if (list.searchFoundNothing()) break;
        auto* cell = dynamic_cast<quorin::QuorinSearchCell*>(list.tableView->cellForRow(row));
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->title->text(), list.filteredObjects[static_cast<std::size_t>(row.row)]->name());
      }
    }
    ASSERT_TRUE(platform::services::MainQueue::main().runIdleTasks());
    const std::set<const UVLObject*> shown = [&] {
      std::set<const UVLObject*> objects;
      for (const UVLObjectPtr& object : list.filteredObjects.list())
        objects.insert(object.get());
      return objects;
    }();
    for (std::size_t index = 0; index < list.objects.size(); ++index)
      EXPECT_EQ(list.objects[index].use_count(),
                ownersBefore[index] + (shown.contains(list.objects[index].get()) ? 1 : 0))
          << list.objects[index]->name();
  }
}

// A search on view while the list takes new objects (a filter answered either way, the content
// loaded again): every frame shows rows of objects the search found, until it is made again over the
// new objects, and then the rows are what a fresh search of them finds.
TEST_F(CompendiumListTest, ASearchOnViewShowsObjectsItFoundWhileTheListTakesNewOnes) {
  storeSpell("Vexmoor Lance");
  CustomCreatorTableVC& list = openList();
  search("v");
  const auto storeAndReload = [&] {
    auto* imported = store_.context().insert<CustomPSpell>();
    ASSERT_TRUE(imported->setName(std::string("Vexling Ward")).ok());
    ASSERT_TRUE(CoreDataStack::saveContext());
    list.importMenuDidFinish();
  };
  const std::vector<std::pair<const char*, std::function<void()>>> changes = {
      {"only spells", [&] { list.VLFilterAlertFinishedWith(0, compendiumSheetAnswer(UVLType::spell), {}); }},
      {"every kind again",
       [&] { list.VLFilterAlertFinishedWith(0, compendiumSheetAnswer(std::nullopt), {}); }},
      {"the content loaded again", storeAndReload},
  };
  for (const auto& [what, change] : changes) {
    SCOPED_TRACE(what);
    std::set<const UVLObject*> found;
    for (const UVLObjectPtr& object : list.filteredObjects.list())
      found.insert(object.get());
    // What a fresh search of the list's objects finds, once they are new.
    UVLObjectList searched;
    const auto foundAfresh = [&] {
      if (list.objects == searched) return;
      searched = list.objects;
      for (const UVLObjectPtr& object : rankedSearch("v", searched))
        found.insert(object.get());
    };
    change();
    // Each turn of the program, then each frame: what a row would show, drawn or not yet.
    for (int frame = 0; frame < 30; ++frame) {
      for (int turn = 0; turn < 10; ++turn) {
        platform::services::MainQueue::main().runDueTasks();
        foundAfresh();
        for (std::size_t row = 0; row < std::min<std::size_t>(list.filteredObjects.size(), 10); ++row)
          ASSERT_TRUE(found.contains(list.filteredObjects[row].get()))
              << "row " << row << " of turn " << turn;
      }
      settle(kFrame);
      foundAfresh();
      for (const platform::ui::IndexPath& row : list.tableView->indexPathsForVisibleRows()) {
        const auto* cell = dynamic_cast<quorin::QuorinSearchCell*>(list.tableView->cellForRow(row));
        ASSERT_NE(cell, nullptr);
        ASSERT_LT(static_cast<std::size_t>(row.row), list.filteredObjects.size());
        const UVLObjectPtr& object = list.filteredObjects[static_cast<std::size_t>(row.row)];
        ASSERT_TRUE(found.contains(object.get())) << object->name();
        EXPECT_EQ(cell->title->text(), object->name());
      }
    }
    EXPECT_TRUE(list.filteredObjects.list() == rankedSearch("v", list.objects));
  }
}

// Rows of a first letter reuse the cells of the last search: each shows its own object, laid out
// as a cell made for it alone, in the colours of the appearance of the moment.
TEST_F(CompendiumListTest, EachFirstLetterFillsTheLastSearchsCellsAsNewOnesForItsObjects) {
  using platform::ui::InterfaceStyle;
  storeSpell("Vexmoor Lance");
  storeSpell("Brakwater Ward");
  CustomCreatorTableVC& list = openList();
  struct Letter {
    const char* letter;
    InterfaceStyle style;
  };
  for (const Letter& typed : {Letter{"v", InterfaceStyle::light}, Letter{"b", InterfaceStyle::light},
                              Letter{"v", InterfaceStyle::dark}, Letter{"w", InterfaceStyle::dark}}) {
    SCOPED_TRACE(typed.letter);
    const platform::ui::ScopedInterfaceStyle style(typed.style);
    search(typed.letter);
    auto& table = *list.tableView;
    const std::vector<platform::ui::IndexPath> rows = table.indexPathsForVisibleRows();
    ASSERT_GE(rows.size(), 2U);
    for (const platform::ui::IndexPath& row : rows) {
      auto* shown = dynamic_cast<quorin::QuorinSearchCell*>(table.cellForRow(row));
      ASSERT_NE(shown, nullptr);
      const UVLObjectPtr& object = (*list.shownObjects())[static_cast<std::size_t>(row.row)];
      EXPECT_EQ(shown->title->text(), object->name());
      EXPECT_EQ(shown->subtitle->text(), object->subtitle());
      EXPECT_EQ(shown->title->textColor(), typed.style == InterfaceStyle::dark
                                               ? platform::graphics::Color::white()
                                               : platform::graphics::Color::black());
      EXPECT_EQ(shown->frame(), table.rectForRow(row));
      quorin::QuorinSearchCell fresh;
      setUp(fresh, *object);
      fresh.setFrame({{0, 0}, shown->frame().size});
      fresh.layoutIfNeeded();
      for (auto part : {&quorin::QuorinSearchCell::title, &quorin::QuorinSearchCell::subtitle})
        EXPECT_EQ((shown->*part)->frame(), (fresh.*part)->frame()) << object->name();
      EXPECT_EQ(shown->bubble->frame(), fresh.bubble->frame());
      EXPECT_EQ(shown->actionButton->isHidden(), fresh.actionButton->isHidden());
      EXPECT_EQ(shown->actionButton->frame(), fresh.actionButton->frame());
      // The source icon sits where a fresh cell puts it: a cell laid out before for another row
      // must not keep that row's placement.
      EXPECT_EQ(shown->actionButton->imageView()->frame(), fresh.actionButton->imageView()->frame());
    }
    search("");
    EXPECT_EQ(list.displayMode(), Mode::guide);
  }
}

// Once the list shows, what the rows of a first letter draw is drawn ahead: drawing the list after
// the first letter makes no shadow that drawing it before did not (a shadow made on the letter's
// own frame delays it), whichever kind and source the rows show.
TEST_F(CompendiumListTest, TheFirstLettersRowsFindTheirShadowsMadeOnceTheListShows) {
  storeSpell("Vexmoor Lance");
  platform::ui::ShadowCache::shared().clear();
  CustomCreatorTableVC& list = openListAndPause();
  (void)list.view()->renderedImage();
  const std::size_t shadows = platform::ui::ShadowCache::shared().size();
  for (const char* letter : {"v", "d"}) {
    SCOPED_TRACE(letter);
    search(letter);
    ASSERT_EQ(list.displayMode(), Mode::search);
    (void)list.view()->renderedImage();
    EXPECT_EQ(platform::ui::ShadowCache::shared().size(), shadows);
  }
}

// Once the list shows, the rows a first letter fills wait laid out with a source icon: the rows of
// the letter only take their own icons and place no part of their action buttons anew (a letter's
// frame that places them is late).
TEST_F(CompendiumListTest, TheFirstLettersRowsFindTheirSourceIconsPlacedOnceTheListShows) {
  CustomCreatorTableVC& list = openListAndPause();
  std::vector<std::pair<const quorin::QuorinSearchCell*, platform::graphics::Rect>> waiting;
  for (platform::ui::View* view : list.tableView->subviews())
    if (auto* cell = dynamic_cast<quorin::QuorinSearchCell*>(view); cell != nullptr && cell->isHidden())
      waiting.emplace_back(cell, cell->actionButton->imageView()->frame());
  ASSERT_FALSE(waiting.empty());
  search("d");
  ASSERT_EQ(list.displayMode(), Mode::search);
  std::size_t iconsShown = 0;
  for (const platform::ui::IndexPath& row : list.tableView->indexPathsForVisibleRows()) {
    auto* shown = dynamic_cast<quorin::QuorinSearchCell*>(list.tableView->cellForRow(row));
    ASSERT_NE(shown, nullptr);
    const auto waited = std::ranges::find(waiting, shown, &decltype(waiting)::value_type::first);
    if (waited == waiting.end() || shown->actionButton->isHidden()) continue;
    ++iconsShown;
    EXPECT_EQ(shown->actionButton->imageView()->frame(), waited->second) << shown->title->text();
  }
  EXPECT_GT(iconsShown, 0U);
}

// Once the list shows, the glyphs its rows and its search field can show are drawn ahead: the
// screen the first letters bring renders no glyph (a frame that renders them is late), a
// home-made name beyond plain ASCII among its rows.
TEST_F(CompendiumListTest, TheFirstLettersScreenRendersNoGlyphOnceTheListShows) {
  const std::string beyondAscii = "Dærvish Ŀantern";
  storeSpell(beyondAscii);
  CustomCreatorTableVC& list = openListAndPause();
  tap(*list.searchBar->searchTextField());
  settle();
  (void)list.view()->renderedImage(); // as the finger leaves it: the bar's cancel button shown
  EXPECT_GT(platform::ui::testing::renderedGlyphs(), 0U) << "glyphs are not counted here";
  for (const char* letters : {"d", "dæ"}) {
    SCOPED_TRACE(letters);
    const std::size_t before = platform::ui::testing::renderedGlyphs();
    search(letters);
    ASSERT_EQ(list.displayMode(), Mode::search);
    (void)list.view()->renderedImage();
    EXPECT_EQ(platform::ui::testing::renderedGlyphs(), before);
  }
  auto* shown = dynamic_cast<quorin::QuorinSearchCell*>(list.tableView->cellForRow({0, 0}));
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->title->text(), beyondAscii);
}

// Once the list shows, the rows each first letter would show are measured in its idle turns: the
// screen a first letter brings breaks no text into lines anew (a frame that breaks them is late),
// for the likeliest letter and for another one.
TEST_F(CompendiumListTest, TheFirstLettersScreenBreaksNoNewLinesOnceTheListShows) {
  platform::ui::LineBreakCache::shared().clear(); // as a launch finds it, whatever ran before here
  storeSpell("Dusk Lantern of the Ninth Ward");
  CustomCreatorTableVC& list = openListAndPause();
  tap(*list.searchBar->searchTextField());
  settle();
  (void)list.view()->renderedImage(); // as the finger leaves it: the bar's cancel button shown
  for (const char* letter : {"d", "s"}) {
    SCOPED_TRACE(letter);
    const std::size_t before = platform::ui::LineBreakCache::shared().size();
    search(letter);
    ASSERT_EQ(list.displayMode(), Mode::search);
    (void)list.view()->renderedImage();
    EXPECT_EQ(platform::ui::LineBreakCache::shared().size(), before);
    auto* first = dynamic_cast<quorin::QuorinSearchCell*>(list.tableView->cellForRow({0, 0}));
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first->title->text(), "");
  }
}

// The list shown again (a new screen over the store read anew) measures none of the first letters'
// rows again while the lines they measured are kept, and all of them once those are gone; either
// way its first letter breaks no text into lines anew.
TEST_F(CompendiumListTest, TheFirstLettersRowsAreMeasuredAgainOnlyOnceTheirLinesAreGone) {
  struct Case {
    const char* name;
    bool linesEmptiedBetween;
  };
  for (const Case& shownAgain : {Case{"lines kept", false}, Case{"lines emptied", true}}) {
    SCOPED_TRACE(shownAgain.name);
    platform::ui::LineBreakCache::shared().clear(); // as a launch finds it
    storeSpell(std::string("Dusk Lantern ") + shownAgain.name);
    const std::size_t beforeFirstShow = searchRowsMeasuredAhead();
    openListAndPause();
    const std::size_t firstShow = searchRowsMeasuredAhead() - beforeFirstShow;
    ASSERT_GT(firstShow, 0U);
    if (shownAgain.linesEmptiedBetween) platform::ui::LineBreakCache::shared().clear();
    CustomCreatorTableVC& list = openListAndPause();
    EXPECT_EQ(searchRowsMeasuredAhead() - beforeFirstShow - firstShow,
              shownAgain.linesEmptiedBetween ? firstShow : 0U);
    tap(*list.searchBar->searchTextField());
    settle();
    (void)list.view()->renderedImage();
    const std::size_t before = platform::ui::LineBreakCache::shared().size();
    search("d");
    (void)list.view()->renderedImage();
    EXPECT_EQ(platform::ui::LineBreakCache::shared().size(), before);
  }
}

// The guide after each kind switch, whose rows take back cells and heights where their content is
// unchanged: every row shows its texts at the height and in the layout of a cell made for them
// alone, also after the remembered kind renames the "CREATE" row and in either appearance.
TEST_F(CompendiumListTest, GuideRowsShownAgainAreLaidOutAsNewCellsForTheirTexts) {
  using platform::ui::InterfaceStyle;
  CustomCreatorTableVC& list = openList();
  struct Step {
    InterfaceStyle style;
    std::optional<std::size_t> remembered; // a creation choice remembered before the switch
  };
  // Spells show their filtered rows; each switch back to all of them shows the guide again.
  const Step steps[] = {{InterfaceStyle::light, 0},
                        {InterfaceStyle::dark, creationChoices().size() - 1},
                        {InterfaceStyle::dark, 0},
                        {InterfaceStyle::light, 0}};
  for (const Step& step : steps) {
    SCOPED_TRACE(step.style == InterfaceStyle::dark ? "dark" : "light");
    const platform::ui::ScopedInterfaceStyle style(step.style);
    pickKind("Spells");
    if (step.remembered) rememberCreation(creationChoices()[*step.remembered]);
    pickKind("All");
    ASSERT_EQ(list.displayMode(), Mode::guide);
    const std::string create = createLastTitle();
    auto& table = *list.tableView;
    bool createShown = false;
    for (const platform::ui::IndexPath& row : table.indexPathsForVisibleRows()) {
      SCOPED_TRACE(row.row);
      auto* shown = dynamic_cast<quorin::QuorinExpSearchCell*>(table.cellForRow(row));
      ASSERT_NE(shown, nullptr);
      EXPECT_EQ(shown->frame(), table.rectForRow(row));
      createShown |= shown->title->text() == create;
      quorin::QuorinExpSearchCell fresh;
      fresh.title->setText(shown->title->text());
      fresh.subtitle->setText(shown->subtitle->text());
      fresh.bubble->setTitle(shown->bubble->currentTitle());
      fresh.bubble->titleLabel()->setFont(platform::ui::FontLibrary::font("Montserrat-Bold", 20));
      EXPECT_EQ(shown->bubble->titleLabel()->font().pointSize(), 20);
      const platform::graphics::Size size = shown->frame().size;
      fresh.setFrame({{0, 0}, {size.width, 44}});
      fresh.layoutIfNeeded();
      EXPECT_EQ(fresh.sizeThatFits({size.width, 0}).height, size.height);
      fresh.setFrame({{0, 0}, size});
      fresh.layoutIfNeeded();
      for (auto part : {&quorin::QuorinExpSearchCell::title, &quorin::QuorinExpSearchCell::subtitle})
        EXPECT_EQ((shown->*part)->frame(), (fresh.*part)->frame());
      EXPECT_EQ(shown->bubble->frame(), fresh.bubble->frame());
      EXPECT_EQ(shown->backer->frame(), fresh.backer->frame());
    }
    EXPECT_TRUE(createShown) << create;
  }
}

// The guide shows under the loader from the first layout; the load after the screen's delay fades
// its rows into new ones only where the rows then differ from what shows.
TEST_F(CompendiumListTest, TheFirstLoadFadesTheGuideRowsOnlyWhenWhatTheyShowChanged) {
  struct Case {
    const char* name;
    // Done after the first layout, before the load.
    std::function<void(CustomCreatorTableVC&)> meanwhile;
    bool fades;
  };
  const Case cases[] = {
      {"nothing changed", [](CustomCreatorTableVC&) {}, false},
      {"a kind created meanwhile", [](CustomCreatorTableVC&) { rememberCreation(creationChoices().front()); },
       true},
      {"a row selected",
       [](CustomCreatorTableVC& list) {
         list.tableView->selectRow(platform::ui::IndexPath{.section = 0, .row = 2}, false,
                                   platform::ui::TableView::ScrollPosition::none);
       },
       true},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    saveStringSetting("", SettingsKey(SettingsKey::CCDLastCreationType).key());
    auto& table = *showList().tableView;
    ASSERT_TRUE(list_->allObjects.empty()) << "loaded before its delay";
    const std::vector<platform::ui::TableViewCell*> first = table.visibleCells();
    ASSERT_EQ(first.size(), 8U);
    test.meanwhile(*list_);

    settle(CustomCreatorTableVC::kLoadDelay + platform::ui::TableView::rowAnimationSeconds / 2);
    ASSERT_FALSE(list_->allObjects.empty());
    const std::vector<platform::ui::TableViewCell*> shown = table.visibleCells();
    ASSERT_EQ(shown.size(), 8U);
    for (std::size_t row = 0; row < shown.size(); ++row) {
      SCOPED_TRACE(row);
      if (test.fades) {
        EXPECT_EQ(std::ranges::find(first, shown[row]), first.end()) << "a row kept the cell it faded out of";
        EXPECT_GT(shown[row]->presentedAlpha(), 0);
        EXPECT_LT(shown[row]->presentedAlpha(), 1);
        EXPECT_EQ(first[row]->superview(), &table);
        EXPECT_LT(first[row]->presentedAlpha(), 1) << "the old row is not fading out";
      } else {
        EXPECT_EQ(shown[row], first[row]);
        EXPECT_EQ(shown[row]->presentedAlpha(), 1);
        EXPECT_FALSE(platform::ui::Animator::shared().isAnimating(*shown[row]));
      }
    }

    settle();
    const std::string create = createLastTitle();
    EXPECT_EQ(rowTitles(), (std::vector<std::string>{"SEARCH", "FILTER", "ADVANCED FILTERS", "IMPORT",
                                                     "EXPORT", "CREATE", create, "ADVANCED"}));
    EXPECT_TRUE(table.indexPathsForSelectedRows().empty());
    for (platform::ui::TableViewCell* cell : table.visibleCells()) {
      EXPECT_EQ(cell->presentedAlpha(), 1);
      EXPECT_EQ(cell->frame(), table.rectForRow(*table.indexPathForCell(cell)));
    }
    EXPECT_TRUE(table.isConsistent());
  }
}

// A load that starts while the appearance's waits for its delay reads all that one would: the list
// keeps the objects it gathered rather than gathering the whole compendium again under them (the
// first load makes the stored filters, so what it kept no longer counts as current).
TEST_F(CompendiumListTest, ALoadDuringTheAppearancesDelayStandsForTheAppearancesOwn) {
  storeSpell("Quiet Zorvane");
  CustomCreatorTableVC& list = showList();
  ASSERT_TRUE(list.allObjects.empty()) << "loaded before its delay";
  list.importMenuDidFinish();
  runUntilIdle(); // no time passes: the appearance's load still waits
  const UVLObjectList loaded = list.allObjects;
  ASSERT_FALSE(loaded.empty());

  settle();
  EXPECT_TRUE(list.allObjects == loaded) << "gathered again once the delay passed";
  EXPECT_TRUE(list.objects == loaded);
  search("quiet zorvane");
  EXPECT_EQ(UVLObject::names(list.filteredObjects.list(), false), std::vector<std::string>{"Quiet Zorvane"});
}

// After a launch the list's rows are gathered a part a turn while it slides in, waiting for what the
// store reads ahead meanwhile: it holds every object of every kind, in the order and under the names
// of a gathering in one go, and each read the store made ahead was taken, none read again.
TEST_F(CompendiumListTest, TheListOpenedAfterALaunchHoldsEveryObjectInTheGatheredOrder) {
  testing::insertTwoOfEveryGatheredKind(store_.context());
  ASSERT_TRUE(store_.context().save().ok());
  store_.reopen();
  const auto shown = [](const UVLObjectList& objects) {
    std::vector<std::string> rows;
    for (const UVLObjectPtr& object : objects)
      rows.push_back(object->type.rawValue() + (object->isCustom() ? " home-made " : " ") + object->name());
    return rows;
  };
  std::vector<std::string> gathered;
  getAllObjects([&](const UVLObjectList& objects) { gathered = shown(objects); });
  runUntilIdle();
  ASSERT_FALSE(gathered.empty());
  store_.reopen(); // a launch: nothing in memory, the list's reads ahead to come

  CustomCreatorTableVC& list = pushList();
  for (int frame = 0; frame < 60 && !list.view()->isUserInteractionEnabled(); ++frame)
    settle(kFrame);
  ASSERT_TRUE(list.view()->isUserInteractionEnabled());
  EXPECT_EQ(shown(list.allObjects), gathered);
  settle();
  EXPECT_EQ(shown(list.objects), gathered);
  EXPECT_GT(store_.context().readAheadReadCount(), 0u);
  EXPECT_EQ(store_.context().readAheadFetchCount(), store_.context().readAheadReadCount());
}

// The first list in a store that has no stored filters yet makes them while it slides in, with every
// spellcasting class read and the store saved: a part of their own, a frame after the rows are
// gathered, and the filtering a frame after that, rather than one turn with the gathering's last part.
TEST_F(CompendiumListTest, TheFirstListMakesTheStoredFiltersInAPartOfTheirOwnWhileItSlidesIn) {
  storeSpell("Quiet Zorvane");
  const auto managers = [this] {
    auto stored = store_.context().fetch<VLCDFilterManager>(
        platform::store::FetchRequest{std::string(VLCDFilterManager::entityName())});
    return stored ? stored->size() : 0;
  };
  ASSERT_EQ(managers(), 0u);
  CustomCreatorTableVC& list = pushList();
  // The rows read ahead come at the machine's pace, not the test's: they are read before the slide.
  store_.context().awaitReadAhead();
  std::vector<std::string> steps; // what each frame of the slide had done, once it changed
  std::optional<bool> gatheredWhileSliding;
  for (int frame = 0; frame < 60 && list.objects.empty(); ++frame) {
    settle(kFrame);
    if (!gatheredWhileSliding && !list.allObjects.empty())
      gatheredWhileSliding =
          list.appearanceState() == platform::ui::ViewController::AppearanceState::appearing;
    const std::string step = std::string(list.allObjects.empty() ? "" : "gathered") +
                             (managers() == 0 ? "" : " filters made") +
                             (list.objects.empty() ? "" : " filtered");
    if (steps.empty() || steps.back() != step) steps.push_back(step);
  }
  EXPECT_EQ(gatheredWhileSliding, true);
  EXPECT_EQ(steps, (std::vector<std::string>{"", "gathered", "gathered filters made",
                                             "gathered filters made filtered"}));
  EXPECT_EQ(managers(), 1u);
  EXPECT_NE(list.compendiumFilter.saved, nullptr);
  settle();
  EXPECT_EQ(managers(), 1u);
  search("quiet zorvane");
  EXPECT_EQ(UVLObject::names(list.filteredObjects.list(), false), std::vector<std::string>{"Quiet Zorvane"});
}

// While the list slides in, its gathering goes a part a frame; a part takes a step more only where
// the step would end before the next frame is due: begun with no room left, a part is one step
// (counted by the store's fetches of rows read ahead, which four steps in a row make at the start).
TEST_F(CompendiumListTest, WhileTheListSlidesInAPartOfItsGatheringTakesAStepMoreOnlyBeforeTheNextFrame) {
  storeSpell("Quiet Zorvane");
  struct Room {
    std::string what;
    double seconds;
    bool severalStepsAFrame;
  };
  constexpr double kAllTheRoom = std::numeric_limits<double>::infinity();
  const std::vector<Room> rooms{{"all the room there is", kAllTheRoom, true}, {"none", 0, false}};
  for (const Room& room : rooms) {
    SCOPED_TRACE(room.what);
    const CustomCreatorTableVC& list = pushListAfterALaunch();
    platform::ui::setTestClockRoomBeforeNextFrame(room.seconds);
    const std::vector<std::uint64_t> fetches = readAheadFetchesInEachFrameOfTheSlide(list);
    const std::uint64_t mostInAFrame = fetches.empty() ? 0 : *std::ranges::max_element(fetches);
    platform::ui::setTestClockRoomBeforeNextFrame(kAllTheRoom);
    settle();
    EXPECT_FALSE(list.allObjects.empty());
    if (room.severalStepsAFrame) {
      EXPECT_GT(mostInAFrame, 1u);
    } else {
      EXPECT_EQ(mostInAFrame, 1u);
    }
  }
}

// While the list slides in, a part of its gathering begins only where a step as long as the longest
// it took would end before the next frame, and none begins while another program's turns cut into
// the frames (a step's time on the wall is then twice its own, the first step's unknown): those
// parts wait for the slide's end, and the rows all arrive then.
TEST_F(CompendiumListTest, WhileTheListSlidesInAPartOfItsGatheringBeginsOnlyWhereItsLongestStepFits) {
  storeSpell("Quiet Zorvane");
  struct Frames {
    std::string what;
    double room;
    bool cutInto;
    std::uint64_t mostSteps; // while the list slides in; kMore: more than one
  };
  constexpr double kAllTheRoom = std::numeric_limits<double>::infinity();
  constexpr std::uint64_t kMore = std::numeric_limits<std::uint64_t>::max();
  const std::vector<Frames> cases{
      {"all the room there is", kAllTheRoom, false, kMore},
      {"room for less than any step took", 0.0005, false, 1}, // the first part's, before any step
      {"frames cut into", kAllTheRoom, true, 0},
  };
  for (const Frames& frames : cases) {
    SCOPED_TRACE(frames.what);
    const CustomCreatorTableVC& list = pushListAfterALaunch();
    platform::ui::setTestClockRoomBeforeNextFrame(frames.room);
    platform::ui::setTestClockFramesCutInto(frames.cutInto);
    const std::vector<std::uint64_t> fetches = readAheadFetchesInEachFrameOfTheSlide(list);
    const std::uint64_t whileSliding = std::accumulate(fetches.begin(), fetches.end(), std::uint64_t{0});
    platform::ui::setTestClockRoomBeforeNextFrame(kAllTheRoom);
    platform::ui::setTestClockFramesCutInto(false);
    settle();
    EXPECT_NE(findObject("Quiet Zorvane"), nullptr);
    if (frames.mostSteps == kMore) {
      EXPECT_GT(whileSliding, 1u);
    } else {
      EXPECT_EQ(whileSliding, frames.mostSteps);
    }
  }
}

// The list's rows arrive while it still slides in; a search typed key by key as soon as it can be
// tapped, and again once it is in place, finds what a search of the whole list finds at each key,
// however much of what its search makes ahead is made by then.
TEST_F(CompendiumListTest, ASearchTypedAsSoonAsTheSlidingListCanBeTappedFindsTheWholeList) {
  storeSpell("Drevaline Hex");
  storeSpell("Dusk of Drevaline");
  CustomCreatorTableVC& list = pushList();
  // The rows read ahead come at the machine's pace, not the test's: they are read before the slide.
  store_.context().awaitReadAhead();
  for (int frame = 0; frame < 60 && !list.view()->isUserInteractionEnabled(); ++frame)
    settle(kFrame);
  ASSERT_TRUE(list.view()->isUserInteractionEnabled());
  EXPECT_FALSE(list.allObjects.empty());
  EXPECT_EQ(list.appearanceState(), platform::ui::ViewController::AppearanceState::appearing)
      << "the slide ended before the list could be tapped";
  tap(*list.searchBar->searchTextField());
  typeCheckingEachKey("dreva");
  EXPECT_EQ(UVLObject::names(list.filteredObjects.list(), false),
            (std::vector<std::string>{"Drevaline Hex", "Dusk of Drevaline"}));

  settle();
  EXPECT_EQ(list.appearanceState(), platform::ui::ViewController::AppearanceState::appeared);
  search("");
  EXPECT_EQ(list.displayMode(), Mode::guide);
  typeCheckingEachKey("dusk o");
}

// Freed in the frame that ends its slide out, a large list held that frame back: going back lets the
// list go on an idle turn after that frame, and what it loaded with it.
TEST_F(CompendiumListTest, GoingBackLetsTheListGoOnAnIdleTurnAfterTheLastFrameOfItsSlide) {
  storeSpell("Quiet Zorvane");
  CustomCreatorTableVC& list = pushList();
  settle();
  const std::weak_ptr<UVLObject> spell = findObject("Quiet Zorvane");
  platform::ui::View* back = list.navigationController()->navigationBar().viewForItem(*list.backButton);
  ASSERT_NE(back, nullptr);
  const std::weak_ptr<platform::ui::ViewController> popped = list_;
  list_.reset();
  tap(*back);
  const auto slidOut = [&popped] {
    const std::shared_ptr<platform::ui::ViewController> alive = popped.lock();
    return !alive || alive->appearanceState() == platform::ui::ViewController::AppearanceState::disappeared;
  };
  for (int frame = 0; frame < 60 && !slidOut(); ++frame)
    settle(kFrame);
  ASSERT_TRUE(slidOut());
  EXPECT_FALSE(popped.expired()) << "freed in the frame that ends the slide";
  settle();
  EXPECT_FALSE(popped.expired()) << "freed on a turn that never waits";
  EXPECT_TRUE(platform::services::MainQueue::main().runIdleTasks());
  EXPECT_TRUE(popped.expired());
  EXPECT_TRUE(spell.expired());
}

TEST_F(CompendiumListTest, TheKindPickerSwitchesToOneKindWithoutFolders) {
  CustomCreatorTableVC& list = openList();
  tap(*list.compendiumTypeButton);
  settle();
  ASSERT_TRUE(shows("What compendium type do you want to look at?"));
  tap("Spells");
  settle();
  EXPECT_EQ(list.type, DnDCompendiumTypes::spells);
  EXPECT_TRUE(list.foldersButton->isHidden());
  EXPECT_FALSE(list.filterButton->isHidden());
  EXPECT_EQ(list.compendiumTypeButton->currentTitle(), "Spells");
  EXPECT_FALSE(list.objects.empty());
  for (const UVLObjectPtr& object : list.objects)
    ASSERT_EQ(object->type, UVLType::spell) << object->name();
  EXPECT_FALSE(getBoolSetting(SettingsKey::isShowingCustomCreatorFolders));

  // The same kind again changes nothing and loads nothing.
  list.hasReloadedContent = true;
  pickKind("Spells");
  EXPECT_TRUE(list.hasReloadedContent);
}

TEST_F(CompendiumListTest, ASwitchBackShowsTheKeptObjectsUntilTheContentChanges) {
  CustomPSpell* spell = storeSpell("Quiet Zorvane");
  CustomCreatorTableVC& list = openList();
  // The first loads create the stored filters, whose records of sizes and alignments monsters
  // use too: what was loaded with them is loaded again once.
  pickKind("Spells");
  pickKind("All");
  const UVLObjectList compendium = list.allObjects;
  pickKind("Spells");
  const UVLObjectList spells = list.objects;
  ASSERT_FALSE(spells.empty());
  // Compared by the objects' addresses, without printing thousands of them.
  const auto same = [](const UVLObjectList& left, const UVLObjectList& right) { return left == right; };
  const auto found = [&](const std::string& term) {
    search(term);
    std::vector<std::string> names = UVLObject::names(list.filteredObjects.list(), false);
    search("");
    return names;
  };

  // Nothing changed: each kind shows the very objects of its last load, and searches them.
  pickKind("All");
  EXPECT_TRUE(same(list.allObjects, compendium));
  EXPECT_EQ(found("quiet zorvane"), std::vector<std::string>{"Quiet Zorvane"});
  pickKind("Spells");
  EXPECT_TRUE(same(list.objects, spells));
  EXPECT_EQ(found("quiet zorvane"), std::vector<std::string>{"Quiet Zorvane"});

  // A saved edit: both kinds load again and show it.
  ASSERT_TRUE(spell->setName(std::string("Loud Zorvane")).ok());
  ASSERT_TRUE(CoreDataStack::saveContext());
  pickKind("All");
  EXPECT_FALSE(same(list.allObjects, compendium));
  EXPECT_EQ(found("zorvane"), std::vector<std::string>{"Loud Zorvane"});
  pickKind("Spells");
  EXPECT_FALSE(same(list.objects, spells));
  EXPECT_EQ(found("zorvane"), std::vector<std::string>{"Loud Zorvane"});

  // A filter answer keeps the compendium's objects and only narrows them again.
  pickKind("All");
  const UVLObjectList edited = list.allObjects;
  list.VLFilterAlertFinishedWith(0, compendiumSheetAnswer(UVLType::spell), {});
  settle();
  EXPECT_TRUE(same(list.allObjects, edited));
  ASSERT_EQ(list.displayMode(), Mode::result);
  for (const UVLObjectPtr& object : list.objects)
    ASSERT_EQ(object->type, UVLType::spell) << object->name();
  EXPECT_EQ(found("zorvane"), std::vector<std::string>{"Loud Zorvane"});
  list.VLFilterAlertFinishedWith(0, compendiumSheetAnswer(std::nullopt), {});
  settle();
  EXPECT_TRUE(same(list.allObjects, edited));
  EXPECT_TRUE(same(list.objects, edited));

  // An import and a delete: the compendium loads again with the new item and without the old one.
  auto* imported = store_.context().insert<CustomPSpell>();
  ASSERT_TRUE(imported->setName(std::string("Bright Zorvane")).ok());
  ASSERT_TRUE(CoreDataStack::saveContext());
  list.importMenuDidFinish();
  settle();
  EXPECT_EQ(found("zorvane"), (std::vector<std::string>{"Bright Zorvane", "Loud Zorvane"}));
  ASSERT_TRUE(store_.context().deleteObject(spell).ok());
  ASSERT_TRUE(CoreDataStack::saveContext());
  pickKind("Spells");
  EXPECT_EQ(found("zorvane"), std::vector<std::string>{"Bright Zorvane"});
  pickKind("All");
  EXPECT_EQ(found("zorvane"), std::vector<std::string>{"Bright Zorvane"});
}

TEST_F(CompendiumListTest, FoldersCountTheirItemsAndOpenOrOfferTheFirstCreation) {
  CustomCreatorTableVC& list = openList();
  tap(*list.foldersButton);
  settle();
  EXPECT_EQ(list.displayMode(), Mode::folderList);
  EXPECT_TRUE(getBoolSetting(SettingsKey::isShowingCustomCreatorFolders));
  EXPECT_TRUE(list.filterButton->isHidden());
  ASSERT_EQ(list.tableView->numberOfRowsInSection(0), 20);
  const auto equipment = folderRowOf(UVLType::weapon);
  const auto rollTables = folderRowOf(UVLType::rollTable);
  const auto languages = folderRowOf(UVLType::language);
  EXPECT_GT(list.folderObjectCount[equipment], 0);
  EXPECT_TRUE(shows(std::to_string(list.folderObjectCount[equipment]) + " item(s)"));
  EXPECT_EQ(list.folderObjectCount[rollTables], 0); // no roll tables of the user's yet
  snapshot("folders");

  // Equipment opens with all four kinds.
  tapRow(static_cast<std::int64_t>(equipment));
  EXPECT_EQ(list.displayMode(), Mode::openFolder);
  EXPECT_EQ(std::ssize(list.folderObjects), list.folderObjectCount[equipment]);
  EXPECT_FALSE(list.backToListButton->isHidden());
  snapshot("folder-open");

  // Back returns to the folders; the roll-table folder opens even when empty.
  tap(*list.backToListButton);
  settle();
  EXPECT_EQ(list.displayMode(), Mode::folderList);
  tapRow(static_cast<std::int64_t>(rollTables));
  EXPECT_EQ(list.displayMode(), Mode::openFolder);
  EXPECT_TRUE(list.folderObjects.empty());

  // A language folder without languages asks to create one instead.
  tap(*list.backToListButton);
  settle();
  list.folderObjectCount[languages] = 0;
  tapRow(static_cast<std::int64_t>(languages));
  EXPECT_TRUE(shows("Would you like to create a new Language?"));
  EXPECT_EQ(list.displayMode(), Mode::folderList);
  platform::foundation::LogCapture log;
  tap("Yes");
  settle();
  ASSERT_FALSE(log.lines().empty());
  EXPECT_NE(log.lines().back().find("toCreateLanguageFromCreator"), std::string::npos) << log.lines().back();

  tap(*list.foldersButton);
  settle();
  EXPECT_EQ(list.displayMode(), Mode::guide);
  EXPECT_FALSE(getBoolSetting(SettingsKey::isShowingCustomCreatorFolders));
}

// An open folder's search looks through that folder alone; the folder list's looks everywhere.
TEST_F(CompendiumListTest, SearchingInsideAnOpenFolderKeepsToThatFolder) {
  storeSpell("Quiet Bolt");
  storeRollTable("Quiet Weather");
  CustomCreatorTableVC& list = openList();
  showFolders();
  ASSERT_TRUE(shows("Spell"));
  tapRow(6);
  ASSERT_EQ(list.displayMode(), Mode::openFolder);
  search("quiet");
  EXPECT_TRUE(shows("Quiet Bolt"));
  EXPECT_FALSE(shows("Quiet Weather"));
  ASSERT_FALSE(list.filteredFolderObjects.empty());
  for (const UVLObjectPtr& object : list.filteredFolderObjects.list())
    EXPECT_EQ(object->type, UVLType::spell) << object->name();

  tap(*list.backToListButton);
  settle();
  search("quiet");
  EXPECT_TRUE(shows("Quiet Bolt"));
  EXPECT_TRUE(shows("Quiet Weather"));
}

TEST_F(CompendiumListTest, SwipeActionsFollowWhoseItemItIs) {
  storeSpell("Quiet Bolt");
  storeRollTable("Quiet Weather");
  CustomCreatorTableVC& list = openList();
  showFolders();
  search("quiet");
  const struct {
    std::string name;
    std::vector<std::string> actions;
  } cases[] = {
      {"Quiet Bolt", {"Delete", "Menu", "Card"}},
      {"Quiet Weather", {"Delete", "Menu"}},
  };
  for (const auto& c : cases) {
    const auto found = std::ranges::find(list.filteredFolderObjects.list(), c.name, &UVLObject::name);
    ASSERT_NE(found, list.filteredFolderObjects.list().end()) << c.name;
    EXPECT_EQ(swipeTitles(found - list.filteredFolderObjects.list().begin()), c.actions) << c.name;
  }
  search("Aboleth");
  ASSERT_FALSE(list.filteredFolderObjects.empty());
  EXPECT_FALSE(list.filteredFolderObjects.front()->isCustom());
  EXPECT_EQ(swipeTitles(0), std::vector<std::string>{"Card"});
  // No swipes on the folder rows themselves.
  search("");
  EXPECT_FALSE(list.canEditRowAt(*list.tableView, {.section = 0, .row = 0}));
}

TEST_F(CompendiumListTest, ADeleteSwipeAsksFirstAndReportsAFailedSave) {
  storeSpell("Quiet Bolt");
  CustomCreatorTableVC& list = openList();
  showFolders();
  search("quiet bolt");
  ASSERT_EQ(list.filteredFolderObjects.size(), 1U);

  swipe(0, "Delete");
  EXPECT_TRUE(shows("Are you sure you want to delete this Spell (Quiet Bolt)?"));
  tap("No");
  settle();
  EXPECT_EQ(storedSpellCount(), 1U);

  installStoreFailureAlert();
  {
    testing::WriteLock lock(store_.path());
    ASSERT_TRUE(lock.isHeld());
    swipe(0, "Delete");
    tap("Yes");
    runUntilIdle();
  }
  settle();
  snapshot("delete-failed");
  EXPECT_TRUE(shows(kNotSavedYet));
  EXPECT_FALSE(shows("could not be deleted"));
  CoreDataStack::setFailureReporter(nullptr);
  EXPECT_EQ(list.filteredFolderObjects.size(), 1U);
}

TEST_F(CompendiumListTest, AListThatCannotBeReadAgainKeepsItsRowsAndSaysSo) {
  storeSpell("Quiet Bolt");
  CustomCreatorTableVC& list = openList();
  ASSERT_NE(findObject("Quiet Bolt"), nullptr);
  auto* pending = store_.context().insert<CustomPSpell>();
  ASSERT_TRUE(pending->setName(std::string("Loud Bolt")).ok());
  {
    // The unsaved spell must be written before the store can be read, and the file is locked.
    testing::WriteLock lock(store_.path());
    ASSERT_TRUE(lock.isHeld());
    platform::foundation::LogCapture console;
    list.compendiumContentChanged(true);
    list.viewWillAppear(false);
    settle(1);
    EXPECT_TRUE(shows(CustomCreatorTableVC::kReadFailureText));
    EXPECT_NE(findObject("Quiet Bolt"), nullptr);
    EXPECT_TRUE(list.view()->isUserInteractionEnabled());
  }
  list.viewWillAppear(false);
  settle(1);
  EXPECT_FALSE(shows(CustomCreatorTableVC::kReadFailureText));
  EXPECT_NE(findObject("Loud Bolt"), nullptr);
}

TEST_F(CompendiumListTest, ADeleteThatIsSavedTakesTheItemOutOfTheList) {
  storeSpell("Quiet Bolt");
  CustomCreatorTableVC& list = openList();
  showFolders();
  search("quiet bolt");
  swipe(0, "Delete");
  tap("Yes");
  settle(2);
  EXPECT_EQ(storedSpellCount(), 0U);
  EXPECT_TRUE(list.filteredFolderObjects.empty());
  EXPECT_FALSE(shows("could not be deleted"));
}

TEST_F(CompendiumListTest, TheCreateMenuRemembersTheLastKindAndRepeatingStartsEmpty) {
  storeSpell("Quiet Bolt");
  CustomCreatorTableVC& list = openList();
  list.addButtonPressed();
  settle();
  EXPECT_TRUE(shows("What do you want to create?"));
  EXPECT_FALSE(shows("Last: 🔥 Spell"));
  snapshot("create-menu");
  platform::foundation::LogCapture log;
  tap("🔥 Spell");
  settle();
  EXPECT_EQ(getStringSetting(SettingsKey(SettingsKey::CCDLastCreationType).key(), std::nullopt), "Spell");

  list.addButtonPressed();
  settle();
  EXPECT_TRUE(shows("Last: 🔥 Spell"));
  tap("Last: 🔥 Spell");
  settle();

  // Viewing or editing an item leaves it as the target; creating again must not hand it over.
  list.targetObject = findObject("Quiet Bolt");
  list.hasReloadedContent = true;
  list.createLastCreationKind();
  settle();
  EXPECT_EQ(list.targetObject, nullptr);
  EXPECT_FALSE(list.hasReloadedContent);
}

TEST_F(CompendiumListTest, ExportTakesOnlyTheUsersOwnShownCreations) {
  storeSpell("Quiet Bolt");
  CustomCreatorTableVC& list = openList();
  search("Aboleth");
  tap(*list.exportButton);
  settle();
  EXPECT_TRUE(shows("You have no valid objects to export. Please adjust your filter/search term."));
  tap(*findVisible<quorin::QuorinButton>());
  settle();

  search("quiet bolt");
  tap(*list.exportButton);
  settle();
  EXPECT_TRUE(shows("Would you like to export the following 1 compendium item(s)?"));
}

// The batch file is written on a thread while the loader turns and the window answers; the file
// the user shares holds the shown creations.
TEST_F(CompendiumListTest, ExportWritesTheBatchBesideTheListAndSharesIt) {
  for (const char* name : {"Quiet Bolt", "Loud Bolt"})
    storeSpell(name);
  const auto dialogs = std::make_shared<platform::services::testing::ScriptedFileDialogs>();
  platform::services::ScopedFileDialogs scopedDialogs(dialogs);
  dialogs->folderAnswer = store_.folder() / "shared";
  std::filesystem::create_directories(*dialogs->folderAnswer);
  CustomCreatorTableVC& list = openList();
  search("bolt");
  tap(*list.exportButton);
  settle();
  ASSERT_TRUE(shows("Would you like to export the following 2 compendium item(s)?"));
  const platform::foundation::LogCapture console;
  tap("Yes");
  settle();
  EXPECT_TRUE(console.contains("writing the batch file in the background"));
  platform::ui::input::waitForOutsideWork([&] { return !list.loader->isLoading(); }, 60);
  ASSERT_FALSE(list.loader->isLoading());
  EXPECT_TRUE(list.view()->isUserInteractionEnabled());
  EXPECT_FALSE(shows("Batch Failed"));

  std::vector<std::filesystem::path> copies;
  for (const auto& entry : std::filesystem::directory_iterator(*dialogs->folderAnswer))
    copies.push_back(entry.path());
  ASSERT_EQ(copies.size(), 1U);
  EXPECT_TRUE(copies.front().filename().string().starts_with("VelmoraDM Batch "))
      << copies.front().filename();
  std::ifstream in(copies.front(), std::ios::binary);
  const auto shared = DnDImporter::parseBatch(std::string(std::istreambuf_iterator<char>(in), {}));
  ASSERT_TRUE(shared.record) << *shared.error;
  std::vector<std::string> names;
  for (const DnDImportCustomSpell& spell : shared.record->spells)
    names.push_back(spell.name);
  std::ranges::sort(names);
  EXPECT_EQ(names, (std::vector<std::string>{"Loud Bolt", "Quiet Bolt"}));
}

// The list of every kind holds feats as its only features, but its Export All is everything the
// user made: the stand-alone features are among the picker's rows, counted in its question and in
// the file's feats. A class's own feature goes with its class.
TEST_F(CompendiumListTest, ExportAllOfTheWholeCompendiumCarriesTheStandAloneFeaturesToo) {
  storeACreationOfEachKindOfTheWholeCompendium();
  ASSERT_FALSE(HasFatalFailure());
  const auto dialogs = std::make_shared<platform::services::testing::ScriptedFileDialogs>();
  platform::services::ScopedFileDialogs scopedDialogs(dialogs);
  dialogs->folderAnswer = store_.folder() / "shared";
  std::filesystem::create_directories(*dialogs->folderAnswer);
  CustomCreatorTableVC& list = openList();
  tap("EXPORT");
  settle();
  auto* picker = findVisible<quorin::VLSearchAlert>();
  ASSERT_NE(picker, nullptr);
  std::vector<std::string> rows = picker->all;
  std::ranges::sort(rows);
  EXPECT_EQ(rows, (std::vector<std::string>{"Quiet Bolt", "Salt Blessing", "Tidecaller", "Tidewarden"}));
  tap("Export All");
  settle();
  ASSERT_TRUE(shows("Are you sure you want to export all 4 creator objects?"));
  tap("Yes");
  settle();
  platform::ui::input::waitForOutsideWork([&] { return !list.loader->isLoading(); }, 60);
  ASSERT_FALSE(list.loader->isLoading());
  EXPECT_FALSE(shows("Batch Failed"));

  expectEachKindOfTheWholeCompendiumSharedIn(*dialogs->folderAnswer);
}

// With nothing typed, the export button exports what the list's guide rows, and its folder rows,
// stand for: every creation of the user, as the EXPORT row offers them, stand-alone features too.
TEST_F(CompendiumListTest, TheExportButtonWithNothingTypedExportsEveryCreationTheExportRowOffers) {
  storeACreationOfEachKindOfTheWholeCompendium();
  ASSERT_FALSE(HasFatalFailure());
  const auto dialogs = std::make_shared<platform::services::testing::ScriptedFileDialogs>();
  platform::services::ScopedFileDialogs scopedDialogs(dialogs);
  CustomCreatorTableVC& list = openList();
  // The same four as the EXPORT row's Export All.
  for (const char* rows : {"guide", "folder"}) {
    SCOPED_TRACE(rows);
    if (rows == std::string("folder")) showFolders();
    dialogs->folderAnswer = store_.folder() / (std::string("shared from the ") + rows + " rows");
    std::filesystem::create_directories(*dialogs->folderAnswer);
    tap(*list.exportButton);
    settle();
    ASSERT_TRUE(shows("Would you like to export the following 4 compendium item(s)?"));
    tap("Yes");
    settle();
    platform::ui::input::waitForOutsideWork([&] { return !list.loader->isLoading(); }, 60);
    ASSERT_FALSE(list.loader->isLoading());
    expectEachKindOfTheWholeCompendiumSharedIn(*dialogs->folderAnswer);
  }
}

// Once the batch is shared, the list says what content files have no place for: here the firearm
// melee weapon proficiency of a home-made class among the exported creations.
TEST_F(CompendiumListTest, ExportSaysWhatStaysBehindOnceTheFileIsShared) {
  ClassValues values;
  values.name = "Gunblade";
  values.description = "Steel and powder.";
  values.hitDie = 10;
  auto weapons =
      std::make_shared<VLSEEquipmentProficiency>(quorin::DnDSpecialEffectType::weapon, std::nullopt);
  weapons->weaponCombinations = {{quorin::DnDWeaponComplexity::firearm, quorin::DnDWeaponRange::melee}};
  values.weaponProficiencies = weapons;
  ASSERT_TRUE(mastermind(nullptr, values).ok());
  const auto dialogs = std::make_shared<platform::services::testing::ScriptedFileDialogs>();
  platform::services::ScopedFileDialogs scopedDialogs(dialogs);
  dialogs->folderAnswer = store_.folder() / "shared";
  std::filesystem::create_directories(*dialogs->folderAnswer);
  CustomCreatorTableVC& list = openList();
  search("gunblade");
  tap(*list.exportButton);
  settle();
  ASSERT_TRUE(shows("Would you like to export the following 1 compendium item(s)?"));
  tap("Yes");
  settle();
  platform::ui::input::waitForOutsideWork([&] { return !list.loader->isLoading(); }, 60);
  settle();
  EXPECT_FALSE(shows("Batch Failed"));
  EXPECT_TRUE(shows("Firearm Melee Weapons"));
  EXPECT_NE(findPart("the firearm melee weapon proficiency of Gunblade stays behind"), nullptr);
}

TEST_F(CompendiumListTest, ABatchToggleSwitchesEveryRowOfItsCategoryAndNoOther) {
  for (const char* name : {"Bolt A", "Bolt B"})
    storeSpell(name);
  auto* armor = store_.context().insert<CustomPArmor>();
  ASSERT_TRUE(armor->setName("Plate of Dusk").ok());
  ASSERT_TRUE(CoreDataStack::saveContext());
  CustomCreatorTableVC& list = openList();
  list.showBatchExportPicker(false);
  settle();
  auto* picker = findVisible<quorin::VLSearchAlert>();
  ASSERT_NE(picker, nullptr);
  ASSERT_EQ(picker->getStates().size(), 3U);
  tap("Toggle");
  settle();
  ASSERT_TRUE(shows("You can toggle certain categories on or off using the buttons above."));
  snapshot("batch-toggles");
  auto* toggles = findVisible<quorin_alert::QuorinAlert>();
  ASSERT_NE(toggles, nullptr);
  // The picker's own row shows "Armor" too, under the toggles.
  platform::ui::View* armorToggle = platform::ui::input::findViewWithText(*toggles, "Armor");
  ASSERT_NE(armorToggle, nullptr);
  tap(*armorToggle);
  settle();
  const auto states = picker->getStates();
  const auto names = picker->all;
  for (std::size_t row = 0; row < names.size(); ++row)
    EXPECT_EQ(states[row].value_or(false), names[row] == "Plate of Dusk") << names[row];
  snapshot("batch-toggle");
}

TEST_F(CompendiumListTest, TheUnearthedArcanaPickerSummarisesWhatItWillExport) {
  CustomPSpell* spell = storeSpell("Tidal Sketch");
  auto* source = store_.context().insert<VLCDSource>();
  ASSERT_TRUE(source->setSourceType("unearthedArcana").ok());
  ASSERT_TRUE(spell->setSource(source).ok());
  ASSERT_TRUE(CoreDataStack::saveContext());
  CustomCreatorTableVC& list = openList();
  list.showUABatchExportPicker();
  settle();
  auto* picker = findVisible<quorin::VLSearchAlert>();
  ASSERT_NE(picker, nullptr);
  ASSERT_EQ(picker->all, std::vector<std::string>{"Tidal Sketch"});
  const std::string summary = exportSummary({findObject("Tidal Sketch")});
  ASSERT_NE(summary.find("Tidal Sketch (UA)"), std::string::npos) << summary;

  tap("Export All");
  settle();
  auto* question = findVisible<quorin_alert::QuorinAlert>();
  ASSERT_NE(question, nullptr);
  EXPECT_EQ(question->subTitleContent,
            "Are you sure you want to export all 1 creator objects?\r\n\r\n" + summary);
  tap("No");
  settle();

  picker->update(true, 0, true);
  tap(*picker->view->confirm);
  settle();
  auto* ready = findVisible<quorin_alert::QuorinAlert>();
  ASSERT_NE(ready, nullptr);
  EXPECT_EQ(ready->subTitleContent, "Are you ready to export your creations?\r\n\r\n" + summary);
  EXPECT_EQ(ready->view->shape, quorin_alert::QuorinAlertShape::padded);
  snapshot("export-ready");
}

TEST_F(CompendiumListTest, AFilterAnswerNarrowsTheCompendiumAndLeavesTheGuideRows) {
  CustomCreatorTableVC& list = openList();
  EXPECT_EQ(list.displayMode(), Mode::guide);
  tap(*list.filterButton);
  settle();
  for (const char* block : {"Alphabetical Sort", "Type", "Source", "Books", "Tags", "Features/Feats"})
    EXPECT_TRUE(shows(block)) << block;
  snapshot("filter-sheet");

  // Only spells, every letter and origin, A to Z: what the sheet answers when it is closed so.
  list.VLFilterAlertFinishedWith(0, compendiumSheetAnswer(UVLType::spell), {});
  settle();
  EXPECT_EQ(list.displayMode(), Mode::result);
  EXPECT_DOUBLE_EQ(list.filterButton->alpha(), 1.0);
  ASSERT_FALSE(list.objects.empty());
  for (const UVLObjectPtr& object : list.objects)
    ASSERT_EQ(object->type, UVLType::spell) << object->name();
  EXPECT_TRUE(list.canEditRowAt(*list.tableView, {.section = 0, .row = 0}));
  snapshot("filtered");

  // A short answer changes nothing; every kind again brings the guide back.
  list.VLFilterAlertFinishedWith(0, {{true, false}}, {});
  settle();
  EXPECT_EQ(list.displayMode(), Mode::result);
  list.VLFilterAlertFinishedWith(0, compendiumSheetAnswer(std::nullopt), {});
  settle();
  EXPECT_EQ(list.displayMode(), Mode::guide);
  EXPECT_DOUBLE_EQ(list.filterButton->alpha(), 0.65);
}

TEST_F(CompendiumListTest, TheFilterButtonDoesNothingInFolderView) {
  CustomCreatorTableVC& list = openList();
  showFolders();
  list.filterButtonPressed();
  settle();
  EXPECT_FALSE(shows("Alphabetical Sort"));
}

TEST_F(CompendiumListTest, TheFeatureSheetNarrowsTheFeaturesByKind) {
  CustomCreatorTableVC& list = openList();
  pickKind("Features/Feats");
  const std::size_t everyFeature = list.objects.size();
  ASSERT_GT(everyFeature, 0U);
  tap(*list.filterButton);
  settle();
  for (const char* block : {"Level Sort", "Metamagic Augment", "20"})
    EXPECT_TRUE(shows(block)) << block;
  // Feats only, every level, letter and origin.
  list.VLFilterAlertFinishedWith(2,
                                 {{true, false},
                                  {true, false},
                                  {false, false, true, false, false, false},
                                  std::vector<bool>(20, true),
                                  std::vector<bool>(36, true),
                                  std::vector<bool>(4, true)},
                                 {});
  settle();
  EXPECT_TRUE(list.hasActiveFilter());
  EXPECT_EQ(list.displayMode(), Mode::result);
  EXPECT_LT(list.objects.size(), everyFeature);
  for (const UVLObjectPtr& object : list.objects)
    ASSERT_EQ(object->type, UVLType::feature) << object->name();
}

TEST_F(CompendiumListTest, AReportOfNoChangeSkipsTheNextLoadUntilContentChanges) {
  CustomCreatorTableVC& list = openList();
  list.compendiumContentChanged(false);
  EXPECT_TRUE(list.hasReloadedContent);
  {
    platform::foundation::LogCapture log;
    list.getData();
    EXPECT_TRUE(log.contains("getData() hasReloadedContent"));
  }
  storeSpell("Quiet Bolt");
  list.compendiumContentChanged(true);
  EXPECT_FALSE(list.hasReloadedContent);
  list.getData();
  settle();
  EXPECT_NE(std::ranges::find(list.allObjects, std::string("Quiet Bolt"), &UVLObject::name),
            list.allObjects.end());
}

TEST_F(CompendiumListTest, TheSpellSheetSavesItsBlocksAndTheCastersByName) {
  CustomCreatorTableVC& list = openList();
  pickKind("Spells");
  const std::size_t everySpell = list.objects.size();
  ASSERT_GT(everySpell, 0U);
  tap(*list.filterButton);
  settle();
  for (const char* shown : {"Level Sort", "Cantrip...9", "Schools", "Evocation", "Spellcasters", "Wizard",
                            "Damage", "Thunder", "Show Rituals Only", "Source"})
    EXPECT_TRUE(shows(shown)) << shown;
  snapshot("spell-sheet");

  // Cantrips of the wizard only; the casters come back as their names, not as flags.
  std::vector<bool> cantrips(10, false);
  cantrips[0] = true;
  const std::vector<std::vector<bool>> states{{true, false},
                                              {true, false},
                                              std::vector<bool>(36, true),
                                              cantrips,
                                              std::vector<bool>(8, true),
                                              {},
                                              std::vector<bool>(19, true),
                                              {false, true},
                                              std::vector<bool>(4, true)};
  list.VLFilterAlertFinishedWith(3, states, {{}, {}, {}, {}, {}, {"Wizard"}});
  settle();
  EXPECT_TRUE(list.hasActiveFilter());
  EXPECT_EQ(list.displayMode(), Mode::result);
  EXPECT_LT(list.objects.size(), everySpell);
  ASSERT_TRUE(list.spellFilter.simplifiedFilters().has_value());
  EXPECT_EQ(list.spellFilter.simplifiedFilters()->spellcasters, std::vector<std::string>{"Wizard"});
  EXPECT_EQ(list.spellFilter.simplifiedFilters()->levels, std::vector<std::string>{"Cantrip"});

  // Without the casters' names the answer is refused whole.
  list.VLFilterAlertFinishedWith(3, states, {{}});
  settle();
  EXPECT_EQ(list.spellFilter.simplifiedFilters()->spellcasters, std::vector<std::string>{"Wizard"});
}

TEST_F(CompendiumListTest, TheSpellSheetsResetLeavesRitualsOnlyOff) {
  CustomCreatorTableVC& list = openList();
  pickKind("Spells");
  ASSERT_NE(list.spellFilter.saved, nullptr);
  ASSERT_TRUE(list.spellFilter.saved->setRitual(true).ok());
  tap(*list.filterButton);
  settle();
  quorin::VLFilterAlert* sheet = shownSheet();
  ASSERT_NE(sheet, nullptr);
  list.VLFilterAlertResetPressed(*sheet);
  settle();
  EXPECT_FALSE(list.spellFilter.saved->ritual());
  EXPECT_FALSE(CoreDataStack::persistentContainer().viewContext().hasChanges()) << "saved at once";
}

TEST_F(CompendiumListTest, TheMonsterSheetShowsItsOptionsAndItsAnswerNarrows) {
  CustomCreatorTableVC& list = openList();
  pickKind("Monsters");
  const std::size_t everyMonster = list.objects.size();
  ASSERT_GT(everyMonster, 0U);
  tap(*list.filterButton);
  settle();
  for (const char* shown : {"Challenge Rating Sort", "Low...High", "> 30", "Race", "Other", "Size",
                            "Gargantuan", "Alignment", "Source"})
    EXPECT_TRUE(shows(shown)) << shown;
  snapshot("monster-sheet");

  // Tiny monsters only, highest challenge first.
  std::vector<bool> tiny(6, false);
  tiny[0] = true;
  list.VLFilterAlertFinishedWith(1,
                                 {{true, false},
                                  {false, true},
                                  std::vector<bool>(36, true),
                                  std::vector<bool>(35, true),
                                  std::vector<bool>(25, true),
                                  tiny,
                                  std::vector<bool>(9, true),
                                  std::vector<bool>(4, true)},
                                 {});
  settle();
  EXPECT_TRUE(list.hasActiveFilter());
  EXPECT_LT(list.objects.size(), everyMonster);
  ASSERT_TRUE(list.monsterFilter.selectedSizes().has_value());
  EXPECT_EQ(list.monsterFilter.selectedSizes()->names, std::vector<std::string>{"Tiny"});
  EXPECT_FALSE(list.monsterFilter.selectedChallengeRatings()->forward);
}

TEST_F(CompendiumListTest, TheTagsBlockOpensThePickerAndStoresTheChoiceAtOnce) {
  CustomCreatorTableVC& list = openList();
  tap(*list.filterButton);
  settle();
  ASSERT_NE(shownSheet(), nullptr);
  const auto blocks = shownSheet()->stack->arrangedSubviews();
  ASSERT_EQ(blocks.size(), 6U);
  auto* tagsBlock = dynamic_cast<quorin::VLFilterBlockView*>(blocks[5]);
  ASSERT_NE(tagsBlock, nullptr);
  list.VLFilterBlockAddPressed(*tagsBlock);
  settle();
  auto* picker = findVisible<VLSearchTagAlert>();
  ASSERT_NE(picker, nullptr);
  EXPECT_EQ(picker->view->option1->title(), "Deselect All");
  snapshot("tag-picker");
  const std::string first = picker->all.front();
  picker->didSelectRowAt(*picker->view->table, {0, 0});
  settle();
  picker->view->confirm->sendActions(platform::ui::ControlEvent::touchUpInside);
  settle();
  ASSERT_EQ(list.compendiumFilter.tags().size(), 1U);
  EXPECT_EQ(list.compendiumFilter.tags().front().name(), first);
  EXPECT_TRUE(shows(first)) << "the block lists the chosen tag";
}

// The books picker is shown over the top-most screen, which is the filter sheet: it takes the
// sheet's own area (on a tablet a sheet away from the window's corners), and its panel ends level
// with the sheet's own buttons, above the home indicator where there is one.
TEST_F(CompendiumListTest, TheBooksPickerCoversTheFilterSheetAndEndsLevelWithItsButtons) {
  forEachLook([&](const platform::ui::testing::Look& look) {
    CustomCreatorTableVC& list = openList();
    tap(*list.filterButton);
    settle();
    quorin::VLFilterAlert* sheet = shownSheet();
    ASSERT_NE(sheet, nullptr);
    auto* booksBlock = dynamic_cast<quorin::VLFilterBlockView*>(sheet->stack->arrangedSubviews().at(4));
    ASSERT_NE(booksBlock, nullptr);
    list.VLFilterBlockAddPressed(*booksBlock);
    settle();
    auto* picker = findVisible<VLSearchSourceBookAlert>();
    ASSERT_NE(picker, nullptr);
    platform::ui::View& sheetView = *sheet->view();
    const platform::graphics::Rect inWindow = sheetView.convertRect(sheetView.bounds(), nullptr);
    if (look.size == platform::ui::testing::ScreenSize::tablet)
      EXPECT_GT(inWindow.minX(), 0) << "a tablet's sheet stands away from the window's side";
    EXPECT_EQ(picker->superview(), &sheetView);
    EXPECT_EQ(picker->frame(), sheetView.bounds());
    EXPECT_EQ(picker->view->frame(), sheetView.bounds());
    const platform::graphics::Rect panel =
        picker->view->backer->convertRect(picker->view->backer->bounds(), &sheetView);
    const platform::graphics::Rect button =
        sheet->actionButton->convertRect(sheet->actionButton->bounds(), &sheetView);
    EXPECT_DOUBLE_EQ(panel.minX(), 16);
    EXPECT_DOUBLE_EQ(panel.maxX(), sheetView.bounds().width() - 16);
    EXPECT_DOUBLE_EQ(panel.minY(), 24);
    EXPECT_DOUBLE_EQ(panel.maxY(), button.maxY());
    picker->dismiss();
    sheet->dismiss(false);
    settle();
  });
}

TEST_F(CompendiumListTest, TheOptionsButtonOpensTheMenuOfTheRowOnView) {
  storeSpell("Quiet Bolt");
  CustomCreatorTableVC& list = openList();
  search("quiet bolt");
  list.optionsButtonPressed(0);
  settle();
  EXPECT_TRUE(shows("What would you like to do with your Quiet Bolt creation?"));
  EXPECT_FALSE(shows("🏎 Run Test"));
  auto* menu = findVisible<quorin_alert::QuorinAlert>();
  ASSERT_NE(menu, nullptr);
  menu->dismiss();
  settle();

  showFolders();
  search("");
  platform::foundation::LogCapture log;
  list.optionsButtonPressed(0);
  EXPECT_TRUE(log.contains("should not have options"));
}

TEST_F(CompendiumListTest, TheAdministratorGetsTheTestsAndTheBatchMenu) {
  storeSpell("Quiet Bolt");
  CustomCreatorTableVC& list = openList();
  // Anyone else: no test rows, and "Batch" goes straight to their own creations.
  list.addButtonPressed();
  settle();
  EXPECT_EQ(menuRows().size(), creationChoices().size());
  list.showBatchMenu();
  settle();
  EXPECT_FALSE(shows("What kind of batch would you like to create?"));
  ASSERT_NE(findVisible<quorin::VLSearchAlert>(), nullptr);

  openList();
  saveBoolSetting(true, "isAdmin");
  list_->addButtonPressed();
  settle();
  ASSERT_GE(menuRows().size(), 2U);
  EXPECT_EQ(menuRows()[menuRows().size() - 2], "🏎 Run Content Tests");
  EXPECT_EQ(menuRows().back(), "☁️ Export Start Up Batch");
  list_->showRowMenu(findObject("Quiet Bolt"));
  settle();
  EXPECT_TRUE(shows("🏎 Run Test"));

  openList();
  list_->showBatchMenu();
  settle();
  EXPECT_TRUE(shows("What kind of batch would you like to create?"));
  tap("UA");
  settle();
  EXPECT_TRUE(shows("Export - UA"));

  openList();
  list_->startContentTests();
  EXPECT_FALSE(list_->view()->isUserInteractionEnabled()) << "untouchable until the report";
  settle(CustomCreatorTableVC::kContentTestDelay + 0.1);
  EXPECT_TRUE(shows("Content Test"));
  EXPECT_TRUE(list_->view()->isUserInteractionEnabled());
  EXPECT_FALSE(platform::services::Pasteboard::general().string().value_or("").empty());
  saveBoolSetting(false, "isAdmin");
}

// "Run Test" on a home-made feat compares it with the expected results of its name; a name the
// table does not hold is reported as having no test.
TEST_F(CompendiumListTest, RunTestChecksAFeatAgainstTheExpectedResultsOfItsName) {
  storePlaytestFeat("Tandem Tactician");
  storePlaytestFeat("Squire of Solamnia");
  saveBoolSetting(true, "isAdmin");
  CustomCreatorTableVC& list = openList();
  const struct {
    const char* name;
    const char* report;
  } cases[] = {
      {"Tandem Tactician", "✅ Tandem Tactician Pass"},
      {"Squire of Solamnia", "❌ No test for Squire of Solamnia (Feat)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    search(c.name);
    list.optionsButtonPressed(0);
    settle();
    tap("🏎 Run Test");
    settle();
    EXPECT_TRUE(shows("🏎 Testing"));
    EXPECT_TRUE(shows(c.report));
    auto* alert = findVisible<quorin_alert::QuorinAlert>();
    ASSERT_NE(alert, nullptr);
    alert->dismiss();
    settle();
  }
  saveBoolSetting(false, "isAdmin");
}

// The administrator's start-up batch is the shipped one made again from the content as it is now:
// the listed spell as stored today, found by its name however the file spells it.
TEST_F(CompendiumListTest, TheStartUpBatchExportIsMadeAgainFromTheContentAsItIsNow) {
  CustomPSpell* spell = storeSpell("Quiet Bolt");
  ASSERT_TRUE(spell->setCastingTime(std::string("1 bonus action")).ok());
  ASSERT_TRUE(CoreDataStack::saveContext());
  const std::filesystem::path resources = store_.folder() / "resources";
  std::filesystem::create_directories(resources);
  DnDImportBatch shipped;
  shipped.spells.push_back({.name = " quiet bolt\n", .castingTime = "1 action"});
  const auto json = DnDImporter::encodeBatch(shipped);
  ASSERT_TRUE(json);
  std::ofstream(resources / "startUp_batch.quorin") << DnDImporter::get(*json);
  platform::ui::Bundle& bundle = platform::ui::Bundle::main();
  const std::filesystem::path shippedResources = bundle.resourceFolder();
  bundle.setResourceFolder(resources);
  const auto dialogs = std::make_shared<platform::services::testing::ScriptedFileDialogs>();
  platform::services::ScopedFileDialogs scopedDialogs(dialogs);
  dialogs->folderAnswer = store_.folder() / "shared";
  std::filesystem::create_directories(*dialogs->folderAnswer);

  saveBoolSetting(true, "isAdmin");
  CustomCreatorTableVC& list = openList();
  list.addButtonPressed();
  settle();
  // The row is the menu's last, below its fold: scrolled to as the administrator does.
  const auto alerts =
      platform::ui::subviewsOf<quorin_alert::QuorinAlert>(*window().rootViewController()->view());
  ASSERT_FALSE(alerts.empty());
  auto* buttons = platform::ui::findSubview<quorin_alert::QuorinAlertButtonListView>(*alerts.back());
  ASSERT_NE(buttons, nullptr);
  ASSERT_EQ(menuRows().back(), "☁️ Export Start Up Batch");
  buttons->list->scrollToRow({.section = 0, .row = static_cast<std::int64_t>(menuRows().size()) - 1},
                             platform::ui::TableView::ScrollPosition::none, false);
  settle(0.1);
  tap("☁️ Export Start Up Batch");
  settle();
  bundle.setResourceFolder(shippedResources);
  saveBoolSetting(false, "isAdmin");

  std::vector<std::filesystem::path> copies;
  for (const auto& entry : std::filesystem::directory_iterator(*dialogs->folderAnswer))
    copies.push_back(entry.path());
  ASSERT_EQ(copies.size(), 1U);
  std::ifstream in(copies.front(), std::ios::binary);
  const auto rebuilt = DnDImporter::parseBatch(std::string(std::istreambuf_iterator<char>(in), {}));
  ASSERT_TRUE(rebuilt.record) << *rebuilt.error;
  ASSERT_EQ(rebuilt.record->spells.size(), 1U);
  EXPECT_EQ(rebuilt.record->spells.front().name, "Quiet Bolt");
  EXPECT_EQ(rebuilt.record->spells.front().castingTime, "1 bonus action");
}

// On the desktop, whose keyboard takes no room, the Export sheet stays where it rests while its
// search field edits: opened on it, clicked into, typed into key by key, a row clicked beside it.
TEST_F(CompendiumListTest, TheExportSheetStaysInPlaceWhileItsSearchFieldEditsOnTheDesktop) {
  const platform::ui::testing::DesktopProgram desktop(window());
  for (const char* name : {"Quiet Bolt", "Loud Bolt"})
    storeSpell(name);
  openList();
  tap("EXPORT");
  settle();
  auto* picker = findVisible<quorin::VLSearchAlert>();
  ASSERT_NE(picker, nullptr);
  const platform::graphics::Rect resting = picker->bounds();
  const auto expectResting = [&](const char* step) {
    settle();
    EXPECT_EQ(picker->view->frame(), resting) << step;
  };
  expectResting("opened on its search field");
  tap(*picker->view->searchBar->searchTextField());
  expectResting("clicked into its search field");
  type("bolt", 0.2);
  expectResting("typed into");
  ASSERT_NE(find("Loud Bolt"), nullptr);
  tap("Loud Bolt");
  expectResting("a row clicked");
  tap(*picker->view->title);
  expectResting("its title clicked");
}

TEST_F(CompendiumListTest, TheKeyboardRaisesTheTablesBottomEdgeAndTheKindButtonPulses) {
  CustomCreatorTableVC& list = openList();
  auto& center = platform::foundation::NotificationCenter::defaultCenter();
  center.post(platform::ui::KeyboardNotifications::willShowNotification, nullptr,
              {{"frameEnd", {{"x", 0}, {"y", 500}, {"width", 390}, {"height", 300}}}});
  EXPECT_DOUBLE_EQ(list.tableviewBottomConstraint->constant(), -300);
  center.post(platform::ui::KeyboardNotifications::willHideNotification);
  EXPECT_DOUBLE_EQ(list.tableviewBottomConstraint->constant(), 0);
  EXPECT_DOUBLE_EQ(list.compendiumTypeButton->alpha(), CustomCreatorTableVC::kPulseAlpha);
}

} // namespace
} // namespace velmora
