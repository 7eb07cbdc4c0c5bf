/*
 * Builds class and race cards through makeCardAlert and reads the text and icons back with
 * testing::shownCard, so filler and layout are checked together. The class body arrives through
 * the main queue, and runQueue decides when: checks before it see the card without a body, checks
 * after it see the rendered text. Each snapshot shows the card as it was when taken, so a later
 * state needs a new one.
 */
#include "app/ui/cards/class_card.h"
#include "app/ui/cards/race_card.h"

#include "app/store/testing/scoped_store.h"
#include "app/store/velmora_model.h"
#include "app/ui/cards/content_card_presenter.h"
#include "app/ui/cards/testing/shown_card.h"
#include "app/universal/classes/uvl_class.h"
#include "app/universal/races/uvl_race.h"
#include "platform/services/main_queue.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace velmora {
namespace {

using testing::ScopedStore;
using testing::ShownLayout;
using testing::ShownLine;

void runQueue() {
  platform::services::MainQueue::main().runUntilIdle();
}

// Only the custom half of the wrapper is set; classSTD stays at its default.
UVLClass homeClass(CustomPClass* stored) {
  UVLClass wrapper;
  wrapper.isCustom = true;
  wrapper.customClass = stored;
  return wrapper;
}

// The class lines, and the body that follows one queue turn later.
TEST(ClassCardTest, LinesNowAndTheBodyOnALaterTurn) {
  ScopedStore store;
  UVLClass wizard;
  wizard.classSTD = quorin::DnDClasses::wizard;
  const auto card = makeCardAlert(wizard);
  ShownLayout shown = testing::shownCard(*card->view);
  EXPECT_EQ(shown.subtitle, "standard class");
  EXPECT_EQ(shown.badge, "C");
  // rfind with position 0 finds the prefix only at the very start, so 0 means "starts with". The
  // subclass names after the colon are left open.
  EXPECT_EQ(shown.lines[0]->rfind(
                "Subclasses (@ Level " + std::to_string(wizard.subclassUnlockLevel()) + ") : ", 0),
            0u);
  EXPECT_EQ(shown.lines[1], "Hit Dice : d6");
  EXPECT_EQ(shown.lines[4], "Saving Throws : INT, WIS");
  EXPECT_EQ(shown.lines[5], "");
  // The body line is still empty here, because its job waits in the queue until runQueue.
  EXPECT_EQ(shown.bottom[0], "");
  runQueue();
  shown = testing::shownCard(*card->view);
  EXPECT_FALSE(shown.bottom[0].empty());

  auto* bare = store.context().insert<CustomPClass>();
  ASSERT_TRUE(bare->setName("Tinker").ok());
  // A hit die of 0 goes into the store, yet the card below must read d6. With nothing else stored,
  // the subclass level reads 21 and the other lists read None.
  ASSERT_TRUE(bare->setHitDice(0).ok());
  const auto bareCard = makeCardAlert(homeClass(bare));
  const ShownLayout tinker = testing::shownCard(*bareCard->view);
  EXPECT_EQ(tinker.subtitle, "custom class");
  EXPECT_EQ(tinker.lines[0], "Subclasses (@ Level 21) : None");
  EXPECT_EQ(tinker.lines[1], "Hit Dice : d6");
  EXPECT_EQ(tinker.lines[2], "Stat Increase Levels : None");
  EXPECT_EQ(tinker.lines[3], "Skill Proficiencies : None");
  EXPECT_EQ(tinker.lines[4], "Saving Throws : None");
}

// A card closed before the body's turn leaves the job nothing to write into.
TEST(ClassCardTest, ABodyJobForAClosedCardDoesNothing) {
  UVLClass wizard;
  wizard.classSTD = quorin::DnDClasses::wizard;
  // The card is destroyed in this same statement, before the queue has run, so the body job
  // outlives its layout. Reaching SUCCEED is the whole check.
  makeCardAlert(wizard).reset();
  runQueue();
  SUCCEED();
}

// A card already laid out when the body arrives is measured again, so the body shows in full.
TEST(ClassCardTest, ACardOnScreenGrowsToTheLateBody) {
  UVLClass wizard;
  wizard.classSTD = quorin::DnDClasses::wizard;
  const auto card = makeCardAlert(wizard);
  card->setFrame({{0, 0}, {390, 844}});
  card->view->setFrame({{0, 0}, {390, 844}});
  card->view->switchToVertical();
  // Measured while the body is still missing. The frames and the switch to the vertical layout
  // must come first, or there would be no laid-out height to compare with.
  const double before = card->view->vert()->frame().height();
  runQueue();
  EXPECT_GT(card->view->vert()->frame().height(), before + 100);
  EXPECT_GT(card->view->vert()->bottomView()->rightOne->frame().height(), 100);
}

TEST(RaceCardTest, BuiltInAndBareRaces) {
  ScopedStore store;
  UVLRace elf;
  elf.race = quorin::DnDRaces::elf;
  const ShownLayout shown = testing::shownCard(*makeCardAlert(elf)->view);
  EXPECT_EQ(shown.subtitle, "standard race");
  EXPECT_EQ(shown.badge, "R");
  // Stops the test before the next line dereferences an absent value.
  ASSERT_TRUE(shown.lines[0]);
  EXPECT_EQ(shown.lines[0]->rfind("Subraces : ", 0), 0u);
  EXPECT_EQ(shown.lines[3], "Speed : SPD 30 ft.");
  EXPECT_EQ(shown.lines[4], "Size : Medium");
  EXPECT_TRUE(shown.originIconShown);

  auto* bare = store.context().insert<CustomPRace>();
  ASSERT_TRUE(bare->setName("Mossling").ok());
  UVLRace mossling;
  mossling.isCustom = true;
  mossling.customRace = bare;
  const ShownLayout home = testing::shownCard(*makeCardAlert(mossling)->view);
  EXPECT_EQ(home.subtitle, "custom race");
  // A race line with nothing to say is expected as nullopt, not as empty text like the waiting
  // class body.
  EXPECT_EQ(home.lines[0], std::nullopt);
  EXPECT_EQ(home.lines[2], std::nullopt);
  EXPECT_EQ(home.lines[5], std::nullopt);
  EXPECT_FALSE(home.originIconShown);
}

} // namespace
} // namespace velmora
