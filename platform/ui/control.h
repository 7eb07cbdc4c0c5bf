#pragma once

// The base of the views a person operates: buttons, switches, sliders, text fields. A control
// tracks the touch sequences that start on it, keeps its state (highlighted while pressed,
// selected, disabled) and sends actions for control events to the handlers registered for them,
// in the order they were added.

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/ui/view.h"

namespace platform::ui {

/// What happened to a control; combine them with `|` to register one handler for several.
enum class ControlEvent : std::uint32_t {
  touchDown = 1u << 0,
  touchDragInside = 1u << 2,
  touchDragOutside = 1u << 3,
  touchUpInside = 1u << 6,
  touchUpOutside = 1u << 7,
  touchCancel = 1u << 8,
  valueChanged = 1u << 12,
  editingDidBegin = 1u << 16,
  editingChanged = 1u << 17,
  editingDidEnd = 1u << 18,
  editingDidEndOnExit = 1u << 19,
};
using ControlEvents = std::uint32_t;
constexpr ControlEvents operator|(ControlEvent lhs, ControlEvent rhs) {
  return static_cast<ControlEvents>(lhs) | static_cast<ControlEvents>(rhs);
}
constexpr ControlEvents operator|(ControlEvents lhs, ControlEvent rhs) {
  return lhs | static_cast<ControlEvents>(rhs);
}

/// The state a control shows; `normal` is none of the others. Per-state looks (a button's
/// titles and images) are kept for these combinations.
enum class ControlState : std::uint8_t {
  normal = 0,
  highlighted = 1 << 0,
  disabled = 1 << 1,
  selected = 1 << 2
};
using ControlStates = std::uint8_t;
/// One state as its bit in a combination.
constexpr ControlStates bits(ControlState state) {
  return static_cast<ControlStates>(state);
}
constexpr ControlStates operator|(ControlState lhs, ControlState rhs) {
  return static_cast<ControlStates>(static_cast<std::uint8_t>(lhs) | static_cast<std::uint8_t>(rhs));
}

class Control : public View {
public:
  using Action = std::function<void(Control& sender)>;

  explicit Control(graphics::Rect frame = {});

  /// Runs `action` whenever one of `events` happens. `target` identifies the receiver so that
  /// `removeTarget` can take its handlers away again; it is never dereferenced, so a receiver
  /// that goes away first must remove itself (or capture a weak handle in `action`).
  void addTarget(const void* target, ControlEvents events, Action action);
  void addTarget(const void* target, ControlEvent event, Action action) {
    addTarget(target, static_cast<ControlEvents>(event), std::move(action));
  }
  /// Forgets `target`'s handlers for `events` (null: every target's).
  void removeTarget(const void* target, ControlEvents events);
  /// Whether any handler waits for one of `events`.
  bool hasActions(ControlEvents events) const;
  /// Runs the handlers of `events` as if they had happened.
  void sendActions(ControlEvents events);
  void sendActions(ControlEvent event) { sendActions(static_cast<ControlEvents>(event)); }

  bool isEnabled() const { return enabled_; }
  /// A disabled control shows its disabled look and ignores touches.
  void setEnabled(bool enabled);
  bool isSelected() const { return selected_; }
  void setSelected(bool selected);
  bool isHighlighted() const { return highlighted_; }
  void setHighlighted(bool highlighted);
  ControlStates state() const;
  /// Whether a touch sequence that started on the control is going on.
  bool isTracking() const { return tracking_; }
  bool isTouchInside() const { return touchInside_; }

  /// Whether a touch sequence on this control is kept from `recognizer`, attached to a view above
  /// it, because the control's own action is the same gesture: a single tap by default.
  virtual bool takesPrecedenceOver(const GestureRecognizer& recognizer) const;

  void touchesBegan(const std::vector<Touch>& touches) override;
  void touchesMoved(const std::vector<Touch>& touches) override;
  void touchesEnded(const std::vector<Touch>& touches) override;
  void touchesCancelled(const std::vector<Touch>& touches) override;

protected:
  /// Tracking hooks, in bounds coordinates; the base highlights the control while the touch is
  /// inside and sends the touch events. `beginTracking` answering false ignores the sequence.
  virtual bool beginTracking(graphics::Point point);
  virtual void continueTracking(graphics::Point point);
  virtual void endTracking(graphics::Point point);
  virtual void cancelTracking();
  /// Called after the state changed; the base repaints.
  virtual void stateDidChange();

private:
  struct Handler {
    const void* target;
    ControlEvents events;
    Action action;
  };
  graphics::Point location(const std::vector<Touch>& touches) const;

  std::vector<Handler> handlers_;
  bool enabled_ = true;
  bool selected_ = false;
  bool highlighted_ = false;
  bool tracking_ = false;
  bool touchInside_ = false;
};

} // namespace platform::ui
