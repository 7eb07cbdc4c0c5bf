/*
 * Turns a user's actions into touches and keys on the program's window, and lets time pass after
 * each so that the next step meets a settled screen. Most taps go the same way: shown finds the
 * view by its text, tapView touches it and settles. Whatever is missing ends in fail, which
 * throws, so callers can use the returned references without checking. Work that outlasts a settle
 * has its own waits: virtual time in turns for taps that start it, real time in waitWhile for work
 * on threads.
 */
#include "app/evening/evening_driving.h"

#include "alert/quorin_alert.h"
#include "alert/quorin_alert_content_views.h"
#include "app/driving/program_driving.h"
#include "app/shell/main_table_vc.h"
#include "platform/ui/bar_button_item.h"
#include "platform/ui/navigation_bar.h"
#include "platform/ui/search_bar.h"
#include "platform/ui/testing/touch_helpers.h"
#include "platform/ui/testing/typing.h"
#include "platform/ui/text_field.h"
#include "platform/ui/window.h"

#include <chrono>
#include <functional>
#include <thread>

namespace velmora::evening {

using platform::ui::IndexPath;
using platform::ui::View;
using quorin_alert::QuorinAlert;
using quorin_alert::QuorinAlertButton;

// Being noreturn, it lets callers dereference a pointer right after the null check, and lets
// alertShowing end without a return.
[[noreturn]] void fail(const std::string& what) {
  throw EveningStepFailure(what);
}

// The texts on screen, for a failure to say what the user saw instead.
std::string textsOnScreen(View& root) {
  std::string texts;
  std::function<void(View&)> collect = [&collect, &texts](View& view) {
    // Leaves out the whole subtree: what lies inside a hidden or fully transparent view is not
    // visible either.
    if (view.isHidden() || view.alpha() <= 0) return;
    // The length is checked before adding, so the last text may carry the list past 2000: at 1990
    // one more text of 50 is still added whole, and later ones are dropped.
    if (const auto text = platform::ui::input::textOf(view); text && !text->empty() && texts.size() < 2000)
      texts += (texts.empty() ? "\"" : ", \"") + *text + "\"";
    for (View* subview : view.subviews())
      collect(*subview);
  };
  collect(root);
  return texts;
}

View& shown(EveningProgram& program, std::string_view text) {
  // Pending layout is finished first, so the search sees the views where they will be drawn.
  program.window().layoutIfNeeded();
  View* view = platform::ui::input::findVisibleViewWithText(program.window(), text);
  if (view == nullptr)
    fail("\"" + std::string(text) + "\" is not on screen; it shows " + textsOnScreen(program.window()));
  return *view;
}

void expectShown(EveningProgram& program, std::string_view text) {
  (void)shown(program, text);
}

// A finger on the view's centre: the window gives the touch to whatever lies on top there.
void tapView(EveningProgram& program, View& view) {
  // The touch goes to a position, so a frame that is still out of date would send it to the wrong
  // place.
  program.window().layoutIfNeeded();
  platform::ui::input::tap(view);
  program.settle();
}

void tapText(EveningProgram& program, std::string_view text) {
  tapView(program, shown(program, text));
}

void typeText(EveningProgram& program, std::string_view text) {
  if (!platform::ui::input::type(text))
    fail("nothing has the keyboard focus to type \"" + std::string(text) + "\"");
  program.settle(0.1);
}

void pressKey(EveningProgram& program, QKeySequence::StandardKey key) {
  if (!platform::ui::input::press(key)) fail("nothing has the keyboard focus for a key combination");
  program.settle(0.1);
}

platform::ui::NavigationController& navigation(EveningProgram& program) {
  auto* navigation = program.home().navigationController();
  if (navigation == nullptr) fail("the home screen is in no navigation");
  return *navigation;
}

// The alert that shows `text`.
QuorinAlert& alertShowing(EveningProgram& program, std::string_view text) {
  // Climbs from the text's own view towards the window and stops at the innermost alert around it.
  for (View* view = &shown(program, text); view != nullptr; view = view->superview())
    if (auto* alert = dynamic_cast<QuorinAlert*>(view)) return *alert;
  fail("\"" + std::string(text) + "\" is in no alert");
}

void pressAlertButton(EveningProgram& program, QuorinAlert& alert, QuorinAlertButton button) {
  tapView(program, alert.view->buttons->button(button));
}

void tapBarItem(EveningProgram& program, const std::shared_ptr<platform::ui::BarButtonItem>& item,
                const char* what) {
  // An absent item and an item the bar does not show both give null, and so the same failure.
  View* view = item ? navigation(program).navigationBar().viewForItem(*item) : nullptr;
  if (view == nullptr) fail(std::string("the bar shows no ") + what);
  tapView(program, *view);
}

namespace {

// Scrolls the row into view, as a finger would.
platform::ui::TableViewCell& rowOnScreen(EveningProgram& program, platform::ui::TableView& table,
                                         IndexPath path) {
  // Scrolls without animation, then lays out, so that the row's cell exists when it is asked for
  // on the next lines.
  table.scrollToRow(path, platform::ui::TableView::ScrollPosition::middle, false);
  program.window().layoutIfNeeded();
  platform::ui::TableViewCell* cell = table.cellForRow(path);
  if (cell == nullptr) fail("row " + std::to_string(path.row) + " is not on screen");
  return *cell;
}

} // namespace

void tapRow(EveningProgram& program, platform::ui::TableView& table, IndexPath path) {
  tapView(program, rowOnScreen(program, table, path));
}

void tapViewStartingWork(EveningProgram& program, View& view, double seconds) {
  program.window().layoutIfNeeded();
  // Does not go through tapView, whose settle would let time pass before the turn-by-turn wait
  // begins.
  platform::ui::input::tap(view);
  program.waitTurnByTurn(seconds);
}

void tapRowStartingWork(EveningProgram& program, platform::ui::TableView& table, IndexPath path,
                        double seconds) {
  tapViewStartingWork(program, rowOnScreen(program, table, path), seconds);
}

void tapSearchField(EveningProgram& program, platform::ui::SearchBar& bar, std::string_view text) {
  tapView(program, *bar.searchTextField());
  typeText(program, text);
  program.settle();
}

void clearSearchField(EveningProgram& program, platform::ui::SearchBar& bar) {
  tapView(program, *bar.searchTextField());
  // Deletes one step at a time and reads the text again after each. The failure also ends the loop
  // when no field takes the key, which would otherwise never empty the text.
  while (!bar.text().empty())
    if (!platform::ui::input::deleteBackward()) fail("the search field takes no keys");
  program.settle();
}

// Back to the home screen with nothing over it, as the back buttons would take the user.
void backHome(EveningProgram& program) {
  // Alerts go first, while the screens beneath them are still in the navigation; the pop then
  // needs no animation time of its own.
  closeAlerts(program.window(), program.clock());
  navigation(program).popToRootViewController(false);
  program.settle();
}

void waitWhile(EveningProgram& program, const std::function<bool()>& busy, const char* stillBusy) {
  // Measured on the real clock, because a thread's work does not follow the program's virtual
  // time. The limit is looked at once per round, so a single long turn can overrun it.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
  while (busy()) {
    if (std::chrono::steady_clock::now() > deadline) fail(stillBusy);
    if (!program.clock().runUntilIdle()) fail("a task on the main queue keeps queueing itself");
    // Gives the working thread time between turns; at 5 ms a round, the two minutes allow at most
    // about 24,000 rounds.
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
}

} // namespace velmora::evening
