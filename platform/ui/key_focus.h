#pragma once

// The keyboard's focus on the controls of a window, for a desktop user without the mouse: Tab and
// Shift+Tab move it through the stops of what is on top (KeyViewLoop), Space and Return press the
// focused control as a tap does, through the window's touch path; the arrows move the selection in
// a list, a grid, a picker's wheels (Left and Right go from wheel to wheel), a segmented control, a
// slider and a page control; Page Up, Page Down, Home and End scroll a list; Ctrl+F edits the
// screen's search field; Space and Return on a wheel confirm the modal it turns in. A ring in the
// control's tint marks the focus once a key moved it, until the pointer presses; it goes along
// with its control whenever that moves (a page turned, a layout), and a scroll view shows the control it
// holds once the focus is on it. A modal that a key opens takes the focus to its first stop and,
// once it leaves, gives it back to the control that opened it. A screen pushed (or presented full
// screen) while the ring shows takes the focus to its first control, and the screen it was pushed
// from (or presented over), shown again, gives it back to the row or button that had it. Keys go to
// a text input first while one edits: Return and Tab keep their meaning there; an input that begins
// editing while the keys lead takes the focus and the ring, so that typing goes where the ring is.

#include <optional>

#include "platform/ui/forward.h"
#include "platform/ui/index_path.h"

namespace platform::ui {

class KeyFocus {
public:
  /// Reads the application's keys and presses from now on; once is enough.
  static void watch();
  /// The stop the focus is on; null when none.
  static View* focused();
  /// The row or item of a focused list or grid that the arrows moved to; none before they did.
  static std::optional<IndexPath> focusedRow();
  /// Whether the ring shows.
  static bool showsRing();
  /// Puts the focus on `stop`, its ring around it.
  static void focus(View& stop);
  /// Told by a navigation or a full-screen presentation once it has shown `shown` in place of `gone`
  /// (either may be null): `forward` when `shown` was pushed (presented) over `gone`, else `gone`
  /// was popped (dismissed).
  static void screenShown(View* gone, View* shown, bool forward);
  /// Told by a text input that has begun editing.
  static void editingBegan(View& input);
};

} // namespace platform::ui
