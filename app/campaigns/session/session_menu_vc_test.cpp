// The session screen over a fresh store, opened from the campaign hub: the banner, sections that
// open and close, the rows they show, and adding a campaign character, which is stored at once.

#include "app/campaigns/session/session_menu_vc.h"

#include "app/campaigns/campaign_scenes.h"
#include "app/campaigns/campaign_storyboard.h"
#include "app/campaigns/hub/campaign_menu_vc.h"
#include "app/store/core_data_manager.h"
#include "app/store/core_data_stack.h"
#include "app/store/testing/scoped_store.h"
#include "framework/ui/cards/quorin_card_alert.h"
#include "framework/ui/cards/quorin_card_alert_view.h"
#include "platform/foundation/log.h"
#include "platform/ui/bundle.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/storyboard.h"
#include "platform/ui/testing/screen_test_fixture.h"

#include <gtest/gtest.h>

#include <memory>

namespace velmora {
namespace {

class SessionScreenTest : public platform::ui::testing::ScreenTest {
protected:
  SessionScreenTest()
      : storyboard_(platform::ui::Bundle::registerBundle("test.campaign.session")
                        .addStoryboard(std::make_unique<platform::ui::Storyboard>("Main"))) {
    addCampaignScenes(storyboard_);
    campaign_ = store_.context().insert<Campaign>();
    (void)campaign_->setUserDefinedName(std::string("Barovia Nights"));
    (void)campaign_->setCampaignType(std::string("curseOfStrahd"));
    for (const char* name : {"Vex", "Ilya"}) {
      auto* character = store_.context().insert<CampaignCharacter>();
      (void)character->setName(std::string(name));
      (void)campaign_->addToCharacters(character);
    }
    EXPECT_TRUE(CoreDataManager::createSession(*campaign_, "Into the Mists", 3, 3, std::nullopt));
    // A player who joins after the session was made.
    auto* late = store_.context().insert<CampaignCharacter>();
    (void)late->setName(std::string("Ash"));
    (void)campaign_->addToCharacters(late);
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
    auto* screen = dynamic_cast<SessionMenuVC*>(navigation_->topViewController());
    EXPECT_NE(screen, nullptr);
    return *screen;
  }

  platform::ui::TableView& table(SessionMenuVC& screen) { return *screen.tableView; }

  testing::ScopedStore store_;
  Campaign* campaign_ = nullptr;

private:
  platform::ui::Storyboard& storyboard_;
  std::shared_ptr<CampaignMenuVC> hub_;
  std::shared_ptr<platform::ui::NavigationController> navigation_;
};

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
      screen.toggleSection(c.section);
    }
    settle();
    EXPECT_EQ(table(screen).numberOfRowsInSection(c.section), c.rows) << c.header;
    EXPECT_TRUE(screen.isExpanded[static_cast<std::size_t>(c.section - 1)]) << c.header;
  }
  EXPECT_TRUE(shows("Vex"));
  EXPECT_TRUE(shows("Preparation notes for this session..."));
  snapshot("open");
  tap("Notes");
  settle();
  EXPECT_EQ(table(screen).numberOfRowsInSection(2), 1);
  EXPECT_FALSE(screen.isExpanded[1]);
}

TEST_F(SessionScreenTest, NoteRowsAlternateTheSessionColoursWhenBothAreTheSame) {
  SessionMenuVC& screen = openSession();
  ASSERT_EQ(screen.color1.size(), 2u);
  EXPECT_NE(screen.color1[0], screen.color1[1]);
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
  EXPECT_FALSE(store_.context().hasChanges());
  store_.reopen();
  EXPECT_EQ(CoreDataManager::getSessions(*CoreDataManager::fetchCampaigns()[0])[0]->characters().size(), 3u);
}

TEST_F(SessionScreenTest, ACharacterRowOpensItsCardAndRemovingLeavesTheCampaignAlone) {
  ASSERT_TRUE(CoreDataManager::createSession(*campaign_, "Castle Ravenloft", 0, 0, std::nullopt));
  SessionMenuVC& screen = openSession();
  ASSERT_EQ(screen.characters.size(), 2u);
  CampaignCharacter* chosen = screen.characters[0];
  const std::string name = chosen->name().value_or("");
  screen.toggleSection(1);
  settle();
  for (const char* answer : {"No", "Yes"}) {
    tap(name);
    settle();
    auto* card = findVisible<quorin::QuorinCardAlert>();
    ASSERT_NE(card, nullptr) << answer;
    EXPECT_TRUE(shows("player character"));
    EXPECT_EQ(card->view->actions,
              (std::vector<quorin::QuorinCardActions>{quorin::QuorinCardActions::dismiss,
                                                      quorin::QuorinCardActions::trash}));
    if (std::string(answer) == "No") snapshot("character-card");
    card->actionPressed(quorin::QuorinCardActions::trash);
    settle();
    EXPECT_TRUE(shows("Are you sure you want to remove this player from this session?"));
    tap(answer);
    settle();
  }
  ASSERT_EQ(screen.characters.size(), 1u);
  EXPECT_NE(screen.characters[0], chosen);
  EXPECT_FALSE(store_.context().hasChanges()) << "the removal is stored at once";
  EXPECT_FALSE(chosen->isDeleted());
  EXPECT_EQ(CoreDataManager::getCharacters(campaign_).size(), 3u);
  const auto sessions = CoreDataManager::getSessions(*campaign_);
  ASSERT_EQ(sessions.size(), 2u);
  EXPECT_EQ(std::ranges::count(sessions[1]->characters(), chosen), 1) << "other sessions keep the character";
}

} // namespace
} // namespace velmora
