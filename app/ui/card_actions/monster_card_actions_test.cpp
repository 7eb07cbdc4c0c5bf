/*
 * Tests the card's buttons from the outside: each case calls the card's completion as a press
 * would and then looks at what is visible on the screen. Presses are handled on later turns, so
 * press settles the screen before anything is checked, and what was opened is dismissed and
 * settled before the next step. Custom monsters and pictures live in the fixture's store, which is
 * new for each test.
 */
#include "app/ui/card_actions/monster_card_actions.h"

#include "alert/quorin_alert.h"
#include "app/store/testing/scoped_store.h"
#include "app/store/velmora_model.h"
#include "app/ui/content_alerts/vl_search_uvl_object_alert.h"
#include "framework/data/monsters/dnd_monster.h"
#include "framework/ui/cards/quorin_card_alert_view.h"
#include "framework/ui/viewers/vl_image_viewer_alert.h"
#include "framework/ui/viewers/vl_image_viewer_view.h"
#include "platform/foundation/log.h"
#include "platform/ui/testing/screen_test_fixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace velmora {
namespace {

using quorin::DnDMonster;
using quorin::QuorinCardActions;
using testing::ScopedStore;
using Actions = std::vector<QuorinCardActions>;

std::shared_ptr<UVLMonster> builtInMonsterPtr(DnDMonster::Case which) {
  auto monster = std::make_shared<UVLMonster>();
  monster->monster = which;
  return monster;
}

class MonsterCardActionsTest : public platform::ui::testing::ScreenTest {
protected:
  // A weak pointer to the root, which the actions lock when they present something.
  CardPresenter presenter() { return root().weak_from_this(); }

  // The returned monster only refers to the record inserted in the store, so it is usable as long
  // as the fixture's store is. A setter that refuses its value fails the test but still returns
  // the monster.
  std::shared_ptr<UVLMonster> homeMade(const std::string& name, double challengeRating) {
    auto* stored = store.context().insert<CustomPMonster>();
    EXPECT_TRUE(stored->setName(name).ok());
    EXPECT_TRUE(stored->setChallengeRating(challengeRating).ok());
    auto monster = std::make_shared<UVLMonster>();
    monster->isCustom = true;
    monster->customMonster = stored;
    return monster;
  }

  // A card that was given no handler fails here. ASSERT_TRUE leaves only this helper, so the
  // calling test runs on after such a failure.
  void press(quorin::QuorinCardAlert& card, const QuorinCardActions& action) {
    ASSERT_TRUE(card.completion);
    card.completion(action);
    settle();
  }

  ScopedStore store;
};

// The comparison covers the order as well as the choice of buttons: the mage gets spells in front
// of the two that the goblin and the custom monster get.
TEST_F(MonsterCardActionsTest, OnlySpellcastersOfferSpells) {
  const struct {
    std::shared_ptr<UVLMonster> monster;
    Actions expected;
  } cases[] = {
      {builtInMonsterPtr(DnDMonster::goblin), {QuorinCardActions::camera, QuorinCardActions::dismiss}},
      {builtInMonsterPtr(DnDMonster::mage),
       {QuorinCardActions::spells, QuorinCardActions::camera, QuorinCardActions::dismiss}},
      {homeMade("Mudling", 1), {QuorinCardActions::camera, QuorinCardActions::dismiss}},
  };
  for (const auto& c : cases) {
    quorin::QuorinCardAlert card;
    presentCardActions(c.monster, presenter(), card);
    // Nothing is settled before this check, so it relies on loadPicture having called back by the
    // time presentCardActions returns.
    EXPECT_EQ(card.view->actions, c.expected) << c.monster->name();
  }
}

// The store holds no picture in either case, so the camera leads to the explanation, whose wording
// differs for custom and built-in monsters.
TEST_F(MonsterCardActionsTest, WithoutAPictureTheCameraExplainsHowToAddOne) {
  const struct {
    std::shared_ptr<UVLMonster> monster;
    const char* title;
    const char* message;
  } cases[] = {
      {builtInMonsterPtr(DnDMonster::goblin), MonsterPictureTexts::kBuiltInTitle,
       MonsterPictureTexts::kBuiltInMessage},
      {homeMade("Mudling", 1), MonsterPictureTexts::kCustomTitle, MonsterPictureTexts::kCustomMessage},
  };
  for (const auto& c : cases) {
    quorin::QuorinCardAlert card;
    presentCardActions(c.monster, presenter(), card);
    press(card, QuorinCardActions::camera);
    EXPECT_TRUE(shows(c.title));
    EXPECT_TRUE(shows(c.message));
    snapshot(std::string("no-picture-") + c.title);
    auto* alert = findVisible<quorin_alert::QuorinAlert>();
    ASSERT_NE(alert, nullptr);
    // Closed before the next case, or its findVisible could return this alert and its text checks
    // could match the old one.
    alert->dismiss();
    settle();
  }
}

TEST_F(MonsterCardActionsTest, APictureOpensInAViewerColouredByTheChallengeRating) {
  const auto picture = platform::graphics::Image::filled(platform::graphics::Color::fromRgb255(20, 120, 60));
  // The picture is passed straight to setMonsterCardActions, so no lookup takes part. Ratings 0
  // and 21 lie far apart, and each is compared with the colour that colorFor gives for it.
  for (const auto& monster : {homeMade("Mudling", 0), homeMade("Old One", 21)}) {
    quorin::QuorinCardAlert card;
    setMonsterCardActions(picture, monster, presenter(), card);
    press(card, QuorinCardActions::camera);
    auto* viewer = findVisible<quorin::VLImageViewerAlert>();
    ASSERT_NE(viewer, nullptr);
    EXPECT_TRUE(shows(monster->name()));
    EXPECT_EQ(viewer->view->dismissButton->backgroundColor(),
              DnDMonster::actions{}.colorFor(monster->customMonster->challengeRating()));
    viewer->dismiss();
    settle();
  }
}

// Covers two ways to a picture: the custom monster has one linked to its record, while the
// built-in goblin's is found by name.
TEST_F(MonsterCardActionsTest, TheCardFindsAStoredPictureForAHomeMadeAndABuiltInMonster) {
  const auto png =
      platform::graphics::Image::filled(platform::graphics::Color::fromRgb255(200, 30, 30)).pngData();
  ASSERT_TRUE(png.has_value());
  const auto mudling = homeMade("Mudling", 2);
  auto* own = store.context().insert<Picture>();
  ASSERT_TRUE(own->setPictureData(*png).ok());
  ASSERT_TRUE(mudling->customMonster->setPicture(own).ok());
  // Linked to no monster; the name "Goblin" is all that ties it to the built-in one.
  auto* imported = store.context().insert<Picture>();
  ASSERT_TRUE(imported->setName("Goblin").ok());
  ASSERT_TRUE(imported->setPictureData(*png).ok());
  for (const auto& monster : {mudling, builtInMonsterPtr(DnDMonster::goblin)}) {
    quorin::QuorinCardAlert card;
    presentCardActions(monster, presenter(), card);
    press(card, QuorinCardActions::camera);
    auto* viewer = findVisible<quorin::VLImageViewerAlert>();
    ASSERT_NE(viewer, nullptr) << monster->name();
    EXPECT_FALSE(shows(MonsterPictureTexts::kBuiltInTitle));
    viewer->dismiss();
    settle();
  }
}

TEST_F(MonsterCardActionsTest, SpellsAreSearchedOncePerCard) {
  platform::foundation::LogCapture log;
  const auto mage = builtInMonsterPtr(DnDMonster::mage);
  // Takes each log line with this beginning as one search. The log is read afresh at every call
  // and never reset, so the counts add up over the whole test.
  const auto searches = [&log] {
    return std::ranges::count_if(log.lines(),
                                 [](const std::string& line) { return line.starts_with("Mage spells: "); });
  };
  quorin::QuorinCardAlert card;
  presentCardActions(mage, presenter(), card);
  press(card, QuorinCardActions::spells);
  auto* list = findVisible<VLSearchUVLObjectAlert>();
  ASSERT_NE(list, nullptr);
  // Also a condition for the count below: with an empty result the second press would search
  // again, and the count would be 2.
  EXPECT_FALSE(list->all.empty());
  list->dismiss();
  settle();
  press(card, QuorinCardActions::spells);
  EXPECT_EQ(searches(), 1);

  // A second card has its own empty spell box, so its first press searches again and the total
  // goes from 1 to 2, even though the monster is the same object.
  quorin::QuorinCardAlert second;
  presentCardActions(mage, presenter(), second);
  press(second, QuorinCardActions::spells);
  EXPECT_EQ(searches(), 2);
}

} // namespace
} // namespace velmora
