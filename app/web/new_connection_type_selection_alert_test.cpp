// The relationship question over a window: the fixed types and their colours, a type of the
// user's own and a free colour, for a line that exists and for a connection still to be made.

#include "app/web/new_connection_type_selection_alert.h"

#include "alert/quorin_alert.h"
#include "alert/testing/alert_screen_test_fixture.h"
#include "app/store/testing/scoped_store.h"
#include "app/universal/web/character_web_store.h"
#include "platform/ui/subview_search.h"
#include "platform/ui/view_controller.h"
#include "platform/ui/window.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>

namespace velmora {
namespace {

using quorin_alert::QuorinAlert;
using quorin_alert::QuorinAlertButton;

// Shows the question over the test window and records the completion's calls in `reported`, so
// that a test can compare what was reported with what was stored in the line.
class RelationshipAlertTest : public quorin_alert::testing::AlertScreenTest {
protected:
  /// The open alert other than `under`.
  QuorinAlert* alertOver(const QuorinAlert& under) {
    // Both open alerts have the same type, so the one underneath is told apart by its address. The
    // result is null when no second alert is open.
    return platform::ui::findSubview<QuorinAlert>(
        *window().rootViewController()->view(),
        [&under](const QuorinAlert& alert) { return &alert != &under; });
  }

  // Presents the alert and lets it settle before handing it back, so a test can press its buttons
  // at once.
  QuorinAlert& ask(CWLine* line) {
    QuorinAlert& alert = QuorinAlert::present(NewConnectionTypeSelectionAlert::make(
        line, [this](const std::string& type, std::int64_t color) { reported.emplace_back(type, color); }));
    settle();
    return alert;
  }

  testing::ScopedStore store_;
  std::vector<std::pair<std::string, std::int64_t>> reported;
};

TEST_F(RelationshipAlertTest, TheFixedTypesReportTheirColoursAndClose) {
  const auto& rows = NewConnectionTypeSelectionAlert::relationships();
  // Pins the palette positions of "Friend", "Neutral" and "Enemy"; reordering the palette would
  // break these.
  EXPECT_EQ(rows[0].colorIndex, 12);
  EXPECT_EQ(rows[1].colorIndex, 7);
  EXPECT_EQ(rows[2].colorIndex, 10);
  // The line starts with another type than the one tapped, so that a store by the alert itself
  // would show.
  CWLine* line = createCWLine("", "Friend", 12, 0, *getMainWeb());
  ask(line);
  tap("Enemy");
  settle();
  EXPECT_EQ(reported, (std::vector<std::pair<std::string, std::int64_t>>{{"Enemy", 10}}));
  EXPECT_FALSE(shows("What kind of relationship is this?"));
  // Storing the choice is the caller's task.
  EXPECT_EQ(line->type(), "Friend");
}

TEST_F(RelationshipAlertTest, AnOwnTypeIsStoredForALineAndOnlyRetitlesAConnectionToBe) {
  CWLine* line = createCWLine("", "Rival", 19, 0, *getMainWeb());
  QuorinAlert& typeAlert = ask(line);
  press(&typeAlert, QuorinAlertButton::doubleTextLeft);
  QuorinAlert* other = alertOver(typeAlert);
  ASSERT_NE(other, nullptr);
  EXPECT_EQ(other->getStringResult(), "Rival");
  // Typing adds to the prefilled "Rival", which gives "Rival of old".
  type(" of old");
  press(other, QuorinAlertButton::singleIcon); // closing it hands the text over
  EXPECT_EQ(line->type(), "Rival of old");
  EXPECT_EQ(reported, (std::vector<std::pair<std::string, std::int64_t>>{{"Rival of old", 19}}));
  EXPECT_TRUE(shows("Rival of old"));
  EXPECT_TRUE(shows("What kind of relationship is this?"));
  // The new type has been committed, not merely set on the line.
  EXPECT_FALSE(store_.context().hasChanges());
  typeAlert.dismiss();
  settle();

  // Emptied so that the check below sees just the second alert's reports.
  reported.clear();
  QuorinAlert& toBe = ask(nullptr);
  press(&toBe, QuorinAlertButton::doubleTextLeft);
  type("Mentor");
  press(alertOver(toBe), QuorinAlertButton::singleIcon);
  // Without a line there is nothing to store and no report; the typed text appears on the button
  // alone.
  EXPECT_TRUE(reported.empty());
  EXPECT_TRUE(shows("Mentor"));
}

TEST_F(RelationshipAlertTest, AFreeColourIsStoredAndReportedWithTheLinesType) {
  CWLine* line = createCWLine("", "Friend", 12, 0, *getMainWeb());
  QuorinAlert& typeAlert = ask(line);
  press(&typeAlert, QuorinAlertButton::doubleTextRight);
  QuorinAlert* colors = alertShowing("What color would you like to use?");
  ASSERT_NE(colors, nullptr);
  EXPECT_EQ(colors->getIntResult(), 12);
  // Selects position 5 through the collection's own handler instead of tapping a cell.
  colors->QuorinAlertCollectionViewDidSelect(5, quorin_alert::QuorinAlertCollectionColors{});
  settle();
  EXPECT_EQ(line->colorIndex(), 5);
  // The new colour is paired with the type read from the line.
  EXPECT_EQ(reported, (std::vector<std::pair<std::string, std::int64_t>>{{"Friend", 5}}));
  EXPECT_TRUE(shows("What kind of relationship is this?"));
}

} // namespace
} // namespace velmora
