#pragma once

// The order in which Tab moves editing between the text inputs of the screen on top of one window
// (the last presented one, else the whole window): reading order by
// window coordinates (top to bottom, then left to right; tree order breaks ties), wrapping around.
// Hidden inputs (or inputs inside a hidden view), disabled text fields and read-only text views
// are left out. Editing moves through the inputs' own `becomeFirstResponder`, so the delegates of
// both inputs are asked and told as for a tap.

#include <initializer_list>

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
  /// On the next turn of the main queue, once the caller has set `opening` up (an alert that was
  /// just shown), begins editing in its first control in reading order when that control is a text
  /// input, so that the first typing goes there; `marks` (its own close and confirm icons) do not
  /// count. A list counts as one control, or as its first input when its rows hold inputs (a
  /// sheet's form). Nothing when another control comes first, there is none, or `opening` has gone.
  static void beginEditingAtOpening(View& opening, std::initializer_list<const View*> marks = {});
};

} // namespace platform::ui
