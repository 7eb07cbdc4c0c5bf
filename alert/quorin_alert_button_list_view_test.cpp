/*
 * Checks the button list by tapping rows and comparing states, counts, delegate events and log
 * lines, and then by looking at the cells and frames that result. Most quota rules sit in one
 * table of cases, which a single test replays on one shared list, restoring the settings between
 * cases. That test calls `tapRow` directly; a separate one sends a touch through a cell's button.
 * Cells are inspected after a reload and a layout pass, because the list builds them only when the
 * table asks.
 */
#include "alert/quorin_alert_button_list_view.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "alert/quorin_alert_button_cell.h"
#include "platform/foundation/log.h"
#include "platform/foundation/user_defaults.h"
#include "platform/ui/device.h"
#include "platform/ui/testing/touch_helpers.h"
#include "platform/ui/testing/virtual_time.h"

namespace quorin_alert {
namespace {

using platform::foundation::LogCapture;
using platform::graphics::Color;
using platform::graphics::Rect;
using platform::ui::IndexPath;
using State = QuorinAlertButtonCellState;

std::string nameOf(State state) {
  return std::string(rawValue(state));
}

class RecordingListDelegate : public QuorinAlertButtonListDelegate {
public:
  // Writes each call as one string, such as "1 deselected>selected" for row, old state and new
  // state, so a whole run of taps can be compared as a list, order included.
  void pressed(std::int64_t index, State currentState, std::optional<State> newState) override {
    events.push_back(std::to_string(index) + " " + nameOf(currentState) + ">" +
                     (newState ? nameOf(*newState) : "none"));
  }
  std::vector<std::string> events;
};

// A list of rows "a", "b", … inside a window, with a delegate that records every tap.
class ButtonListTest : public ::testing::Test {
protected:
  ButtonListTest() {
    list = &window->add<QuorinAlertButtonListView>(Rect(0, 0, 320, 500));
    list->delegate = &delegate;
    window->show();
  }

  // Makes one row per entry of `states`, so `counts` must be given the same length: `tapRow`
  // refuses every tap when either vector is shorter than the list. Titles run from "a" upward by
  // character code.
  void setRows(std::vector<State> states, std::vector<std::int64_t> counts) {
    // The fixture's list is filled again for each case, so the earlier titles have to go first.
    list->stringContent.clear();
    for (std::size_t index = 0; index < states.size(); ++index)
      list->stringContent.push_back(std::string(1, static_cast<char>('a' + index)));
    // Moved only after the loop above, which still needs the size of `states`.
    list->states = std::move(states);
    list->counts = std::move(counts);
    // Assigning the vectors does not touch the table; the reload and the layout pass bring its
    // cells up to date for `cellAt`.
    list->list->reloadData();
    window->layoutIfNeeded();
  }

  QuorinAlertButtonCell& cellAt(std::int64_t row) {
    auto* cell = dynamic_cast<QuorinAlertButtonCell*>(list->list->cellForRow(IndexPath{0, row}));
    EXPECT_NE(cell, nullptr);
    return *cell;
  }

  // Declared before the window, so it is constructed first and destroyed after the views.
  platform::ui::input::VirtualTime time;
  std::unique_ptr<platform::ui::View> window = std::make_unique<platform::ui::View>(Rect(0, 0, 320, 500));
  QuorinAlertButtonListView* list = nullptr;
  RecordingListDelegate delegate;
};

TEST(ButtonCellStateTest, RawValuesReadBackAndUnknownOnesAreRefused) {
  const std::vector<std::pair<State, std::string_view>> cases{
      {State::selected, "selected"},
      {State::disabled, "disabled"},
      {State::constant, "constant"},
      {State::deselected, "deselected"},
  };
  for (const auto& [state, raw] : cases) {
    EXPECT_EQ(rawValue(state), raw);
    EXPECT_EQ(kQuorinAlertButtonCellStateRawValues.fromRawValue(raw), state);
  }
  // Matching is exact: a capital letter or a trailing blank is enough for a value to be refused.
  for (const std::string_view unknown : {"", "Selected", "selected ", "enabled"})
    EXPECT_EQ(kQuorinAlertButtonCellStateRawValues.fromRawValue(unknown), std::nullopt) << unknown;
}

// Each case: list settings, rows (state, count), the rows tapped, and what must follow.
struct TapCase {
  // Goes into the trace, so a failed expectation in the shared loop names its case.
  std::string name;
  // Runs after the defaults are restored, so it sets only what differs from them.
  std::function<void(QuorinAlertButtonListView&)> configure;
  std::vector<State> states;
  std::vector<std::int64_t> counts;
  // Tapped in this order on the same list, each tap starting from what the previous one left.
  std::vector<std::int64_t> taps;
  std::vector<State> expectedStates;
  std::vector<std::int64_t> expectedCounts;
  std::vector<std::string> expectedEvents;
  // Log lines about refusals and resets, in order and without the missing-colour line.
  std::vector<std::string> expectedLines;
};

// Leaves the defaults alone: one selected row, one choice per row, one choice in all.
void singleDefaults(QuorinAlertButtonListView&) {}

// Allows two points, on one row or spread over two. Three taps on one row give count 1, then 2,
// and the third finds 2 < 3 and resets it to 0.
void distributeTwo(QuorinAlertButtonListView& list) {
  list.canSelectMultipleAtOnce = true;
  list.maxMultipleSelectedCount = 2;
  list.canSelectSameButtonMultipleTimes = true;
  list.maxSameButtonSelectionCount = 2;
  list.maxCount = 2;
}

// The row limit of 3 cannot be what refuses a third row (3 < 3 is false); the total of 2 does, and
// it is tested first, which is why that case expects no delegate event.
void pickExactlyTwoOfThree(QuorinAlertButtonListView& list) {
  list.canSelectMultipleAtOnce = true;
  list.maxMultipleSelectedCount = 3;
  list.maxCount = 2;
}

const State sel = State::selected;
const State des = State::deselected;

// Entries are positional, in the field order of `TapCase`. The two cases that forbid replacing
// differ in their counts: with all at 0 the total still has room (1 < 1 is false) and the delegate
// hears an unchanged state, while {1, 0} fills it (1 < 2) and the delegate hears nothing.
const std::vector<TapCase>& tapCases() {
  static const std::vector<TapCase> cases{
      {"a tap moves the single selection, a second tap clears it",
       singleDefaults,
       {des, des, des},
       {0, 0, 0},
       {0, 1, 1},
       {des, des, des},
       {0, 0, 0},
       {"0 deselected>selected", "1 deselected>selected", "1 selected>deselected"},
       {}},
      {"after moving, the new row holds the selection and the only count",
       singleDefaults,
       {des, des, des},
       {0, 0, 0},
       {0, 1},
       {des, sel, des},
       {0, 1, 0},
       {"0 deselected>selected", "1 deselected>selected"},
       {}},
      {"a selection that must not be replaced stays, and the delegate hears nothing changed",
       [](QuorinAlertButtonListView& list) { list.shouldReplaceSelected = false; },
       {sel, des, des},
       {0, 0, 0},
       {1},
       {sel, des, des},
       {0, 0, 0},
       {"1 deselected>deselected"},
       {"contains selected and should not replace"}},
      {"not replacing with the count quota full stops before telling the delegate",
       [](QuorinAlertButtonListView& list) { list.shouldReplaceSelected = false; },
       {sel, des},
       {1, 0},
       {1},
       {sel, des},
       {1, 0},
       {},
       {"contains selected and should not replace", "would exceed max count quota"}},
      {"distributing two points: chosen, chosen again, then reset",
       distributeTwo,
       {des},
       {0},
       {0, 0, 0},
       {des},
       {0},
       {"0 deselected>selected", "0 selected>selected", "0 selected>deselected"},
       {"would exceed quota, reset"}},
      {"distributing: the second point raises the count to 2",
       distributeTwo,
       {des},
       {0},
       {0, 0},
       {sel},
       {2},
       {"0 deselected>selected", "0 selected>selected"},
       {}},
      {"picking exactly two: a third row is refused without telling the delegate",
       pickExactlyTwoOfThree,
       {sel, sel, des},
       {1, 1, 0},
       {2},
       {sel, sel, des},
       {1, 1, 0},
       {},
       {"would exceed max count quota"}},
      {"too many rows at once: refused, the delegate hears nothing changed",
       [](QuorinAlertButtonListView& list) {
         list.canSelectMultipleAtOnce = true;
         list.maxMultipleSelectedCount = 1;
         // Leaves room in the total (5 < 2 is false), so the tap gets past that test and is
         // stopped by the row limit, 1 < 2, which does tell the delegate.
         list.maxCount = 5;
       },
       {sel, des},
       {1, 0},
       {1},
       {sel, des},
       {1, 0},
       {"1 deselected>deselected"},
       {"would exceed unique selected quota"}},
      {"choosing a row again past the total deselects it",
       [](QuorinAlertButtonListView& list) {
         distributeTwo(list);
         // Row 0 has count 1, so its own limit lets it through (3 < 2 is false). The total then
         // stops it, as 1 + 1 + 1 is over 2, and the row is deselected with its count cleared,
         // leaving {0, 1}.
         list.maxSameButtonSelectionCount = 3;
       },
       {sel, sel},
       {1, 1},
       {0},
       {des, sel},
       {0, 1},
       {"0 selected>deselected"},
       {"would exceed max quota, deselect"}},
      {"disabled and constant rows only echo their state",
       singleDefaults,
       {State::disabled, State::constant, des},
       {0, 2, 0},
       {0, 1},
       {State::disabled, State::constant, des},
       {0, 2, 0},
       {"0 disabled>disabled", "1 constant>constant"},
       {}},
      {"without automatic state changes counts still move and states stay",
       [](QuorinAlertButtonListView& list) {
         list.canSelectMultipleAtOnce = true;
         list.maxMultipleSelectedCount = 3;
         list.maxCount = 10;
         // Row 0 is still deselected at its second tap, so both taps take the path for a
         // deselected row and its count reaches 2. No row ever counts as selected, so the row
         // limit is not reached.
         list.automaticallyChangesState = false;
       },
       {des, des},
       {0, 0},
       {0, 0, 1},
       {des, des},
       {2, 1},
       {"0 deselected>deselected", "0 deselected>deselected", "1 deselected>deselected"},
       {}},
      {"without tracking, counts stay 0",
       [](QuorinAlertButtonListView& list) { list.trackingCount = false; },
       {des, des},
       {0, 0},
       {0},
       {sel, des},
       {0, 0},
       {"0 deselected>selected"},
       {}},
      {"a row outside the list is refused",
       singleDefaults,
       {des},
       {0},
       {1, -1},
       {des},
       {0},
       {},
       {"button list - invalid index", "button list - invalid index"}},
  };
  return cases;
}

// The logged lines without the one every row built without a stored app colour adds.
std::vector<std::string> quotaLines(const LogCapture& log) {
  std::vector<std::string> lines;
  // Copies in order, so the sequence of the remaining lines is compared too.
  std::ranges::copy_if(log.lines(), std::back_inserter(lines),
                       [](const std::string& line) { return line != "no base color"; });
  return lines;
}

TEST_F(ButtonListTest, TapsFollowTheQuotas) {
  for (const auto& c : tapCases()) {
    SCOPED_TRACE(c.name);
    // Back to the defaults before each case.
    list->canSelectMultipleAtOnce = false;
    list->canSelectSameButtonMultipleTimes = false;
    list->shouldReplaceSelected = true;
    // These resets cover the settings that the cases change; a case that alters another one needs
    // it restored here as well.
    list->maxMultipleSelectedCount = list->maxSameButtonSelectionCount = list->maxCount = 1;
    list->automaticallyChangesState = list->trackingCount = true;
    c.configure(*list);
    setRows(c.states, c.counts);
    delegate.events.clear();
    // Created after the rows are set up, so it records what the taps log and not the first build
    // of the cells.
    LogCapture log;
    for (const auto row : c.taps)
      list->tapRow(row);
    EXPECT_EQ(list->states, c.expectedStates);
    EXPECT_EQ(list->counts, c.expectedCounts);
    EXPECT_EQ(delegate.events, c.expectedEvents);
    EXPECT_EQ(quotaLines(log), c.expectedLines);
    EXPECT_TRUE(list->list->isConsistent());
  }
}

// The delegate is optional: `tell` skips the call when there is none, and the state and count
// still change.
TEST_F(ButtonListTest, WithoutADelegateTapsStillChangeTheRows) {
  list->delegate = nullptr;
  setRows({des, des}, {0, 0});
  list->tapRow(1);
  EXPECT_EQ(list->states, (std::vector<State>{des, sel}));
  EXPECT_EQ(list->counts, (std::vector<std::int64_t>{0, 1}));
}

TEST_F(ButtonListTest, SelectedCountLeavesConstantRowsOutAndResetClearsEveryCount) {
  // Different counts on all five kinds of row show that the reset clears them whatever the state,
  // while only the two selected rows change state.
  setRows({sel, State::constant, State::disabled, sel, des}, {1, 2, 3, 1, 4});
  EXPECT_EQ(list->selectedCount(), 2);
  list->resetSelection();
  EXPECT_EQ(list->states, (std::vector<State>{des, State::constant, State::disabled, des, des}));
  EXPECT_EQ(list->counts, (std::vector<std::int64_t>(5, 0)));
}

TEST_F(ButtonListTest, ATapOnARowReachesTheListThroughItsDisabledButton) {
  list->activeColors = {Color::fromRgb255(0, 0, 139), Color::fromRgb255(0, 0, 139)};
  setRows({des, des}, {0, 0});
  // The touch lands on the button inside the cell and has to arrive as a row selection, which
  // leads through `didSelectRowAt` to `tapRow`.
  platform::ui::input::tap(*cellAt(1).button);
  EXPECT_EQ(delegate.events, std::vector<std::string>{"1 deselected>selected"});
  // Lets the row reload started by the tap finish before the cells are looked up again; `cellAt`
  // is called afresh because the reload may have replaced the cell.
  time.runUntilIdle();
  time.advance(1);
  // The reloaded row shows its new state.
  EXPECT_EQ(cellAt(1).button->backgroundColor(), Color::fromRgb255(0, 0, 139));
  EXPECT_EQ(cellAt(0).button->backgroundColor(), Color::clear());
}

TEST_F(ButtonListTest, RowsShowTextsOrDecimalNumbers) {
  // Filled by hand because `setRows` writes text rows only; `states` and `counts` still need three
  // entries to match the numbers.
  list->isViewingStringContent = false;
  list->numberContent = {3, 2.5, -0.25};
  list->states = {des, des, des};
  list->counts = {0, 0, 0};
  list->list->reloadData();
  window->layoutIfNeeded();
  EXPECT_EQ(cellAt(0).button->title(), "3.0");
  EXPECT_EQ(cellAt(1).button->title(), "2.5");
  EXPECT_EQ(cellAt(2).button->title(), "-0.25");

  list->isViewingStringContent = true;
  setRows({des, des}, {0, 0});
  // The three numbers are still stored, so a count of 2 shows that the rows come from the text
  // list alone.
  EXPECT_EQ(list->list->numberOfRowsInSection(0), 2);
  EXPECT_EQ(cellAt(1).button->title(), "b");
}

TEST_F(ButtonListTest, CountsShowOnChosenRowsUnlessTheMultiplierIsOff) {
  // The four rows cover a selected count above 1, a selected count of exactly 1, a constant row,
  // and a deselected row whose count of 5 must stay hidden.
  setRows({sel, sel, State::constant, des}, {3, 1, 2, 5});
  EXPECT_FALSE(cellAt(0).multiplier->isHidden());
  EXPECT_EQ(cellAt(0).multiplier->text(), "3X");
  EXPECT_TRUE(cellAt(1).multiplier->isHidden());
  EXPECT_FALSE(cellAt(2).multiplier->isHidden());
  EXPECT_EQ(cellAt(2).multiplier->text(), "2X");
  EXPECT_TRUE(cellAt(3).multiplier->isHidden());

  list->showMultiplier = false;
  // The setting is read when a cell is built, so the change shows only after a reload.
  list->list->reloadData();
  window->layoutIfNeeded();
  for (std::int64_t row = 0; row < 4; ++row)
    EXPECT_TRUE(cellAt(row).multiplier->isHidden()) << row;
}

TEST_F(ButtonListTest, RowColoursFallBackToTheStoredAppColourThenTheAlertOrange) {
  auto& defaults = platform::foundation::UserDefaults::standard();
  const Color given = Color::fromRgb255(0, 100, 0);
  // One colour for three rows: row 0 uses it, and rows 1 and 2 lie past the end and fall back.
  list->activeColors = {given};
  {
    // In place before the rows are built, since that is when the colour is looked up. Three rows
    // give three lines, although row 0 has a colour of its own.
    LogCapture log;
    setRows({sel, sel, sel}, {0, 0, 0});
    EXPECT_EQ(cellAt(0).button->backgroundColor(), given);
    EXPECT_EQ(cellAt(1).button->backgroundColor(), Color::fromRgb255(241, 90, 37));
    EXPECT_EQ(cellAt(2).button->backgroundColor(), Color::fromRgb255(241, 90, 37));
    // The stored colour is read for every row built, needed or not.
    EXPECT_EQ(std::ranges::count(log.lines(), std::string("no base color")), 3);
  }
  defaults.set("defaultAppColorRed", 10);
  defaults.set("defaultAppColorGreen", 20);
  defaults.set("defaultAppColorBlue", 30);
  // The stored colour is read again for each cell built, so a reload is enough to pick it up.
  list->list->reloadData();
  window->layoutIfNeeded();
  EXPECT_EQ(cellAt(0).button->backgroundColor(), given);
  EXPECT_EQ(cellAt(2).button->backgroundColor(), Color::fromRgb255(10, 20, 30));
  // The standard defaults are shared beyond this test, so the keys are removed to keep later tests
  // on the fallback colour.
  for (const char* key : {"defaultAppColorRed", "defaultAppColorGreen", "defaultAppColorBlue"})
    defaults.removeObject(key);
}

TEST(ButtonListLayoutTest, RowsAreFiftyPointsHighAcrossTheListOnPhoneAndTablet) {
  for (const auto& device : {platform::ui::Device::phone(), platform::ui::Device::tablet()}) {
    SCOPED_TRACE(device.model());
    // With the list placed at x = 20, this leaves 20 points free on either side of it.
    const double width = device.screenBounds().size.width - 40;
    platform::ui::View window(device.screenBounds());
    auto& list = window.add<QuorinAlertButtonListView>(Rect(20, 100, width, 320));
    list.stringContent = {"one", "two", "three", "four", "five", "six", "seven"};
    list.states.assign(7, State::deselected);
    list.counts.assign(7, 0);
    list.list->reloadData();
    window.layoutIfNeeded();
    EXPECT_EQ(list.contentView->frame(), list.bounds());
    EXPECT_EQ(list.list->frame(), list.bounds());
    // 320 points show six whole rows and part of the seventh.
    EXPECT_EQ(list.list->indexPathsForVisibleRows().size(), 7U);
    for (std::int64_t row = 0; row < 7; ++row) {
      // Rows follow each other without gaps: row 3 starts at 150 and ends at 200.
      EXPECT_EQ(list.list->rectForRow({0, row}), Rect(0, 50.0 * row, width, 50)) << row;
      auto* cell = dynamic_cast<QuorinAlertButtonCell*>(list.list->cellForRow({0, row}));
      // Stops the test here, because the lines below dereference the cell.
      ASSERT_NE(cell, nullptr);
      const Rect button = cell->button->frame();
      const Rect multiplier = cell->multiplier->frame();
      EXPECT_GT(button.size.width, 0);
      EXPECT_GT(button.size.height, 0);
      // A hidden count gives its column to the capsule.
      EXPECT_LE(button.maxX(), cell->multiplier->isHidden() ? width - 16 : multiplier.minX());
      EXPECT_LE(multiplier.maxX(), width);
      EXPECT_LE(button.maxY(), 50);
      // The capsule: half its height.
      EXPECT_DOUBLE_EQ(cell->button->layer().cornerRadius(), button.size.height / 2);
    }
  }
}

// A tablet's alert is laid out at one width and then fitted to its body: the list flashes its bars
// as it takes the narrower width, and its rows never scroll sideways.
TEST(ButtonListLayoutTest, ANarrowedListFlashesOnlyItsDownwardBar) {
  platform::ui::View window(platform::ui::Device::tablet().screenBounds());
  auto& list = window.add<QuorinAlertButtonListView>(Rect(20, 100, 700, 320));
  list.stringContent = {"one", "two", "three", "four", "five", "six", "seven"};
  list.states.assign(7, State::deselected);
  list.counts.assign(7, 0);
  list.list->reloadData();
  window.layoutIfNeeded();
  // The first layout was done at 700 points; the narrower frame makes the next pass run
  // `layoutSubviews` again, which resizes the table and then flashes its indicators.
  list.setFrame(Rect(20, 100, 480, 320));
  window.layoutIfNeeded();
  EXPECT_EQ(list.list->scrollIndicator(false), nullptr) << "no sideways bar";
  // Seven rows of 50 make 350 points in a height of 320, so 30 points are left to scroll.
  EXPECT_NE(list.list->scrollIndicator(true), nullptr) << "seven rows scroll downward";
  // The content has to follow the new width; had it stayed at 700, it would be wider than the
  // table and could scroll sideways.
  EXPECT_EQ(list.list->contentSize().width, 480);
}

} // namespace
} // namespace quorin_alert
