#include "platform/ui/pan_gesture_recognizer.h"

#include "platform/ui/view.h"

namespace platform::ui {
namespace {

constexpr double kHysteresis = 10;

// A window-space vector in `view`'s coordinate scale, and back.
graphics::Point toView(graphics::Point vector, const View* view) {
  if (!view) return vector;
  return view->convertPointFrom(vector, nullptr) - view->convertPointFrom({0, 0}, nullptr);
}
graphics::Point toWindow(graphics::Point vector, const View* view) {
  if (!view) return vector;
  return view->convertPoint(vector, nullptr) - view->convertPoint({0, 0}, nullptr);
}

} // namespace

graphics::Point PanGestureRecognizer::translationIn(const View* view) const {
  return toView(current() - start_, view);
}

void PanGestureRecognizer::setTranslation(graphics::Point translation, const View* view) {
  start_ = current() - toWindow(translation, view);
}

graphics::Point PanGestureRecognizer::velocityIn(const View* view) const {
  return toView(velocity_, view);
}

void PanGestureRecognizer::touchesBegan(const std::vector<Touch>& touches) {
  if (isActive()) return;
  start_ = current();
  lastPoint_ = start_;
  lastTime_ = touches.front().timestamp;
  velocity_ = {};
}

void PanGestureRecognizer::touchesMoved(const std::vector<Touch>& touches) {
  const graphics::Point point = current();
  const double time = touches.front().timestamp;
  if (time > lastTime_)
    velocity_ = {(point.x - lastPoint_.x) / (time - lastTime_),
                 (point.y - lastPoint_.y) / (time - lastTime_)};
  lastPoint_ = point;
  lastTime_ = time;
  if (isActive()) return setState(State::changed);
  if (distance(point, start_) > kHysteresis) setState(State::began);
}

void PanGestureRecognizer::touchesEnded(const std::vector<Touch>&) {
  if (touches().size() > 1) return; // other fingers still down
  setState(isActive() ? State::ended : State::failed);
}

} // namespace platform::ui
