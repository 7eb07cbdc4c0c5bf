/*
 * Drives the ability-score pane through its own calls and through the handlers and buttons of its
 * inner panes. The recording delegate reads the scores back inside each change report and notes
 * the other requests as strings, so tests can compare contents, order and number. The fixture
 * starts with the custom method shown and six zeros. The layout test builds its own host, because
 * it needs a pane that has not been given a size yet.
 */
#include "pages/vlo_stat_pane.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "pages/testing/pane_host.h"

namespace vlo {
namespace {

using Stats = std::vector<std::int64_t>;

class RecordingStatDelegate : public VLOStatPaneDelegate {
public:
  // Reading inside the callback also proves that the inner pane stores its new scores before it
  // reports them.
  void VLOStatPaneStatsChanged(VLOStatPane& pane) override { changes.push_back(pane.getStats()); }
  void VLOStatsPointBuyEditPointTotalRequest(VLOStatPane&) override { calls.emplace_back("budget"); }
  void VLOStatsCustomEditRequest(VLOStatPane&, std::int64_t index) override {
    calls.push_back("edit " + std::to_string(index));
  }
  void VLOStatsCustomEditRollRequest(VLOStatPane&) override { calls.emplace_back("roll rule"); }
  std::vector<Stats> changes;
  std::vector<std::string> calls;
};

class StatPaneTest : public ::testing::Test {
protected:
  StatPaneTest() : pane(host.place<VLOStatPane>()) {
    pane.delegate = &delegate;
    pane.setUpFor(VLOStatsType::custom);
    host.settle();
  }
  // Members are initialized in declaration order, so the host must come before the pane placed in
  // it.
  testing::PaneHost host;
  VLOStatPane& pane;
  RecordingStatDelegate delegate;
};

TEST_F(StatPaneTest, ShowsOnlyTheChosenMethodAndReadsItsScores) {
  // Parentheses matter here: `Stats(6, 0)` is six zeros, while braces would give the two values 6
  // and 0.
  EXPECT_EQ(pane.getStats(), Stats(6, 0));
  struct Case {
    VLOStatsType type;
    Stats stats;
  };
  const std::vector<Case> cases{
      {VLOStatsType::pointBuy, Stats(6, 8)},
      {VLOStatsType::standard, Stats{15, 14, 13, 12, 10, 8}},
      {VLOStatsType::custom, Stats(6, 0)},
  };
  // Custom comes last on purpose: the check after the loop needs it to be the visible pane when
  // `type` is written directly.
  for (const auto& c : cases) {
    pane.setUpFor(c.type);
    EXPECT_EQ(pane.getStats(), c.stats);
    EXPECT_EQ(pane.pointBuy->isHidden(), c.type != VLOStatsType::pointBuy);
    EXPECT_EQ(pane.standard->isHidden(), c.type != VLOStatsType::standard);
    EXPECT_EQ(pane.custom->isHidden(), c.type != VLOStatsType::custom);
  }
  // Writing the method directly changes what is read, not what is shown.
  pane.type = VLOStatsType::standard;
  EXPECT_EQ(pane.getStats(), (Stats{15, 14, 13, 12, 10, 8}));
  EXPECT_FALSE(pane.custom->isHidden());
}

TEST_F(StatPaneTest, OnlySixCustomScoresCanBeSetFromOutside) {
  // Two wrong sizes on either side of six, then the right size for each method that takes no
  // scores from outside. The value 10 differs from the starting 0 and 8, so a write that got
  // through would show.
  const std::vector<std::pair<VLOStatsType, Stats>> refused{
      {VLOStatsType::custom, Stats(5, 10)},
      {VLOStatsType::custom, Stats(7, 10)},
      {VLOStatsType::pointBuy, Stats(6, 10)},
      {VLOStatsType::standard, Stats(6, 10)},
  };
  for (const auto& [type, stats] : refused)
    pane.update(type, stats);
  EXPECT_EQ(pane.custom->stats, Stats(6, 0));
  EXPECT_EQ(pane.pointBuy->stats, Stats(6, 8));
  pane.update(VLOStatsType::custom, {3, 4, 5, 6, 7, 8});
  EXPECT_EQ(pane.getStats(), (Stats{3, 4, 5, 6, 7, 8}));
}

TEST_F(StatPaneTest, ResetsClearCustomAndPointBuyButKeepTheStandardOrder) {
  pane.update(VLOStatsType::custom, {3, 4, 5, 6, 7, 8});
  // One tap on the first plus row gives the reset something to undo.
  pane.pointBuy->didSelectRowAt(*pane.pointBuy->plusTable, {0, 0});
  // Taking the 8 from row 5 to row 0 shifts the others down by one: 15 14 13 12 10 8 becomes 8 15
  // 14 13 12 10.
  pane.standard->moveRowAt(*pane.standard->table, {0, 5}, {0, 0});
  EXPECT_EQ(pane.standard->stats, (Stats{8, 15, 14, 13, 12, 10}));
  pane.resetAllStats();
  EXPECT_EQ(pane.custom->stats, Stats(6, 0));
  EXPECT_EQ(pane.pointBuy->stats, Stats(6, 8));
  EXPECT_EQ(pane.pointBuy->pointsLeft, 27);
  EXPECT_EQ(pane.standard->stats, (Stats{8, 15, 14, 13, 12, 10}));

  // Filled again because the reset above left zeros, which would make the next check on the custom
  // scores pass by itself.
  pane.update(VLOStatsType::custom, {3, 4, 5, 6, 7, 8});
  pane.setUpPointBuy(32);
  EXPECT_EQ(pane.custom->stats, Stats(6, 0));
  EXPECT_EQ(pane.pointBuy->pointStart, 32);
  EXPECT_EQ(pane.pointBuy->pointsLeft, 32);
}

TEST_F(StatPaneTest, EveryInnerChangeReachesTheDelegateAsTheOuterPane) {
  pane.setUpFor(VLOStatsType::standard);
  pane.standard->moveRowAt(*pane.standard->table, {0, 5}, {0, 0});
  // Exactly one report for one move. The parentheses around `Stats{...}` keep the macro from
  // splitting its arguments at the commas.
  EXPECT_EQ(delegate.changes, std::vector<Stats>{(Stats{8, 15, 14, 13, 12, 10})});

  pane.setUpFor(VLOStatsType::pointBuy);
  pane.pointBuy->didSelectRowAt(*pane.pointBuy->plusTable, {0, 2});
  // The points and settings buttons ask for the same thing, hence two "budget" entries in the
  // final list.
  pane.pointBuy->points->sendActions(platform::ui::ControlEvent::touchUpInside);
  pane.pointBuy->settings->sendActions(platform::ui::ControlEvent::touchUpInside);
  // The reset button resets through the outer pane, which tells the delegate.
  pane.pointBuy->reset->sendActions(platform::ui::ControlEvent::touchUpInside);
  EXPECT_EQ(delegate.changes.back(), Stats(6, 8));
  // One standard move, one plus tap and one reset make three; the two budget requests report no
  // change of scores.
  EXPECT_EQ(delegate.changes.size(), 3U);

  pane.setUpFor(VLOStatsType::custom);
  // Moving is switched off before the tap on row 4, so that the tap asks for an edit of that
  // score.
  pane.setCustom(false);
  pane.custom->didSelectRowAt(*pane.custom->table, {0, 4});
  pane.custom->settings->sendActions(platform::ui::ControlEvent::touchUpInside);
  EXPECT_EQ(delegate.calls, (std::vector<std::string>{"budget", "budget", "edit 4", "roll rule"}));
  EXPECT_FALSE(pane.custom->table->isEditing());
}

TEST_F(StatPaneTest, ANewDiceRuleChangesOnlyTheNextRoll) {
  pane.update(VLOStatsType::custom, {3, 4, 5, 6, 7, 8});
  pane.setCustomStatRoll(3, 8, 0);
  EXPECT_EQ(pane.custom->rollNum, 3);
  EXPECT_EQ(pane.custom->rollType, 8);
  EXPECT_EQ(pane.custom->rollDrop, 0);
  EXPECT_EQ(pane.getStats(), (Stats{3, 4, 5, 6, 7, 8}));
  // Neither setting the scores from outside nor storing a dice rule counts as a change to report.
  EXPECT_TRUE(delegate.changes.empty());
}

// The pane is settled once with an empty frame and only then gets its size, so row heights from
// the first pass must be replaced by a sixth of the new table height.
TEST(StatPaneLayout, RowsFollowThePanesHeightAfterItIsPlaced) {
  testing::PaneHost host;
  auto& pane = host.window.add<VLOStatPane>();
  host.settle();
  pane.setFrame({0, 100, 390, 560});
  host.settle();
  for (platform::ui::TableView* table :
       {pane.custom->table, pane.standard->table, pane.pointBuy->statTable, pane.pointBuy->plusTable}) {
    // Guards the next check, which a table of zero height would pass with 0 equal to 0 / 6.
    ASSERT_GT(table->frame().height(), 0);
    EXPECT_DOUBLE_EQ(table->rectForRow({0, 5}).height(), table->frame().height() / 6);
  }
}

TEST_F(StatPaneTest, TheColourReachesEveryMethod) {
  const auto color = platform::graphics::Color::fromRgb255(51, 119, 204);
  pane.update(color);
  EXPECT_EQ(pane.standard->color, color);
  EXPECT_EQ(pane.custom->color, color);
  EXPECT_EQ(pane.pointBuy->color, color);
  // Shows that the colour reaches a visible control and not just the stored field.
  EXPECT_EQ(pane.pointBuy->points->backgroundColor(), color);
}

} // namespace
} // namespace vlo
