#pragma once

// The order in which Tab moves editing between the text inputs of the screen on top of one window
// (the last presented one, else the whole window): reading order by
// window coordinates (top to bottom, then left to right; tree order breaks ties), wrapping around.
// Hidden inputs (or inputs inside a hidden view), disabled text fields and read-only text views
// are left out. Editing moves through the inputs' own `becomeFirstResponder`, so the delegates of
// both inputs are asked and told as for a tap.

#include "platform/ui/view.h"

namespace platform::ui {

class KeyViewLoop {
public:
  /// The input after `from` (before it when `forward` is false) in `from`'s window; null when
  /// there is no other.
  static View* next(View& from, bool forward);
  /// Moves editing from `from` to the next input; false when there is none or a delegate refused,
  /// and then editing stays where it was.
  static bool moveEditing(View& from, bool forward);
};

} // namespace platform::ui
