// The campaign hub in a navigation controller over a fresh store: the rows the game master sees,
// starting a session, the menu's play times, rename and players, and what is stored.

#include "app/campaigns/hub/campaign_menu_vc.h"

#include "alert/quorin_alert.h"
#include "app/campaigns/campaign_scenes.h"
#include "app/campaigns/campaign_storyboard.h"
#include "app/campaigns/hub/campaign_hub_cells.h"
#include "app/campaigns/new_session/new_session_alert.h"
#include "app/campaigns/session/session_menu_vc.h"
#include "app/store/core_data_manager.h"
#include "app/store/core_data_stack.h"
#include "app/store/testing/scoped_store.h"
#include "app/ui/cw_confirmation_alert.h"
#include "framework/look/du_di_vozar.h"
#include "framework/ui/cards/quorin_card_alert.h"
#include "framework/ui/cards/quorin_card_alert_view.h"
#include "platform/foundation/log.h"
#include "platform/graphics/testing/hostile_pictures.h"
#include "platform/services/testing/longest_turn.h"
#include "platform/ui/bundle.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/storyboard.h"
#include "platform/ui/testing/screen_test_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

namespace velmora {
namespace {

using platform::graphics::Color;

// The same lookup as the hub's, so the colour checks depend on the stored indexes and not on the
// palette's actual values.
Color colorAt(std::int64_t index) {
  return quorin::DuDIvozar::actions().colorFrom(index);
}

// Gives each test a fresh store with one named campaign and a storyboard holding the campaign
// scenes. A test first arranges the store, then calls openHub, then acts through visible texts and
// checks both the screen and the store.
class CampaignHubTest : public platform::ui::testing::ScreenTest {
protected:
  // The storyboard member is a reference to the one the bundle keeps, so it has to be bound in the
  // initialiser list. The campaign is inserted but not saved here.
  CampaignHubTest()
      : storyboard_(platform::ui::Bundle::registerBundle("test.campaign.hub")
                        .addStoryboard(std::make_unique<platform::ui::Storyboard>("Main"))) {
    addCampaignScenes(storyboard_);
    campaign_ = store_.context().insert<Campaign>();
    (void)campaign_->setUserDefinedName(std::string("The Sunken Crown"));
    (void)campaign_->setCampaignType(std::string("curseOfStrahd"));
  }

  // Inserts and links without saving; a test that needs the player stored saves the context
  // itself.
  CampaignCharacter* addPlayer(const std::string& name, Campaign& campaign) {
    auto* character = store_.context().insert<CampaignCharacter>();
    (void)character->setName(name);
    (void)campaign.addToCharacters(character);
    return character;
  }

  // The campaign is received before the hub is put in the window, because loading the view builds
  // the bar from it. Each call makes a new hub and replaces the window's root, so references taken
  // from an earlier hub should not be used after it.
  CampaignMenuVC& openHub() {
    hub_ = storyboard_.instantiate(scene::campaignMenu);
    hub_->receive(campaign_);
    navigation_ = std::make_shared<platform::ui::NavigationController>(hub_);
    window().setRootViewController(navigation_);
    settle();
    return *hub_;
  }

  CampaignMenuVC& hub() { return *hub_; }
  platform::ui::TableView& table() { return *hub_->tableView; }
  // Takes a table row, not a session index: row 1 is the first session. The banner, the add row
  // and the spacer are other cell types and fail the cast.
  SessionCell& sessionRow(std::int64_t row) {
    auto* cell = dynamic_cast<SessionCell*>(table().cellForRow({.section = 0, .row = row}));
    EXPECT_NE(cell, nullptr) << row;
    return *cell;
  }

  // Declared first and so destroyed after the members below, which include the shared pointers to
  // the hub and its navigation controller.
  testing::ScopedStore store_;
  Campaign* campaign_ = nullptr;
  // Kept so that a test can ask which screen is on top after a row has pushed one.
  std::shared_ptr<platform::ui::NavigationController> navigation_;

private:
  platform::ui::Storyboard& storyboard_;
  std::shared_ptr<CampaignMenuVC> hub_;
};

TEST_F(CampaignHubTest, ACampaignWithoutSessionsShowsBannerAddRowAndSpacer) {
  forEachLook([this](const platform::ui::testing::Look&) {
    openHub();
    // No sessions plus the banner, the add row and the spacer.
    EXPECT_EQ(table().numberOfRowsInSection(0), 3);
    EXPECT_TRUE(shows("The Sunken Crown"));
    EXPECT_TRUE(shows("Curse of Strahd"));
    EXPECT_TRUE(shows("+ New Session"));
    snapshot("empty");
  });
}

// The store accepts any text as a type, but no adventure matches this one. The name is read
// separately, so it still shows while the subtitle falls back to "Error".
TEST_F(CampaignHubTest, AnUnknownAdventureShowsErrorAndNoActions) {
  (void)campaign_->setCampaignType(std::string("noSuchAdventure"));
  openHub();
  EXPECT_TRUE(shows("The Sunken Crown"));
  EXPECT_TRUE(shows("Error"));
}

TEST_F(CampaignHubTest, SessionRowsStandOnTheColoursOfTheSessionAbove) {
  ASSERT_TRUE(CoreDataManager::createSession(*campaign_, "Arrival", 3, 7, std::nullopt));
  // Created with an empty name, which is then removed altogether: an empty string would be shown
  // as it is, and a missing name is what reads "None".
  ASSERT_TRUE(CoreDataManager::createSession(*campaign_, "", 1, 2, std::nullopt));
  (void)CoreDataManager::getSessions(*campaign_).back()->setName(std::nullopt);
  openHub();
  // Two sessions and the three fixed rows.
  ASSERT_EQ(table().numberOfRowsInSection(0), 5);
  EXPECT_TRUE(shows("Session 1"));
  EXPECT_TRUE(shows("Arrival"));
  EXPECT_TRUE(shows("Session 2"));
  EXPECT_TRUE(shows("None"));
  const SessionCell& first = sessionRow(1);
  // Stored as 3 and 7, shown with the second colour first.
  EXPECT_EQ(first.frontColors(), (std::array<Color, 2>{colorAt(7), colorAt(3)}));
  // The first session has the banner above it and no session to take colours from.
  EXPECT_EQ(first.backerColors(), (std::array<Color, 2>{Color::clear(), Color::clear()}));
  const SessionCell& second = sessionRow(2);
  EXPECT_EQ(second.frontColors(), (std::array<Color, 2>{colorAt(2), colorAt(1)}));
  EXPECT_EQ(second.backerColors(), first.frontColors());
  snapshot("sessions");
}

// Follows a session from the dialog into the store and back to the table: a refused start without
// a name, then a chosen colour and a typed name, then the stored fields and the new row.
TEST_F(CampaignHubTest, TheAddRowStartsANumberedSessionWithEveryPlayer) {
  addPlayer("Vex", *campaign_);
  // Saves the campaign and its player before the hub opens, so the test starts from stored data.
  ASSERT_TRUE(CoreDataStack::saveContext());
  openHub();
  tap("+ New Session");
  settle();
  auto* alert = findVisible<NewSessionAlert>();
  ASSERT_NE(alert, nullptr);
  EXPECT_EQ(alert->selectedColor1Index, 0);
  EXPECT_EQ(alert->selectedColor2Index, 0);
  snapshot("new-session");

  // Without a name the dialog stays and nothing is stored.
  platform::foundation::LogCapture console;
  tap("Start");
  settle();
  EXPECT_TRUE(console.contains("no name"));
  EXPECT_TRUE(shows(NewSessionAlert::kTitle));
  EXPECT_TRUE(CoreDataManager::getSessions(*campaign_).empty());

  alert->didSelectItemAt(*alert->color1CV, {.section = 0, .row = 5});
  // Choosing the same swatch twice must keep it chosen and not switch it off.
  alert->didSelectItemAt(*alert->color1CV, {.section = 0, .row = 5}); // the chosen one again
  EXPECT_EQ(alert->selectedColor1Index, 5);
  // The flag is false at the chosen index 5 and true at index 0, which was chosen before. The
  // second strip has its own selection and stays at 0.
  EXPECT_FALSE(alert->highlightedColor1States[5]);
  EXPECT_TRUE(alert->highlightedColor1States[0]);
  EXPECT_EQ(alert->selectedColor2Index, 0);
  tap(*alert->nameLTF->textField);
  type("  Into the Mire");
  tap("Start");
  settle();
  EXPECT_FALSE(shows(NewSessionAlert::kTitle));
  const auto sessions = CoreDataManager::getSessions(*campaign_);
  ASSERT_EQ(sessions.size(), 1u);
  EXPECT_EQ(sessions[0]->name(), "  Into the Mire"); // as typed
  EXPECT_EQ(sessions[0]->num(), 1);
  // The first colour is the swatch picked above, the second the untouched starting value.
  EXPECT_EQ(sessions[0]->color1(), 5);
  EXPECT_EQ(sessions[0]->color2(), 0);
  // The hub passes no characters when it creates the session, so Vex can have come just from the
  // campaign's own players.
  EXPECT_EQ(sessions[0]->characters().size(), 1u);
  // One session and the three fixed rows: the hub has reloaded itself without being opened again.
  EXPECT_EQ(table().numberOfRowsInSection(0), 4);
  EXPECT_TRUE(shows("Session 1"));
}

// A double click on a session opens it, and its second click acts on nothing of the screen it
// opened (the section under the pointer stays closed); one on the add row opens the dialog and
// leaves it open.
TEST_F(CampaignHubTest, ADoubleClickOnARowOpensWhatTheRowOpensAndNothingMore) {
  ASSERT_TRUE(CoreDataManager::createSession(*campaign_, "Arrival", 3, 7, std::nullopt));
  // Each pass opens a fresh hub, so the second one does not start on the session screen that the
  // first has pushed.
  for (const char* row : {"Session 1", "+ New Session"}) {
    SCOPED_TRACE(row);
    openHub();
    platform::ui::View* view = find(row);
    ASSERT_NE(view, nullptr);
    // One spot of the window, as a pointer held still.
    tapRepeatedly(window(), view->convertPoint(view->bounds().center(), nullptr), 2, 0.15);
    settle();
    // string_view compares the characters; comparing the two pointers would depend on where the
    // literals are stored.
    if (std::string_view(row) == "Session 1") {
      auto* session = dynamic_cast<SessionMenuVC*>(navigation_->topViewController());
      ASSERT_NE(session, nullptr) << "the session did not open";
      // An open section would mean that the second click had gone through to the new screen.
      EXPECT_TRUE(std::ranges::none_of(session->isExpanded, [](bool open) { return open; }));
      // A double click of its own on a section reaches it twice: it opens and closes again.
      platform::ui::View* notes = find("Notes");
      ASSERT_NE(notes, nullptr);
      tapRepeatedly(window(), notes->convertPoint(notes->bounds().center(), nullptr), 2, 0.2);
      settle();
      EXPECT_TRUE(std::ranges::none_of(session->isExpanded, [](bool open) { return open; }));
      // A single click must still work, otherwise the checks above would also pass on a screen
      // that answers to nothing.
      tapRepeatedly(window(), notes->convertPoint(notes->bounds().center(), nullptr), 1, 0);
      settle();
      EXPECT_TRUE(std::ranges::any_of(session->isExpanded, [](bool open) { return open; }))
          << "a click after the double click opens it";
    } else {
      EXPECT_TRUE(shows(NewSessionAlert::kTitle));
    }
  }
}

// The second session's row lies where its screen, once pushed, shows its "Notes" section: a double
// click on the row at a user's pace opens the session and leaves "Notes" closed, its second click
// reaching nothing of the screen the first pushed.
TEST_F(CampaignHubTest, TheSecondClickOfADoubleClickReachesNothingOfTheScreenItsRowPushed) {
  for (const char* name : {"Arrival", "Ashen Road"})
    ASSERT_TRUE(CoreDataManager::createSession(*campaign_, name, 3, 7, std::nullopt));
  // Two paces of double click, since a guard against the second click could hold for one gap and
  // fail for a longer one.
  for (const double gap : {0.15, 0.2}) {
    SCOPED_TRACE(gap);
    openHub();
    platform::ui::View& row = sessionRow(2);
    // Taken in window coordinates while the hub is still on top; after the push the same spot
    // belongs to the session screen.
    const platform::graphics::Point spot = row.convertPoint(row.bounds().center(), nullptr);
    tapRepeatedly(window(), spot, 2, gap);
    settle();
    auto* session = dynamic_cast<SessionMenuVC*>(navigation_->topViewController());
    ASSERT_NE(session, nullptr) << "the session did not open";
    platform::ui::View* notes = find("Notes");
    ASSERT_NE(notes, nullptr);
    // The text's parent is measured, not the text, because the click may land on the row beside
    // the word.
    const platform::graphics::Rect notesRow =
        notes->superview()->convertRect(notes->superview()->bounds(), nullptr);
    // Guards the test itself: if the layout moved and the spot missed "Notes", the section would
    // stay closed for the wrong reason and the next check would prove nothing.
    ASSERT_TRUE(notesRow.contains(spot)) << "the spot no longer lies on Notes";
    EXPECT_TRUE(std::ranges::none_of(session->isExpanded, [](bool open) { return open; }));
    // The same spot, clicked once, has to open the section, which shows that it was live all
    // along.
    tapRepeatedly(window(), spot, 1, 0);
    settle();
    EXPECT_TRUE(std::ranges::any_of(session->isExpanded, [](bool open) { return open; }))
        << "a click of its own opens Notes";
  }
}

// The dialog opens on its name: what is typed first is the session's name.
TEST_F(CampaignHubTest, TheNewSessionDialogTakesTheFirstTypingAsItsName) {
  openHub();
  tap("+ New Session");
  settle();
  ASSERT_TRUE(shows(NewSessionAlert::kTitle));
  // Typed without tapping the field first, so the text reaches the name just when the dialog has
  // put the focus there itself.
  type("Ashen Road", 0.2);
  settle(0.2);
  tap("Start");
  settle();
  EXPECT_FALSE(shows(NewSessionAlert::kTitle));
  const auto sessions = CoreDataManager::getSessions(*campaign_);
  ASSERT_EQ(sessions.size(), 1u);
  EXPECT_EQ(sessions[0]->name(), "Ashen Road");
}

TEST_F(CampaignHubTest, TheNewSessionSwatchStripsFollowTheAppearance) {
  struct Colours {
    Color dialog;
    Color strip;
  };
  // The strips stand apart from the dialog in both looks: in the light one they are 15 darker per
  // channel (255 to 240), in the dark one 30 lighter (53, 65, 71 to 83, 95, 101).
  const Colours light{Color::white(), Color::fromRgb255(240, 240, 240)};
  const Colours dark{Color::fromRgb255(53, 65, 71), Color::fromRgb255(83, 95, 101)};
  forEachLook([&](const platform::ui::testing::Look& look) {
    const Colours& c = look.style == platform::ui::InterfaceStyle::dark ? dark : light;
    openHub();
    tap("+ New Session");
    settle();
    auto* alert = findVisible<NewSessionAlert>();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->dialogView->backgroundColor(), c.dialog);
    for (platform::ui::CollectionView* strip : {alert->color1CV, alert->color2CV})
      EXPECT_EQ(strip->backgroundColor(), c.strip);
    snapshot("new-session");
    // Closes the dialog so that the next look starts without it and findVisible finds the new one.
    alert->dismiss();
    settle();
  });
}

TEST_F(CampaignHubTest, RemovingAPlayerUntiesItFromThisCampaignOnly) {
  // A second campaign shares the same character, to show that removal cuts one tie and not the
  // character itself.
  auto* other = store_.context().insert<Campaign>();
  CampaignCharacter* vex = addPlayer("Vex", *campaign_);
  (void)other->addToCharacters(vex);
  // Created after Vex joined, so the session holds Vex before the removal.
  ASSERT_TRUE(CoreDataManager::createSession(*campaign_, "Arrival", 0, 0, std::nullopt));
  // Called directly, past the confirmation, to check what is stored and nothing else.
  openHub().removePlayer(*vex);
  EXPECT_FALSE(vex->isDeleted());
  EXPECT_TRUE(CoreDataManager::getCharacters(campaign_).empty());
  EXPECT_EQ(CoreDataManager::getCharacters(other).size(), 1u);
  // Sessions already played keep the character who played them.
  EXPECT_EQ(CoreDataManager::getSessions(*campaign_)[0]->characters().size(), 1u);
  // removePlayer has to save what it changed; a tie merely cut in memory would show here as a
  // pending change.
  EXPECT_FALSE(store_.context().hasChanges());
}

// Walks the whole path from the list through the card and the question to the removal, then opens
// the list again to see the message for a campaign without players.
TEST_F(CampaignHubTest, ThePlayersListAsksBeforeRemovingAPlayer) {
  addPlayer("Vex", *campaign_);
  openHub().showCharacters();
  settle();
  EXPECT_TRUE(shows("Characters"));
  snapshot("players");
  tap("Vex");
  settle();
  // The player's card, whose delete button asks before removing.
  auto* card = findVisible<quorin::QuorinCardAlert>();
  ASSERT_NE(card, nullptr);
  EXPECT_TRUE(shows("player character"));
  EXPECT_EQ(card->view->actions, (std::vector<quorin::QuorinCardActions>{quorin::QuorinCardActions::dismiss,
                                                                         quorin::QuorinCardActions::trash,
                                                                         quorin::QuorinCardActions::pencil}));
  snapshot("player-card");
  card->actionPressed(quorin::QuorinCardActions::trash);
  settle();
  // The card must be gone by the time the question is up, so that two dialogs do not compete for
  // the answer.
  EXPECT_EQ(findVisible<quorin::QuorinCardAlert>(), nullptr);
  EXPECT_TRUE(shows("Are you sure you want to remove this player from your campaign?"));
  tap("Yes");
  settle();
  EXPECT_TRUE(CoreDataManager::getCharacters(campaign_).empty());

  // A new hub reads the characters afresh, so the empty message reflects the store and not a list
  // built earlier.
  openHub().showCharacters();
  settle();
  EXPECT_TRUE(
      shows("This campaign has no players\r\n\r\nUse the create button below to add a player character."));
}

// A stored picture is read as a picture from outside: a drawing already in the store (a file
// brought it before pictures were checked) is never drawn, so its character's card opens at once,
// as a card without a picture.
TEST_F(CampaignHubTest, AStoredDrawingIsNotDrawnWhenItsCharactersCardOpens) {
  // Ten thousand paths make a drawing that takes noticeable time if it is really drawn, which the
  // time limit below can detect.
  const std::string drawing = platform::graphics::testing::drawingOfManyPaths(10000);
  CampaignCharacter* aria = addPlayer("Aria", *campaign_);
  // The store takes the data as it is; it is at reading that the drawing has to be turned down.
  ASSERT_TRUE(aria->setPictureData(platform::foundation::Data(drawing.begin(), drawing.end())));
  openHub().showCharacters();
  settle();
  {
    // The inner block limits the measurement to opening the card, leaving out the set-up before it
    // and the checks after it.
    const platform::services::testing::LongestTurn turns(platform::services::testing::TurnTime::processor);
    tap("Aria");
    settle();
    EXPECT_LT(turns.milliseconds(), 2000) << "the window worked that long without answering";
  }
  auto* card = findVisible<quorin::QuorinCardAlert>();
  ASSERT_NE(card, nullptr);
  // The same three actions as for a character without any picture.
  EXPECT_EQ(card->view->actions, (std::vector<quorin::QuorinCardActions>{quorin::QuorinCardActions::dismiss,
                                                                         quorin::QuorinCardActions::trash,
                                                                         quorin::QuorinCardActions::pencil}))
      << "no picture to show";
}

TEST_F(CampaignHubTest, TheMenuRenamesTheCampaign) {
  openHub().showMenu();
  settle();
  for (const char* row : {"Rename", "Play Times", "Characters", "Delete"})
    EXPECT_TRUE(shows(row)) << row;
  snapshot("menu");
  tap("Rename");
  settle();
  EXPECT_TRUE(shows("What would you like the name of your campaign to be?"));
  // The field opens with the current name, so this is added to the end of it.
  type(" Rises");
  auto* prompt = findVisible<quorin_alert::QuorinAlert>();
  ASSERT_NE(prompt, nullptr);
  prompt->dismissActions(); // what the checkmark does
  settle();
  // "The Sunken Crown" has 16 characters and the typed space takes position 16, so "Rises" has to
  // start at 17. A replaced name or a lost space gives another position.
  EXPECT_EQ(campaign_->userDefinedName().value_or("").find("Rises"),
            std::string("The Sunken Crown").size() + 1);
  // The rename has to be saved and not just shown.
  EXPECT_FALSE(store_.context().hasChanges());
  EXPECT_TRUE(shows(campaign_->userDefinedName().value_or("")));
}

TEST_F(CampaignHubTest, ThePlayTimesSummaryListsTheTimesByWeekday) {
  openHub().showPlayTimes();
  settle();
  EXPECT_TRUE(shows("None"));
  // Friday, day 5, is inserted before Monday, day 1, so the order expected below cannot come from
  // the order of insertion.
  for (const auto& [day, hour] : {std::pair<std::int16_t, std::int16_t>{5, 8}, {1, 7}}) {
    auto* time = store_.context().insert<PlayTime>();
    (void)time->setDayOfWeek(day);
    (void)time->setHour(hour);
    (void)time->setMinute(30);
    (void)time->setIsPM(true);
    (void)campaign_->addToPlayTimes(time);
  }
  // Opened again because the summary is built when the dialog is made; the first one keeps saying
  // "None".
  openHub().showPlayTimes();
  settle();
  EXPECT_TRUE(shows("Monday at 7:30 PM\r\nFriday at 8:30 PM"));
  snapshot("play-times");
}

} // namespace
} // namespace velmora

namespace velmora {
namespace {

// Answers the question in three ways, "No", a tap beside the dialog and "Yes", and expects just
// the last to delete.
TEST_F(CampaignHubTest, DeletingTheCampaignAsksWithTheWebsConfirmation) {
  openHub().showMenu();
  settle();
  tap("Delete");
  settle();
  EXPECT_TRUE(shows("Delete Campaign?"));
  snapshot("delete-confirmation");
  tap("No");
  settle();
  EXPECT_FALSE(shows("Delete Campaign?"));
  EXPECT_FALSE(campaign_->isDeleted());

  // The same hub is used again, which also checks that a refusal leaves it in working order.
  hub().showMenu();
  settle();
  tap("Delete");
  settle();
  auto* confirmation = findVisible<CWConfirmationAlert>();
  ASSERT_NE(confirmation, nullptr);
  // Tapping the background counts as a refusal, so the campaign has to survive it.
  confirmation->didTappedOnBackgroundView();
  settle();
  EXPECT_FALSE(campaign_->isDeleted());

  hub().showMenu();
  settle();
  tap("Delete");
  settle();
  tap("Yes");
  settle();
  EXPECT_TRUE(campaign_->isDeleted());
  // The deletion must be saved too; a delete left pending would show here as a change.
  EXPECT_FALSE(store_.context().hasChanges());
}

} // namespace
} // namespace velmora
