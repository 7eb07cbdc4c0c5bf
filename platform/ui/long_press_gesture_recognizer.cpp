/*
 * Schedules a wait on the first touch and turns its end into `began`; moving too far, lifting or
 * cancelling before then calls the wait off.
 */
#include "platform/ui/long_press_gesture_recognizer.h"

#include "platform/ui/animator.h"

namespace platform::ui {

LongPressGestureRecognizer::~LongPressGestureRecognizer() {
  cancelWait();
}

void LongPressGestureRecognizer::touchesBegan(const std::vector<Touch>&) {
  if (touches().size() > 1) return setState(isActive() ? State::cancelled : State::failed);
  start_ = centroid(touches());
  wait_ = Animator::shared().schedule(minimumPressDuration_, [this] {
    // Zeroed first, since this wait has fired: a handler of `began` that leads to `cancelWait`
    // then has nothing to cancel.
    wait_ = 0;
    if (state() == State::possible) setState(State::began);
  });
}

void LongPressGestureRecognizer::touchesMoved(const std::vector<Touch>&) {
  if (isActive()) return setState(State::changed);
  // Measured from the start, not from the last move: with 10 allowed, two moves of 6 the same way
  // fail the press.
  if (distance(centroid(touches()), start_) > allowableMovement_) {
    cancelWait();
    setState(State::failed);
  }
}

void LongPressGestureRecognizer::touchesEnded(const std::vector<Touch>&) {
  cancelWait();
  setState(isActive() ? State::ended : State::failed);
}

void LongPressGestureRecognizer::touchesCancelled() {
  cancelWait();
  GestureRecognizer::touchesCancelled();
}

void LongPressGestureRecognizer::reset() {
  cancelWait();
}

void LongPressGestureRecognizer::cancelWait() {
  if (wait_) Animator::shared().cancelScheduled(wait_);
  wait_ = 0;
}

} // namespace platform::ui
