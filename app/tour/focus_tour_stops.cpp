/*
 * Drives the keyboard focus with real key events and reports whether it landed where the stop
 * needs it. Every press goes through one helper that also advances the virtual clock, so what a
 * key sets off can finish before the focus is read. The focus is global state in KeyFocus, so a
 * stop starts from wherever the last one left it.
 */
#include "app/tour/focus_tour_stops.h"

#include "platform/ui/key_focus.h"
#include "platform/ui/key_view_loop.h"
#include "platform/ui/table_view.h"
#include "platform/ui/testing/virtual_time.h"
#include "platform/ui/window.h"

#include <QWindow>
#include <QtTest/qtestkeyboard.h>

namespace velmora {

namespace {

using platform::ui::KeyFocus;
using platform::ui::Window;
using platform::ui::input::VirtualTime;

// The moment a key is given to take effect (a modal it opens comes in meanwhile).
constexpr double kKeyMoment = 0.5;

void pressKey(Window& window, VirtualTime& clock, Qt::Key key) {
  QTest::keyClick(window.nativeWindow().windowHandle(), key);
  clock.advance(kKeyMoment);
}

bool focusIsOnAList() {
  return dynamic_cast<platform::ui::TableView*>(KeyFocus::focused()) != nullptr;
}

bool focusIsOnAText() {
  return KeyFocus::focused() != nullptr && platform::ui::KeyViewLoop::canTakeEditing(*KeyFocus::focused());
}

// Tab until `reached`; false when a whole round of the stops does not get there.
bool tabUntil(Window& window, VirtualTime& clock, bool (*reached)()) {
  // Counted once, before the first press, to bound the loop: with five stops at most five Tabs are
  // sent, taking 2.5 seconds of virtual time. With no stops no key is sent and the answer is
  // false.
  const std::size_t round = platform::ui::KeyViewLoop::stops(window).size();
  for (std::size_t tab = 0; tab < round; ++tab) {
    pressKey(window, clock, Qt::Key_Tab);
    if (reached()) return true;
  }
  return false;
}

} // namespace

bool focusFirstControl(Window& window, VirtualTime& clock) {
  pressKey(window, clock, Qt::Key_Tab);
  return KeyFocus::showsRing();
}

bool focusListRow(Window& window, VirtualTime& clock) {
  if (!tabUntil(window, clock, focusIsOnAList)) return false;
  pressKey(window, clock, Qt::Key_Down);
  pressKey(window, clock, Qt::Key_Down);
  return KeyFocus::showsRing() && KeyFocus::focusedRow().has_value();
}

bool focusIntoAlert(Window& window, VirtualTime& clock) {
  pressKey(window, clock, Qt::Key_Tab);
  // Remembered before Space, because a ring alone proves nothing: if no alert opens, the focus
  // stays on this view and the comparison fails.
  platform::ui::View* opener = KeyFocus::focused();
  pressKey(window, clock, Qt::Key_Space);
  return KeyFocus::showsRing() && KeyFocus::focused() != opener;
}

bool focusFormField(Window& window, VirtualTime& clock) {
  return tabUntil(window, clock, focusIsOnAText) && KeyFocus::showsRing();
}

} // namespace velmora
