/*
 * Turns what a user means (a view, a text, a row) into key presses on the real window, and reads
 * the focus back after each press to decide on the next. Every press goes through `key`, which
 * lets the program settle, so the searches judge a screen that has already answered. The searches
 * share no state of their own: they ask `KeyFocus` and `KeyViewLoop` afresh, as a key may change
 * both. `choose` joins the text search, the row search and Return, while the others stop once the
 * focus is in place.
 */
#include "app/evening/keyboard_driving.h"

#include "app/evening/evening_driving.h"
#include "platform/ui/collection_view.h"
#include "platform/ui/key_focus.h"
#include "platform/ui/key_view_loop.h"
#include "platform/ui/table_view.h"
#include "platform/ui/testing/view_finder.h"
#include "platform/ui/text_input_session.h"
#include "platform/ui/window.h"

#include <QWindow>
#include <QtTest/qtestkeyboard.h>

#include <algorithm>
#include <cstddef>
#include <typeinfo>
#include <vector>

namespace velmora::evening {

using platform::ui::KeyFocus;
using platform::ui::View;

namespace {

// Between two keys, as a user's fingers go: long enough for what the key opened to come in.
constexpr double kKeyPace = 0.4;

// Counted anew on each round of the searches, since a Tab may change what the screen offers.
std::size_t stopCount(EveningProgram& program) {
  return platform::ui::KeyViewLoop::stops(program.window()).size();
}

// A stop without text is named by its dynamic type, so a failure message never has an empty entry.
std::string describe(View& stop) {
  const std::string texts = textsOnScreen(stop);
  return texts.empty() ? std::string("a ") + typeid(stop).name() : texts;
}

// Null when no row has the focus, when the list gives no cell for it, or when `list` is neither a
// table nor a grid.
View* focusedRowCell(View& list) {
  const auto row = KeyFocus::focusedRow();
  if (!row) return nullptr;
  if (auto* table = dynamic_cast<platform::ui::TableView*>(&list)) return table->cellForRow(*row);
  if (auto* grid = dynamic_cast<platform::ui::CollectionView*>(&list)) return grid->cellForItem(*row);
  return nullptr;
}

// A null view is no list, so the current focus can be passed without a check.
bool isList(const View* view) {
  return dynamic_cast<const platform::ui::TableView*>(view) != nullptr ||
         dynamic_cast<const platform::ui::CollectionView*>(view) != nullptr;
}

} // namespace

// The pause is virtual time, and as `settle` ends a gesture, each key is timed as one of its own.
void key(EveningProgram& program, int code, Qt::KeyboardModifiers modifiers) {
  QTest::keyClick(program.window().nativeWindow().windowHandle(), static_cast<Qt::Key>(code), modifiers);
  program.settle(kKeyPace);
}

std::string stopsOnScreen(EveningProgram& program) {
  std::string stops;
  for (View* stop : platform::ui::KeyViewLoop::stops(program.window()))
    stops += (stops.empty() ? "" : "; ") + describe(*stop);
  return stops;
}

// The focus is checked before each key, so a target already ringed costs none. With three stops,
// at most four keys are sent: a full round and one to spare.
void tabTo(EveningProgram& program, View& target, const std::string& what, bool forward) {
  for (std::size_t tab = 0; tab <= stopCount(program); ++tab) {
    if (KeyFocus::focused() == &target && KeyFocus::showsRing()) return;
    // Qt reports Shift+Tab as `Key_Backtab` with the Shift modifier still set.
    key(program, forward ? Qt::Key_Tab : Qt::Key_Backtab, forward ? Qt::NoModifier : Qt::ShiftModifier);
  }
  // After the last key, focus on the target is enough, even without the ring.
  if (KeyFocus::focused() == &target) return;
  fail("Tab does not reach " + what + "; it reaches " + stopsOnScreen(program) + "; the ring is on " +
       (KeyFocus::focused() != nullptr ? describe(*KeyFocus::focused()) : std::string("nothing")) +
       (platform::ui::TextInputSession::current() != nullptr ? ", which edits" : ""));
}

void tabToWhatATapReaches(EveningProgram& program, View& view, const std::string& what) {
  // The hit test goes by the views' frames, so pending layout has to be done first.
  program.window().layoutIfNeeded();
  const std::vector<View*> stops = platform::ui::KeyViewLoop::stops(program.window());
  // The deepest view hit is often a label or an image inside a control; climbing its superviews
  // finds the stop that holds it.
  View* hit = program.window().hitTest(view.convertPoint(view.bounds().center(), nullptr));
  while (hit != nullptr && std::ranges::find(stops, hit) == stops.end())
    hit = hit->superview();
  // `fail` throws, which is what keeps the dereference below from meeting null.
  if (hit == nullptr) fail("no control takes a tap on " + what + "; Tab reaches " + stopsOnScreen(program));
  tabTo(program, *hit, what);
}

void tabToText(EveningProgram& program, std::string_view text) {
  const auto shows = [text] {
    View* focused = KeyFocus::focused();
    return focused != nullptr && KeyFocus::showsRing() &&
           platform::ui::input::findVisibleViewWithText(*focused, text) != nullptr;
  };
  for (std::size_t tab = 0; tab <= stopCount(program) && !shows(); ++tab)
    key(program, Qt::Key_Tab);
  if (!shows())
    fail("Tab does not reach \"" + std::string(text) + "\"; it reaches " + stopsOnScreen(program));
}

// The search only goes down from the current row, and sends no key if that row already shows the
// text.
void arrowToRow(EveningProgram& program, std::string_view text) {
  View* list = KeyFocus::focused();
  if (list == nullptr) fail("the ring is on no list");
  const auto onRow = [list, text] {
    View* cell = focusedRowCell(*list);
    return cell != nullptr && platform::ui::input::findVisibleViewWithText(*cell, text) != nullptr;
  };
  // A Down that leaves the focused row unchanged marks the end of the list. Empty at first, so a
  // first Down that focuses no row fails at once, while one pressed on the last row takes a second
  // Down to notice.
  std::optional<platform::ui::IndexPath> last;
  while (!onRow()) {
    key(program, Qt::Key_Down);
    if (KeyFocus::focusedRow() == last)
      fail("Down reaches no row \"" + std::string(text) + "\" in " + describe(*list));
    last = KeyFocus::focusedRow();
  }
}

// The text may be found inside a list as a whole; the ring is then on the list, and its row still
// has to be reached before Return.
void choose(EveningProgram& program, std::string_view text) {
  const std::vector<View*> stops = platform::ui::KeyViewLoop::stops(program.window());
  const bool shown = std::ranges::any_of(stops, [text](View* stop) {
    return platform::ui::input::findVisibleViewWithText(*stop, text) != nullptr;
  });
  if (shown) {
    tabToText(program, text);
  } else {
    // A row scrolled out of view: its list, then Down until the row comes.
    const auto list = std::ranges::find_if(stops, isList);
    if (list == stops.end())
      fail("no control shows \"" + std::string(text) + "\"; Tab reaches " + stopsOnScreen(program));
    tabTo(program, **list, "the list");
  }
  if (isList(KeyFocus::focused())) arrowToRow(program, text);
  key(program, Qt::Key_Return);
}

} // namespace velmora::evening
