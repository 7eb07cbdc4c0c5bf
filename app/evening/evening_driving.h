#pragma once

// How the scenarios drive the real program as a user would: taps on the views found by their text
// or class, typing into the focused field, key combinations, rows scrolled into view and tapped,
// alerts' buttons pressed, and the way back to the home screen. Each throws `EveningStepFailure`
// naming what was not on screen, with the texts the screen shows instead.

#include "alert/quorin_alert.h"
#include "app/evening/first_evening.h"
#include "platform/ui/navigation_controller.h"
#include "platform/ui/table_view.h"
#include "platform/ui/testing/view_finder.h"
#include "platform/ui/view.h"
#include "platform/ui/window.h"

#include <QKeySequence>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform::ui {
class BarButtonItem;
class SearchBar;
} // namespace platform::ui

namespace velmora::evening {

[[noreturn]] void fail(const std::string& what);

/// The texts on screen, for a failure to say what the user saw instead.
std::string textsOnScreen(platform::ui::View& root);

/// The visible view showing `text`.
platform::ui::View& shown(EveningProgram& program, std::string_view text);
void expectShown(EveningProgram& program, std::string_view text);

/// A finger on the view's centre: the window gives the touch to whatever lies on top there.
void tapView(EveningProgram& program, platform::ui::View& view);
void tapText(EveningProgram& program, std::string_view text);
void typeText(EveningProgram& program, std::string_view text);
void pressKey(EveningProgram& program, QKeySequence::StandardKey key);

platform::ui::NavigationController& navigation(EveningProgram& program);

/// The alert that shows `text`.
quorin_alert::QuorinAlert& alertShowing(EveningProgram& program, std::string_view text);
void pressAlertButton(EveningProgram& program, quorin_alert::QuorinAlert& alert,
                      quorin_alert::QuorinAlertButton button);
void tapBarItem(EveningProgram& program, const std::shared_ptr<platform::ui::BarButtonItem>& item,
                const char* what);
/// Scrolls the row into view, as a finger would, and taps it.
void tapRow(EveningProgram& program, platform::ui::TableView& table, platform::ui::IndexPath path);
/// Taps the view, or the row as `tapRow` does, when the tap starts long work that shows a loader:
/// lets `seconds` pass turn by turn (EveningProgram::waitTurnByTurn).
void tapViewStartingWork(EveningProgram& program, platform::ui::View& view, double seconds);
void tapRowStartingWork(EveningProgram& program, platform::ui::TableView& table, platform::ui::IndexPath path,
                        double seconds);
void tapSearchField(EveningProgram& program, platform::ui::SearchBar& bar, std::string_view text);
void clearSearchField(EveningProgram& program, platform::ui::SearchBar& bar);
/// Back to the home screen with nothing over it, as the back buttons would take the user.
void backHome(EveningProgram& program);
/// Work on a thread (a file read or written) ends on a later turn of the main queue: the queue turns,
/// as the window's would, until `busy` is over; fails with `stillBusy` after two minutes.
void waitWhile(EveningProgram& program, const std::function<bool()>& busy, const char* stillBusy);

/// The controller on top of the navigation, as a `T`.
template <class T>
T& top(EveningProgram& program, const char* what) {
  auto* screen = dynamic_cast<T*>(navigation(program).topViewController());
  if (screen == nullptr)
    fail(std::string(what) + " is not the screen on top; the screen shows " +
         textsOnScreen(program.window()));
  return *screen;
}

/// Every view of class `T` under `root`, depth first.
template <class T>
void collect(platform::ui::View& root, std::vector<T*>& found) {
  for (platform::ui::View* view : root.subviews()) {
    if (auto* typed = dynamic_cast<T*>(view)) found.push_back(typed);
    collect(*view, found);
  }
}

/// The last shown view of class `T` in the window (alerts stack in showing order).
template <class T>
T& lastShown(EveningProgram& program, const char* what) {
  program.window().layoutIfNeeded();
  std::vector<T*> views;
  collect(program.window(), views);
  T* found = nullptr;
  for (T* view : views)
    if (platform::ui::input::isOnScreen(*view)) found = view;
  if (found == nullptr)
    fail(std::string(what) + " is not shown; the screen shows " + textsOnScreen(program.window()));
  return *found;
}

} // namespace velmora::evening
