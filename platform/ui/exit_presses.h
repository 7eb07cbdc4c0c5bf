#pragma once

// Presses that the window system stamped while a modal view was on its way out, over the spot it
// covered, but that the program handles only after the view has gone (a frame slower than the
// exit): they do nothing, as they would have done had they come in time, instead of falling
// through to the screen under it. The rest of such a press (its moves, its release) does nothing
// too. Presses made once the view has gone reach what is there.
//
// The second click of a double click whose first click answered a modal (it began to leave while
// the views handled that click, and the click was on it) reaches nothing either, wherever it lands:
// beside the modal sliding out, on the screen once the modal has gone, or on a modal that opened
// meanwhile. A modal that leaves on its own (a timer) was answered by no click. Nor does the second
// click reach anything that the first opened (a modal, or the screens under a push): a double click
// on a row shows what the row opens. The window system says which press is a double click's second.
//
// Event times are on the window system's clock; they are read on the animator's clock by the
// smallest delay seen between an event's time and its handling, which a late press never lowers.

#include <QPointer>

#include "platform/ui/forward.h"
#include "platform/ui/view.h"

namespace platform::ui {

class ExitPresses {
public:
  /// Reads the application's pointer events from now on; once is enough.
  static void watch();
  /// `modal` begins to leave its window now.
  static void noteLeaving(const View& modal);
  /// `modal`, on its way out since `since` (the animator's clock), leaves its window now.
  static void noteGone(const View& modal, double since);
  /// `opened` (the screens of a push, a presented screen) comes into its window now.
  static void noteOpened(const View& opened);

  /// While one lives, the views of `root`'s tree handle a step of the pointer: what leaves meanwhile,
  /// and for a press or a release what opens (a modal in front of the others), is that click's
  /// answer.
  class StepInHand {
  public:
    StepInHand(View& root, bool pressOrRelease);
    ~StepInHand();
    StepInHand(const StepInHand&) = delete;
    StepInHand& operator=(const StepInHand&) = delete;

  private:
    QPointer<View> root_;
    QPointer<View> frontBefore_;
  };
};

} // namespace platform::ui
