/*
 * Turns touch sequences into highlight changes and control events, and runs the handlers
 * registered for those events. The touch overrides gate a sequence through `tracking_` and pass
 * its first touch to the tracking hooks, which update the state before they send actions. State
 * setters report real changes through `stateDidChange`, which requests a repaint.
 */
#include "platform/ui/control.h"

#include <algorithm>

#include <QPointer>

#include "platform/ui/tap_gesture_recognizer.h"

namespace platform::ui {

Control::Control(graphics::Rect frame) : View(frame) {}

// An empty `std::function` throws when called, so it is dropped here. Entries aren't merged:
// adding the same target twice runs both actions.
void Control::addTarget(const void* target, ControlEvents events, Action action) {
  if (!action || events == 0) return;
  handlers_.push_back({target, events, std::move(action)});
}

// Clears bits before erasing, so a handler for `touchDown | touchUpInside` (1 | 64 = 65) that
// loses `touchUpInside` stays with 1.
void Control::removeTarget(const void* target, ControlEvents events) {
  for (Handler& handler : handlers_)
    if (!target || handler.target == target) handler.events &= ~events;
  std::erase_if(handlers_, [](const Handler& handler) { return handler.events == 0; });
}

bool Control::hasActions(ControlEvents events) const {
  return std::any_of(handlers_.begin(), handlers_.end(),
                     [events](const Handler& handler) { return (handler.events & events) != 0; });
}

// Because of the copy, a handler added during the loop first runs at the next event, and one
// removed during it still runs this time.
void Control::sendActions(ControlEvents events) {
  // A handler may add or remove handlers, or delete the control: run from a copy, and stop when
  // the control is gone.
  const std::vector<Handler> handlers = handlers_;
  QPointer<Control> alive(this);
  for (const Handler& handler : handlers) {
    if (!alive) return;
    if ((handler.events & events) != 0) handler.action(*this);
  }
}

bool Control::takesPrecedenceOver(const GestureRecognizer& recognizer) const {
  // A disabled control lets the tap through, so a row whose button is disabled still selects.
  if (!isEnabled()) return false;
  const auto* tap = dynamic_cast<const TapGestureRecognizer*>(&recognizer);
  return tap && tap->numberOfTapsRequired() == 1;
}

void Control::setEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // `enabled_` is already false here, so the extra `stateDidChange` for a lost highlight sees the
  // disabled state.
  if (!enabled) setHighlighted(false);
  stateDidChange();
}

void Control::setSelected(bool selected) {
  if (selected_ == selected) return;
  selected_ = selected;
  stateDidChange();
}

void Control::setHighlighted(bool highlighted) {
  if (highlighted_ == highlighted) return;
  highlighted_ = highlighted;
  stateDidChange();
}

ControlStates Control::state() const {
  ControlStates state = 0;
  if (highlighted_) state |= static_cast<ControlStates>(ControlState::highlighted);
  if (!enabled_) state |= static_cast<ControlStates>(ControlState::disabled);
  if (selected_) state |= static_cast<ControlStates>(ControlState::selected);
  return state;
}

void Control::stateDidChange() {
  update();
}

graphics::Point Control::location(const std::vector<Touch>& touches) const {
  if (touches.empty()) return {};
  return convertPointFrom(touches.front().windowLocation, nullptr);
}

void Control::touchesBegan(const std::vector<Touch>& touches) {
  if (!enabled_ || touches.empty()) return;
  tracking_ = beginTracking(location(touches));
}

void Control::touchesMoved(const std::vector<Touch>& touches) {
  if (!tracking_ || touches.empty()) return;
  continueTracking(location(touches));
}

void Control::touchesEnded(const std::vector<Touch>& touches) {
  if (!tracking_) return;
  tracking_ = false;
  // With no touch there is no position; (-1, -1) lies outside bounds that start at zero, so the
  // release doesn't count as a press.
  endTracking(touches.empty() ? graphics::Point{-1, -1} : location(touches));
}

void Control::touchesCancelled(const std::vector<Touch>&) {
  if (!tracking_) return;
  tracking_ = false;
  cancelTracking();
}

bool Control::beginTracking(graphics::Point point) {
  touchInside_ = pointInside(point);
  setHighlighted(true);
  sendActions(ControlEvent::touchDown);
  return true;
}

void Control::continueTracking(graphics::Point point) {
  touchInside_ = pointInside(point);
  setHighlighted(touchInside_);
  sendActions(touchInside_ ? ControlEvent::touchDragInside : ControlEvent::touchDragOutside);
}

// Sending comes last because a handler may delete the control; no member is used after it.
void Control::endTracking(graphics::Point point) {
  const bool inside = pointInside(point);
  touchInside_ = false;
  setHighlighted(false);
  sendActions(inside ? ControlEvent::touchUpInside : ControlEvent::touchUpOutside);
}

void Control::cancelTracking() {
  touchInside_ = false;
  setHighlighted(false);
  sendActions(ControlEvent::touchCancel);
}

} // namespace platform::ui
