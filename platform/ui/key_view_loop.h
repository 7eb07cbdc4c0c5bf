#pragma once

// The order in which Tab moves the keyboard's focus between the controls of what is on top of one
// window (the modal in front, else the last presented screen, else the whole window): reading order
// by window coordinates (top to bottom, then left to right; tree order breaks ties), wrapping
// around. A list, a grid and a picker wheel are one stop each. Hidden and disabled controls (or
// controls inside a hidden view), read-only text views and what a tap cannot reach are left out.
// Editing moves through the inputs' own `becomeFirstResponder`, so the delegates of both inputs are
// asked and told as for a tap; from an input to another control, editing ends and the keyboard's
// focus goes to that control.

#include <initializer_list>
#include <vector>

#include "platform/ui/view.h"

namespace platform::ui {

class KeyViewLoop {
public:
  /// What the keys reach in `inWindow`'s window: the modal in front, else the screen presented
  /// last, else the window.
  static View& onTop(View& inWindow);
  /// The stops of what is on top of `inWindow`'s window, in reading order.
  static std::vector<View*> stops(View& inWindow);
  /// The stops under `view` (a list's row, with its buttons), in reading order.
  static std::vector<View*> stopsUnder(View& view);
  /// The stop after `from` (before it when `forward` is false) in `from`'s window; null when
  /// there is no other.
  static View* next(View& from, bool forward);
  /// Moves editing from `from` to the next stop; false when there is none or a delegate refused,
  /// and then editing stays where it was.
  static bool moveEditing(View& from, bool forward);
  /// Whether `view` takes editing (an enabled text field, an editable text view), and begins it.
  static bool canTakeEditing(View& view);
  static bool beginEditing(View& view);
  /// On the next turn of the main queue, once the caller has set `opening` up (an alert that was
  /// just shown), begins editing in its first control in reading order when that control is a text
  /// input, so that the first typing goes there; `marks` (its own close and confirm icons) do not
  /// count. A list counts as one control, or as its first input when its rows hold inputs (a
  /// sheet's form). Nothing when another control comes first, there is none, or `opening` has gone.
  static void beginEditingAtOpening(View& opening, std::initializer_list<const View*> marks = {});
};

} // namespace platform::ui
