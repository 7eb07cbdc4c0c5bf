/*
 * Exercises the shared row through cells made from their nibs. Counts are applied on a later turn
 * of the main queue, so the tests call `set` and then let the virtual clock run until idle before
 * they look; colours need no such step. The fixture's compact cell serves the count, reuse and
 * colour tests, while the last two make an expanded cell and check its height.
 */
#include "framework/ui/quorin_search_alert_cell.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/ui/quorin_exp_search_cell.h"
#include "framework/ui/quorin_search_cell.h"
#include "platform/foundation/log.h"
#include "platform/foundation/user_defaults.h"
#include "platform/ui/appearance.h"
#include "platform/ui/testing/virtual_time.h"

namespace quorin {
namespace {

using platform::graphics::Color;
using platform::graphics::Size;

// A cell made from its nib, as the table makes it.
template <class Cell>
std::unique_ptr<Cell> fromNib() {
  // `template` is needed because the type of `Cell::nib()` depends on the template parameter.
  return Cell::nib().template instantiateAs<Cell>();
}

// The row's height as the table measures it: laid out at the width first.
double measuredHeight(QuorinSearchAlertCell& cell, double width) {
  // The width comes first because it decides how many lines the subtitle wraps to; 44 is just a
  // starting height and does not limit the result.
  cell.setFrame({{0, 0}, {width, 44}});
  cell.layoutIfNeeded();
  return cell.sizeThatFits({width, 0}).height;
}

// `defaults` and `time` are declared before the cell, so they are in place when it is made and go
// away after it.
struct SearchCellFixture : ::testing::Test {
  platform::foundation::ScopedUserDefaults defaults;
  platform::ui::input::VirtualTime time;
  std::unique_ptr<QuorinSearchCell> cell = fromNib<QuorinSearchCell>();

  SearchCellFixture() {
    cell->setFrame({{0, 0}, {400, 50}});
    // Lays the row out once so that the count button's frame has its width, which the tests read
    // to work out the expected room.
    cell->layoutIfNeeded();
  }
};

TEST_F(SearchCellFixture, TheCountShowsOnALaterTurnAndMovesTheBackersEdge) {
  struct Case {
    std::optional<std::int64_t> count;
    bool hidden;
    std::string title;
    double trailing;
  };
  const double room = cell->numButton->frame().width() + QuorinSearchAlertCell::kCountMargin;
  // The cases run on one cell in sequence, so each also checks the change from the one before. 0
  // and -12 show that any present number counts, not just a positive one.
  const std::vector<Case> cases{
      {3, false, "3", room}, {std::nullopt, true, "", 8}, {0, false, "0", room}, {-12, false, "-12", room}};
  for (const Case& c : cases) {
    const bool hiddenBefore = cell->numButton->isHidden();
    cell->set(c.count);
    // Guards the deferral itself: right after `set`, the button must still be as it was.
    EXPECT_EQ(cell->numButton->isHidden(), hiddenBefore) << "applied at once";
    time.runUntilIdle();
    EXPECT_EQ(cell->numButton->isHidden(), c.hidden) << c.title;
    EXPECT_EQ(cell->numButton->currentTitle().value_or(""), c.title);
    EXPECT_DOUBLE_EQ(cell->backerTrailingConstraint->constant(), c.trailing) << c.title;
  }
}

TEST_F(SearchCellFixture, ReuseClearsTheCountBeforeTheOwnerSetsTheNextOne) {
  cell->set(5);
  cell->bubble->setAlpha(0.3);
  time.runUntilIdle();
  cell->prepareForReuse();
  cell->set(7);
  time.runUntilIdle();
  EXPECT_EQ(cell->numButton->currentTitle(), "7");
  EXPECT_DOUBLE_EQ(cell->bubble->alpha(), 1);

  // This time no number follows the reuse, so the clearing request is the one that takes effect
  // and the 7 disappears.
  cell->prepareForReuse();
  time.runUntilIdle();
  EXPECT_TRUE(cell->numButton->isHidden());
  EXPECT_DOUBLE_EQ(cell->backerTrailingConstraint->constant(), 8);
}

// A row filled again asks for its count more than once in a turn (reuse clears it, the fill sets
// it): the turn after shows the last one asked, whatever the row showed before.
TEST_F(SearchCellFixture, TheLastCountAskedInATurnIsTheOneShown) {
  using Counts = std::vector<std::optional<std::int64_t>>;
  struct Case {
    std::optional<std::int64_t> before;
    Counts asked;
    std::string title; // empty: no count shown
  };
  // The rows cover both ways into the queue. With 2 showing, an absent count queues a turn and the
  // following 2 merely replaces the request; with nothing showing, an absent count queues nothing,
  // so the 4 after it has to queue the turn.
  const std::vector<Case> cases{
      {std::nullopt, {3, std::nullopt}, ""},
      {std::nullopt, {std::nullopt, 4}, "4"},
      {2, {std::nullopt, std::nullopt}, ""},
      {2, {std::nullopt, 2}, "2"},
      {2, {5, 6}, "6"},
      {std::nullopt, {std::nullopt}, ""},
  };
  const double room = cell->numButton->frame().width() + QuorinSearchAlertCell::kCountMargin;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title + " after " + (c.before ? std::to_string(*c.before) : "none"));
    cell->set(c.before);
    time.runUntilIdle();
    for (const std::optional<std::int64_t>& count : c.asked)
      cell->set(count);
    time.runUntilIdle();
    EXPECT_EQ(cell->numButton->isHidden(), c.title.empty());
    EXPECT_EQ(cell->numButton->currentTitle().value_or(""), c.title);
    EXPECT_DOUBLE_EQ(cell->backerTrailingConstraint->constant(), c.title.empty() ? 8 : room);
  }
}

TEST_F(SearchCellFixture, ColoursFollowTheAppearanceWithoutAReload) {
  EXPECT_EQ(cell->backer->backgroundColor(), Color::fromRgb255(241, 242, 246));
  EXPECT_EQ(cell->title->textColor(), Color::black());
  {
    // The style lasts until the end of the block, so the check after it sees the return to light.
    // No queue turn is run in between, as the colours are applied during the change itself.
    platform::ui::ScopedInterfaceStyle dark(platform::ui::InterfaceStyle::dark);
    EXPECT_EQ(cell->backer->backgroundColor(), Color::fromRgb255(83, 95, 101));
    EXPECT_EQ(cell->numButton->backgroundColor(), Color::fromRgb255(83, 95, 101));
    EXPECT_EQ(cell->subtitle->textColor(), Color::white());
    EXPECT_EQ(cell->numButton->titleColor(), Color::white());
  }
  EXPECT_EQ(cell->subtitle->textColor(), Color::black());
}

TEST_F(SearchCellFixture, TheExpandedRowGrowsWithItsSubtitle) {
  auto made = fromNib<QuorinExpSearchCell>();
  QuorinExpSearchCell& expanded = *made;
  expanded.title->setText("Fireball");
  expanded.subtitle->setText("Evocation");
  const double oneLine = measuredHeight(expanded, 320);
  // Long runs without spaces, then a sentence, so the text cannot fit on one line at a width of
  // 320.
  expanded.subtitle->setText(std::string(40, 'x') + " " + std::string(40, 'y') + " " + std::string(40, 'z') +
                             " A bright streak flashes from your pointing finger to a point you choose.");
  const double wrapped = measuredHeight(expanded, 320);
  EXPECT_GT(oneLine, 40);
  EXPECT_GT(wrapped, oneLine + 20);
}

// The table lays a new row out before it measures it: made without a size, then at the estimated
// height, both shorter than the row's least height.
TEST_F(SearchCellFixture, AnExpandedRowShorterThanItsContentBreaksNoConstraint) {
  // Starts capturing before the cell exists, so complaints from building it and from its first
  // layout, still without a size, are caught too.
  platform::foundation::LogCapture log;
  auto made = fromNib<QuorinExpSearchCell>();
  QuorinExpSearchCell& expanded = *made;
  expanded.title->setText("Search");
  expanded.subtitle->setText("");
  expanded.layoutIfNeeded();
  const double least = measuredHeight(expanded, 320);
  EXPECT_DOUBLE_EQ(least, 34 + 2 * 4 + 2 * 4) << "the backer's least height, and the gaps around it";
  expanded.setFrame({{0, 0}, {320, least}});
  expanded.layoutIfNeeded();
  // At its measured height of 50 the row no longer needs the bottom pin to give way, so the backer
  // ends at 46.
  EXPECT_DOUBLE_EQ(expanded.backer->frame().maxY(), least - 4) << "measured, the row holds its backer";
  // Looks for the one message and does not demand an empty log, so unrelated lines do not fail the
  // test.
  for (const std::string& line : log.lines())
    EXPECT_EQ(line.find("Unable to simultaneously satisfy constraints"), std::string::npos) << line;
}

} // namespace
} // namespace quorin
