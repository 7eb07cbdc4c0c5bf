// The initiative screen as the quick rolls' host: its menu opens the modal over the tracker, one at a
// time, and dice roll without a character.

#include "app/tracker/initiative_container_vc.h"

#include "app/store/testing/scoped_store.h"
#include "app/ui/quick_rolls/vl_quick_roll_alert.h"
#include "app/ui/quick_rolls/vl_quick_roll_results_view.h"
#include "app/universal/roll_tables/testing/scripted_faces.h"
#include "platform/ui/bar_button_item.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/navigation_item.h"
#include "platform/ui/subview_search.h"
#include "platform/ui/testing/screen_test_fixture.h"

#include <gtest/gtest.h>

#include <memory>

namespace velmora {
namespace {

// Puts the screen in a navigation controller and a window, because the test reaches the menu
// through the navigation bar.
class InitiativeQuickRollTest : public platform::ui::testing::ScreenTest {
protected:
  InitiativeContainerVC& open() {
    container_ = std::make_shared<InitiativeContainerVC>();
    // The session is handed over before the window shows the screen, since loading the view passes
    // it on to the list. The campaign stays null.
    container_->receive(store_.context().insert<Session>(), nullptr);
    navigation_ = std::make_shared<platform::ui::NavigationController>(container_);
    window().setRootViewController(navigation_);
    settle();
    return *container_;
  }

  /// As the game master opens it: the bar's menu, then its entry.
  void openQuickRollFromTheMenu(InitiativeContainerVC& screen) {
    screen.navigationItem().rightBarButtonItems().front()->perform();
    settle();
    tap("🎲 Quick Roll");
    // The menu defers the chosen action, so the modal exists only after pending work has run.
    settle();
  }

  // Counts modals in the view tree and does not ask quickRoll, so a second modal that replaced the
  // pointer would still be noticed.
  std::size_t modalsShown() { return platform::ui::subviewsOf<VLQuickRollAlert>(*container_->view()).size(); }

  testing::ScopedStore store_;
  std::shared_ptr<InitiativeContainerVC> container_;
  std::shared_ptr<platform::ui::NavigationController> navigation_;
};

TEST_F(InitiativeQuickRollTest, TheMenuOpensOneModalThatRollsDiceWithoutACharacter) {
  InitiativeContainerVC& screen = open();
  openQuickRollFromTheMenu(screen);
  ASSERT_FALSE(screen.quickRoll.isNull());
  VLQuickRollAlert& modal = *screen.quickRoll;
  EXPECT_EQ(modal.delegate, &screen);
  EXPECT_EQ(modal.dataSource, &screen);
  EXPECT_TRUE(shows("Press '+' to build a roll"));
  // Called directly while the modal is open, this has to return at the early check in
  // quickRollPressed.
  screen.quickRollPressed();
  settle();
  EXPECT_EQ(modalsShown(), 1u) << "one modal at a time";

  // Without a character the numbers a roll would ask for are absent; dice still roll.
  EXPECT_EQ(modal.dataSource->initiativeModifier(), std::nullopt);
  EXPECT_EQ(modal.dataSource->characterLevel(), std::nullopt);
  // The two scripted faces serve the 2d6 below: 3 + 5 = 8, which is expected both as the total and
  // in the breakdown.
  testing::ScriptedFaces faces({3, 5});
  modal.view->randomSource = &faces;
  modal.view->addDice(std::make_shared<quorin::VLDiceRoll>(
      std::make_shared<quorin::VLDice>(2, 6, 0), quorin::DnDDamageTypes::fire, std::nullopt, std::nullopt,
      std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt,
      std::nullopt));
  settle();
  modal.view->rollPressed();
  settle(0.5);
  EXPECT_EQ(modal.view->results->roll->text(), "8");
  EXPECT_NE(modal.view->results->results->text().find("2d6 Fire Damage (8)"), std::string::npos)
      << "the breakdown under the total";
  snapshot("quick-roll");

  modal.view->dismissPressed();
  settle();
  // The modal has been destroyed by now, so the reference taken above is no longer valid and the
  // remaining checks go through the screen.
  EXPECT_TRUE(screen.quickRoll.isNull());
  EXPECT_EQ(modalsShown(), 0u);
  openQuickRollFromTheMenu(screen);
  EXPECT_FALSE(screen.quickRoll.isNull()) << "it opens again once closed";
}

} // namespace
} // namespace velmora
