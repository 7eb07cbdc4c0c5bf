#include "platform/ui/tap_gesture_recognizer.h"

#include "platform/ui/animator.h"

namespace platform::ui {
namespace {

constexpr double kAllowableMovement = 10;
constexpr double kMaximumTapInterval = 0.35;

} // namespace

TapGestureRecognizer::~TapGestureRecognizer() {
  cancelWait();
}

void TapGestureRecognizer::touchesBegan(const std::vector<Touch>&) {
  cancelWait();
  if (touches().size() > 1) return setState(State::failed);
  start_ = centroid(touches());
}

void TapGestureRecognizer::touchesMoved(const std::vector<Touch>&) {
  if (distance(centroid(touches()), start_) > kAllowableMovement) setState(State::failed);
}

void TapGestureRecognizer::touchesEnded(const std::vector<Touch>& touches) {
  if (distance(centroid(touches), start_) > kAllowableMovement) return setState(State::failed);
  if (++taps_ >= tapsRequired_) return setState(State::ended);
  wait_ = Animator::shared().schedule(kMaximumTapInterval, [this] {
    wait_ = 0;
    if (state() != State::possible) return;
    setState(State::failed);
    resetIfDone();
  });
}

void TapGestureRecognizer::reset() {
  cancelWait();
  taps_ = 0;
}

void TapGestureRecognizer::cancelWait() {
  if (wait_) Animator::shared().cancelScheduled(wait_);
  wait_ = 0;
}

} // namespace platform::ui
