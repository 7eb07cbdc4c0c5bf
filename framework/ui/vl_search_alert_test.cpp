/*
 * Drives the search alert as its host and user would and checks what it shows and what it reports.
 * The fixture supplies a window, a root controller and a virtual clock; a test builds its alert
 * from SearchLists, acts on it, and settles the clock before it looks at animated or posted
 * results. Rows are mostly tapped by calling the table callbacks directly, because the window is
 * hidden. Alerts can delete themselves on closing, so tests that close one watch it through a
 * QPointer. RecordingSearchDelegate stands in for the host and holds back count answers until a
 * test gives them.
 */
#include "framework/ui/vl_search_alert.h"

#include <memory>
#include <string>
#include <vector>

#include <QPointer>
#include <gtest/gtest.h>

#include "framework/ui/quorin_search_alert_cell.h"
#include "platform/foundation/log.h"
#include "platform/foundation/user_defaults.h"
#include "platform/ui/appearance.h"
#include "platform/ui/bundle.h"
#include "platform/ui/device.h"
#include "platform/ui/keyboard_notifications.h"
#include "platform/ui/testing/touch_helpers.h"
#include "platform/ui/testing/virtual_time.h"
#include "platform/ui/text_field.h"
#include "platform/ui/view_controller.h"
#include "platform/ui/window.h"

namespace quorin {
namespace {

using platform::foundation::LogCapture;
using platform::graphics::Color;
using platform::graphics::Point;
using platform::graphics::Rect;
using platform::graphics::Size;
using platform::ui::IndexPath;
using platform::ui::TableView;
using platform::ui::TableViewCell;
using SearchStates = VLSearchAlert::States;

// The rows of the picker as a caller fills them.
struct SearchLists {
  // This list alone sets the number of rows. The others are matched to it by position: missing
  // entries stay absent and surplus ones are dropped.
  std::vector<std::string> values = {};
  // An entry can itself be absent, which is different from false: such a row has no state to flip
  // and is not dimmed for it.
  std::optional<SearchStates> states = std::nullopt;
  std::optional<std::vector<std::string>> shorts = std::nullopt;
  std::optional<std::vector<Color>> colors = std::nullopt;
  std::optional<std::vector<std::string>> subtitles = std::nullopt;
  std::optional<std::vector<std::int64_t>> numbers = std::nullopt;
};

// A key window of the tablet's size with a root controller, so the picker finds its host.
class SearchAlertFixture : public ::testing::Test {
protected:
  SearchAlertFixture() {
    controller = std::make_shared<platform::ui::ViewController>();
    window.setRootViewController(controller);
    window.makeKeyAndVisible();
    // Still the key window, but nothing paints it: every frame would repaint the whole screen.
    window.setHidden(true);
    // Set by hand so that the host's area is known exactly; the placement tests compute their
    // expected centres from screen.
    controller->view()->setFrame(Rect({0, 0}, screen));
  }

  ~SearchAlertFixture() override {
    // Deletes alerts that were never shown or that have left their superview but still exist. One
    // that deleted itself has a null QPointer, and one still attached is left to its superview.
    for (auto& alert : owned)
      if (alert && alert->superview() == nullptr) delete alert.data();
  }

  // The reference is good only while the alert lives. A test that closes the alert and settles
  // must go on with a QPointer instead.
  VLSearchAlert& make(SearchLists lists) {
    auto* alert =
        new VLSearchAlert(std::move(lists.values), std::move(lists.states), std::move(lists.shorts),
                          std::move(lists.colors), std::move(lists.subtitles), std::move(lists.numbers));
    owned.emplace_back(alert);
    return *alert;
  }

  VLSearchAlert& shown(SearchLists lists) {
    VLSearchAlert& alert = make(std::move(lists));
    alert.show();
    settle();
    return alert;
  }

  // Lets every animation and posted step finish and lays the screen out.
  void settle(double seconds = 1) {
    // The clock moves first, so the layout pass sees the frames the finished steps have set. Tests
    // pass a short time to look at a state partway through.
    time.advance(seconds);
    window.layoutIfNeeded();
  }

  static TableView& table(VLSearchAlert& alert) { return *alert.view->table; }
  static std::int64_t rowCount(VLSearchAlert& alert) { return table(alert).numberOfRowsInSection(0); }
  static TableViewCell* cell(VLSearchAlert& alert, std::int64_t row) {
    return table(alert).cellForRow({0, row});
  }
  // For item rows. The empty row is a plain TableViewCell and would fail this cast, so it has to
  // be fetched with cell instead.
  static QuorinSearchAlertCell& row(VLSearchAlert& alert, std::int64_t row) {
    auto* found = dynamic_cast<QuorinSearchAlertCell*>(cell(alert, row));
    EXPECT_NE(found, nullptr) << "row " << row;
    return *found;
  }
  // The hidden window takes no pointer input: rows and buttons are pressed as the table and the
  // controls report a tap (one test taps through a shown window).
  void tapRow(VLSearchAlert& alert, std::int64_t index) {
    // Goes straight to the selection callback, so the index is a row of the list now shown,
    // filtered or not.
    alert.didSelectRowAt(table(alert), {0, index});
    settle(0.5);
  }
  static void press(platform::ui::Button& button) {
    // Runs the handlers at once and does not settle, so work that a press posts for later is still
    // pending on return.
    button.sendActions(platform::ui::ControlEvent::touchUpInside);
  }
  // Typing and deleting at the search field's cursor, told to the alert as typed text.
  void type(VLSearchAlert& alert, const std::string& text) {
    // Text goes in at the cursor, so a second call adds to what is already there.
    alert.view->searchBar->searchTextField()->insertText(text);
    settle(0.1);
  }
  void deleteBackward(VLSearchAlert& alert, int count) {
    for (int i = 0; i < count; ++i)
      alert.view->searchBar->searchTextField()->deleteBackward();
    settle(0.1);
  }
  std::vector<std::string> shownNames(VLSearchAlert& alert) {
    std::vector<std::string> names;
    // Reads the names from the cells, not from the alert's lists, so it also proves that the rows
    // were dressed again.
    for (std::int64_t i = 0; i < rowCount(alert); ++i)
      names.push_back(row(alert, i).title->text());
    return names;
  }

  // Members are built in this order and destroyed in reverse, so the defaults, the clock and the
  // device are in place before the window exists and outlast it. The window also needs screen to
  // be set first.
  platform::foundation::ScopedUserDefaults defaults;
  platform::ui::input::VirtualTime time;
  platform::ui::ScopedDevice device{platform::ui::Device::tablet()};
  Size screen = platform::ui::Device::tablet().screenBounds().size;
  platform::ui::Window window{screen};
  std::shared_ptr<platform::ui::ViewController> controller;
  // Each alert from make is kept here, and tests that create one themselves must add it, or the
  // destructor cannot delete it.
  std::vector<QPointer<VLSearchAlert>> owned;
};

// A host that shows its own empty row and answers count editors when the test says so.
struct RecordingSearchDelegate : VLSearchAlertDelegate {
  platform::ui::TableViewCell* VLSearchAlertEmptyCell(VLSearchAlert&, TableView& tableView,
                                                      IndexPath indexPath) override {
    // Tells a row made by the delegate from the registered default, which does not pass through
    // here.
    ++emptyRowsMade;
    return tableView.dequeueReusableCell("nothingFound", indexPath);
  }
  void VLSearchAlertEditNum(VLSearchAlert&, std::int64_t current, NumCompletion numCompletion) override {
    asked.push_back(current);
    // The completion is stored instead of called, so a test can act while the count editor counts
    // as open and answer afterwards.
    answer = std::move(numCompletion);
  }
  int emptyRowsMade = 0;
  std::vector<std::int64_t> asked;
  NumCompletion answer;
};

// Several tests and loop passes ask for this nib. The bundle is registered once through the
// static, and hasNib keeps the nib from being added a second time.
platform::ui::Nib plainCellNib() {
  static platform::ui::Bundle& bundle = platform::ui::Bundle::registerBundle("test.searchAlert");
  if (!bundle.hasNib("Plain"))
    bundle.addNib("Plain", [](const platform::ui::NibOwner&) -> std::unique_ptr<platform::ui::View> {
      // The factory makes a new cell for each use, as a table may hold more than one.
      return std::make_unique<TableViewCell>();
    });
  return *platform::ui::Nib::named("Plain", bundle);
}

// Three names meet lists of two, four, one, one and five entries, so both padding and cutting are
// covered.
TEST_F(SearchAlertFixture, OnlyTheNamesSetTheRowsAndMissingEntriesStayAbsent) {
  VLSearchAlert& alert = shown({.values = {"Orc", "Goblin", "Troll"},
                                .states = SearchStates{true, std::nullopt},
                                .shorts = std::vector<std::string>{"O", "G", "T", "X"},
                                .colors = std::vector<Color>{Color(0, 0, 1)},
                                .subtitles = std::vector<std::string>{"green"},
                                .numbers = std::vector<std::int64_t>{1, 2, 3, 4, 5}});
  EXPECT_EQ(rowCount(alert), 3);
  // The list had two states, the second of them absent; the third row had no entry at all. Both
  // read back as absent, not as false.
  EXPECT_EQ(alert.getStates(), (SearchStates{true, std::nullopt, std::nullopt}));
  // The fourth and fifth numbers have no row and are gone.
  EXPECT_EQ(alert.getNumbers(), (std::vector<std::optional<std::int64_t>>{1, 2, 3}));
  EXPECT_EQ(row(alert, 0).bubble->backgroundColor(), Color(0, 0, 1));
  // A row without its own colour falls back to alertColor.
  EXPECT_EQ(row(alert, 1).bubble->backgroundColor(), alert.alertColor);
  EXPECT_EQ(row(alert, 0).subtitle->text(), "green");
  EXPECT_EQ(row(alert, 1).subtitle->text(), "");
  EXPECT_EQ(row(alert, 2).bubble->currentTitle(), "T");

  // A colour list of the wrong length changes nothing; one of the right length is taken.
  alert.setColors({Color::white()});
  EXPECT_EQ(row(alert, 0).bubble->backgroundColor(), Color(0, 0, 1));
  alert.setColors({Color::white(), Color::white(), Color::black()});
  settle();
  EXPECT_EQ(row(alert, 2).bubble->backgroundColor(), Color::black());

  // The plain constructor keeps empty lists, so a state update finds no entry.
  auto* plain = new VLSearchAlert();
  owned.emplace_back(plain);
  // There is no item with index 0 to find here, so the call must leave both lists empty and not
  // create an entry.
  plain->update(true, 0, true);
  EXPECT_TRUE(plain->states && plain->states->empty());
  EXPECT_TRUE(plain->getStates().empty());
}

// "OR" is found in "Orc" and "sword", and in the subtitle "Forest dweller" of Goblin. Troll
// carries "OR" as its short text, which is not searched, so it must stay out. Matches keep the
// order of the full list.
TEST_F(SearchAlertFixture, TypingFiltersByNameThenSubtitleAndReportsPositionsInTheFullList) {
  VLSearchAlert& alert = shown({.values = {"Troll", "Orc", "Goblin", "sword", "Bat"},
                                .shorts = std::vector<std::string>{"OR", "", "", "", ""},
                                .subtitles = std::vector<std::string>{"", "", "Forest dweller", "", ""}});
  std::vector<std::int64_t> chosen;
  alert.setIndexCompletion([&chosen](std::int64_t index) { chosen.push_back(index); });
  type(alert, "OR");
  EXPECT_TRUE(alert.isFiltering());
  EXPECT_EQ(shownNames(alert), (std::vector<std::string>{"Orc", "Goblin", "sword"}));

  // One deletion for each typed letter brings the field back to empty, which ends filtering and
  // restores all five rows.
  deleteBackward(alert, 2);
  EXPECT_FALSE(alert.isFiltering());
  EXPECT_EQ(rowCount(alert), 5);

  type(alert, "OR");
  tapRow(alert, 2);
  // Row 2 of the matches is "sword", which stands at position 3 of the full list; the completion
  // gets the 3.
  EXPECT_EQ(chosen, std::vector<std::int64_t>{3});
}

// The registration decides whether an empty row exists at all; the delegate only decides what it
// looks like. Hence a delegate without a registered cell still gives zero rows.
TEST_F(SearchAlertFixture, ASearchWithoutMatchShowsTheEmptyRowOnlyWhenOneIsRegistered) {
  struct Case {
    std::string name;
    bool registered;
    bool withDelegate;
    std::int64_t rows;
  };
  const std::vector<Case> cases{
      {"none registered", false, true, 0},
      {"the delegate's row", true, true, 1},
      {"the registered row without a delegate", true, false, 1},
  };
  for (const Case& c : cases) {
    VLSearchAlert& alert = shown({.values = {"Orc", "Goblin"}});
    auto host = std::make_shared<RecordingSearchDelegate>();
    if (c.withDelegate) alert.delegate = host;
    // The delegate dequeues its own identifier, so this is registered in each case, apart from the
    // "emptyCell" that the case switches on or off.
    alert.view->table->registerNib(plainCellNib(), "nothingFound");
    if (c.registered) alert.registerEmptyCell(plainCellNib(), "emptyCell");
    int chosen = 0;
    alert.setIndexCompletion([&chosen](std::int64_t) { ++chosen; });
    type(alert, "dragon");
    EXPECT_EQ(rowCount(alert), c.rows) << c.name;
    if (c.rows == 1) {
      EXPECT_EQ(alert.heightForRowAt(table(alert), {0, 0}), TableView::automaticDimension) << c.name;
      // Compared with zero and not with an exact number, since the table may ask for the cell more
      // than once.
      EXPECT_EQ(host->emptyRowsMade > 0, c.withDelegate) << c.name;
      // The alert is in single choice here, where a tap on an item would report and close. The
      // empty row must do neither.
      alert.didSelectRowAt(table(alert), {0, 0});
      settle();
      EXPECT_EQ(chosen, 0) << c.name;
      EXPECT_NE(alert.superview(), nullptr) << c.name;
    }
    // Closes this case's alert so that the next pass starts with a host that shows none.
    alert.dismiss();
    settle();
  }
}

// A choice is not a cancellation: the index is reported, the alert goes away, and the dismiss
// completion stays silent.
TEST_F(SearchAlertFixture, SingleChoiceReportsTheItemAndClosesWithoutTheDismissCompletion) {
  VLSearchAlert& alert = shown({.values = {"Orc", "Goblin", "Troll"}});
  QPointer<VLSearchAlert> watched = &alert;
  std::vector<std::int64_t> chosen;
  int dismissed = 0;
  alert.setIndexCompletion([&chosen](std::int64_t index) { chosen.push_back(index); });
  alert.setDismissCompletion([&dismissed] { ++dismissed; });
  auto host = std::make_shared<RecordingSearchDelegate>();
  alert.delegate = host;
  alert.didSelectRowAt(table(alert), {0, 1});
  // Checked before settling, because the completion runs inside the tap itself while closing takes
  // time.
  EXPECT_EQ(chosen, std::vector<std::int64_t>{1});
  EXPECT_EQ(dismissed, 0);
  // The test still holds the host, so an expired pointer here would mean that the alert had let go
  // of it.
  EXPECT_FALSE(alert.delegate.expired());
  settle();
  time.runUntilIdle();
  // After the closing animation the alert deletes itself; the reference above must not be used
  // from here on.
  EXPECT_TRUE(watched.isNull());
}

TEST_F(SearchAlertFixture, TapsOnAShownScreenReachRowsAndRowButtons) {
  // Pointer input needs a shown window, so this test pays for the painting that the fixture
  // otherwise avoids.
  window.setHidden(false);
  VLSearchAlert& alert = shown({.values = {"Orc", "Goblin"},
                                .states = SearchStates{false, false},
                                .numbers = std::vector<std::int64_t>{2, 5}});
  auto host = std::make_shared<RecordingSearchDelegate>();
  alert.delegate = host;
  alert.setCanSelectMultiple(true);
  platform::ui::input::tap(*cell(alert, 1));
  // The flip relies on canChangeState being on by default, as the test sets nothing but multiple
  // choice.
  EXPECT_EQ(alert.getStates(), (SearchStates{false, true}));
  // The tap reloaded a row, so the table settles before the next cell is looked up and tapped.
  settle(0.5);
  platform::ui::input::tap(*row(alert, 0).numButton);
  EXPECT_EQ(host->asked, std::vector<std::int64_t>{2});
  window.setHidden(true);
}

// Each case is tapped twice. In "count toggles, state kept" the state goes from true to false and
// back within one tap, while the count goes from 3 to 0 and then, with the second tap, to 1.
TEST_F(SearchAlertFixture, MultipleChoiceFlipsStatesOrCountsOfTheTappedRow) {
  struct Case {
    std::string name;
    bool changesState;
    bool changesCount;
    std::optional<bool> state;
    std::optional<std::int64_t> count;
    std::optional<bool> stateAfterOne;
    std::optional<std::int64_t> countAfterOne;
    std::optional<std::int64_t> countAfterTwo;
  };
  const std::vector<Case> cases{
      {"state flips", true, false, false, std::nullopt, true, std::nullopt, std::nullopt},
      {"no state, nothing flips", true, false, std::nullopt, std::nullopt, std::nullopt, std::nullopt,
       std::nullopt},
      {"state changes off", false, false, true, std::nullopt, true, std::nullopt, std::nullopt},
      {"count toggles, state kept", true, true, true, 3, true, 0, 1},
      {"count only", false, true, std::nullopt, 0, std::nullopt, 1, 0},
  };
  for (const Case& c : cases) {
    VLSearchAlert& alert = shown({.values = {"Orc", "Goblin"},
                                  .states = SearchStates{c.state, false},
                                  .numbers = c.count ? std::optional(std::vector<std::int64_t>{*c.count})
                                                     : std::optional(std::vector<std::int64_t>())});
    alert.setCanSelectMultiple(true);
    alert.canChangeState = c.changesState;
    alert.automaticNumericChangeState = c.changesCount;
    std::vector<std::int64_t> chosen;
    alert.setIndexCompletion([&chosen](std::int64_t index) { chosen.push_back(index); });
    tapRow(alert, 0);
    // The index is reported even when neither switch lets the tap change anything.
    EXPECT_EQ(chosen, std::vector<std::int64_t>{0}) << c.name;
    EXPECT_EQ(alert.getStates()[0], c.stateAfterOne) << c.name;
    EXPECT_EQ(alert.getNumbers()[0], c.countAfterOne) << c.name;
    tapRow(alert, 0);
    EXPECT_EQ(alert.getNumbers()[0], c.countAfterTwo) << c.name;
    EXPECT_EQ(alert.getStates()[1], false) << c.name;
    // Unlike single choice, the alert stays open after the taps.
    EXPECT_NE(alert.superview(), nullptr) << c.name;
    alert.dismiss();
    settle();
  }
}

// "troll" leaves one match, row 0, whose item is third in the full list. The states are read from
// the full list and the row's alpha from the filtered copy, so the test fails if a tap changes
// only one of them.
TEST_F(SearchAlertFixture, TapsWhileFilteringChangeTheMatchAndItsRow) {
  VLSearchAlert& alert =
      shown({.values = {"Orc", "Goblin", "Troll"}, .states = SearchStates{false, false, false}});
  alert.setCanSelectMultiple(true);
  type(alert, "troll");
  tapRow(alert, 0);
  EXPECT_EQ(alert.getStates(), (SearchStates{false, false, true}));
  // The row was dimmed while its state was false; full alpha shows that it was dressed again after
  // the flip.
  EXPECT_EQ(row(alert, 0).contentView()->alpha(), 1);
}

// Moving rows keeps each item's position in the full list; later taps, state updates and count
// answers must change the item the user meant, not whatever now stands at that position.
TEST_F(SearchAlertFixture, AfterRowsMoveChangesReachTheItemTheyNameNotTheOneAtItsOldPlace) {
  VLSearchAlert& alert = shown({.values = {"Orc", "Goblin", "Troll"},
                                .states = SearchStates{false, false, false},
                                .numbers = std::vector<std::int64_t>{1, 2, 3}});
  auto host = std::make_shared<RecordingSearchDelegate>();
  alert.delegate = host;
  std::vector<std::pair<std::int64_t, std::int64_t>> moves;
  alert.setReorderCompletion([&moves](std::int64_t from, std::int64_t to) { moves.emplace_back(from, to); });
  alert.setCanMoveItems(true);
  EXPECT_TRUE(table(alert).isEditing());
  alert.moveRowAt(table(alert), {0, 0}, {0, 2}); // Goblin, Troll, Orc
  EXPECT_EQ(moves, (std::vector<std::pair<std::int64_t, std::int64_t>>{{0, 2}}));
  alert.setCanMoveItems(false);
  alert.setCanSelectMultiple(true);
  std::vector<std::int64_t> chosen;
  alert.setIndexCompletion([&chosen](std::int64_t index) { chosen.push_back(index); });
  settle();

  tapRow(alert, 0); // Goblin
  // Goblin now stands in row 0 but still carries index 1, and the index is what gets reported.
  EXPECT_EQ(chosen, std::vector<std::int64_t>{1});
  // getStates follows the order on screen: Goblin, Troll, Orc.
  EXPECT_EQ(alert.getStates(), (SearchStates{true, false, false}));

  alert.update(true, 0, true); // Orc, now the last row
  // update names Orc by its index 0, although Orc is now in the last place.
  EXPECT_EQ(alert.getStates(), (SearchStates{true, false, true}));
  // The states member keeps the caller's order and holds what update wrote: true for Orc at
  // position 0. Goblin's tap does not appear in it.
  EXPECT_EQ(alert.states, (SearchStates{true, false, false}));
  settle();

  press(*row(alert, 1).numButton); // Troll's count
  ASSERT_EQ(host->asked, std::vector<std::int64_t>{3});
  host->answer(7);
  settle();
  // The answer of 7 reaches Troll in the middle row; Goblin keeps 2 and Orc keeps 1.
  EXPECT_EQ(alert.getNumbers(), (std::vector<std::optional<std::int64_t>>{2, 7, 1}));

  std::vector<bool> confirmedStates;
  std::vector<std::int64_t> confirmedCounts;
  alert.setStatesCompletion(
      [&confirmedStates](const std::vector<bool>& states) { confirmedStates = states; });
  alert.setNumCompletion(
      [&confirmedCounts](const std::vector<std::int64_t>& counts) { confirmedCounts = counts; });
  press(*alert.view->confirm);
  // Confirming reports both lists in the order on screen, not in the order the caller first gave.
  EXPECT_EQ(confirmedStates, (std::vector<bool>{true, false, true}));
  EXPECT_EQ(confirmedCounts, (std::vector<std::int64_t>{2, 7, 1}));
}

TEST_F(SearchAlertFixture, RowsCannotMoveWhileFiltering) {
  VLSearchAlert& alert = shown({.values = {"Orc", "Goblin", "Troll"}});
  alert.setCanMoveItems(true);
  // All three names contain "o", so the filtered list is as long as the full one. The refusal
  // therefore comes from filtering itself and not from a row out of range.
  type(alert, "o");
  EXPECT_FALSE(alert.canMoveRowAt(table(alert), {0, 0}));
  // Called although canMoveRowAt said no, to show that moveRowAt refuses by itself as well.
  alert.moveRowAt(table(alert), {0, 0}, {0, 1});
  deleteBackward(alert, 1);
  EXPECT_EQ(shownNames(alert), (std::vector<std::string>{"Orc", "Goblin", "Troll"}));
}

// A count answer arrives after the editor closes; taps made meanwhile must survive it.
TEST_F(SearchAlertFixture, ACountAnswerChangesOnlyTheCountOfThePressedRow) {
  VLSearchAlert& alert = shown({.values = {"Orc", "Goblin"},
                                .states = SearchStates{false, false},
                                .numbers = std::vector<std::int64_t>{4}});
  auto host = std::make_shared<RecordingSearchDelegate>();
  alert.delegate = host;
  alert.setCanSelectMultiple(true);
  press(*row(alert, 0).numButton);
  ASSERT_EQ(host->asked, std::vector<std::int64_t>{4});
  // Flips the state while the count answer is still outstanding. If the answer wrote back the
  // whole item as it was at the press, this flip would be lost.
  tapRow(alert, 0);
  host->answer(9);
  EXPECT_EQ(alert.getNumbers()[0], 4); // applied on a later turn
  settle();
  EXPECT_EQ(alert.getNumbers()[0], 9);
  EXPECT_EQ(alert.getStates()[0], true);
  EXPECT_EQ(row(alert, 0).numButton->currentTitle(), "9");

  // A row without a count, or no delegate, asks no one.
  press(*row(alert, 1).numButton);
  alert.delegate.reset();
  press(*row(alert, 0).numButton);
  // Still the one question from the first press: Goblin has no count, and the last press found no
  // delegate.
  EXPECT_EQ(host->asked.size(), 1U);
}

// Without byCount the state decides, but only for a row that has no count. With byCount a count of
// zero or no count at all dims the row, even when its state is true.
TEST_F(SearchAlertFixture, RowsAreDimmedByStateOrByCount) {
  struct Case {
    std::string name;
    bool byCount;
    std::optional<bool> state;
    std::optional<std::int64_t> count;
    double alpha;
  };
  const std::vector<Case> cases{
      {"state off", false, false, std::nullopt, 0.3},
      {"state on", false, true, std::nullopt, 1},
      {"no state", false, std::nullopt, std::nullopt, 1},
      {"count with state off", false, false, 2, 1},
      {"count zero", true, true, 0, 0.3},
      {"count above zero", true, false, 2, 1},
      {"no count", true, true, std::nullopt, 0.3},
  };
  // One alert serves all cases, so a row that was dimmed in one case must come back to full alpha
  // in the next.
  VLSearchAlert& alert = shown({.values = {"Orc"}});
  for (const Case& c : cases) {
    alert.toggleOnNumZero = c.byCount;
    alert.updateSearchContentWith({"Orc"}, SearchStates{c.state}, std::nullopt, std::nullopt, std::nullopt,
                                  c.count ? std::optional(std::vector<std::int64_t>{*c.count})
                                          : std::nullopt);
    settle();
    EXPECT_DOUBLE_EQ(row(alert, 0).contentView()->alpha(), c.alpha) << c.name;
  }
}

// White is the title colour unless it stands out too little: yellow needs black, dark blue does
// not. A clear row keeps the white title but loses its detail button, whose tint would be clear
// too.
TEST_F(SearchAlertFixture, RowColoursDecideBubbleTextAndDetailButton) {
  struct Case {
    std::string name;
    Color color;
    Color bubbleTitle;
    bool detail;
  };
  const std::vector<Case> cases{
      {"yellow", Color::fromRgb255(255, 230, 0), Color::black(), true},
      {"dark blue", Color::fromRgb255(20, 30, 120), Color::white(), true},
      {"clear", Color::clear(), Color::white(), false},
  };
  VLSearchAlert& alert = shown({.values = {"Orc"}});
  std::vector<std::int64_t> details;
  alert.setDetailCompletion([&details](std::int64_t index) { details.push_back(index); });
  for (const Case& c : cases) {
    // A colour list is taken only when its length fits the rows, here one.
    alert.setColors({c.color});
    settle();
    QuorinSearchAlertCell& shownRow = row(alert, 0);
    EXPECT_EQ(shownRow.bubble->currentTitleColor(), c.bubbleTitle) << c.name;
    EXPECT_EQ(shownRow.accessoryType() == TableViewCell::AccessoryType::detailButton, c.detail) << c.name;
  }
  // Reported although the last case left the row clear: the callback does not look at the colour.
  // The second call, made while items can be moved, is ignored, so a single 0 is recorded.
  alert.accessoryButtonTappedForRowWith(table(alert), {0, 0});
  alert.setCanMoveItems(true);
  alert.accessoryButtonTappedForRowWith(table(alert), {0, 0});
  EXPECT_EQ(details, std::vector<std::int64_t>{0});
}

// On the dark body a colour with a contrast below 3 gives a white button. The slate equals the
// body's own grey and would vanish, the purple comes too close, and the sky blue is bright enough
// to keep. On the light body the same purple stays, as the check applies to the dark one alone.
TEST_F(SearchAlertFixture, TheDetailButtonStandsOutOnTheDarkBody) {
  struct Case {
    const char* name;
    platform::ui::InterfaceStyle style;
    Color color;
    Color detail;
  };
  using platform::ui::InterfaceStyle;
  const Color purple = Color::fromRgb255(112, 45, 158);
  const Color slate = Color::fromRgb255(53, 65, 71);
  const Color skyBlue = Color::fromRgb255(108, 194, 243);
  const std::vector<Case> cases{
      {"dark purple on dark", InterfaceStyle::dark, purple, Color::white()},
      {"the body's own grey on dark", InterfaceStyle::dark, slate, Color::white()},
      {"sky blue on dark", InterfaceStyle::dark, skyBlue, skyBlue},
      {"dark purple on light", InterfaceStyle::light, purple, purple},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Set before the alert is shown, because the tint is chosen while a row is dressed. The old
    // style returns at the end of each pass.
    platform::ui::ScopedInterfaceStyle style(c.style);
    VLSearchAlert& alert = shown({.values = {"Falling"}});
    // Rows get a detail button only when there is a completion to call, so an empty one is enough.
    alert.setDetailCompletion([](std::int64_t) {});
    alert.setColors({c.color});
    settle();
    QuorinSearchAlertCell& shownRow = row(alert, 0);
    ASSERT_EQ(shownRow.accessoryType(), TableViewCell::AccessoryType::detailButton);
    EXPECT_EQ(shownRow.tintColor(), c.detail);
    if (c.style == InterfaceStyle::dark) {
      // Measured against the table's real background, so a change of the body's colour that spoils
      // the contrast is noticed here.
      EXPECT_GE(Color::contrastRatio(shownRow.tintColor(),
                                     alert.view->table->backgroundColor().value_or(Color::clear())),
                3);
    }
    alert.dismiss();
    settle();
  }
}

TEST_F(SearchAlertFixture, TheBubbleReportsItsItemOnlyWithAShortCompletion) {
  VLSearchAlert& alert = shown({.values = {"Orc", "Goblin"}, .shorts = std::vector<std::string>{"O", "G"}});
  EXPECT_FALSE(row(alert, 1).bubble->isUserInteractionEnabled());
  std::vector<std::int64_t> pressed;
  alert.setShortCompletion([&pressed](std::int64_t index) { pressed.push_back(index); });
  // Whether the bubble takes touches is decided while its row is dressed, so the rows are dressed
  // again before the next look.
  alert.refreshTable();
  settle();
  ASSERT_TRUE(row(alert, 1).bubble->isUserInteractionEnabled());
  press(*row(alert, 1).bubble);
  EXPECT_EQ(pressed, std::vector<std::int64_t>{1});
}

// Cancel and confirm each close the alert and run the dismiss completion, and confirm also reports
// the states. A completion set for the button takes over: it runs once and the alert stays, with
// nothing dismissed or reported.
TEST_F(SearchAlertFixture, ClosingControlsRunTheirCompletions) {
  struct Case {
    std::string name;
    bool cancelCompletion;
    bool confirmCompletion;
    bool pressConfirm;
    bool stays;
    int dismissed;
    bool reported;
  };
  const std::vector<Case> cases{
      {"cancel", false, false, false, false, 1, false},
      {"cancel replaced", true, false, false, true, 0, false},
      {"confirm", false, false, true, false, 1, true},
      {"confirm replaced", false, true, true, true, 0, false},
  };
  for (const Case& c : cases) {
    VLSearchAlert& alert = shown({.values = {"Orc"}, .states = SearchStates{true}});
    QPointer<VLSearchAlert> watched = &alert;
    int dismissed = 0;
    int replaced = 0;
    bool reported = false;
    alert.setDismissCompletion([&dismissed] { ++dismissed; });
    alert.setStatesCompletion([&reported](const std::vector<bool>&) { reported = true; });
    if (c.cancelCompletion) alert.setCancelCompletion([&replaced] { ++replaced; });
    if (c.confirmCompletion) alert.setConfirmCompletion([&replaced] { ++replaced; });
    auto host = std::make_shared<RecordingSearchDelegate>();
    alert.delegate = host;
    press(c.pressConfirm ? *alert.view->confirm : *alert.view->cancel);
    settle();
    time.runUntilIdle();
    EXPECT_EQ(dismissed, c.dismissed) << c.name;
    EXPECT_EQ(reported, c.reported) << c.name;
    EXPECT_EQ(replaced, c.stays ? 1 : 0) << c.name;
    EXPECT_EQ(watched.isNull(), !c.stays) << c.name;
    // Reached by the two replaced cases only; in the others the alert has deleted itself.
    if (watched) {
      EXPECT_FALSE(watched->delegate.expired()) << c.name;
      // Called directly, confirmActions does not go through the replacement: it reports the states
      // and lets go of the delegate. This is how a host that took over the button can still
      // finish.
      watched->confirmActions();
      EXPECT_TRUE(reported) << c.name;
      // The host is still held by this test, so the pointer can only be empty because the alert
      // reset it.
      EXPECT_TRUE(watched->delegate.expired()) << c.name;
      settle();
    }
  }
}

TEST_F(SearchAlertFixture, ConfirmWithoutAStatesCompletionStillReportsCounts) {
  VLSearchAlert& alert = shown({.values = {"Orc", "Goblin"}, .numbers = std::vector<std::int64_t>{5}});
  std::vector<std::int64_t> counts;
  alert.setNumCompletion([&counts](const std::vector<std::int64_t>& reported) { counts = reported; });
  // The capture must exist before the call whose message it is to catch.
  LogCapture log;
  alert.confirmActions();
  EXPECT_TRUE(log.contains("no state results required"));
  // Goblin has no count, and the report gives 0 for it, so the list has one number for each row.
  EXPECT_EQ(counts, (std::vector<std::int64_t>{5, 0}));
}

// Leaving by the background counts as a cancellation: the dismiss completion runs once, but the
// states are not reported.
TEST_F(SearchAlertFixture, ABackgroundTapClosesWithoutResults) {
  VLSearchAlert& alert = shown({.values = {"Orc"}, .states = SearchStates{true}});
  QPointer<VLSearchAlert> watched = &alert;
  int dismissed = 0;
  bool reported = false;
  alert.setDismissCompletion([&dismissed] { ++dismissed; });
  alert.setStatesCompletion([&reported](const std::vector<bool>&) { reported = true; });
  alert.didTappedOnBackgroundView();
  settle();
  time.runUntilIdle();
  EXPECT_EQ(dismissed, 1);
  EXPECT_FALSE(reported);
  EXPECT_TRUE(watched.isNull());
}

TEST_F(SearchAlertFixture, OptionButtonsShowUpToThreeTitlesAndReportTheirPosition) {
  VLSearchAlert& alert = shown({.values = {"Orc"}});
  std::vector<std::int64_t> pressed;
  // There are three buttons, so the fourth title is dropped.
  alert.setOption({"All", "None", "Invert", "Extra"},
                  [&pressed](std::int64_t tag) { pressed.push_back(tag); });
  EXPECT_FALSE(alert.view->option3->isHidden());
  EXPECT_EQ(alert.view->option3->currentTitle(), "Invert");
  EXPECT_DOUBLE_EQ(alert.view->optionStackSpacing->constant(), 68);
  EXPECT_DOUBLE_EQ(alert.view->optionStackBackerSpacing->constant(), 16);
  settle();
  press(*alert.view->option2);
  // Positions count from zero, so the second button answers 1.
  EXPECT_EQ(pressed, std::vector<std::int64_t>{1});

  alert.updateOption({"One", "Two", "Three"});
  EXPECT_TRUE(alert.view->option1->isHidden());
  EXPECT_TRUE(alert.view->option2->isHidden());
  EXPECT_FALSE(alert.view->option3->isHidden());
  EXPECT_DOUBLE_EQ(alert.view->optionStackSpacing->constant(), 0);
  alert.updateOption({"Only"});
  EXPECT_EQ(alert.view->option1->currentTitle(), "Only");
  EXPECT_FALSE(alert.view->option1->isHidden());

  alert.setOption({}, {});
  for (auto* option : {alert.view->option1, alert.view->option2, alert.view->option3})
    EXPECT_TRUE(option->isHidden());
  EXPECT_DOUBLE_EQ(alert.view->optionStackBackerSpacing->constant(), 16);
}

TEST_F(SearchAlertFixture, ShowingDimsTheHostAndBringsTheBodyUpToItsCentre) {
  VLSearchAlert& alert = make({.values = {"Orc"}});
  EXPECT_DOUBLE_EQ(alert.backgroundView->alpha(), 0.6);
  // Before it is shown, the body waits just below the screen's lower edge.
  EXPECT_EQ(alert.view->frame().minY(), screen.height);
  alert.show();
  // Read without settling: the presented centre is what is on screen at the start of the
  // animation, 5 points below the place where the body comes to rest.
  EXPECT_EQ(alert.view->presentedCenter(), Point(screen.width / 2, screen.height / 2 + 5));
  settle();
  EXPECT_EQ(alert.superview(), controller->view());
  EXPECT_DOUBLE_EQ(alert.backgroundView->alpha(), 0.66);
  EXPECT_DOUBLE_EQ(alert.view->alpha(), 1);
  EXPECT_EQ(alert.view->center(), Point(screen.width / 2, screen.height / 2));

  VLSearchAlert& second = make({.values = {"Orc"}});
  second.showUsing(controller.get());
  // This way of showing starts at the final centre, without the offset of show.
  EXPECT_EQ(second.view->presentedCenter(), second.center());
  settle();
  EXPECT_DOUBLE_EQ(second.view->alpha(), 1);
}

// A host away from the window's corner, as a form sheet is on the tablet: the picker covers the
// host's own area, not one shifted by the host's place in the window.
TEST_F(SearchAlertFixture, OverAHostAwayFromTheCornerThePickerCoversTheHostItself) {
  const Rect sheet({238, 40}, {704, 780});
  controller->view()->setFrame(sheet);
  // The alert is a subview of the host's view, so its frame counts from the host's own corner. For
  // this sheet the centre is 352, 390; adding the sheet's place in the window would wrongly give
  // 590, 430.
  const Rect area({0, 0}, sheet.size);
  VLSearchAlert& shownOverTop = make({.values = {"Orc"}});
  shownOverTop.show();
  VLSearchAlert& shownUsing = make({.values = {"Orc"}});
  shownUsing.showUsing(controller.get());
  settle();
  for (VLSearchAlert* alert : {&shownOverTop, &shownUsing}) {
    EXPECT_EQ(alert->frame(), area);
    EXPECT_EQ(alert->backgroundView->frame(), area);
    EXPECT_EQ(alert->view->center(), Point(sheet.width() / 2, sheet.height() / 2));
  }
}

// A plain dismiss is the quiet way out: the alert goes and is deleted, but no dismiss completion
// runs and the delegate pointer is not reset.
TEST_F(SearchAlertFixture, DismissLeavesDelegateAndCompletionsAlone) {
  VLSearchAlert& alert = shown({.values = {"Orc"}});
  QPointer<VLSearchAlert> watched = &alert;
  int dismissed = 0;
  alert.setDismissCompletion([&dismissed] { ++dismissed; });
  auto host = std::make_shared<RecordingSearchDelegate>();
  alert.delegate = host;
  alert.dismiss();
  EXPECT_FALSE(alert.delegate.expired());
  settle();
  time.runUntilIdle();
  EXPECT_TRUE(watched.isNull());
  EXPECT_EQ(dismissed, 0);
}

TEST_F(SearchAlertFixture, TheKeyboardShortensTheBodyOnceUntilItHides) {
  VLSearchAlert& alert = shown({.values = {"Orc"}});
  // The alert hears of the keyboard through notifications, so posting one is enough. The cases
  // differ in the keyboard's height alone.
  const auto postShow = [](double height) {
    platform::foundation::NotificationCenter::defaultCenter().post(
        platform::ui::KeyboardNotifications::willShowNotification, nullptr,
        {{"frameEnd", {{"x", 0}, {"y", 400}, {"width", 1180}, {"height", height}}}});
  };
  postShow(300);
  settle();
  EXPECT_TRUE(alert.isKeyboardActive);
  EXPECT_DOUBLE_EQ(alert.view->frame().minY(), 44);
  EXPECT_DOUBLE_EQ(alert.view->frame().height(), screen.height - 300 - 60);
  postShow(200);
  settle();
  // The second notice came while the keyboard already counted as active, so the body keeps the
  // height worked out for 300.
  EXPECT_DOUBLE_EQ(alert.view->frame().height(), screen.height - 300 - 60);

  platform::foundation::NotificationCenter::defaultCenter().post(
      platform::ui::KeyboardNotifications::willHideNotification);
  // The flag falls at once, before the body has moved back, so the next show notice is taken
  // again.
  EXPECT_FALSE(alert.isKeyboardActive);
  settle();
  EXPECT_EQ(alert.view->frame(), Rect({0, 0}, screen));
  postShow(200);
  settle();
  // After hiding, a height of 200 is accepted, which shows that the earlier refusal was due to the
  // flag.
  EXPECT_DOUBLE_EQ(alert.view->frame().height(), screen.height - 200 - 60);
}

TEST_F(SearchAlertFixture, SizeChangesResizeAndRecentreTheBody) {
  VLSearchAlert& alert = shown({.values = {"Orc"}});
  const Size smaller{700, 820};
  controller->view()->setFrame(Rect({0, 0}, smaller));
  platform::foundation::NotificationCenter::defaultCenter().post("ViewTransitionedNotification");
  // Long enough for the new size but not for the whole move, so the centre is compared only after
  // a full settle.
  settle(0.05);
  EXPECT_EQ(alert.frame().size, smaller);
  EXPECT_EQ(alert.view->frame().size, smaller);
  settle();
  EXPECT_EQ(alert.view->center(), alert.backgroundView->center());

  const Size wider{900, 820};
  controller->view()->setFrame(Rect({0, 0}, wider));
  alert.rotated();
  settle(0.05);
  // After rotated the body of the alert is still seen at its old size for a moment; the wider
  // frame is checked once the clock has moved on.
  EXPECT_EQ(alert.presentedFrame().size, smaller);
  settle();
  EXPECT_EQ(alert.frame().size, wider);
}

TEST_F(SearchAlertFixture, ScrollToCenterRefusesInvalidIndexesAndFiltering) {
  VLSearchAlert& alert = shown({.values = {"Orc", "Goblin"}});
  LogCapture log;
  // With two items, 2 is the first index past the end.
  alert.scrollToCenter(2);
  EXPECT_TRUE(log.contains("scrollToCenter : index is not valid for items"));
  // Both names contain "o", so index 0 would be valid in either list and filtering is the sole
  // ground for refusing.
  type(alert, "o");
  alert.scrollToCenter(0);
  EXPECT_TRUE(log.contains("scrollToCenter : does not work during filtering"));
}

TEST_F(SearchAlertFixture, StoppingTheLoaderWithoutOneOnlyGivesTouchesBack) {
  VLSearchAlert& alert = shown({.values = {"Orc"}});
  // No loader was created, so all that starting does to the body is stop its touches, and stopping
  // must undo just that.
  alert.startLoader();
  settle();
  EXPECT_FALSE(alert.view->isUserInteractionEnabled());
  alert.stopLoader();
  settle();
  EXPECT_TRUE(alert.view->isUserInteractionEnabled());

  alert.createLoader();
  alert.startLoader();
  settle();
  // Asserted, not expected, because the lines below use the pointer.
  ASSERT_NE(alert.loader(), nullptr);
  EXPECT_TRUE(alert.loader()->isLoading());
  EXPECT_EQ(alert.loader()->title->text(), "Loading...");
  alert.stopLoader();
  settle();
  EXPECT_FALSE(alert.loader()->isLoading());
  // Stopping hides the loader but keeps it, so loader() still gives the same view afterwards.
  EXPECT_TRUE(alert.loader()->isHidden());
}

TEST_F(SearchAlertFixture, BodyColoursFollowTheAppearance) {
  const Color darkGrey = Color::fromRgb255(53, 65, 71);
  VLSearchAlert& alert = shown({.values = {"Orc"}});
  {
    // Lasts for this block only. The checks after it see the light colours again without a call to
    // the alert, so the views must follow the style by themselves.
    platform::ui::ScopedInterfaceStyle dark(platform::ui::InterfaceStyle::dark);
    EXPECT_EQ(alert.view->backer->backgroundColor(), darkGrey);
    EXPECT_EQ(alert.view->table->backgroundColor(), darkGrey);
    EXPECT_EQ(alert.view->searchBar->searchTextField()->backgroundColor(), darkGrey.lightened(30));
    EXPECT_EQ(alert.view->title->textColor(), Color::white());
    // The bar is coloured against the body: white on the dark one and, further down, dark grey on
    // the light one.
    EXPECT_EQ(alert.view->searchBar->backgroundColor(), Color::white());
  }
  EXPECT_EQ(alert.view->backer->backgroundColor(), Color::white());
  EXPECT_EQ(alert.view->searchBar->searchTextField()->backgroundColor(), Color::fromRgb255(240, 240, 240));
  EXPECT_EQ(alert.view->title->textColor(), Color::black());
  EXPECT_EQ(alert.view->searchBar->backgroundColor(), darkGrey);
  EXPECT_EQ(alert.view->confirm->tintColor(), Color::white());
}

} // namespace
} // namespace quorin
