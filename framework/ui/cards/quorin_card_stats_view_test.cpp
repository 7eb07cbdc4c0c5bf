/*
 * Checks the ability row through the texts its labels show, from the titles present at
 * construction to scores, derived modifiers and modifiers set by themselves, and then the colour
 * of the cells. statTexts reads one label from each cell in ability order, so a whole row is
 * compared as one list of strings.
 */
#include "framework/ui/cards/quorin_card_stats_view.h"

#include <gtest/gtest.h>

namespace quorin {
namespace {

// The pointer to member picks which of a cell's labels to read, so one helper serves titles,
// scores and modifiers.
std::vector<std::string> statTexts(const QuorinCardStatsView& row,
                                   platform::ui::Label* QuorinCardStatView::*label) {
  std::vector<std::string> found;
  for (const QuorinCardStatView* cell : row.cells())
    found.push_back((cell->*label)->text());
  return found;
}

TEST(QuorinCardStatsViewTest, CellsAreTitledBeforeAnyDataIsSet) {
  QuorinCardStatsView row({{0, 0}, {360, 60}});
  EXPECT_EQ(statTexts(row, &QuorinCardStatView::title),
            (std::vector<std::string>{"STR", "DEX", "CON", "INT", "WIS", "CHR"}));
}

TEST(QuorinCardStatsViewTest, ScoresShowTheirFlooredModifiers) {
  QuorinCardStatsView row;
  struct Case {
    std::vector<std::int64_t> scores;
    std::vector<std::string> mods;
  };
  // Odd scores below ten tell rounding down from cutting off: 9 gives (9 - 10) / 2 = -0.5, which
  // is floored to -1 where cutting off would give 0. In the same way 7 gives -2 and 1 gives -5.
  const std::vector<Case> cases{
      {{10, 11, 12, 9, 8, 1}, {"+0", "+0", "+1", "-1", "-1", "-5"}},
      {{30, 7, 15, 20, 13, 3}, {"+10", "-2", "+2", "+5", "+1", "-4"}},
  };
  for (const Case& c : cases) {
    row.setUpFor(c.scores);
    EXPECT_EQ(statTexts(row, &QuorinCardStatView::mod), c.mods);
    std::vector<std::string> scores;
    for (std::int64_t score : c.scores)
      scores.push_back(std::to_string(score));
    EXPECT_EQ(statTexts(row, &QuorinCardStatView::base), scores);
  }
}

TEST(QuorinCardStatsViewTest, ListsOfAnotherLengthChangeNothing) {
  QuorinCardStatsView row;
  row.setUpFor({10, 12, 14, 16, 18, 20});
  const auto scores = statTexts(row, &QuorinCardStatView::base);
  const auto mods = statTexts(row, &QuorinCardStatView::mod);
  // One value too few, one too many and none at all, each tried on both setters against the same
  // earlier texts.
  for (const std::vector<std::int64_t>& wrong :
       {std::vector<std::int64_t>{1, 2, 3, 4, 5}, std::vector<std::int64_t>{1, 2, 3, 4, 5, 6, 7},
        std::vector<std::int64_t>{}}) {
    row.setUpFor(wrong);
    row.setUpForMods(wrong);
    EXPECT_EQ(statTexts(row, &QuorinCardStatView::base), scores);
    EXPECT_EQ(statTexts(row, &QuorinCardStatView::mod), mods);
  }
}

TEST(QuorinCardStatsViewTest, ModifiersReplaceOnlyTheModifierTexts) {
  QuorinCardStatsView row;
  row.setUpFor({18, 14, 12, 10, 8, 6});
  // A score of 18 would derive "+4", yet "+0" is expected: the modifiers are shown as passed, not
  // worked out again.
  row.setUpForMods({0, -3, 2, 11, -1, 5});
  EXPECT_EQ(statTexts(row, &QuorinCardStatView::mod),
            (std::vector<std::string>{"+0", "-3", "+2", "+11", "-1", "+5"}));
  EXPECT_EQ(statTexts(row, &QuorinCardStatView::base),
            (std::vector<std::string>{"18", "14", "12", "10", "8", "6"}));
}

TEST(QuorinCardStatsViewTest, ColourGoesToEveryCell) {
  QuorinCardStatsView row;
  const auto band = platform::graphics::Color::fromRgb255(120, 40, 200);
  row.setUp(band);
  for (const QuorinCardStatView* cell : row.cells())
    EXPECT_EQ(cell->contentView->backgroundColor(), band);
}

} // namespace
} // namespace quorin
