/*
 * Drives the character card as a user would: the fixture stores a character, opens its card on a
 * test screen, presses buttons and looks at what is visible afterwards. Since opening and pressing
 * both defer their work, each step is followed by settle() before anything is checked. Dice come
 * from scripted faces, which makes the expected totals exact.
 */
#include "app/ui/characters/character_card_actions.h"

#include "alert/quorin_alert.h"
#include "alert/testing/alert_screen_test_fixture.h"
#include "app/store/testing/scoped_store.h"
#include "app/ui/content_alerts/vl_search_uvl_object_alert.h"
#include "app/universal/characters/campaign_character_content.h"
#include "app/universal/characters/testing/stored_characters.h"
#include "app/universal/roll_tables/testing/scripted_faces.h"
#include "framework/ui/cards/quorin_card_alert.h"
#include "framework/ui/cards/quorin_card_alert_view.h"
#include "framework/ui/viewers/vl_image_viewer_alert.h"
#include "platform/foundation/random_source.h"

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace velmora {
namespace {

using quorin::QuorinCardActions;
using quorin_alert::QuorinAlert;
using quorin_alert::QuorinAlertButton;
using testing::CharacterDraft;
using testing::insertCharacter;
using Actions = std::vector<QuorinCardActions>;

// GoogleTest builds a new fixture for each test, so each one starts with its own store and screen.
class CharacterCardActionsTest : public quorin_alert::testing::AlertScreenTest {
protected:
  CardPresenter presenter() { return root().weak_from_this(); }

  // Opens the character's card with its connected content and hands back the card on screen.
  quorin::QuorinCardAlert* open(const CampaignCharacter& character, CharacterCardOptions options) {
    // Replaces any presenter in the given options, so a case cannot choose its own. The result is
    // null when no card is visible, which is why callers assert on it before use.
    options.presenter = presenter();
    openCharacterCard(character, std::move(options));
    settle();
    return findVisible<quorin::QuorinCardAlert>();
  }

  void press(quorin::QuorinCardAlert& card, const QuorinCardActions& action) {
    // Calls the card's action entry directly instead of tapping a drawn button, so it would also
    // accept an action the card does not offer.
    card.actionPressed(action);
    settle();
  }

  testing::ScopedStore store;
};

TEST_F(CharacterCardActionsTest, TheButtonsFollowWhatTheCharacterHasAndTheCallerAllows) {
  // The two extremes fix the order: nothing allowed leaves only dismiss, everything allowed gives
  // all six. The table below then checks that the flags are derived properly from stored
  // characters.
  EXPECT_EQ(characterCardActions(false, false, false, false, false), Actions{QuorinCardActions::dismiss});
  EXPECT_EQ(characterCardActions(true, true, true, true, true),
            (Actions{QuorinCardActions::dismiss, QuorinCardActions::trash, QuorinCardActions::fourSquare,
                     QuorinCardActions::camera, QuorinCardActions::roll, QuorinCardActions::pencil}));

  // A real PNG is needed, because the camera button depends on the stored data turning into an
  // image.
  const auto png =
      platform::graphics::Image::filled(platform::graphics::Color::fromRgb255(30, 90, 160)).pngData();
  ASSERT_TRUE(png.has_value());
  struct Case {
    const char* what;
    CharacterDraft draft;
    bool withPicture;
    CharacterCardOptions options;
    // Compared as a vector, so the order of the buttons counts as well as their presence.
    Actions expected;
  };
  CharacterDraft wardOnly;
  // This text has no attack part, so the list of attacks stays empty and no roll button is
  // expected.
  wardOnly.actions = {"Arcane Ward. The ward absorbs damage until the next long rest."};
  const std::vector<Case> cases{
      {"nothing to offer", testing::bareCharacterDraft(), false, {}, {QuorinCardActions::dismiss}},
      {"an action without an attack is no reason to roll",
       wardOnly,
       false,
       {.showsDelete = true},
       {QuorinCardActions::dismiss, QuorinCardActions::trash}},
      {"everything",
       testing::fullCharacterDraft(),
       true,
       {.showsDelete = true, .showsEdit = true},
       {QuorinCardActions::dismiss, QuorinCardActions::trash, QuorinCardActions::fourSquare,
        QuorinCardActions::camera, QuorinCardActions::roll, QuorinCardActions::pencil}},
      {"references that match nothing connect nothing",
       testing::damagedCharacterDraft(),
       false,
       {.showsEdit = true},
       {QuorinCardActions::dismiss, QuorinCardActions::pencil}},
  };
  for (const Case& test : cases) {
    CampaignCharacter* hero = insertCharacter(test.draft);
    if (test.withPicture) {
      ASSERT_TRUE(hero->setPictureData(*png));
    }
    quorin::QuorinCardAlert* card = open(*hero, test.options);
    ASSERT_NE(card, nullptr) << test.what;
    EXPECT_EQ(card->view->actions, test.expected) << test.what;
    // Closing the card before the next case keeps findVisible from returning the previous
    // character's card.
    press(*card, QuorinCardActions::dismiss);
    EXPECT_EQ(findVisible<quorin::QuorinCardAlert>(), nullptr) << test.what;
  }
}

TEST_F(CharacterCardActionsTest, DeleteAndEditCloseTheCardBeforeTheCallerHearsOfThem) {
  for (const QuorinCardActions& action :
       {QuorinCardActions(QuorinCardActions::trash), QuorinCardActions(QuorinCardActions::pencil)}) {
    // The completion writes here by reference, so it has to run within this pass of the loop;
    // press() settles before the pass ends.
    std::vector<std::string> heard;
    quorin::QuorinCardAlert* card =
        open(*insertCharacter(testing::bareCharacterDraft()),
             {.showsDelete = true,
              .showsEdit = true,
              .completion = [this, &heard](const QuorinCardActions& reported) {
                // Records whether the card was still visible at the moment of the report, which a
                // check after press() could not tell.
                heard.push_back(reported.proper() +
                                (findVisible<quorin::QuorinCardAlert>() ? " open" : " closed"));
              }});
    ASSERT_NE(card, nullptr);
    press(*card, action);
    EXPECT_EQ(heard, std::vector<std::string>{action.proper() + " closed"});
    EXPECT_EQ(findVisible<quorin::QuorinCardAlert>(), nullptr);
  }
  // Without a completion the card still closes.
  quorin::QuorinCardAlert* card = open(*insertCharacter({}), {.showsDelete = true});
  // The options carry no completion here, so this also covers the empty function that must not be
  // called.
  ASSERT_NE(card, nullptr);
  press(*card, QuorinCardActions::trash);
  EXPECT_EQ(findVisible<quorin::QuorinCardAlert>(), nullptr);
}

TEST_F(CharacterCardActionsTest, ConnectedContentIsListedByKindAndThePictureOpensInAViewer) {
  CampaignCharacter* hero = insertCharacter(testing::fullCharacterDraft());
  const auto png =
      platform::graphics::Image::filled(platform::graphics::Color::fromRgb255(30, 90, 160)).pngData();
  ASSERT_TRUE(hero->setPictureData(*png));
  quorin::QuorinCardAlert* card = open(*hero, {});
  ASSERT_NE(card, nullptr);
  press(*card, QuorinCardActions::fourSquare);
  auto* list = findVisible<VLSearchUVLObjectAlert>();
  ASSERT_NE(list, nullptr);
  // Sorted by kind and not by item name: Wizard stays ahead of Fighter because both are classes
  // and keep the order in which they were collected.
  EXPECT_EQ(list->all, (std::vector<std::string>{"Chain Mail", "Acolyte", "Wizard", "Fighter", "Backpack",
                                                 "Elf", "Fire Bolt", "Fireball", "Magic Missile", "Shield",
                                                 "Champion", "High Elf", "Longsword"}))
      << "armor, background, classes, item, race, spells, subclass, subrace, weapon";
  EXPECT_NE(findVisible<quorin::QuorinCardAlert>(), nullptr) << "the card stays open";
  // Only the list is closed. The card pointer is used again below, which works because the content
  // button leaves the card open.
  list->dismiss();
  settle();

  press(*card, QuorinCardActions::camera);
  EXPECT_NE(findVisible<quorin::VLImageViewerAlert>(), nullptr);
  EXPECT_TRUE(shows("Ilsabet Thorn"));
}

TEST_F(CharacterCardActionsTest, AnAttackIsRolledAndRolledAgainUnlessTheCallerTakesIt) {
  CampaignCharacter* hero = insertCharacter(testing::fullCharacterDraft());
  quorin::QuorinCardAlert* card = open(*hero, {});
  ASSERT_NE(card, nullptr);
  press(*card, QuorinCardActions::roll);
  EXPECT_TRUE(shows("What would you like to roll?"));
  EXPECT_TRUE(shows("Dagger"));
  EXPECT_TRUE(shows("Longsword"));
  EXPECT_FALSE(shows("Arcane Ward")) << "only actions with an attack are offered";
  snapshot("attack-list");

  // A natural 20 doubles the damage dice: two d8 of 4 each, plus 3.
  platform::foundation::ScopedRandomSource dice(
      std::make_shared<testing::ScriptedFaces>(std::deque<std::int64_t>{20, 4, 4, 2, 5}));
  // The script must be in place before this tap, since the dice are rolled while the result alert
  // is being built. The first three faces go to this roll: 20 + 5 = 25 to hit, then 4 + 4 + 3 = 11
  // damage.
  tap("Longsword");
  settle();
  auto* result = topAlert();
  ASSERT_NE(result, nullptr);
  ASSERT_TRUE(result->subTitleContent.has_value());
  const std::string critical = *result->subTitleContent;
  // rfind with position 0 can match only at the start, so this is a prefix test.
  EXPECT_EQ(critical.rfind("To-Hit : 25\r\n", 0), 0U) << ::testing::PrintToString(critical);
  EXPECT_NE(critical.find("\r\n\r\nDamage : 11\r\n"), std::string::npos) << critical;
  snapshot("attack-result");

  // The re-roll takes the remaining faces: 2 + 5 = 7 to hit, which is no critical, so one damage
  // die uses up the 5.
  tapButton(result, QuorinAlertButton::doubleIconRight);
  ASSERT_NE(topAlert(), nullptr);
  EXPECT_EQ(topAlert()->subTitleContent.value_or("").rfind("To-Hit : 7\r\n", 0), 0U)
      << "the re-roll replaces the text: " << topAlert()->subTitleContent.value_or("");

  // The attack list was never dismissed by choosing a row, so it is the top alert again once the
  // result closes.
  tapButton(result, QuorinAlertButton::doubleIconLeft);
  QuorinAlert* list = topAlert();
  ASSERT_NE(list, nullptr);
  tapButton(list, QuorinAlertButton::singleIcon);
  EXPECT_FALSE(shows("What would you like to roll?")) << "the list closes with its cancel button";
  EXPECT_FALSE(shows("Longsword")) << "and so does the result";

  // With a handler the chosen attack goes to it and nothing is rolled here.
  std::vector<std::string> handed;
  // The script is empty and counts its draws, so a count of 0 at the end shows that choosing the
  // row rolled nothing.
  const auto draws = std::make_shared<testing::ScriptedFaces>(std::deque<std::int64_t>{});
  platform::foundation::ScopedRandomSource quiet(draws);
  showAttackPrompt(
      attackActions(*hero),
      [&handed](const quorin::VLMonsterAction& attack) { handed.push_back(attack.name()); }, presenter());
  settle();
  tap("Dagger");
  settle();
  EXPECT_EQ(handed, std::vector<std::string>{"Dagger"});
  EXPECT_EQ(draws->draws, 0);
}

// Cancel is pressed first and re-roll follows before the alert has been given time to leave. The
// first press sets the shared closing flag, so the second returns early instead of writing new
// text into an alert on its way out.
TEST_F(CharacterCardActionsTest, ARerollAfterTheResultClosedDoesNothing) {
  const auto attack =
      quorin::VLMonsterAction::fromString("Dagger. Ranged Weapon Attack: +6 to hit, range 20/60 ft., one "
                                          "target. Hit: 5 (1d4 + 3) piercing damage.");
  // The action is parsed from text and dereferenced below, so a failed parse has to stop the test
  // here.
  ASSERT_TRUE(attack.has_value());
  showAttackResult(*attack, presenter());
  settle();
  QuorinAlert* result = topAlert();
  ASSERT_NE(result, nullptr);
  tapButton(result, QuorinAlertButton::doubleIconLeft, quorin_alert::testing::AfterTap::nothing);
  tapButton(result, QuorinAlertButton::doubleIconRight);
  EXPECT_FALSE(shows("Dagger"));
}

} // namespace
} // namespace velmora
