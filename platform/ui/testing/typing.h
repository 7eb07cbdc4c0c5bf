#pragma once

// Typing for tests: key presses sent to the widget that has the keyboard focus, as the desktop's
// keyboard would send them. The focus is the application's, or, while no window is active (as on
// the offscreen platform), the focused widget of the first visible window that has one.

#include <string_view>

#include <QKeySequence>

class QWidget;

namespace platform::ui::input {

/// The widget typing goes to; null when none has the focus.
QWidget* focusedWidget();
/// Types `text` one character at a time ("\n" presses Return); false when nothing has the focus.
bool type(std::string_view text);
/// Presses Return, then Backspace, in the focused widget; false when nothing has the focus.
bool pressReturn();
bool deleteBackward();
/// Presses the desktop's first key combination for `key` (Ctrl+Z for undo); false when nothing has
/// the focus or the desktop has none.
bool press(QKeySequence::StandardKey key);

} // namespace platform::ui::input
