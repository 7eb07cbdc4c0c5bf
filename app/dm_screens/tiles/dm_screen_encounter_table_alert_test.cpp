/*
 * Opens the alert in a test window, feeds its dice from a scripted list of faces, and checks the
 * text, sizes and opacity the user ends up with. The fixture's `open` presents an alert over the
 * window and `roll` taps its dice button; both settle, so that the checks come after the
 * animations. The alert frees itself on closing, so the tests hold it weakly and can open another
 * in its place.
 */
#include "app/dm_screens/tiles/dm_screen_encounter_table_alert.h"

#include "app/dm_screens/dm_screen_delegate.h"
#include "app/ui/views/rounded_views.h"
#include "app/universal/content_kind/dnd_dm_screen_tile_type.h"
#include "app/universal/roll_tables/testing/scripted_faces.h"
#include "platform/foundation/log.h"
#include "platform/foundation/random_source.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/testing/screen_test_fixture.h"

#include <QPointer>
#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using namespace velmora;
using platform::graphics::Rect;
using velmora::testing::ScriptedFaces;

class ClosingScreen : public DMScreenDelegate {
public:
  void tileAlertDidClose() override { ++closed; }
  int closed = 0;
};

class EncounterTableAlert : public platform::ui::testing::ScreenTest {
protected:
  void open(const std::string& recoveryName) {
    auto made = std::make_unique<DMScreenEncounterTableAlert>(
        "Underdark Encounters", DnDDMScreenTileType(DnDDMScreenTileType::encounterTable).colors(),
        recoveryName);
    alert = &DMScreenEncounterTableAlert::presentIn(
        std::move(made), nullptr, platform::graphics::Color::white(), Rect{8, 120, 180, 180});
    settle();
  }
  std::string result() const { return alert->resultsLabel->text(); }
  // `scoped` has to outlive `settle`: the alert fades the old result out before it rolls, and the
  // faces must still be in force when the draw happens.
  void roll(std::deque<std::int64_t> faces) {
    platform::foundation::ScopedRandomSource scoped(std::make_shared<ScriptedFaces>(std::move(faces)));
    tap(*alert->diceButton);
    settle();
  }

  // Turns null when the alert deletes itself, which is how the closing test tells that it is gone.
  QPointer<DMScreenEncounterTableAlert> alert;
};

TEST_F(EncounterTableAlert, GrowsToTheWindowAndRollsTheUnderdarkTable) {
  open("underDarkEncounters");
  ASSERT_TRUE(alert);
  EXPECT_EQ(result(), DMScreenEncounterTableAlert::kPlaceholder);
  EXPECT_EQ(alert->dialogView->frame().size, alert->bounds().size);
  EXPECT_DOUBLE_EQ(alert->backgroundView->alpha(), 0.66);
  EXPECT_TRUE(shows("Underdark Encounters"));
  snapshot("placeholder");

  roll({7});
  EXPECT_EQ(result(), "No encounter");
  // A first face of 7 ends the roll with no encounter; here 16 goes on to a second face, 3, which
  // picks the creature.
  roll({16, 3});
  EXPECT_EQ(result(), "Creature: Tunnel crawler\r\nA many-legged scavenger that paralyses what it touches.");
  EXPECT_DOUBLE_EQ(alert->resultsLabel->alpha(), 1);
  EXPECT_GT(alert->scrollView->contentSize().height, alert->resultsLabel->frame().maxY());
  snapshot("rolled");
}

TEST_F(EncounterTableAlert, OtherTablesKeepThePlaceholder) {
  for (const std::string name : {"Curse of Strahd", "no such table"}) {
    open(name);
    // Faces are at hand here too, so the placeholder staying shows that the table's name decides,
    // not a lack of dice.
    roll({20, 1, 1});
    EXPECT_EQ(result(), DMScreenEncounterTableAlert::kPlaceholder) << name;
    alert->didTappedOnBackgroundView();
    settle();
  }
}

TEST_F(EncounterTableAlert, ClosingShrinksIntoTheTileAndTellsTheScreen) {
  ClosingScreen screen;
  open("underdark");
  alert->delegate = &screen;
  platform::foundation::LogCapture log;
  tap(*alert->cancelButton);
  settle();
  EXPECT_FALSE(alert);
  EXPECT_EQ(screen.closed, 1);
  EXPECT_TRUE(log.contains("deinit DMScreenEncounterTableAlert"));

  // Without a screen it only leaves.
  open("underdark");
  alert->didTappedOnBackgroundView();
  settle();
  EXPECT_FALSE(alert);
}

} // namespace
