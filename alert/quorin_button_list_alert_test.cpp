/*
 * Runs list alerts from showing to closing, inside a key window on a simulated tablet unless a
 * test hosts another device. The fixture's makers build and show an alert whose completion writes
 * into `answer`; the tests then tap rows, press buttons or touch the backdrop, and compare the
 * answer and the alert's lifetime. Time is virtual and the helpers move it themselves, so queued
 * work has run by the time a test checks. Alerts are held through QPointer, which turns null on
 * destruction and so shows that an alert has really gone.
 */
#include "alert/quorin_button_list_alert.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QPointer>
#include <gtest/gtest.h>

#include "alert/quorin_alert_button_cell.h"
#include "platform/foundation/log.h"
#include "platform/foundation/user_defaults.h"
#include "platform/ui/device.h"
#include "platform/ui/testing/touch_helpers.h"
#include "platform/ui/testing/view_finder.h"
#include "platform/ui/testing/virtual_time.h"
#include "platform/ui/view_controller.h"
#include "platform/ui/window.h"

namespace quorin_alert {
namespace {

using platform::graphics::Color;
using platform::graphics::Rect;
using platform::ui::Device;
using State = QuorinAlertButtonCellState;
using Strings = std::vector<std::string>;
using Counts = std::vector<std::int64_t>;

// What a completion received; none while it was never called.
struct Answer {
  // Optional, to tell an answer with an empty list, as when Done is pressed with nothing chosen,
  // from no answer at all.
  std::optional<Strings> texts;
  std::optional<Counts> points;
  // Counted rather than flagged, so that a second answer during the exit would show.
  int calls = 0;
};

// A key window with a root controller on the device's screen, so that alerts find their host.
class ButtonListAlertTest : public ::testing::Test {
protected:
  ButtonListAlertTest() { host(Device::tablet()); }
  // Drains queued work and running exits while the members still exist, since the completions
  // write into this fixture through `this`.
  ~ButtonListAlertTest() override {
    time.runUntilIdle();
    time.advance(1);
  }

  void host(const Device& device) {
    // The old window goes first, so none of the earlier screen size is left when the device
    // changes.
    window.reset();
    scopedDevice = std::make_unique<platform::ui::ScopedDevice>(device);
    window = std::make_unique<platform::ui::Window>(device.screenBounds().size);
    controller = std::make_shared<platform::ui::ViewController>();
    window->setRootViewController(controller);
    window->makeKeyAndVisible();
    controller->view()->setFrame(Rect({0, 0}, device.screenBounds().size));
  }

  QPointer<QuorinButtonListAlert> pick(std::int64_t count, Strings from,
                                       std::optional<Strings> previous = {}) {
    auto* alert =
        new QuorinButtonListAlert("Choose", "Entries", QuorinButtonListAlert::Pick{count}, std::move(from),
                                  std::move(previous), std::nullopt, [this](const Strings& texts) {
                                    answer.texts = texts;
                                    ++answer.calls;
                                  });
    return show(alert);
  }

  QPointer<QuorinButtonListAlert> distribute(std::int64_t points, Strings to,
                                             std::optional<QuorinButtonListAlert::Previous> previous = {}) {
    auto* alert = new QuorinButtonListAlert("Spread", "Points", QuorinButtonListAlert::Distribute{points},
                                            std::move(to), std::move(previous), std::nullopt,
                                            [this](const Strings& texts, const Counts& counts) {
                                              answer.texts = texts;
                                              answer.points = counts;
                                              ++answer.calls;
                                            });
    return show(alert);
  }

  // The alert is created with a plain `new` and belongs to its host once shown. Callers get only a
  // QPointer and must not delete it.
  QPointer<QuorinButtonListAlert> show(QuorinButtonListAlert* alert) {
    alert->show();
    time.advance(0.5);
    return alert;
  }

  // Valid only for an alert of the button list kind, since the module is dereferenced unchecked.
  static QuorinAlertButtonListView& list(QuorinAlert& alert) { return *alert.view->buttonListModule; }

  // Hands the press straight to the button view without a simulated touch, then runs the queue,
  // because the alert's handlers do their work through later().
  void press(QuorinAlert& alert, QuorinAlertButton button) {
    alert.view->buttons->buttonPressed(alert.view->buttons->button(button));
    time.runUntilIdle();
  }

  void tapRow(QuorinAlert& alert, std::int64_t row) {
    list(alert).tapRow(row);
    time.runUntilIdle();
  }

  /// Whether the alert is gone once its exit has run.
  bool closes(const QPointer<QuorinButtonListAlert>& alert) {
    // Time passes before the check, so a false result means that the alert outlasted an exit, not
    // that it was still on its way out.
    time.advance(0.5);
    time.runUntilIdle();
    return alert.isNull();
  }

  bool showsValidation(std::int64_t required) {
    // Searched from the root view, since the message is a separate alert over the one being
    // tested. Title and number must both be found.
    auto& root = *controller->view();
    return platform::ui::input::findViewWithText(root, "Invalid") != nullptr &&
           platform::ui::input::findViewWithText(root, "Please make the appropriate amount of selections (" +
                                                           std::to_string(required) + ").") != nullptr;
  }

  // Members are destroyed from the last to the first, so the window goes while the device, the
  // clock and the defaults are still in place.
  platform::foundation::ScopedUserDefaults defaults;
  platform::ui::input::VirtualTime time;
  std::unique_ptr<platform::ui::ScopedDevice> scopedDevice;
  std::unique_ptr<platform::ui::Window> window;
  std::shared_ptr<platform::ui::ViewController> controller;
  Answer answer;
};

TEST_F(ButtonListAlertTest, PickOneStartsWithNothingChosenAndATapAnswersAndCloses) {
  auto alert = pick(1, {"melee", "ranged", "spell"});
  EXPECT_EQ(list(*alert).states, (std::vector<State>(3, State::deselected)));
  EXPECT_EQ(alert->view->buttons->button(QuorinAlertButton::singleText).title(), "Cancel");
  auto* cell = dynamic_cast<QuorinAlertButtonCell*>(list(*alert).list->cellForRow({0, 2}));
  ASSERT_NE(cell, nullptr);
  // A simulated touch on the cell's own button covers the way from the cell to the list; the other
  // tests call the list's tapRow directly.
  platform::ui::input::tap(*cell->button);
  time.runUntilIdle();
  EXPECT_EQ(answer.texts, (Strings{"spell"}));
  EXPECT_EQ(answer.calls, 1);
  EXPECT_TRUE(closes(alert));
  // Checked again after closing, because this alert runs its dismiss actions on leaving and must
  // not answer a second time.
  EXPECT_EQ(answer.calls, 1);
}

TEST_F(ButtonListAlertTest, PickOneDismissedFromTheBackdropReportsNoChoice) {
  auto alert = pick(1, {"melee", "ranged", "spell"});
  // No row starts chosen here, so the dismiss actions have no index to report.
  alert->didTappedOnBackgroundView();
  EXPECT_TRUE(closes(alert));
  EXPECT_EQ(answer.calls, 0);
}

TEST_F(ButtonListAlertTest, PickOneWithAPreviousEntry) {
  auto alert = pick(1, {"melee", "ranged", "spell"}, Strings{"ranged"});
  EXPECT_EQ(list(*alert).states, (std::vector{State::deselected, State::selected, State::deselected}));
  // Choosing another row replaces the earlier choice; the answer holds "melee" alone.
  tapRow(*alert, 0);
  EXPECT_EQ(answer.texts, (Strings{"melee"}));
  EXPECT_TRUE(closes(alert));

  // Left from the backdrop, the earlier choice stands as the answer.
  answer = {};
  alert = pick(1, {"melee", "ranged", "spell"}, Strings{"ranged"});
  // Unlike Cancel, the backdrop runs the dismiss actions, so the row marked at the start is
  // reported.
  alert->didTappedOnBackgroundView();
  time.runUntilIdle();
  EXPECT_EQ(answer.texts, (Strings{"ranged"}));
}

TEST_F(ButtonListAlertTest, CancelClosesWithoutAnAnswerInEveryMode) {
  // Holds a function rather than an alert, so each alert is made only after the one before has
  // closed and the answer has been reset.
  struct Case {
    std::string name;
    std::function<QPointer<QuorinButtonListAlert>()> make;
    QuorinAlertButton cancel;
  };
  // Every case starts with a complete choice: one row, two of two, or the single point spent. A
  // missing answer is therefore due to Cancel and not to an empty selection. Picking any number is
  // left out, as its only button is Done.
  const std::vector<Case> cases{
      {"pick one",
       [this] {
         return pick(1, {"a", "b"}, Strings{"a"});
       },
       QuorinAlertButton::singleText},
      {"pick exactly",
       [this] {
         return pick(2, {"a", "b"}, Strings{"a", "b"});
       },
       QuorinAlertButton::doubleTextLeft},
      {"distribute",
       [this] {
         return distribute(1, {"a", "b"}, {{{"a"}, {1}}});
       },
       QuorinAlertButton::doubleTextLeft},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    answer = {};
    auto alert = c.make();
    press(*alert, c.cancel);
    EXPECT_TRUE(closes(alert));
    EXPECT_EQ(answer.calls, 0);
  }
}

TEST_F(ButtonListAlertTest, PickExactlyChecksTheNumberBeforeAnswering) {
  auto alert = pick(2, {"a", "b", "c"});
  EXPECT_EQ(alert->view->buttons->button(QuorinAlertButton::doubleTextLeft).title(), "Cancel");
  EXPECT_EQ(alert->view->buttons->button(QuorinAlertButton::doubleTextRight).title(), "Done");
  // One row chosen where two are required: 1 differs from 2, so Done shows the message and leaves
  // the alert open.
  tapRow(*alert, 2);
  press(*alert, QuorinAlertButton::doubleTextRight);
  EXPECT_TRUE(showsValidation(2));
  EXPECT_FALSE(closes(alert));
  EXPECT_EQ(answer.calls, 0);

  // Row 2 is still chosen from before, so this tap makes two. The answer is {a, c} although c was
  // tapped first, because answers follow row order.
  tapRow(*alert, 0);
  press(*alert, QuorinAlertButton::doubleTextRight);
  EXPECT_EQ(answer.texts, (Strings{"a", "c"}));
  EXPECT_TRUE(closes(alert));
}

TEST_F(ButtonListAlertTest, PickExactlyCountsEarlierChoices) {
  // The earlier names come as c, b but are counted by row, giving {0, 1, 1}. Two are then already
  // chosen, so Done is accepted without a further tap.
  auto alert = pick(2, {"a", "b", "c"}, Strings{"c", "b"});
  EXPECT_EQ(list(*alert).counts, (Counts{0, 1, 1}));
  // The limit is reached: a third row is refused.
  tapRow(*alert, 0);
  EXPECT_EQ(list(*alert).states, (std::vector{State::deselected, State::selected, State::selected}));
  press(*alert, QuorinAlertButton::doubleTextRight);
  EXPECT_EQ(answer.texts, (Strings{"b", "c"}));
  EXPECT_TRUE(closes(alert));
}

TEST_F(ButtonListAlertTest, PickAnyNumberAnswersOnDoneWithWhatIsChosen) {
  // No taps must still bring an answer, an empty one; taps on 3 and then 0 come back in row order;
  // and four taps show that no limit applies.
  const std::vector<std::pair<std::vector<std::int64_t>, Strings>> cases{
      {{}, {}},
      {{3, 0}, {"a", "d"}},
      {{0, 1, 2, 3}, {"a", "b", "c", "d"}},
  };
  for (const auto& [taps, expected] : cases) {
    answer = {};
    auto alert = pick(0, {"a", "b", "c", "d"});
    EXPECT_EQ(alert->view->buttons->button(QuorinAlertButton::singleText).title(), "Done");
    for (const auto row : taps)
      tapRow(*alert, row);
    press(*alert, QuorinAlertButton::singleText);
    EXPECT_EQ(answer.texts, expected);
    EXPECT_TRUE(closes(alert));
  }
}

TEST_F(ButtonListAlertTest, DistributeAnswersTextsAndPointsOnlyWhenAllAreSpent) {
  auto alert = distribute(3, {"str", "dex"});
  // One of three points is spent, so the sum of 1 is refused.
  tapRow(*alert, 0);
  press(*alert, QuorinAlertButton::doubleTextRight);
  EXPECT_TRUE(showsValidation(3));
  EXPECT_EQ(answer.calls, 0);
  // Two more taps on the same row bring its count to 3. "dex" has no points and is missing from
  // both lists of the answer.
  tapRow(*alert, 0);
  tapRow(*alert, 0);
  press(*alert, QuorinAlertButton::doubleTextRight);
  EXPECT_EQ(answer.texts, (Strings{"str"}));
  EXPECT_EQ(answer.points, (Counts{3}));
  EXPECT_TRUE(closes(alert));
}

TEST_F(ButtonListAlertTest, DistributeStartsFromEarlierPoints) {
  // Points are matched by text, so b gets 1 and a gets 2. They already add up to 3, which is why
  // Done answers without a tap.
  auto alert = distribute(3, {"a", "b", "c"}, {{{"b", "a"}, {1, 2}}});
  EXPECT_EQ(list(*alert).states, (std::vector{State::selected, State::selected, State::deselected}));
  EXPECT_EQ(list(*alert).counts, (Counts{2, 1, 0}));
  auto* cell = dynamic_cast<QuorinAlertButtonCell*>(list(*alert).list->cellForRow({0, 0}));
  ASSERT_NE(cell, nullptr);
  EXPECT_FALSE(cell->multiplier->isHidden());
  EXPECT_EQ(cell->multiplier->text(), "2X");
  press(*alert, QuorinAlertButton::doubleTextRight);
  EXPECT_EQ(answer.texts, (Strings{"a", "b"}));
  EXPECT_EQ(answer.points, (Counts{2, 1}));
}

TEST_F(ButtonListAlertTest, DistributeIgnoresEarlierTextsWithoutPoints) {
  // Two earlier texts but only one integer: "a" gets 2, while "b", at position 1 in a list of one,
  // is left unchosen.
  auto alert = distribute(2, {"a", "b"}, {{{"a", "b"}, {2}}});
  EXPECT_EQ(list(*alert).states, (std::vector{State::selected, State::deselected}));
  EXPECT_EQ(list(*alert).counts, (Counts{2, 0}));
}

TEST_F(ButtonListAlertTest, DistributingNothingClosesWithoutAnAnswer) {
  auto alert = distribute(0, {"a", "b"});
  // Nothing is spent and nothing is required; Done takes the early way out and never reaches the
  // completion.
  press(*alert, QuorinAlertButton::doubleTextRight);
  EXPECT_TRUE(closes(alert));
  EXPECT_EQ(answer.calls, 0);
}

TEST_F(ButtonListAlertTest, RowsTakeTheGivenColourOrTheAlertOrange) {
  const Color green = Color::fromRgb255(20, 160, 60);
  // Never shown, so no host takes ownership and the test deletes it itself.
  auto* coloured = new QuorinButtonListAlert("T", "C", QuorinButtonListAlert::Pick{0}, {"a", "b"},
                                             std::nullopt, green, [](const Strings&) {});
  EXPECT_EQ(list(*coloured).activeColors, (std::vector<Color>(2, green)));
  delete coloured;
  auto plain = pick(0, {"a", "b", "c"});
  EXPECT_EQ(list(*plain).activeColors, (std::vector<Color>(3, Color::fromRgb255(241, 90, 37))));
}

TEST_F(ButtonListAlertTest, FourOrMoreEntriesTakeThePaddedBodyOnPhoneAndTablet) {
  for (const auto& device : {Device::phone(), Device::tablet()}) {
    SCOPED_TRACE(device.model());
    host(device);
    const Strings four{"a", "b", "c", "d"};
    // Three and four rows lie on either side of the limit at which the body changes shape.
    for (std::size_t rows : {3U, 4U}) {
      auto alert = pick(0, Strings(four.begin(), four.begin() + static_cast<std::ptrdiff_t>(rows)));
      const auto shape = rows > 3 ? QuorinAlertShape::padded : QuorinAlertShape::square;
      EXPECT_EQ(alert->view->shape, shape) << rows;
      EXPECT_EQ(alert->view->frame().size, size(shape, device.screenBounds().size)) << rows;
      // Rows are 50 points high and as wide as the list.
      auto& rowsList = *list(*alert).list;
      // The second row starts at 50 because exactly one row lies above it.
      EXPECT_EQ(rowsList.rectForRow({0, 1}), Rect(0, 50, rowsList.bounds().size.width, 50));
      alert->dismiss();
      // Lets the exit run before the next alert is shown on the same screen.
      time.advance(0.5);
    }
  }
}

} // namespace
} // namespace quorin_alert
