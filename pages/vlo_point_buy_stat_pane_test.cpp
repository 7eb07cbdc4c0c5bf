/*
 * Checks the point-buy prices as plain functions, then the pane through simulated taps, button
 * events and row moves. The fixture attaches a delegate that records its calls, so a test can show
 * both what changed and who was told. Several tests write the scores and the budget straight into
 * the pane to start from a chosen state. The last test builds the pane under different devices to
 * see when it switches to the compact look.
 */
#include "pages/vlo_point_buy_stat_pane.h"

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "pages/testing/pane_host.h"
#include "pages/vlo_stat_circle_cell.h"
#include "platform/foundation/log.h"

namespace vlo {
namespace {

using platform::foundation::LogCapture;
using platform::ui::IndexPath;

TEST(PointBuyCosts, RaisingAndLoweringTradeTheSamePoints) {
  struct Case {
    std::int64_t score;
    std::optional<std::int64_t> raise;
    std::optional<std::int64_t> lower;
  };
  // The two prices differ at 13: going up to 14 costs 2, while going down gives back the 1 paid
  // for the step from 12.
  const std::vector<Case> cases{
      {8, 1, std::nullopt}, {9, 1, 1}, {12, 1, 1}, {13, 2, 1}, {14, 2, 2}, {15, std::nullopt, 2},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(pointBuyRaiseCost(c.score), c.raise) << c.score;
    EXPECT_EQ(pointBuyLowerRefund(c.score), c.lower) << c.score;
  }
  // Every step down refunds what the step up to that score cost.
  for (std::int64_t score = 8; score < 15; ++score)
    EXPECT_EQ(pointBuyRaiseCost(score), pointBuyLowerRefund(score + 1)) << score;
}

// Calls are kept in order as text, so one comparison covers which callbacks came, how many and in
// what sequence.
class RecordingPointBuyDelegate : public VLOPointBuyStatPaneDelegate {
public:
  void pointBuyStatsChanged() override { calls.emplace_back("changed"); }
  void pointBuyEditTotalRequested() override { calls.emplace_back("edit total"); }
  void pointBuyResetRequested() override { calls.emplace_back("reset"); }
  std::vector<std::string> calls;
};

// A tap is simulated by calling didSelectRowAt with the pane's own table, since the pane
// recognises a column by its address.
class PointBuyStatPaneTest : public ::testing::Test {
protected:
  PointBuyStatPaneTest() {
    pane.delegate = &delegate;
    host.settle();
  }
  void plus(std::int64_t row) { pane.didSelectRowAt(*pane.plusTable, IndexPath{0, row}); }
  void minus(std::int64_t row) { pane.didSelectRowAt(*pane.minusTable, IndexPath{0, row}); }
  // Settles first, so that a pending row reload is done before the cell is read. A missing cell
  // gives a text that fails the comparison instead of a null dereference.
  std::string shownScore(std::int64_t row) {
    host.settle();
    auto* cell = dynamic_cast<VLOStatCircleCell*>(pane.statTable->cellForRow({0, row}));
    return cell ? cell->title->text() : "no cell";
  }

  // Must stay above the pane, whose initialiser adds it to this host's window.
  testing::PaneHost host;
  VLOPointBuyStatPane& pane =
      host.window.add<VLOPointBuyStatPane>(platform::graphics::Rect{0, 100, 390, 500});
  RecordingPointBuyDelegate delegate;
};

TEST_F(PointBuyStatPaneTest, ABudgetOf27RaisesThreeScoresTo15AndNoFurther) {
  // Seven steps from 8 to 15 cost 1 + 1 + 1 + 1 + 1 + 2 + 2 = 9, so three scores use exactly 27.
  // Each accepted step makes one callback, 21 in all.
  for (std::int64_t row : {0, 2, 4})
    for (int step = 0; step < 7; ++step)
      plus(row);
  EXPECT_EQ(pane.stats, (std::vector<std::int64_t>{15, 8, 15, 8, 15, 8}));
  EXPECT_EQ(pane.pointsLeft, 0);
  EXPECT_EQ(pane.points->title(), "Points : 0");
  EXPECT_EQ(shownScore(2), "15");
  EXPECT_EQ(delegate.calls.size(), 21U);
  // Row 1 would cost 1 but no points are left, and row 0 is at 15 and has no price, so the count
  // stays at 21.
  plus(1);
  plus(0);
  EXPECT_EQ(pane.stats[1], 8);
  EXPECT_EQ(delegate.calls.size(), 21U);
}

TEST_F(PointBuyStatPaneTest, RefusedStepsChangeNothingAndTellNobody) {
  pane.stats = {13, 12, 8, 15, 8, 8};
  pane.pointsLeft = 1;
  plus(0); // needs 2
  plus(3); // already 15
  {
    LogCapture log;
    minus(2); // already 8
    EXPECT_TRUE(log.contains("minusTable"));
  }
  EXPECT_TRUE(delegate.calls.empty());
  // The step from 12 to 13 costs 1, exactly what is left, so it is accepted and the budget ends at
  // 0.
  plus(1);
  EXPECT_EQ(pane.stats, (std::vector<std::int64_t>{13, 13, 8, 15, 8, 8}));
  EXPECT_EQ(pane.pointsLeft, 0);
}

TEST_F(PointBuyStatPaneTest, LoweringRefundsAndMovesKeepThePoints) {
  pane.stats = {14, 13, 8, 8, 8, 8};
  pane.pointsLeft = 15;
  // Leaving 14 refunds 2, which turns 15 into 17; leaving 13 then refunds 1 and gives 18.
  minus(0);
  EXPECT_EQ(pane.pointsLeft, 17);
  minus(1);
  EXPECT_EQ(pane.pointsLeft, 18);
  EXPECT_EQ(pane.stats, (std::vector<std::int64_t>{13, 12, 8, 8, 8, 8}));
  // Drops the two callbacks from lowering, so the last check sees only the one from the move.
  delegate.calls.clear();
  pane.moveRowAt(*pane.statTable, {0, 1}, {0, 4});
  EXPECT_EQ(pane.stats, (std::vector<std::int64_t>{13, 8, 8, 8, 12, 8}));
  EXPECT_EQ(pane.pointsLeft, 18);
  EXPECT_EQ(delegate.calls, std::vector<std::string>{"changed"});
}

TEST_F(PointBuyStatPaneTest, ButtonsAskTheHostAndResetRestoresTheStart) {
  // Sending the event runs the handlers attached in the nib builder. Points and settings make the
  // same request, hence "edit total" twice.
  for (auto* button : {pane.points, pane.settings, pane.reset})
    button->sendActions(platform::ui::ControlEvent::touchUpInside);
  EXPECT_EQ(delegate.calls, (std::vector<std::string>{"edit total", "edit total", "reset"}));
  // Spends a point and changes a score first, so the reset has something to undo.
  plus(0);
  pane.pointStart = 30;
  pane.resetPoints();
  EXPECT_EQ(pane.stats, pane.start);
  EXPECT_EQ(pane.pointsLeft, 30);
  EXPECT_EQ(pane.points->title(), "Points : 30");
  EXPECT_EQ(delegate.calls.back(), "changed");
}

TEST_F(PointBuyStatPaneTest, OnlyTheScoreColumnReordersAndRowsFillASixthEach) {
  EXPECT_TRUE(pane.statTable->isEditing());
  EXPECT_FALSE(pane.plusTable->isEditing());
  EXPECT_TRUE(pane.canMoveRowAt(*pane.statTable, {0, 0}));
  EXPECT_FALSE(pane.canMoveRowAt(*pane.minusTable, {0, 0}));
  EXPECT_DOUBLE_EQ(*pane.heightForRowAt(*pane.statTable, {0, 0}), pane.statTable->frame().height() / 6);
}

TEST(PointBuyCompactScreen, SmallPhonesLoseTheCirclesAndUseSmallerText) {
  using platform::ui::Device;
  struct Case {
    Device device;
    bool compact;
  };
  const std::vector<Case> cases{
      {Device::tablet(), false},
      {Device::phone(), false},
      {Device(platform::ui::UserInterfaceIdiom::phone, "iPhone", {0, 0, 320, 568}, {0, 0, 640, 1136}), true},
  };
  for (const auto& c : cases) {
    testing::PaneHost host;
    // The device and the log capture are in place before the pane is made, because its constructor
    // schedules the small-screen check whose log line is looked for below.
    platform::ui::ScopedDevice device(c.device);
    LogCapture log;
    auto& pane = host.window.add<VLOPointBuyStatPane>(platform::graphics::Rect{0, 100, 390, 500});
    host.settle();
    EXPECT_EQ(log.contains("SE device!"), c.compact) << c.device.model();
    EXPECT_EQ(pane.statBubbleShape, !c.compact);
    EXPECT_DOUBLE_EQ(pane.statResultSize, c.compact ? 20 : 26);
    EXPECT_DOUBLE_EQ(pane.statLabelSize, c.compact ? 14 : 22);
  }
}

} // namespace
} // namespace vlo
