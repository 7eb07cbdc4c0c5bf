/*
 * Turns the distance between two touches, or the running total of a pointer's pinch, into one
 * scale with a velocity, and moves the recognizer through its states accordingly.
 */
#include "platform/ui/pinch_gesture_recognizer.h"

#include <cmath>

namespace platform::ui {
namespace {

constexpr double kPinchHysteresis = 5;

} // namespace

double PinchGestureRecognizer::spread() const {
  const auto& down = touches();
  return down.size() < 2 ? 0 : distance(down[0].windowLocation, down[1].windowLocation);
}

void PinchGestureRecognizer::setScale(double scale) {
  baseScale_ = scale;
  scale_ = scale;
  // Measures from the present spread: fingers that went from 100 to 150 apart read 1.5; after
  // `setScale(1)`, moving on to 180 reads 180 / 150 = 1.2.
  startSpread_ = spread();
}

void PinchGestureRecognizer::touchesBegan(const std::vector<Touch>& touches) {
  if (this->touches().size() != 2) return;
  startSpread_ = spread();
  lastTime_ = touches.front().timestamp;
}

void PinchGestureRecognizer::touchesMoved(const std::vector<Touch>& touches) {
  // A start spread of 0, from two touches at one point, would divide by zero below.
  if (this->touches().size() < 2 || startSpread_ <= 0) return;
  const double current = spread();
  changeScale(baseScale_ * current / startSpread_, touches.front().timestamp);
  if (isActive()) return setState(State::changed);
  if (std::abs(current - startSpread_) > kPinchHysteresis) setState(State::began);
}

void PinchGestureRecognizer::changeScale(double scale, double time) {
  // Two steps with the same timestamp keep the earlier velocity, as there is no time to divide by.
  if (time > lastTime_) velocity_ = (scale - scale_) / (time - lastTime_);
  lastTime_ = time;
  scale_ = scale;
}

void PinchGestureRecognizer::pointerPinched(TouchPhase phase, double scale, graphics::Point windowLocation,
                                            double timestamp) {
  if (!isEnabled()) return;
  setPointerLocation(windowLocation);
  switch (phase) {
  case TouchPhase::began:
    if (state() != State::possible) return;
    // Equal times make `changeScale` skip the velocity, since a first step has no earlier one to
    // measure from.
    lastTime_ = timestamp;
    changeScale(baseScale_ * scale, timestamp);
    return setState(State::began);
  case TouchPhase::moved:
    if (!isActive()) return;
    changeScale(baseScale_ * scale, timestamp);
    return setState(State::changed);
  case TouchPhase::ended:
    if (isActive()) setState(State::ended);
    return resetIfDone();
  case TouchPhase::cancelled:
    if (isActive()) setState(State::cancelled);
    return resetIfDone();
  }
}

void PinchGestureRecognizer::touchesEnded(const std::vector<Touch>&) {
  setState(isActive() ? State::ended : State::failed);
}

void PinchGestureRecognizer::reset() {
  startSpread_ = 0;
  baseScale_ = 1;
  scale_ = 1;
  velocity_ = 0;
}

} // namespace platform::ui
