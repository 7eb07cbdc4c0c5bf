// The new-campaign creator in a navigation controller over a fresh store: its pages, the pages a
// custom adventure adds, the checks before saving, importing players, and what Save stores.

#include "app/campaigns/creator/new_create_campaign_vc.h"

#include "alert/quorin_alert.h"
#include "alert/testing/alert_screen_test_fixture.h"
#include "app/campaigns/campaign_scenes.h"
#include "app/campaigns/campaign_storyboard.h"
#include "app/content-codec/codec.h"
#include "app/store/core_data_manager.h"
#include "app/store/testing/scoped_store.h"
#include "pages/vlo_icon_picker_pane.h"
#include "pages/vlo_list_pane.h"
#include "pages/vlo_page_control.h"
#include "pages/vlo_pages.h"
#include "pages/vlo_review_pane.h"
#include "platform/foundation/log.h"
#include "platform/graphics/testing/hostile_pictures.h"
#include "platform/services/main_queue.h"
#include "platform/ui/bundle.h"
#include "platform/ui/label.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/storyboard.h"
#include "platform/ui/subview_search.h"
#include "platform/ui/table_view.h"
#include "platform/ui/testing/screen_test_fixture.h"
#include "platform/ui/view_controller.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>

namespace velmora {
namespace {

using Page = CCampaignPages::Case;

// Puts a real creator on screen over a fresh store and checks it from outside. A test opens the
// creator through openCreator or pushCreator, acts on it by direct calls, clicks or alert presses,
// lets the screen settle, then reads the draft, the visible text or the stored campaigns. The
// draft is public, so some tests fill it directly rather than through the pages. Players come in
// through the alerts or through files from writeFile, and saving goes through validateCreation.
// The fixture shares ownership of the creator, so the reference a test holds lasts until it opens
// another.
class NewCampaignCreatorTest : public quorin_alert::testing::AlertScreenTest {
protected:
  // The bundle takes ownership of the storyboard and the fixture keeps only a reference to it. The
  // scenes have to be added here, before openCreator or pushCreator instantiates one.
  NewCampaignCreatorTest()
      : storyboard_(platform::ui::Bundle::registerBundle("test.campaign.creator")
                        .addStoryboard(std::make_unique<platform::ui::Storyboard>("Main"))) {
    addCampaignScenes(storyboard_);
  }

  // Makes the creator the root of the navigation controller, so it shows without a slide. A
  // further call in the same test replaces both members, and the reference from the earlier call
  // must not be used after that.
  NewCreateCampaignVC& openCreator() {
    creator_ = storyboard_.instantiate(scene::newCampaign);
    navigation_ = std::make_shared<platform::ui::NavigationController>(creator_);
    window().setRootViewController(navigation_);
    settle();
    return *creator_;
  }

  /// Pushed over another screen, as the home screen's menu opens it: it appears once its slide ends.
  /// `whileSliding` runs as the slide begins.
  NewCreateCampaignVC& pushCreator(const std::function<void()>& whileSliding = {}) {
    // An empty screen becomes the root and settles first, so the only transition left when the
    // creator is pushed is its own slide.
    navigation_ = std::make_shared<platform::ui::NavigationController>(
        std::make_shared<platform::ui::ViewController>());
    window().setRootViewController(navigation_);
    settle();
    creator_ = storyboard_.instantiate(scene::newCampaign);
    navigation_->pushViewController(creator_, true);
    // Placed between the push and settle, the callback finds the creator on its way in. After
    // settle the slide would be over.
    if (whileSliding) whileSliding();
    settle();
    return *creator_;
  }

  // The stream is a temporary that closes at the end of its statement, so the bytes are on disk
  // before the path is returned. Binary mode keeps encoded records from being altered by line-end
  // translation.
  std::filesystem::path writeFile(const std::string& name, const std::string& bytes) {
    const std::filesystem::path path = std::filesystem::path(folder_.path().toStdString()) / name;
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }

  // Declared first, so it is destroyed last of the fixture's members, after the fixture has let go
  // of the creator and its navigation controller.
  testing::ScopedStore store_;

private:
  // Deletes the files written by writeFile when the fixture is destroyed.
  QTemporaryDir folder_;
  platform::ui::Storyboard& storyboard_;
  std::shared_ptr<NewCreateCampaignVC> creator_;
  std::shared_ptr<platform::ui::NavigationController> navigation_;
};

TEST_F(NewCampaignCreatorTest, ACustomAdventureAddsItsColourAndIconPages) {
  NewCreateCampaignVC& creator = openCreator();
  EXPECT_TRUE(shows("What is the name of your campaign?"));
  snapshot("name");
  for (const Page page : {Page::color1, Page::color2, Page::icon})
    EXPECT_FALSE(creator.visibleIndex(page)) << page;
  // Eight pages less the three hidden ones leave five, so the review, whose case is 7, sits at
  // position 4.
  EXPECT_EQ(creator.visibleIndex(Page::review), 4);

  // The row equal to the number of standard adventures is one past the last of them, which is the
  // custom row. Calling the delegate method directly stands in for a click on it.
  creator.VLOListPanePressedFor(
      *platform::ui::findSubview<vlo::VLOListPane>(*creator.vloPages->getPageAt(Page::adventure)),
      std::ssize(DnDCampaign::adventures()));
  settle();
  EXPECT_TRUE(creator.draft.isCustom());
  EXPECT_TRUE(shows("What is the name of your custom adventure?"));
  // With nothing hidden, position and case agree again: 4 for the icon page and 7 for the review.
  EXPECT_EQ(creator.visibleIndex(Page::icon), 4);
  EXPECT_EQ(creator.visibleIndex(Page::review), 7);
}

// The colour and icon pages a standard adventure hides are not made while the creator slides in;
// a custom adventure makes them, its icons with them.
TEST_F(NewCampaignCreatorTest, TheColourAndIconPagesAreMadeOnlyOnceACustomAdventureShowsThem) {
  auto& queue = platform::services::MainQueue::main();
  // Idle turns come as the slide begins, and again once the creator shows.
  NewCreateCampaignVC& creator = pushCreator([&queue] { EXPECT_TRUE(queue.runIdleTasks()); });
  ASSERT_TRUE(queue.runIdleTasks());
  // Looks a page up with building switched off, since getPageAt could otherwise make the very page
  // whose absence is being checked. The former reach is put back each time, so the lookups don't
  // change how the creator goes on building.
  const auto made = [&creator](Page page) {
    const vlo::VLOPages::Reach before = creator.vloPages->setReach({.builds = false});
    vlo::VLOPage* built = creator.vloPages->getPageAt(page);
    creator.vloPages->setReach(before);
    return built;
  };
  for (const Page page : {Page::name, Page::adventure, Page::datePlayed, Page::players, Page::review})
    EXPECT_NE(made(page), nullptr) << page;
  // These stay null even after two rounds of idle work, so the idle turns pass over hidden pages.
  for (const Page page : {Page::color1, Page::color2, Page::icon})
    EXPECT_EQ(made(page), nullptr) << page;

  // One step right of the name page is the adventure page, where the list to be clicked is.
  tap(*platform::ui::findSubview<vlo::VLOPageControl>(*creator.view())->rightButton);
  settle();
  // The custom adventure is the list's last row, under the standard ones.
  platform::ui::TableView& adventures =
      *platform::ui::findSubview<vlo::VLOListPane>(*made(Page::adventure))->list;
  const platform::ui::IndexPath custom{.section = 0, .row = std::ssize(DnDCampaign::adventures())};
  // The row is scrolled to first because the click goes to its cell, and a row outside the visible
  // part of the list may have none.
  adventures.scrollToRow(custom, platform::ui::TableView::ScrollPosition::none, false);
  settle();
  tap(*adventures.cellForRow(custom));
  settle();
  ASSERT_TRUE(creator.draft.isCustom());
  // The choice has to leave idle work behind. The three pages are looked up only after that work
  // has run.
  ASSERT_TRUE(queue.runIdleTasks());
  for (const Page page : {Page::color1, Page::color2, Page::icon})
    EXPECT_NE(made(page), nullptr) << page;
  vlo::VLOPage* icons = made(Page::icon);
  ASSERT_NE(icons, nullptr);
  EXPECT_NE(platform::ui::findSubview<vlo::VLOIconPickerPane>(*icons), nullptr);
}

// The page control stands out from every page, light and dark: its track from the page, the number
// on its thumb from the thumb, the page count from the page.
TEST_F(NewCampaignCreatorTest, ThePageControlAndItsNumbersShowOnEveryPage) {
  // The creator is opened anew for every look, so its colours are worked out under the look being
  // checked.
  forEachLook([this](const platform::ui::testing::Look&) {
    NewCreateCampaignVC& creator = openCreator();
    // Runs over the cases 0 to 7 rather than the visible positions, so the colour and icon pages
    // are checked although they are hidden.
    for (std::int64_t page = 0; page < CCampaignPages::kCount; ++page) {
      const auto background = creator.VLOPagesBackgroundColorFor(page);
      const auto track = creator.VLOPagePageControlColorFor(page);
      const auto [thumbText, totalText] = creator.VLOPagePageControlHighlightColorFor(page);
      EXPECT_NE(track, background) << page;
      EXPECT_NE(thumbText, track) << page;
      EXPECT_NE(totalText, background) << page;
    }
    // The creator opens on its first page, so the label on screen must carry the second highlight
    // colour of page 0.
    EXPECT_EQ(creator.vloPages->slider->totalPages->textColor(),
              creator.VLOPagePageControlHighlightColorFor(0).second);
  });
}

TEST_F(NewCampaignCreatorTest, SavingChecksTheNamesThenStoresTheCampaign) {
  NewCreateCampaignVC& creator = openCreator();
  // The draft is still untouched, so the missing name stops the save with a message and the store
  // stays empty.
  creator.validateCreation();
  settle();
  EXPECT_TRUE(shows("Please give your campaign a name!"));
  EXPECT_TRUE(CoreDataManager::fetchCampaigns().empty());

  creator.draft.tempName = "Barovia Nights";
  creator.draft.tempAdventure = DnDCampaign::curseOfStrahd;
  creator.draft.tempPlayers.push_back({"Vex", 2, 3, false, std::nullopt});
  platform::foundation::LogCapture console;
  // A second press while the first save runs stores nothing more.
  creator.validateCreation();
  creator.validateCreation();
  settle();
  const auto campaigns = CoreDataManager::fetchCampaigns();
  // Exactly one campaign shows that the second press was ignored. The assertion also guards the
  // indexing below.
  ASSERT_EQ(campaigns.size(), 1u);
  EXPECT_EQ(campaigns[0]->userDefinedName(), "Barovia Nights");
  // Saving gives the new campaign a first session with this name, although the draft holds none.
  EXPECT_EQ(CoreDataManager::getSessions(*campaigns[0]).at(0)->name(), "Introductions");
  EXPECT_EQ(CoreDataManager::getCharacters(campaigns[0]).size(), 1u);
}

TEST_F(NewCampaignCreatorTest, EscAsksBeforeLeavingAndLeavingStoresNothing) {
  NewCreateCampaignVC& creator = openCreator();
  creator.draft.tempName = "Barovia Nights";
  const std::string question = "Are you sure you want to leave custom Campaign creation?";
  // Both answers run against the same creator, so the left one has to leave it able to ask again.
  // The draft has a name by now, so an empty store is not just the result of an empty draft.
  for (const auto answer :
       {quorin_alert::QuorinAlertButton::doubleTextLeft, quorin_alert::QuorinAlertButton::doubleTextRight}) {
    // True reports that the creator has dealt with the key itself.
    EXPECT_TRUE(creator.escapePressed());
    settle();
    press(alertShowing(question), answer);
    EXPECT_FALSE(shows(question));
    EXPECT_TRUE(CoreDataManager::fetchCampaigns().empty());
  }
}

TEST_F(NewCampaignCreatorTest, ImportingAddsCharacterFilesAndRefusesOtherKinds) {
  NewCreateCampaignVC& creator = openCreator();
  DnDImportDMCharacterInfo record;
  record.name = "Vex the Bold";
  // A round trip: the record is encoded by the app's own codec and must come back with its name
  // and marked as imported.
  creator.importCharacter(writeFile("Vex.quorin", record::encodeFile(record)));
  settle();
  ASSERT_EQ(creator.draft.tempPlayers.size(), 1u);
  EXPECT_EQ(creator.draft.tempPlayers[0].name, "Vex the Bold");
  EXPECT_TRUE(creator.draft.tempPlayers[0].isImport);

  platform::foundation::LogCapture console;
  // Readable JSON with a name, but not a player character's record. It must be refused with a
  // message, and the player imported before must stay.
  creator.importCharacter(writeFile("Goblin.quorin", R"({"name":"Goblin","ac":13,"hp":7})"));
  settle();
  EXPECT_TRUE(shows("Invalid"));
  EXPECT_EQ(creator.draft.tempPlayers.size(), 1u);
  snapshot("invalid-import");

  // writeFile does create this file, with no bytes in it, so the case covered is an empty file.
  creator.importCharacter(writeFile("Missing.quorin", ""));
  settle();
  EXPECT_EQ(creator.draft.tempPlayers.size(), 1u);
}

// A player's picture that a picked picture would be refused for is left out of the file's
// character, and the creator says so.
TEST_F(NewCampaignCreatorTest, AnImportedPlayersDrawingIsLeftOutAndSaidSo) {
  NewCreateCampaignVC& creator = openCreator();
  DnDImportDMCharacterInfo record;
  record.name = "Vex";
  // The picture is a drawing made of 10000 paths, carried inside an otherwise valid character
  // record.
  const std::string drawing = platform::graphics::testing::drawingOfManyPaths(10000);
  record.picture = platform::foundation::Data(drawing.begin(), drawing.end());
  creator.importCharacter(writeFile("Vex.quorin", record::encodeFile(record)));
  settle();
  EXPECT_TRUE(shows("Vex's picture was left out: it is a drawing (SVG), not a photo or a bitmap picture."));
  // The message is a notice, not a refusal: the player is added with the imported record, and only
  // the picture is dropped from it.
  ASSERT_EQ(creator.draft.tempPlayers.size(), 1u);
  ASSERT_TRUE(creator.draft.tempPlayers[0].imported.has_value());
  EXPECT_FALSE(creator.draft.tempPlayers[0].imported->picture.has_value());
}

TEST_F(NewCampaignCreatorTest, TheNewPlayerAlertNeedsANameAndDrawsTheLookNotChosen) {
  using quorin_alert::QuorinAlertButton;
  NewCreateCampaignVC& creator = openCreator();
  creator.showNewPlayerAlert();
  settle();
  // The pointer is used until the final checkmark, which relies on the player alert staying open
  // under its prompts.
  auto* player = alertShowing("Create a new player by at least having a name");
  ASSERT_NE(player, nullptr);
  for (const char* row : {"Name", "Icon - ❌", "Color - ❌"})
    EXPECT_TRUE(shows(row)) << row;
  snapshot("new-player");

  // The checkmark without a name brings up a second alert. Closing that one must leave the first
  // open and the draft empty.
  press(player, QuorinAlertButton::doubleIconRight);
  ASSERT_NE(alertShowing("Your player needs a name!"), nullptr);
  press(alertShowing("Your player needs a name!"), QuorinAlertButton::singleIcon);
  EXPECT_TRUE(creator.draft.tempPlayers.empty());
  EXPECT_TRUE(shows("Create a new player by at least having a name")); // still open

  // The page's own title is also "Name": the row is pressed through the list.
  player->pressed(0, quorin_alert::QuorinAlertButtonCellState::selected, std::nullopt);
  settle();
  // No field is clicked first, because the name prompt starts editing as soon as it is shown.
  type("Vex");
  press(alertShowing("What is your player's name?"), QuorinAlertButton::doubleIconRight);
  // The dash after "Icon" and "Color" is gone because the rows now come from playerRows. The
  // opening rows are separate texts in showPlayerAlert.
  for (const char* row : {"Name - Vex", "Icon ❌", "Color ❌"})
    EXPECT_TRUE(shows(row)) << row;
  tap("Icon ❌");
  settle();
  auto* icons = alertShowing("What icon would you like to associate with this player?");
  ASSERT_NE(icons, nullptr);
  icons->QuorinAlertCollectionViewDidSelect(4, quorin_alert::QuorinAlertCollectionIcons{});
  settle();
  // The tick appears without any confirming press, since a pick is written to the player's boxes
  // at once.
  EXPECT_TRUE(shows("Icon ✅"));

  press(player, QuorinAlertButton::doubleIconRight);
  ASSERT_EQ(creator.draft.tempPlayers.size(), 1u);
  const VLCampaignCharacterObject& added = creator.draft.tempPlayers[0];
  EXPECT_EQ(added.name, "Vex");
  EXPECT_EQ(added.icon, 4);
  // No colour was picked, so its box still held -1. A value of 0 or more shows that one was drawn
  // on saving.
  EXPECT_GE(added.color, 0); // drawn
  EXPECT_FALSE(added.isImport);
  EXPECT_FALSE(shows("Create a new player by at least having a name"));
}

// The look prompts' only button is their cancel icon: a click on it closes the prompt and leaves
// the player's look as it was, the player alert open beneath.
TEST_F(NewCampaignCreatorTest, TheCancelIconClosesTheIconAndColorPrompts) {
  NewCreateCampaignVC& creator = openCreator();
  auto& pageControl = *platform::ui::findSubview<vlo::VLOPageControl>(*creator.view());
  // The limit of eight turns ends the loop even if the arrow stops moving the pages, so the test
  // fails instead of hanging.
  for (int turn = 0; turn < CCampaignPages::kCount && creator.vloPages->currentPage() < Page::players;
       ++turn) {
    tap(*pageControl.rightButton);
    settle();
  }
  struct Case {
    const char* row;
    const char* question;
  };
  for (const Case& c : {Case{"Icon - ❌", "What icon would you like to associate with this player?"},
                        Case{"Color - ❌", "What color would you like to associate with this player?"}}) {
    SCOPED_TRACE(c.row);
    tap("Add");
    settle();
    tap(c.row);
    settle();
    tapButton(alertShowing(c.question), quorin_alert::QuorinAlertButton::singleIcon);
    EXPECT_FALSE(shows(c.question));
    // The row must still have its opening text with the dash. Any pick would have rewritten it as
    // "Icon ✅" or "Color ✅".
    EXPECT_TRUE(shows(c.row));
    snapshot(std::string("look-prompt-closed-") + (c.row[0] == 'I' ? "icon" : "color"));
    // In the "New" alert the left icon is cancel. Closing it here lets the next case start again
    // from "Add" with empty boxes.
    tapButton(alertShowing("Create a new player by at least having a name"),
              quorin_alert::QuorinAlertButton::doubleIconLeft);
    EXPECT_FALSE(shows("Create a new player by at least having a name"));
  }
  EXPECT_TRUE(creator.draft.tempPlayers.empty());
}

TEST_F(NewCampaignCreatorTest, EditingAPlayerKeepsItImportedAndDeletingAsksFirst) {
  using quorin_alert::QuorinAlertButton;
  NewCreateCampaignVC& creator = openCreator();
  // The user looks at the first page while the idle turns make the others, the review among them.
  ASSERT_TRUE(platform::services::MainQueue::main().runIdleTasks());
  DnDImportDMCharacterInfo record;
  record.name = "Vex the Bold";
  creator.importCharacter(writeFile("Vex.quorin", record::encodeFile(record)));
  settle();
  ASSERT_EQ(creator.draft.tempPlayers.size(), 1u);

  creator.showEditPlayerAlert(0);
  settle();
  auto* edit = alertShowing("What would you like to edit about this player?");
  ASSERT_NE(edit, nullptr);
  for (const char* row : {"Name - Vex the Bold", "Icon ✅", "Color ✅"})
    EXPECT_TRUE(shows(row)) << row;
  tap("Name - Vex the Bold");
  settle();
  // The field opens with the current name in it, so typing " II" gives "Vex the Bold II".
  type(" II");
  press(alertShowing("What is your player's name?"), QuorinAlertButton::doubleIconRight);
  press(edit, QuorinAlertButton::doubleIconRight);
  ASSERT_EQ(creator.draft.tempPlayers.size(), 1u);
  EXPECT_EQ(creator.draft.tempPlayers[0].name, "Vex the Bold II");
  // The edit replaces the player in its row, yet the import mark and the imported record must be
  // carried over from the old entry.
  EXPECT_TRUE(creator.draft.tempPlayers[0].isImport);
  EXPECT_TRUE(creator.draft.tempPlayers[0].imported.has_value());

  creator.showEditPlayerAlert(0);
  settle();
  // "No" comes first because it closes only the question. The same edit alert must still be open
  // for the second press on its trash button.
  for (const char* answer : {"No", "Yes"}) {
    press(alertShowing("What would you like to edit about this player?"), QuorinAlertButton::doubleIconLeft);
    EXPECT_TRUE(shows("Are you sure you want to delete this player?"));
    tap(answer);
    settle();
    // The answer is compared as a std::string, because comparing two char pointers would compare
    // addresses and not the text.
    EXPECT_EQ(creator.draft.tempPlayers.size(), answer == std::string("No") ? 1u : 0u);
  }
  EXPECT_TRUE(creator.draft.tempPlayers.empty());
  EXPECT_FALSE(shows("What would you like to edit about this player?"));
  EXPECT_TRUE(shows("0 player(s)"));
}

TEST_F(NewCampaignCreatorTest, TheReviewCardAndTheDaysRowsFollowTheAnswers) {
  NewCreateCampaignVC& creator = openCreator();
  // Day 5 at hour 7, minute "30", with the last flag set, reads as "7:30 PM", and the review names
  // the day Friday.
  creator.draft.tempDates[5] = CampaignPlayDay{true, CampaignPlayDay::Time{5, 7, "30", true}};
  creator.draft.tempName = " \r\n";
  // The day was written straight into the draft, past pressedDay, so the page and the review have
  // to be told to refresh.
  creator.refreshPage(Page::datePlayed, true);
  // getPageAt takes the page's case, here 5, even while the colour and icon pages are hidden. goTo
  // further down takes a visible position, hence visibleIndex there.
  auto& days = *platform::ui::findSubview<vlo::VLOListPane>(*creator.vloPages->getPageAt(Page::datePlayed));
  struct Case {
    std::int64_t day;
    const char* subtitle;
    double alpha;
  };
  // A day without a time is dimmed to 0.4, and a day with one is fully opaque.
  for (const Case& c : {Case{0, "No time set", 0.4}, Case{5, "7:30 PM", 1.0}}) {
    const auto item = creator.VLOListPaneItemFor(days, c.day);
    ASSERT_TRUE(item.has_value()) << c.day;
    EXPECT_EQ(item->subtitle, c.subtitle);
    EXPECT_DOUBLE_EQ(item->alpha, c.alpha);
  }
  creator.vloPages->goTo(creator.visibleIndex(Page::review));
  settle();
  // A blank name shows as "None" on the card; the Dates box lists the day.
  auto* review = platform::ui::findSubview<vlo::VLOReviewPane>(*creator.vloPages->getPageAt(Page::review));
  ASSERT_NE(review, nullptr);
  // The card's group also holds parts that aren't labels, which the cast skips. The texts are
  // compared in the group's order.
  std::vector<std::string> card;
  for (platform::ui::View* part : review->card->group(vlo::VLOCardState::long_))
    if (auto* label = dynamic_cast<platform::ui::Label*>(part)) card.push_back(label->text());
  EXPECT_EQ(card, (std::vector<std::string>{"None", "New", "Campaign"}));
  EXPECT_TRUE(shows("Friday at 7:30 PM"));
  snapshot("review");
}

} // namespace
} // namespace velmora
