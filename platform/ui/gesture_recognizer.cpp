/*
 * Keeps the list of touches that are down, passes each step of a sequence to the subclass's hooks
 * and holds the gesture's state. `handle` merges the incoming touches into `touches_` by
 * identifier before it calls a hook, and `setState` tells the dispatcher of a recognition before
 * it runs the action. After a final state `handle` ignores further steps until `resetIfDone` has
 * run. `lastLocation_` outlives the touches, so a location can still be read once they have
 * lifted.
 */
#include "platform/ui/gesture_recognizer.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/touch_dispatcher.h"
#include "platform/ui/view.h"

namespace platform::ui {

using graphics::Point;

Point GestureRecognizer::locationIn(const View* view) const {
  const Point window = touches_.empty() ? lastLocation_ : centroid(touches_);
  return view ? view->convertPointFrom(window, nullptr) : window;
}

void GestureRecognizer::handle(TouchPhase phase, const std::vector<Touch>& touches) {
  if (state_ == State::failed || state_ == State::ended || state_ == State::cancelled) return;
  // Keep the touches that are down up to date before the subclass looks at them.
  for (const Touch& touch : touches) {
    auto same = [&](const Touch& t) { return t.identifier == touch.identifier; };
    auto found = std::find_if(touches_.begin(), touches_.end(), same);
    if (phase == TouchPhase::began || phase == TouchPhase::moved) {
      if (found == touches_.end())
        touches_.push_back(touch);
      else
        *found = touch;
    }
  }
  if (!touches_.empty()) lastLocation_ = centroid(touches_);
  switch (phase) {
  case TouchPhase::began:
    touchesBegan(touches);
    break;
  case TouchPhase::moved:
    touchesMoved(touches);
    break;
  case TouchPhase::ended:
    for (const Touch& touch : touches) {
      auto found = std::find_if(touches_.begin(), touches_.end(),
                                [&](const Touch& t) { return t.identifier == touch.identifier; });
      if (found != touches_.end()) *found = touch;
    }
    // The lifted touches are still listed here and during `touchesEnded`: with fingers at x 30 and
    // 270 the centre stays 150 even as one lifts. The fallback serves a release whose touch is not
    // in the list.
    lastLocation_ = centroid(touches_.empty() ? touches : touches_);
    touchesEnded(touches);
    std::erase_if(touches_, [&](const Touch& t) {
      return std::any_of(touches.begin(), touches.end(),
                         [&](const Touch& up) { return up.identifier == t.identifier; });
    });
    break;
  case TouchPhase::cancelled:
    touches_.clear();
    touchesCancelled();
    break;
  }
}

void GestureRecognizer::touchesCancelled() {
  setState(isActive() ? State::cancelled : State::failed);
}

void GestureRecognizer::resetIfDone() {
  if (state_ != State::ended && state_ != State::failed && state_ != State::cancelled) return;
  // Set directly rather than through `setState`, so that going back runs no action.
  state_ = State::possible;
  touches_.clear();
  reset();
}

void GestureRecognizer::setState(State state) {
  const State previous = state_;
  state_ = state;
  // Only a step out of `possible` is announced, so the `ended` that follows `began` or `changed`
  // does not reach the dispatcher a second time.
  if (previous == State::possible && (state == State::began || state == State::ended))
    TouchDispatcher::shared().recognized(*this);
  // A failure stays silent, and so does a cancel straight from `possible`: no `began` was reported
  // that it would have to close.
  const bool reported = state == State::began || state == State::changed || state == State::ended ||
                        (state == State::cancelled && previous != State::possible);
  if (reported && action_) action_(*this);
}

Point GestureRecognizer::centroid(const std::vector<Touch>& touches) {
  if (touches.empty()) return {};
  Point sum;
  for (const Touch& touch : touches)
    sum = sum + touch.windowLocation;
  const double count = static_cast<double>(touches.size());
  return {sum.x / count, sum.y / count};
}

double GestureRecognizer::distance(Point a, Point b) {
  return std::hypot(a.x - b.x, a.y - b.y);
}

} // namespace platform::ui
