#include "platform/ui/touch_dispatcher.h"

#include <algorithm>

#include "platform/ui/control.h"
#include "platform/ui/exit_presses.h"
#include "platform/ui/gesture_recognizer.h"
#include "platform/ui/pinch_gesture_recognizer.h"
#include "platform/ui/view.h"

namespace platform::ui {

TouchDispatcher& TouchDispatcher::shared() {
  static TouchDispatcher dispatcher;
  return dispatcher;
}

void TouchDispatcher::start(View& root, const std::vector<Touch>& touches) {
  View* top = root.rootView();
  const graphics::Point point = top->convertPointFrom(touches.front().windowLocation, nullptr);
  View* target = top->hitTest(point);
  if (!target) return;
  sequence_ = std::make_unique<Sequence>();
  // A view on its way out takes the press, and neither it nor what holds it answers.
  if (target->isLeaving()) return;
  sequence_->target = target;
  // A control keeps its own tap (and a slider its drag) from the recognizers of views above it.
  const auto* control = dynamic_cast<const Control*>(target);
  for (View* view = target; view; view = view->superview())
    for (const auto& recognizer : view->gestureRecognizers())
      if (recognizer->isEnabled() &&
          !(control && view != target && control->takesPrecedenceOver(*recognizer)))
        sequence_->recognizers.push_back(recognizer);
}

void TouchDispatcher::handle(View& root, TouchPhase phase, const std::vector<Touch>& touches) {
  if (touches.empty()) return;
  const ExitPresses::StepInHand inHand(root, phase != TouchPhase::moved);
  // A finger that goes down while already down means its release never arrived (the window lost
  // it): that sequence is over.
  if (phase == TouchPhase::began && sequence_ &&
      std::any_of(touches.begin(), touches.end(), [this](const Touch& t) {
        return std::find(sequence_->down.begin(), sequence_->down.end(), t.identifier) !=
               sequence_->down.end();
      }))
    handle(root, TouchPhase::cancelled, touches);
  if (phase == TouchPhase::began && !sequence_) start(root, touches);
  if (!sequence_) return;
  Sequence& sequence = *sequence_;
  for (const Touch& touch : touches) {
    if (phase == TouchPhase::began) sequence.down.push_back(touch.identifier);
    if (phase == TouchPhase::ended || phase == TouchPhase::cancelled)
      std::erase(sequence.down, touch.identifier);
  }
  // Copies: an action may remove recognizers or views.
  const auto recognizers = sequence.recognizers;
  for (const auto& recognizer : recognizers)
    recognizer->handle(phase, touches);
  if (View* target = sequence.target; target && !sequence.viewCancelled) {
    switch (phase) {
    case TouchPhase::began:
      target->touchesBegan(touches);
      break;
    case TouchPhase::moved:
      target->touchesMoved(touches);
      break;
    case TouchPhase::ended:
      target->touchesEnded(touches);
      break;
    case TouchPhase::cancelled:
      target->touchesCancelled(touches);
      break;
    }
  }
  if (sequence_ && sequence_->down.empty()) finish();
}

void TouchDispatcher::recognized(GestureRecognizer& recognizer) {
  if (!sequence_) return;
  for (const auto& other : sequence_->recognizers)
    if (other.get() != &recognizer && other->state() == GestureRecognizer::State::possible)
      other->handle(TouchPhase::cancelled, {});
  if (!recognizer.cancelsTouchesInView() || sequence_->viewCancelled) return;
  sequence_->viewCancelled = true;
  if (View* target = sequence_->target) target->touchesCancelled({});
}

bool TouchDispatcher::pointerZoom(View& root, double factor, graphics::Point windowLocation,
                                  double timestamp) {
  if (!pointerPinch_) {
    if (sequence_) return false; // fingers are down: their gesture goes on
    View* top = root.rootView();
    View* target = top->hitTest(top->convertPointFrom(windowLocation, nullptr));
    PointerPinch pinch;
    for (View* view = target; view; view = view->superview())
      for (const auto& recognizer : view->gestureRecognizers())
        if (auto pinchRecognizer = std::dynamic_pointer_cast<PinchGestureRecognizer>(recognizer);
            pinchRecognizer && pinchRecognizer->isEnabled())
          pinch.recognizers.push_back(std::move(pinchRecognizer));
    if (pinch.recognizers.empty()) return false;
    pointerPinch_ = std::move(pinch);
    for (const auto& recognizer : std::vector(pointerPinch_->recognizers))
      recognizer->pointerPinched(TouchPhase::began, 1, windowLocation, timestamp);
  }
  if (!pointerPinch_) return true; // a recognizer's action ended it
  PointerPinch& pinch = *pointerPinch_;
  pinch.scale *= factor;
  pinch.windowLocation = windowLocation;
  pinch.timestamp = timestamp;
  for (const auto& recognizer : std::vector(pinch.recognizers))
    recognizer->pointerPinched(TouchPhase::moved, pinch.scale, windowLocation, timestamp);
  return true;
}

void TouchDispatcher::endPointerPinch() {
  if (!pointerPinch_) return;
  const PointerPinch pinch = std::move(*pointerPinch_);
  pointerPinch_.reset();
  for (const auto& recognizer : pinch.recognizers)
    recognizer->pointerPinched(TouchPhase::ended, pinch.scale, pinch.windowLocation, pinch.timestamp);
}

void TouchDispatcher::finish() {
  const auto recognizers = std::move(sequence_->recognizers);
  sequence_.reset();
  for (const auto& recognizer : recognizers)
    recognizer->resetIfDone();
}

} // namespace platform::ui
