// The campaign hub's players list, the session's characters and the character cards open the
// character editor of another feature, and a character saved there shows at once where it was
// opened from.

#include "app/campaigns/campaign_scenes.h"
#include "app/campaigns/hub/campaign_menu_vc.h"
#include "app/campaigns/session/session_menu_vc.h"
#include "app/character_editor/vlo_campaign_character_vc.h"
#include "app/store/core_data_manager.h"
#include "app/store/testing/scoped_store.h"
#include "app/store/testing/stored_records.h"
#include "app/store/velmora_model.h"
#include "app/storyboard/main_storyboard.h"
#include "framework/ui/cards/quorin_card_alert.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/storyboard.h"
#include "platform/ui/testing/screen_test_fixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace velmora {
namespace {

// Runs each test on its own fixture, whose constructor stores one campaign with one session,
// "Arrival". A test puts the campaign's menu on the window with openHub, reaches the editor by one
// route, then fills and saves it through saveAs. openHub has to come first: editor and saveAs go
// through navigation_, which is null until then. The checks afterwards look at the stored records
// as well as at what the screens show.
class CharacterEditorOpening : public platform::ui::testing::ScreenTest {
protected:
  CharacterEditorOpening() {
    campaign_ = store_.context().insert<Campaign>();
    // EXPECT rather than ASSERT, since a fatal assertion returns from its function and can't be
    // used in a constructor.
    EXPECT_TRUE(campaign_->setUserDefinedName(std::string("The Sunken Crown")).ok());
    EXPECT_TRUE(campaign_->setCampaignType(std::string("curseOfStrahd")).ok());
    EXPECT_TRUE(CoreDataManager::createSession(*campaign_, "Arrival", 3, 7, std::nullopt));
  }

  CampaignMenuVC& openHub() {
    hub_ = mainStoryboard().instantiate(scene::campaignMenu);
    hub_->receive(campaign_);
    navigation_ = std::make_shared<platform::ui::NavigationController>(hub_);
    window().setRootViewController(navigation_);
    settle();
    return *hub_;
  }

  /// The editor presented over the screens, or null.
  VLOCampaignCharacterVC* editor() {
    // The editor is looked for as the top screen of a navigation controller of its own. A
    // dynamic_cast of null gives null, so nothing presented and some other screen presented both
    // end as null.
    auto* presented =
        dynamic_cast<platform::ui::NavigationController*>(navigation_->presentedViewController());
    return presented != nullptr ? dynamic_cast<VLOCampaignCharacterVC*>(presented->topViewController())
                                : nullptr;
  }

  void saveAs(const std::string& name) {
    // A failure here leaves only saveAs; the calling test runs on, so the tests assert the editor
    // themselves first.
    ASSERT_NE(editor(), nullptr);
    editor()->values.name = name;
    editor()->validateCreation();
    settle();
    EXPECT_EQ(editor(), nullptr) << "the editor closes after the save";
  }

  // Declared before the screens, so destroyed after hub_ and navigation_ have dropped their
  // references.
  testing::ScopedStore store_;
  Campaign* campaign_ = nullptr;
  std::shared_ptr<CampaignMenuVC> hub_;
  std::shared_ptr<platform::ui::NavigationController> navigation_;
};

TEST_F(CharacterEditorOpening, ThePlayersListCreatesAPlayerWhoIsListedAtOnce) {
  CampaignMenuVC& hub = openHub();
  hub.showCharacters();
  settle();
  tap("Create");
  settle();
  ASSERT_NE(editor(), nullptr);
  EXPECT_TRUE(shows("What is this character's name?"));
  saveAs("Brannoc");
  EXPECT_EQ(CoreDataManager::getCharacters(campaign_).size(), 1u);
  hub.showCharacters();
  settle();
  EXPECT_TRUE(shows("Brannoc"));
}

TEST_F(CharacterEditorOpening, ThePlayersCardEditsThatCharacter) {
  auto* character = store_.context().insert<CampaignCharacter>();
  ASSERT_TRUE(character->setName(std::string("Vex")).ok());
  ASSERT_TRUE(campaign_->addToCharacters(character).ok());
  CampaignMenuVC& hub = openHub();
  hub.showPlayerCard(*character);
  settle();
  auto* card = findVisible<quorin::QuorinCardAlert>();
  ASSERT_NE(card, nullptr);
  card->actionPressed(quorin::QuorinCardActions::pencil);
  settle();
  ASSERT_NE(editor(), nullptr);
  // Compares addresses: the editor must hold this very record, not an equal one.
  EXPECT_EQ(editor()->previous, character);
  EXPECT_EQ(editor()->values.name, "Vex");
  saveAs("Vex the Bold");
  EXPECT_EQ(character->name(), "Vex the Bold");
  // Still one record, so the save changed Vex in place instead of adding a second character.
  EXPECT_EQ(velmora::testing::storedRecords<CampaignCharacter>().size(), 1u);
}

TEST_F(CharacterEditorOpening, ASessionCreatesACharacterOfTheSessionAndItsCampaign) {
  openHub();
  tap("Arrival");
  settle();
  auto* session = dynamic_cast<SessionMenuVC*>(navigation_->topViewController());
  ASSERT_NE(session, nullptr);
  session->addCharacter();
  settle();
  tap("New");
  settle();
  ASSERT_NE(editor(), nullptr);
  saveAs("Ilya");
  // The inner session is the stored record; session->characters below is the screen's own list,
  // checked separately.
  EXPECT_EQ(session->session->characters().size(), 1u);
  EXPECT_EQ(CoreDataManager::getCharacters(campaign_).size(), 1u);
  EXPECT_EQ(session->characters.size(), 1u) << "the session lists the new character at once";
}

} // namespace
} // namespace velmora
