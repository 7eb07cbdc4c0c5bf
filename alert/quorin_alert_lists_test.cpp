/*
 * Tests list and picker alerts through the setters and callbacks of QuorinAlert, and checks the
 * modules behind its view. A test makes its alert with the fixture, gives it content, then either
 * reads a result back or calls dismissActions and looks at what the completion received. Work that
 * the alert queues is run through the fixture's virtual clock.
 */
#include "alert/quorin_alert.h"

#include <memory>
#include <string>
#include <vector>

#include <QPointer>
#include <gtest/gtest.h>

#include "alert/quorin_alert_picker_view.h"
#include "platform/foundation/log.h"
#include "platform/foundation/user_defaults.h"
#include "platform/ui/appearance.h"
#include "platform/ui/label.h"
#include "platform/ui/testing/virtual_time.h"

namespace quorin_alert {
namespace {

using platform::foundation::LogCapture;
using State = QuorinAlertButtonCellState;

// List and picker alerts built without a host (on a zero rectangle), which they allow.
class AlertListsTest : public ::testing::Test {
protected:
  // The vector holds pointers, so a returned reference stays valid until the test ends, even when
  // a later call makes the vector grow.
  QuorinAlert& make(QuorinAlertType type) {
    alerts.push_back(std::make_unique<QuorinAlert>("Pick", "One", type, QuorinAlertShape::square,
                                                   QuorinAlertTheme::light, std::nullopt));
    return *alerts.back();
  }

  // Members are destroyed in reverse order: the alerts go first, while the clock and the scoped
  // defaults still exist.
  platform::foundation::ScopedUserDefaults defaults;
  platform::ui::input::VirtualTime time;
  std::vector<std::unique_ptr<QuorinAlert>> alerts;
};

// The same rows read differently by result. Without counting, the completion gets 1 for the
// selected row alone, so deselected, selected, constant becomes 0, 1, 0; the bool result also
// counts the constant row as true.
TEST_F(AlertListsTest, ListResultsReadTheRowStates) {
  QuorinAlert& alert = make(QuorinAlertType::buttonList);
  alert.setButtonList(std::vector<std::string>{"a", "b", "c"}, std::nullopt);
  alert.setButtonList(std::vector{State::deselected, State::selected, State::constant});
  alert.setButtonListIsCounting(false);
  std::vector<std::int64_t> delivered;
  // Dereferences its argument, so the list alert has to deliver a value here and not nullopt.
  alert.setButtonList([&](std::optional<std::vector<std::int64_t>> rows) { delivered = *rows; });
  // Raised by hand, as the test calls dismissActions directly instead of going through a
  // dismissal.
  alert.performDismissActions = true;
  alert.dismissActions();
  EXPECT_EQ(delivered, (std::vector<std::int64_t>{0, 1, 0}));
  EXPECT_EQ(alert.getBoolArrayResult(), (std::vector{false, true, true}));
  EXPECT_EQ(alert.getIntResult(), 1);
  EXPECT_EQ(alert.getIntArrayResult(), alert.view->buttonListModule->counts);

  // With counting on, the same completion receives the counts unchanged, whatever the row states
  // are. The second call delivers again without the flag being raised anew.
  alert.setButtonListIsCounting(true);
  alert.view->buttonListModule->counts = {0, 3, 1};
  alert.dismissActions();
  EXPECT_EQ(delivered, (std::vector<std::int64_t>{0, 3, 1}));
}

TEST_F(AlertListsTest, ListContentSetters) {
  QuorinAlert& alert = make(QuorinAlertType::buttonList);
  auto& list = *alert.view->buttonListModule;
  // Starting counts decide the states: 2 is above zero and selects its row, while 0 and -1 leave
  // theirs deselected.
  alert.setButtonList(std::vector<std::string>{"a", "b", "c"}, std::vector<std::int64_t>{0, 2, -1});
  EXPECT_EQ(list.states, (std::vector{State::deselected, State::selected, State::deselected}));
  // Four flags for three rows are refused as a whole; the first three are not applied, so the
  // states from the counts remain.
  alert.setButtonList(std::vector<bool>{true, false, true, true});
  EXPECT_EQ(list.states, (std::vector{State::deselected, State::selected, State::deselected}));
  alert.setButtonList(std::vector<bool>{true, false, true});
  EXPECT_EQ(list.states, (std::vector{State::selected, State::deselected, State::selected}));
  LogCapture capture;
  // Three rows have the indexes 0 to 2, so 3 is the first one past the end. It is logged and no
  // row is added.
  alert.setButtonList(std::string("z"), 3);
  EXPECT_TRUE(capture.contains("button list - not a valid index (3)"));
  alert.setButtonList(std::string("z"), 1);
  EXPECT_EQ(list.stringContent[1], "z");
  // A number aimed at a row of strings leaves the string in place.
  alert.setButtonList(2.5, 1);
  EXPECT_EQ(list.stringContent[1], "z");
  alert.setButtonList(State::disabled, 5);
  EXPECT_TRUE(capture.contains("button list - invalid index"));
  // Numbers take the place of the strings: the list leaves string content and its counts start
  // over, one zero for each of the two new rows.
  alert.setButtonList(std::vector<double>{1.5, 2.5});
  EXPECT_FALSE(list.isViewingStringContent);
  EXPECT_EQ(list.counts, (std::vector<std::int64_t>{0, 0}));
}

// Whether the alert still observes transitions serves as the sign that it has not been dismissed.
// Without a completion a tap does not end it, even when dismissOnButtonPressed is true. With a
// number completion the tapped row arrives at once, and the alert ends only if that option is on.
TEST_F(AlertListsTest, RowTapAnswersAtOnceOnlyWithANumberCompletion) {
  for (bool dismisses : {true, false}) {
    QuorinAlert& alert = make(QuorinAlertType::buttonList);
    alert.dismissOnButtonPressed = dismisses;
    alert.pressed(1, State::deselected, State::selected);
    EXPECT_TRUE(alert.isObservingTransitions()) << "no completion type: nothing at all";
    std::optional<std::int64_t> tapped;
    alert.setButtonList([&](std::optional<std::int64_t> row) { tapped = row; });
    alert.pressed(2, State::deselected, State::selected);
    EXPECT_EQ(tapped, 2);
    EXPECT_EQ(alert.isObservingTransitions(), !dismisses);
  }
}

TEST_F(AlertListsTest, PickerColumnsWidthsAndResults) {
  QuorinAlert& alert = make(QuorinAlertType::picker);
  auto& wheel = *alert.view->pickerModule->pickerview;
  alert.setPicker(std::vector<std::vector<std::string>>{{"a", "b"}, {"c", "d", "e"}, {"f"}}, std::nullopt);
  // The alert is built on a zero rectangle, so the wheel needs a width by hand before column
  // widths mean anything. With no widths given, three columns share 300 evenly, 100 each.
  wheel.setFrame({0, 0, 300, 200});
  wheel.reloadAllComponents();
  EXPECT_EQ(alert.widthForComponent(wheel, 0), 100);
  alert.setPicker(std::vector<std::vector<std::string>>{{"a", "b"}, {"c", "d", "e"}, {"f"}},
                  std::vector<double>{0.5, 0.25, 0.25});
  // Given widths are fractions of the wheel: 0.5 of 300 is 150 and 0.25 is 75.
  EXPECT_EQ(alert.widthForComponent(wheel, 0), 150);
  EXPECT_EQ(alert.widthForComponent(wheel, 2), 75);
  EXPECT_EQ(alert.rowHeightForComponent(wheel, 1), 50);
  EXPECT_EQ(alert.titleForRow(wheel, 2, 1), "e");
  // The first column has only rows 0 and 1, so row 2 has no title, though the second column does
  // have one.
  EXPECT_EQ(alert.titleForRow(wheel, 2, 0), std::nullopt);

  LogCapture capture;
  // A selection needs one row for each column. Two values for three columns are logged; the three
  // values below are taken.
  alert.setPicker(std::vector<std::int64_t>{1, 1});
  EXPECT_TRUE(capture.contains("counts dont match for strings"));
  alert.setPicker(std::vector<std::int64_t>{1, 2, 0});
  // Lets queued work finish before the selected rows are read back.
  time.runUntilIdle();
  EXPECT_EQ(alert.getIntArrayResult(), (std::vector<std::int64_t>{1, 2, 0}));

  std::optional<std::vector<std::int64_t>> delivered;
  alert.setPicker([&](std::optional<std::vector<std::int64_t>> rows) { delivered = rows; });
  alert.performDismissActions = true;
  alert.dismissActions();
  EXPECT_EQ(delivered, (std::vector<std::int64_t>{1, 2, 0}));
}

TEST_F(AlertListsTest, PickerRowsReadableInEitherAppearanceWhetherNewOrReused) {
  using platform::graphics::Color;
  using platform::ui::InterfaceStyle;
  struct Case {
    const char* name;
    InterfaceStyle appearance;
    Color ink;
  };
  const std::vector<Case> cases{{"light", InterfaceStyle::light, Color::black()},
                                {"dark", InterfaceStyle::dark, Color::white()}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Set before the alert is made and undone at the end of each pass, so one case does not leak
    // its appearance into the next.
    const platform::ui::ScopedInterfaceStyle appearance(c.appearance);
    QuorinAlert& alert = make(QuorinAlertType::picker);
    auto& wheel = *alert.view->pickerModule->pickerview;
    alert.setPicker(std::vector<std::vector<std::string>>{{"Fire", "Cold"}}, std::nullopt);
    // The caller owns a newly made row view, hence the unique_ptr. The second call returns that
    // same object, so its result stays a bare pointer; a second owner would free it twice.
    const std::unique_ptr<platform::ui::View> fresh(alert.viewForRow(wheel, 0, 0, nullptr));
    auto* reused = alert.viewForRow(wheel, 1, 0, fresh.get());
    ASSERT_EQ(reused, fresh.get()) << "a label handed back is used again";
    const auto& label = dynamic_cast<const platform::ui::Label&>(*reused);
    EXPECT_EQ(label.text(), "Cold");
    EXPECT_EQ(label.textColor(), c.ink);
    EXPECT_EQ(label.backgroundColor(), Color::clear()) << "the row's text stays on the wheel's own colour";
  }
}

// With no columns, dismissal still calls the completion with an empty list, while
// getIntArrayResult gives nullopt and logs. Code that uses both has to expect the two forms.
TEST_F(AlertListsTest, EmptyPickerDeliversAnEmptyListButReadsAsNone) {
  QuorinAlert& alert = make(QuorinAlertType::picker);
  std::optional<std::vector<std::int64_t>> delivered;
  alert.setPicker([&](std::optional<std::vector<std::int64_t>> rows) { delivered = rows; });
  alert.performDismissActions = true;
  alert.dismissActions();
  EXPECT_EQ(delivered, std::vector<std::int64_t>{});
  LogCapture capture;
  EXPECT_EQ(alert.getIntArrayResult(), std::nullopt);
  EXPECT_TRUE(capture.contains("no results/components in picker"));
}

// Each completion has its own counter, so the test catches a plain completion that runs twice as
// well as a number completion that runs at all.
TEST_F(AlertListsTest, PickerAlertWithANumberTypeCallsOnlyThePlainCompletion) {
  QuorinAlert& alert = make(QuorinAlertType::picker);
  int plain = 0;
  int numbers = 0;
  alert.set([&] { ++plain; });
  alert.setCollection([&](auto) { ++numbers; });
  alert.performDismissActions = true;
  alert.dismissActions();
  EXPECT_EQ(plain, 1);
  EXPECT_EQ(numbers, 0);
}

} // namespace
} // namespace quorin_alert
