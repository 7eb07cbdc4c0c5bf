/*
 * Checks the grid's marking, its change of content and its taps, then two whole alerts that hold
 * such a grid. Marks are read from cell alphas, which needs a layout pass first, and content
 * changes need the virtual clock moved on, since they finish inside animations.
 */
#include "alert/quorin_alert_collection_view.h"

#include <algorithm>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "alert/qa_colors.h"
#include "alert/quorin_alert.h"
#include "platform/foundation/user_defaults.h"
#include "platform/graphics/image.h"
#include "platform/ui/testing/virtual_time.h"

namespace quorin_alert {
namespace {

using platform::graphics::Color;
using platform::graphics::Image;
using platform::graphics::Rect;

QuorinAlertCollectionIcons fourIcons() {
  return {std::vector<Image>(4, Image::filled(Color::black()))};
}

// Items without a cell at the moment are skipped, so positions match item numbers only while the
// cells run on from item 0 without a gap.
std::vector<double> swatchAlphas(QuorinAlertCollectionView& grid) {
  std::vector<double> alphas;
  for (std::int64_t item = 0; item < grid.itemCount(); ++item) {
    auto* cell = dynamic_cast<QuorinAlertCollectionViewCell*>(grid.list->cellForItem({0, item}));
    if (cell != nullptr) alphas.push_back(cell->colorView->alpha());
  }
  return alphas;
}

class CollectionViewTest : public ::testing::Test {
protected:
  // At 600 wide, 11 items of 44 with gaps of 10 fit in a row (584), and the early layout creates
  // the cells the first check reads.
  CollectionViewTest() : grid(Rect(0, 0, 600, 1200)) { grid.layoutIfNeeded(); }
  // Declared before the grid, so it is in place first and outlives it.
  platform::ui::input::VirtualTime time;
  QuorinAlertCollectionView grid;
};

TEST_F(CollectionViewTest, ColourGridStartsUnmarkedAndMarksOneItem) {
  EXPECT_EQ(grid.itemCount(), static_cast<std::int64_t>(QAColors::constants::all().size()));
  const auto unmarked = swatchAlphas(grid);
  ASSERT_FALSE(unmarked.empty());
  // `selected` is 0 from the start, yet item 0 isn't marked.
  EXPECT_TRUE(std::ranges::all_of(unmarked, [](double alpha) { return alpha == 0.3; }));
  grid.setSelected(5);
  grid.layoutIfNeeded();
  const auto alphas = swatchAlphas(grid);
  ASSERT_GT(alphas.size(), 5U);
  for (std::size_t item = 0; item < alphas.size(); ++item)
    EXPECT_EQ(alphas[item], item == 5 ? 1 : 0.3) << item;
  // The first index past the end and the last before the start: both leave item 5 marked.
  for (std::int64_t outside : {grid.itemCount(), std::int64_t{-1}}) {
    grid.setSelected(outside);
    EXPECT_EQ(grid.selected, 5);
    EXPECT_EQ(std::ranges::count(grid.states, true), 1);
  }
}

TEST_F(CollectionViewTest, NewContentKeepsTheSelectionWhereItFits) {
  struct Case {
    std::int64_t selectedBefore;
    QuorinAlertCollectionType content;
    std::int64_t selectedAfter;
    std::int64_t marked;
  };
  // 7 doesn't fit four icons and falls back to 0, 2 fits and stays, and with no icons the
  // selection is 0 with nothing marked.
  const std::vector<Case> cases{
      {7, fourIcons(), 0, 1},
      {2, fourIcons(), 2, 1},
      {2, QuorinAlertCollectionIcons{}, 0, 0},
  };
  for (const Case& c : cases) {
    // Starts the case from the palette, whatever content the one before left.
    grid.set(QuorinAlertCollectionColors{});
    // Longer than the fade's 0.1 delay and 0.2 duration together, so the change is complete.
    time.advance(0.5);
    grid.setSelected(c.selectedBefore);
    grid.set(c.content);
    time.advance(0.5);
    EXPECT_EQ(grid.selected, c.selectedAfter);
    EXPECT_EQ(std::ranges::count(grid.states, true), c.marked);
    if (c.marked == 1) {
      EXPECT_TRUE(grid.states[static_cast<std::size_t>(c.selectedAfter)]);
    }
    EXPECT_DOUBLE_EQ(grid.list->alpha(), 1);
  }
}

TEST_F(CollectionViewTest, TapMarksBeforeTellingTheDelegate) {
  struct Recorder : QuorinAlertCollectionViewDelegate {
    explicit Recorder(QuorinAlertCollectionView& grid) : grid(grid) {}
    void QuorinAlertCollectionViewDidSelect(std::int64_t index,
                                            const QuorinAlertCollectionType& type) override {
      heard = index;
      // Read during the call: a mark made afterwards would leave this false.
      markedFirst = grid.states[static_cast<std::size_t>(index)];
      wasColors = std::holds_alternative<QuorinAlertCollectionColors>(type);
    }
    QuorinAlertCollectionView& grid;
    std::int64_t heard = -1;
    bool markedFirst = false;
    bool wasColors = false;
  };
  auto recorder = std::make_shared<Recorder>(grid);
  grid.delegate = recorder;
  grid.didSelect(3);
  EXPECT_EQ(recorder->heard, 3);
  EXPECT_TRUE(recorder->markedFirst);
  EXPECT_TRUE(recorder->wasColors);
}

TEST(CollectionAlertTest, TapAnswersWithTheIndexAndClosesWithoutACompletionType) {
  platform::foundation::ScopedUserDefaults defaults;
  platform::ui::input::VirtualTime time;
  auto alert = std::make_unique<QuorinAlert>("Colour", "Pick one", QuorinAlertType::collection,
                                             QuorinAlertShape::square, QuorinAlertTheme::light, std::nullopt);
  alert->view->collectionModule->didSelect(4);
  // No handler was set, so the tap ends the observing and its index is the alert's result.
  EXPECT_FALSE(alert->isObservingTransitions());
  EXPECT_EQ(alert->getIntResult(), 4);

  auto answering =
      std::make_unique<QuorinAlert>("Colour", "Pick one", QuorinAlertType::collection,
                                    QuorinAlertShape::square, QuorinAlertTheme::light, std::nullopt);
  std::optional<std::int64_t> tapped;
  answering->setCollection([&](std::optional<std::int64_t> item) { tapped = item; });
  // With a handler set and this off, the tap reaches the handler and the alert goes on observing.
  answering->dismissOnButtonPressed = false;
  answering->view->collectionModule->didSelect(6);
  EXPECT_EQ(tapped, 6);
  EXPECT_TRUE(answering->isObservingTransitions());
}

} // namespace
} // namespace quorin_alert
