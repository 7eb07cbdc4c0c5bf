// The session screen over a fresh store, opened from the campaign hub: the banner, sections that
// open and close, the rows they show, adding a campaign character, which is stored at once, and
// adding maps from stored picture tiles or picture files.

#include "app/campaigns/session/session_menu_vc.h"

#include "alert/quorin_alert.h"
#include "alert/testing/alert_screen_test_fixture.h"
#include "app/campaigns/campaign_scenes.h"
#include "app/campaigns/campaign_storyboard.h"
#include "app/campaigns/hub/campaign_menu_vc.h"
#include "app/store/core_data_manager.h"
#include "app/store/core_data_stack.h"
#include "app/store/fetches/dm_screen_tile_fetches.h"
#include "app/store/testing/scoped_store.h"
#include "app/store/testing/write_lock.h"
#include "framework/ui/cards/quorin_card_alert.h"
#include "framework/ui/cards/quorin_card_alert_view.h"
#include "framework/utility/quorin.h"
#include "platform/foundation/log.h"
#include "platform/services/file_dialogs.h"
#include "platform/services/testing/scripted_file_dialogs.h"
#include "platform/store/testing/fault_vfs.h"
#include "platform/ui/bundle.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/storyboard.h"
#include "platform/ui/testing/screen_test_fixture.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <chrono>
#include <fstream>
#include <memory>

namespace velmora {
namespace {

// Drives the session screen by taps, typed text and direct calls, then checks both the visible
// text and the stored objects. The constructor fills and saves the store before a test body runs,
// so a test that needs more records adds them and then calls openSession, which enters through the
// hub and returns the screen the navigation controller has on top. A settle usually stands between
// an action and the checks that depend on it. Saving is checked by asking the context for pending
// changes, in some tests also by reopening the store. A second fixture puts the store on a file
// layer whose reads can be made to fail.
class SessionScreenTest : public quorin_alert::testing::AlertScreenTest {
protected:
  SessionScreenTest()
      : storyboard_(platform::ui::Bundle::registerBundle("test.campaign.session")
                        .addStoryboard(std::make_unique<platform::ui::Storyboard>("Main"))) {
    addCampaignScenes(storyboard_);
    // The tests reach this campaign through campaign_ as long as the store stays open; after a
    // reopen they fetch it again.
    campaign_ = store_.context().insert<Campaign>();
    (void)campaign_->setUserDefinedName(std::string("Barovia Nights"));
    (void)campaign_->setCampaignType(std::string("curseOfStrahd"));
    for (const char* name : {"Vex", "Ilya"}) {
      auto* character = store_.context().insert<CampaignCharacter>();
      (void)character->setName(std::string(name));
      (void)campaign_->addToCharacters(character);
    }
    // Made while the campaign holds just Vex and Ilya, so the session has two characters and the
    // campaign ends up with three. Tests count on both numbers. The check is an EXPECT because the
    // ASSERT macros return from the function and cannot stand in a constructor.
    EXPECT_TRUE(CoreDataManager::createSession(*campaign_, "Into the Mists", 3, 3, std::nullopt));
    // A player who joins after the session was made.
    auto* late = store_.context().insert<CampaignCharacter>();
    (void)late->setName(std::string("Ash"));
    (void)campaign_->addToCharacters(late);
    // Ash and the link to the campaign are still unsaved here; without this save, the later checks
    // for no pending changes would see leftovers of the fixture.
    EXPECT_TRUE(CoreDataStack::saveContext());
  }

  // The session opened from its row in the hub, as the game master does it.
  SessionMenuVC& openSession() {
    hub_ = storyboard_.instantiate(scene::campaignMenu);
    hub_->receive(campaign_);
    navigation_ = std::make_shared<platform::ui::NavigationController>(hub_);
    window().setRootViewController(navigation_);
    settle();
    tap("Into the Mists");
    settle();
    // The tapped row pushes the session screen onto navigation_, so it is on top once the second
    // settle is done. The cast gives null if some other screen is there.
    auto* screen = dynamic_cast<SessionMenuVC*>(navigation_->topViewController());
    EXPECT_NE(screen, nullptr);
    return *screen;
  }

  platform::ui::TableView& table(SessionMenuVC& screen) { return *screen.tableView; }

  // The stream is a temporary, closed and flushed at the end of its statement, so the whole file
  // is on disk before the path is returned. Binary mode keeps the bytes unchanged, and writing a
  // name a second time replaces the earlier file.
  std::filesystem::path writeFile(const std::string& name, const std::string& bytes) {
    const std::filesystem::path path = std::filesystem::path(folder_.path().toStdString()) / name;
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }

  // Encodes a real picture of 6 by 4 pixels, so what the tests store or import can be decoded
  // again. A failed encoding gives an empty string.
  static std::string pngBytes() {
    QImage pixels(6, 4, QImage::Format_ARGB32);
    pixels.fill(Qt::darkGreen);
    const auto data = platform::graphics::Image(pixels).pngData();
    return data ? std::string(data->begin(), data->end()) : std::string();
  }

  // Saves the whole context, not just the tile, so earlier unsaved changes are written too. A test
  // that needs an unsaved record has to insert it after this call.
  CDMSScrollableImage* storeTile(const std::string& name, const std::string& description) {
    auto* tile = store_.context().insert<CDMSScrollableImage>();
    (void)tile->setName(name);
    (void)tile->setImageDescription(description);
    const std::string png = pngBytes();
    (void)tile->setImageData(platform::foundation::Data(png.begin(), png.end()));
    EXPECT_TRUE(CoreDataStack::saveContext());
    return tile;
  }

  std::shared_ptr<platform::services::testing::ScriptedFileDialogs> dialogs_ =
      std::make_shared<platform::services::testing::ScriptedFileDialogs>();
  // Takes dialogs_ when it is constructed, so it has to stay declared after it: members are
  // initialised in the order of declaration.
  platform::services::ScopedFileDialogs scopedDialogs_{dialogs_};

  // Members are destroyed in reverse order, so navigation_ and hub_ further down let go of their
  // screens while this store still exists.
  testing::ScopedStore store_;
  Campaign* campaign_ = nullptr;

private:
  // Deleted together with the files in it when the fixture goes, so a file of one test cannot
  // reach the next.
  QTemporaryDir folder_;
  platform::ui::Storyboard& storyboard_;
  std::shared_ptr<CampaignMenuVC> hub_;
  std::shared_ptr<platform::ui::NavigationController> navigation_;
};

// A closed section still counts one row, its header. Opened, Characters has 4 rows, which is the
// header, the session's two characters and one more; Maps, still empty, has 2, the header and a
// row that leads to adding a map.
TEST_F(SessionScreenTest, SectionsStartClosedAndOpenToTheirRows) {
  SessionMenuVC& screen = openSession();
  ASSERT_EQ(screen.session, CoreDataManager::getSessions(*campaign_)[0]);
  EXPECT_EQ(screen.campaign, campaign_);
  EXPECT_TRUE(shows("Session 1"));
  EXPECT_EQ(table(screen).numberOfSections(), 6);
  for (std::int64_t section = 1; section <= 4; ++section)
    EXPECT_EQ(table(screen).numberOfRowsInSection(section), 1) << section;
  snapshot("closed");

  struct Case {
    const char* header;
    std::int64_t section;
    std::int64_t rows;
  };
  for (const Case& c :
       {Case{"Characters", 1, 4}, Case{"Notes", 2, 4}, Case{"Encounters", 3, 2}, Case{"Maps", 4, 2}}) {
    // The lower headers move below the bottom bar once the upper sections are open.
    if (c.section == 1) {
      tap(c.header);
    } else {
      // Calling the toggle directly does not depend on the header being within reach of a tap.
      screen.toggleSection(c.section);
    }
    settle();
    EXPECT_EQ(table(screen).numberOfRowsInSection(c.section), c.rows) << c.header;
    // The flags count from 0 while the sections that fold start at 1: Characters, section 1, uses
    // index 0 and Maps, section 4, uses index 3.
    EXPECT_TRUE(screen.isExpanded[static_cast<std::size_t>(c.section - 1)]) << c.header;
  }
  EXPECT_TRUE(shows("Vex"));
  EXPECT_TRUE(shows("Preparation notes for this session..."));
  snapshot("open");
  // The same header closes what it opened: Notes falls from 4 rows to 1 and its flag at index 1 is
  // cleared.
  tap("Notes");
  settle();
  EXPECT_EQ(table(screen).numberOfRowsInSection(2), 1);
  EXPECT_FALSE(screen.isExpanded[1]);
}

// Neighbouring rows must stay distinguishable when one colour would serve for both. The two
// entries of color1 are therefore taken in turn, row 1 showing entry 1 and row 2 entry 0, and the
// backer of row 2 repeats the front of row 1 so the rows join without a break.
TEST_F(SessionScreenTest, NoteRowsAlternateTheSessionColoursWhenBothAreTheSame) {
  SessionMenuVC& screen = openSession();
  // Asserted rather than expected, since the lines below index both entries.
  ASSERT_EQ(screen.color1.size(), 2u);
  EXPECT_NE(screen.color1[0], screen.color1[1]);
  // Rows 1 and 2 exist only while the section is open; closed, it has just row 0.
  screen.toggleSection(2);
  settle();
  auto* first = dynamic_cast<SessionCell*>(table(screen).cellForRow({.section = 2, .row = 1}));
  auto* second = dynamic_cast<SessionCell*>(table(screen).cellForRow({.section = 2, .row = 2}));
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(first->frontColors()[1], screen.color1[1]);
  EXPECT_EQ(second->frontColors()[1], screen.color1[0]);
  EXPECT_EQ(second->backerColors(), first->frontColors());
}

// Ash belongs to the campaign but not to the session, which makes the add list offer that name and
// the session's count go from 2 to 3.
TEST_F(SessionScreenTest, AnAddedCharacterIsStoredAtOnce) {
  SessionMenuVC& screen = openSession();
  ASSERT_EQ(screen.characters.size(), 2u);
  screen.addCharacter();
  settle();
  EXPECT_TRUE(shows("What character would you like to add to this session?"));
  snapshot("add-character");
  tap("Ash");
  settle();
  EXPECT_TRUE(shows("Added Ash to your current session."));
  EXPECT_EQ(screen.characters.size(), 3u);
  // No pending changes right after the alert means the addition was saved without a further step
  // by the user.
  EXPECT_FALSE(store_.context().hasChanges());
  // The campaign is fetched again after reopening instead of being reached through campaign_, so
  // the count of 3 comes from the file and not from objects already in memory.
  store_.reopen();
  EXPECT_EQ(CoreDataManager::getSessions(*CoreDataManager::fetchCampaigns()[0])[0]->characters().size(), 3u);
}

TEST_F(SessionScreenTest, WithoutPictureTilesTheMapSourceLeadsToAPickerOfPicturesOnly) {
  SessionMenuVC& screen = openSession();
  screen.toggleSection(4);
  settle();
  // With no maps in the session, row 1 directly below the header is the one that asks for a map
  // source.
  tap(*table(screen).cellForRow({.section = 4, .row = 1}));
  settle();
  EXPECT_TRUE(shows("Where would you like to grab your map image from?"));
  tap("DM Screen");
  settle();
  EXPECT_TRUE(shows("It doesn't look like you created any image DM screen tiles.\r\n\r\n"
                    "Would you like to import a map instead?"));
  snapshot("no-images");
  tap("Import");
  settle();
  // Exactly one request, asserted because its filters are read by index below.
  ASSERT_EQ(dialogs_->filesRequests.size(), 1u);
  // A PDF has no picture to show, so the dialog never offers one.
  for (const std::string& filter : dialogs_->filesRequests[0].nameFilters)
    EXPECT_EQ(filter.find("pdf"), std::string::npos) << filter;
  EXPECT_FALSE(dialogs_->filesRequests[0].allowsMultiple);
  // The test gives dialogs_ no file to answer with, so asking for one must not leave a map behind.
  EXPECT_TRUE(screen.maps.empty());
}

// A failed read and an empty result both yield no tiles, but only the empty result may lead to the
// offer to import. The test provokes the failure with a lock and then repeats the same call
// without it.
TEST_F(SessionScreenTest, PictureTilesThatCannotBeReadAreNotTakenForNone) {
  SessionMenuVC& screen = openSession();
  // Saved before the lock is taken, so there is a tile in the file that the failing read must not
  // report as missing.
  storeTile("Castle Ravenloft", "The keep");
  // An unsaved change must be written before the store can be read, and the file is locked.
  ASSERT_TRUE(store_.context().insert<CDMSScrollableImage>()->setName(std::string("Village")).ok());
  {
    // Held just for this block. When the scope ends the file can be written again, which the
    // second attempt below needs.
    testing::WriteLock lock(store_.path());
    ASSERT_TRUE(lock.isHeld());
    platform::foundation::LogCapture console;
    screen.showScrollableImageTiles();
    settle();
    EXPECT_TRUE(shows(SessionMenuVC::kTilesReadFailureText));
    EXPECT_FALSE(shows("It doesn't look like you created any image DM screen tiles.\r\n\r\n"
                       "Would you like to import a map instead?"));
    // The notice is closed first, so the next attempt starts without an alert in front of the
    // screen.
    press(alertShowing(SessionMenuVC::kTilesReadFailureText), quorin_alert::QuorinAlertButton::singleIcon);
  }
  // Village appearing here shows that the failed attempt did not discard the unsaved tile: it is
  // still in the context and is listed beside the stored one.
  screen.showScrollableImageTiles();
  settle();
  EXPECT_TRUE(shows("Castle Ravenloft"));
  EXPECT_TRUE(shows("Village"));
}

TEST_F(SessionScreenTest, APictureFileBecomesANamedMapAndOtherFilesAreRefusedWithASentence) {
  SessionMenuVC& screen = openSession();
  struct Case {
    const char* file;
    std::string bytes;
    const char* refusal; ///< none when the file becomes a map
  };
  // The files fail at different points: a PDF by its kind, Broken.png by its content, and Bomb.png
  // by its size, as 20000 × 20000 pixels at 4 bytes each make 1,600,000,000 bytes. The SVG text
  // under a .png name is still measured, so the content counts and not just the ending. Cave.PNG
  // shows that an ending in capitals is accepted. It comes last, so a map left behind by a refused
  // file would show in the counts after the loop.
  const Case cases[] = {
      {"Notes.pdf", "%PDF-1.4",
       "\"Notes.pdf\" is not a picture. A map can be made from a JPEG or PNG image."},
      {"Broken.png", "no picture here", "\"Broken.png\" does not hold a picture that can be shown as a map."},
      // 105 bytes that would take 1.6 GB to draw.
      {"Bomb.png",
       R"(<svg xmlns="http://www.w3.org/2000/svg" width="20000" height="20000"><rect width="1" height="1"/></svg>)",
       "\"Bomb.png\" is a picture of 20000 \u00d7 20000 pixels, more than VelmoraDM can show."},
      {"Cave.PNG", pngBytes(), nullptr},
  };
  for (const Case& c : cases) {
    screen.importMapImage(writeFile(c.file, c.bytes));
    settle();
    if (c.refusal != nullptr) {
      EXPECT_TRUE(shows(c.refusal)) << c.file;
      EXPECT_FALSE(shows("What do you want to call this map?")) << c.file;
      // The refusal has to be closed before the next file, or the lookups of the next round could
      // find the old alert.
      findVisible<quorin_alert::QuorinAlert>()->pressed(quorin_alert::QuorinAlertButton::singleIcon);
      settle();
      continue;
    }
    EXPECT_TRUE(shows("What do you want to call this map?")) << c.file;
    type("Cave");
    // The name reaches the map when the prompt closes.
    alertShowing("What do you want to call this map?")->pressed(quorin_alert::QuorinAlertButton::singleIcon);
    settle();
  }
  // Four files went in and one tile came out, so the three refusals stored nothing, neither a tile
  // nor a map.
  EXPECT_EQ(getCustomScrollableImages().size(), 1u);
  ASSERT_EQ(screen.maps.size(), 1u);
  const CDMSScrollableImage* tile = screen.maps[0]->parent();
  ASSERT_NE(tile, nullptr);
  EXPECT_EQ(tile->name(), "Cave");
  EXPECT_EQ(tile->imageDescription(), "");
  // The stored bytes have to decode to a picture again; being present is not enough.
  EXPECT_TRUE(quorin::Quorin::actions().getImageFrom(tile->imageData()).has_value());
  // The map is linked to the campaign as well as listed by the session, which lets the count after
  // reopening go through the campaign.
  EXPECT_EQ(screen.maps[0]->campaign(), campaign_);
  EXPECT_FALSE(store_.context().hasChanges());
  screen.toggleSection(4);
  settle();
  EXPECT_TRUE(shows("Cave"));

  // An empty name asks nothing more and stores nothing.
  platform::foundation::LogCapture console;
  // Same file as before, but the prompt is confirmed with nothing typed. A usable picture without
  // a name must leave the counts at 1.
  screen.importMapImage(writeFile("Cave.PNG", pngBytes()));
  settle();
  alertShowing("What do you want to call this map?")->pressed(quorin_alert::QuorinAlertButton::singleIcon);
  settle();
  // The refused name is reported in the log, so the capture has to be in place before the import
  // starts.
  EXPECT_TRUE(console.contains("invalid name"));
  EXPECT_EQ(getCustomScrollableImages().size(), 1u);
  store_.reopen();
  EXPECT_EQ(CoreDataManager::fetchCampaigns()[0]->maps().size(), 1u);
}

TEST_F(SessionScreenTest, ChoosingAStoredPictureTileAddsAMapOnItWithoutAName) {
  // Both tiles are stored before the screen opens. The description of Harbour consists of blanks
  // and a line break, so it is not empty but has nothing to show.
  CDMSScrollableImage* harbour = storeTile("Harbour", "  \r\n ");
  storeTile("Crypt", "Under the chapel");
  SessionMenuVC& screen = openSession();
  screen.showMapSourcePrompt();
  settle();
  tap("DM Screen");
  settle();
  EXPECT_TRUE(shows("Scrollable Image Tiles"));
  EXPECT_TRUE(shows("None")); // a description of blanks only
  EXPECT_TRUE(shows("Under the chapel"));
  snapshot("tiles");
  tap("Harbour");
  settle();
  ASSERT_EQ(screen.maps.size(), 1u);
  // The map refers to the chosen tile itself. Together with the tile count staying at 2, this
  // shows that no copy of the picture was made.
  EXPECT_EQ(screen.maps[0]->parent(), harbour);
  EXPECT_EQ(screen.maps[0]->campaign(), campaign_);
  EXPECT_EQ(getCustomScrollableImages().size(), 2u);
  EXPECT_FALSE(store_.context().hasChanges());
  // The tile already has a name, so the prompt used for picture files does not come up.
  EXPECT_FALSE(shows("What do you want to call this map?"));
}

TEST_F(SessionScreenTest, TheMenuRenumbersOnlyToNumbersTheStoreHoldsAndRenames) {
  SessionMenuVC& screen = openSession();
  struct Case {
    const char* typed; ///< after the number shown, 1
    std::int16_t stored;
  };
  // The field opens with the current number and typing adds to its end. "00000" after 1 gives
  // 100000, above the 32767 that a 16-bit number can hold, so 1 stays. "2" after 1 gives 12, which
  // is stored. The refused entry has to come first, because the second one builds on the 1 it
  // leaves.
  for (const Case& c : {Case{"00000", 1}, Case{"2", 12}}) {
    screen.showMenu();
    settle();
    tap("Edit Session Number");
    settle();
    EXPECT_TRUE(shows("What would you like the session number to be?"));
    type(c.typed);
    press(alertShowing("What would you like the session number to be?"),
          quorin_alert::QuorinAlertButton::doubleIconRight);
    // The stored number and the visible title are both checked, since one could change without the
    // other.
    EXPECT_EQ(screen.session->num(), c.stored) << c.typed;
    EXPECT_TRUE(shows("Session " + std::to_string(c.stored))) << c.typed;
    EXPECT_FALSE(store_.context().hasChanges());
  }
  screen.showMenu();
  settle();
  snapshot("menu");
  tap("Rename");
  settle();
  // Added to the end of the name already in the field, which gives the full name expected below.
  type(" Again");
  press(alertShowing("What would you like the name of your session to be?"),
        quorin_alert::QuorinAlertButton::doubleIconRight);
  EXPECT_EQ(screen.session->name(), "Into the Mists Again");
  EXPECT_TRUE(shows("Into the Mists Again"));
  EXPECT_FALSE(store_.context().hasChanges());
}

TEST_F(SessionScreenTest, EditCharactersListsTheCampaignsCharactersAndAddNewLeadsToTheAddList) {
  SessionMenuVC& screen = openSession();
  screen.showMenu();
  settle();
  tap("Edit Characters");
  settle();
  // Ash is listed although that character is not in this session: the list comes from the
  // campaign. Add New follows as an entry of its own.
  for (const char* entry : {"Ash", "Ilya", "Vex", "Add New"})
    EXPECT_TRUE(shows(entry)) << entry;
  tap("Ilya");
  settle();
  // Choosing an entry leaves the character in targetCharacter; asserted because the next line
  // follows the pointer.
  ASSERT_NE(screen.targetCharacter, nullptr);
  EXPECT_EQ(screen.targetCharacter->name(), "Ilya");

  // Opens the same list without going through the menu, so that its other entry can be tried.
  screen.showCharacters();
  settle();
  tap("Add New");
  settle();
  EXPECT_TRUE(shows("What character would you like to add to this session?"));
}

TEST_F(SessionScreenTest, ACampaignWithoutCharactersOffersToAddOne) {
  for (CampaignCharacter* character : campaign_->characters())
    (void)store_.context().deleteObject(character);
  // Saved before the screen opens, so the hub and the session start from a campaign that has no
  // characters at all.
  ASSERT_TRUE(CoreDataStack::saveContext());
  SessionMenuVC& screen = openSession();
  screen.showCharacters();
  settle();
  EXPECT_TRUE(shows("Would you like to create a new character?"));
  tap("Yes");
  settle();
  EXPECT_TRUE(shows("What character would you like to add to this session?"));
  // Even with nobody to list, the add list keeps an entry for making a new character.
  EXPECT_TRUE(shows("New"));
}

// Deleting a session must not reach the characters it refers to: they belong to the campaign,
// which still has three afterwards.
TEST_F(SessionScreenTest, DeletingTheSessionGoesBackToTheHubWithoutIt) {
  SessionMenuVC& screen = openSession();
  screen.showMenu();
  settle();
  tap("Delete");
  settle();
  EXPECT_TRUE(shows("Are you sure you want to delete this session?"));
  tap("Yes");
  settle();
  EXPECT_TRUE(CoreDataManager::getSessions(*campaign_).empty());
  EXPECT_FALSE(store_.context().hasChanges());
  // The name was visible in the hub's row before, so its absence shows that the hub has updated
  // its list.
  EXPECT_FALSE(shows("Into the Mists"));
  EXPECT_EQ(campaign_->characters().size(), 3u);
}

TEST_F(SessionScreenTest, ACharacterRowOpensItsCardAndRemovingLeavesTheCampaignAlone) {
  // Made after Ash joined and before the hub opens. This second session also contains the
  // character removed below, which lets the end of the test check that a removal stays within one
  // session.
  ASSERT_TRUE(CoreDataManager::createSession(*campaign_, "Castle Ravenloft", 0, 0, std::nullopt));
  SessionMenuVC& screen = openSession();
  ASSERT_EQ(screen.characters.size(), 2u);
  // Kept from before the removal, so the checks at the end can look for the same object and not
  // just for a name.
  CampaignCharacter* chosen = screen.characters[0];
  const std::string name = chosen->name().value_or("");
  screen.toggleSection(1);
  settle();
  // The order matters: after "No" the character must still have its row, or the tap on the name in
  // the second round would find nothing. After "Yes" the row is gone.
  for (const char* answer : {"No", "Yes"}) {
    tap(name);
    settle();
    auto* card = findVisible<quorin::QuorinCardAlert>();
    ASSERT_NE(card, nullptr) << answer;
    EXPECT_TRUE(shows("player character"));
    EXPECT_EQ(card->view->actions, (std::vector<quorin::QuorinCardActions>{
                                       quorin::QuorinCardActions::dismiss, quorin::QuorinCardActions::trash,
                                       quorin::QuorinCardActions::pencil}));
    if (std::string(answer) == "No") snapshot("character-card");
    // Pressing trash asks first; the session changes only when that question is answered with
    // "Yes".
    card->actionPressed(quorin::QuorinCardActions::trash);
    settle();
    EXPECT_TRUE(shows("Are you sure you want to remove this player from this session?"));
    tap(answer);
    settle();
  }
  ASSERT_EQ(screen.characters.size(), 1u);
  EXPECT_NE(screen.characters[0], chosen);
  EXPECT_FALSE(store_.context().hasChanges()) << "the removal is stored at once";
  // Only the link between session and character goes. The character still exists and the campaign
  // still counts three.
  EXPECT_FALSE(chosen->isDeleted());
  EXPECT_EQ(CoreDataManager::getCharacters(campaign_).size(), 3u);
  const auto sessions = CoreDataManager::getSessions(*campaign_);
  ASSERT_EQ(sessions.size(), 2u);
  EXPECT_EQ(std::ranges::count(sessions[1]->characters(), chosen), 1) << "other sessions keep the character";
}

// The session's lists come from its relationships, read from the file on first use. A read that
// fails there (a failing disk) keeps the lists as last read and says so, rather than showing a
// session without characters; once the file reads again the lists are whole and the notice goes.
class SessionReadFailureTest : public platform::ui::testing::ScreenTest {
protected:
  // Ends by reopening the store, so the test starts with relationships that have not been read yet
  // and the first use has to go to the file.
  SessionReadFailureTest()
      : storyboard_(platform::ui::Bundle::registerBundle("test.campaign.session.failing")
                        .addStoryboard(std::make_unique<platform::ui::Storyboard>("Main"))) {
    addCampaignScenes(storyboard_);
    auto* campaign = store_.context().insert<Campaign>();
    EXPECT_TRUE(campaign->setUserDefinedName(std::string("Barovia Nights")).ok());
    for (const char* name : {"Vex", "Ilya"}) {
      auto* character = store_.context().insert<CampaignCharacter>();
      EXPECT_TRUE(character->setName(std::string(name)).ok());
      EXPECT_TRUE(campaign->addToCharacters(character).ok());
    }
    EXPECT_TRUE(CoreDataManager::createSession(*campaign, "Into the Mists", 3, 3, std::nullopt));
    store_.reopen();
  }

  // The fault layer is one shared instance that outlives the fixture, so a fault left on would
  // carry over into the next test. The body of a destructor runs before the members go, so store_
  // closes after the reset.
  ~SessionReadFailureTest() override { faults_.reset(); }

  // Another connection changes the file, so that the next reads go to the file, not to a cache.
  void changeFileElsewhere() {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(store_.path().c_str(), &db), SQLITE_OK);
    // Creating and dropping a table leaves the schema as it was, yet the commits mark the file as
    // changed. SQLite then discards the pages another connection has cached, so its next read goes
    // to the file, where a fault can strike.
    EXPECT_EQ(sqlite3_exec(db, "CREATE TABLE elsewhere(x); DROP TABLE elsewhere;", nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
  }

  // Declared before store_, so the instance exists by the time the store asks for this file layer
  // by name. The short busy timeout keeps a wait for a locked file to a tenth of a second.
  platform::store::testing::FaultVfs& faults_ = platform::store::testing::FaultVfs::instance();
  testing::ScopedStore store_{
      {.vfs = platform::store::testing::FaultVfs::kName, .busyTimeout = std::chrono::milliseconds(100)}};
  platform::ui::Storyboard& storyboard_;
  std::shared_ptr<platform::ui::NavigationController> navigation_;
};

TEST_F(SessionReadFailureTest, ListsThatCannotBeReadSaySoAndAreWholeOnceTheFileReads) {
  Campaign* campaign = CoreDataManager::fetchCampaigns().at(0);
  Session* session = CoreDataManager::getSessions(*campaign).at(0);
  // Built directly instead of through the hub, with session and campaign fetched while reads still
  // work, so the failure strikes the lists the screen reads and not the way to the screen.
  auto screen = storyboard_.instantiate(scene::sessionMenu);
  screen->session = session;
  screen->campaign = campaign;
  changeFileElsewhere();
  {
    platform::foundation::LogCapture console;
    // Switched on just for the time the screen first appears and off again before the checks, so
    // the later reload finds a file that reads.
    faults_.failReads(true);
    navigation_ = std::make_shared<platform::ui::NavigationController>(screen);
    window().setRootViewController(navigation_);
    settle();
    faults_.failReads(false);
  }
  EXPECT_TRUE(shows(SessionMenuVC::kListsReadFailureText));
  // Appearing again makes the screen read its lists once more. This time both characters arrive
  // and the notice goes without being dismissed.
  screen->viewWillAppear(false);
  settle();
  EXPECT_FALSE(shows(SessionMenuVC::kListsReadFailureText));
  EXPECT_EQ(screen->characters.size(), 2u);
  screen->toggleSection(1);
  settle();
  EXPECT_TRUE(shows("Vex"));
  EXPECT_TRUE(shows("Ilya"));
}

} // namespace
} // namespace velmora
