#pragma once

// Typing for tests: key presses for the widget that has the keyboard focus, delivered as the
// desktop's keyboard delivers them: into its top-level window through Qt's own pipeline (shortcuts
// first), each character as its key (a letter's key is its upper case, shifted for a capital). The
// focus is the application's, or, while no window is active (as on the offscreen platform), the
// focused widget of the first visible window that has one. A widget outside any shown window gets
// the keys directly.

#include <string_view>

#include <QKeySequence>

class QWidget;

namespace platform::ui::input {

/// The widget typing goes to; null when none has the focus.
QWidget* focusedWidget();
class VirtualTime;

/// Types `text` one character at a time ("\n" presses Return); false when nothing has the focus.
bool type(std::string_view text);
/// The same at a user's pace: `keyInterval` seconds of `time` pass between two keys.
bool type(std::string_view text, VirtualTime& time, double keyInterval);
/// Presses Return, then Backspace, in the focused widget; false when nothing has the focus.
bool pressReturn();
bool deleteBackward();
/// Presses the desktop's first key combination for `key` (Ctrl+Z for undo); false when nothing has
/// the focus or the desktop has none.
bool press(QKeySequence::StandardKey key);

} // namespace platform::ui::input
