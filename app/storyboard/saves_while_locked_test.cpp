// Every screen that saves, while another connection holds the store's write lock: the user is told
// that the change is not saved yet, and the change is saved once the file can be written again.
// (The home screen's and the compendium list's deletions are in their own screens' tests.) A save
// after the store's file was replaced is told once, with what to do.

#include "alert/quorin_alert.h"
#include "app/campaigns/campaign_scenes.h"
#include "app/campaigns/campaign_storyboard.h"
#include "app/campaigns/hub/campaign_menu_vc.h"
#include "app/campaigns/journal/vl_search_journal_alert.h"
#include "app/campaigns/notes/session_notes_vc.h"
#include "app/campaigns/session/session_menu_vc.h"
#include "app/services/initiative/initiative_participant.h"
#include "app/store/core_data_stack.h"
#include "app/store/testing/scoped_store.h"
#include "app/store/testing/write_lock.h"
#include "app/store/velmora_model.h"
#include "app/tracker/initiative_container_vc.h"
#include "app/tracker/initiative_tracker_vc.h"
#include "app/ui/store_failure_alert.h"
#include "platform/foundation/log.h"
#include "platform/ui/bundle.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/storyboard.h"
#include "platform/ui/testing/screen_test_fixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace velmora {
namespace {

class SavesWhileLockedTest : public platform::ui::testing::ScreenTest {
protected:
  SavesWhileLockedTest()
      : storyboard_(platform::ui::Bundle::registerBundle("test.saves.locked")
                        .addStoryboard(std::make_unique<platform::ui::Storyboard>("Main"))) {
    addCampaignScenes(storyboard_);
    campaign_ = store_.context().insert<Campaign>();
    platform::foundation::checkSucceeded(campaign_->setUserDefinedName(std::string("The Sunken Crown")),
                                         "a test campaign");
    session_ = store_.context().insert<Session>();
    platform::foundation::checkSucceeded(session_->setCampaign(campaign_), "a test session");
    InitiativeParticipant goblin({.name = "Goblin", .initiative = 12, .state = false, .hitpoints = 7},
                                 session_);
    EXPECT_TRUE(CoreDataStack::saveContext());
    installStoreFailureAlert();
  }
  ~SavesWhileLockedTest() override { CoreDataStack::setFailureReporter(nullptr); }

  void show(std::shared_ptr<platform::ui::ViewController> screen) {
    navigation_ = std::make_shared<platform::ui::NavigationController>(std::move(screen));
    window().setRootViewController(navigation_);
    settle();
  }

  testing::ScopedStore store_{testing::failingFast()};
  platform::ui::Storyboard& storyboard_;
  Campaign* campaign_ = nullptr;
  Session* session_ = nullptr;
  std::shared_ptr<platform::ui::NavigationController> navigation_;
};

TEST_F(SavesWhileLockedTest, EachScreenTellsThatItsChangeIsNotSavedYetAndSavesItLater) {
  struct Case {
    const char* screen;
    std::function<void()> act;
    /// What a list that could not be read again says instead of showing no rows; none for a
    /// screen whose list is not read from the store.
    const char* readNotice = nullptr;
  };
  const Case cases[] = {
      {"campaign hub: a new session",
       [this] {
         auto hub = storyboard_.instantiate(scene::campaignMenu);
         hub->receive(campaign_);
         show(hub);
         hub->startNewSession("Night Two", 1, 2);
       },
       CampaignMenuVC::kReadFailureText},
      {"journal: a new entry",
       [this] {
         show(std::make_shared<platform::ui::ViewController>());
         VLSearchJournalAlert* journal =
             &quorin::VLSearchAlert::present(VLSearchJournalAlert::make(*campaign_));
         settle();
         journal->createNote({.name = "Castle", .iconIndex = 1, .colorInt = 2});
       }},
      {"session screen: a character joins the session",
       [this] {
         auto menu = storyboard_.instantiate(scene::sessionMenu);
         menu->session = session_;
         menu->campaign = campaign_;
         show(menu);
         auto* character = store_.context().insert<CampaignCharacter>();
         platform::foundation::checkSucceeded(character->setName(std::string("Ireena")), "a test character");
         menu->addToSession(*character);
       }},
      {"session notes: the note is saved",
       [this] {
         auto notes = storyboard_.instantiate(scene::sessionNotes);
         notes->session = session_;
         notes->noteType = SessionNoteType::during;
         show(notes);
         notes->textView->setText(std::string("The bridge is out."));
         notes->saveNote();
       }},
      {"initiative tracker: a new round",
       [this] {
         auto container = std::make_shared<InitiativeContainerVC>();
         container->receive(session_, nullptr);
         show(container);
         container->tableDelegate->startNewRound();
       }},
  };
  for (const Case& c : cases) {
    openWindow(platform::ui::testing::ScreenSize::tablet);
    {
      testing::WriteLock lock(store_.path());
      ASSERT_TRUE(lock.isHeld());
      platform::foundation::LogCapture console; // "Unresolved error ..."
      c.act();
      settle();
      EXPECT_TRUE(shows(kNotSavedYet)) << c.screen;
      if (c.readNotice != nullptr) EXPECT_TRUE(shows(c.readNotice)) << c.screen;
      EXPECT_TRUE(store_.context().hasChanges()) << c.screen << ": the change stays pending";
    }
    EXPECT_TRUE(CoreDataStack::saveContext()) << c.screen;
    EXPECT_FALSE(store_.context().hasChanges()) << c.screen;
  }
  snapshot("not-saved-yet");
}

/// The alerts in the view tree under `view`.
int alertsUnder(const platform::ui::View& view) {
  int alerts = dynamic_cast<const quorin_alert::QuorinAlert*>(&view) != nullptr ? 1 : 0;
  for (const platform::ui::View* subview : view.subviews())
    alerts += alertsUnder(*subview);
  return alerts;
}

// Another copy of the store renamed over its file (a backup put back) while the notes are written:
// their save says that the file was moved or replaced and what to do, not that the change waits for
// the next save, and the next save says nothing more.
TEST_F(SavesWhileLockedTest, ASaveAfterTheStoreFileWasReplacedTellsItOnce) {
  const std::filesystem::path other = store_.folder() / "other.sqlite";
  std::filesystem::copy_file(store_.path(), other);
  openWindow(platform::ui::testing::ScreenSize::tablet);
  auto notes = storyboard_.instantiate(scene::sessionNotes);
  notes->session = session_;
  notes->noteType = SessionNoteType::during;
  show(notes);
  tap(*notes->textView);
  type("The bridge is out.");
  std::filesystem::rename(other, store_.path());
  platform::foundation::LogCapture console; // "Unresolved error ..."
  notes->saveNote();
  settle();
  EXPECT_TRUE(shows(kFileMoved));
  EXPECT_FALSE(shows(kNotSavedYet));
  type(" The ford is not.");
  notes->saveNote();
  settle();
  EXPECT_TRUE(shows(kFileMoved));
  EXPECT_EQ(alertsUnder(*window().rootViewController()->view()), 1);
  EXPECT_TRUE(store_.context().hasChanges()) << "the note stays in memory";
  snapshot("file-moved");
}

} // namespace
} // namespace velmora
