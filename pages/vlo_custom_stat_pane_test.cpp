#include "pages/vlo_custom_stat_pane.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "pages/testing/pane_host.h"
#include "pages/testing/scripted_dice.h"
#include "pages/vlo_stat_circle_cell.h"

namespace vlo {
namespace {

using platform::graphics::Color;
using testing::ScriptedDice;

class RecordingCustomDelegate : public VLOCustomStatPaneDelegate {
public:
  void customStatsChanged() override { calls.emplace_back("changed"); }
  void customEditRequested(std::int64_t index) override { calls.push_back("edit " + std::to_string(index)); }
  void customEditRollRequested() override { calls.emplace_back("roll rule"); }
  std::vector<std::string> calls;
};

TEST(CustomStatRoll, KeepsAllButTheLowestDroppedDice) {
  struct Case {
    std::string name;
    std::int64_t num, type, drop;
    std::vector<std::int64_t> rolls;
    std::vector<std::int64_t> kept;
  };
  const std::vector<Case> cases{
      {"default rule", 4, 6, 1, {2, 6, 4, 1}, {6, 4, 2}},
      {"one of a pair of lows dropped", 4, 6, 2, {5, 3, 3, 2}, {5, 3}},
      {"nothing dropped", 3, 6, 0, {1, 1, 6}, {6, 1, 1}},
      {"all dropped", 3, 6, 3, {4, 5, 6}, {}},
      {"more dropped than rolled", 2, 6, 5, {4, 5}, {}},
      {"no dice", 0, 6, 1, {}, {}},
      {"negative count", -2, 6, 0, {}, {}},
      {"no faces", 4, 0, 1, {}, {}},
      {"twenty-sided", 2, 20, 0, {20, 7}, {20, 7}},
  };
  testing::PaneHost host;
  VLOCustomStatPane pane;
  for (const auto& c : cases) {
    pane.rollNum = c.num;
    pane.rollType = c.type;
    pane.rollDrop = c.drop;
    ScriptedDice dice(c.type, c.rolls);
    EXPECT_EQ(pane.rollScore(dice), c.kept) << c.name;
    EXPECT_EQ(dice.drawn(), c.rolls.size()) << c.name;
  }
}

TEST(CustomStatPane, RollsAllSixScoresInRowOrderAndTellsTheDelegateOnce) {
  testing::PaneHost host;
  auto& pane = host.window.add<VLOCustomStatPane>(platform::graphics::Rect{0, 100, 390, 500});
  RecordingCustomDelegate delegate;
  pane.delegate = &delegate;
  ScriptedDice dice(
      6, {6, 6, 6, 1, /**/ 1, 1, 1, 1, /**/ 2, 3, 4, 5, /**/ 6, 5, 4, 3, /**/ 3, 3, 3, 3, /**/ 1, 2, 1, 2});
  pane.rollAllScores(dice);
  host.settle();
  EXPECT_EQ(pane.stats, (std::vector<std::int64_t>{18, 3, 12, 15, 9, 5}));
  EXPECT_EQ(delegate.calls, std::vector<std::string>{"changed"});
  auto* cell = dynamic_cast<VLOStatCircleCell*>(pane.table->cellForRow({0, 3}));
  ASSERT_NE(cell, nullptr);
  EXPECT_EQ(cell->title->text(), "15");
}

TEST(CustomStatPane, MovesInMoveModeAndHandsTappedRowsToTheHostInEditMode) {
  testing::PaneHost host;
  auto& pane = host.window.add<VLOCustomStatPane>(platform::graphics::Rect{0, 100, 390, 500});
  RecordingCustomDelegate delegate;
  pane.delegate = &delegate;
  host.settle();
  // A new pane is in move mode, its move button filled and its edit button outlined.
  EXPECT_TRUE(pane.isMoving);
  EXPECT_TRUE(pane.table->isEditing());
  EXPECT_EQ(pane.move->backgroundColor(), pane.color);
  EXPECT_TRUE(pane.move->hasShadow);
  EXPECT_EQ(pane.edit->backgroundColor(), Color::clear());
  EXPECT_FALSE(pane.edit->hasShadow);

  pane.stats = {1, 2, 3, 4, 5, 6};
  pane.moveRowAt(*pane.table, {0, 0}, {0, 5});
  EXPECT_EQ(pane.stats, (std::vector<std::int64_t>{2, 3, 4, 5, 6, 1}));
  EXPECT_EQ(delegate.calls, std::vector<std::string>{"changed"});

  pane.edit->sendActions(platform::ui::ControlEvent::touchUpInside);
  host.settle();
  EXPECT_FALSE(pane.isMoving);
  EXPECT_FALSE(pane.table->isEditing());
  EXPECT_EQ(pane.edit->backgroundColor(), pane.color);
  EXPECT_EQ(pane.move->backgroundColor(), Color::clear());
  pane.table->selectRow(std::nullopt, false, platform::ui::TableView::ScrollPosition::none);
  pane.didSelectRowAt(*pane.table, {0, 3});
  pane.settings->sendActions(platform::ui::ControlEvent::touchUpInside);
  EXPECT_EQ(delegate.calls, (std::vector<std::string>{"changed", "edit 3", "roll rule"}));
}

} // namespace
} // namespace vlo
